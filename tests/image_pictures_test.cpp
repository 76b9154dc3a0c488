// Images as pictures: line drawings made here at high resolution, in PNG, JPEG and SVG, become
// outlines whose areas are the drawing's; what is not line art, or not safe to read, is
// refused with a reason.
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "line_drawings.h"
#include "pictures/line_art.h"
#include "platform/png_writer.h"
#include "test_support.h"

namespace {

// The outline as the screen shows it, for looking at: colour 7 on black.
void save_outline(const std::vector<uint8_t>& outline, const std::string& path) {
  // The outline has one byte a pixel, row by row, and any value but 0 counts as line. The picture
  // is written for whoever has to look into a failure; no check reads it.
  std::vector<uint32_t> rgb(outline.size());
  for (size_t i = 0; i < outline.size(); ++i) rgb[i] = outline[i] ? 0xAAAAAA : 0;
  platform::write_png(path, rgb.data(), kOutlineWidth, kOutlineHeight);
}

TEST(ImagePictures, EveryClosedShapeOfADrawingBecomesOneArea) {
  // The same page in different formats, sizes and line strengths, so that what must come out is
  // the same number of areas in each case.
  struct Case {
    const char* name;
    int width, height;
    bool transparent;
    double grey, strokes;
  };
  const Case cases[] = {
      {"shapes.png", 1600, 1200, false, 0, 1},
      {"transparent.png", 1600, 1200, true, 0, 1},
      {"shapes.jpg", 1600, 1200, false, 0, 1},
      {"shapes.svg", 1600, 1200, false, 0, 1},
      {"transparent.svg", 1600, 1200, true, 0, 1},
      // A scanned A4 page at 300 dpi with fine lines, in grey.
      {"a4-grey.png", 2480, 3508, false, 0.35, 0.6},
      // A small image, drawn larger than it is.
      {"small.png", 300, 240, false, 0, 3},
  };
  for (const Case& c : cases) {
    // The last argument scales the strokes: thinner than usual on the large scan, and three times
    // as wide on the small image.
    Drawing d = colouring_page(c.width, c.height, c.strokes);
    d.transparent = c.transparent;
    d.grey = c.grey;
    const Rgba source = render(d);
    // The ending, dot included, chooses the encoder. PNG and JPEG are made from the rendered
    // pixels, whereas an SVG is written from the drawing itself; its rendering then serves just
    // for counting.
    const std::string name = c.name, kind = name.substr(name.rfind('.'));
    const std::string bytes = kind == ".png" ? png_bytes(source) : kind == ".jpg" ? jpeg_bytes(source, 80) : svg_text(d);
    std::string why;
    const std::vector<uint8_t> outline = convert(name, bytes, why);
    // An empty outline means that the image was refused, with the reason in why. The test stops
    // here, since there would be nothing to count.
    ASSERT_FALSE(outline.empty()) << name << ": " << why;
    save_outline(outline, temp_path("converted-" + name + ".png"));
    // The second argument grows with the image: 480 for 1600 x 1200 and 18 for 300 x 240. For the
    // outline, which has the same size in each case, it is 1.
    const int drawn = closed_areas(source, c.width * c.height / 4000);
    // Counting the source as well tells the two kinds of failure apart: if this holds and the next
    // line does not, the conversion has joined or lost an area.
    EXPECT_EQ(drawn, 19) << name << ": the drawing itself";
    EXPECT_EQ(closed_areas(outline, 1), drawn) << name << ": see " << temp_path("converted-" + name + ".png");
  }
}

// A PNG that is only its signature and a header claiming this size: a bomb's opening.
std::string png_header(uint32_t width, uint32_t height) {
  // The chunk is built from its type onwards, because the checksum covers the type and the data
  // but not the length in front of them.
  std::string ihdr = "IHDR";
  // PNG stores numbers with the highest byte first: 13000, or 0x32C8, is written as 00 00 32 C8.
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) ihdr += static_cast<char>(v >> shift);
  // The length is given because the text contains zero bytes; without it the string would end at
  // the first of them.
  ihdr += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, no interlacing
  const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(ihdr.data()), ihdr.size());
  // The length field says 13, for two sizes of four bytes and these five; the four letters of the
  // type are not counted. With signature and checksum the whole comes to 33 bytes, and no image
  // data follows.
  std::string out = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0d", 4) + ihdr;
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(crc >> shift);
  return out;
}

Rgba filled(int width, int height, uint8_t grey) {
  Rgba image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, grey)};
  // The constructor put the grey value in all four channels. Without full alpha here, the black
  // image would be a fully transparent one instead.
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

TEST(ImagePictures, WhatIsNotLineArtOrNotSafeToReadIsRefusedWithAReason) {
  const std::string folder = temp_path("refused-images");
  std::filesystem::create_directories(folder);
  const Rgba page = render(colouring_page(800, 600));
  const std::string good = png_bytes(page), jpeg = jpeg_bytes(page, 80);
  Rgba photo = filled(400, 300, 0);
  // The fixed seed gives the same noise in each run, so the verdict cannot change from one run to
  // the next.
  std::mt19937 noise(1);
  for (size_t i = 0; i < photo.pixels.size(); i += 4) {
    // The brightness starts at 60, gains up to 133 across the 400 columns and up to 39 by chance.
    // It therefore stays between 60 and 232, and the clamp is there for changed numbers.
    const int x = static_cast<int>(i / 4 % 400), v = std::clamp(60 + x / 3 + static_cast<int>(noise() % 40), 0, 255);
    photo.pixels[i] = photo.pixels[i + 1] = photo.pixels[i + 2] = static_cast<uint8_t>(v);
    photo.pixels[i + 3] = 255;
  }
  std::string damaged = good;
  // Changes one byte in the middle and leaves the length alone, so the damage has to be noticed
  // from the content and not from the file's end.
  damaged[damaged.size() / 2] ^= 0x55;
  const std::string svg_start = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">";
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // Each reason is the start of the message expected after the file's name. The two headers test
  // separate limits: 13000 x 100 has few pixels but a side too long, while 12000 x 12000 has sides
  // just within the limit and 144 million pixels. The SVG cases reach outside the file in
  // different ways: a link, a link in another namespace, a style import and a fill.
  const Case cases[] = {
      {"header.png", png_header(13000, 100), "the image is 13000 x 100 pixels; at most 12000 pixels a side"},
      {"bomb.png", png_header(12000, 12000), "the image is 12000 x 12000 pixels; at most 50 million pixels"},
      {"cut.png", good.substr(0, good.size() / 2), "the PNG image is damaged or cut short"},
      {"damaged.png", damaged, "the PNG image is damaged or cut short"},
      {"cut.jpg", jpeg.substr(0, jpeg.size() / 2), "the JPEG image is damaged or cut short"},
      {"text.png", "just some words\n", "the file is not a PNG image"},
      {"text.jpeg", "just some words\n", "the file is not a JPEG image"},
      {"white.png", png_bytes(filled(300, 200, 255)), "the image is empty"},
      {"black.png", png_bytes(filled(300, 200, 0)), "the image is mostly dark"},
      {"photo.png", png_bytes(photo), "the image looks like a photograph"},
      {"file.svg", svg_start + "<image href=\"/etc/passwd\" width=\"9\" height=\"9\"/></svg>",
       "the drawing refers to another file or address (/etc/passwd), which is not loaded"},
      {"net.svg", svg_start + "<image xlink:href = 'http://example.org/a.png'/></svg>",
       "the drawing refers to another file or address (http://example.org/a.png)"},
      {"style.svg", svg_start + "<style>@import \"a.css\";</style></svg>", "the drawing refers to another file or address (@import)"},
      {"fill.svg", svg_start + "<rect width=\"9\" height=\"9\" fill=\"url(other.svg#p)\"/></svg>",
       "the drawing refers to another file or address (other.svg#p)"},
      {"embedded.svg", svg_start + "<image href=\"data:image/png;base64,iVBORw0KGgo=\"/></svg>",
       "the drawing holds an image of another kind, which is not loaded"},
      {"entity.svg", "<!DOCTYPE svg [<!ENTITY a \"aaaa\">]>" + svg_start + "</svg>", "the drawing declares XML entities"},
      {"nosize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><circle r=\"5\"/></svg>", "the SVG drawing gives no size"},
      {"broken.svg", svg_start + "<circle", "the SVG drawing cannot be read"},
  };
  std::string files;
  for (const Case& c : cases) {
    std::ofstream(folder + "/" + c.name, std::ios::binary) << c.bytes;
    // The checker gets the whole list in one call, so one refused file must not keep the others
    // from being looked at.
    files += " " + folder + "/" + c.name;
  }
  // Larger than 64 MB, without writing as much: refused from its size alone.
  std::ofstream(folder + "/huge.png").close();
  // One byte above the limit: 64 << 20 is 67108864. The file is empty up to then and merely
  // stretched to this length.
  std::filesystem::resize_file(folder + "/huge.png", (64u << 20) + 1);
  std::ofstream(folder + "/fine.png", std::ios::binary) << good;
  RunResult r = run_pictures_tool("check_images", "--check" + files + " " + folder + "/huge.png " + folder + "/fine.png");
  // A single refused file is enough for status 2, even with a good one in the list; the next test
  // expects 0 for a good file alone.
  EXPECT_EQ(r.status, 2) << r.out << r.err;
  for (const Case& c : cases)
    EXPECT_NE(r.out.find(folder + "/" + c.name + ": " + c.reason), std::string::npos) << c.name << "\n" << r.out;
  EXPECT_NE(r.out.find("huge.png: the file is larger than 64 MB"), std::string::npos) << r.out;
  // The good one among them is reported as any picture.
  EXPECT_NE(r.out.find("fine.png: fine\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("areas a click can fill: 20,"), std::string::npos) << r.out;
}

TEST(ImagePictures, TheCheckerWritesTheConvertedOutline) {
  const std::string file = temp_path("my-fish.png"), out = temp_path("my-fish-outline.png");
  std::ofstream(file, std::ios::binary) << png_bytes(render(colouring_page(1200, 900)));
  RunResult r = run_pictures_tool("check_png_out", "--check " + file + " --png " + out);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // The title comes from the file's name, without its ending and with the hyphen turned into a
  // space.
  EXPECT_NE(r.out.find("my-fish.png: my fish\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n  fit to colour"), std::string::npos) << r.out;
  // A rough check that an image was written. Were the file missing, file_size would throw and the
  // test would fail just the same.
  EXPECT_GT(std::filesystem::file_size(out), 1000u);
}

// Past the title, then the Page button twice: page 3.
const std::string kToPage3 = "wait 4\nkey a\nwait 0.5\nclick 470 315\nwait 0.8\nclick 470 315\nwait 0.8\n";

TEST(ImagePictures, PageThreeShowsAPngAJpegAndAnSvgAndOneColoursAsAnyPicture) {
  const std::string folder = temp_path("image-folder");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Points the program's data folder at a place of the test's own, so that pictures kept by
  // whoever runs the tests do not turn up in the slots.
  setenv("XDG_DATA_HOME", temp_path("no-data-home").c_str(), 1);
  Drawing d = colouring_page(1200, 900);
  std::ofstream(folder + "/a-page.png", std::ios::binary) << png_bytes(render(d));
  std::ofstream(folder + "/b-page.jpg", std::ios::binary) << jpeg_bytes(render(d), 85);
  // Changed after the first two files were made, so just the SVG has a transparent ground.
  d.transparent = true;
  std::ofstream(folder + "/c-page.svg", std::ios::binary) << svg_text(d);
  const std::string chooser = temp_path("images-page3.dump"), coloured = temp_path("images-coloured.dump");
  // The triangle of slot 2's drawing at (275, 98) on the screen; the star at (384, 84).
  RunResult r = run_headless("images_page3",
                             kToPage3 + "move 600 200\nwait 0.1\ndump " + chooser + "\nclick 170 85\nwait 0.3\n" +
                                 "state\nclick 550 70\nwait 0.2\nclick 275 98\nwait 0.3\nmove 600 200\nwait 0.1\n" +
                                 "dump " + coloured + "\n",
                             "--pictures " + folder);
  ASSERT_EQ(r.status, 0) << r.err;
  // Complaints about pictures go to standard error with this prefix; three good files must cause
  // none.
  EXPECT_EQ(lines_starting(r.err, "tintavel: ").size(), 0u) << r.err;
  EXPECT_NE(r.out.find("loop=colouring page=3 picture=2"), std::string::npos) << r.out;
  const Dump p = read_dump(chooser), c = read_dump(coloured);
  ASSERT_TRUE(p.ok() && c.ok());
  for (int slot = 1; slot <= 15; ++slot) {
    // Thumbnails are 64 x 56 pixels, five in a row, 88 apart across and 80 down. Slot 7 is the
    // second in the second row and so starts at 136,136.
    const int x0 = 48 + 88 * ((slot - 1) % 5), y0 = 56 + 80 * ((slot - 1) / 5);
    int lit = 0;
    for (int y = y0; y < y0 + 56; ++y)
      for (int x = x0; x < x0 + 64; ++x) lit += p.at(x, y) != 0;
    if (slot <= 3)
      EXPECT_GT(lit, 100) << "slot " << slot << " shows its drawing";
    else
      EXPECT_EQ(lit, 0) << "slot " << slot << " stays empty";
  }
  const int paint = c.at(275, 98);
  // The fill must have left something other than the black ground and other than colour 7, which
  // would mean that the click had landed on a line.
  EXPECT_TRUE(paint != 0 && paint != 7) << "the triangle is filled";
  EXPECT_EQ(c.at(275, 80), paint) << "all of it";
  EXPECT_EQ(c.at(384, 84), 0) << "the star is not";
  int outline = 0;
  // Counts over the canvas alone, so that colour 7 in the palette or the buttons does not add to
  // the sum.
  for (int y = 29; y <= 298; ++y)
    for (int x = 14; x <= 499; ++x) outline += c.at(x, y) == 7;
  EXPECT_GT(outline, 2000) << "the drawing in outline colour 7";
}

// An image's outline is kept in the cache for the next start, and used there: here a
// blank outline put in its place shows as an empty thumbnail. A cache file that is not
// whole, a link, or one for other bytes is never used.
TEST(ImagePictures, AnImagesOutlineIsCachedForTheNextStartAndOnlyAWholeOneIsUsed) {
  const std::string folder = temp_path("cached-image-folder"), cache = temp_path("outline-cache");
  // Both folders start out empty. A cache file from an earlier run of the tests would spoil the
  // count of exactly one below.
  std::filesystem::remove_all(folder);
  std::filesystem::remove_all(cache);
  std::filesystem::create_directories(folder);
  setenv("XDG_DATA_HOME", temp_path("no-data-home").c_str(), 1);
  const char* was = std::getenv("XDG_CACHE_HOME");
  // Copied at once, because the setenv that follows may overwrite what getenv pointed to.
  // Afterwards the pointer itself just tells whether the variable was set.
  const std::string before = was ? was : "";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const std::string image = png_bytes(render(colouring_page(1200, 900)));
  std::ofstream(folder + "/a-page.png", std::ios::binary) << image;
  const std::string dump = temp_path("cached-page3.dump");
  // Starts the program afresh, as a next start would be, and returns how many pixels are lit in
  // slot 1's thumbnail. The status is checked with EXPECT because ASSERT cannot be used where a
  // value is returned. A dump that cannot be read counts as 0.
  auto slot1 = [&]() {
    RunResult r = run_headless("images_cached", kToPage3 + "move 600 200\nwait 0.1\ndump " + dump + "\n",
                               "--pictures " + folder);
    EXPECT_EQ(r.status, 0) << r.err;
    const Dump p = read_dump(dump);
    int lit = 0;
    for (int y = 56; y < 56 + 56; ++y)
      for (int x = 48; x < 48 + 64; ++x) lit += p.ok() && p.at(x, y) != 0;
    return lit;
  };
  const int drawn = slot1();
  // Needed for the checks below as well: with a blank thumbnail to begin with, a used cache and an
  // unused one would look the same.
  EXPECT_GT(drawn, 100) << "slot 1 shows the drawing";
  const std::string outlines = cache + "/tintavel/outlines";
  std::vector<std::filesystem::path> kept;
  for (const auto& e : std::filesystem::directory_iterator(outlines)) kept.push_back(e.path());
  ASSERT_EQ(kept.size(), 1u);
  const std::string whole = read_file(kept[0].string());
  // The folder is open to its owner and to nobody else.
  EXPECT_EQ(std::filesystem::status(outlines).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);

  // Blank, but whole: used.
  std::string blank = whole;
  // The first line is kept and the bytes after it are zeroed, so header and length still fit and
  // the outline is merely empty.
  std::fill(blank.begin() + static_cast<std::ptrdiff_t>(blank.find('\n') + 1), blank.end(), '\0');
  std::ofstream(kept[0], std::ios::binary | std::ios::trunc) << blank;
  // The image itself has not changed, so converting it again would have lit the same pixels as
  // before. Zero can come just from the file in the cache.
  EXPECT_EQ(slot1(), 0) << "the cached outline is used";
  // Cut short, of another format, or a link to a blank one: converted again.
  const std::string elsewhere = temp_path("blank-outline");
  std::ofstream(elsewhere, std::ios::binary | std::ios::trunc) << blank;
  // Both variants carry the blank outline: one lacks its last byte, the other has a different
  // first line. If either were accepted, the thumbnail would come out empty.
  const std::vector<std::pair<const char*, std::string>> spoiled = {
      {"cut short", blank.substr(0, blank.size() - 1)},
      {"another format", "TINTAVEL outline 0" + blank.substr(blank.find('\n'))},
  };
  for (const auto& [what, bytes] : spoiled) {
    std::ofstream(kept[0], std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(slot1(), drawn) << what;
    // The rejected file is replaced, and byte for byte by what the first start wrote, so the same
    // image converts to the same outline.
    EXPECT_EQ(read_file(kept[0].string()), whole) << what << ": made whole again";
  }
  // The name has to be free first, since create_symlink fails on an existing file.
  std::filesystem::remove(kept[0]);
  std::filesystem::create_symlink(elsewhere, kept[0]);
  // The link leads to a blank outline that is whole and was accepted as a plain file above, so
  // being a link is the one thing that can rule it out.
  EXPECT_EQ(slot1(), drawn) << "a link";
  // Other bytes, another name: a changed image is converted.
  std::ofstream(folder + "/a-page.png", std::ios::binary | std::ios::trunc) << png_bytes(render(colouring_page(600, 900)));
  EXPECT_GT(slot1(), 0);
  size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(outlines)) files += e.path().extension() == ".outline";
  // The changed image has got an outline of its own, and the one of the earlier bytes is still
  // there beside it.
  EXPECT_EQ(files, 2u);
  if (was) setenv("XDG_CACHE_HOME", before.c_str(), 1);
  else unsetenv("XDG_CACHE_HOME");
}

TEST(ImagePictures, AFileDroppedOnTheWindowIsKeptInThePicturesFolderNeverOverAnother) {
  const std::string data = temp_path("drop-data"), outside = temp_path("drop-outside");
  // Where the program keeps the user's pictures below the data folder. No --pictures is passed
  // here, so this folder supplies page 3 and receives the drops.
  const std::string folder = data + "/tintavel/pictures";
  std::filesystem::remove_all(data);
  std::filesystem::remove_all(outside);
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(outside);
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  // Two drawings with different bytes, so the comparisons below can tell which of them ended up in
  // a file.
  const std::string page = png_bytes(render(colouring_page(1200, 900))), other = png_bytes(render(colouring_page(600, 900)));
  std::ofstream(folder + "/a-kept.png", std::ios::binary) << page;
  // Has the name of a picture already kept but the other content: if it were copied over the old
  // one, the bytes would show it.
  std::ofstream(outside + "/a-kept.png", std::ios::binary) << other;
  std::ofstream(outside + "/b dropped.png", std::ios::binary) << other;
  std::ofstream(outside + "/c later.png", std::ios::binary) << page;
  std::ofstream(outside + "/notes.txt") << "a list\n";
  // The first 300 bytes still begin as a PNG does, so the file is refused for being incomplete and
  // not for being of another kind.
  std::ofstream(outside + "/cut.png", std::ios::binary) << other.substr(0, 300);
  const std::string chooser = temp_path("drop-page3.dump"), later = temp_path("drop-later.dump");
  // Four files are dropped on the chooser's first page, one good and three that must be refused.
  // The fifth is dropped once page 3 is showing and dumped, and a second dump follows without
  // turning the page.
  RunResult r = run_headless("images_drop",
                             "wait 4\nkey a\nwait 0.5\ndrop " + outside + "/b dropped.png\ndrop " + outside +
                                 "/notes.txt\ndrop " + outside + "/cut.png\ndrop " + outside + "/a-kept.png\n" +
                                 "click 470 315\nwait 0.8\nclick 470 315\nwait 0.8\nstate\nmove 600 200\nwait 0.1\n" +
                                 "dump " + chooser + "\ndrop " + outside + "/c later.png\nwait 0.2\ndump " + later + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(folder + "/b dropped.png\n"), std::string::npos) << "the kept copy is named: " << r.out;
  EXPECT_NE(r.out.find("page=3"), std::string::npos) << r.out;
  const std::vector<std::string> said = lines_starting(r.err, "tintavel: ");
  // One complaint for each refused file, in the order of the drops; the two that were taken are
  // named on standard output instead.
  ASSERT_EQ(said.size(), 3u) << r.err;
  EXPECT_NE(r.out.find(folder + "/c later.png\n"), std::string::npos) << r.out;
  EXPECT_NE(said[0].find("notes.txt: not a picture"), std::string::npos) << said[0];
  EXPECT_NE(said[1].find("cut.png: the PNG image is damaged or cut short"), std::string::npos) << said[1];
  EXPECT_NE(said[2].find("a-kept.png: a picture of that name is in your pictures folder already"), std::string::npos)
      << said[2];
  // The kept file is a byte-for-byte copy, not a converted or re-encoded image.
  EXPECT_EQ(read_file(folder + "/b dropped.png"), other);
  EXPECT_EQ(read_file(folder + "/a-kept.png"), page) << "never overwritten";
  EXPECT_FALSE(std::filesystem::exists(folder + "/notes.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/cut.png"));
  // Slot 2 shows the dropped drawing; slot 3 stays empty until a drop while page 3 shows.
  const Dump p = read_dump(chooser), q = read_dump(later);
  ASSERT_TRUE(p.ok() && q.ok());
  // Counts the lit pixels of one thumbnail, on the same grid as in the test of page 3 above. The
  // dump is passed in because the chooser is looked at both before and after the last drop.
  auto lit = [&](const Dump& p, int slot) {
    const int x0 = 48 + 88 * ((slot - 1) % 5), y0 = 56 + 80 * ((slot - 1) / 5);
    int n = 0;
    for (int y = y0; y < y0 + 56; ++y)
      for (int x = x0; x < x0 + 64; ++x) n += p.at(x, y) != 0;
    return n;
  };
  EXPECT_GT(lit(p, 1), 100);
  EXPECT_GT(lit(p, 2), 100);
  // Three thumbnails are not enough to prove the drop worked unless this one was empty before, so
  // the earlier dump is checked too.
  EXPECT_EQ(lit(p, 3), 0);
  EXPECT_GT(lit(q, 3), 100) << "shown at once on page 3";
  // The last drop took one slot and no more.
  EXPECT_EQ(lit(q, 4), 0);
}

}  // namespace
