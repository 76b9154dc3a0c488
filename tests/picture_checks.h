#pragma once
// What every outline picture is held to: strokes of the outline colour only, inside the
// canvas; the same pixels on every drawing; and areas closed, so one press fills one element.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

struct Picture {
  const char* name;  // names the picture in failure messages
  void (*draw)();
};

// How the canvas edge is closed under a picture: not at all, by the program's canvas frame,
// or by a box on the frame's inner line (the areas that reach the edge need one of the two).
enum class CanvasEdge { open, frame, inner_box };

// A press inside an element: the fill from (x, y) must stay inside left..right, top..bottom.
struct PictureArea {
  const char* element;
  int x, y;
  int left, top, right, bottom;
};

// The screen as the program sets it up: mode 9, the 80x43 grid.
void fresh_screen();

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh_screen(); }
};

void draw_on_fresh_canvas(void (*draw)(), CanvasEdge edge);

std::vector<uint8_t> page_pixels();
void restore_pixels(const std::vector<uint8_t>& pixels);

// Every pixel but the opening plot at (0, 0) is blank or outline, and the outlines stay
// inside the canvas, or at most `overhang` pixels onto its frame; more than `at_least` of
// them, so an empty picture does not pass.
void expect_strokes(const Picture& picture, int at_least, uint8_t opening_colour = 0,
                    int overhang = 0);

// Drawn again over the pen and colour the first drawing left, over a pen left elsewhere, and
// on a fresh screen: the pixels must not change.
void expect_same_pixels_twice(const Picture& picture, CanvasEdge edge);

// Fills from the area's seed on the screen as it stands.
void expect_fill_stays_inside(const PictureArea& area);

// Each area pressed on its own over the picture drawn once.
void expect_areas_stay_inside(const Picture& picture, std::span<const PictureArea> areas,
                              CanvasEdge edge);
