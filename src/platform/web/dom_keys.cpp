#include "platform/web/dom_keys.h"

#include <cstdint>

#include "platform/cp437.h"

namespace platform::web {
namespace {

std::string scan(int code) { return std::string(1, '\0') + static_cast<char>(code); }

// The cursor block and its Ctrl forms as the BIOS reports them. With NumLock off the
// keypad's keys arrive under these names too.
struct CursorKey {
  const char* key;
  uint8_t plain, ctrl;
};
constexpr CursorKey kCursorKeys[] = {
    {"ArrowUp", 72, 72},   {"ArrowDown", 80, 80}, {"ArrowLeft", 75, 115}, {"ArrowRight", 77, 116},
    {"Home", 71, 119},     {"End", 79, 117},      {"PageUp", 73, 132},    {"PageDown", 81, 118},
    {"Insert", 82, 82},    {"Delete", 83, 83},
};

bool ascii_letter(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool is_fullscreen_toggle(const std::string& key, unsigned mod) {
  if (key == "F11") return true;
  return key == "Enter" && (mod & kAlt) && !(mod & (kCtrl | kShift | kMeta | kAltGraph));
}

HostKey host_key(const std::string& key, unsigned mod) {
  bool ctrl = mod & kCtrl, meta = mod & kMeta;
  if (ctrl == meta || (mod & (kAlt | kAltGraph)) || key.size() != 1) return HostKey::None;
  bool shift = mod & kShift;
  // Shift or Caps Lock give the capital.
  switch (key[0] | 0x20) {
    case 'z': return shift ? HostKey::Redo : HostKey::Undo;
    case 'y': return shift ? HostKey::None : HostKey::Redo;
    case 's': return shift ? HostKey::None : HostKey::Save;
    default: return HostKey::None;
  }
}

DomKeyResult dom_key_text(const std::string& key, unsigned mod, bool caps_lock) {
  const bool alt_gr = mod & kAltGraph;
  const bool shift = mod & kShift;
  // Some systems report AltGr as Ctrl+Alt as well; its character is what counts.
  const bool ctrl = (mod & kCtrl) && !alt_gr;
  const bool alt = (mod & kAlt) && !alt_gr;
  if (mod & kMeta) return {};

  for (const CursorKey& c : kCursorKeys)
    if (key == c.key) return alt ? DomKeyResult{} : DomKeyResult{true, scan(ctrl ? c.ctrl : c.plain)};
  if (ctrl || alt) return {};

  if (key == "Enter") return {true, "\r"};
  if (key == "Backspace") return {true, "\b"};
  if (key == "Tab") return {true, shift ? scan(15) : "\t"};
  if (key == "Escape") return {true, "\x1b"};

  // A printable key names its one character; named keys (F5, Shift, Dead...) are longer.
  const auto* s = reinterpret_cast<const unsigned char*>(key.c_str());
  if (!*s) return {};
  uint32_t cp = next_code_point(s);
  if (*s || cp < 32 || cp == 127) return {};
  if (ascii_letter(cp) && !alt_gr) {
    // The program's own Caps Lock decides the case; the system's is ignored.
    int index = (cp | 0x20) - 'a';
    char base = (caps_lock != shift) ? 'A' : 'a';
    return {true, std::string(1, static_cast<char>(base + index))};
  }
  int c = cp437_from_unicode(cp);
  if (c < 0) return {};
  return {true, std::string(1, static_cast<char>(c))};
}

}  // namespace platform::web
