// The key script of the headless front end: what each kind of line gives, and the lines it
// refuses with the number of the line (values cut short by a NUL byte included).
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"

namespace nv::plat {
namespace {

using Kind = ScriptItem::Kind;

TEST(KeyScript, EachKindOfLineGivesItsItems) {
  std::string error;
  auto items = ParseKeyScript("# start\n\nF3\r\ntext Ab\nkey 0x1C0D\ndump first\nidle 2.5\n  Esc  \n", error);
  ASSERT_TRUE(items) << error;
  ASSERT_EQ(items->size(), 7u);
  const ScriptItem& f3 = (*items)[0];
  EXPECT_EQ(f3.kind, Kind::Key);
  EXPECT_EQ(f3.key, key::F(3));
  EXPECT_EQ(f3.line, 3);
  EXPECT_EQ((*items)[1].key, *key::OfChar('A'));
  EXPECT_EQ((*items)[2].key, *key::OfChar('b'));
  EXPECT_EQ((*items)[3].key, key::Enter);
  EXPECT_EQ((*items)[4].kind, Kind::Dump);
  EXPECT_EQ((*items)[4].name, "first");
  EXPECT_EQ((*items)[5].kind, Kind::Idle);
  EXPECT_EQ((*items)[5].seconds, 2.5);
  EXPECT_EQ((*items)[6].key, key::Esc);
  EXPECT_EQ((*items)[6].line, 8);
}

TEST(KeyScript, BadLinesAreRefusedWithTheirNumber) {
  using namespace std::string_literals;
  struct Case { std::string script; const char* says; };
  const Case cases[] = {
      {"F3\nNoSuchKey\n", "line 2: unknown key name"},
      {"key 0x10000\n", "line 1: expected a code"},
      {"key\n", "line 1: expected a code"},
      {"key 12ab\n", "line 1: expected a code"},
      {"idle -1\n", "line 1: expected seconds"},
      {"idle nan\n", "line 1: expected seconds"},
      {"dump ../up\n", "line 1: expected a plain file name"},
      {"dump a/b\n", "line 1: expected a plain file name"},
      // A NUL byte once ended the value early: "key 13" and "idle 1" were taken, and the dump
      // file was named "first" with the rest of the name lost.
      {"key 13\0junk\n"s, "line 1: expected a code"},
      {"Esc\nidle 1\0x\n"s, "line 2: expected seconds"},
      {"dump first\0.txt\n"s, "line 1: expected a plain file name"},
      {"dump tab\there\n", "line 1: expected a plain file name"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseKeyScript(c.script, error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace nv::plat
