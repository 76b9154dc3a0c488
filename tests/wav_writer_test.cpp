/*
 * Writes recordings to temporary files through platform::write_wav, reads the bytes back and
 * checks them against the RIFF layout of a 44-byte header followed by two bytes a sample. Header
 * fields are put together byte by byte, so the checks do not depend on the host's byte order. An
 * empty recording and a path in a missing directory are tried too.
 */
#include "platform/wav_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

uint32_t le32(const std::string& s, size_t at) {
  uint32_t v = 0;
  // Starts at the highest byte, so 44 AC 00 00 gives 0xAC44, which is 44100.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(s[at + i]);
  return v;
}

uint16_t le16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

}  // namespace

TEST(WavWriter, WritesSixteenBitMonoPcm) {
  const std::vector<int16_t> samples = {0, 8192, -8192, 32767, -32768, 1};
  std::string path = temp_path("wav_writer.wav");
  ASSERT_TRUE(platform::write_wav(path, samples, 44100));
  std::string f = read_file(path);
  ASSERT_EQ(f.size(), 44 + samples.size() * 2);
  EXPECT_EQ(f.substr(0, 4), "RIFF");
  EXPECT_EQ(le32(f, 4), f.size() - 8);
  EXPECT_EQ(f.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(le32(f, 16), 16u);
  EXPECT_EQ(le16(f, 20), 1);  // PCM
  EXPECT_EQ(le16(f, 22), 1);  // mono
  EXPECT_EQ(le32(f, 24), 44100u);
  // Bytes a second: 44100 samples of 2 bytes each.
  EXPECT_EQ(le32(f, 28), 88200u);
  EXPECT_EQ(le16(f, 32), 2);
  EXPECT_EQ(le16(f, 34), 16);
  EXPECT_EQ(f.substr(36, 4), "data");
  EXPECT_EQ(le32(f, 40), samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i)
    EXPECT_EQ(static_cast<int16_t>(le16(f, 44 + 2 * i)), samples[i]) << "sample " << i;
}

TEST(WavWriter, EmptyRecordingIsAValidFile) {
  std::string path = temp_path("wav_writer_empty.wav");
  ASSERT_TRUE(platform::write_wav(path, {}, 44100));
  std::string f = read_file(path);
  ASSERT_EQ(f.size(), 44u);
  EXPECT_EQ(le32(f, 40), 0u);
}

TEST(WavWriter, UnwritablePathIsReported) {
  EXPECT_FALSE(platform::write_wav(temp_path("no-such-dir/out.wav"), {1, 2, 3}, 44100));
}
