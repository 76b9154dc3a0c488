// Pictures added in the page (web/added-pictures.js): the page decodes an image with the
// browser's own decoders and hands its rows over; the conversion is the desktop's. The page
// asks while the program waits, so the answer comes at once; page 3 shows the picture when
// it is in view, or the next time it is drawn.
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/web_added_pictures.h"

#include "pictures/arriving_pictures.h"
#include "pictures/image_picture.h"
#include "pictures/own_pictures.h"
#include "pictures/picture_file.h"

// Rows y to y + count - 1 of the image being added, as RGBA, to `to`.
EM_JS(void, js_added_rows, (int y, int count, uint8_t* to), { Module.addedPictures.rows(y, count, to); });
EM_JS(void, js_decoded_size, (int* to), { Module.addedPictures.size(to); });
EM_JS(void, js_decoded_done, (), { Module.addedPictures.done(); });

namespace {

std::vector<uint8_t>& buffer() {
  static std::vector<uint8_t> b;
  return b;
}

// The answer the page reads back from the buffer: 0 when the picture is taken, else the
// length of the reason, which is put there.
int answer(const std::string& why) {
  if (why.empty()) return 0;
  buffer().assign(why.begin(), why.end());
  return static_cast<int>(why.size());
}

// The picture of the image the page holds decoded, its rows taken a few at a time: the page
// holds the image, the program only what it converts.
std::optional<OwnPicture> picture_of_image(const std::string& name, int width, int height, PictureRefusal& refusal) {
  const int strip = std::max(1, std::min(height, (1 << 20) / (width * 4)));
  std::vector<uint8_t> rows(static_cast<size_t>(strip) * width * 4);
  return read_image_picture(
      name,
      [&](const ImageSizeFn& size, const ImageRowFn& row) {
        size(width, height);
        for (int y = 0; y < height; y += strip) {
          const int n = std::min(strip, height - y);
          js_added_rows(y, n, rows.data());
          for (int i = 0; i < n; ++i) row(rows.data() + static_cast<size_t>(i) * width * 4);
        }
        return std::string();
      },
      refusal);
}

}  // namespace

std::optional<OwnPicture> read_decoded_image(const std::string& name, int decoded, PictureRefusal& refusal) {
  if (decoded < 0) return std::nullopt;  // the page said why
  if (decoded > 0) {
    refusal = {0, std::string(buffer().begin(), buffer().begin() + decoded)};
    return std::nullopt;
  }
  int size[2];
  js_decoded_size(size);
  std::optional<OwnPicture> picture = picture_of_image(name, size[0], size[1], refusal);
  js_decoded_done();
  return picture;
}

extern "C" {

// Room for the page to put a name and a file's text in.
EMSCRIPTEN_KEEPALIVE uint8_t* tintavel_picture_buffer(int size) {
  buffer().resize(static_cast<size_t>(std::max(size, 1)));
  return buffer().data();
}

// The buffer holds the name, then, for a picture file (width 0), its text. An image of
// width x height pixels gives its rows through the page.
EMSCRIPTEN_KEEPALIVE int tintavel_add_picture(int name_length, int text_length, int width, int height) {
  const std::string name(buffer().begin(), buffer().begin() + name_length);
  if (!own_picture_room()) return answer(std::string(kNoSlotFree) + " already");
  if (own_picture_named(name)) return answer("a picture of that name is on page 3 already");
  PictureRefusal refusal;
  std::optional<OwnPicture> picture;
  if (width == 0) {
    const std::string text(buffer().begin() + name_length, buffer().begin() + name_length + text_length);
    picture = read_picture_file(name, text, refusal);
  } else {
    picture = picture_of_image(name, width, height, refusal);
  }
  if (!picture) return answer(refusal.line ? "line " + std::to_string(refusal.line) + ": " + refusal.reason : refusal.reason);
  arrive_own_picture(std::move(*picture));
  return 0;
}

EMSCRIPTEN_KEEPALIVE void tintavel_remove_picture(int name_length) {
  depart_own_picture(std::string(buffer().begin(), buffer().begin() + name_length));
}

}  // extern "C"
