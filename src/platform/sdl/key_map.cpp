#include "platform/sdl/key_map.h"

#include <cstdint>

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

// Code page 437 from 128 on, as Unicode.
constexpr uint16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

int cp437_from_unicode(uint32_t cp) {
  if (cp < 128) return static_cast<int>(cp);
  for (int i = 0; i < 128; ++i)
    if (kCp437High[i] == cp) return 128 + i;
  return -1;
}

// Decodes one UTF-8 sequence at s, advancing it; malformed bytes decode as U+FFFD.
uint32_t next_code_point(const unsigned char*& s) {
  uint32_t c = *s++;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (c >= 0x80 && extra == 0) return 0xFFFD;
  c &= 0x7F >> extra;
  for (int i = 0; i < extra; ++i) {
    if ((*s & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (*s++ & 0x3F);
  }
  return c;
}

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
