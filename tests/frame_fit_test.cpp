#include "platform/sdl/frame_fit.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::sdl;

TEST(FrameFit, DefaultScaleIsTheLargestWholeFourByThreeWindowThatFits) {
  struct Case {
    int w, h, border_h, scale;
  } cases[] = {{1280, 1024, 0, 2},  {1920, 1040, 0, 2},  {1366, 728, 0, 1},
               {600, 400, 0, 1},    {2560, 1400, 0, 2},  {3840, 2120, 0, 4},
               {1280, 959, 0, 1},   {1280, 1024, 25, 2},  // the title bar still fits
               {1920, 1000, 45, 1}};                      // it does not
  for (const Case& c : cases)
    EXPECT_EQ(default_scale(c.w, c.h, 0, c.border_h), c.scale) << c.w << "x" << c.h << "+" << c.border_h;
}

TEST(FrameFit, AskedWindowTooLargeForTheDesktopShrinksAtFourByThree) {
  struct Case {
    int w, h, usable_w, usable_h, border_h;
    Size fit;
  } cases[] = {
      {1920, 1440, 1280, 1024, 0, {1280, 960}},
      {1920, 1440, 1280, 1024, 64, {1280, 960}},   // the title bar still fits below 1024
      {1920, 1440, 1280, 1000, 64, {1248, 936}},   // it does not: shorter, still 4:3
      {1280, 960, 1920, 1080, 30, {1280, 960}},    // fits: unchanged
      {1280, 960, 1280, 1024, 0, {1280, 960}},     // exactly the width
      {640, 480, 600, 400, 0, {533, 400}},
  };
  for (const Case& c : cases) {
    Size s = clamp_window(c.w, c.h, c.usable_w, c.usable_h, c.border_h);
    EXPECT_EQ(s.w, c.fit.w) << c.w << "x" << c.h << " on " << c.usable_w << "x" << c.usable_h;
    EXPECT_EQ(s.h, c.fit.h) << c.w << "x" << c.h << " on " << c.usable_w << "x" << c.usable_h;
  }
}

TEST(FrameFit, FrameIsFourByThreeCentredAndWholeWhereThatWastesLittle) {
  struct Case {
    int w, h;
    Rect frame;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}},      {1280, 960, {0, 0, 1280, 960}},
      {1300, 980, {10, 10, 1280, 960}},  // a whole 2 leaves under a tenth free
      {1920, 1080, {240, 0, 1440, 1080}},  // a whole 2 would leave bars all round
      {800, 480, {80, 0, 640, 480}},     {640, 600, {0, 60, 640, 480}},
      {320, 240, {0, 0, 320, 240}},
  };
  for (const Case& c : cases) {
    Rect r = fit_frame(c.w, c.h);
    EXPECT_EQ(r.x, c.frame.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.frame.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.frame.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.frame.h) << c.w << "x" << c.h;
  }
}

// Warping the pointer to a pixel and reading it back must give that pixel, or the pointer
// would creep after every place_pointer.
TEST(FrameFit, WarpedPointerReadsBackAsTheSamePixelOnEveryLayout) {
  struct Case {
    const char* name;
    Geometry g;
  } cases[] = {
      {"scale 1", make_geometry(640, 480, 640, 480)},
      {"scale 2", make_geometry(1280, 960, 1280, 960)},
      {"full screen 1920x1080", make_geometry(1920, 1080, 1920, 1080)},
      {"letterboxed 1300x980", make_geometry(1300, 980, 1300, 980)},
      {"high density", make_geometry(640, 480, 1280, 960)},
  };
  for (const Case& c : cases) {
    int bad = 0;
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x) {
        int wx, wy, rx, ry;
        screen_to_window(c.g, x, y, wx, wy);
        window_to_screen(c.g, wx, wy, rx, ry);
        if (rx != x || ry != y) ++bad;
      }
    EXPECT_EQ(bad, 0) << c.name;
  }
}

TEST(FrameFit, PointerMapsThroughTheBarsAndScalingUnclamped) {
  Geometry g = make_geometry(1920, 1080, 1920, 1080);  // frame 1440x1080 at x 240
  struct Case {
    int wx, wy, x, y;
  } cases[] = {
      {240, 0, 0, 0},        // top-left of the frame
      {1679, 1079, 639, 349},  // bottom-right of the frame
      {960, 540, 320, 175},  // the middle
      {0, 540, -107, 175},   // left bar
      {1919, 540, 746, 175},  // right bar
  };
  for (const Case& c : cases) {
    int x, y;
    window_to_screen(g, c.wx, c.wy, x, y);
    EXPECT_EQ(x, c.x) << c.wx << "," << c.wy;
    EXPECT_EQ(y, c.y) << c.wx << "," << c.wy;
  }
  // The window has half the points of its output pixels.
  Geometry hi = make_geometry(640, 480, 1280, 960);
  int x, y;
  window_to_screen(hi, 639, 479, x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 349);
}

}  // namespace
