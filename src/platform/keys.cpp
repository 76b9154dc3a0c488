#include "platform/keys.h"

#include "platform/cp437.h"

namespace platform {
namespace {

std::string scan(int code) { return std::string(1, '\0') + static_cast<char>(code); }

// The cursor block and its Ctrl forms as the BIOS reports them.
struct CursorKey {
  NamedKey key;
  uint8_t plain, ctrl;
};
constexpr CursorKey kCursorKeys[] = {
    {NamedKey::Up, 72, 72},       {NamedKey::Down, 80, 80},      {NamedKey::Left, 75, 115},
    {NamedKey::Right, 77, 116},   {NamedKey::Home, 71, 119},     {NamedKey::End, 79, 117},
    {NamedKey::PageUp, 73, 132},  {NamedKey::PageDown, 81, 118}, {NamedKey::Insert, 82, 82},
    {NamedKey::Delete, 83, 83},
};

std::string named_text(NamedKey key, unsigned mods) {
  // Some systems report AltGr as Ctrl+Alt as well.
  bool ctrl = (mods & kCtrl) && !(mods & kAltGr);
  for (const CursorKey& c : kCursorKeys)
    if (key == c.key) return scan(ctrl ? c.ctrl : c.plain);
  switch (key) {
    case NamedKey::Enter: return "\r";
    case NamedKey::Backspace: return "\b";
    case NamedKey::Tab: return (mods & kShift) ? scan(15) : "\t";
    case NamedKey::Escape: return "\x1b";
    default: break;
  }
  if (key >= NamedKey::F1 && key <= NamedKey::F10)
    return scan(59 + static_cast<int>(key) - static_cast<int>(NamedKey::F1));
  return {};
}

}  // namespace

bool is_ascii_letter(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string letter_text(uint32_t letter, bool shift, bool caps_lock) {
  char base = (caps_lock != shift) ? 'A' : 'a';
  return std::string(1, static_cast<char>(base + (letter | 0x20) - 'a'));
}

HostKey host_key(const KeyPress& key) {
  const unsigned m = key.mods;
  if (key.named == NamedKey::F11) return HostKey::FullScreen;
  // Either Alt; with Shift, Ctrl or the system key it is some other shortcut.
  if (key.named == NamedKey::Enter)
    return (m & (kAlt | kAltGr)) && !(m & (kShift | kCtrl | kMeta)) ? HostKey::FullScreen : HostKey::None;
  // Ctrl or Cmd, not both; by the letter of the layout, not the key's place.
  bool command = ((m & kCtrl) != 0) != ((m & kMeta) != 0);
  if (!command || (m & (kAlt | kAltGr)) || key.named != NamedKey::None || !is_ascii_letter(key.ch))
    return HostKey::None;
  bool shift = m & kShift;
  switch (key.ch | 0x20) {
    case 'z': return shift ? HostKey::Redo : HostKey::Undo;
    case 'y': return shift ? HostKey::None : HostKey::Redo;
    case 's': return shift ? HostKey::None : HostKey::Save;
    case 'p': return shift ? HostKey::None : HostKey::Print;
    default: return HostKey::None;
  }
}

std::string key_text(const KeyPress& key, bool caps_lock) {
  if (key.named != NamedKey::None) return named_text(key.named, key.mods);
  // AltGr makes its letters as the layout says.
  if (is_ascii_letter(key.ch) && !(key.mods & kAltGr)) return letter_text(key.ch, key.mods & kShift, caps_lock);
  // Control characters and DEL are keys of their own, never typed as characters.
  if (key.ch < 32 || key.ch == 127) return {};
  int code = cp437_from_unicode(key.ch);
  if (code < 0) return {};
  return std::string(1, static_cast<char>(code));
}

}  // namespace platform
