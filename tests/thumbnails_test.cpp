/*
 * Draws each page of thumbnails on an emulated screen and checks the resulting pixels, one colour
 * byte per pixel. Page copies are taken before and after drawing, because later drawing reuses the
 * same video page. The tests compare the copies outside the slots, collect the colours inside each
 * slot, and redraw single shapes alone to look for their pixels in the finished page.
 */
#include "pictures/thumbnails.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "services/circle.h"
#include "services/draw_commands.h"
#include "services/screen.h"
#include "services/text.h"
#include "test_support.h"
#include "workspace/canvas.h"

namespace {

using Page = std::vector<uint8_t>;

Page current_page() { return Page(video_page0(), video_page0() + kPageSize); }

void fresh_screen() {
  set_screen_mode(9);
  set_text_grid(80, 43);
}

// The framed, empty chooser before and after one page of thumbnails.
struct Drawn {
  Page before, after;
};

// Any page number other than 1 draws page 2. The first copy has to be taken between the frames and
// the thumbnails, or the two pages could not be compared.
Drawn draw_page(int page) {
  fresh_screen();
  draw_canvas_and_slots();
  Drawn d;
  d.before = current_page();
  if (page == 1)
    draw_page1_thumbnails();
  else
    draw_page2_thumbnails();
  d.after = current_page();
  return d;
}

// The slot (1..15) whose frame interior holds the pixel, or 0.
int slot_of(int x, int y) {
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 5; ++column) {
      // Interiors are 64 by 56 pixels, repeating every 88 across and 80 down. Pixel (327, 95) lies
      // in column 4 (312..375) and row 1 (56..111), so it gives slot 4.
      const int x0 = 48 + 88 * (column - 1), y0 = 56 + 80 * (row - 1);
      if (x >= x0 && x <= x0 + 63 && y >= y0 && y <= y0 + 55) return 5 * (row - 1) + column;
    }
  return 0;
}

// Colour 0 is left out, so an untouched slot yields an empty set and black drawn over something
// goes unreported.
std::set<int> colours_in_slot(const Page& p, int slot) {
  std::set<int> out;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (p[y * kScreenWidth + x] && slot_of(x, y) == slot) out.insert(p[y * kScreenWidth + x]);
  return out;
}

// The pixels that `calls` set on a blank screen must show, in the same colours, in `page`.
void expect_drawn_by(const Page& page, const std::string& what, const std::function<void()>& calls) {
  // This wipes the live screen, so `page` must be a copy taken earlier.
  fresh_screen();
  calls();
  int lit = 0, wrong = 0;
  for (int i = 0; i < kPageSize; ++i)
    if (uint8_t c = video_page0()[i]) {
      ++lit;
      if (page[i] != c) ++wrong;
    }
  // Without a lit pixel the comparison would pass having checked nothing.
  EXPECT_GT(lit, 0) << what;
  EXPECT_EQ(wrong, 0) << what << ": " << wrong << " of " << lit << " pixels differ";
}

TEST(Thumbnails, StayInsideTheSlotFramesAndLeaveTheFramesAlone) {
  for (int page : {1, 2}) {
    const Drawn d = draw_page(page);
    int frame_pixels = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const int i = y * kScreenWidth + x;
        // Counted before the thumbnails are drawn, to prove that there were frames to preserve.
        if (d.before[i] == 4) ++frame_pixels;
        if (!slot_of(x, y))
          ASSERT_EQ(d.after[i], d.before[i]) << "page " << page << " changed (" << x << ", " << y << ")";
      }
    EXPECT_GT(frame_pixels, 0);
    EXPECT_EQ(screen().palette[0], 0) << "page " << page;
  }
}

TEST(Thumbnails, EachSlotUsesTheColoursOfItsSketch) {
  const std::vector<std::set<int>> page1 = {
      {14, 2, 15}, {3, 15},     {10},        {12, 6, 14, 7},          {14, 11, 12},
      {11},        {14, 2},     {14, 12, 13}, {2, 10, 9},            {9, 7, 14},
      {15, 12},    {12, 6, 15, 13}, {2, 3, 4, 5, 6, 15, 14}, {12, 11, 7, 9, 14}, {14}};
  // The ten empty sets require slots 6 to 15 of page 2 to stay blank.
  const std::vector<std::set<int>> page2 = {{6, 8, 14}, {7, 8}, {6, 9, 7, 8}, {6, 7, 4, 5, 2}, {11, 5, 14, 2},
                                            {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
  for (int page : {1, 2}) {
    const Drawn d = draw_page(page);
    for (int slot = 1; slot <= 15; ++slot)
      EXPECT_EQ(colours_in_slot(d.after, slot), (page == 1 ? page1 : page2)[slot - 1])
          << "page " << page << " slot " << slot;
  }
}

TEST(Thumbnails, GivenShapesAndTextsOfPageOne) {
  const Page p = draw_page(1).after;
  expect_drawn_by(p, "tree", [] {
    // Colour 0 lights nothing; the point only sets where the pen starts. The blank moves then lead
    // to (250, 103), in slot 3.
    plot_point(at(0, 0), 0);
    run_drawing_commands("bd103br250c10u10l10e6l4e6l2e6l2e4f4l2f6l2f6l4f6l20r10d10l7");
  });
  expect_drawn_by(p, "wheels", [] {
    draw_circle(at(327, 95), 5, 6);
    draw_circle(at(356, 95), 5, 6);
    // The arc from 0 to 3.1 radians recolours the upper half, so it must follow the full circle:
    // row 99 stays 6 and row 91 becomes 14.
    draw_circle(at(327, 95), 5, 14, {.start = 0.0f, .end = 3.1f});
    draw_circle(at(356, 95), 5, 14, {.start = 0.0f, .end = 3.1f});
  });
  EXPECT_EQ(p[99 * kScreenWidth + 327], 6);
  EXPECT_EQ(p[91 * kScreenWidth + 327], 14);
  expect_drawn_by(p, "face", [] {
    draw_circle(at(432, 88), 18, 14);
    draw_circle(at(428, 86), 3, 11);
    draw_circle(at(436, 86), 3, 11);
    draw_circle(at(433, 91), 3, 12);
  });
  EXPECT_EQ(p[88 * kScreenWidth + 450], 14);
  expect_drawn_by(p, "crayon", [] {
    plot_point(at(48, 183), 0);
    run_drawing_commands("c11br22u34r8br2r8d34l8bl2l8d6r18u44h8l2g8d38");
  });
  expect_drawn_by(p, "sun over the ship", [] { draw_circle(at(412, 146), 6, 14); });
  expect_drawn_by(p, "sun by the launch tower", [] { draw_circle(at(321, 228), 8, 14); });
  expect_drawn_by(p, "arrow", [] {
    plot_point(at(435, 255), 14);
    // Each arrowhead stroke is retraced to its tip before the next, giving four heads around (435,
    // 255).
    run_drawing_commands("u9f3h3g3e3d18h3f3e3g3u9l9f3h3e3g3r18h3f3g3");
  });

  struct Text {
    int row, column, ink;
    std::string text;
  };
  // Rows and columns are 8-pixel cells counted from 1: row 19, column 21 starts at (160, 144), in
  // slot 7.
  for (const Text& t : {Text{19, 21, 14, "QV"}, Text{29, 10, 12, "A"}, Text{31, 9, 12, "B C"},
                        Text{33, 8, 12, "D E F"}, Text{29, 53, 14, "Arrow"}, Text{30, 53, 14, "Draw"}})
    EXPECT_EQ(cells_text(p.data(), t.row, t.column, static_cast<int>(t.text.size()), t.ink), t.text);
}

}  // namespace
