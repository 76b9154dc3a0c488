// Whatever a test leaves behind, the next one in the same process starts clean. Both cases
// check, then litter: run in one process (the shuffled run), whichever comes second finds
// the first one's litter unless it was swept away.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "pictures/arriving_pictures.h"
#include "pictures/own_pictures.h"
#include "services/host.h"
#include "services/keyboard.h"
#include "services/screen.h"
#include "test_support.h"
#include "workspace/timer.h"
#include "workspace/undo_history.h"
#include "workspace/workspace_state.h"

namespace {

class FreshState : public MachineTest {
 protected:
  void expect_clean() {
    const char* home = std::getenv("HOME");
    ASSERT_TRUE(home);
    EXPECT_EQ(std::string(home), test_home());
    EXPECT_TRUE(std::filesystem::is_empty(home));
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "TINTAVEL_LITTER"}) EXPECT_EQ(std::getenv(v), nullptr) << v;
    EXPECT_EQ(own_picture_count(), 0);
    EXPECT_FALSE(take_arriving_pictures()) << "a picture still arriving";
    EXPECT_FALSE(undo_step()) << "an undo history";
    EXPECT_EQ(read_key(), "");
    EXPECT_EQ(timer_minutes(), 0);
    EXPECT_EQ(workspace().picture, 0);
    EXPECT_EQ(workspace().page, 1);
    EXPECT_EQ(workspace().activity, Activity::Title);
    EXPECT_EQ(host_status().hint, "");
  }
  void litter() {
    setenv("TINTAVEL_LITTER", "1", 1);
    setenv("XDG_DATA_HOME", "/nowhere", 1);
    setenv("HOME", "/nowhere", 1);
    std::ofstream(test_home() + "/left-behind") << "x";
    ASSERT_TRUE(add_own_picture("ring.tvpic", "title Ring\ncircle 256,160 100 7\n"));
    OwnPicture arriving = own_picture(1);
    arriving.name = "dropped.tvpic";
    arrive_own_picture(arriving);
    begin_step();
    fill_box(at(10, 10), at(20, 20), 4);
    end_step();
    push_key("5");
    push_key("\r");
    set_timer();  // takes both keys
    workspace().picture = 3;
    workspace().page = 2;
    set_activity(Activity::Prompt);
  }
};

TEST_F(FreshState, FindsNothingOfTheTestBefore) {
  expect_clean();
  litter();
}

TEST_F(FreshState, FindsNothingOfTheTestBeforeEither) {
  expect_clean();
  litter();
}

}  // namespace
