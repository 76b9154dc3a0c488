// Each built-in picture, recorded as a picture file by the build, reads back and draws the
// very pixels of its routine inside the canvas: the file format can say everything the
// pictures do. And the checker finds in them no area too small to aim at but the details
// drawn small on purpose.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "picture_check.h"
#include "pictures/picture_file.h"
#include "pictures/pictures.h"
#include "services/screen.h"
#include "test_support.h"
#include "workspace/canvas.h"
#include "workspace/main_screen.h"

namespace {

class BuiltinPictureFiles : public MachineTest {};

const char* const kFiles[2][15] = {
    {"page1_01_house", "page1_02_castle", "page1_03_tree", "page1_04_car", "page1_05_face", "page1_06_crayons",
     "page1_07_aeroplanes", "page1_08_outer_space", "page1_09_fish", "page1_10_sailing_ship",
     "page1_11_alphabet_blocks", "page1_12_fire_engine", "page1_13_rainbow", "page1_14_space_shuttle", nullptr},
    {"page2_01_animal_on_a_rock", "page2_02_computer", "page2_03_rabbit", "page2_04_lake", "page2_05_barn",
     "page2_06_grinning_figure", "page2_07_beach", "page2_08_town_traffic", "page2_09_shapes",
     "page2_10_hot_air_balloons", "page2_11_penguins", "page2_12_butterfly", "page2_13_steam_train",
     "page2_14_hearts", "page2_15_ripples"},
};

// Collects 486 by 270 colours row by row, so equal indexes in two results mean the same canvas
// position.
std::vector<uint8_t> canvas_pixels() {
  std::vector<uint8_t> out;
  for (int y = 29; y <= 298; ++y)
    for (int x = 14; x <= 499; ++x) out.push_back(pixel(x, y));
  return out;
}

// The files are recorded from the routines themselves, so this shows that the recorder and
// the reader agree, not that any picture is right: that is for the pictures' own tests.
TEST_F(BuiltinPictureFiles, ReadBackToThePixelsOfTheRoutinesThatRecordedThem) {
  for (int page = 1; page <= 2; ++page)
    for (int n = 1; n <= 15 && kFiles[page - 1][n - 1]; ++n) {
      const std::string name = kFiles[page - 1][n - 1];
      const std::string text = read_file(std::string(BUILTIN_PICTURES) + "/" + name + ".tvpic");
      PictureRefusal refusal;
      std::optional<OwnPicture> file = read_picture_file(name, text, refusal);
      ASSERT_TRUE(file) << describe(name, refusal);
      clear_canvas();
      draw_picture(page, n);
      reset_viewport();
      const std::vector<uint8_t> routine = canvas_pixels();
      clear_canvas();
      draw_own_picture(*file);
      EXPECT_TRUE(canvas_pixels() == routine) << name;
    }
}

// Areas under 30 pixels that are meant: eyes, noses, rivets, letters' counters. Any other is a
// sliver where two strokes meet, which a child cannot hit. Each as the checker reports it:
// the area's top-left pixel and its size.
struct SmallArea {
  const char* file;
  int x, y, pixels;
  const char* detail;
};

const SmallArea kIntendedSmallAreas[] = {
    {"page1_02_castle", 129, 73, 25, "flag on the left tower"},
    {"page1_02_castle", 249, 73, 25, "flag on the right tower"},
    {"page1_07_aeroplanes", 340, 62, 23, "counter of the Q on the first tail fin"},
    {"page1_07_aeroplanes", 90, 200, 23, "counter of the Q on the second tail fin"},
    {"page1_07_aeroplanes", 332, 200, 23, "counter of the Q on the third tail fin"},
    {"page1_08_outer_space", 35, 118, 11, "knob of the saucer's left aerial"},
    {"page1_08_outer_space", 67, 118, 11, "knob of the saucer's right aerial"},
    {"page1_09_fish", 205, 78, 23, "smallest bubble"},
    {"page1_09_fish", 357, 78, 11, "pupil"},
    {"page1_09_fish", 171, 88, 11, "pupil"},
    {"page1_09_fish", 142, 171, 11, "pupil"},
    {"page1_09_fish", 211, 255, 11, "pupil"},
    {"page1_09_fish", 327, 265, 11, "pupil"},
    {"page2_01_animal_on_a_rock", 161, 110, 11, "left pupil"},
    {"page2_01_animal_on_a_rock", 193, 110, 11, "right pupil"},
    {"page2_02_computer", 385, 242, 23, "keyhole of the lock"},
    {"page2_03_rabbit", 255, 153, 23, "nose"},
    {"page2_03_rabbit", 256, 163, 28, "the two front teeth"},
    {"page2_04_lake", 224, 193, 11, "top of the left jetty post"},
    {"page2_04_lake", 288, 193, 11, "top of the right jetty post"},
    {"page2_05_barn", 426, 69, 11, "sun's left eye"},
    {"page2_05_barn", 444, 69, 11, "sun's right eye"},
    {"page2_10_hot_air_balloons", 429, 68, 23, "sun's left eye"},
    {"page2_10_hot_air_balloons", 449, 68, 23, "sun's right eye"},
    {"page2_10_hot_air_balloons", 439, 78, 11, "sun's nose"},
    {"page2_11_penguins", 87, 175, 25, "first penguin's beak"},
    {"page2_11_penguins", 86, 193, 25, "left half of the bow tie"},
    {"page2_11_penguins", 96, 193, 25, "right half of the bow tie"},
    {"page2_11_penguins", 217, 187, 16, "second penguin's beak"},
    {"page2_11_penguins", 327, 185, 11, "bobble of the hat"},
    {"page2_11_penguins", 320, 208, 22, "third penguin's left eye"},
    {"page2_11_penguins", 334, 208, 22, "third penguin's right eye"},
    {"page2_11_penguins", 326, 214, 9, "third penguin's beak"},
    {"page2_11_penguins", 428, 195, 16, "fourth penguin's beak"},
    {"page2_12_butterfly", 245, 84, 11, "left pupil"},
    {"page2_12_butterfly", 265, 84, 11, "right pupil"},
    {"page2_12_butterfly", 255, 92, 11, "nose"},
    {"page2_13_steam_train", 101, 203, 11, "rivet"},
    {"page2_13_steam_train", 119, 203, 11, "rivet"},
    {"page2_13_steam_train", 137, 203, 11, "rivet"},
    {"page2_13_steam_train", 155, 203, 11, "rivet"},
    {"page2_13_steam_train", 173, 203, 11, "rivet"},
    {"page2_13_steam_train", 191, 203, 11, "rivet"},
};

// The counters of the printed letters, which the checker tells apart from small areas.
const SmallArea kLetterHoles[] = {
    {"page1_04_car", 43, 161, 4, "counter of the P of Pop."},
    {"page1_04_car", 90, 161, 6, "upper half of the slashed 0"},
    {"page1_04_car", 50, 163, 6, "counter of the o"},
    {"page1_04_car", 59, 163, 4, "counter of the p"},
    {"page1_04_car", 92, 164, 3, "lower half of the slashed 0"},
};

TEST_F(BuiltinPictureFiles, HaveNoSmallAreasButTheDetailsDrawnSmallOnPurpose) {
  // The checker's own screen: the main screen around the canvas, whose frame closes the edge.
  clear_screen();
  draw_main_screen();
  for (const auto& page : kFiles)
    for (const char* file : page) {
      if (!file) continue;
      const std::string name = file;
      PictureRefusal refusal;
      std::optional<OwnPicture> picture =
          read_picture_file(name, read_file(std::string(BUILTIN_PICTURES) + "/" + name + ".tvpic"), refusal);
      ASSERT_TRUE(picture) << describe(name, refusal);
      const PictureCheck check = check_picture(*picture);
      const std::vector<PictureCheck::Area>& found = check.small;
      for (const SmallArea& a : kLetterHoles) {
        if (name != a.file) continue;
        EXPECT_TRUE(std::any_of(check.letter_holes.begin(), check.letter_holes.end(), [&](const auto& f) {
          return f.x == a.x && f.y == a.y && f.pixels == a.pixels;
        })) << name << ": the " << a.detail << " at (" << a.x << ", " << a.y << ") is not a letter's hole of " << a.pixels << " px";
      }
      auto same = [&](const SmallArea& a, const PictureCheck::Area& f) {
        return name == a.file && f.x == a.x && f.y == a.y && f.pixels == a.pixels;
      };
      for (const SmallArea& a : kIntendedSmallAreas) {
        if (name != a.file) continue;
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const auto& f) { return same(a, f); }))
            << name << ": the " << a.detail << " at (" << a.x << ", " << a.y << ") is no longer " << a.pixels << " px";
      }
      for (const PictureCheck::Area& f : found)
        EXPECT_TRUE(std::any_of(std::begin(kIntendedSmallAreas), std::end(kIntendedSmallAreas),
                                [&](const SmallArea& a) { return same(a, f); }))
            << name << ": an area of " << f.pixels << " px at (" << f.x << ", " << f.y << ") that no one meant";
    }
}

}  // namespace
