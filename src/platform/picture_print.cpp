/*
 * Renders a picture into a one-page PDF and feeds it to the `lp` command, falling back to a
 * numbered file in the saved pictures folder when `lp` is absent or does not take the job. The
 * helpers that can fail hand back a text, empty for success, and that text ends up in the result's
 * message. A result that is ok with an empty path was printed; a path means a file was written,
 * even where ok is false. The caller is blocked while `lp` is being served.
 */
#include "platform/picture_print.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/picture_image.h"
#include "platform/picture_pdf.h"
#include "platform/picture_save.h"
#include "platform/printable_name.h"
#include "platform/safe_write.h"

extern char** environ;

namespace platform {
namespace {

// A print system that hangs must not hold the program for long.
constexpr auto kPrintTimeout = std::chrono::seconds(20);

// `name` on PATH as the shell would find it; empty when there is none.
std::string find_program(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  // An `end` at the end of the string makes `start` one more than the size, which ends the loop.
  // "/usr/bin::/bin" gives "/usr/bin", an empty entry that is skipped, then "/bin".
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = dirs.substr(start, end - start);
    start = end + 1;
    if (dir.empty() || dir[0] != '/') continue;  // never the current folder
    const std::string candidate = dir + "/" + name;
    struct stat st;
    // The regular-file test matters because a directory also passes access() with X_OK.
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return {};
}

// What lp said first on its standard error, fit for the window's title: one line of plain
// ASCII.
std::string first_line(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (line.size() > 120) line.resize(120);
  for (char& c : line)
    if (static_cast<unsigned char>(c) >= 128) c = '?';
  return printable_name(line);
}

// Runs `lp -t TITLE` with the PDF on its standard input; empty when it took the job, else why not.
std::string run_lp(const std::string& lp, const std::string& title, const std::string& pdf) {
  int feed[2], errors[2];
  // A socket rather than a pipe: an lp that stops reading cannot kill us with SIGPIPE.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, feed) != 0) return std::strerror(errno);
  if (::pipe2(errors, O_CLOEXEC) != 0) {
    // Kept at once, since the close() calls may change errno.
    const int err = errno;
    ::close(feed[0]);
    ::close(feed[1]);
    return std::strerror(err);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 on 0 and 2 lack the close-on-exec flag, so lp keeps just these, while
  // the originals close by themselves at the exec.
  posix_spawn_file_actions_adddup2(&actions, feed[1], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
  // argv wants writable characters, hence a copy of the title that lives until the spawn is done.
  std::string t = title;
  char* argv[] = {const_cast<char*>("lp"), const_cast<char*>("-t"), t.data(), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, lp.c_str(), &actions, nullptr, argv, environ);
  // The parent must drop its copies of the child's ends: with errors[1] still open here, the read
  // below would never see the end of lp's messages.
  posix_spawn_file_actions_destroy(&actions);
  ::close(feed[1]);
  ::close(errors[1]);
  // posix_spawn returns the error number itself and does not report through errno.
  if (spawned != 0) {
    ::close(feed[0]);
    ::close(errors[0]);
    return std::strerror(spawned);
  }

  const auto deadline = std::chrono::steady_clock::now() + kPrintTimeout;
  std::string said;
  size_t sent = 0;
  bool feeding = true, listening = true, late = false;
  // Feeding and listening share one loop because lp may write messages before it has read all of
  // the PDF; doing one after the other could leave both sides waiting.
  while (feeding || listening) {
    // Worked out anew on each round, so the time is a total for the exchange and not a wait per
    // event. Less than a millisecond left rounds down to 0 and counts as late.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      late = true;
      break;
    }
    // poll() ignores a negative descriptor and leaves its revents at 0, so a finished side drops
    // out without changing the array.
    pollfd fds[2] = {{feeding ? feed[0] : -1, POLLOUT, 0}, {listening ? errors[0] : -1, POLLIN, 0}};
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (feeding && fds[0].revents) {
      // MSG_DONTWAIT sends what fits and returns, so a full socket buffer cannot hold the loop
      // past its deadline. `sent` remembers where to go on.
      const ssize_t n = ::send(feed[0], pdf.data() + sent, pdf.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) sent += static_cast<size_t>(n);
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || sent == pdf.size()) {
        feeding = false;
        ::close(feed[0]);  // the end of the file for lp
      }
    }
    if (listening && fds[1].revents) {
      char buf[512];
      const ssize_t n = ::read(errors[0], buf, sizeof buf);
      // Once 4096 bytes are held, more is still read but dropped, so that a talkative lp does not
      // block on a full pipe. The last piece may carry the text to 4095 + 512 = 4607 bytes.
      if (n > 0 && said.size() < 4096) said.append(buf, static_cast<size_t>(n));
      if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) listening = false;
    }
  }
  if (feeding) ::close(feed[0]);
  ::close(errors[0]);
  // Killed before the wait, which has no time limit of its own.
  if (late) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (late) return "the print system did not answer";
  // A zero exit status is not enough: an lp that left before taking the whole PDF counts as failed
  // too.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && sent == pdf.size()) return {};
  const std::string why = first_line(said);
  return why.empty() ? "lp failed" : why;
}

// The PDF beside the PNGs of Ctrl+S, never over a file; fills `r` either way.
void save_pdf(const std::string& pdf, const std::string& stem, PrintResult& r, const std::string& before) {
  const std::string folder = saved_pictures_folder();
  if (folder.empty()) {
    r.message = before + "Cannot save: no home folder";
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    r.message = before + "Cannot save in " + folder + ": " + ec.message();
    return;
  }
  // Tries STEM.pdf, then STEM-2.pdf up to STEM-999.pdf. Replace::Never makes the write itself
  // refuse a taken name, so there is no gap between a check and the write.
  for (int n = 1; n < 1000; ++n) {
    r.path = folder + "/" + stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".pdf";
    const std::string why = write_file_safely(r.path, pdf, Replace::Never);
    if (why.empty()) {
      r.ok = true;
      r.message = before + (before.empty() ? "Saved for printing: " : "saved ") + r.path.substr(folder.size() + 1);
      return;
    }
    // Only a taken name is worth another number; other failures would repeat, so they end the
    // search. The path is cleared because it tells the caller that a file exists.
    if (why != std::strerror(EEXIST)) {
      r.path.clear();
      r.message = before + "Cannot save in " + folder + ": " + why;
      return;
    }
  }
  r.path.clear();
  r.message = before + "Cannot save in " + folder + ": " + std::strerror(EEXIST);
}

PrintResult print_job(const PrintJob& job) {
  PrintResult r;
  std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  const std::string name = job.name.empty() ? "picture" : job.name;
  PrintPage page = print_page(job.pixels, job.palette, job.area, job.ink, print_caption(name, when));
  if (page.rgb.empty()) {
    r.message = "Nothing to print here";
    return r;
  }
  const std::string pdf = pictures_pdf({page}, locale_paper());
  if (pdf.empty()) {
    r.message = "Cannot print: the page could not be made";
    return r;
  }
  const std::string lp = find_program("lp");
  std::string before;
  if (!lp.empty()) {
    const std::string why = run_lp(lp, "tintavel " + name, pdf);
    if (why.empty()) {
      r.ok = true;
      r.message = "Sent to the printer: " + name;
      return r;
    }
    // The picture is not lost for a printer that is missing or out of order.
    before = "Not printed (" + why + "); ";
  }
  // `before` is empty when there is no lp, and saving then counts as success. After a failed lp
  // the file is still written and its path kept, but ok is false, so print_picture reports the
  // path on standard output and the reason on standard error.
  save_pdf(pdf, picture_file_stem(name, when), r, before);
  if (!before.empty()) r.ok = false;
  return r;
}

}  // namespace

PrintResult print_picture(const PrintJob& job) {
  PrintResult r = print_job(job);
  if (r.ok && r.path.empty())
    std::printf("printed %s\n", printable_name(job.name).c_str());
  else if (!r.path.empty())
    std::printf("%s\n", printable_name(r.path).c_str());
  if (!r.ok) std::fprintf(stderr, "tintavel: %s\n", r.message.c_str());
  std::fflush(stdout);
  return r;
}

}  // namespace platform
