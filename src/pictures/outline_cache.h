#pragma once
// Outlines made from image files, kept in the user's cache folder: decoding and converting
// an A4 scan takes about 125 ms, and the title reads one picture a tick, so a folder of
// scans would hold up its animation at every start. Keyed by the image's bytes, so that a
// changed file is converted again; a cached outline that is not whole is converted again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// $XDG_CACHE_HOME/tintavel/outlines, or ~/.cache/tintavel/outlines; empty without either.
std::string outline_cache_folder();

// The outline kept for these image bytes in `folder`, kOutlineWidth x kOutlineHeight bytes.
std::optional<std::vector<uint8_t>> cached_outline(const std::string& folder, std::string_view image);

// Keeps it for the next start; a cache that cannot be written only costs that time.
void cache_outline(const std::string& folder, std::string_view image, const std::vector<uint8_t>& outline);
