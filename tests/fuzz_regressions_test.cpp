// Inputs the fuzzers found troublesome, kept so they stay fixed.
#include "test_support.h"

namespace {

TEST(FuzzRegressions, ATileWithBackgroundRowsEndsInsteadOfRunningAway) {
  // Four zero rows in a row over a screen with a few border dots: the fill would carry the
  // same spans round for ever. It ends with the program's own error, at once.
  RunResult r = run_scene("runaway_tile",
                          "plot 10,10 7\nplot 11,10 7\nfill 5,5 2 7\nplot 05,10 7\nfill 5,5 1 7\n"
                          "tile 50,50 888888000000000000000000000000000017985793199683665928 7\n");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("error 6: Out of memory"), std::string::npos) << r.err;
}

}  // namespace
