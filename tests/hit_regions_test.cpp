// Presses at the inclusive bounds of every region, and just outside them.
#include <string>

#include "workspace/chooser.h"
#include "test_support.h"

namespace {

// Four seconds of title, a key to leave it and half a second to settle, so whatever a test appends
// starts at the chooser's page 1.
const std::string kPastTitle = "wait 4\nkey a\nwait 0.5\n";
// The press lands in slot 4, whose box spans x 308 to 381. It is let go after a millisecond, so
// the colouring loop that opens next is not met by a button still held down.
const std::string kOpenCar = "move 340 80\npress\nwait 0.001\nrelease\nwait 0.1\n";

// Searches from the end because a script may print several state lines. The result runs from the
// last one to the end of the output, and is empty when there is none.
std::string last_state(const std::string& out) {
  size_t at = out.rfind("state ");
  return at == std::string::npos ? "" : out.substr(at);
}

struct Case {
  int x, y;
  const char* buttons;  // press arguments
  const char* expect;   // a field of the state line after the press
};

// Gives each case a run of its own, so no press acts on what an earlier one left behind. A run
// that ends badly stops this helper through ASSERT_EQ, but the calling test carries on after it.
void run_cases(const char* name, const std::string& before, const Case* cases, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const Case& c = cases[i];
    std::string script = kPastTitle + before + "move " + std::to_string(c.x) + " " + std::to_string(c.y) +
                         "\npress " + c.buttons + "\nwait 0.02\nrelease\nwait 1\nstate\n";
    RunResult r = run_headless(std::string(name) + std::to_string(i), script);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(last_state(r.out).find(c.expect), std::string::npos)
        << name << " press at " << c.x << "," << c.y << " " << c.buttons << ": " << last_state(r.out);
  }
}

// Hits at 18 and 62 with misses at 17 and 63 pin down the left button's width; the other two are
// tested the same way. Both buttons together, or the right one alone, must not count as a press.
TEST(HitRegions, ChooserLoopButtons) {
  const Case cases[] = {
      {18, 309, "left", "loop=closing"},  {62, 320, "left", "loop=closing"},
      {17, 315, "left", "loop=chooser"},  {63, 315, "left", "loop=chooser"},
      {40, 308, "left", "loop=chooser"},  {40, 315, "left right", "loop=chooser"},
      {437, 309, "left", "page=2"},       {503, 320, "left", "page=2"},
      {436, 315, "left", "page=1"},       {504, 315, "left", "page=1"},
      {540, 309, "left", "loop=timer"},   {620, 320, "left", "loop=timer"},
      {539, 315, "left", "loop=chooser"}, {621, 315, "left", "loop=chooser"},
      {10, 10, "left", "loop=chooser"},   {580, 315, "right", "loop=chooser"},
  };
  run_cases("chooser_region", "", cases, std::size(cases));
}

// These buttons start at row 317, eight lower than the chooser's 309, so row 316 must miss here.
// The saver's box takes x 4 to 20, and downwards row 20 but not 21.
TEST(HitRegions, ColouringLoopButtonsAndSaverBox) {
  const Case cases[] = {
      {149, 317, "left", "loop=prompt"},    {194, 320, "left", "loop=prompt"},
      {148, 318, "left", "loop=colouring"}, {195, 318, "left", "loop=colouring"},
      {170, 316, "left", "loop=colouring"}, {170, 310, "left", "loop=colouring"},
      {18, 317, "left", "loop=prompt"},     {62, 320, "left", "loop=prompt"},
      {17, 318, "left", "loop=colouring"},  {63, 318, "left", "loop=colouring"},
      {228, 317, "left", "loop=prompt"},    {343, 320, "left", "loop=prompt"},
      {227, 318, "left", "loop=colouring"}, {344, 318, "left", "loop=colouring"},
      {170, 318, "left right", "loop=colouring"},
      {4, 3, "left", "loop=saver"},         {20, 20, "left", "loop=saver"},
      {3, 10, "left", "loop=colouring"},    {21, 10, "left", "loop=colouring"},
      {10, 21, "left", "loop=colouring"},   {470, 318, "left", "loop=colouring"},
  };
  run_cases("colouring_region", kOpenCar, cases, std::size(cases));
}

TEST(HitRegions, PalettePicksOnlyInsideACrayon) {
  // The tile before any pick. A gap, an edge just missed or two buttons at once must leave it as
  // it was: row 92 lies in such a gap, between the crayons hit at rows 90 and 95.
  const char* kept = "tile=FF000000FF000000";
  const Case cases[] = {
      {531, 55, "left", "tile=FF0000FFFF0000FF"},  {543, 90, "left", "tile=FF0000FFFF0000FF"},
      {530, 70, "left", kept},                      {544, 70, "left", kept},
      {535, 54, "left", kept},                      {535, 92, "left", kept},
      {535, 95, "left", "tile=FF00FFFFFF00FFFF"},   {606, 290, "left", "tile=FF9BC8FD"},
      {618, 255, "left", "tile=FF9BC8FD"},          {619, 270, "left", kept},
      {512, 70, "left", kept},                      {535, 70, "left right", kept},
      {606, 215, "left", "tile=FF30303130C1FF"},
  };
  run_cases("palette_region", kOpenCar, cases, std::size(cases));
}

// The boxes are not evenly spaced: their left sides are at 43, 132, 220, 308 and 396, so the first
// step is 89 and the others 88. Slot 0 means that the point is in none.
TEST(HitRegions, SlotTableIncludesItsBounds) {
  struct Slot {
    int x, y, slot;
  } slots[] = {
      {43, 53, 1},   {116, 117, 1}, {42, 80, 0},   {117, 80, 0},  {80, 52, 0},   {80, 118, 0},
      {132, 132, 7}, {205, 197, 7}, {131, 150, 0}, {206, 150, 0}, {220, 212, 13}, {293, 276, 13},
      {308, 53, 4},  {381, 53, 4},  {396, 276, 15}, {469, 212, 15}, {470, 212, 0}, {395, 212, 0},
      {300, 200, 0}, {300, 205, 0},
  };
  for (const Slot& s : slots) EXPECT_EQ(slot_at(s.x, s.y), s.slot) << s.x << "," << s.y;
}

TEST(HitRegions, ABetweenSlotsPressOpensTheNextSlotThePointerEnters) {
  // The press lands between slots; the slot opens when the pointer gets there, unpressed.
  RunResult r = run_headless("between_slots", kPastTitle + "move 124 150\npress\nwait 0.001\nrelease\nwait 0.5\n"
                                                           "state\nclick 40 315\nwait 0.2\nstate\nmove 80 160\n"
                                                           "wait 0.2\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("loop=chooser page=1 picture=0"), std::string::npos) << r.out;
  EXPECT_NE(last_state(r.out).find("loop=colouring page=1 picture=6"), std::string::npos) << r.out;
  // The click at 40,315 would close the program from the chooser, as the first test shows. While a
  // press is still waiting for its slot, it must do nothing.
  EXPECT_EQ(r.out.find("closing"), std::string::npos) << r.out;
}

}  // namespace
