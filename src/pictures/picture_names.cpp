#include "pictures/picture_names.h"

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
  if (page == 1 && number >= 1 && number <= 14) return page1[number - 1];
  if (page == 2 && number >= 1 && number <= 15) return page2[number - 1];
  return {};
}

std::string current_picture_name() {
  const WorkspaceState& w = workspace();
  if (w.sheet) return "drawing-sheet";
  return picture_name(w.page, w.picture);
}
