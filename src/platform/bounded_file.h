#pragma once
// A file from outside, read without trusting its name: opened before it is looked at, so that
// what is checked is what is read; a FIFO or a device put in its place opens at once and is
// then refused; one larger than the limit, or one that grows past it while it is read, is
// refused unread beyond the limit.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class Links { Follow, Refuse };

struct BoundedRead {
  enum class Outcome { Read, Failed, Link, Folder, NotRegular, TooLarge };
  Outcome outcome = Outcome::Read;
  int error = 0;        // errno, when it failed
  long long size = -1;  // when too large: its size, or -1 when it grew past the limit while read
};

// `path` in the folder open as `dir` (or AT_FDCWD), into `bytes`, which is empty unless read.
BoundedRead read_bounded_file(int dir, const std::string& path, size_t limit, Links links, std::string& bytes);

// The usual words for a file not read, as a thing of `kind` ("a picture file"): "cannot be
// read: ...", "a symbolic link, not ...", "a folder, not ...", "not a regular file", or
// `too_large`; empty when it was read.
std::string refusal_of(const BoundedRead& r, std::string_view kind, std::string_view too_large);

}  // namespace platform
