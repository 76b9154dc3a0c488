// The crash-safe writer: whole files or none, never over a name it must not replace, and no
// temporary file left behind by a failure.
#include "platform/safe_write.h"

#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "test_support.h"

// Some file systems refuse a rename that must not replace: this program's stand-in for the C
// library's renameat2 refuses it so while `refused_rename` holds an errno.
namespace {
int refused_rename = 0;
}  // namespace

extern "C" int renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned flags) noexcept {
  if (refused_rename) {
    errno = refused_rename;
    return -1;
  }
  return static_cast<int>(syscall(SYS_renameat2, from_dir, from, to_dir, to, flags));
}

namespace {

using platform::Replace;
using platform::write_file_safely;

std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) names.insert(e.path().filename());
  return names;
}

std::string fresh_folder(const std::string& name) {
  std::string folder = temp_path(name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

TEST(SafeWrite, ReplacesOnlyWhereAllowed) {
  struct Case {
    const char* name;
    bool existing;
    Replace replace;
    std::string answer, content;
  } cases[] = {
      {"new-allowed", false, Replace::Allowed, "", "new"},
      {"new-never", false, Replace::Never, "", "new"},
      {"old-allowed", true, Replace::Allowed, "", "new"},
      {"old-never", true, Replace::Never, "File exists", "old"},
  };
  for (const Case& c : cases) {
    std::string folder = fresh_folder(std::string("sw-") + c.name);
    std::string path = folder + "/picture.png";
    if (c.existing) std::ofstream(path) << "old";
    EXPECT_EQ(write_file_safely(path, "new", c.replace), c.answer) << c.name;
    EXPECT_EQ(read_file(path), c.content) << c.name;
    EXPECT_EQ(names_in(folder), std::set<std::string>{"picture.png"}) << c.name << ": a temporary file stayed";
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read)
        << c.name << ": a user's file is readable as any other file they make";
  }
}

// A full disk is a write cut short: a size limit gives the same short write without one.
TEST(SafeWrite, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
  struct Case {
    const char* name;
    bool unprivileged;
    std::string (*write)(const std::string& path);
    std::string answer;
  } cases[] = {
      {"full", false,
       [](const std::string& path) {
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit limit{1000, 1000};
         setrlimit(RLIMIT_FSIZE, &limit);
         return write_file_safely(path, std::string(5000, 'x'), Replace::Allowed);
       },
       "File too large"},
      {"unwritable", true,
       [](const std::string& path) { return write_file_safely(path, "new", Replace::Allowed); },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    std::string folder = fresh_folder(std::string("sw-fail-") + c.name);
    std::string path = folder + "/picture.png";
    std::ofstream(path) << "old";
    chmod(folder.c_str(), c.unprivileged ? 0555 : 0777);
    EXPECT_EQ(in_child([&] { return c.write(path); }, c.unprivileged), c.answer) << c.name;
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(read_file(path), "old") << c.name;
    EXPECT_EQ(names_in(folder), std::set<std::string>{"picture.png"}) << c.name;
  }
  EXPECT_EQ(write_file_safely(temp_path("no-such-folder/picture.png"), "new", Replace::Never),
            "No such file or directory");
}

// Without that rename a hard link stands in: it refuses an existing name just as well.
TEST(SafeWrite, NeverReplacesWhereTheFileSystemRefusesTheRename) {
  using platform::move_without_replacing;
  struct Case {
    const char* name;
    bool existing;
    bool move;  // else a write
    std::string answer, content;
  } cases[] = {
      {"write-new", false, false, "", "new"},
      {"write-over", true, false, "File exists", "old"},
      {"move-new", false, true, "", "new"},
      {"move-over", true, true, "File exists", "old"},
  };
  for (int refusal : {EINVAL, ENOSYS}) {
    for (const Case& c : cases) {
      std::string what = std::string(c.name) + " (" + std::strerror(refusal) + ")";
      std::string folder = fresh_folder(std::string("sw-link-") + c.name);
      std::string path = folder + "/picture.png", from = folder + "/.moving";
      if (c.existing) std::ofstream(path) << "old";
      if (c.move) std::ofstream(from) << "new";
      refused_rename = refusal;
      std::string answer = c.move ? move_without_replacing(from, path) : write_file_safely(path, "new", Replace::Never);
      refused_rename = 0;
      EXPECT_EQ(answer, c.answer) << what;
      EXPECT_EQ(read_file(path), c.content) << what;
      std::set<std::string> left{"picture.png"};
      if (c.move && !c.answer.empty()) left.insert(".moving");  // a move refused leaves the file where it was
      EXPECT_EQ(names_in(folder), left) << what;
    }
  }
}

}  // namespace
