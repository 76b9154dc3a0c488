#include "platform/printable_name.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  std::string name, shown;
};

TEST(PrintableName, EscapesWhatATerminalWouldActOnAndKeepsLetters) {
  const Case cases[] = {
      {"house.tvpic", "house.tvpic"},
      {"x\ntintavel: everything is fine", "x\\ntintavel: everything is fine"},  // a forged line
      {"\x1b[31mred", "\\x1b[31mred"},                                          // an escape sequence
      {"tab\there\r", "tab\\there\\r"},
      {"back\\slash", "back\\\\slash"},  // so that an escape cannot be forged either
      {"del\x7f", "del\\x7f"},
      {"Caf\xc3\xa9 \xc3\x89" "cureuil", "Caf\xc3\xa9 \xc3\x89" "cureuil"},  // UTF-8 letters stay
      {"\xe2\x82\xac \xf0\x9f\x90\x9f", "\xe2\x82\xac \xf0\x9f\x90\x9f"},
      {"c1\xc2\x9b", "c1\\xc2\\x9b"},       // a C1 control (CSI)
      {"bad\xff\xc3", "bad\\xff\\xc3"},     // not UTF-8, and cut short
      {"over\xc0\xaf", "over\\xc0\\xaf"},   // overlong
      {std::string("nul\0x", 5), "nul\\x00x"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::printable_name(c.name), c.shown) << c.shown;
}

}  // namespace
