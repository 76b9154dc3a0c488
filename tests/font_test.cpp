/*
 * Prints the codes whose characters differ between code pages 437 and 850, then probes the
 * resulting pixels to prove that the code page 437 shapes appear. One table drives both tests: its
 * codes become a single string, and the checker walks the table in the same order, so a case's
 * position gives its screen column. The graphics test reads the page memory directly, while the
 * character screen is first rendered into a buffer of the same layout. Each supplies the probe
 * pair for its own cell height.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/screen.h"
#include "services/text.h"
#include "test_support.h"

namespace {

struct Pixel {
  int x, y;  // within the cell
};

// Codes whose character differs between code page 437 and code page 850: each shows its
// code page 437 character, told apart from the other one by a pixel lit and a pixel dark.
struct Case {
  // The byte that is printed; its place in the table decides the column where it is looked up.
  uint8_t code;
  // Used only in failure messages, never printed to the screen under test.
  const char* what;
  // x runs from 0 to 7 in both cells; y stays below 8 in the first pair and below 14 in the
  // second.
  Pixel lit8, dark8, lit14, dark14;  // in the 8x8 and the 8x14 cell
};
const Case kCodePageCases[] = {
    {0x9B, "¢ not ø", {3, 5}, {4, 3}, {2, 7}, {4, 6}},
    {0x9D, "¥ not Ø", {2, 3}, {6, 4}, {4, 6}, {1, 10}},
    {0x9E, "₧ not ×", {1, 3}, {6, 1}, {5, 7}, {2, 6}},
    {0xA9, "⌐ not ®", {1, 3}, {5, 5}, {1, 6}, {4, 8}},
    {0xB5, "╡ not Á", {3, 4}, {6, 4}, {3, 7}, {6, 6}},
    {0xB6, "╢ not Â", {2, 4}, {1, 6}, {2, 7}, {1, 5}},
    {0xB7, "╖ not À", {3, 4}, {3, 2}, {3, 7}, {4, 5}},
    {0xB8, "╕ not ©", {3, 4}, {5, 2}, {3, 7}, {6, 6}},
    {0xBD, "╜ not ¢", {3, 3}, {3, 6}, {3, 6}, {3, 9}},
    {0xBE, "╛ not ¥", {3, 1}, {6, 3}, {3, 4}, {6, 7}},
    {0xC6, "╞ not ã", {3, 3}, {1, 4}, {4, 5}, {1, 6}},
    {0xC7, "╟ not Ã", {3, 3}, {1, 3}, {3, 6}, {1, 6}},
    {0xCF, "╧ not ¤", {3, 1}, {5, 6}, {3, 5}, {5, 9}},
    {0xD0, "╨ not ð", {3, 4}, {3, 6}, {3, 6}, {2, 9}},
    {0xD1, "╤ not Ð", {3, 4}, {1, 6}, {4, 7}, {3, 3}},
    {0xD2, "╥ not Ê", {3, 5}, {3, 2}, {5, 7}, {2, 5}},
    {0xD3, "╙ not Ë", {3, 3}, {3, 6}, {3, 6}, {1, 8}},
    {0xD4, "╘ not È", {3, 3}, {1, 3}, {4, 5}, {1, 6}},
    {0xD5, "╒ not ı", {5, 4}, {2, 2}, {4, 5}, {2, 6}},
    {0xD6, "╓ not Í", {5, 4}, {3, 2}, {5, 7}, {3, 5}},
    {0xD7, "╫ not Î", {2, 4}, {1, 1}, {2, 7}, {1, 1}},
    {0xD8, "╪ not Ï", {3, 1}, {2, 6}, {3, 2}, {1, 1}},
    {0xDD, "▌ not ¦", {2, 3}, {4, 2}, {2, 6}, {4, 5}},
    {0xDE, "▐ not Ì", {5, 3}, {2, 2}, {5, 6}, {2, 3}},
    {0xE0, "α not Ó", {4, 4}, {6, 4}, {4, 7}, {3, 3}},
    {0xE2, "Γ not Ô", {1, 2}, {4, 3}, {2, 6}, {5, 6}},
    {0xE3, "π not Ò", {4, 4}, {6, 1}, {2, 6}, {3, 3}},
    {0xE4, "Σ not õ", {3, 3}, {1, 3}, {5, 2}, {5, 7}},
    {0xE5, "σ not Õ", {4, 4}, {3, 1}, {4, 7}, {3, 3}},
    {0xE7, "τ not þ", {3, 3}, {5, 4}, {3, 7}, {1, 7}},
    {0xE8, "Φ not Þ", {3, 1}, {1, 6}, {3, 7}, {6, 8}},
    {0xE9, "Θ not Ú", {3, 3}, {6, 5}, {3, 6}, {6, 10}},
    {0xEA, "Ω not Û", {5, 2}, {3, 6}, {4, 9}, {3, 11}},
    {0xEB, "δ not Ù", {4, 4}, {6, 3}, {4, 6}, {1, 5}},
    {0xEC, "∞ not ý", {3, 3}, {3, 1}, {3, 6}, {3, 3}},
    {0xED, "φ not Ý", {1, 4}, {3, 1}, {1, 7}, {2, 4}},
    {0xEE, "ε not ¯", {1, 3}, {3, 0}, {2, 6}, {3, 1}},
    {0xEF, "∩ not ´", {4, 3}, {3, 2}, {5, 6}, {4, 1}},
    {0xF0, "≡ not a soft hyphen", {3, 5}, {6, 3}, {3, 6}, {3, 7}},
    {0xF2, "≥ not ‗", {3, 2}, {6, 5}, {5, 5}, {3, 11}},
    {0xF3, "≤ not ¾", {3, 0}, {5, 2}, {4, 7}, {4, 5}},
    {0xF4, "⌠ not ¶", {3, 7}, {1, 3}, {3, 12}, {1, 6}},
    {0xF5, "⌡ not §", {3, 3}, {1, 3}, {3, 6}, {1, 6}},
    {0xF7, "≈ not ¸", {3, 4}, {4, 6}, {3, 7}, {3, 11}},
    {0xF9, "∙ not ¨", {3, 3}, {5, 1}, {3, 6}, {5, 1}},
    {0xFB, "√ not ¹", {4, 6}, {2, 1}, {4, 9}, {2, 2}},
    {0xFC, "ⁿ not ³", {2, 3}, {3, 4}, {2, 5}, {3, 6}},
};

// Adds one raw byte per case in table order, so the character at index i lands in column i + 1.
std::string all_codes() {
  std::string s;
  for (const Case& c : kCodePageCases) s += static_cast<char>(c.code);
  return s;
}

// The cases' codes written from cell (1, 1) on, as the screen shows them.
void expect_code_page_437(const std::vector<uint8_t>& shown, Pixel Case::*lit, Pixel Case::*dark) {
  // Any nonzero colour counts as lit, so the background must be 0. There is no row offset, so the
  // whole string must fit on the top text row. For 0x9D, in column 2, the 8x8 lit pixel {2, 3} is
  // read at 3 * kScreenWidth + 8 + 2.
  auto on = [&](int column, Pixel p) { return shown[p.y * kScreenWidth + (column - 1) * 8 + p.x] != 0; };
  int column = 1;
  for (const Case& c : kCodePageCases) {
    // The int cast prints the code as a number; a uint8_t would be streamed as a character.
    EXPECT_TRUE(on(column, c.*lit)) << int(c.code) << " " << c.what;
    EXPECT_FALSE(on(column, c.*dark)) << int(c.code) << " " << c.what;
    ++column;
  }
}

using Font = MachineTest;

TEST_F(Font, GraphicsTextShowsCodePage437Characters) {
  set_text_colour(15);
  set_cursor(1, 1);
  print_text(all_codes());
  expect_code_page_437({screen().pages[0], screen().pages[0] + kPageSize}, &Case::lit8, &Case::dark8);
}

TEST_F(Font, CharacterScreenShowsCodePage437Characters) {
  clear_screen();
  set_screen_mode(0);
  set_text_grid(80, 25);
  // Background 0 keeps unlit pixels at zero, which the dark probes rely on.
  set_text_colours(10, 0);
  set_cursor(1, 1);
  print_text(all_codes());
  // A full page, because the probes index it with the same row stride as a graphics page.
  std::vector<uint8_t> shown(kPageSize);
  render_character_screen(shown.data());
  expect_code_page_437(shown, &Case::lit14, &Case::dark14);
}

}  // namespace
