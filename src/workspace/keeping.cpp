#include "workspace/keeping.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

#include "pictures/own_pictures.h"
#include "pictures/picture_names.h"
#include "pictures/pictures.h"
#include "services/clock.h"
#include "services/screen.h"

std::string picture_name_of(const KeptPicture& p);

namespace {

struct Colouring {
  KeptPicture picture;
  std::string name;                 // in the store, once written
  std::vector<uint8_t> uncoloured;  // the canvas as the outline left it
  // The canvas after the last change: what is kept, whatever screen is up when it is written.
  std::vector<uint8_t> latest;
  bool waiting = false;             // changed since it was last written
  std::optional<ClockStart> written;
};

// Said once, on stderr and in the title, for as long as it lasts.
std::string& trouble() {
  static std::string why;
  return why;
}

std::optional<Colouring>& current() {
  static std::optional<Colouring> c;
  return c;
}

// Into `px`, whose memory is reused: this runs after every fill.
void copy_canvas(const CanvasArea& a, std::vector<uint8_t>& px) {
  px.resize(static_cast<size_t>(a.w) * a.h);
  const uint8_t* page = screen().pages[0];
  for (int y = 0; y < a.h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * a.w, page + (a.y + y) * kScreenWidth + a.x, a.w);
}

std::string first_name(const KeptPicture& p) {
  std::string name = picture_name_of(p);
  std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &when);
  return name + "-" + stamp + ".png";
}

void report(const std::string& why) {
  if (why == trouble()) return;
  trouble() = why;
  if (!why.empty()) std::fprintf(stderr, "tintavel: %s\n", why.c_str());
}

// `on_time` is false when the program is ending and the clock may no longer be read.
void write_now(Colouring& c, bool on_time = true) {
  ColouringStore& store = colouring_store();
  c.waiting = false;
  if (on_time) c.written.emplace();
  if (!store.write) return;
  KeptColouring k;
  k.picture = c.picture;
  const CanvasArea a = kept_area(c.picture.sheet());
  k.width = a.w;
  k.height = a.h;
  k.pixels = c.latest;
  bool is_new = c.name.empty();
  k.name = is_new ? first_name(c.picture) : c.name;
  std::string why = store.write(k, is_new);
  if (why.empty()) {
    c.name = k.name;
    put_kept_colouring(k);
  } else {
    report(why);
  }
}

bool coloured(const Colouring& c) { return c.latest != c.uncoloured; }

}  // namespace

std::string picture_name_of(const KeptPicture& p) {
  if (p.sheet()) return "drawing-sheet";
  if (p.page != 3) return picture_name(p.page, p.number);
  std::string name;
  for (int n = 1; n <= own_picture_count(); ++n)
    if (own_picture(n).name == p.own_file) {
      name = file_name_of_title(own_picture(n).title);
      if (name.empty()) name = "my-picture-" + std::to_string(n);
    }
  return name.empty() ? "my-picture" : name;
}

std::string current_picture_name() { return current() ? picture_name_of(current()->picture) : ""; }

void draw_outline(const KeptPicture& p) {
  if (p.page == 3) {
    for (int n = 1; n <= own_picture_count(); ++n)
      if (own_picture(n).name == p.own_file) return draw_own_picture(own_picture(n));
  } else if (!p.sheet()) {
    draw_picture(p.page, p.number);
  }
}

void start_colouring(const KeptPicture& picture) {
  leave_colouring();
  Colouring c;
  c.picture = picture;
  copy_canvas(kept_area(picture.sheet()), c.uncoloured);
  c.latest = c.uncoloured;
  current() = std::move(c);
}

void open_kept_colouring(const KeptColouring& kept) {
  start_colouring(kept.picture);
  Colouring& c = *current();
  c.name = kept.name;
  const CanvasArea a = kept_area(kept.picture.sheet());
  uint8_t* page = screen().pages[0];
  // The reader let in only colourings of this very size.
  if (kept.width == a.w && kept.height == a.h)
    for (int y = 0; y < a.h; ++y)
      std::memcpy(page + (a.y + y) * kScreenWidth + a.x, kept.pixels.data() + static_cast<size_t>(y) * a.w, a.w);
  copy_canvas(a, c.latest);
}

const KeptPicture* colouring_picture() { return current() ? &current()->picture : nullptr; }

void colouring_changed() {
  if (!current()) return;
  Colouring& c = *current();
  copy_canvas(kept_area(c.picture.sheet()), c.latest);
  c.waiting = true;
  if (!c.written || c.written->reached(1.0f)) write_now(c);
}

void keep_when_due() {
  if (!current()) return;
  Colouring& c = *current();
  if (c.waiting && c.written->reached(1.0f)) write_now(c);
  ColouringStore& store = colouring_store();
  if (store.trouble) report(store.trouble());
}

void leave_colouring() {
  if (!current()) return;
  Colouring& c = *current();
  ColouringStore& store = colouring_store();
  if (!coloured(c)) {
    // Left as it began: nothing to go on with, so it leaves the gallery, not the disk.
    if (!c.name.empty() && store.remove) {
      if (store.flush) store.flush();
      std::string why = store.remove(c.name);
      if (why.empty()) drop_kept_colouring(c.name);
      else report(why);
    }
  } else if (c.waiting || c.name.empty()) {
    write_now(c, false);
  }
  if (store.flush) store.flush();
  if (store.trouble) report(store.trouble());
  current().reset();
}

void keep_now() {
  if (current() && current()->waiting) write_now(*current(), false);
}

void forget_colouring() {
  current().reset();
  trouble().clear();
}

std::string keeping_trouble() { return trouble(); }
