// Kept colourings in whole headless runs: what is coloured is kept by itself, page 4 opens
// it as it was left, a picture left uncoloured leaves the gallery for removed/, and files
// in the folder that are not kept colourings are left out with a reason.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "pictures/colouring_folder.h"
#include "platform/png_writer.h"
#include "platform/printable_name.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

const std::string kPastTitle = "wait 4\nkey a\nwait 0.5\n";
// A slot opened with a press short enough not to fill where it lands.
std::string open_slot(int x, int y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\npress\nwait 0.001\nrelease\nwait 0.3\n";
}
const std::string kOpenCar = open_slot(340, 80);
const std::string kNewPicture = "click 280 318\nwait 0.3\nclick 200 200\nwait 1\n";
const std::string kPage = "click 470 318\nwait 1\n";
std::string dump_line(const std::string& name) { return "move 600 340\nwait 0.1\ndump " + temp_path(name) + "\n"; }

// The canvas interior of a dump, as a colouring keeps it.
std::vector<uint8_t> interior(const Dump& d, bool sheet = false) {
  CanvasArea a = kept_area(sheet);
  std::vector<uint8_t> px;
  for (int y = a.y; y < a.y + a.h; ++y)
    for (int x = a.x; x < a.x + a.w; ++x) px.push_back(d.at(x, y));
  return px;
}

std::vector<std::string> pngs_in(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.') names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

KeptColouring read_kept(const std::string& path) {
  KeptColouring c;
  std::string why = read_colouring_png(read_file(path), c);
  EXPECT_EQ(why, "") << path;
  return c;
}

// A fresh folder of its own for one run's colourings.
std::string colourings(const std::string& name) {
  std::string folder = temp_path(name + "-colourings");
  fs::remove_all(folder);
  return folder;
}

RunResult run(const std::string& name, const std::string& script, const std::string& folder) {
  return run_headless(name, script, "--colourings " + folder);
}

TEST(Keeping, ALeftColouringOpensFromPage4AsItWasAndGoesOnBeingKept) {
  std::string folder = colourings("reopen");
  RunResult r = run("reopen",
                    kPastTitle + kOpenCar + "click 380 190\nclick 250 140\n" + dump_line("k-left") + kNewPicture +
                        kPage + kPage + dump_line("k-page4") + "hint\nstate\n" + open_slot(60, 80) +
                        dump_line("k-opened") + "state\nclick 330 190\n" + dump_line("k-more"),
                    folder);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("hint Your colourings: pick one to go on"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("loop=chooser page=4"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("loop=colouring page=4 picture=1"), std::string::npos) << r.out;
  Dump left = read_dump(temp_path("k-left")), page4 = read_dump(temp_path("k-page4")),
       opened = read_dump(temp_path("k-opened")), more = read_dump(temp_path("k-more"));
  ASSERT_TRUE(left.ok() && page4.ok() && opened.ok() && more.ok());
  EXPECT_TRUE(interior(opened) == interior(left)) << "opened pixel for pixel as it was left";
  EXPECT_FALSE(interior(more) == interior(left)) << "the further fill filled";
  EXPECT_EQ(cells_text(page4.pixels.data(), 41, 57, 6), "Page 4");

  // Slot 1 shows the car in its colours: the blue of the fill and the outline's grey;
  // slot 2 is empty.
  std::set<int> slot1, slot2;
  for (int y = 56; y < 112; ++y)
    for (int x = 48; x < 112; ++x) {
      slot1.insert(page4.at(x, y));
      slot2.insert(page4.at(x + 88, y));
    }
  EXPECT_TRUE(slot1.count(1) && slot1.count(7)) << "the thumbnail shows the fill and the outline";
  EXPECT_EQ(slot2, std::set<int>{0});

  // One file, now holding the state after the further fill.
  std::vector<std::string> files = pngs_in(folder);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].rfind("car-", 0), 0u) << files[0];
  KeptColouring kept = read_kept(folder + "/" + files[0]);
  EXPECT_EQ(kept.picture, (KeptPicture{1, 4, ""}));
  EXPECT_TRUE(kept.pixels == interior(more)) << "the file holds the canvas as it was left";
}

// However the picture is left, what was coloured is in the file.
TEST(Keeping, EveryWayOfLeavingKeepsTheLastFill) {
  struct Case {
    const char* name;
    std::string ending;  // after the fills and the dump
  } cases[] = {
      {"new-picture", kNewPicture},
      {"quit", "click 40 318\nwait 0.3\nclick 200 200\nwait 3\n"},
      {"end-of-run", ""},  // as a closed window or a stop signal ends it
  };
  for (const Case& c : cases) {
    std::string folder = colourings(std::string("leave-") + c.name);
    // Three fills at once: the second and third wait for their second, or for the leaving.
    RunResult r = run(std::string("leave-") + c.name,
                      kPastTitle + kOpenCar + "click 380 190\nclick 250 140\nclick 330 190\n" +
                          dump_line(std::string("l-") + c.name) + c.ending,
                      folder);
    ASSERT_EQ(r.status, 0) << c.name << r.err;
    Dump d = read_dump(temp_path(std::string("l-") + c.name));
    ASSERT_TRUE(d.ok()) << c.name;
    std::vector<std::string> files = pngs_in(folder);
    ASSERT_EQ(files.size(), 1u) << c.name;
    EXPECT_TRUE(read_kept(folder + "/" + files[0]).pixels == interior(d)) << c.name;
  }
}

TEST(Keeping, TheSheetIsKeptAfterAStrokeOfThePenAndOpensInTheSheetLoop) {
  std::string folder = colourings("sheet");
  RunResult r = run("sheet",
                    kPastTitle + "click 430 250\nwait 0.3\nkey right right right down down\nwait 0.5\nkey Q\n"
                                 "wait 0.5\n" + dump_line("ks-drawn") + kNewPicture + kPage + kPage +
                        open_slot(60, 80) + dump_line("ks-opened") + "state\n",
                    folder);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("loop=sheet page=4 picture=1 sheet=1"), std::string::npos) << r.out;
  Dump drawn = read_dump(temp_path("ks-drawn")), opened = read_dump(temp_path("ks-opened"));
  ASSERT_TRUE(drawn.ok() && opened.ok());
  EXPECT_TRUE(interior(opened, true) == interior(drawn, true));
  std::vector<std::string> files = pngs_in(folder);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(read_kept(folder + "/" + files[0]).picture, (KeptPicture{1, 15, ""}));
}

// Nothing coloured, nothing kept; Clear and leave, and the colouring moves to removed/,
// page 4 with it.
TEST(Keeping, APictureLeftUncolouredLeavesTheGalleryButNotTheDisk) {
  std::string folder = colourings("cleared");
  RunResult r = run("cleared",
                    kPastTitle + kOpenCar + kNewPicture + open_slot(340, 80) + "click 380 190\nwait 1.5\n" +
                        "click 170 318\nwait 0.3\nclick 200 200\nwait 1\n" + kNewPicture + kPage + kPage +
                        "state\n",
                    folder);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("loop=chooser page=1"), std::string::npos) << "no page 4 left: " << r.out;
  EXPECT_TRUE(pngs_in(folder).empty());
  std::vector<std::string> removed = pngs_in(folder + "/removed");
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(read_kept(folder + "/removed/" + removed[0]).picture, (KeptPicture{1, 4, ""}));
}

// Pages 1 and 2 are the same with colourings kept or without, and without any the Page
// button goes 1, 2, 1 as ever.
TEST(Keeping, WithoutColouringsTheChooserIsAsBefore) {
  std::string none = colourings("none"), some = colourings("some");
  RunResult keep = run("some-keep", kPastTitle + kOpenCar + "click 380 190\n" + kNewPicture, some);
  ASSERT_EQ(keep.status, 0) << keep.err;
  ASSERT_EQ(pngs_in(some).size(), 1u);
  const std::string pages = kPastTitle + dump_line("c-1") + kPage + dump_line("c-2") + kPage + dump_line("c-3");
  RunResult a = run("chooser-none", pages, none);
  ASSERT_EQ(a.status, 0) << a.err;
  Dump n1 = read_dump(temp_path("c-1")), n2 = read_dump(temp_path("c-2")), n3 = read_dump(temp_path("c-3"));
  RunResult b = run("chooser-some", pages, some);
  ASSERT_EQ(b.status, 0) << b.err;
  Dump s1 = read_dump(temp_path("c-1")), s2 = read_dump(temp_path("c-2"));
  ASSERT_TRUE(n1.ok() && n2.ok() && n3.ok() && s1.ok() && s2.ok());
  EXPECT_TRUE(n1.pixels == s1.pixels && n1.palette == s1.palette);
  EXPECT_TRUE(n2.pixels == s2.pixels && n2.palette == s2.palette);
  EXPECT_TRUE(n3.pixels == n1.pixels) << "page 2 leads back to page 1";
  EXPECT_FALSE(fs::exists(none)) << "nothing kept, no folder made";
}

TEST(Keeping, AFolderThatCannotBeWrittenIsSaidOnceAndColouringGoesOn) {
  std::string blocked = temp_path("blocked-file");
  std::ofstream(blocked) << "a file where the folder would be\n";
  RunResult r = run("unkept", kPastTitle + kOpenCar + "click 380 190\nwait 0.5\nhint\nclick 250 140\nwait 1.5\n" +
                                  dump_line("u-after"),
                    blocked + "/colourings");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string line = "Cannot keep colourings in " + blocked + "/colourings: Not a directory";
  EXPECT_NE(r.out.find("hint " + line), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "tintavel: " + line + "\n");
  Dump d = read_dump(temp_path("u-after"));
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.at(250, 140), 1) << "the next fill still fills";
}

// One good colouring among files that are not: each bad one is named with its reason and
// the good one is still shown.
TEST(KeptFiles, BadAndHostileFilesAreLeftOutWithAReason) {
  std::string folder = colourings("bad");
  fs::create_directories(folder);
  KeptColouring good;
  good.picture = {2, 3, ""};
  good.width = kept_area(false).w;
  good.height = kept_area(false).h;
  good.pixels.assign(static_cast<size_t>(good.width) * good.height, 5);
  const std::string png = colouring_png(good);
  ASSERT_FALSE(png.empty());
  KeptColouring small = good;
  small.width = 100;
  small.height = 100;
  small.pixels.resize(100 * 100);
  KeptColouring unnamed = good;
  unnamed.picture = {7, 1, ""};

  // A wider palette lets an index past 15 be written at all.
  auto with_index = [&](int index) {
    std::vector<uint32_t> palette(32, 0);
    std::vector<uint8_t> px = good.pixels;
    px[1000] = static_cast<uint8_t>(index);
    return platform::encode_png_indexed(px.data(), good.width, good.height, palette,
                                        {{"TINTAVEL colouring", "1"}, {"Picture", "page 2 number 3"}});
  };
  std::string broken = png;
  broken[22] ^= 0x55;  // the height, inside the first chunk: its check no longer holds
  struct Case {
    std::string name;
    std::string content;  // written as the file, unless `make` makes it
    std::string reason;
    void (*make)(const std::string& path) = nullptr;
  } cases[] = {
      {"text.png", "not a picture at all\n", "not a PNG file"},
      {"forged\ntintavel: all is well.png", "x", "not a PNG file"},
      {"small.png", colouring_png(small), "100x100 pixels, not 483x269"},
      {"broken.png", broken, "IHDR: CRC error"},
      {"truncated.png", png.substr(0, png.size() / 2), "the file ends too soon"},
      {"unnamed.png", colouring_png(unnamed), "names no picture"},
      {"plain.png", platform::encode_png_indexed(good.pixels.data(), good.width, good.height, std::vector<uint32_t>(16, 0), {}),
       "a PNG, but not a kept colouring"},
      {"index.png", with_index(20), "colour index 20 over 15"},
      {"huge.png", std::string(2 << 20, 'x'), "too big for a kept colouring (2097152 bytes)"},
      {"folder.png", "", "a folder, not a kept colouring", [](const std::string& p) { fs::create_directory(p); }},
      {"loop.png", "", "a symbolic link, not a kept colouring",
       [](const std::string& p) { fs::create_symlink(p, p); }},
      {"fifo.png", "", "not a regular file", [](const std::string& p) { mkfifo(p.c_str(), 0644); }},
      {"locked.png", png, "Permission denied", [](const std::string& p) {
         std::ofstream(p) << "x";
         chmod(p.c_str(), 0);
       }},
  };
  for (const Case& c : cases) {
    std::string path = folder + "/" + c.name;
    if (c.make)
      c.make(path);
    else
      std::ofstream(path, std::ios::binary) << c.content;
  }
  std::ofstream(folder + "/good.png", std::ios::binary) << png;
  std::ofstream(folder + "/.good.png.123-0.tmp", std::ios::binary) << png.substr(0, 10);

  std::string answer = in_child(
      [&] {
        std::vector<std::string> left_out;
        std::vector<KeptColouring> kept = read_colourings_folder(folder, 15, &left_out);
        std::string lines;
        for (const std::string& l : left_out) lines += l + "\n";
        return std::to_string(kept.size()) + (kept.empty() ? "" : " " + kept[0].name) + "\n" + lines;
      },
      true);
  EXPECT_EQ(answer.substr(0, answer.find('\n')), "1 good.png") << answer;
  for (const Case& c : cases)
    EXPECT_NE(answer.find(platform::printable_name(c.name) + ": left out, " + c.reason + "\n"), std::string::npos)
        << c.name << "\n" << answer;
}

// The newest fifteen are shown, newest first; the rest stay on disk, unread.
// A front end whose storage answers late gives a finder: asked once, when the colourings
// are first wanted, and dropped by colourings set in its place.
TEST(KeptFiles, AFinderIsAskedOnceWhenTheColouringsAreFirstWanted) {
  int asks = 0;
  KeptColouring c;
  c.name = "a.png";
  find_kept_colourings_with([&] { ++asks; return std::vector<KeptColouring>{c}; });
  EXPECT_EQ(asks, 0);
  EXPECT_EQ(kept_colouring_count(), 1);
  EXPECT_EQ(kept_colouring(1).name, "a.png");
  EXPECT_EQ(asks, 1);
  find_kept_colourings_with([&] { ++asks; return std::vector<KeptColouring>{c, c}; });
  set_kept_colourings({});
  EXPECT_EQ(kept_colouring_count(), 0);
  EXPECT_EQ(asks, 1);
}

TEST(KeptFiles, OnlyTheNewestFifteenAreShown) {
  std::string folder = colourings("many");
  fs::create_directories(folder);
  KeptColouring c;
  c.width = kept_area(false).w;
  c.height = kept_area(false).h;
  for (int i = 1; i <= 17; ++i) {
    c.picture = {2, (i - 1) % 15 + 1, ""};
    c.pixels.assign(static_cast<size_t>(c.width) * c.height, static_cast<uint8_t>(i % 16));
    std::string path = folder + "/c" + std::to_string(i) + ".png";
    std::ofstream(path, std::ios::binary) << colouring_png(c);
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(100 - i));
  }
  std::vector<KeptColouring> kept = read_colourings_folder(folder, 15);
  ASSERT_EQ(kept.size(), 15u);
  EXPECT_EQ(kept.front().name, "c17.png");
  EXPECT_EQ(kept.back().name, "c3.png");
  EXPECT_EQ(pngs_in(folder).size(), 17u);
}

}  // namespace

namespace {

// Killed at any moment, a run leaves only whole kept colourings, each one of the states
// the run passed through.
TEST(Keeping, AKillAtAnyMomentLeavesOnlyWholeColouringsOfStatesPassedThrough) {
  // Fills of three areas of the car in turn, each in a new colour: every state differs.
  std::string script = kPastTitle + kOpenCar;
  const int areas[3][2] = {{380, 190}, {250, 140}, {330, 190}};
  int states = 0;
  for (int i = 0; i < 24; ++i) {
    script += "click " + std::to_string(516 + 15 * (i % 7)) + " " + std::to_string(70 + 40 * (i / 7)) + "\n";
    script += "click " + std::to_string(areas[i % 3][0]) + " " + std::to_string(areas[i % 3][1]) + "\nwait 0.3\n";
    script += dump_line("kill-state-" + std::to_string(states++));
  }
  std::string script_path = temp_path("kill.script");
  std::ofstream(script_path) << script;

  auto start = [&](const std::string& folder) {
    pid_t pid = fork();
    if (pid == 0) {
      freopen("/dev/null", "w", stdout);
      freopen("/dev/null", "w", stderr);
      execl(TINTAVEL_BIN, TINTAVEL_BIN, "--headless", "--script", script_path.c_str(), "--colourings",
            folder.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  };

  // The whole run once: its states, and how long it takes.
  auto began = std::chrono::steady_clock::now();
  int status = 0;
  waitpid(start(colourings("kill-whole")), &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::set<std::vector<uint8_t>> passed;
  for (int i = 0; i < states; ++i) {
    Dump d = read_dump(temp_path("kill-state-" + std::to_string(i)));
    ASSERT_TRUE(d.ok()) << i;
    passed.insert(interior(d));
  }
  ASSERT_GT(passed.size(), 20u) << "the fills made states of their own";

  std::mt19937 random(20270102);
  std::uniform_real_distribution<double> moment(0.2 * whole, whole);
  // Until 12 kills have found files to check: under load a kill may come before the first.
  int kills_with_files = 0, kill_number = 0;
  for (; kills_with_files < 12 && kill_number < 60; ++kill_number) {
    std::string folder = colourings("kill-" + std::to_string(kill_number));
    pid_t pid = start(folder);
    std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::vector<std::string> files = pngs_in(folder);
    kills_with_files += !files.empty();
    for (const std::string& name : files) {
      KeptColouring c;
      ASSERT_EQ(read_colouring_png(read_file(folder + "/" + name), c), "") << "kill " << kill_number << ": " << name;
      EXPECT_TRUE(passed.count(c.pixels)) << "kill " << kill_number << ": " << name << " holds no state of the run";
    }
  }
  EXPECT_EQ(kills_with_files, 12) << "in " << kill_number << " kills";
}

}  // namespace
