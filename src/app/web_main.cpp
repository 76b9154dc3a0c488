// The browser's entry: the pictures of one's own that the page found, the program on the
// page's backend, then the page offers another run.
#include <emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include "app/web_added_pictures.h"
#include "pictures/image_picture.h"
#include "pictures/own_pictures.h"
#include "platform/unexpected_error.h"
#include "platform/web/page_locks.h"
#include "app/web_gallery.h"
#include "platform/web/web_backend.h"
#include "services/machine.h"
#include "workspace/program.h"

// The page's side (web/page.js): it fetches the pictures/ folder's files once the title's
// first frame is out, and refuses on the console those it would not hand over.
EM_JS(int, js_pictures_listed, (), { return Module.page.pictures.listed() ? 1 : 0; });
EM_ASYNC_JS(int, js_picture_count, (), { return await Module.page.pictures.count(); });
EM_JS(int, js_picture_name, (int i, char* to, int room), { return Module.page.pictures.name(i, to, room); });
EM_ASYNC_JS(int, js_picture_fetch, (int i), { return await Module.page.pictures.fetch(i); });
EM_JS(void, js_picture_take, (char* to), { Module.page.pictures.take(to); });
EM_ASYNC_JS(int, js_picture_decode, (int i), { return await Module.page.pictures.decode(i); });

namespace {

// Queued in file-name order, as on the desktop, once the page has the folder's list; a
// file is fetched in its turn, only while page 3 has room, so a refused one makes way for
// the next.
std::optional<std::vector<PendingPicture>> page_pictures(bool wait) {
  if (!wait && !js_pictures_listed()) return std::nullopt;
  const int count = js_picture_count();
  std::vector<PendingPicture> files;
  for (int i = 0; i < count; ++i) {
    char name[256];
    const int length = js_picture_name(i, name, sizeof name);
    std::string shown(name, static_cast<size_t>(length));
    files.push_back({shown, [i, shown](PictureRefusal& refusal) -> std::optional<OwnPicture> {
                       if (is_image_name(shown)) return read_decoded_image(shown, js_picture_decode(i), refusal);
                       const int size = js_picture_fetch(i);
                       if (size < 0) return std::nullopt;  // the page said why
                       std::string text(static_cast<size_t>(size), '\0');
                       js_picture_take(text.data());
                       return read_picture_file(shown, text, refusal);
                     }});
  }
  return files;
}

}  // namespace

int main() {
  platform::set_locks(platform::web::page_locks());
  platform::web::watch_modifiers();
  // The page's handlers keep calling in after the run, so the backend is never destroyed.
  static std::unique_ptr<platform::Backend> web = platform::make_web_backend();
  attach_backend(web.get());
  int status = 1;
  try {
    find_own_pictures_with(page_pictures);
    open_page_gallery();
    status = run_program();
  } catch (...) {
    status = platform::report_unexpected_error();
  }
  platform::web_program_ended(status);
  return status;
}
