#pragma once
// What the tone generator played, as a 16-bit mono PCM WAV file.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// False when the file cannot be written (or the samples do not fit a WAV file).
bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int rate);

}  // namespace platform
