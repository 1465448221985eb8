// The smaller faults of saves, prints and the command line: a settings file cut at its limit,
// a page picture that cannot be written, help sent to a full disk, and a database record
// added back as the file held it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/settings_file.h"
#include "tests/scenario/run_script.h"
#include "tests/shell/shell_fixture.h"

namespace nv::test {
namespace {

namespace fs = std::filesystem;

class SmallFaults : public EmptyDataDirTest {
 protected:
  SmallFaults() : EmptyDataDirTest("nv_small_faults") {}
};

TEST_F(SmallFaults, ASettingsFileCutAtItsLimitLosesOnlyTheCutLineAndSaysSo) {
  constexpr std::size_t kLimit = 16 * 1024;
  for (std::size_t cutAt : {std::size_t{1}, std::size_t{7}}) {  // bytes of the last line within the limit
    std::string text;
    while (text.size() < kLimit - cutAt) text += "# a comment line of the user's own\n";
    text.resize(kLimit - cutAt);
    text.back() = '\n';
    text += "ephemeris-source = theory\n";  // cut within its first bytes
    std::ofstream("Nuvestra.ini", std::ios::binary) << text;
    const std::vector<std::string> problems = shell::LoadSettingsFile(program_.settings, program_.configuration);
    ASSERT_EQ(problems.size(), 1u) << cp866::TextToUtf8(problems.front());
    EXPECT_EQ(cp866::TextToUtf8(problems[0]), "Файл Nuvestra.ini: " + std::to_string(text.size()) +
                                                  " байт,\r\nпрочитаны первые " + std::to_string(kLimit - cutAt) +
                                                  ", остальные не читаются");
  }
}

struct Shell {
  int status = -1;
  std::string errors;
};

Shell RunLine(const std::string& line) {
  ScriptRun dir;  // removes the directory when done
  std::string pattern = (fs::temp_directory_path() / "nv_small_XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return {};
  dir.dir = pattern;
  const int status = std::system(("cd " + ShellQuote(dir.dir.string()) + " && (" + line + ") 2>err.txt").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.ReadFile("err.txt")};
}

TEST(SmallFaultsCommandLine, HelpAndVersionThatCannotBeWrittenEndWithStatusOne) {
  struct Case {
    const char* exe;
    const char* program;
    const char* option;
  } cases[] = {{NV_NUVESTRA_EXE, "nuvestra", "--help"}, {NV_NUVESTRA_EXE, "nuvestra", "--version"},
               {NV_ORBEDIT_EXE, "orbedit", "--help"}, {NV_ORBEDIT_EXE, "orbedit", "--version"}};
  for (const Case& c : cases) {
    const Shell full = RunLine(ShellQuote(c.exe) + " " + c.option + " >/dev/full");
    EXPECT_EQ(full.status, 1) << c.program << " " << c.option;
    EXPECT_EQ(full.errors, std::string(c.program) + ": cannot write the output: No space left on device\n")
        << c.program << " " << c.option;
    EXPECT_EQ(RunLine(ShellQuote(c.exe) + " " + c.option + " >/dev/null").status, 0) << c.program << " " << c.option;
  }
}

std::string Screen(const ScriptRun& run, const std::string& dump) {
  std::string text;
  for (int row = 1; row <= 25; ++row) text += run.Text(dump, row) + "\n";
  return text;
}

TEST(SmallFaultsScenario, APagePictureThatCannotBeWrittenIsToldWithTheReason) {
  RunOptions options;
  options.directories = {"PRINTER.png"};  // a directory where the picture goes
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, "Esc\nAlt-F3\nF5\ndump printed\nEsc\nEsc\nAlt-X\n", options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string shown = Screen(run, "printed");
  EXPECT_NE(shown.find("Картинка страницы не записана:"), std::string::npos) << shown;
  EXPECT_NE(shown.find("PRINTER.png: Is a directory"), std::string::npos) << shown;
  EXPECT_FALSE(run.ReadFile("PRINTER.PRN").empty());  // the print itself went through
}

TEST(SmallFaultsScenario, AltF7OfARecordTakenWithF7AddsItAsTheFileHoldsIt) {
  struct Case {
    const char* what;
    std::string file;  // the database: one record
    std::string added; // the line Alt-F7 adds
  } cases[] = {
      {"CP866, short forms", cp866::FromUtf8("Петров 12.3.1973.13:00(37.58,55.45)\r\n"),
       cp866::FromUtf8("Петров 12.3.1973.13:00(37.58,55.45)\r\n")},
      {"UTF-8, LF", "Jürgen 1.2.1980.4:3(50.1,8.4)\n", "Jürgen 1.2.1980.4:3(50.1,8.4)\n"},
  };
  for (const Case& c : cases) {
    RunOptions options;
    options.files["DATES.DDD"] = c.file;
    // F7 onto the radix, Alt-F7 adds it back.
    ScriptRun run = RunScript(NV_NUVESTRA_EXE, "Enter\nF7\nEnter\nEnter\nAlt-F7\nEsc\nAlt-X\n", options);
    ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.errors;
    EXPECT_EQ(run.ReadFile("DATES.DDD"), c.file + c.added) << c.what;
  }
}

}  // namespace
}  // namespace nv::test
