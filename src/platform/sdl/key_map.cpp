#include "platform/sdl/key_map.h"

#include <cstdint>

#include "platform/cp437.h"

namespace platform::sdl {

// AltGr arrives as right Alt (or Mode on some X11 layouts); its characters come as text.
unsigned key_modifiers(Uint16 mod) {
  unsigned m = 0;
  if (mod & KMOD_SHIFT) m |= kShift;
  if (mod & KMOD_CTRL) m |= kCtrl;
  if (mod & KMOD_LALT) m |= kAlt;
  if (mod & KMOD_GUI) m |= kMeta;
  if (mod & (KMOD_RALT | KMOD_MODE)) m |= kAltGr;
  return m;
}

namespace {

std::string scan(int code) { return std::string(1, '\0') + static_cast<char>(code); }

// Scan codes of the letter keys by position, A to Z.
constexpr uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

struct Named {
  SDL_Keycode sym;
  SDL_Scancode keypad;  // the same key on the keypad with NumLock off
  NamedKey key;
};
constexpr Named kNamed[] = {
    {SDLK_UP, SDL_SCANCODE_KP_8, NamedKey::Up},         {SDLK_DOWN, SDL_SCANCODE_KP_2, NamedKey::Down},
    {SDLK_LEFT, SDL_SCANCODE_KP_4, NamedKey::Left},     {SDLK_RIGHT, SDL_SCANCODE_KP_6, NamedKey::Right},
    {SDLK_HOME, SDL_SCANCODE_KP_7, NamedKey::Home},     {SDLK_END, SDL_SCANCODE_KP_1, NamedKey::End},
    {SDLK_PAGEUP, SDL_SCANCODE_KP_9, NamedKey::PageUp}, {SDLK_PAGEDOWN, SDL_SCANCODE_KP_3, NamedKey::PageDown},
    {SDLK_INSERT, SDL_SCANCODE_KP_0, NamedKey::Insert}, {SDLK_DELETE, SDL_SCANCODE_KP_PERIOD, NamedKey::Delete},
    {SDLK_RETURN, SDL_SCANCODE_UNKNOWN, NamedKey::Enter}, {SDLK_RETURN2, SDL_SCANCODE_UNKNOWN, NamedKey::Enter},
    {SDLK_KP_ENTER, SDL_SCANCODE_UNKNOWN, NamedKey::Enter}, {SDLK_BACKSPACE, SDL_SCANCODE_UNKNOWN, NamedKey::Backspace},
    {SDLK_TAB, SDL_SCANCODE_UNKNOWN, NamedKey::Tab},    {SDLK_ESCAPE, SDL_SCANCODE_UNKNOWN, NamedKey::Escape},
};

}  // namespace

KeyPress key_press(const SDL_Keysym& key) {
  KeyPress k;
  k.mods = key_modifiers(key.mod);
  const bool num_lock = key.mod & KMOD_NUM;
  for (const Named& n : kNamed) {
    if (key.sym == n.sym || (n.keypad != SDL_SCANCODE_UNKNOWN && key.scancode == n.keypad && !num_lock)) {
      k.named = n.key;
      return k;
    }
  }
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) {
    k.named = static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (key.sym - SDLK_F1));
    return k;
  }
  // The keycode of a key that makes a character is that character.
  if (!(key.sym & SDLK_SCANCODE_MASK) && key.sym >= 32) k.ch = static_cast<uint32_t>(key.sym);
  return k;
}

std::string key_down_text(const SDL_Keysym& key, bool caps_lock) {
  KeyPress k = key_press(key);
  if (k.named != NamedKey::None) return key_text(k, caps_lock);
  if (!is_ascii_letter(k.ch)) return {};
  if ((k.mods & kAltGr) && !(k.mods & kAlt)) return {};
  int index = (k.ch | 0x20) - 'a';
  if (k.mods & kAlt) {
    int pos = key.scancode - SDL_SCANCODE_A;
    return scan(kLetterScan[pos >= 0 && pos < 26 ? pos : index]);
  }
  if ((k.mods & kCtrl) && !(k.mods & kAltGr)) return std::string(1, static_cast<char>(index + 1));
  return letter_text(k.ch, k.mods & kShift, caps_lock);
}

void text_input_keys(const char* utf8, Uint16 mod, bool caps_lock, bool& letter_from_key_down,
                     std::vector<std::string>& out) {
  const unsigned mods = key_modifiers(mod);
  // With Ctrl or Alt held the key-down already said what the key was.
  if ((mods & kAlt) || ((mods & kCtrl) && !(mods & kAltGr))) return;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  while (*s) {
    uint32_t cp = next_code_point(s);
    if (is_ascii_letter(cp) && !(mods & kAltGr) && letter_from_key_down) {
      letter_from_key_down = false;
      continue;
    }
    // The desktop's Caps Lock is in a letter's case; ours and Shift decide it.
    std::string text = key_text(KeyPress{NamedKey::None, cp, mods & (kShift | kAltGr)}, caps_lock);
    if (!text.empty()) out.push_back(std::move(text));
  }
}

}  // namespace platform::sdl
