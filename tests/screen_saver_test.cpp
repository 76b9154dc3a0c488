// The screen saver in whole runs of the program. Dumps taken while it runs are matched
// against sparkles painted from the random sequence worked out here from its rule.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "services/screen.h"
#include "test_support.h"

namespace {

// The draws of the 24-bit generator from the program's start.
class Draws {
 public:
  explicit Draws(size_t n) {
    uint32_t x = 327680;
    for (size_t i = 0; i < n; ++i) {
      x = (16598013u * x + 12820163u) & 0xFFFFFFu;
      r_.push_back(static_cast<float>(x) / 16777216.0f);
    }
  }
  float r(size_t i) const { return r_[i]; }
  int random(size_t i, int k) const { return 1 + static_cast<int>(r_[i] * static_cast<float>(k)); }
  size_t size() const { return r_.size(); }

 private:
  std::vector<float> r_;
};

struct Sparkle {
  int x, y, c;
};
Sparkle sparkle_at(const Draws& d, size_t i) { return {d.random(i, 638), d.random(i + 1, 459), d.random(i + 2, 13)}; }

// Paints the sparkles drawn from a list of draw numbers, in order, on a black screen and
// stops as soon as it looks like the dump. shown() returns how many that took, or -1 when
// no number of them does (a pixel that the dump shows black gets painted, or the list or
// the draws run out).
class SparkleMatch {
 public:
  SparkleMatch(const Dump& dump, const Draws& draws) : dump_(dump), draws_(draws), painted_(kPageSize, 0) {
    for (uint8_t p : dump.pixels) lit_ += p != 0;
  }
  int shown(const std::vector<size_t>& starts) {
    static const int kArm[9][2] = {{0, 0}, {1, 0}, {0, 2}, {2, 0}, {-2, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, -2}};
    for (size_t at : touched_) painted_[at] = 0;
    touched_.clear();
    long mismatched = lit_;
    if (mismatched == 0) return 0;
    for (size_t n = 0; n < starts.size(); ++n) {
      if (starts[n] + 2 >= draws_.size()) return -1;
      Sparkle s = sparkle_at(draws_, starts[n]);
      for (const auto& a : kArm) {
        int x = s.x + a[0], y = s.y + a[1];
        if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) continue;
        size_t at = static_cast<size_t>(y) * kScreenWidth + x;
        uint8_t want = dump_.pixels[at];
        if (want == 0) return -1;
        mismatched += (painted_[at] == want) - (s.c == want);
        painted_[at] = static_cast<uint8_t>(s.c);
        touched_.push_back(at);
      }
      if (mismatched == 0) return static_cast<int>(n) + 1;
    }
    return -1;
  }

 private:
  const Dump& dump_;
  const Draws& draws_;
  std::vector<uint8_t> painted_;
  std::vector<size_t> touched_;
  long lit_ = 0;
};

// A sparkle phase from draw `first` on: three draws a sparkle.
std::vector<size_t> phase_from(size_t first, size_t count) {
  std::vector<size_t> s;
  for (size_t i = 0; i < count; ++i) s.push_back(first + 3 * i);
  return s;
}

bool default_palette(const Dump& d) {
  return std::vector<uint8_t>(kDefaultPalette, kDefaultPalette + 16) == d.palette;
}

std::string dump_line(const std::string& name) { return "dump " + temp_path(name) + "\n"; }

// The title, then picture 1 of page 1 with one area filled: a loop with the saver box.
const std::string kColouring = "wait 1\nkey a\nwait 3\nclick 80 85\nwait 0.5\nclick 100 100\nwait 0.3\n";

}  // namespace

TEST(SaverSequence, FirstSparkleOfTheProgramIsAt451_245InColour8) {
  Draws d(3);
  EXPECT_NEAR(d.r(0), 0.7055475, 1e-7);
  EXPECT_NEAR(d.r(1), 0.5334240, 1e-7);
  EXPECT_NEAR(d.r(2), 0.5795186, 1e-7);
  Sparkle s = sparkle_at(d, 0);
  EXPECT_EQ(s.x, 451);
  EXPECT_EQ(s.y, 245);
  EXPECT_EQ(s.c, 8);
}

TEST(SaverRun, SparklesThenColoursUntilSpaceThenTheScreenComesBack) {
  // Started at 12:00:05: sparkles until second 12, then palette changes until second 19.
  std::string script = kColouring + dump_line("saver-before") + "move 300 200\nwait 0.2\n" +
                       "key space x\nwait 0.1\nclick 10 10\nwait 0.3\nstate\n" + dump_line("saver-sparkles") +
                       "wait 8\n" + dump_line("saver-colours") + "key x y\nwait 0.2\nstate\nkey space\nwait 0.2\n" +
                       "state\n" + dump_line("saver-after");
  RunResult r = run_headless("saver-run", script);
  ASSERT_EQ(r.status, 0) << r.err;
  // Keys typed before the press do not end it, nor do keys other than the space bar.
  size_t saver = r.out.find("loop=saver");
  ASSERT_NE(saver, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("loop=saver", saver + 1), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("loop=colouring page=1 picture=1 sheet=0 tile=FF000000FF000000 pointer=380,308 visible=1"),
            std::string::npos)
      << r.out;

  Dump before = read_dump(temp_path("saver-before")), sparkles = read_dump(temp_path("saver-sparkles")),
       colours = read_dump(temp_path("saver-colours")), after = read_dump(temp_path("saver-after"));
  ASSERT_TRUE(before.ok() && sparkles.ok() && colours.ok() && after.ok());

  // A black screen with the first sparkles of the sequence, in the default colours.
  Draws d(30000);
  int shown = SparkleMatch(sparkles, d).shown(phase_from(0, 10000));
  EXPECT_GE(shown, 10) << "the dump is not the sequence's first sparkles";
  EXPECT_TRUE(default_palette(sparkles));
  // In the colour phase the sparkles stay and the palette changes.
  EXPECT_GE(SparkleMatch(colours, d).shown(phase_from(0, 10000)), shown);
  EXPECT_FALSE(default_palette(colours));

  EXPECT_EQ(after.pixels, before.pixels);
  EXPECT_EQ(after.palette, before.palette);
}

TEST(SaverRun, SecondRunGoesOnWithTheSequence) {
  std::string script = kColouring + "click 10 10\nwait 0.3\n" + dump_line("saver-first") +
                       "key space\nwait 0.3\nclick 10 10\nwait 0.3\n" + dump_line("saver-second") +
                       "key space\nwait 0.2\n";
  RunResult r = run_headless("saver-twice", script);
  ASSERT_EQ(r.status, 0) << r.err;
  Dump first = read_dump(temp_path("saver-first")), second = read_dump(temp_path("saver-second"));
  ASSERT_TRUE(first.ok() && second.ok());

  Draws d(20000);
  int shown = SparkleMatch(first, d).shown(phase_from(0, 5000));
  ASSERT_GE(shown, 10);
  // The space came with the first dump, so the first run drew nothing after it and the
  // second run starts with the next draw.
  EXPECT_GE(SparkleMatch(second, d).shown(phase_from(3 * static_cast<size_t>(shown), 5000)), 10);
  EXPECT_EQ(SparkleMatch(second, d).shown(phase_from(0, 5000)), -1) << "the sequence started again";
}

TEST(SaverRun, SeventhPassBlanksTheScreen) {
  // From second 50 on each phase runs once: passes of one sparkle and one palette change,
  // and the seventh pass's sparkle is followed by the blanking, so 33 draws a round.
  std::string script = kColouring + "click 10 10\n";
  for (int i = 0; i < 6; ++i) script += "wait 0.37\n" + dump_line("saver-rounds-" + std::to_string(i));
  script += "key space\nwait 0.2\n";
  RunResult r = run_headless("saver-rounds", script, "--clock 12:00:46.00");
  ASSERT_EQ(r.status, 0) << r.err;

  Draws d(200000);
  bool blanked = false;
  for (int i = 0; i < 6; ++i) {
    Dump dump = read_dump(temp_path("saver-rounds-" + std::to_string(i)));
    ASSERT_TRUE(dump.ok()) << i;
    SparkleMatch match(dump, d);
    int shown = -1;
    size_t round = 0;
    for (; 33 * round + 33 < d.size(); ++round) {
      std::vector<size_t> passes;
      for (size_t p = 0; p < 7; ++p) passes.push_back(33 * round + 5 * p);
      if ((shown = match.shown(passes)) >= 0) break;
    }
    ASSERT_GE(shown, 0) << "dump " << i << " is not the start of a round";
    blanked |= shown > 0 && round > 0;
    // The palette is the default one or has the change of the pass that is showing.
    std::vector<uint8_t> palette(kDefaultPalette, kDefaultPalette + 16);
    if (!default_palette(dump) && shown >= 1 && shown <= 6) {
      size_t change = 33 * round + 5 * (shown - 1) + 3;
      palette[d.random(change, 13)] = static_cast<uint8_t>(d.random(change + 1, 13));
    }
    EXPECT_EQ(dump.palette, palette) << "dump " << i << ", " << shown << " sparkles of round " << round;
  }
  EXPECT_TRUE(blanked);
}

TEST(SaverRun, APhaseEndsAtSecondFiftyAtTheLatest) {
  // Started at second 44, the first sparkle phase would last until 51 but stops at 50; from
  // then on each pass draws one sparkle, and every seventh blanks the screen.
  std::string script = kColouring + "click 10 10\nwait 5.3\n" + dump_line("saver-cap-49") + "wait 1\n" +
                       dump_line("saver-cap-50") + "key space\nwait 0.2\n";
  RunResult r = run_headless("saver-cap", script, "--clock 12:00:39.00");
  ASSERT_EQ(r.status, 0) << r.err;
  Dump before = read_dump(temp_path("saver-cap-49")), after = read_dump(temp_path("saver-cap-50"));
  ASSERT_TRUE(before.ok() && after.ok());
  auto lit = [](const Dump& d) { return std::count_if(d.pixels.begin(), d.pixels.end(), [](uint8_t p) { return p != 0; }); };
  EXPECT_GT(lit(before), 1000) << "second 49.4 is still in the first, long sparkle phase";
  EXPECT_LE(lit(after), 7 * 9) << "second 50.4 shows no more than the sparkles of one round";
}
