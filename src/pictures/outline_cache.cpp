/*
 * Stores converted outlines on disk, one file per image, named from a hash of the image's bytes
 * and their count. Writing packs eight pixels to a byte behind a marker line; reading checks the
 * length and the marker before unpacking. Both build the path in the same way, so a hit needs the
 * same folder and the same image bytes. An empty folder name turns both into no-ops.
 */
#include "pictures/outline_cache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "pictures/line_art.h"
#include "platform/bounded_file.h"
#include "platform/safe_write.h"

namespace {

// Changed whenever the conversion draws other outlines, so that old ones are not used.
constexpr std::string_view kMagic = "TINTAVEL outline 1\n";
constexpr size_t kBits = static_cast<size_t>(kOutlineWidth) * kOutlineHeight;
// Rounded up to whole bytes: 131220 pixels take 16403, the last one half used, so a whole file is
// 16422 bytes with the marker's 19.
constexpr size_t kFileSize = kMagic.size() + (kBits + 7) / 8;

// FNV-1a, 64 bits: any change to the image gives another name.
uint64_t digest(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string file_for(const std::string& folder, std::string_view image) {
  char name[40];
  std::snprintf(name, sizeof name, "/%016llx-%zu.outline", static_cast<unsigned long long>(digest(image)),
                image.size());
  return folder + name;
}

// The folder and its parents, private to the user as a cache is.
bool make_folders(const std::string& folder) {
  // Starts at 1 so that a leading slash is not taken for a folder: "/a/b" makes "/a", then "/a/b".
  // One that already exists counts as made.
  for (size_t at = 1; at <= folder.size(); ++at) {
    if (at < folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

std::string outline_cache_folder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && *cache == '/') return std::string(cache) + "/tintavel/outlines";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::string(home) + "/.cache/tintavel/outlines";
  return "";
}

std::optional<std::vector<uint8_t>> cached_outline(const std::string& folder, std::string_view image) {
  if (folder.empty()) return std::nullopt;
  std::string bytes;
  const platform::BoundedRead r =
      platform::read_bounded_file(AT_FDCWD, file_for(folder, image), kFileSize, platform::Links::Refuse, bytes);
  if (r.outcome != platform::BoundedRead::Outcome::Read || bytes.size() != kFileSize ||
      bytes.compare(0, kMagic.size(), kMagic) != 0)
    return std::nullopt;
  std::vector<uint8_t> outline(kBits);
  // Lowest bit first, as cache_outline packs them: pixel 10 is bit 2 of the second byte after the
  // marker.
  for (size_t i = 0; i < kBits; ++i)
    outline[i] = (static_cast<unsigned char>(bytes[kMagic.size() + i / 8]) >> (i % 8)) & 1;
  return outline;
}

void cache_outline(const std::string& folder, std::string_view image, const std::vector<uint8_t>& outline) {
  if (folder.empty() || outline.size() != kBits || !make_folders(folder)) return;
  std::string bytes(kMagic);
  bytes.resize(kFileSize, '\0');
  for (size_t i = 0; i < kBits; ++i)
    if (outline[i]) bytes[kMagic.size() + i / 8] = static_cast<char>(bytes[kMagic.size() + i / 8] | (1 << (i % 8)));
  platform::write_file_safely(file_for(folder, image), bytes, platform::Replace::Allowed);
}
