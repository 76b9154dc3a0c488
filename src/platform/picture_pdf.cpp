#include "platform/picture_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/compose.h"
#include "platform/picture_image.h"

namespace platform {
namespace {

// The territories whose locales print on Letter.
bool letter_territory(std::string_view t) {
  static const char* const letter[] = {"US", "CA", "MX", "CL", "CO", "CR", "GT", "NI",
                                       "PA", "PR", "SV", "VE", "PH", "DO"};
  for (const char* l : letter)
    if (t == l) return true;
  return false;
}

// The locale name in force for paper, as setlocale would choose it.
std::string paper_locale_name() {
  for (const char* var : {"LC_ALL", "LC_PAPER", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return "C";
}

}  // namespace

Paper locale_paper() {
  // An installed locale says it itself (glibc gives the size in millimetres); one that is
  // not installed still names its territory: "en_US.UTF-8".
  if (locale_t loc = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr))) {
    const auto width = reinterpret_cast<uintptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, loc));
    freelocale(loc);
    return width == 216 ? Paper::Letter : Paper::A4;
  }
  const std::string name = paper_locale_name();
  const size_t underscore = name.find('_');
  if (underscore == std::string::npos) return Paper::A4;
  const size_t end = name.find_first_of(".@", underscore);
  return letter_territory(std::string_view(name).substr(underscore + 1, end - underscore - 1)) ? Paper::Letter
                                                                                              : Paper::A4;
}

std::optional<Paper> paper_named(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "a4") return Paper::A4;
  if (lower == "letter") return Paper::Letter;
  return std::nullopt;
}

PrintPage print_page(const uint8_t* pixels, const uint8_t* palette, const Area& area, Ink ink,
                     std::string caption) {
  PrintPage page;
  page.caption = std::move(caption);
  if (!pixels || area.w <= 0 || area.h <= 0 || area.x < 0 || area.y < 0 || area.x + area.w > kWidth ||
      area.y + area.h > kHeight)
    return page;
  const std::array<uint8_t, 16> paper = print_palette(palette, ink);
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i) lut[i] = 0xFF000000u | ega_rgb(paper[i]);
  page.width = area.w;
  page.height = area.h;
  page.rgb.resize(static_cast<size_t>(area.w) * area.h);
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x)
      page.rgb[static_cast<size_t>(y) * area.w + x] = lut[pixels[(area.y + y) * kWidth + area.x + x] & 15];
  return page;
}

std::string print_caption(const std::string& name, const std::tm& when) {
  static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
  std::string spaced = name;
  std::replace(spaced.begin(), spaced.end(), '-', ' ');
  return spaced + " - " + std::to_string(when.tm_mday) + " " + months[when.tm_mon % 12] + " " +
         std::to_string(when.tm_year + 1900);
}

PageLayout page_layout(Paper paper, int width, int height) {
  constexpr double kMargin = 36, kCaptionBand = 28;
  // A screen pixel is as tall as 480/350 of its width when the screen is shown at 4:3.
  constexpr double kPixelAspect = 480.0 / 350.0;
  PageLayout l;
  // Landscape: the pictures are wider than tall.
  l.page_width = paper == Paper::A4 ? 841.8898 : 792;
  l.page_height = paper == Paper::A4 ? 595.2756 : 612;
  if (width <= 0 || height <= 0) return l;
  const double box_w = l.page_width - 2 * kMargin, box_h = l.page_height - 2 * kMargin - kCaptionBand;
  const double scale = std::min(box_w / width, box_h / (height * kPixelAspect));
  l.width = width * scale;
  l.height = height * kPixelAspect * scale;
  l.x = (l.page_width - l.width) / 2;
  l.y = kMargin + (box_h - l.height) / 2;
  l.caption_baseline = l.y + l.height + 18;
  return l;
}

namespace {

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Each screen pixel is four by four in the image: a viewer or a printer that smooths what it
// enlarges (as most do below four times) then blurs only the edges of the blocks.
constexpr int kBlock = 4;

void draw_page(cairo_t* cr, const PrintPage& page, const PageLayout& l) {
  const int w = page.width * kBlock, h = page.height * kBlock;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < h; ++y) {
    const uint32_t* src = page.rgb.data() + static_cast<size_t>(y / kBlock) * page.width;
    uint32_t* out = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) out[x] = src[x / kBlock];
  }
  cairo_surface_mark_dirty(image);

  cairo_save(cr);
  cairo_translate(cr, l.x, l.y);
  cairo_scale(cr, l.width / w, l.height / h);
  cairo_set_source_surface(cr, image, 0, 0);
  // Blocks, not a blur: the PDF asks the printer not to smooth the pixels.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);

  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 9);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, page.caption.c_str(), &ext);
  cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
  cairo_move_to(cr, (l.page_width - ext.x_advance) / 2, l.caption_baseline);
  cairo_show_text(cr, page.caption.c_str());
}

}  // namespace

std::string pictures_pdf(const std::vector<PrintPage>& pages, Paper paper) {
  if (pages.empty()) return {};
  std::string pdf;
  const PageLayout first = page_layout(paper, 1, 1);
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(append, &pdf, first.page_width, first.page_height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "tintavel");
  if (pages.size() == 1) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, pages[0].caption.c_str());
  cairo_t* cr = cairo_create(surface);
  int drawn = 0;
  for (const PrintPage& page : pages) {
    if (page.width <= 0 || page.height <= 0 || page.rgb.size() != static_cast<size_t>(page.width) * page.height)
      continue;
    draw_page(cr, page, page_layout(paper, page.width, page.height));
    cairo_show_page(cr);
    ++drawn;
  }
  cairo_status_t status = drawn ? cairo_status(cr) : CAIRO_STATUS_INVALID_SIZE;
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // Printing is rare: cairo's font caches and fontconfig's are let go of until the next time.
  cairo_debug_reset_static_data();
  FcFini();
  return status == CAIRO_STATUS_SUCCESS ? pdf : std::string();
}

}  // namespace platform
