// Picture files on the desktop: what is read from a folder, and how, and what the title
// screen makes of them: read in its pauses, after its first frame.
#include "pictures/picture_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "pictures/own_pictures.h"
#include "platform/headless/script.h"
#include "services/clock.h"
#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"
#include "test_support.h"
#include "workspace/program.h"

namespace {

namespace fs = std::filesystem;

std::string fresh_folder(const std::string& name) {
  const std::string folder = temp_path(name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

const std::string kBox = "title Box\nbox 100,80 400,250 7\n";

TEST(PictureText, ReadsARegularFileUpToTheLimitAndRefusesAnythingElseWithoutWaiting) {
  const std::string folder = fresh_folder("text");
  // Exactly at the limit: the title, a line, and comment filling the rest.
  std::string full = kBox + "#";
  full += std::string(kMaxPictureFileBytes - full.size(), 'x');
  write(folder + "/full.tvpic", full);
  write(folder + "/over.tvpic", full + "x");
  write(folder + "/plain.tvpic", kBox);
  fs::create_symlink(folder + "/plain.tvpic", folder + "/linked.tvpic");
  fs::create_directories(folder + "/folder.tvpic");
  ASSERT_EQ(mkfifo((folder + "/fifo.tvpic").c_str(), 0600), 0);
  fs::create_symlink(folder + "/fifo.tvpic", folder + "/to-fifo.tvpic");

  struct Case {
    const char* file;
    size_t size;         // of the text read
    const char* reason;  // part of the refusal; "" when read
  } cases[] = {
      {"full.tvpic", kMaxPictureFileBytes, ""},
      {"over.tvpic", 0, "larger than 64 KB"},  // refused whole, never cut and read
      {"linked.tvpic", kBox.size(), ""},      // a picture linked into the folder is the user's own
      {"folder.tvpic", 0, "a folder"},
      {"fifo.tvpic", 0, "not a regular file"},
      {"to-fifo.tvpic", 0, "not a regular file"},
      {"missing.tvpic", 0, "cannot be read: No such file or directory"},
  };
  for (const Case& c : cases) {
    const std::string path = folder + "/" + c.file;
    std::string text = "left over";
    auto reading = std::async(std::launch::async, [&] { return read_picture_text(path, text); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      // A writer lets the blocked open go, so that the test can end.
      close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
      ADD_FAILURE() << c.file << ": reading waits";
      continue;
    }
    const std::string why = reading.get();
    if (*c.reason == '\0') {
      EXPECT_EQ(why, "") << c.file;
    } else {
      EXPECT_NE(why.find(c.reason), std::string::npos) << c.file << ": " << why;
    }
    EXPECT_EQ(text.size(), c.size) << c.file;
  }
}

// The folders' files, queued and then read as the title would.
class PictureFolders : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    forget_own_pictures();
  }
  void TearDown() override {
    forget_own_pictures();
    MachineTest::TearDown();
  }
  std::string load(const std::vector<std::string>& folders) {
    testing::internal::CaptureStderr();
    load_picture_folders(folders);
    load_queued_own_pictures();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(PictureFolders, AFolderNamedTwiceShowsItsPicturesOnceAndHiddenFilesStayOut) {
  const std::string folder = fresh_folder("twice");
  write(folder + "/a.tvpic", kBox);
  write(folder + "/.hidden.tvpic", kBox);
  write(folder + "/.tvpic", kBox);
  write(folder + "/notes.txt", kBox);
  fs::create_symlink(folder, temp_path("twice-link"));
  const std::string err = load({folder, folder + "/", temp_path("twice-link"), temp_path("nowhere")});
  EXPECT_EQ(own_picture_count(), 1);
  EXPECT_EQ(err, "") << "a missing folder is passed over in silence";
}

TEST_F(PictureFolders, AFolderThatCannotBeListedIsNamedWithTheReasonAndTheOthersStillCount) {
  const std::string good = fresh_folder("listed");
  write(good + "/a.tvpic", kBox);
  // Not a folder at all, under a name that would start a line of its own on the terminal.
  const std::string bad = temp_path("not\na folder");
  write(bad, "");
  const std::string err = load({bad, good});
  EXPECT_EQ(own_picture_count(), 1);
  EXPECT_NE(err.find("tintavel: " + temp_path("not\\na folder") + ": the pictures there cannot be listed: Not a directory\n"),
            std::string::npos)
      << err;
}

TEST_F(PictureFolders, AFileThatIsRefusedIsNamedWithItsLineAndTheNextTakesItsSlot) {
  const std::string folder = fresh_folder("refused");
  write(folder + "/a\x1b[31m.tvpic", "title Paint\nfill 100,100 4 7\n");
  write(folder + "/b.tvpic", kBox);
  ASSERT_EQ(mkfifo((folder + "/c.tvpic").c_str(), 0600), 0);
  const std::string err = load({folder});
  EXPECT_EQ(own_picture_count(), 1);
  EXPECT_EQ(own_picture(1).name, "b.tvpic");
  EXPECT_NE(err.find("tintavel: a\\x1b[31m.tvpic:2: fill would paint"), std::string::npos) << err;
  EXPECT_NE(err.find("tintavel: c.tvpic: not a regular file"), std::string::npos) << err;
}

// The title reads the queue, a file a tick, once its first frame is up; past fifteen nothing
// is read.
TEST_F(MachineTest, TheTitleReadsOwnPicturesInItsPausesAfterItsFirstFrame) {
  forget_own_pictures();
  ASSERT_NO_FATAL_FAILURE(run_script("wait 0.2\nkey a\nwait 9\nkey b\nwait 1\n"));

  struct Reading {
    long hundredths;
    std::string maker_line;
  };
  std::vector<Reading> readings;
  std::vector<PendingPicture> files;
  for (int i = 0; i < 20; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "p%02d.tvpic", 20 - i);
    files.push_back({name, [&readings](PictureRefusal& refusal) {
                       readings.push_back({clock_hundredths(), screen_text(6, 31, 8)});
                       return read_picture_file("p.tvpic", kBox, refusal);
                     }});
  }
  queue_own_pictures(std::move(files));
  const long start = clock_hundredths();
  testing::internal::CaptureStderr();
  run_program();
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_EQ(own_picture_count(), 15);
  EXPECT_EQ(own_picture(1).name, "p01.tvpic") << "in the order of the names";
  ASSERT_EQ(readings.size(), 15u) << "the five past the last slot are not read";
  EXPECT_EQ(readings[0].maker_line, "QUORVANE") << "the title's first frame is up before any file is read";
  EXPECT_GT(readings[0].hundredths, start);
  for (size_t i = 1; i < readings.size(); ++i)
    EXPECT_GT(readings[i].hundredths, readings[i - 1].hundredths) << "one file a tick, at " << i;
  EXPECT_NE(err.find("tintavel: p20.tvpic: left out, page 3 holds 15 pictures"), std::string::npos) << err;
  forget_own_pictures();
}

// Where finding the files takes a while, the finder is asked in the title's pauses until
// it has found them, and waited for before the chooser counts them; once it has answered
// it is not asked again.
TEST_F(MachineTest, AFinderIsAskedInTheTitlesPausesAndWaitedForBeforeTheChooser) {
  struct Case {
    int finds_at;  // the ask that finds the files without waiting; 0: only when waited for
    int asks, waits;
  };
  for (const Case c : {Case{3, 3, 0}, Case{0, -1, 1}}) {
    forget_own_pictures();
    ASSERT_NO_FATAL_FAILURE(run_script("wait 0.2\nkey a\nwait 9\nkey b\nwait 1\n"));
    int asks = 0, waits = 0;
    find_own_pictures_with([&](bool wait) -> std::optional<std::vector<PendingPicture>> {
      ++asks;
      waits += wait;
      if (!wait && asks != c.finds_at) return std::nullopt;
      return std::vector<PendingPicture>{
          {"p.tvpic", [](PictureRefusal& refusal) { return read_picture_file("p.tvpic", kBox, refusal); }}};
    });
    run_program();
    EXPECT_EQ(own_picture_count(), 1) << c.finds_at;
    if (c.asks >= 0) EXPECT_EQ(asks, c.asks) << c.finds_at;
    EXPECT_GT(asks, 1) << c.finds_at;
    EXPECT_EQ(waits, c.waits) << c.finds_at;
  }
  forget_own_pictures();
}

}  // namespace
