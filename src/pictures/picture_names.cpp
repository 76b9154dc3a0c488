/*
 * Works out the name a picture goes by in saved files. Pages 1 and 2 take theirs from fixed
 * tables, page 3 derives one from the title of the chosen picture, and the drawing sheet has a
 * name of its own.
 */
#include "pictures/picture_names.h"

#include <cctype>

#include "pictures/chooser.h"
#include "workspace/workspace_state.h"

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

// A title comes from a file anyone may have written: only letters and digits of it reach a
// file name, the rest become single hyphens.
std::string file_name_of_title(const std::string& title) {
  std::string name;
  for (unsigned char c : title) {
    // Bytes from 128 up count as separators, so "Été 2" becomes "t-2".
    if (std::isalnum(c) && c < 128) {
      name += static_cast<char>(std::tolower(c));
    } else if (!name.empty() && name.back() != '-') {
      name += '-';
    }
    // Stops at 40 characters; a hyphen left at the end by the cut is removed below.
    if (name.size() >= 40) break;
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name;
}

std::string current_picture_name() {
  const WorkspaceState& w = workspace();
  // The sheet comes first, since it takes precedence over whatever page and picture are set.
  if (w.sheet) return "drawing-sheet";
  if (w.page == 3) {
    std::string name = file_name_of_title(chosen_picture_title());
    // A title without ASCII letters or digits leaves nothing, so picture 3 is then called
    // "my-picture-3".
    return name.empty() ? "my-picture-" + std::to_string(w.picture) : name;
  }
  return picture_name(w.page, w.picture);
}
