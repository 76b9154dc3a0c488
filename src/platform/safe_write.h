#pragma once
// Writing a user's file so that a crash, a kill or a full disk at any moment leaves either
// the old file or the whole new one under its name, never a part of either.
#include <string>
#include <string_view>

namespace platform {

enum class Replace { Allowed, Never };

// A temporary file beside `path`, written and flushed to the disk, then renamed onto `path`
// and the folder flushed too. With Replace::Never an existing `path` is left alone and the
// answer is "File exists". Empty on success, else the reason; on failure no temporary
// file is left behind.
std::string write_file_safely(const std::string& path, std::string_view bytes, Replace r);

// Renames `from` to `to` in one step, never over an existing `to` ("File exists").
// Empty on success, else the reason.
std::string move_without_replacing(const std::string& from, const std::string& to);

}  // namespace platform
