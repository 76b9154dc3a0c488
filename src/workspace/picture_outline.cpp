#include "workspace/picture_outline.h"

#include <memory>

#include "pictures/own_pictures.h"
#include "pictures/picture_names.h"
#include "pictures/pictures.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/canvas.h"

namespace {

bool has_picture(int page, int number) {
  if (page == 3) return number >= 1 && number <= own_picture_count();
  return !picture_name(page, number).empty();
}

}  // namespace

std::vector<uint8_t> picture_outline(int page, int number) {
  if (!has_picture(page, number) || screen().mode != ScreenMode::Graphics) return {};
  // Drawn over the screen itself and put back at once: nothing is shown in between, since
  // frames are shown only when the program polls.
  auto saved = std::make_unique<Screen>(screen());
  const TextCursor cursor = text_cursor();
  clear_canvas();
  draw_picture(page, number);
  reset_viewport();
  std::vector<uint8_t> outline(video_page0(), video_page0() + kPageSize);
  screen() = *saved;
  set_cursor(cursor.row, cursor.column);
  return outline;
}
