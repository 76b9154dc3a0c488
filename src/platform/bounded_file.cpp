/*
 * Reads a whole file into memory under a size limit and puts a refusal into words. The reader
 * opens first and then asks the open descriptor what it is, so a name that changes hands in
 * between can't alter the answer.
 */
#include "platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

BoundedRead read_bounded_file(int dir, const std::string& path, size_t limit, Links links, std::string& bytes) {
  using Outcome = BoundedRead::Outcome;
  bytes.clear();
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
  const int fd = ::openat(dir, path.c_str(), flags);
  // When links are followed, ELOOP means too many of them and stays an ordinary failure.
  if (fd < 0) return errno == ELOOP && links == Links::Refuse ? BoundedRead{Outcome::Link} : BoundedRead{Outcome::Failed, errno};
  BoundedRead r;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r = {Outcome::Failed, errno};
  } else if (S_ISDIR(st.st_mode)) {
    r.outcome = Outcome::Folder;
  } else if (!S_ISREG(st.st_mode)) {
    r.outcome = Outcome::NotRegular;
  } else if (static_cast<unsigned long long>(st.st_size) > limit) {
    r = {Outcome::TooLarge, 0, static_cast<long long>(st.st_size)};
  } else {
    // One byte more than it had tells a file that grew since; it is read on, no further than
    // one byte past the limit.
    bytes.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      // A signal came before any data; nothing was lost, so the read is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r = {Outcome::Failed, errno};
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
      // A full buffer means there may be more. With a limit of 100 and a file that had 60 bytes,
      // the buffer goes from 61 to 101 and never beyond; 101 bytes got prove the file too large.
      if (got == bytes.size() && got <= limit) bytes.resize(std::min(limit + 1, got * 2));
    }
    bytes.resize(got);
    // The size stays -1, as the file was not read to its end.
    if (r.outcome == Outcome::Read && got > limit) r.outcome = Outcome::TooLarge;
  }
  ::close(fd);
  if (r.outcome != Outcome::Read) bytes.clear();
  return r;
}

std::string refusal_of(const BoundedRead& r, std::string_view kind, std::string_view too_large) {
  using Outcome = BoundedRead::Outcome;
  switch (r.outcome) {
    case Outcome::Read: return "";
    case Outcome::Failed: return std::string("cannot be read: ") + std::strerror(r.error);
    case Outcome::Link: return "a symbolic link, not " + std::string(kind);
    case Outcome::Folder: return "a folder, not " + std::string(kind);
    case Outcome::NotRegular: return "not a regular file";
    case Outcome::TooLarge: return std::string(too_large);
  }
  return "";
}

}  // namespace platform
