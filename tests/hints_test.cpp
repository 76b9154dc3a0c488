// What the host is told the keys are free for: with the keyboard pointer, arrows and Enter
// steer and press only where the program reads no keys, and everywhere it waits for a press.
#include "workspace/hints.h"

#include "test_support.h"

namespace {

TEST(Hints, TheKeysAreFreeWhereverTheProgramWaitsForAPressAndReadsNoKeys) {
  struct Case {
    Activity activity;
    bool keys_free;
  } cases[] = {
      {Activity::Chooser, true}, {Activity::Colouring, true}, {Activity::Sheet, true},
      {Activity::Prompt, true},  // the YES/NO prompt answers only to a press
      {Activity::Title, false},  {Activity::Timer, false},     {Activity::Pen, false},
      {Activity::Saver, false},  {Activity::Closing, false},
  };
  for (const Case& c : cases) EXPECT_EQ(host_status_for(c.activity).keys_free, c.keys_free) << activity_name(c.activity);
}

}  // namespace
