/*
 * Two tables of key presses pin down how dom_key_text turns a browser's key name, modifier bits
 * and a caps flag into key text. Rows in the first must be handled and give an exact text; rows in
 * the second must come back unhandled.
 */
#include "platform/web/dom_keys.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace platform::web;

// The zero byte is built by count because a literal beginning with \0 would convert to an empty
// string; scan(72) is two bytes, 0 then 72.
std::string scan(int code) { return std::string(1, '\0') + static_cast<char>(code); }

TEST(DomKeys, GiveTheKeyTextsOfTheDesktopWindow) {
  struct Case {
    const char* key;
    unsigned mod;
    // Together with Shift this decides a letter's case, whatever case the key name has: "Q"
    // without Shift and with caps false gives "q".
    bool caps;
    std::string text;
  } cases[] = {
      {"q", 0, true, "Q"},          {"Q", kShift, true, "q"},  {"q", 0, false, "q"},
      {"Q", kShift, false, "Q"},
      {"Q", 0, false, "q"},  // the system's Caps Lock does not count
      {"1", 0, true, "1"},          {" ", 0, true, " "},       {"!", kShift, true, "!"},
      {"\xC3\xA9", 0, true, "\x82"},  // é in code page 437
      {"@", kAltGr | kCtrl | kAlt, true, "@"},
      {"ArrowUp", 0, true, scan(72)},  {"ArrowDown", 0, true, scan(80)}, {"ArrowLeft", 0, true, scan(75)},
      {"ArrowRight", 0, true, scan(77)}, {"Home", 0, true, scan(71)},     {"End", 0, true, scan(79)},
      {"PageUp", 0, true, scan(73)},   {"PageDown", 0, true, scan(81)},  {"Insert", 0, true, scan(82)},
      {"Delete", 0, true, scan(83)},   {"End", kCtrl, true, scan(117)},  {"ArrowLeft", kCtrl, true, scan(115)},
      {"Enter", 0, true, "\r"},       {"Backspace", 0, true, "\b"},     {"Tab", 0, true, "\t"},
      {"Tab", kShift, true, scan(15)}, {"Escape", 0, true, "\x1b"},
  };
  for (const Case& c : cases) {
    DomKeyResult r = dom_key_text(c.key, c.mod, c.caps);
    EXPECT_TRUE(r.handled) << c.key << " mod " << c.mod;
    EXPECT_EQ(r.text, c.text) << c.key << " mod " << c.mod << " caps " << c.caps;
  }
}

// Ctrl alone doesn't decide: Ctrl+r is refused here, while Ctrl+ArrowLeft gives scan(115) above.
TEST(DomKeys, LeaveTheBrowsersShortcutsAndUnusedKeysToIt) {
  struct Case {
    const char* key;
    unsigned mod;
  } cases[] = {
      {"r", kCtrl},  {"c", kMeta}, {"ArrowLeft", kAlt}, {"f", kAlt},  {"F5", 0},   {"F1", 0},
      {"Shift", kShift}, {"Dead", 0}, {"Unidentified", 0}, {"\xE2\x82\xAC", 0},  // € has no code page 437 code
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_FALSE(dom_key_text(c.key, c.mod, true).handled) << c.key << " mod " << c.mod;
}

}  // namespace
