// The pace of keeping: a colouring's first change is written at once, later ones at most once
// a second, and a change that waits is written once its second is up, not only when the
// picture is left, so that a kill loses at most the last second of fills.
#include "workspace/keeping.h"

#include <cstring>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "services/fill.h"
#include "services/screen.h"
#include "services/text.h"
#include "test_support.h"
#include "workspace/canvas.h"

namespace {

class KeepingPace : public MachineTest {};

std::vector<uint8_t> canvas_interior() {
  const CanvasArea a = kept_area(false);
  std::vector<uint8_t> px;
  for (int y = a.y; y < a.y + a.h; ++y)
    for (int x = a.x; x < a.x + a.w; ++x) px.push_back(screen().pages[0][y * kScreenWidth + x]);
  return px;
}

TEST_F(KeepingPace, TheFirstChangeIsWrittenAtOnceTheRestAtMostOnceASecond) {
  std::vector<std::vector<uint8_t>> written;
  ColouringStore store;
  store.write = [&](KeptColouring& c, bool) {
    written.push_back(c.pixels);
    return std::string();
  };
  set_colouring_store(store);
  set_text_grid(80, 43);
  clear_canvas();
  draw_page1_picture(4);  // the car
  start_colouring({1, 4, ""});

  struct Step {
    const char* what;
    double after;  // seconds since the step before
    int x, y;      // a fill there, or a pass of the loop where x is 0
    size_t writes;
  } steps[] = {
      {"the first fill, at once", 0, 380, 190, 1},
      {"a fill soon after waits", 0.3, 250, 140, 1},
      {"a pass within its second", 0.3, 0, 0, 1},
      {"a pass once its second is up", 0.5, 0, 0, 2},
      {"a pass with nothing waiting", 2, 0, 0, 2},
      {"a fill after a quiet second, at once", 0, 330, 190, 3},
  };
  int colour = 1;
  for (const Step& s : steps) {
    const size_t before = written.size();
    machine->advance(s.after);
    if (s.x) {
      fill_area(at(s.x, s.y), colour++, 7);
      colouring_changed();
    } else {
      keep_when_due();
    }
    ASSERT_EQ(written.size(), s.writes) << s.what;
    if (written.size() > before) {
      EXPECT_TRUE(written.back() == canvas_interior()) << s.what << ": the canvas as it is now";
    }
  }
  leave_colouring();
  EXPECT_EQ(written.size(), 3u) << "left with nothing waiting: nothing more to write";
}

}  // namespace
