// Printing: Ctrl+P in whole headless runs with a stand-in `lp` that records what it is given,
// or with none, and the colouring book of tintavel-pictures. The PDFs are rendered with
// poppler's pdftoppm and checked on the pixels, screen pixel by screen pixel.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/compose.h"
#include "platform/picture_pdf.h"
#include "services/screen.h"
#include "test_support.h"
#include "workspace/picture_outline.h"

namespace {

namespace fs = std::filesystem;

const std::string kPastTitle = "wait 4\nkey a\nwait 0.5\n";
// Slot 4 of page 1, the car, with a press short enough not to fill where it lands.
const std::string kOpenCar = "move 340 80\npress\nwait 0.001\nrelease\nwait 0.2\n";
// Where a picture stands while it is coloured.
const platform::Area kPictureArea{15, 29, 483, 269};
constexpr int kDpi = 200;

struct ScopedEnv {
  std::string name, old;
  bool had;
  ScopedEnv(const std::string& n, const std::string& value) : name(n) {
    const char* v = std::getenv(n.c_str());
    had = v != nullptr;
    if (had) old = v;
    setenv(n.c_str(), value.c_str(), 1);
  }
  ~ScopedEnv() { had ? setenv(name.c_str(), old.c_str(), 1) : unsetenv(name.c_str()); }
};

// A home of its own for a run, and a PATH that holds only `bin`: an `lp` there or none.
struct PrintRun {
  std::string home, bin;
  ScopedEnv h, x, p, paper;
  PrintRun(const std::string& name, const std::string& lp_script, const std::string& locale = "C")
      : home(temp_path(name + "-home")), bin(temp_path(name + "-bin")), h("HOME", home), x("XDG_CONFIG_HOME", ""),
        p("PATH", bin), paper("LC_PAPER", locale) {
    fs::create_directories(home);
    fs::create_directories(bin);
    if (!lp_script.empty()) {
      std::ofstream(bin + "/lp") << lp_script;
      chmod((bin + "/lp").c_str(), 0755);
    }
  }
  std::string record() const { return bin + "/job"; }
  std::string folder() const { return home + "/Pictures/TINTAVEL"; }
};

// Keeps its arguments and the PDF it is handed.
std::string recording_lp(const std::string& record) {
  return "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record + ".args'\n/bin/cat > '" + record +
         ".pdf'\necho 'request id is Test-1 (1 file(s))'\n";
}

// Runs a tool of poppler's with the machine's own PATH.
std::string poppler(const std::string& command) {
  ScopedEnv p("PATH", "/usr/bin:/bin");
  std::string out;
  if (std::FILE* f = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    pclose(f);
  }
  return out;
}

std::string pdf_info(const std::string& pdf, const std::string& field) {
  std::string info = poppler("pdfinfo '" + pdf + "' 2>&1");
  size_t at = info.find(field + ":");
  if (at == std::string::npos) return "(no " + field + ") " + info;
  size_t start = info.find_first_not_of(' ', at + field.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

struct Raster {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  uint32_t at(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
};

// One page of the PDF rendered at kDpi, from pdftoppm's PPM.
Raster render_page(const std::string& pdf, int page) {
  const std::string ppm = poppler("pdftoppm -r " + std::to_string(kDpi) + " -f " + std::to_string(page) + " -l " +
                                  std::to_string(page) + " '" + pdf + "'");
  Raster r;
  int maxval = 0, used = 0;
  if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &r.width, &r.height, &maxval, &used) != 3 || maxval != 255)
    return {};
  const size_t bytes = static_cast<size_t>(r.width) * r.height * 3;
  if (ppm.size() < used + 1 + bytes) return {};
  r.rgb.assign(ppm.begin() + used + 1, ppm.begin() + used + 1 + bytes);
  return r;
}

bool near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > 12) return false;
  return true;
}

// Compares the rendered page with what the screen pixels of the picture area should give,
// each at the middle of its block where the layout puts it, and checks that the page around
// the picture is white paper. Returns what is wrong, or empty.
std::string compare_page(const Raster& page, platform::Paper paper, const std::vector<uint32_t>& expected) {
  if (page.rgb.empty()) return "no page rendered";
  const platform::PageLayout l = platform::page_layout(paper, kPictureArea.w, kPictureArea.h);
  // Landscape, the picture as large as half-inch margins and the caption's line let it be,
  // as tall as the screen shows it (a pixel 480/350 of its width), centred across the page.
  const double aspect = (kPictureArea.h * 480.0 / 350) / kPictureArea.w;
  if (l.page_width < l.page_height || std::abs(l.height / l.width - aspect) > 0.001 ||
      std::abs(l.x + l.width / 2 - l.page_width / 2) > 0.5 || l.x < 35 || l.y < 35 ||
      (l.width < l.page_width - 73 && l.height < l.page_height - 101) || l.caption_baseline > l.page_height - 20)
    return "the picture is not fitted to the page";
  const double k = kDpi / 72.0;
  if (std::abs(page.width - l.page_width * k) > 2 || std::abs(page.height - l.page_height * k) > 2)
    return "page of " + std::to_string(page.width) + "x" + std::to_string(page.height);
  int wrong = 0;
  std::string first;
  for (int y = 0; y < kPictureArea.h; ++y)
    for (int x = 0; x < kPictureArea.w; ++x) {
      const int px = static_cast<int>((l.x + (x + 0.5) * l.width / kPictureArea.w) * k);
      const int py = static_cast<int>((l.y + (y + 0.5) * l.height / kPictureArea.h) * k);
      const uint32_t want = expected[static_cast<size_t>(y) * kPictureArea.w + x] & 0xFFFFFF;
      if (!near(page.at(px, py), want) && wrong++ == 0) {
        char got[64];
        std::snprintf(got, sizeof got, " (%06x, not %06x)", page.at(px, py), want);
        first = "screen pixel " + std::to_string(x) + "," + std::to_string(y) + got;
      }
    }
  if (wrong) return std::to_string(wrong) + " pixels differ, the first at " + first;
  // Paper all round, a few points off the picture's edges.
  const int left = static_cast<int>(l.x * k) - 3, right = static_cast<int>((l.x + l.width) * k) + 3;
  const int top = static_cast<int>(l.y * k) - 3, bottom = static_cast<int>((l.y + l.height) * k) + 3;
  for (int i = 0; i <= 10; ++i) {
    const int x = left + (right - left) * i / 10, y = top + (bottom - top) * i / 10;
    for (auto [sx, sy] : {std::pair{x, top}, {x, bottom}, {left, y}, {right, y}})
      if (!near(page.at(sx, sy), 0xFFFFFF)) return "not paper at " + std::to_string(sx) + "," + std::to_string(sy);
  }
  return {};
}

// The picture area of a dump as it prints: as the screen shows it, but what is still black
// white paper and the lines black.
std::vector<uint32_t> coloured_on_paper(const Dump& d) {
  std::vector<uint32_t> px;
  for (int y = kPictureArea.y; y < kPictureArea.y + kPictureArea.h; ++y)
    for (int x = kPictureArea.x; x < kPictureArea.x + kPictureArea.w; ++x) {
      const int c = d.at(x, y) & 15;
      px.push_back(c == 0 ? 0xFFFFFF : c == 7 ? 0x000000 : platform::ega_rgb(d.palette[c]));
    }
  return px;
}

// A blank outline on paper: its lines black, the rest white.
std::vector<uint32_t> on_paper(const std::vector<uint8_t>& screen) {
  std::vector<uint32_t> px;
  for (int y = kPictureArea.y; y < kPictureArea.y + kPictureArea.h; ++y)
    for (int x = kPictureArea.x; x < kPictureArea.x + kPictureArea.w; ++x)
      px.push_back(screen[y * 640 + x] == 7 ? 0x000000 : 0xFFFFFF);
  return px;
}

std::vector<fs::path> files_in(const std::string& folder, const std::string& extension) {
  std::vector<fs::path> found;
  std::error_code none;
  for (const auto& e : fs::directory_iterator(folder, none))
    if (e.path().extension() == extension) found.push_back(e.path());
  return found;
}

TEST(Print, WhileColouringHandsLpTheColouredPictureOnOnePage) {
  PrintRun run("print-lp", "");
  std::ofstream(run.bin + "/lp") << recording_lp(run.record());
  chmod((run.bin + "/lp").c_str(), 0755);
  const std::string dump = temp_path("print-lp.dump");
  RunResult r = run_headless("print-lp", kPastTitle + kOpenCar + "click 380 190\nclick 250 140\nmove 600 340\n"
                                         "wait 0.1\ndump " + dump + "\nkey ctrl-p\nwait 0.2\nstate\nhint\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("printed car\n"), std::string::npos) << r.out;
  EXPECT_EQ(lines_starting(r.out, "hint "), std::vector<std::string>{"hint Sent to the printer: car"}) << r.out;
  EXPECT_NE(r.out.find("loop=colouring"), std::string::npos) << r.out;
  EXPECT_EQ(read_file(run.record() + ".args"), "-t\ntintavel car\n");
  const std::string pdf = run.record() + ".pdf";
  EXPECT_EQ(pdf_info(pdf, "Pages"), "1");
  EXPECT_NE(pdf_info(pdf, "Page size").find("(A4)"), std::string::npos) << pdf_info(pdf, "Page size");
  Dump shown = read_dump(dump);
  ASSERT_TRUE(shown.ok());
  EXPECT_EQ(compare_page(render_page(pdf, 1), platform::Paper::A4, coloured_on_paper(shown)), "");
  // Blocks a printer must not smooth.
  const std::string bytes = read_file(pdf);
  EXPECT_NE(bytes.find("/Interpolate false"), std::string::npos);
  EXPECT_EQ(bytes.find("/Interpolate true"), std::string::npos);
  // Its name and the day in small type under it.
  const std::string text = poppler("pdftotext '" + pdf + "' -");
  EXPECT_EQ(text.rfind("car - ", 0), 0u) << text;
  EXPECT_FALSE(fs::exists(run.folder())) << "nothing saved when the printer took it";
}

TEST(Print, WithoutLpThePdfIsSavedBesideThePngsOnTheLocalesPaper) {
  PrintRun run("print-nolp", "", "en_US.UTF-8");
  const std::string dump = temp_path("print-nolp.dump");
  RunResult r = run_headless("print-nolp", kPastTitle + kOpenCar + "click 380 190\nmove 600 340\nwait 0.1\n"
                                           "dump " + dump + "\nkey ctrl-s\nwait 0.2\nkey ctrl-p\nwait 0.2\nhint\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<fs::path> pdfs = files_in(run.folder(), ".pdf"), pngs = files_in(run.folder(), ".png");
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(pngs.size(), 1u);
  EXPECT_EQ(pdfs[0].stem().string().rfind("car-", 0), 0u) << pdfs[0];
  EXPECT_NE(r.out.find(pdfs[0].string() + "\n"), std::string::npos) << r.out;
  EXPECT_EQ(lines_starting(r.out, "hint "), std::vector<std::string>{"hint Saved for printing: " + pdfs[0].filename().string()})
      << r.out;
  EXPECT_EQ(pdf_info(pdfs[0], "Pages"), "1");
  EXPECT_NE(pdf_info(pdfs[0], "Page size").find("(letter)"), std::string::npos) << pdf_info(pdfs[0], "Page size");
  Dump shown = read_dump(dump);
  ASSERT_TRUE(shown.ok());
  EXPECT_EQ(compare_page(render_page(pdfs[0], 1), platform::Paper::Letter, coloured_on_paper(shown)), "");
}

// A printer that is missing or out of order loses nothing: the PDF is kept and the reason given.
TEST(Print, WhenLpFailsThePdfIsSavedAndTheReasonGiven) {
  PrintRun run("print-lpfails", "#!/bin/sh\n/bin/cat >/dev/null\necho 'lp: Error - No default destination.' >&2\nexit 1\n");
  RunResult r = run_headless("print-lpfails", kPastTitle + kOpenCar + "key ctrl-p\nwait 0.2\nhint\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string said = "Not printed (lp: Error - No default destination.); saved car-";
  EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("hint " + said), std::string::npos) << r.out;
  EXPECT_EQ(files_in(run.folder(), ".pdf").size(), 1u);
}

TEST(Print, LockedPrintingDoesNothingAndSaysSo) {
  PrintRun run("print-locked", "");
  std::ofstream(run.bin + "/lp") << recording_lp(run.record());
  chmod((run.bin + "/lp").c_str(), 0755);
  RunResult r = run_headless("print-locked", kPastTitle + "move 80 85\nkey ctrl-p\nwait 0.1\nhint\n" + kOpenCar +
                                             "key ctrl-p\nwait 0.1\nhint\n", "--lock-print");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(lines_starting(r.out, "hint "), (std::vector<std::string>{"hint Printing is locked", "hint Printing is locked"}))
      << r.out;
  EXPECT_FALSE(fs::exists(run.record() + ".pdf"));
  EXPECT_FALSE(fs::exists(run.folder()));
}

class PrintOutline : public MachineTest {};

// In the chooser the child sees no change, and the paper gets the blank outline of the
// picture under the pointer; between the slots and on the drawing sheet's slot, nothing.
TEST_F(PrintOutline, InTheChooserCtrlPPrintsTheBlankOutlineUnderThePointer) {
  PrintRun run("print-chooser", "");
  std::ofstream(run.bin + "/lp") << recording_lp(run.record());
  chmod((run.bin + "/lp").c_str(), 0755);
  const std::string before = temp_path("chooser-before.dump"), after = temp_path("chooser-after.dump");
  RunResult r = run_headless("print-chooser", kPastTitle + "move 125 100\nkey ctrl-p\nwait 0.2\nhint\n"  // between slots
                                              "move 430 250\nkey ctrl-p\nwait 0.2\nhint\n"              // the sheet's slot
                                              "move 170 160\nwait 0.1\ndump " + before + "\n"
                                              "key ctrl-p\nwait 0.2\nhint\ndump " + after + "\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("loop=chooser"), std::string::npos) << r.out;
  // Slot 7 of page 1: the aeroplanes.
  EXPECT_NE(r.out.find("printed aeroplanes\n"), std::string::npos) << r.out;
  EXPECT_EQ(lines_starting(r.out, "printed").size(), 1u) << r.out;
  EXPECT_EQ(lines_starting(r.out, "hint "), (std::vector<std::string>{"hint Nothing to print here", "hint Nothing to print here",
                                                                    "hint Sent to the printer: aeroplanes"}))
      << r.out;
  EXPECT_EQ(read_file(run.record() + ".args"), "-t\ntintavel aeroplanes\n");
  Dump a = read_dump(before), b = read_dump(after);
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_TRUE(a.pixels == b.pixels) << "the chooser stays as the child sees it";

  const std::vector<uint8_t> outline = picture_outline(1, 7);
  ASSERT_EQ(outline.size(), size_t(kPageSize));
  EXPECT_EQ(compare_page(render_page(run.record() + ".pdf", 1), platform::Paper::A4, on_paper(outline)), "");
}

class Book : public MachineTest {};

TEST_F(Book, HasEveryPictureOrTheOnesNamedEachPageItsOutline) {
  ScopedEnv home("HOME", temp_path("book-home"));
  ScopedEnv data("XDG_DATA_HOME", "");
  const std::string all = temp_path("book-all.pdf");
  RunResult r = run_pictures_tool("book-all", "--book " + all);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, all + ": 29 pages\n");
  EXPECT_EQ(pdf_info(all, "Pages"), "29");
  // The first and the last built-in picture.
  EXPECT_EQ(compare_page(render_page(all, 1), platform::Paper::A4, on_paper(picture_outline(1, 1))), "");
  EXPECT_EQ(compare_page(render_page(all, 29), platform::Paper::A4, on_paper(picture_outline(2, 15))), "");

  const std::string own = temp_path("book-own.tvpic");
  std::ofstream(own) << "title A Box\nbox 100,100 300,200 7\n";
  const std::string some = temp_path("book-some.pdf");
  r = run_pictures_tool("book-some", "--book " + some + " --paper letter fire-engine " + own + " house");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(pdf_info(some, "Pages"), "3");
  EXPECT_NE(pdf_info(some, "Page size").find("(letter)"), std::string::npos);
  std::vector<uint8_t> box(kPageSize, 0);
  for (int x = 100; x <= 300; ++x) box[100 * 640 + x] = box[200 * 640 + x] = 7;
  for (int y = 100; y <= 200; ++y) box[y * 640 + 100] = box[y * 640 + 300] = 7;
  const std::vector<uint32_t> expected[] = {on_paper(picture_outline(1, 12)), on_paper(box),
                                            on_paper(picture_outline(1, 1))};
  for (int page = 1; page <= 3; ++page)
    EXPECT_EQ(compare_page(render_page(some, page), platform::Paper::Letter, expected[page - 1]), "") << page;
  const std::string text = poppler("pdftotext '" + some + "' -");
  for (const char* name : {"fire engine", "A Box", "house"}) EXPECT_NE(text.find(name), std::string::npos) << text;
}

TEST_F(Book, RefusesWhatItCannotDoAndNeverOverwrites) {
  const std::string existing = temp_path("book-existing.pdf");
  std::ofstream(existing) << "a teacher's own file";
  struct Case {
    std::string arguments, message;
  } cases[] = {
      {"--book " + temp_path("b1.pdf") + " house sunflower", "sunflower: neither a picture's name"},
      {"--book " + temp_path("b2.pdf") + " --paper A5", "--paper is a4 or letter"},
      {"--book", "usage: tintavel-pictures --book"},
      {"--book " + existing + " house", "cannot write " + existing + ": File exists"},
  };
  for (const Case& c : cases) {
    RunResult r = run_pictures_tool("book-refused", c.arguments);
    EXPECT_EQ(r.status, 2) << c.arguments;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << ": " << r.err;
  }
  EXPECT_FALSE(fs::exists(temp_path("b1.pdf")));
  EXPECT_EQ(read_file(existing), "a teacher's own file");
}

TEST(Paper, ComesFromTheLocaleThatGovernsPaper) {
  struct Case {
    const char *all, *paper, *lang;
    platform::Paper expected;
  } cases[] = {
      {"", "en_US.UTF-8", "", platform::Paper::Letter}, {"", "", "fr_CA.UTF-8", platform::Paper::Letter},
      {"", "de_DE.UTF-8", "en_US.UTF-8", platform::Paper::A4}, {"C", "en_US.UTF-8", "", platform::Paper::A4},
      {"", "", "", platform::Paper::A4},                 {"", "", "es_MX@euro", platform::Paper::Letter},
  };
  for (const Case& c : cases) {
    ScopedEnv all("LC_ALL", c.all), paper("LC_PAPER", c.paper), lang("LANG", c.lang);
    EXPECT_EQ(platform::locale_paper(), c.expected) << c.all << "/" << c.paper << "/" << c.lang;
  }
}

}  // namespace
