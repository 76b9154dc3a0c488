#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {
// Writes 0xAARRGGBB pixels as an 8-bit RGB PNG. False on any failure.
bool write_png(const std::string& path, const uint32_t* pixels, int width, int height);
// The same into a file already open for writing; it stays open.
bool write_png(std::FILE* f, const uint32_t* pixels, int width, int height);
}  // namespace platform
