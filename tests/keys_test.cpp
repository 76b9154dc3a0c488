// The keys of both backends from one table: each case goes through the window's SDL events
// and through the browser's key events.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/sdl/key_map.h"
#include "platform/web/dom_keys.h"

namespace {

using namespace platform;

// The zero byte is made by a std::string constructor because a literal that begins with \0 would
// convert to an empty string. scan(72) is the two bytes 0 and 72.
std::string scan(int code) { return std::string(1, '\0') + static_cast<char>(code); }

// What a key did: a host shortcut, or the key texts it typed (empty: nothing).
struct Outcome {
  // When this is set the text stays empty: both through_ functions return at the shortcut, before
  // they ask for any text.
  HostKey host = HostKey::None;
  std::string text;
  bool operator==(const Outcome&) const = default;
};
Outcome typed(std::string text) { return {HostKey::None, std::move(text)}; }
Outcome host(HostKey h) { return {h, ""}; }
const Outcome kNothing{};

// Prints the text as byte numbers, since it can hold zero and control bytes that would not show in
// a failure message. The unsigned char makes "\x82" print as 130 and not as a negative number.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  os << "host " << static_cast<int>(o.host) << " text";
  for (unsigned char c : o.text) os << ' ' << static_cast<int>(c);
  return os;
}

// Either a named key or a character. Both through_ functions look at `named` first, so `ch` counts
// only while `named` is None.
struct Key {
  NamedKey named = NamedKey::None;
  uint32_t ch = 0;  // a letter in lower case; Shift gives the capital
  unsigned mods = 0;
};

// Encodes code points up to 0xFFFF, in one to three bytes. 0xE9 gives C3 A9 (233 >> 6 is 3, 233 &
// 63 is 0x29), and 0x20AC gives E2 82 AC.
std::string utf8(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 63));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 63));
    s += static_cast<char>(0x80 | (cp & 63));
  }
  return s;
}

// The key's character as a layout gives it, Shift included.
uint32_t shifted(const Key& k) { return (k.mods & kShift) && is_ascii_letter(k.ch) ? k.ch & ~0x20u : k.ch; }

// One named key in the three vocabularies of the test: ours, SDL's key code and the browser's key
// name.
struct SdlName {
  NamedKey key;
  SDL_Keycode sym;
  const char* dom;
};
// A named key needs a row here before a case can use it.
constexpr SdlName kNames[] = {
    {NamedKey::Up, SDLK_UP, "ArrowUp"},        {NamedKey::Left, SDLK_LEFT, "ArrowLeft"},
    {NamedKey::End, SDLK_END, "End"},          {NamedKey::Delete, SDLK_DELETE, "Delete"},
    {NamedKey::Enter, SDLK_RETURN, "Enter"},   {NamedKey::Tab, SDLK_TAB, "Tab"},
    {NamedKey::Escape, SDLK_ESCAPE, "Escape"}, {NamedKey::F1, SDLK_F1, "F1"},
    {NamedKey::F11, SDLK_F11, "F11"},
};
// An absent key records a failure but does not stop the test, so the first row is returned to keep
// the reference valid.
const SdlName& name_of(NamedKey k) {
  for (const SdlName& n : kNames)
    if (n.key == k) return n;
  ADD_FAILURE() << "no name for key " << static_cast<int>(k);
  return kNames[0];
}

// A key-down, then the text event SDL sends for a key with a character.
Outcome through_sdl(const Key& k) {
  // Zeroed, so a key outside ASCII, such as e acute, goes down with no key code and no scan code;
  // its character arrives only with the text event below.
  SDL_Keysym key{};
  // Shift, Ctrl, Alt and Meta are held as the left-hand keys; the right Alt stands for AltGr.
  key.mod = ((k.mods & kShift) ? KMOD_LSHIFT : 0) | ((k.mods & kCtrl) ? KMOD_LCTRL : 0) |
            ((k.mods & kAlt) ? KMOD_LALT : 0) | ((k.mods & kMeta) ? KMOD_LGUI : 0) |
            ((k.mods & kAltGr) ? KMOD_RALT : 0);
  if (k.named != NamedKey::None) {
    key.sym = name_of(k.named).sym;
  } else if (is_ascii_letter(k.ch)) {
    key.sym = static_cast<SDL_Keycode>(k.ch);
    // SDL numbers the letter scan codes in alphabetical order, so 'z' is SDL_SCANCODE_A + 25. This
    // needs `ch` in lower case.
    key.scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (k.ch - 'a'));
  } else if (k.ch >= 32 && k.ch < 127) {
    key.sym = static_cast<SDL_Keycode>(k.ch);
  }
  // Shortcuts are asked first, and a hit ends the key: its text is never fetched.
  if (HostKey h = host_key(sdl::key_press(key)); h != HostKey::None) return host(h);
  std::string text = sdl::key_down_text(key, true);
  // True when the key-down alone gave exactly one letter; text_input_keys is told so. The cast is
  // needed because isalpha is undefined for negative values, which a char of 0x80 and up can be.
  bool letter = text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]));
  // Named keys get no text event. For the others, the key-down text and the event's texts are
  // joined, so a key typed by both routes would show up doubled and fail its case.
  if (k.named == NamedKey::None) {
    std::vector<std::string> keys;
    sdl::text_input_keys(utf8(shifted(k)).c_str(), key.mod, true, letter, keys);
    for (const std::string& t : keys) text += t;
  }
  return typed(text);
}

// The browser gives one string for both sorts of key, a name such as "ArrowUp" or the character
// itself, so a single call yields the text and no second event is played.
Outcome through_dom(const Key& k) {
  std::string key = k.named != NamedKey::None ? name_of(k.named).dom : utf8(shifted(k));
  if (HostKey h = host_key(web::dom_key_press(key, k.mods)); h != HostKey::None) return host(h);
  return typed(web::dom_key_text(key, k.mods, true).text);
}

// Both routes pass true to their text calls, which is why a plain z is expected as "Z" and shift-z
// as "z". Control codes follow the alphabet: ctrl-shift-p is expected as 0x10, p being the 16th
// letter.
TEST(Keys, BothBackendsTypeTheSameKeysAndTakeTheSameShortcuts) {
  struct Case {
    const char* name;
    Key key;
    Outcome both;
    // Left empty, the browser must do the same as the window. kNothing is a value of its own: it
    // demands that the browser route yields no shortcut and no text.
    std::optional<Outcome> web = {};  // where the browser keeps the key for itself
  } cases[] = {
      {"F11", {NamedKey::F11}, host(HostKey::FullScreen)},
      {"alt-enter", {NamedKey::Enter, 0, kAlt}, host(HostKey::FullScreen)},
      {"right alt-enter", {NamedKey::Enter, 0, kAltGr}, host(HostKey::FullScreen)},
      {"shift-alt-enter is Enter", {NamedKey::Enter, 0, kShift | kAlt}, typed("\r"), kNothing},
      {"ctrl-alt-enter is Enter", {NamedKey::Enter, 0, kCtrl | kAlt}, typed("\r"), kNothing},
      {"cmd-alt-enter", {NamedKey::Enter, 0, kMeta | kAlt}, typed("\r"), kNothing},
      {"enter", {NamedKey::Enter}, typed("\r")},
      {"ctrl-z", {NamedKey::None, 'z', kCtrl}, host(HostKey::Undo)},
      {"ctrl-shift-z", {NamedKey::None, 'z', kCtrl | kShift}, host(HostKey::Redo)},
      {"ctrl-y", {NamedKey::None, 'y', kCtrl}, host(HostKey::Redo)},
      {"ctrl-s", {NamedKey::None, 's', kCtrl}, host(HostKey::Save)},
      {"cmd-z", {NamedKey::None, 'z', kMeta}, host(HostKey::Undo)},
      {"cmd-s", {NamedKey::None, 's', kMeta}, host(HostKey::Save)},
      {"ctrl-p", {NamedKey::None, 'p', kCtrl}, host(HostKey::Print)},
      {"cmd-p", {NamedKey::None, 'p', kMeta}, host(HostKey::Print)},
      {"ctrl-shift-p prints nothing", {NamedKey::None, 'p', kCtrl | kShift}, typed("\x10"), kNothing},
      {"ctrl-shift-s saves nothing", {NamedKey::None, 's', kCtrl | kShift}, typed("\x13"), kNothing},
      {"ctrl-shift-y", {NamedKey::None, 'y', kCtrl | kShift}, typed("\x19"), kNothing},
      {"ctrl-alt-z", {NamedKey::None, 'z', kCtrl | kAlt}, typed(scan(44)), kNothing},
      {"ctrl-cmd-z", {NamedKey::None, 'z', kCtrl | kMeta}, typed("\x1a"), kNothing},
      {"ctrl-altgr-z types the layout's letter", {NamedKey::None, 'z', kCtrl | kAltGr}, typed("z")},
      {"ctrl-x", {NamedKey::None, 'x', kCtrl}, typed("\x18"), kNothing},
      {"z with our Caps Lock", {NamedKey::None, 'z'}, typed("Z")},
      {"shift-z with our Caps Lock", {NamedKey::None, 'z', kShift}, typed("z")},
      {"a digit", {NamedKey::None, '7'}, typed("7")},
      {"e acute in code page 437", {NamedKey::None, 0xE9}, typed("\x82")},
      {"the euro sign, not in the set", {NamedKey::None, 0x20AC}, kNothing},
      {"DEL is no character", {NamedKey::None, 127}, kNothing},
      {"a control character", {NamedKey::None, 1}, kNothing},
      {"up", {NamedKey::Up}, typed(scan(72))},
      {"ctrl-left", {NamedKey::Left, 0, kCtrl}, typed(scan(115))},
      {"ctrl-end", {NamedKey::End, 0, kCtrl}, typed(scan(117))},
      {"alt-left", {NamedKey::Left, 0, kAlt}, typed(scan(75)), kNothing},
      {"delete", {NamedKey::Delete}, typed(scan(83))},
      {"shift-tab", {NamedKey::Tab, 0, kShift}, typed(scan(15))},
      {"escape", {NamedKey::Escape}, typed("\x1b")},
      {"F1", {NamedKey::F1}, typed(scan(59)), kNothing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(through_sdl(c.key), c.both) << "window: " << c.name;
    // value_or falls back to `both` only when the row names no browser outcome.
    EXPECT_EQ(through_dom(c.key), c.web.value_or(c.both)) << "browser: " << c.name;
  }
}

}  // namespace
