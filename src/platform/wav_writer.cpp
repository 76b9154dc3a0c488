#include "platform/wav_writer.h"

#include <fstream>

namespace platform {

namespace {

// WAV is little-endian whatever the host is.
void put16(std::string& b, uint32_t v) {
  b.push_back(static_cast<char>(v & 0xff));
  b.push_back(static_cast<char>((v >> 8) & 0xff));
}

void put32(std::string& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}

}  // namespace

bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
  if (rate <= 0) return false;
  // The RIFF size field is 32 bits and covers the 36 header bytes after it.
  if (samples.size() > (0xffffffffull - 36) / 2) return false;
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);

  std::string b;
  b.reserve(44 + data_bytes);
  b += "RIFF";
  put32(b, 36 + data_bytes);
  b += "WAVEfmt ";
  put32(b, 16);  // PCM format chunk
  put16(b, 1);   // PCM
  put16(b, 1);   // mono
  put32(b, static_cast<uint32_t>(rate));
  put32(b, static_cast<uint32_t>(rate) * 2);  // bytes per second
  put16(b, 2);                                // bytes per frame
  put16(b, 16);                               // bits per sample
  b += "data";
  put32(b, data_bytes);
  for (int16_t s : samples) put16(b, static_cast<uint16_t>(s));

  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(b.data(), static_cast<std::streamsize>(b.size()));
  f.close();
  return static_cast<bool>(f);
}

}  // namespace platform
