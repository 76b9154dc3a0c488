// The drawing sheet and its keyboard pen in whole runs of the program: keys in, dumps out,
// compared pixel by pixel with the sheet as it opened.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

namespace {

using Changes = std::map<std::pair<int, int>, int>;

// The title takes its key and is over within four seconds; slot 15 of page 1 opens the sheet.
const std::string kOpenSheet = "wait 1\nkey a\nwait 3\nclick 420 250\nwait 0.3\n";

// `n` presses of one key, in batches the 15-key buffer holds.
std::string presses(const std::string& key, int n) {
  std::string s;
  for (int i = 0; i < n; i += 10) {
    s += "key";
    for (int j = i; j < n && j < i + 10; ++j) s += " " + key;
    s += "\nwait 0.05\n";
  }
  return s;
}

std::string dump_line(const std::string& name) { return "dump " + temp_path(name) + "\n"; }

Dump dumped(const std::string& name) {
  Dump d = read_dump(temp_path(name));
  EXPECT_TRUE(d.ok()) << name;
  return d;
}

// Every pixel that differs from `before`, with its new colour.
Changes changes(const Dump& before, const Dump& after) {
  Changes c;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      if (before.at(x, y) != after.at(x, y)) c[{x, y}] = after.at(x, y);
  return c;
}

std::string describe(const Changes& c) {
  std::string s;
  for (const auto& [p, colour] : c)
    s += "(" + std::to_string(p.first) + "," + std::to_string(p.second) + ")=" + std::to_string(colour) + " ";
  return s;
}

bool bounds_shown(const Dump& d) {
  return cells_text(d.pixels.data(), 40, 70, 6) == "BOUNDS" && cells_text(d.pixels.data(), 40, 70, 6, 13) == "BOUNDS";
}
bool timer_box_blank(const Dump& d) { return cells_text(d.pixels.data(), 40, 69, 9) == std::string(9, ' '); }

// `count` dumps 50 ms apart, named `stem`-0, -1, ...
std::string dump_series(const std::string& stem, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += dump_line(stem + "-" + std::to_string(i)) + "wait 0.05\n";
  return s;
}
// How many separate times the series showed BOUNDS, and whether it was ever blank.
std::pair<int, bool> flashes(const std::string& stem, int count) {
  int shows = 0;
  bool blank = false, was = false;
  for (int i = 0; i < count; ++i) {
    Dump d = dumped(stem + "-" + std::to_string(i));
    if (!d.ok()) return {-1, false};
    bool now = bounds_shown(d);
    if (now && !was) ++shows;
    blank |= timer_box_blank(d);
    was = now;
  }
  return {shows, blank};
}

}  // namespace

TEST(PenRun, SheetOpensBlankWithTheSaverBoxAndTimerLabelGone) {
  RunResult r = run_headless("pen-open", "wait 1\nkey a\nwait 3\n" + dump_line("pen-open-chooser") +
                                             "click 420 250\nwait 0.3\nstate\n" + dump_line("pen-open-sheet") +
                                             "key Q\nwait 0.3\nstate\n" + dump_line("pen-open-done"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("loop=pen page=1 picture=0 sheet=1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("loop=sheet page=1 picture=0 sheet=1"), std::string::npos) << r.out;
  Dump chooser = dumped("pen-open-chooser"), sheet = dumped("pen-open-sheet"), done = dumped("pen-open-done");
  ASSERT_TRUE(chooser.ok() && sheet.ok() && done.ok());

  // A single-line frame round an empty canvas: no slot frame or thumbnail is left.
  const uint8_t* p = sheet.pixels.data();
  EXPECT_EQ(cells_text(p, 4, 2, 1, 7) + cells_text(p, 4, 63, 1, 7), "\xDA\xBF");
  EXPECT_EQ(cells_text(p, 38, 2, 1, 7) + cells_text(p, 38, 63, 1, 7), "\xC0\xD9");
  EXPECT_EQ(cells_text(p, 4, 3, 60, 7), std::string(60, '\xC4'));
  for (int row = 5; row <= 37; ++row) {
    EXPECT_EQ(cells_text(p, row, 2, 1, 7) + cells_text(p, row, 63, 1, 7), "\xB3\xB3") << "row " << row;
    EXPECT_EQ(cells_text(p, row, 3, 60), std::string(60, ' ')) << "row " << row;
  }
  // The saver box has sunk into the blue; the timer box is blank while the pen runs.
  // (The corner pixel (0, 0) is the thumbnails' and pictures' opening plot.)
  for (int y = 0; y <= 22; ++y)
    for (int x = 0; x <= 22; ++x)
      if (x || y) ASSERT_EQ(sheet.at(x, y), 1) << x << "," << y;
  EXPECT_TRUE(timer_box_blank(sheet));

  // After Q: the saver box is back exactly as start-up drew it, and the timer ticks again.
  for (int y = 0; y <= 22; ++y)
    for (int x = 0; x <= 22; ++x) ASSERT_EQ(done.at(x, y), chooser.at(x, y)) << x << "," << y;
  EXPECT_EQ(cells_text(done.pixels.data(), 40, 69, 9, 13), "  Timer  ");
}

TEST(PenRun, EightKeysStepOnePixelAndSpaceSwitchesToTheTrail) {
  struct Step {
    const char* keys;
    Changes drawn;  // against the sheet as it opened
  } steps[] = {
      {"up", {{{320, 175}, 7}, {{320, 174}, 7}}},
      // Round a small diamond back to the start, one key each.
      {"pgup right pgdn down end left home",
       {{{320, 175}, 7}, {{320, 174}, 7}, {{321, 173}, 7}, {{322, 173}, 7}, {{323, 174}, 7},
        {{323, 175}, 7}, {{322, 176}, 7}, {{321, 176}, 7}}},
      // The trail colours both ends of its step.
      {"space right",
       {{{320, 175}, 8}, {{321, 175}, 8}, {{320, 174}, 7}, {{321, 173}, 7}, {{322, 173}, 7},
        {{323, 174}, 7}, {{323, 175}, 7}, {{322, 176}, 7}, {{321, 176}, 7}}},
      {"space right",
       {{{320, 175}, 8}, {{321, 175}, 7}, {{322, 175}, 7}, {{320, 174}, 7}, {{321, 173}, 7},
        {{322, 173}, 7}, {{323, 174}, 7}, {{323, 175}, 7}, {{322, 176}, 7}, {{321, 176}, 7}}},
  };
  std::string script = kOpenSheet + dump_line("pen-keys-0");
  for (size_t i = 0; i < std::size(steps); ++i)
    script += std::string("key ") + steps[i].keys + "\nwait 0.1\n" + dump_line("pen-keys-" + std::to_string(i + 1));
  RunResult r = run_headless("pen-keys", script);
  ASSERT_EQ(r.status, 0) << r.err;
  Dump opened = dumped("pen-keys-0");
  ASSERT_TRUE(opened.ok());
  for (size_t i = 0; i < std::size(steps); ++i) {
    Dump d = dumped("pen-keys-" + std::to_string(i + 1));
    ASSERT_TRUE(d.ok());
    Changes c = changes(opened, d);
    EXPECT_EQ(c, steps[i].drawn) << "after " << steps[i].keys << ": " << describe(c);
  }
}

TEST(PenRun, OnlyCapitalQEndsThePenAndOtherKeysDoNothing) {
  RunResult r = run_headless("pen-q", kOpenSheet + dump_line("pen-q-0") +
                                          "key q a enter esc tab 1\nwait 0.2\nstate\n" + dump_line("pen-q-1") +
                                          "key Q\nwait 0.2\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  size_t first = r.out.find("loop=pen"), second = r.out.find("loop=sheet");
  EXPECT_NE(first, std::string::npos) << r.out;
  EXPECT_NE(second, std::string::npos) << r.out;
  EXPECT_LT(first, second) << r.out;
  EXPECT_NE(r.out.find("loop=sheet page=1 picture=0 sheet=1 tile=FF000000FF000000 pointer=420,250 visible=1"),
            std::string::npos)
      << r.out;
  Dump before = dumped("pen-q-0"), after = dumped("pen-q-1");
  ASSERT_TRUE(before.ok() && after.ok());
  EXPECT_TRUE(changes(before, after).empty()) << describe(changes(before, after));
}

TEST(PenRun, BoundsWarningAtTheEdgesOfTheSheet) {
  struct Outside {
    int x, y;
    bool drawn;  // the point lies inside the viewport though outside the sheet's interior
  };
  struct Case {
    const char* key;
    bool trail;        // colour 8, which shows where the sheet's frame line is drawn over
    int steps_inside;  // from the centre (320, 175) to the last position without a warning
    std::vector<Outside> outside;
  } cases[] = {
      {"left", false, 306, {{13, 175, true}, {12, 175, false}}},
      {"right", false, 179, {{500, 175, false}}},
      {"up", true, 146, {{320, 28, true}, {320, 27, false}}},
      {"down", false, 123, {{320, 299, false}}},
  };
  for (const Case& c : cases) {
    std::string name = std::string("pen-bounds-") + c.key;
    const int ink = c.trail ? 8 : 7;
    std::string script = kOpenSheet + dump_line(name + "-open") + (c.trail ? "key space\n" : "") +
                         presses(c.key, c.steps_inside) + "wait 0.2\n" +
                         dump_series(name + "-inside", 12);
    for (size_t i = 0; i < c.outside.size(); ++i)
      script += "key " + std::string(c.key) + "\n" + dump_series(name + "-out" + std::to_string(i), 30);
    RunResult r = run_headless(name, script);
    ASSERT_EQ(r.status, 0) << c.key << ": " << r.err;

    Dump opened = dumped(name + "-open");
    ASSERT_TRUE(opened.ok()) << c.key;
    auto [inside_shows, inside_blank] = flashes(name + "-inside", 12);
    EXPECT_EQ(inside_shows, 0) << c.key << ": a warning at the last position inside";
    EXPECT_TRUE(inside_blank) << c.key;
    for (size_t i = 0; i < c.outside.size(); ++i) {
      const Outside& o = c.outside[i];
      // Each pass outside flashes the word, key or no key.
      auto [shows, blank] = flashes(name + "-out" + std::to_string(i), 30);
      EXPECT_GE(shows, 2) << c.key << " at " << o.x << "," << o.y;
      EXPECT_TRUE(blank) << c.key << " at " << o.x << "," << o.y;
      Dump d = dumped(name + "-out" + std::to_string(i) + "-29");
      ASSERT_TRUE(d.ok());
      if (o.drawn) {
        EXPECT_NE(opened.at(o.x, o.y), ink) << c.key;
        EXPECT_EQ(d.at(o.x, o.y), ink) << c.key << " at " << o.x << "," << o.y;
      } else {
        EXPECT_EQ(d.at(o.x, o.y), opened.at(o.x, o.y)) << c.key << " at " << o.x << "," << o.y;
      }
    }
    // Nothing is drawn outside the viewport; only the warning's cells change there.
    Dump last = dumped(name + "-out" + std::to_string(c.outside.size() - 1) + "-29");
    ASSERT_TRUE(last.ok());
    for (const auto& [p, colour] : changes(opened, last)) {
      bool in_viewport = p.first >= 13 && p.first <= 499 && p.second >= 28 && p.second <= 298;
      bool in_warning = p.first >= 552 && p.first < 600 && p.second >= 312 && p.second < 320;
      EXPECT_TRUE(in_viewport || in_warning) << c.key << ": (" << p.first << "," << p.second << ")=" << colour;
    }
  }
}

TEST(PenRun, OutlineStopsTheFillButTheTrailDoesNot) {
  // From the centre: a trail square (320..330, 165..175), a trail line left to 300, then an
  // outline square (290..300, 165..175); Q, then one press inside each square.
  std::string script = kOpenSheet + "key space\n" + presses("up", 10) + presses("right", 10) + presses("down", 10) +
                       presses("left", 10) + presses("left", 20) + "key space\n" + presses("left", 10) +
                       presses("up", 10) + presses("right", 10) + presses("down", 10) + "key Q\nwait 0.3\n" +
                       dump_line("pen-fill-0") + "click 295 170\nwait 0.3\n" + dump_line("pen-fill-1") +
                       "click 325 170\nwait 0.3\n" + dump_line("pen-fill-2");
  RunResult r = run_headless("pen-fill", script);
  ASSERT_EQ(r.status, 0) << r.err;
  Dump drawn = dumped("pen-fill-0"), first = dumped("pen-fill-1"), second = dumped("pen-fill-2");
  ASSERT_TRUE(drawn.ok() && first.ok() && second.ok());
  struct Spot {
    int x, y;
    int drawn, first, second;
    const char* what;
  } spots[] = {
      {290, 165, 7, 7, 7, "outline corner"},   {300, 170, 7, 7, 7, "outline side"},
      {295, 170, 0, 1, 1, "outline inside"},   {291, 174, 0, 1, 1, "outline inside, corner"},
      {320, 165, 8, 8, 1, "trail corner"},     {330, 170, 8, 8, 1, "trail side"},
      {325, 170, 0, 0, 1, "trail inside"},     {310, 175, 8, 8, 1, "trail line"},
      {200, 100, 0, 0, 1, "sheet far away"},   {495, 295, 0, 0, 1, "sheet corner"},
  };
  for (const Spot& s : spots) {
    EXPECT_EQ(drawn.at(s.x, s.y), s.drawn) << s.what << " as drawn";
    EXPECT_EQ(first.at(s.x, s.y), s.first) << s.what << " after the press in the outline";
    EXPECT_EQ(second.at(s.x, s.y), s.second) << s.what << " after the press in the trail";
  }
  // The fill stays inside the sheet's frame.
  EXPECT_EQ(second.at(5, 100), drawn.at(5, 100));
  EXPECT_EQ(second.at(520, 100), drawn.at(520, 100));
}
