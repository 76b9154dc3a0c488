#pragma once
// Kept colourings: each picture the child coloured, as it was left, to go on with from
// page 4 of the chooser. Here are the list and its thumbnails; where the colourings are
// stored is the front end's business, reached through the store it sets.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr int kMaxKeptShown = 15;

// The canvas interior a colouring is kept of, in screen pixels: inside the frame, where the
// sheet's single line leaves more than the pictures' double one.
struct CanvasArea {
  int x, y, w, h;
};
inline CanvasArea kept_area(bool sheet) {
  return sheet ? CanvasArea{13, 28, 487, 272} : CanvasArea{15, 29, 483, 269};
}

// What was coloured: a built-in picture (page 1 or 2 and its number; page 1 number 15 is
// the drawing sheet) or an own picture, known by its file's name.
struct KeptPicture {
  int page = 0, number = 0;
  std::string own_file;  // page 3 only
  bool sheet() const { return page == 1 && number == 15; }
  bool operator==(const KeptPicture&) const = default;
};

// As a kept colouring's file names it: "page 1 number 4", "own snowman.tvpic".
std::string describe_kept_picture(const KeptPicture& p);
// False when the text names no picture that can be kept.
bool parse_kept_picture(const std::string& text, KeptPicture& p);

struct KeptColouring {
  std::string name;  // unique in the store: "car-2027-01-02-093000.png"
  KeptPicture picture;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // colour numbers 0..15 of the canvas interior, row by row
  double changed = 0;           // when it last changed, for the order of the gallery
};

// The front end's storage. `write` keeps the colouring under its name (a new name is
// never put over another file; `name` may then change); `remove` takes it out of the
// gallery to where it can still be got back; `flush` returns once all is written. Each
// answers "" or why it failed.
struct ColouringStore {
  std::function<std::string(KeptColouring&, bool is_new)> write;
  std::function<std::string(const std::string& name)> remove;
  std::function<void()> flush;
  // Why the last write failed, or "" (a store may write after `write` has returned).
  std::function<std::string()> trouble;
};
void set_colouring_store(ColouringStore store);
ColouringStore& colouring_store();

// The colourings found at start-up, in any order: the newest kMaxKeptShown are shown.
void set_kept_colourings(std::vector<KeptColouring> found);
// Or what `find` gives, asked for the first time the colourings are wanted (by then the
// page has read its storage while the title showed).
void find_kept_colourings_with(std::function<std::vector<KeptColouring>()> find);
int kept_colouring_count();
// 1 is the newest.
const KeptColouring& kept_colouring(int number);
// Puts a colouring in front as the newest, in place of an older version of it.
void put_kept_colouring(const KeptColouring& c);
void drop_kept_colouring(const std::string& name);

// Page 4: each colouring scaled down into its slot.
void draw_kept_thumbnails();
