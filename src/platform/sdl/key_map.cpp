#include "platform/sdl/key_map.h"

#include <cstdint>

#include "platform/cp437.h"

namespace platform::sdl {
namespace {

std::string scan(int code) { return std::string(1, '\0') + static_cast<char>(code); }

// AltGr arrives as right Alt (or Mode on some X11 layouts); its characters come as text.
bool alt_gr(Uint16 mod) { return (mod & (KMOD_RALT | KMOD_MODE)) != 0; }

// Scan codes of the letter keys by position, A to Z.
constexpr uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// The cursor block and its Ctrl forms as the BIOS reports them.
struct CursorKey {
  SDL_Keycode sym;
  SDL_Scancode keypad;  // the same key on the keypad with NumLock off
  uint8_t plain, ctrl;
};
constexpr CursorKey kCursorKeys[] = {
    {SDLK_UP, SDL_SCANCODE_KP_8, 72, 72},       {SDLK_DOWN, SDL_SCANCODE_KP_2, 80, 80},
    {SDLK_LEFT, SDL_SCANCODE_KP_4, 75, 115},    {SDLK_RIGHT, SDL_SCANCODE_KP_6, 77, 116},
    {SDLK_HOME, SDL_SCANCODE_KP_7, 71, 119},    {SDLK_END, SDL_SCANCODE_KP_1, 79, 117},
    {SDLK_PAGEUP, SDL_SCANCODE_KP_9, 73, 132},  {SDLK_PAGEDOWN, SDL_SCANCODE_KP_3, 81, 118},
    {SDLK_INSERT, SDL_SCANCODE_KP_0, 82, 82},   {SDLK_DELETE, SDL_SCANCODE_KP_PERIOD, 83, 83},
};

}  // namespace

bool is_fullscreen_toggle(const SDL_Keysym& key) {
  if (key.sym == SDLK_F11) return true;
  bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  return enter && (key.mod & KMOD_ALT) && !(key.mod & (KMOD_CTRL | KMOD_SHIFT));
}

HostKey host_key(const SDL_Keysym& key) {
  if (!(key.mod & KMOD_CTRL) || (key.mod & (KMOD_ALT | KMOD_GUI)) || alt_gr(key.mod)) return HostKey::None;
  bool shift = key.mod & KMOD_SHIFT;
  switch (key.sym) {
    case SDLK_z: return shift ? HostKey::Redo : HostKey::Undo;
    case SDLK_y: return shift ? HostKey::None : HostKey::Redo;
    case SDLK_s: return shift ? HostKey::None : HostKey::Save;
    default: return HostKey::None;
  }
}

std::string key_down_text(const SDL_Keysym& key, bool caps_lock) {
  const Uint16 mod = key.mod;
  const bool shift = mod & KMOD_SHIFT;
  const bool ctrl = (mod & KMOD_CTRL) && !alt_gr(mod);
  const bool alt = mod & KMOD_LALT;

  if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
    if (alt_gr(mod) && !(mod & KMOD_LALT)) return {};
    int index = key.sym - SDLK_a;
    if (alt) {
      int pos = key.scancode - SDL_SCANCODE_A;
      return scan(kLetterScan[pos >= 0 && pos < 26 ? pos : index]);
    }
    if (ctrl) return std::string(1, static_cast<char>(index + 1));
    char base = (caps_lock != shift) ? 'A' : 'a';
    return std::string(1, static_cast<char>(base + index));
  }

  const bool num_lock = mod & KMOD_NUM;
  for (const CursorKey& c : kCursorKeys) {
    if (key.sym == c.sym || (key.scancode == c.keypad && !num_lock))
      return scan(ctrl ? c.ctrl : c.plain);
  }

  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return "\r";
    case SDLK_BACKSPACE:
      return "\b";
    case SDLK_TAB:
      return shift ? scan(15) : "\t";
    case SDLK_ESCAPE:
      return "\x1b";
    default:
      break;
  }
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return scan(59 + (key.sym - SDLK_F1));
  return {};
}

void text_input_keys(const char* utf8, Uint16 mod, bool caps_lock, bool& letter_from_key_down,
                     std::vector<std::string>& out) {
  // With Ctrl or Alt held the key-down already said what the key was.
  if ((mod & KMOD_LALT) || ((mod & KMOD_CTRL) && !alt_gr(mod))) return;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  while (*s) {
    uint32_t cp = next_code_point(s);
    bool ascii_letter = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    // AltGr makes its letters as the layout says.
    if (ascii_letter && !alt_gr(mod)) {
      if (letter_from_key_down) {
        letter_from_key_down = false;
        continue;
      }
      // The desktop's Caps Lock is in this letter's case; ours and Shift decide it.
      char base = (caps_lock != ((mod & KMOD_SHIFT) != 0)) ? 'A' : 'a';
      out.emplace_back(1, static_cast<char>(base + (cp | 0x20) - 'a'));
      continue;
    }
    if (cp < 32 || cp == 127) continue;
    int code = cp437_from_unicode(cp);
    if (code >= 0) out.emplace_back(1, static_cast<char>(code));
  }
}

}  // namespace platform::sdl
