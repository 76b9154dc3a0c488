// What the tone generator plays, measured in the WAV files the scene renderer writes.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Expects a 44-byte header with the sample rate at byte 24, then 16-bit samples. A short or
// non-RIFF file gives no samples and leaves rate as it was, so callers start it at 0.
std::vector<int16_t> wav_samples(const std::string& path, int& rate) {
  std::string s = read_file(path);
  std::vector<int16_t> out;
  if (s.size() < 44 || s.compare(0, 4, "RIFF") != 0) return out;
  std::memcpy(&rate, s.data() + 24, 4);
  out.resize((s.size() - 44) / 2);
  std::memcpy(out.data(), s.data() + 44, out.size() * 2);
  return out;
}

// Stretches of sound and of silence, with the frequency of each sounding one.
struct Segment {
  // hz is 0 for silence.
  bool sound;
  double seconds, hz;
};

// A wave passes through quiet values at its crossings, so a sound ends only after 5 ms of them,
// 220 samples at 44100. That tail is then handed to the following silence by going back to the
// last loud sample.
std::vector<Segment> segments(const std::vector<int16_t>& s, int rate) {
  std::vector<Segment> out;
  const size_t quiet_run = static_cast<size_t>(rate / 200);  // 5 ms of silence ends a sound
  size_t i = 0;
  while (i < s.size()) {
    bool sound = std::abs(s[i]) > 64;
    size_t j = i, last_loud = i, crossings = 0;
    if (sound) {
      for (; j < s.size() && j - last_loud < quiet_run; ++j) {
        if (std::abs(s[j]) > 64) last_loud = j;
        if (j > i && (s[j - 1] < 0) != (s[j] < 0) && std::abs(s[j]) > 64) ++crossings;
      }
      j = last_loud + 1;
    } else {
      while (j < s.size() && std::abs(s[j]) <= 64) ++j;
    }
    double seconds = static_cast<double>(j - i) / rate;
    // A wave crosses zero twice a period: 504 crossings in 0.36 s are 252 periods, or 700 Hz.
    out.push_back({sound, seconds, sound ? crossings / 2.0 / seconds : 0});
    i = j;
  }
  return out;
}

TEST(Sound, AlarmTunePlaysFThenCWithTheirGaps) {
  std::string wav = temp_path("alarm.wav");
  RunResult r = run_scene("alarm", "play \"T100 o3 L6 fc\"\n", "--wav " + wav);
  ASSERT_EQ(r.status, 0) << r.err;
  int rate = 0;
  std::vector<int16_t> s = wav_samples(wav, rate);
  ASSERT_EQ(rate, 44100);
  EXPECT_NEAR(s.size() / 44100.0, 0.824, 0.005);
  std::vector<Segment> seg = segments(s, rate);
  // The second note has a gap after it too, hence four segments. Two times 0.360 + 0.051 s makes
  // up the length checked above.
  ASSERT_EQ(seg.size(), 4u);
  EXPECT_TRUE(seg[0].sound);
  EXPECT_NEAR(seg[0].seconds, 0.360, 0.006);
  // The next semitone is about 40 Hz away here and about 30 Hz at the C, so a tolerance of 6 can't
  // accept a wrong note.
  EXPECT_NEAR(seg[0].hz, 699.4, 6);
  EXPECT_FALSE(seg[1].sound);
  EXPECT_NEAR(seg[1].seconds, 0.051, 0.006);
  EXPECT_TRUE(seg[2].sound);
  EXPECT_NEAR(seg[2].seconds, 0.360, 0.006);
  EXPECT_NEAR(seg[2].hz, 523.1, 6);
  EXPECT_FALSE(seg[3].sound);
}

TEST(Sound, PressPauseIsSilentForItsLength) {
  std::string wav = temp_path("pause.wav");
  RunResult r = run_scene("pause", "play \"T180 P24 o2 P8\"\n", "--wav " + wav);
  ASSERT_EQ(r.status, 0) << r.err;
  int rate = 0;
  std::vector<int16_t> s = wav_samples(wav, rate);
  // At T180 a whole note nominally lasts 1.333 s, so P24 and P8 come to 0.222 s; the expected
  // length is slightly above that. This check also stops an empty file from passing the loop
  // below.
  EXPECT_NEAR(s.size() / 44100.0, 0.227, 0.003);
  for (int16_t v : s) ASSERT_EQ(v, 0);
}

TEST(Sound, BadMusicIsARunTimeError) {
  RunResult r = run_scene("badmusic", "play \"T31\"\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("Illegal function call"), std::string::npos) << r.err;
}

}  // namespace
