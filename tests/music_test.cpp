/*
 * Checks music strings in two stages. The parser tests compare the tone entries and the state that
 * parse_music leaves, without playing anything; the player tests run play_music on a headless
 * machine and measure elapsed time and samples. Tempo, octave, length, articulation and mode
 * outlive a call, so the parser tests call reset_music() before a string that must start from the
 * defaults. Entry lengths are in ticks, which kTick turns into seconds.
 */
#include "services/music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tone_generator.h"
#include "services/errors.h"
#include "test_support.h"

using platform::ToneEntry;

namespace {

// "S210:1706 G30 R33": kind, ticks and, where it is not the silent 18, the divisor.
std::string describe(const std::vector<ToneEntry>& entries) {
  std::string s;
  for (const ToneEntry& e : entries) {
    if (!s.empty()) s += ' ';
    s += e.kind == ToneEntry::Kind::Sound ? 'S' : e.kind == ToneEntry::Kind::Gap ? 'G' : 'R';
    s += std::to_string(e.ticks);
    if (e.kind == ToneEntry::Kind::Sound || e.divisor != 18) s += ':' + std::to_string(e.divisor);
  }
  return s;
}

// Resets first, so that a row of the table cannot depend on the tempo or octave set by the row
// above it.
std::string parse_fresh(const std::string& music) {
  reset_music();
  return describe(parse_music(music));
}

// One tick is 2048 periods of the PC timer's 1193180 Hz clock, about 1.72 ms, so 210 ticks last
// 0.360 s.
constexpr double kTick = 2048.0 / 1193180.0;

}  // namespace

TEST(MusicString, EntriesFollowTheDurationAndPitchArithmetic) {
  struct Case {
    const char* music;
    const char* entries;
  };
  // The expected values follow from 96000 / (tempo * length) units, cut to a whole number, with
  // 1.5 ticks to a unit. At tempo 100 and length 6 that is 160 units: 140 sounding make 210 ticks
  // and 20 of gap make 30. The gap is an eighth of the note normally, a quarter in staccato and
  // nothing in legato. The divisor is the timer clock over the frequency, also cut: 1193180 / 699
  // gives 1706.
  const Case cases[] = {
      // 160 units a note: 140 sounding, 20 of gap; F 699 Hz, C 523 Hz.
      {"T100 o3 L6 fc", "S210:1706 G30 S210:2281 G30"},
      {"T100 O3 L6 F C", "S210:1706 G30 S210:2281 G30"},
      {"T180 P24 o2 P8", "R33 R99"},
      // A quarter at tempo 120 is 200 units.
      {"C", "S262:1139 G37"},
      {"ML C", "S300:1139"},
      {"MS C", "S225:1139 G75"},
      // Dots: 200 + 100, then + 50; at L3 the halves truncate: 266 + 133 + 66.
      {"C4.", "S393:1139 G55"},
      {"ML C4..", "S525:1139"},
      {"ML L3 C..", "S697:1139"},
      {"P4.", "R450"},
      // A gap of 0 units is not queued: base 5 gives 4 + 0.
      {"T255 C64", "S6:1139"},
      {"ML C64", "S18:1139"},
      {"ML C0", "S300:1139"},
      {"ML C 8", "S150:1139"},
      {"ML C# D- C+", "S300:1075 S300:1075 S300:1075"},
      {"ML A", "S300:677"},
      // Octave 0 C is 65 Hz; the clamps hold at both ends.
      {"ML O0 < C", "S300:18356"},
      {"ML O6 > C", "S300:285"},
      {"ML O+3 C", "S300:2281"},
      {"P0", ""},
      {"P0..", ""},
      {"N0", "R300"},
      {"L8 N0.", "R225"},
      {"ML N1", "S300:18356"},
      {"ML N37", "S300:2281"},
      {"ML N37;8", "S150:2281"},
      {"ML N84", "S300:150"},
      {"T 1 2\t0 ML C ; D;", "S300:1139 S300:1015"},
      {"", ""},
      {"  \t ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_fresh(c.music), c.entries) << '"' << c.music << '"';
}

TEST(MusicString, CommandsSetTheMusicState) {
  struct Case {
    const char* music;
    int tempo, octave, length;
    Articulation articulation;
    MusicMode mode;
  };
  constexpr Articulation N = Articulation::Normal, L = Articulation::Legato, S = Articulation::Staccato;
  constexpr MusicMode F = MusicMode::Foreground, B = MusicMode::Background;
  // The empty string shows the defaults. Octave steps stop at 0 and 6 without an error, N plays a
  // note without moving the octave, and MF changes the mode but keeps the articulation set before
  // it.
  const Case cases[] = {
      {"", 120, 4, 4, N, F},
      {"T180 P24 o2 P8", 180, 2, 4, N, F},
      {"t 1 2 0 l 1 6", 120, 4, 16, N, F},
      {"O0 <", 120, 0, 4, N, F},
      {"O6 >>", 120, 6, 4, N, F},
      {"O3 < > >", 120, 4, 4, N, F},
      {"N1 N84", 120, 4, 4, N, F},
      {"MB MS", 120, 4, 4, S, B},
      {"MB ML MF", 120, 4, 4, L, F},
      {"MS MN", 120, 4, 4, N, F},
      {"T32;L64;O0;", 32, 0, 64, N, F},
  };
  for (const Case& c : cases) {
    reset_music();
    parse_music(c.music);
    const MusicState& s = music_state();
    EXPECT_EQ(s.tempo, c.tempo) << '"' << c.music << '"';
    EXPECT_EQ(s.octave, c.octave) << '"' << c.music << '"';
    EXPECT_EQ(s.length, c.length) << '"' << c.music << '"';
    EXPECT_EQ(s.articulation, c.articulation) << '"' << c.music << '"';
    EXPECT_EQ(s.mode, c.mode) << '"' << c.music << '"';
  }
}

TEST(MusicString, MalformedStringsAreIllegalFunctionCalls) {
  // A single semicolon after a number or a note is accepted in the tables above, but not a second
  // one or one after an octave step. The last string is built with its length so that the zero
  // byte and the D behind it reach the parser.
  const std::string cases[] = {
      "C-", "F-", "B#", "B+", "E#", "E+", "C##", "C65", "C.-",       // notes
      "T31", "T256", "L0", "L65", "O7", "P65", "N85", "N-1", "O-0",  // ranges
      "T", "O", "L", "N", "P", "T+", "Tx",                           // missing numbers
      "M", "MZ", "X", "=", "H", "1", "<;", "T120;;", "C\xe9",        // not commands
      "N37;65", std::string("C\0D", 3),
  };
  for (const std::string& music : cases) {
    reset_music();
    try {
      parse_music(music);
      // This records the failure without leaving the loop, so the remaining strings are still
      // tried.
      ADD_FAILURE() << '"' << music << "\" was accepted";
    } catch (const RuntimeError& e) {
      EXPECT_STREQ(e.what(), "Illegal function call") << '"' << music << '"';
    }
  }
}

TEST(MusicString, StateCarriesIntoTheNextString) {
  reset_music();
  parse_music("T180 P24 o2 P8");
  // Tempo 180 and octave 2: 133 units of C at 262 Hz.
  EXPECT_EQ(describe(parse_music("C")), "S174:4554 G24");
  reset_music();
  EXPECT_EQ(describe(parse_music("C")), "S262:1139 G37");
}

class MusicPlayer : public MachineTest {};

// Sign changes of the samples in [from, to), counting only non-zero samples.
static int sign_changes(const std::vector<int16_t>& v, size_t from, size_t to) {
  // Keeps the last sign across zeros, so a sample that lands on zero neither hides nor doubles a
  // change. A tone of f Hz changes sign 2 * f times a second, which the callers compare with.
  int changes = 0, last = 0;
  for (size_t i = from; i < to && i < v.size(); ++i) {
    int sign = (v[i] > 0) - (v[i] < 0);
    if (sign != 0 && last != 0 && sign != last) ++changes;
    if (sign != 0) last = sign;
  }
  return changes;
}

static bool silent(const std::vector<int16_t>& v, size_t from, size_t to) {
  // The range is cut at the end of the samples, so a range that starts beyond them counts as
  // silent; the length must be checked separately.
  for (size_t i = from; i < to && i < v.size(); ++i)
    if (v[i] != 0) return false;
  return true;
}

TEST_F(MusicPlayer, AlarmBlocksUntilItsLastToneEnds) {
  play_music("T100 o3 L6 fc");
  // Returns when the C has fewer than 2 of its 210 ticks left: tick 449 of 480.
  EXPECT_NEAR(machine->elapsed(), 449 * kTick, 0.002);
  EXPECT_FALSE(machine->tones().idle());  // the closing gap still plays
  // Lets the closing gap run out, so that the samples below hold the whole string.
  machine->advance(0.2);
  ASSERT_TRUE(machine->tones().idle());

  const std::vector<int16_t>& v = machine->played();
  const size_t rate = platform::HeadlessBackend::kSampleRate;
  // Turns a tick count from the start into the nearest sample index, so that notes and gaps can be
  // cut out of the recording.
  auto at = [&](int ticks) { return static_cast<size_t>(ticks * kTick * rate + 0.5); };
  // The four entries make 210 + 30 + 210 + 30 = 480 ticks, or 0.824 s.
  EXPECT_NEAR(static_cast<double>(v.size()) / rate, 0.824, 0.002);
  // F: 699 Hz for 0.360 s, silence, then C: 523 Hz for 0.360 s, silence.
  EXPECT_NEAR(sign_changes(v, 0, at(210)), 2 * 699.4 * 210 * kTick, 3);
  EXPECT_TRUE(silent(v, at(210), at(240)));
  EXPECT_NEAR(sign_changes(v, at(240), at(450)), 2 * 523.1 * 210 * kTick, 3);
  EXPECT_TRUE(silent(v, at(450), v.size()));
}

TEST_F(MusicPlayer, ButtonPauseTakesItsTimeInSilence) {
  play_music("T180 P24 o2 P8");
  // Two rests, 33 + 99 ticks; the last one's final tick may still run.
  EXPECT_NEAR(machine->elapsed(), 131 * kTick, 0.002);
  EXPECT_EQ(music_state().octave, 2);
  machine->advance(0.1);
  EXPECT_TRUE(silent(machine->played(), 0, machine->played().size()));
}

TEST_F(MusicPlayer, StringLongerThanTheQueuePlaysWhole) {
  // 50 legato sixty-fourth notes: 18 ticks each, no gaps, more than the queue holds.
  std::string music = "ML L64";
  // The fifty notes have to be fed in while earlier ones play. If any were dropped, both the
  // elapsed time and the sample count would fall short of 900 ticks, about 1.54 s.
  for (int i = 0; i < 50; ++i) music += i % 2 ? " C" : " E";
  play_music(music);
  EXPECT_NEAR(machine->elapsed(), (50 * 18 - 1) * kTick, 0.002);
  machine->advance(0.1);
  EXPECT_TRUE(machine->tones().idle());
  EXPECT_NEAR(static_cast<double>(machine->played().size()) / platform::HeadlessBackend::kSampleRate,
              50 * 18 * kTick, 0.002);
}

TEST_F(MusicPlayer, BackgroundReturnsOnceQueuedAndStopEndsIt) {
  play_music("MB T100 o3 L6 fc");
  // In background mode no time may pass inside the call, hence the exact comparison with zero.
  EXPECT_EQ(machine->elapsed(), 0.0);
  EXPECT_TRUE(machine->tones().active());
  machine->advance(0.1);
  EXPECT_TRUE(machine->tones().active());
  stop_music();
  EXPECT_TRUE(machine->tones().idle());
}

TEST_F(MusicPlayer, MalformedStringPlaysNothing) {
  // The fault stands at the very end, after two good notes. That neither sounds shows that the
  // whole string is parsed before anything is queued.
  EXPECT_THROW(play_music("T100 o3 L6 fc X"), RuntimeError);
  EXPECT_TRUE(machine->tones().idle());
  EXPECT_EQ(machine->elapsed(), 0.0);
}

TEST_F(MusicPlayer, EmptyStringDoesNothing) {
  play_music("");
  EXPECT_EQ(machine->elapsed(), 0.0);
  EXPECT_TRUE(machine->tones().idle());
}
