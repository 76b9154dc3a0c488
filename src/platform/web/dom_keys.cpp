#include "platform/web/dom_keys.h"

#include <cstdint>

#include "platform/cp437.h"

namespace platform::web {
namespace {

struct Named {
  const char* name;
  NamedKey key;
};
// With NumLock off the keypad's keys arrive under these names too.
constexpr Named kNamed[] = {
    {"ArrowUp", NamedKey::Up},     {"ArrowDown", NamedKey::Down},     {"ArrowLeft", NamedKey::Left},
    {"ArrowRight", NamedKey::Right}, {"Home", NamedKey::Home},        {"End", NamedKey::End},
    {"PageUp", NamedKey::PageUp},  {"PageDown", NamedKey::PageDown},  {"Insert", NamedKey::Insert},
    {"Delete", NamedKey::Delete},  {"Enter", NamedKey::Enter},        {"Backspace", NamedKey::Backspace},
    {"Tab", NamedKey::Tab},        {"Escape", NamedKey::Escape},      {"F1", NamedKey::F1},
    {"F2", NamedKey::F2},          {"F3", NamedKey::F3},              {"F4", NamedKey::F4},
    {"F5", NamedKey::F5},          {"F6", NamedKey::F6},              {"F7", NamedKey::F7},
    {"F8", NamedKey::F8},          {"F9", NamedKey::F9},              {"F10", NamedKey::F10},
    {"F11", NamedKey::F11},        {"F12", NamedKey::F12},
};

bool is_cursor_key(NamedKey k) { return k >= NamedKey::Up && k <= NamedKey::Delete; }

}  // namespace

KeyPress dom_key_press(const std::string& key, unsigned mods) {
  KeyPress k;
  k.mods = mods;
  for (const Named& n : kNamed) {
    if (key == n.name) {
      k.named = n.key;
      return k;
    }
  }
  // A printable key names its one character; other named keys (Shift, Dead...) are longer.
  const auto* s = reinterpret_cast<const unsigned char*>(key.c_str());
  if (!*s) return k;
  uint32_t cp = next_code_point(s);
  if (!*s) k.ch = cp;
  return k;
}

DomKeyResult dom_key_text(const std::string& key, unsigned mod, bool caps_lock) {
  // Some systems report AltGr as Ctrl+Alt as well; its character is what counts.
  const bool alt_gr = mod & kAltGr;
  const bool ctrl = (mod & kCtrl) && !alt_gr;
  const bool alt = (mod & kAlt) && !alt_gr;
  if (mod & kMeta) return {};
  KeyPress k = dom_key_press(key, mod);
  if (is_cursor_key(k.named)) {
    if (alt) return {};
  } else if (ctrl || alt || (k.named >= NamedKey::F1 && k.named <= NamedKey::F12)) {
    return {};
  }
  std::string text = key_text(k, caps_lock);
  if (text.empty()) return {};
  return {true, text};
}

}  // namespace platform::web
