// Comments in headless scripts: a word that begins with '#' starts one, so keys and file
// names may still hold the character.
#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The commands of a script as one line: keys as their text, files as their name.
std::string read(const std::string& source) {
  platform::Script s;
  std::string error;
  if (!platform::parse_script(source, s, error)) return error;
  std::string out;
  for (const platform::ScriptCommand& c : s.commands) out += (out.empty() ? "" : " ") + c.text;
  return out;
}

TEST(Script, CommentsBeginWithAWordStartingWithAHash) {
  struct Case {
    const char* source;
    const char* read;
  } cases[] = {
      {"# a whole line\nkey a\n", "a"},
      {"key a   # leave the title\n", "a"},
      {"key a b #c\n", "a b"},
      {"key #\n", "#"},
      {"key # a\n", "# a"},
      {"dump shot#1.raw\n", "shot#1.raw"},
      {"dump shot.raw # for the fill\n", "shot.raw"},
      {"wait 1 # seconds\nkey x\n", "x"},
      {"key\n", "line 1: key needs at least one key"},
      {"key #a\n", "line 1: key needs at least one key"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.read) << c.source;
}

}  // namespace

namespace {

// The host's shortcuts are commands of their own, never key texts the program could read.
TEST(Script, HostShortcutsAreCommandsNotKeys) {
  platform::Script s;
  std::string error;
  ASSERT_TRUE(platform::parse_script("key ctrl-z ctrl-y ctrl-shift-z ctrl-s z\nhint\n", s, error)) << error;
  ASSERT_EQ(s.commands.size(), 6u);
  using Kind = platform::ScriptCommand::Kind;
  const struct {
    Kind kind;
    const char* text;
  } expected[] = {{Kind::Host, "undo"}, {Kind::Host, "redo"}, {Kind::Host, "redo"},
                  {Kind::Host, "save"}, {Kind::Key, "z"},     {Kind::Hint, ""}};
  for (size_t i = 0; i < s.commands.size(); ++i) {
    EXPECT_EQ(s.commands[i].kind, expected[i].kind) << i;
    EXPECT_EQ(s.commands[i].text, expected[i].text) << i;
  }
  EXPECT_FALSE(platform::parse_script("hint now\n", s, error));
}

}  // namespace
