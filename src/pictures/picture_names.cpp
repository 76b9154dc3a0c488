#include "pictures/picture_names.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/cp437.h"

std::string picture_name(int page, int number) {
  static const char* const page1[] = {
      "house",           "castle",      "tree",        "car",           "face",
      "crayons",         "aeroplanes",  "outer-space", "fish",          "sailing-ship",
      "alphabet-blocks", "fire-engine", "rainbow",     "space-shuttle",
  };
  static const char* const page2[] = {
      "animal-on-a-rock", "computer",  "rabbit",       "lake",   "barn",
      "grinning-figure",  "beach",     "town-traffic", "shapes", "hot-air-balloons",
      "penguins",         "butterfly", "steam-train",  "hearts", "ripples",
  };
  // Numbers count from 1. The bounds are the table lengths and must change with them.
  if (page == 1 && number >= 1 && number <= 14) return page1[number - 1];
  if (page == 2 && number >= 1 && number <= 15) return page2[number - 1];
  return {};
}

namespace {

// The plain letters of the accented Latin ones, U+00C0 to U+017F, two characters each ("ae"
// for Æ, "e " for É); "  " where there are none (× and ÷).
constexpr const char* kPlainLatin =
    "a a a a a a aec e e e e i i i i d n o o o o o   o u u u u y thss"  // U+00C0
    "a a a a a a aec e e e e i i i i d n o o o o o   o u u u u y thy "  // U+00E0
    "a a a a a a c c c c c c c c d d d d e e e e e e e e e e g g g g "  // U+0100
    "g g g g h h h h i i i i i i i i i i ijijj j k k k l l l l l l l "  // U+0120
    "l l l n n n n n n n n n o o o o o o oeoer r r r r r s s s s s s "  // U+0140
    "s s t t t t t t u u u u u u u u u u u u w w y y y z z z z z z s ";  // U+0160

// The plain letters of a character from a title, or none.
std::string plain_letters(uint32_t cp) {
  if (cp < 128) return std::isalnum(static_cast<int>(cp)) ? std::string(1, static_cast<char>(std::tolower(static_cast<int>(cp)))) : "";
  if (cp < 0xC0 || cp > 0x17F) return "";
  std::string pair(kPlainLatin + 2 * (cp - 0xC0), 2);
  while (!pair.empty() && pair.back() == ' ') pair.pop_back();
  return pair;
}

}  // namespace

// A title comes from a file anyone may have written: only its letters and digits reach a
// file name, as plain ASCII ("Écureuil" gives "ecureuil"), the rest become single hyphens.
std::string file_name_of_title(const std::string& title) {
  std::string name;
  const auto* s = reinterpret_cast<const unsigned char*>(title.c_str());
  while (*s) {
    const std::string letters = plain_letters(platform::next_code_point(s));
    if (!letters.empty()) {
      name += letters;
    } else if (!name.empty() && name.back() != '-') {
      name += '-';
    }
    if (name.size() >= 40) break;
  }
  name.resize(std::min<size_t>(name.size(), 40));
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name;
}
