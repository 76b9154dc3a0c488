/*
 * Checks how SDL keyboard events become the short strings the program reads as keys. A key press
 * goes to key_down_text, which answers for letters, editing keys and keys without a character, and
 * gives an empty string where the character is left to arrive as text. text_input_keys takes that
 * UTF-8 text and appends one code page 437 string for each character it accepts. The flag
 * from_key_down joins the two: while set, it makes the text event drop a letter that the key press
 * already gave.
 */
#include "platform/sdl/key_map.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::sdl;

// Zeroed first, so that fields the tests do not set hold no random values.
SDL_Keysym key(SDL_Keycode sym, SDL_Scancode code, Uint16 mod = KMOD_NONE) {
  SDL_Keysym k{};
  k.sym = sym;
  k.scancode = code;
  k.mod = mod;
  return k;
}

// The zero byte is made by count, since a "\0" literal would be read as an empty C string.
// scan(72) is the two bytes 0 and 72.
std::string scan(int code) { return std::string(1, '\0') + static_cast<char>(code); }

// Caps Lock and Shift cancel each other: with caps true, Q alone gives "Q" and Shift+Q gives "q".
TEST(KeyMap, LettersFollowTheProgramsCapsLockAndShift) {
  struct Case {
    Uint16 mod;
    bool caps;
    const char* text;
  } cases[] = {
      {KMOD_NONE, true, "Q"},  {KMOD_LSHIFT, true, "q"}, {KMOD_NONE, false, "q"},
      {KMOD_RSHIFT, false, "Q"},
      {KMOD_CAPS, false, "q"},  // the desktop's Caps Lock does not count
      {KMOD_CAPS | KMOD_LSHIFT, true, "q"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(key_down_text(key(SDLK_q, SDL_SCANCODE_Q, c.mod), c.caps), c.text)
        << "mod " << c.mod << " caps " << c.caps;
}

TEST(KeyMap, KeysWithoutACharacterGiveZeroAndTheScanCode) {
  // Modifiers can change the answer for one key: End gives 79 alone but 117 with Ctrl, and Tab
  // gives "\t" alone but a zero and 15 with Shift.
  struct Case {
    const char* name;
    SDL_Keysym k;
    // Not a const char*, which would end at the leading zero byte and compare as empty.
    std::string text;
  } cases[] = {
      {"up", key(SDLK_UP, SDL_SCANCODE_UP), scan(72)},
      {"down", key(SDLK_DOWN, SDL_SCANCODE_DOWN), scan(80)},
      {"left", key(SDLK_LEFT, SDL_SCANCODE_LEFT), scan(75)},
      {"right", key(SDLK_RIGHT, SDL_SCANCODE_RIGHT), scan(77)},
      {"home", key(SDLK_HOME, SDL_SCANCODE_HOME), scan(71)},
      {"end", key(SDLK_END, SDL_SCANCODE_END), scan(79)},
      {"pgup", key(SDLK_PAGEUP, SDL_SCANCODE_PAGEUP), scan(73)},
      {"pgdn", key(SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN), scan(81)},
      {"ins", key(SDLK_INSERT, SDL_SCANCODE_INSERT), scan(82)},
      {"del", key(SDLK_DELETE, SDL_SCANCODE_DELETE), scan(83)},
      {"ctrl-end", key(SDLK_END, SDL_SCANCODE_END, KMOD_LCTRL), scan(117)},
      {"keypad 8, NumLock off", key(SDLK_KP_8, SDL_SCANCODE_KP_8), scan(72)},
      {"keypad 1, NumLock off", key(SDLK_KP_1, SDL_SCANCODE_KP_1), scan(79)},
      {"keypad dot, NumLock off", key(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD), scan(83)},
      {"keypad 8, NumLock on (a digit, as text)", key(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM), ""},
      {"F1", key(SDLK_F1, SDL_SCANCODE_F1), scan(59)},
      {"shift-tab", key(SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT), scan(15)},
      {"alt-q", key(SDLK_q, SDL_SCANCODE_Q, KMOD_LALT), scan(16)},
      {"enter", key(SDLK_RETURN, SDL_SCANCODE_RETURN), "\r"},
      {"keypad enter", key(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), "\r"},
      {"backspace", key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), "\b"},
      {"tab", key(SDLK_TAB, SDL_SCANCODE_TAB), "\t"},
      {"esc", key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), "\x1b"},
      {"ctrl-c", key(SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL), "\x03"},
      {"shift alone", key(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT), ""},
      {"a digit (comes as text)", key(SDLK_1, SDL_SCANCODE_1), ""},
      {"AltGr with a letter (comes as text)", key(SDLK_q, SDL_SCANCODE_Q, KMOD_RALT), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(key_down_text(c.k, true), c.text) << c.name;
}

TEST(KeyMap, TextInputGivesTheOtherCharactersInCodePage437) {
  struct Case {
    const char* utf8;
    Uint16 mod;
    // An empty list means the text is dropped, as for a "1" with Ctrl or left Alt held.
    std::vector<std::string> keys;
  } cases[] = {
      {"1", KMOD_NONE, {"1"}},
      {" ", KMOD_NONE, {" "}},
      {"?", KMOD_LSHIFT, {"?"}},
      {"\xC3\xA9", KMOD_NONE, {"\x82"}},   // e acute
      {"\xC3\x9F", KMOD_NONE, {"\xE1"}},   // sharp s
      {"\xE2\x82\xAC", KMOD_RALT, {}},     // the euro sign is not in the set
      {"@", KMOD_RALT, {"@"}},             // AltGr+Q on a German keyboard
      {"q", KMOD_RALT, {"q"}},             // right Alt on a layout without AltGr
      {"1", KMOD_LCTRL, {}},
      {"1", KMOD_LALT, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> out;
    bool from_key_down = false;
    // Caps is on here, yet "q" with right Alt stays "q": the letter is taken as the layout sent
    // it.
    text_input_keys(c.utf8, c.mod, true, from_key_down, out);
    EXPECT_EQ(out, c.keys) << c.utf8;
  }
}

// An input method may send a letter as text with no key-down of its own.
TEST(KeyMap, LettersAreNeverTypedTwiceAndTheirCaseIsOursEvenAsText) {
  struct Case {
    const char* utf8;
    Uint16 mod;
    bool caps;
    bool from_key_down;
    // For "ab12" the flag uses up the "a"; the "b" then follows caps and becomes "B".
    std::vector<std::string> keys;
  } cases[] = {
      {"q", KMOD_NONE, true, true, {}},
      {"q", KMOD_NONE, true, false, {"Q"}},
      {"Q", KMOD_CAPS, true, false, {"Q"}},
      {"q", KMOD_CAPS | KMOD_LSHIFT, true, false, {"q"}},  // the desktop's Caps Lock does not count
      {"Q", KMOD_CAPS, false, false, {"q"}},
      {"Q", KMOD_RSHIFT, false, false, {"Q"}},
      {"ab12", KMOD_NONE, true, true, {"B", "1", "2"}},  // only the first came from the key-down
  };
  for (const Case& c : cases) {
    std::vector<std::string> out;
    // A copy, because the call changes the flag through a reference and the case is const.
    bool from_key_down = c.from_key_down;
    text_input_keys(c.utf8, c.mod, c.caps, from_key_down, out);
    EXPECT_EQ(out, c.keys) << c.utf8 << " mod " << c.mod << " caps " << c.caps;
    // The flag must be clear after the call, or the next letter that comes only as text would be
    // lost.
    EXPECT_FALSE(from_key_down) << c.utf8;
  }
}

}  // namespace
