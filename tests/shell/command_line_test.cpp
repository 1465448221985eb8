// The program's command-line options in their short and long forms.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/command_line.h"
#include "shell/program.h"

using namespace nv;
using namespace nv::shell;

TEST(CommandLine, OptionsAndTheirValues) {
  struct Case {
    std::vector<std::string> args;
    std::string bufferDir, tableDir;
    int printOffset;
    bool vga;
  } cases[] = {
      {{"/B", "/home/ann/reports"}, "/home/ann/reports/", "", 5, false},  // a Unix path keeps its slashes
      {{"/b", "c:\\tmp"}, "c:\\tmp\\", "", 5, false},
      {{"/O", "C:\\ASTRO\\", "/P", "12"}, "", "C:\\ASTRO\\", 12, false},
      {{"/p", "x"}, "", "", 5, false},               // no integer: 5
      {{"/P", "-3"}, "", "", -3, false},
      {{"/v"}, "", "", 5, true},
      {{"/V", "/o", "d:"}, "", "d:", 5, true},        // a drive keeps its colon
      {{"--buffer-dir", "/tmp/r"}, "/tmp/r/", "", 5, false},
      {{"--buffer-dir=rep"}, "rep\\", "", 5, false},
      {{"--table-dir", "/usr/share/nuvestra/", "--print-offset=7", "--vga"}, "", "/usr/share/nuvestra/", 7, true},
      {{"/B"}, "", "", 5, false},                     // no value at the end of the line
      {{"/X", "value", "plain", "/Bogus"}, "", "", 5, false},  // other words are ignored
  };
  for (const Case& c : cases) {
    Settings s;
    ReadCommandLine(s, c.args);
    std::string line;
    for (auto& a : c.args) line += a + " ";
    EXPECT_EQ(s.BufferDir, c.bufferDir) << line;
    EXPECT_EQ(s.TableDir, c.tableDir) << line;
    EXPECT_EQ(s.PrintOffset, c.printOffset) << line;
    EXPECT_EQ(s.VgaScreen, c.vga) << line;
  }
}

TEST(CommandLine, DirectoriesAreHeldInCp866AndCutTo79) {
  Settings s;
  ReadCommandLine(s, {"/B", "/home/анна/отчёты", "/O", std::string(100, 'a')});
  EXPECT_EQ(s.BufferDir, "/home/анна/отчёты/"_cp);
  EXPECT_EQ(s.TableDir, std::string(79, 'a'));
}

TEST(CommandLine, HelpNamesBothForms) {
  std::string help = CommandLineHelp();
  for (const char* name : {"/B", "/O", "/P", "/V", "--buffer-dir", "--table-dir", "--print-offset", "--vga"})
    EXPECT_NE(help.find(name), std::string::npos) << name;
}

TEST(CommandLine, AMistypedLongOptionIsFoundButValuesAndOldWordsPass) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> unknown;
  };
  // The word after an option that takes a value is skipped unchecked, so "--odd-dir-name" passes
  // as the directory of /B. In the last row "/tmp" belongs to --buffer-dir, and "--step" is the
  // first word reported.
  const Case cases[] = {
      {{"/B", "--odd-dir-name", "--vga", "/P", "x"}, std::nullopt},  // a value may look like an option
      {{"--table-dir=/tmp", "--printer", "|lp -o raw", "stray", "/Q"}, std::nullopt},  // old words are ignored
      {{"--vga", "--chrat", "X 1.1.2000"}, "--chrat"},
      {{"--json"}, "--json"},  // a batch option without its command
      {{"--buffer-dir", "/tmp", "--step", "1"}, "--step"},
  };
  // front() needs at least one word in each row.
  for (const Case& c : cases) EXPECT_EQ(UnknownLongOption(c.args), c.unknown) << c.args.front();
}
