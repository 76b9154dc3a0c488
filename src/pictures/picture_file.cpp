#include "pictures/picture_file.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "pictures/image_picture.h"
#include "services/errors.h"
#include "services/screen.h"
#include "services/text.h"

namespace {

constexpr int kMaxLines = 2000;
constexpr size_t kMaxTitle = 60;

// The canvas interior, where a picture may draw.
constexpr int kLeft = 14, kTop = 29, kRight = 499, kBottom = 298;

// Thrown by the checks without a line number; read_picture_file catches it and adds the line it is
// reading.
struct Refused {
  std::string reason;
};

// Strips a trailing carriage return too, so files with CRLF line ends pass the check for control
// characters.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool valid_utf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow, -1 if it cannot start a character.
    // For 0xC3 0xA9, 0xC3 >> 5 is 6, so one byte must follow, and 0xA9 >> 6 is 2 as a continuation
    // byte requires.
    int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // i + more is the index of the character's last byte, so a character cut off by the end of the
    // line is refused before it is read.
    if (more < 0 || i + more >= s.size()) return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += more + 1;
  }
  return true;
}

// The first control character of a line, a tab being a blank; -1 when there is none.
int control_character(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return static_cast<unsigned char>(c);
  return -1;
}

// The codes the text service acts on instead of showing (a bell, a tab, line ends, cursor
// moves); the other codes below 32 are the PC's symbols, such as the hearts.
int control_code(std::string_view text) {
  for (char c : text)
    switch (static_cast<unsigned char>(c)) {
      case 7: case 9: case 10: case 11: case 12: case 13: case 28: case 29: case 30: case 31:
        return static_cast<unsigned char>(c);
      default:
        break;
    }
  return -1;
}

// Why a call has no place in a picture, or an empty text when it may draw.
std::string refused_call(const std::string& call) {
  if (call == "fill" || call == "tile" || call == "fillbox")
    return call + " would paint: a picture draws outlines and leaves the colouring to the child";
  if (call == "play") return "play would play music: a picture only draws";
  if (call == "clear" || call == "copy_page") return call + " would wipe the screen: a picture only draws";
  if (call == "plot" || call == "line" || call == "box" || call == "circle" || call == "draw" ||
      call == "fg" || call == "cursor" || call == "print" || call == "viewport")
    return "";
  // Whatever is not named above is refused, so a new scene call stays shut out of picture files
  // until it is added here.
  return "unknown call '" + call + "'";
}

// The drawing services keep the low bits of any colour; a picture says what it means.
void check_colour(const std::string& word) {
  const long c = scene_number(word, -32768, 32767);
  if (c < 0 || c > 15) throw Refused{"the colour " + word + " is out of range: 0 to 15"};
}

// Every C of a drawing string is its colour command: C stands in no other command's number.
void check_drawing_colours(std::string_view commands) {
  std::string s;
  for (char c : commands)
    if (c != ' ' && c != '\t') s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != 'C') continue;
    size_t j = i + 1;
    bool negative = false;
    for (; j < s.size() && (s[j] == '+' || s[j] == '-'); ++j) negative ^= s[j] == '-';
    size_t k = j;
    while (k < s.size() && k < j + 5 && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
    if (k == j) continue;  // no number: the drawing service says so
    const long v = std::stol(s.substr(j, k - j)) * (negative ? -1 : 1);
    if (v < 0 || v > 15)
      throw Refused{"the drawing string's C" + std::to_string(v) + " is out of range: colours are 0 to 15"};
  }
}

// A turn is 6.283 radians: an angle past it was most likely given in degrees.
void check_angle(const std::string& option, float angle) {
  if (std::fabs(angle) <= 6.2831855f) return;
  std::string why = option + " is past a full turn: angles are in radians, -6.283 to 6.283";
  if (std::fabs(angle) <= 360) {
    char radians[32];
    std::snprintf(radians, sizeof radians, "%.3f", angle * 0.017453292f);
    why += std::string(" (") + option.substr(option.find('=') + 1) + " degrees would be " + radians + ")";
  }
  throw Refused{why};
}

void check_circle(const std::vector<std::string>& w) {
  if (w.size() < 4) return;  // the call's own check names what is missing
  const float radius = scene_real(w[2]);
  if (!(radius >= 0 && radius < 32767.5f)) throw Refused{"the radius " + w[2] + " is out of range: 0 to 32767"};
  check_colour(w[3]);
  for (size_t i = 4; i < w.size(); ++i) {
    const size_t eq = w[i].find('=');
    if (eq == std::string::npos) continue;
    const std::string key = w[i].substr(0, eq);
    if (key == "start" || key == "end") check_angle(w[i], scene_real(w[i].substr(eq + 1)));
  }
}

// What the reader checks before anything runs. `cursor_column` is the column of the cursor
// line just before, or 0, since only a print right after one stays inside the canvas.
void check_call(const SceneLine& line, int& cursor_column) {
  const std::vector<std::string>& w = line.words;
  const std::string reason = refused_call(w[0]);
  if (!reason.empty()) throw Refused{reason};
  const int after_cursor = cursor_column;
  cursor_column = 0;
  if (w[0] == "plot" && w.size() == 3) check_colour(w[2]);
  if ((w[0] == "line" || w[0] == "box") && w.size() == 4) check_colour(w[3]);
  if (w[0] == "fg" && w.size() == 2) check_colour(w[1]);
  if (w[0] == "circle") check_circle(w);
  if (w[0] == "draw" && line.text) {
    if (line.text->find_first_of("Pp") != std::string::npos)
      throw Refused{"the drawing string would paint (P): a picture only draws outlines"};
    check_drawing_colours(*line.text);
  }
  if (w[0] == "cursor" && w.size() == 3) {
    const long row = scene_number(w[1], -32768, 32767), column = scene_number(w[2], -32768, 32767);
    if (row < 5 || row > 37 || column < 3 || column > 62)
      throw Refused{"the cursor at row " + w[1] + ", column " + w[2] +
                    " is outside the canvas: rows 5 to 37, columns 3 to 62"};
    cursor_column = static_cast<int>(column);
  }
  if (w[0] == "print") {
    if (!after_cursor) throw Refused{"print needs a cursor line just before it"};
    if (line.text) {
      if (const int code = control_code(*line.text); code >= 0)
        throw Refused{"print takes no control characters, and the text holds code " + std::to_string(code)};
      const long last = after_cursor + static_cast<long>(line.text->size()) - 1;
      if (last > 62)
        throw Refused{"the text ends at column " + std::to_string(last) + ", past the canvas (column 62)"};
    }
  }
  if (w[0] == "viewport" && w.size() == 3) {
    Point corner[2];
    for (int i = 0; i < 2; ++i) {
      const Point p = corner[i] = scene_point(w[i + 1]);
      if (!p.relative && (p.x < kLeft || p.x > kRight || p.y < kTop || p.y > kBottom))
        throw Refused{"the viewport corner " + w[i + 1] + " is outside the canvas: x 14 to 499, y 29 to 298"};
    }
    if (corner[0].x == corner[1].x || corner[0].y == corner[1].y)
      throw Refused{"the viewport " + w[1] + " " + w[2] + " has no room: its corners differ in x and in y"};
  }
}

// The pixel steps a picture may spend: some forty times what the busiest built-in picture
// spends, and a few milliseconds of drawing.
constexpr long kDrawingAllowance = 1'000'000;

// Runs every call; the line of the first that fails and why.
std::optional<PictureRefusal> run_calls(const OwnPicture& picture, const std::function<void(int)>& after_each = {}) {
  GraphicsState& g = screen().g;
  reset_viewport();
  g.pen = Pen{};
  g.colour = 7;
  g.foreground = 7;
  g.circle = CircleOptions{};
  reset_draw_command_state();
  struct Allowance {
    Allowance() { set_drawing_allowance(kDrawingAllowance); }
    ~Allowance() { set_drawing_allowance(-1); }
  } allowance;
  std::optional<PictureRefusal> failed;
  for (const OwnPicture::Call& c : picture.calls) {
    try {
      run_scene_line(c.call);
    } catch (const SceneLineError& e) {
      failed = PictureRefusal{c.line, e.why};
    } catch (const RuntimeError& e) {
      failed = PictureRefusal{c.line, e.why.empty() ? std::string(e.what()) : e.why};
    } catch (const DrawingAllowanceSpent&) {
      failed = PictureRefusal{c.line, "the picture draws too much by here: more than 1,000,000 pixel steps, "
                                      "large circles and long lines counting most"};
    }
    if (failed) break;
    if (after_each) after_each(c.line);
  }
  // Nothing the picture set may reach what the program draws next.
  reset_viewport();
  reset_draw_command_state();
  return failed;
}

// Must run while the trial drawing is still on the screen. Pixel (14, 29) falls in block 0 and
// (499, 298) in column 485 / 8 = 60 of row 269 / 8 = 33, the last of the 61 by 34 blocks.
void make_thumbnail(OwnPicture& picture) {
  picture.thumbnail.assign(kThumbnailWidth * kThumbnailHeight, 0);
  for (int y = kTop; y <= kBottom; ++y)
    for (int x = kLeft; x <= kRight; ++x)
      if (pixel(x, y) == 7) picture.thumbnail[(y - kTop) / 8 * kThumbnailWidth + (x - kLeft) / 8] = 1;
}

// Draws on a blank screen that is put back afterwards; fails as the drawing would.
std::optional<PictureRefusal> try_picture(OwnPicture& picture) {
  auto saved = std::make_unique<Screen>(screen());
  const TextCursor cursor = text_cursor();
  // check_call lets the cursor go down to row 37, so the trial needs the 43-row grid and sets it
  // up if the screen is in another mode.
  const bool grid = screen().mode == ScreenMode::Graphics && text_rows() == 43;
  if (!grid) {
    set_screen_mode(9);
    set_text_grid(80, 43);
  }
  std::memset(video_page0(), 0, kPageSize);
  std::optional<PictureRefusal> failed = run_calls(picture);
  if (!failed) make_thumbnail(picture);
  // Puts the screen back whether or not the picture failed, but after the thumbnail has been read
  // from it.
  screen() = *saved;
  if (grid) set_cursor(cursor.row, cursor.column);
  return failed;
}

}  // namespace

std::string describe(const std::string& name, const PictureRefusal& r) {
  if (r.line == 0) return name + ": " + r.reason;
  return name + ":" + std::to_string(r.line) + ": " + r.reason;
}

std::optional<OwnPicture> read_picture_file(std::string_view name, std::string_view text,
                                            PictureRefusal& refusal) {
  if (text.size() > kMaxPictureFileBytes) {
    refusal = {0, kPictureFileTooLarge};
    return std::nullopt;
  }
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  OwnPicture picture;
  picture.name = name;
  int number = 0, cursor_column = 0;
  bool titled = false;
  try {
    while (!text.empty()) {
      const size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      if (++number > kMaxLines) throw Refused{"the file has more than 2,000 lines"};
      line = trim(line);
      if (const int code = control_character(line); code >= 0)
        throw Refused{"a control character (code " + std::to_string(code) + "): the line is not plain text"};
      if (!valid_utf8(line)) throw Refused{"the line is not UTF-8 text"};
      if (line.substr(0, 5) == "title" && (line.size() == 5 || line[5] == ' ' || line[5] == '\t')) {
        if (titled) throw Refused{"a second title"};
        // As on any line, a # that begins a word begins a comment.
        std::string_view title = line.substr(5);
        for (size_t i = 1; i < title.size(); ++i)
          if (title[i] == '#' && (title[i - 1] == ' ' || title[i - 1] == '\t')) {
            title = title.substr(0, i);
            break;
          }
        title = trim(title);
        if (title.empty()) throw Refused{"the title line names the picture: title NAME"};
        size_t letters = 0;
        for (char c : title) letters += (static_cast<unsigned char>(c) >> 6) != 0x2;
        if (letters > kMaxTitle)
          throw Refused{"the title is longer than 60 characters: it has " + std::to_string(letters)};
        picture.title = title;
        titled = true;
        continue;
      }
      SceneLine call;
      try {
        call = split_scene_line(line, QuotedText::Utf8);
      } catch (const SceneLineError& e) {
        throw Refused{e.why};
      }
      if (call.words.empty()) continue;
      if (!titled) throw Refused{"the picture begins with a title line: title NAME"};
      try {
        check_call(call, cursor_column);
      } catch (const SceneLineError& e) {
        throw Refused{e.why};
      }
      picture.calls.push_back({number, std::move(call)});
    }
  } catch (const Refused& r) {
    refusal = {number, r.reason};
    return std::nullopt;
  }
  if (!titled) {
    refusal = {0, "the picture begins with a title line: title NAME"};
    return std::nullopt;
  }
  if (picture.calls.empty()) {
    refusal = {0, "the picture draws nothing"};
    return std::nullopt;
  }
  if (std::optional<PictureRefusal> failed = try_picture(picture)) {
    refusal = *failed;
    return std::nullopt;
  }
  return picture;
}

void draw_own_picture(const OwnPicture& picture, Outside outside, const std::function<void(int)>& after_each) {
  if (!picture.outline.empty()) return draw_image_outline(picture.outline);
  std::unique_ptr<uint8_t[]> before;
  if (outside == Outside::Kept) {
    before = std::make_unique<uint8_t[]>(kPageSize);
    std::memcpy(before.get(), video_page0(), kPageSize);
  }
  // Read and tried before it gets here, so the calls draw without fail.
  run_calls(picture, after_each);
  if (!before) return;
  uint8_t* page = video_page0();
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (x < kLeft || x > kRight || y < kTop || y > kBottom) page[y * kScreenWidth + x] = before[y * kScreenWidth + x];
}
