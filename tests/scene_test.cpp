// The scene renderer: each call on a fresh screen, what it refuses, and what it writes.
#include "test_support.h"

namespace {

struct SceneCase {
  const char* name;
  const char* scene;
  int x, y;
  int colour;  // expected at (x, y) in the raw page
};

TEST(Scene, PageCallsAndClearLeaveTheirPixels) {
  const SceneCase cases[] = {
      {"plot", "plot 10,10 4\n", 10, 10, 4},
      {"clear wipes", "fillbox 0,0 20,20 5\nclear\n", 10, 10, 0},
      // Page 1 keeps a copy of page 0 that survives a clear.
      {"copy_page round trip", "fillbox 0,0 20,20 5\ncopy_page 0 1\nclear\ncopy_page 1 0\n", 10, 10, 5},
  };
  int n = 0;
  for (const SceneCase& c : cases) {
    std::string raw = temp_path("scene_" + std::to_string(n++) + ".raw");
    RunResult r = run_scene("page_calls", c.scene, "--raw " + raw);
    ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
    std::string bytes = read_file(raw);
    ASSERT_EQ(bytes.size(), 224000u) << c.name;
    EXPECT_EQ(static_cast<uint8_t>(bytes[c.y * 640 + c.x]), c.colour) << c.name;
  }
}

TEST(Scene, AnUnknownCallIsMalformed) {
  RunResult r = run_scene("unknown", "plot 1,1 7\nsparkle 3\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown call 'sparkle'"), std::string::npos) << r.err;
}

}  // namespace
