#include "platform/tone_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using platform::ToneEntry;
using platform::ToneGenerator;

namespace {

constexpr ToneEntry::Kind kSound = ToneEntry::Kind::Sound;
constexpr ToneEntry::Kind kRest = ToneEntry::Kind::Rest;
constexpr ToneEntry::Kind kGap = ToneEntry::Kind::Gap;

// The sample at which a tick edge falls, worked out independently of the generator.
int64_t edge_sample(int64_t ticks, int rate) {
  return std::llround(static_cast<double>(ticks) * 2048.0 * rate / 1193180.0);
}

// Renders in uneven chunks until output goes off; returns what was played.
std::vector<int16_t> play_out(ToneGenerator& g, int rate, size_t chunk = 377) {
  std::vector<int16_t> out;
  g.start_output();
  while (g.active()) {
    size_t at = out.size();
    out.resize(at + chunk);
    g.render(out.data() + at, chunk, rate);
  }
  return out;
}

// Samples rendered while output was on, found one sample at a time.
int64_t active_samples(ToneGenerator& g, int rate) {
  int64_t n = 0;
  g.start_output();
  int16_t s;
  while (g.active()) {
    g.render(&s, 1, rate);
    ++n;
  }
  return n;
}

int sign_changes(const std::vector<int16_t>& v) {
  int changes = 0, last = 0;
  for (int16_t s : v) {
    int sign = (s > 0) - (s < 0);
    if (sign != 0 && last != 0 && sign != last) ++changes;
    if (sign != 0) last = sign;
  }
  return changes;
}

}  // namespace

TEST(ToneGenerator, SoundEntryPlaysItsFrequencyForItsTicks) {
  struct Case {
    uint16_t divisor;
    uint16_t ticks;
    int rate;
  };
  const Case cases[] = {
      {1706, 210, 44100},  // F in octave 3, about 699 Hz
      {2281, 210, 44100},  // C in octave 3, about 523 Hz
      {1706, 210, 48000},
      {1139, 37, 22050},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "divisor " << c.divisor << " ticks " << c.ticks << " rate " << c.rate);
    ToneGenerator g;
    ASSERT_TRUE(g.push({kSound, c.ticks, c.divisor}));
    EXPECT_EQ(active_samples(g, c.rate), edge_sample(c.ticks, c.rate));

    ToneGenerator h;
    h.push({kSound, c.ticks, c.divisor});
    std::vector<int16_t> v = play_out(h, c.rate);
    double seconds = static_cast<double>(edge_sample(c.ticks, c.rate)) / c.rate;
    double expected = 2.0 * 1193180.0 / c.divisor * seconds;
    EXPECT_NEAR(sign_changes(v), expected, 2.0);

    int peak = 0;
    for (int16_t s : v) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 6000);  // about a quarter of full scale: loud enough, not harsh
    EXPECT_LT(peak, 10000);
  }
}

TEST(ToneGenerator, SilentEntriesRenderSilence) {
  struct Case {
    const char* name;
    ToneEntry entry;
  };
  const Case cases[] = {
      {"rest", {kRest, 99, 18}},
      {"gap", {kGap, 30, 18}},
      {"sound with the silent divisor", {kSound, 50, 18}},
      {"sound above 20 kHz", {kSound, 50, 59}},
  };
  for (const Case& c : cases) {
    ToneGenerator g;
    g.push(c.entry);
    std::vector<int16_t> v = play_out(g, 44100, 1);
    EXPECT_EQ(static_cast<int64_t>(v.size()), edge_sample(c.entry.ticks, 44100)) << c.name;
    for (size_t i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], 0) << c.name << " at sample " << i;
  }
}

TEST(ToneGenerator, EntryEdgesFollowTheTickGridWithoutDrift) {
  // 37 ticks are 2803.7 samples at 44100 Hz: rounding each entry on its own would drift
  // by a sample every few entries. Sound fades in from its first sample and out to its
  // last, so each run of non-zero samples marks one sound entry's edges exactly.
  constexpr int kRate = 44100, kTicks = 37, kEntries = 120;
  ToneGenerator g;
  int pushed = 0;
  auto refill = [&] {
    while (pushed < kEntries && g.push({pushed % 2 ? kRest : kSound, kTicks, 1706})) ++pushed;
  };
  refill();
  std::vector<int16_t> v;
  g.start_output();
  while (g.active()) {
    size_t at = v.size();
    v.resize(at + 1013);
    g.render(v.data() + at, 1013, kRate);
    refill();
  }
  ASSERT_EQ(pushed, kEntries);

  std::vector<std::pair<int64_t, int64_t>> runs;  // [first, last] non-zero sample
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == 0) continue;
    if (runs.empty() || runs.back().second != static_cast<int64_t>(i) - 1)
      runs.push_back({static_cast<int64_t>(i), static_cast<int64_t>(i)});
    else
      runs.back().second = static_cast<int64_t>(i);
  }
  ASSERT_EQ(runs.size(), static_cast<size_t>(kEntries / 2));
  for (size_t k = 0; k < runs.size(); ++k) {
    int64_t start_tick = static_cast<int64_t>(2 * k) * kTicks;
    EXPECT_EQ(runs[k].first, edge_sample(start_tick, kRate)) << "sound entry " << k;
    EXPECT_EQ(runs[k].second, edge_sample(start_tick + kTicks, kRate) - 1) << "sound entry " << k;
  }
  // Output stays on through the closing rest and goes off on its edge.
  EXPECT_GE(static_cast<int64_t>(v.size()), edge_sample(kEntries * kTicks, kRate));
  EXPECT_LT(static_cast<int64_t>(v.size()), edge_sample(kEntries * kTicks, kRate) + 1013);
  EXPECT_TRUE(g.idle());
}

TEST(ToneGenerator, OneToneSplitInTwoEntriesSoundsLikeOneEntry) {
  // The phase runs on across entries, so legato notes join without a jump.
  ToneGenerator whole, split;
  whole.push({kSound, 210, 1706});
  split.push({kSound, 105, 1706});
  split.push({kSound, 105, 1706});
  EXPECT_EQ(play_out(whole, 44100), play_out(split, 44100));
}

TEST(ToneGenerator, ToneFadesInAndOutAtSilentEdges) {
  ToneGenerator g;
  g.push({kSound, 100, 1706});
  g.push({kRest, 50, 18});
  std::vector<int16_t> v = play_out(g, 44100, 1);
  int64_t end = edge_sample(100, 44100);
  ASSERT_GT(end, 400);
  EXPECT_LT(std::abs(v[0]), 500);
  EXPECT_LT(std::abs(v[end - 1]), 500);
  EXPECT_EQ(v[end], 0);
  // Full level within about 2 ms of either edge.
  int peak_start = 0, peak_end = 0;
  for (int i = 88; i < 150; ++i) peak_start = std::max(peak_start, std::abs(static_cast<int>(v[i])));
  for (int64_t i = end - 150; i < end - 88; ++i) peak_end = std::max(peak_end, std::abs(static_cast<int>(v[i])));
  EXPECT_GT(peak_start, 8000);
  EXPECT_GT(peak_end, 8000);
  // Within the ramps no step is anywhere near a full edge of the square wave.
  for (int i = 1; i < 30; ++i) EXPECT_LT(std::abs(v[i] - v[i - 1]), 2000) << "sample " << i;
}

TEST(ToneGenerator, ForegroundIsDoneWhenOnlyTheClosingGapRemains) {
  // "T100 o3 L6 fc": F 210 + gap 30, C 210 + gap 30 ticks.
  struct Case {
    int64_t ticks_played;
    bool done;
  };
  const Case cases[] = {
      {0, false},    // F playing, C waiting
      {239, false},  // F's gap has 1 tick left, but C still waits
      {240, false},  // C has just started
      {448, false},  // C has 2 ticks left
      {449, true},   // C has 1 tick left; only its gap waits
      {460, true},   // the closing gap plays
      {480, true},   // all played
  };
  for (const Case& c : cases) {
    ToneGenerator g;
    g.push({kSound, 210, 1706});
    g.push({kGap, 30, 18});
    g.push({kSound, 210, 2281});
    g.push({kGap, 30, 18});
    EXPECT_FALSE(g.foreground_done()) << "before output starts";
    g.start_output();
    std::vector<int16_t> v(static_cast<size_t>(edge_sample(c.ticks_played, 44100)));
    g.render(v.data(), v.size(), 44100);
    EXPECT_EQ(g.foreground_done(), c.done) << "after " << c.ticks_played << " ticks";
  }
}

TEST(ToneGenerator, SingleWaitingEntryIsNotDoneBeforeItPlays) {
  ToneGenerator g;
  g.push({kRest, 99, 18});
  EXPECT_FALSE(g.foreground_done());
  g.start_output();
  EXPECT_FALSE(g.foreground_done());
  std::vector<int16_t> v(100);
  g.render(v.data(), v.size(), 44100);
  EXPECT_FALSE(g.foreground_done());
}

TEST(ToneGenerator, QueueHoldsThirtyEightEntries) {
  ToneGenerator g;
  for (int i = 0; i < ToneGenerator::kQueueSize; ++i) ASSERT_TRUE(g.push({kRest, 1, 18})) << "entry " << i;
  EXPECT_FALSE(g.push({kRest, 1, 18}));
  g.start_output();
  int16_t s[100];
  g.render(s, 100, 44100);  // 1.3 ticks: the second entry is playing
  EXPECT_TRUE(g.push({kRest, 1, 18}));
  EXPECT_TRUE(g.push({kRest, 1, 18}));
  EXPECT_FALSE(g.push({kRest, 1, 18}));
}

TEST(ToneGenerator, StopEmptiesTheQueueAndSilences) {
  ToneGenerator g;
  g.push({kSound, 500, 1706});
  g.push({kSound, 500, 2281});
  g.start_output();
  std::vector<int16_t> v(2000);
  g.render(v.data(), v.size(), 44100);
  ASSERT_TRUE(g.active());
  g.stop();
  EXPECT_FALSE(g.active());
  EXPECT_TRUE(g.idle());
  EXPECT_TRUE(g.foreground_done());
  g.render(v.data(), v.size(), 44100);
  for (size_t i = 200; i < v.size(); ++i) ASSERT_EQ(v[i], 0) << "sample " << i;
}

TEST(ToneGenerator, StartingWithNothingQueuedLeavesOutputOff) {
  ToneGenerator g;
  g.start_output();
  EXPECT_FALSE(g.active());
  EXPECT_TRUE(g.idle());
  EXPECT_TRUE(g.foreground_done());
}
