#pragma once
// Pictures on paper: a PDF with each picture on a page of its own, fitted to the paper with
// the screen's tall pixels kept and every pixel a crisp block, its caption in small type
// under it. Made with cairo; the printing of Ctrl+P and the colouring book both use it.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform {

enum class Paper { A4, Letter };

// The paper of the user's locale (LC_PAPER, else LC_ALL or LANG): Letter where that is the
// custom, else A4.
Paper locale_paper();
// "a4" or "letter", in any case.
std::optional<Paper> paper_named(std::string_view name);

struct PrintPage {
  int width = 0, height = 0;   // screen pixels
  std::vector<uint32_t> rgb;   // 0xFFRRGGBB, one a screen pixel, row-major
  std::string caption;
};

// `area` of a page of colour numbers (kWidth wide) through `palette` (16 EGA values).
PrintPage print_page(const uint8_t* pixels, const uint8_t* palette, const Area& area, Ink ink,
                     std::string caption);

// "fire engine - 2 January 2027": the picture's name, spaced, and the day.
std::string print_caption(const std::string& name, const std::tm& when);

// Where a picture of width x height screen pixels goes on the page, in points (1/72 inch)
// from the top-left corner: across the page turned to landscape, inside the margins, above
// the caption's line, centred.
struct PageLayout {
  double page_width = 0, page_height = 0;
  double x = 0, y = 0, width = 0, height = 0;  // the picture
  double caption_baseline = 0;
};
PageLayout page_layout(Paper paper, int width, int height);

// The PDF of the pages, one picture to a page; empty when there are none or cairo fails.
std::string pictures_pdf(const std::vector<PrintPage>& pages, Paper paper);

}  // namespace platform
