// The crash-safe writer: whole files or none, never over a name it must not replace, and no
// temporary file left behind by a failure.
#include "platform/safe_write.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "test_support.h"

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

}  // namespace
