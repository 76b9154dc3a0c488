// The browser's entry: the pictures of one's own that the page found, the program on the
// page's backend, then the page offers another run.
#include <emscripten.h>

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

// The page's side (web/page.js): it fetched the pictures/ folder's files while the program
// downloaded, and refused on the console those it would not hand over.
EM_ASYNC_JS(int, js_picture_count, (), { return await Module.page.pictures.count(); });
EM_JS(int, js_picture_name, (int i, char* to, int room), { return Module.page.pictures.name(i, to, room); });
EM_ASYNC_JS(int, js_picture_fetch, (int i), { return await Module.page.pictures.fetch(i); });
EM_JS(void, js_picture_take, (char* to), { Module.page.pictures.take(to); });
EM_ASYNC_JS(int, js_picture_decode, (int i), { return await Module.page.pictures.decode(i); });

namespace {

// Queued in file-name order, as on the desktop; a file is fetched in its turn, only while
// page 3 has room, so a refused one makes way for the next.
void queue_page_pictures() {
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
  queue_own_pictures(std::move(files));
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
    queue_page_pictures();
    open_page_gallery();
    status = run_program();
  } catch (...) {
    status = platform::report_unexpected_error();
  }
  platform::web_program_ended(status);
  return status;
}
