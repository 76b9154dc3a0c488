// The colouring book of the page's help panel: every outline, built-in and own, handed to
// the page one by one as it would print them (web/print.js), then printed together.
#include <emscripten.h>

#include <vector>

#include "pictures/own_pictures.h"
#include "pictures/picture_names.h"
#include "platform/picture_image.h"
#include "services/screen.h"
#include "workspace/picture_outline.h"

EM_JS(void, js_book_page, (const uint8_t* rgba, int w, int h, const char* name), {
  Module.printing.bookPage(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4)), w, h, UTF8ToString(name));
});
EM_JS(void, js_book_done, (), { Module.printing.bookDone(); });

namespace {

void hand_over(int page, int number, const std::string& name) {
  const std::vector<uint8_t> outline = picture_outline(page, number);
  if (outline.empty()) return;
  platform::PrintJob job;
  job.pixels = outline.data();
  job.palette = screen().palette;
  job.area = {15, 29, 483, 269};  // where the picture stands when it is coloured
  job.ink = platform::Ink::Outline;
  const platform::Image img = platform::print_image(job);
  std::vector<uint8_t> rgba(img.rgb.size() * 4);
  for (size_t i = 0; i < img.rgb.size(); ++i) {
    rgba[4 * i] = img.rgb[i] >> 16;
    rgba[4 * i + 1] = img.rgb[i] >> 8;
    rgba[4 * i + 2] = img.rgb[i];
    rgba[4 * i + 3] = 255;
  }
  js_book_page(rgba.data(), img.width, img.height, name.c_str());
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void web_book() {
  // Only once the program has its screen: the outlines are drawn on it and taken back.
  if (screen().mode != ScreenMode::Graphics) return;
  for (int page = 1; page <= 2; ++page)
    for (int n = 1; !picture_name(page, n).empty(); ++n) hand_over(page, n, picture_name(page, n));
  for (int n = 1; n <= own_picture_count(); ++n) hand_over(3, n, own_picture(n).title);
  js_book_done();
}
