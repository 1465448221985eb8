// Scenarios of the headless front end's own options: a key script that cannot be used is a
// wrong command line (exit status 2, before any screen), and --out names a directory that is
// made when it is not there yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "run_script.h"

namespace nv::test {
namespace {

struct BadScript {
  const char* says;
  const char* script;     // nullptr: the script file is not there at all
  const char* complaint;  // a piece of what standard error must say
};

TEST(HeadlessOptions, AScriptThatCannotBeUsedIsAWrongCommandLine) {
  const BadScript cases[] = {
      {"an unknown key name", "Space\nFoo\nAlt-X\n", "line 2"},
      {"a dump without a name", "dump\nAlt-X\n", "line 1"},
      {"no such file", nullptr, "cannot read the key script"},
  };
  for (const char* exe : {NV_NUVESTRA_EXE, NV_ORBEDIT_EXE}) {
    for (const auto& c : cases) {
      ScriptRun run = c.script ? RunScript(exe, c.script)
                               : RunPlain(exe, {"--backend", "headless", "--script", "keys.txt", "--out", "."});
      EXPECT_EQ(run.exitCode, 2) << exe << ": " << c.says << "\n" << run.errors;
      EXPECT_NE(run.errors.find(c.complaint), std::string::npos) << exe << ": " << c.says << "\n" << run.errors;
      EXPECT_FALSE(run.HasDump("final")) << exe << ": " << c.says;
    }
  }
}

TEST(HeadlessOptions, TheDumpDirectoryIsMadeWhenItIsMissing) {
  for (const char* exe : {NV_NUVESTRA_EXE, NV_ORBEDIT_EXE}) {
    RunOptions o;
    o.args = {"--out", "shots/today"};
    ScriptRun run = RunScript(exe, "dump first\n", o);
    EXPECT_EQ(run.exitCode, 3) << exe << "\n" << run.errors;
    EXPECT_TRUE(std::filesystem::exists(run.dir / "shots/today/first.txt")) << exe;
    EXPECT_TRUE(std::filesystem::exists(run.dir / "shots/today/final.txt")) << exe;
    EXPECT_EQ(run.errors.find("cannot write"), std::string::npos) << exe << "\n" << run.errors;
  }
}

TEST(HeadlessOptions, TheEndOfTheKeysIsToldByTheProgramThatRan) {
  struct Case { const char* exe; const char* name; };
  const Case cases[] = {{NV_NUVESTRA_EXE, "nuvestra: "}, {NV_ORBEDIT_EXE, "orbedit: "}};
  for (const auto& c : cases) {
    ScriptRun scripted = RunScript(c.exe, "");
    EXPECT_EQ(scripted.exitCode, 3) << c.exe;
    EXPECT_EQ(scripted.errors.rfind(c.name, 0), 0u) << scripted.errors;
    EXPECT_NE(scripted.errors.find("the key script ended"), std::string::npos) << scripted.errors;
    // Without a terminal and without --script there are no keys at all: say so, with the
    // status of a front end that cannot start, whether headless was asked for or chosen.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--backend", "headless"},
                                                 std::vector<std::string>{}}) {
      ScriptRun bare = RunPlain(c.exe, args);
      EXPECT_EQ(bare.exitCode, plat::kExitNoFrontEnd) << c.exe << " " << args.size();
      EXPECT_EQ(bare.errors.rfind(c.name, 0), 0u) << bare.errors;
      EXPECT_NE(bare.errors.find("no key script"), std::string::npos) << bare.errors;
      EXPECT_TRUE(bare.HasDump("final")) << c.exe;
    }
  }
}

}  // namespace
}  // namespace nv::test
