// The --printer option: the destination is taken as typed and shown in --help.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "platform/printer/printer.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/command_line.h"

namespace nv {
namespace {

class PrinterOption : public ::testing::Test {
 protected:
  shell::Program program_;  // the test's own program, current while it runs
  shell::CurrentProgramScope current_{program_};
  void SetUp() override {
    plat::ResetPrinterDestination();
    ::unsetenv(plat::kPrinterEnvironment);
  }
  void TearDown() override {
    plat::ResetPrinterDestination();
  }
};

TEST_F(PrinterOption, TakesTheNextWordOrTheValueAfterTheSign) {
  struct Case {
    std::vector<std::string> args;
    std::string chosen;
  } cases[] = {
      {{"--printer", "/dev/usb/lp0"}, "/dev/usb/lp0"},         // a slash path is no option
      {{"--printer", "|lp -o raw", "/P", "3"}, "|lp -o raw"},
      {{"--printer=отчёт.prn"}, "отчёт.prn"},                   // not converted, not cut
      {{"/B", "rep"}, ""},
  };
  for (const Case& c : cases) {
    plat::ResetPrinterDestination();
    shell::ReadCommandLine(program_.settings, c.args);
    EXPECT_EQ(plat::ChosenPrinterDestination(), c.chosen);
  }
  EXPECT_EQ(program_.settings.PrintOffset, 3);  // the option after the command line is still read
  EXPECT_NE(shell::CommandLineHelp().find("--printer DEST"), std::string::npos);
}

}  // namespace
}  // namespace nv
