/*
 * Queues keys and then calls input_number, checking the number it returns, the text it leaves on
 * the screen and where the cursor ends. All keys have to be queued before the call, since nothing
 * supplies more while it runs; a line that is refused therefore needs a good one queued behind it.
 * The tests with a table call SetUp again for every row, so one row does not continue from the
 * screen and keys of the row before.
 */
#include "services/line_input.h"

#include <string>
#include <vector>

#include "services/keyboard.h"
#include "services/text.h"
#include "test_support.h"

namespace {

class LineInput : public MachineTest {
 protected:
  // One string is one key press, so "12" must be given as "1", "2". Scan keys are strings as well
  // and mix freely with characters.
  void type(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) push_key(k);
  }
};

const std::string kLeft = scan_key(75), kRight = scan_key(77), kHome = scan_key(71), kEnd = scan_key(79),
                  kIns = scan_key(82), kDel = scan_key(83), kCtrlEnd = scan_key(117);

// Typing overwrites by default: after 19 and Left the cursor is on the 9, and 2 replaces it to
// give 12. The range is that of a signed 16-bit number and applies after rounding, so 32767.4 is
// still accepted as 32767.
TEST_F(LineInput, ReadsTheNumberOfTheLine) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    int expected;
  } cases[] = {
      {"empty line", {"\r"}, 0},
      {"digits", {"4", "5", "\r"}, 45},
      {"blanks around", {" ", "1", "2", " ", "\r"}, 12},
      {"negative", {"-", "3", "\r"}, -3},
      {"fraction rounds", {"2", ".", "7", "\r"}, 3},
      {"backspace", {"1", "9", "\b", "2", "\r"}, 12},
      {"overwrite after left", {"1", "9", kLeft, "2", "\r"}, 12},
      {"insert after home", {"2", kHome, kIns, "1", "\r"}, 12},
      {"del under the cursor", {"1", "9", "2", kLeft, kLeft, kDel, "\r"}, 12},
      {"ctrl-end cuts the rest", {"1", "2", "3", kLeft, kCtrlEnd, "\r"}, 12},
      {"right at the end adds a blank", {"1", kRight, "\r"}, 1},
      {"home then end", {"1", kHome, kEnd, "2", "\r"}, 12},
      {"largest", {"3", "2", "7", "6", "7", "\r"}, 32767},
      {"smallest", {"-", "3", "2", "7", "6", "8", "\r"}, -32768},
      {"largest after rounding", {"3", "2", "7", "6", "7", ".", "4", "\r"}, 32767},
      {"smallest after rounding", {"-", "3", "2", "7", "6", "8", ".", "4", "\r"}, -32768},
      {"esc clears the line", {"9", "9", kLeft, "\x1b", "7", "\r"}, 7},
  };
  for (const Case& c : cases) {
    SetUp();
    // Starts at column 1, so that prompt and answer fit on one row and wrapping plays no part
    // here.
    set_cursor(10, 1);
    type(c.keys);
    EXPECT_EQ(input_number("Time"), c.expected) << c.what;
  }
}

// Ins turns insert mode on; every editing key but Backspace, Tab, Del and Ins turns it off,
// and each new input starts with it off.
TEST_F(LineInput, InsertModeLastsUntilAnEditingKeyEndsIt) {
  // The values are chosen so that the wrong mode gives another number. For "left ends it", 12 with
  // 5 typed over the 2 is 15, where inserting would give 152. For "backspace keeps it", 134 loses
  // its 1 and gets a 2 before the 3, making 234; overwriting would give 24.
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    int expected;
  } cases[] = {
      {"ins inserts", {"1", "3", kLeft, kIns, "2", "\r"}, 123},
      {"ins again overwrites", {"1", "2", kHome, kIns, kIns, "5", "\r"}, 52},
      {"left ends it", {"1", "2", kIns, kLeft, "5", "\r"}, 15},
      {"right ends it", {"1", "2", kHome, kIns, kRight, "5", "\r"}, 15},
      {"home ends it", {"1", "2", kIns, kHome, "5", "\r"}, 52},
      {"backspace keeps it", {"1", "3", "4", kLeft, kLeft, kIns, "\b", "2", "\r"}, 234},
      {"del keeps it", {"1", "3", kHome, kIns, kDel, "2", "\r"}, 23},
      {"tab keeps it", {"5", kHome, kIns, "\t", "1", "\r"}, 15},
      {"off again after redo from start", {"x", kIns, "\r", "1", "2", kHome, "5", "\r"}, 52},
  };
  for (const Case& c : cases) {
    SetUp();
    set_cursor(10, 1);
    type(c.keys);
    EXPECT_EQ(input_number("Time"), c.expected) << c.what;
  }
}

TEST_F(LineInput, ShowsThePromptAndEchoesTheLine) {
  set_cursor(40, 69);
  set_text_colour(14);
  type({"1", "2", "\r"});
  EXPECT_EQ(input_number("Time"), 12);
  // The six characters of "Time? " take columns 69 to 74 and the digits 75 and 76, so the row does
  // not wrap and only Enter moves the cursor to row 41.
  EXPECT_EQ(screen_text(40, 69, 8), "Time? 12");
  EXPECT_EQ(text_cursor().row, 41);
  EXPECT_EQ(text_cursor().column, 1);
}

TEST_F(LineInput, BadLinesAreAnsweredAndAskedAgain) {
  struct Case {
    const char* what;
    std::vector<std::string> bad;
    // The first entry is empty because the message does not begin on the row right after the
    // prompt; the check then asks only for a blank in column 1.
    std::vector<const char*> lines;  // rows after the first prompt
  } cases[] = {
      {"letters", {"a", "b", "c"}, {"", "Redo from start", "Time? 7"}},
      {"two values", {"1", ",", "2"}, {"", "Redo from start", "Time? 7"}},
      {"trailing text", {"5", "x"}, {"", "Redo from start", "Time? 7"}},
      {"too big", {"4", "0", "0", "0", "0"}, {"", "Overflow", "Redo from start", "Time? 7"}},
      {"one past the largest", {"3", "2", "7", "6", "8"}, {"", "Overflow", "Redo from start", "Time? 7"}},
      {"one below the smallest", {"-", "3", "2", "7", "6", "9"}, {"", "Overflow", "Redo from start", "Time? 7"}},
      {"rounds past the largest", {"3", "2", "7", "6", "7", ".", "6"}, {"", "Overflow", "Redo from start", "Time? 7"}},
  };
  for (const Case& c : cases) {
    SetUp();
    set_cursor(5, 1);
    type(c.bad);
    // Enter submits the bad line, and 7 answers the repeated prompt. A result of 7 shows that
    // nothing of the bad line was kept.
    type({"\r", "7", "\r"});
    EXPECT_EQ(input_number("Time"), 7) << c.what;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      std::string want = c.lines[i];
      // Reads one column more than the text and expects a blank there, so leftover characters
      // directly after it fail the row. The prompt is on row 5, hence the start at row 6.
      EXPECT_EQ(screen_text(6 + static_cast<int>(i), 1, static_cast<int>(want.size()) + 1), want + " ")
          << c.what << " row " << 6 + i;
    }
  }
}

TEST_F(LineInput, TheCursorMarkIsGoneAfterEnter) {
  set_cursor(10, 1);
  type({"8", "\r"});
  input_number("N");
  // The answer ends in column 4, and the two blanks after it show that no mark was left where the
  // cursor stood.
  EXPECT_EQ(screen_text(10, 1, 6), "N? 8  ");
}

// The echo wraps and scrolls like any other text, and a line that ends in
// column 80 moves the cursor down one row, not two.
TEST_F(LineInput, TheEchoWrapsAndScrollsAsText) {
  // The first row types nine tabs of eight blanks and one space, 73 columns after the six of the
  // prompt, which puts the 7 in column 80. In the second the prompt itself takes columns 75 to 80.
  // In the third the 7 wraps past row 43 and scrolls the screen once, and Enter scrolls it again,
  // so the 7 ends on row 42.
  struct Case {
    const char* what;
    int row, column;
    std::vector<std::string> typed;  // the type-ahead buffer holds 15 keys
    int value, end_row;
    std::vector<std::pair<int, std::string>> rows;  // (row, text from column 1)
  } cases[] = {
      {"line filling its row", 10, 1, {"\t", "\t", "\t", "\t", "\t", "\t", "\t", "\t", "\t", " ", "7"}, 7, 11, {{10, "Time?" + std::string(74, ' ') + "7"}}},
      {"prompt filling its row", 10, 75, {}, 0, 11, {{11, std::string(8, ' ')}}},
      {"answer past the last row", 43, 70, {" ", " ", " ", " ", " ", "7"}, 7, 43, {{42, "7 "}, {43, std::string(8, ' ')}}},
  };
  for (const Case& c : cases) {
    SetUp();
    set_cursor(c.row, c.column);
    type(c.typed);
    type({"\r"});
    EXPECT_EQ(input_number("Time"), c.value) << c.what;
    EXPECT_EQ(text_cursor().row, c.end_row) << c.what;
    EXPECT_EQ(text_cursor().column, 1) << c.what;
    for (const auto& [row, want] : c.rows)
      EXPECT_EQ(screen_text(row, 1, static_cast<int>(want.size())), want) << c.what << " row " << row;
  }
  // Looks at the screen left by the last case, so that case must stay last. Its prompt began on
  // row 43 and went up two rows.
  EXPECT_EQ(screen_text(41, 70, 6), "Time? ") << "the prompt went up with the scroll";
}

}  // namespace
