// Each built-in picture, written as a picture file, reads back and draws the very pixels of
// its routine inside the canvas: the file format can say everything the pictures do.
#include <string>
#include <vector>

#include "pictures/picture_file.h"
#include "pictures/pictures.h"
#include "services/screen.h"
#include "test_support.h"
#include "workspace/canvas.h"

namespace {

class BuiltinPictureFiles : public MachineTest {};

// Collects 486 by 270 colours row by row, so equal indexes in two results mean the same canvas
// position.
std::vector<uint8_t> canvas_pixels() {
  std::vector<uint8_t> out;
  for (int y = 29; y <= 298; ++y)
    for (int x = 14; x <= 499; ++x) out.push_back(pixel(x, y));
  return out;
}

// Draws each picture twice, first by its routine and then from its file, and compares the two
// canvases.
TEST_F(BuiltinPictureFiles, DrawTheSamePixelsAsTheirRoutines) {
  // Page 1 has fourteen pictures; the nullptr in its fifteenth place ends the inner loop.
  const char* files[2][15] = {
      {"page1_01_house", "page1_02_castle", "page1_03_tree", "page1_04_car", "page1_05_face", "page1_06_crayons",
       "page1_07_aeroplanes", "page1_08_outer_space", "page1_09_fish", "page1_10_sailing_ship",
       "page1_11_alphabet_blocks", "page1_12_fire_engine", "page1_13_rainbow", "page1_14_space_shuttle", nullptr},
      {"page2_01_animal_on_a_rock", "page2_02_computer", "page2_03_rabbit", "page2_04_lake", "page2_05_barn",
       "page2_06_grinning_figure", "page2_07_beach", "page2_08_town_traffic", "page2_09_shapes",
       "page2_10_hot_air_balloons", "page2_11_penguins", "page2_12_butterfly", "page2_13_steam_train",
       "page2_14_hearts", "page2_15_ripples"},
  };
  for (int page = 1; page <= 2; ++page)
    for (int n = 1; n <= 15 && files[page - 1][n - 1]; ++n) {
      const std::string name = files[page - 1][n - 1];
      const std::string text = read_file(std::string(BUILTIN_PICTURES) + "/" + name + ".tvpic");
      PictureRefusal refusal;
      std::optional<OwnPicture> file = read_picture_file(name, text, refusal);
      // ASSERT rather than EXPECT, because the file is dereferenced below and an empty optional
      // must not get that far.
      ASSERT_TRUE(file) << describe(name, refusal);
      clear_canvas();
      draw_picture(page, n);
      // Reset before reading back, so a viewport set by the routine cannot influence the reading
      // or the next clearing.
      reset_viewport();
      const std::vector<uint8_t> routine = canvas_pixels();
      // Without this second clearing the routine's pixels would remain and hide anything the file
      // fails to draw.
      clear_canvas();
      draw_own_picture(*file);
      // Comparing inside EXPECT_TRUE keeps a failure message to the picture's name instead of
      // dumping the pixel vectors, and the remaining pictures still run.
      EXPECT_TRUE(canvas_pixels() == routine) << name;
    }
}

}  // namespace
