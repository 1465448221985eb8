// The batch commands of the real program refuse a record whose day is beyond its month.
#include <gtest/gtest.h>

#include "run_script.h"

namespace nv::test {
namespace {

TEST(BatchDatesScenario, ThirtyFirstOfFebruaryIsRefusedNotTakenAsMarch) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--chart", "X 31.2.1990"},
        std::vector<std::string>{"--ephemeris", "X 31.2.1990.00:00", "--step", "1", "--count", "2"}}) {
    ScriptRun run = RunPlain(NV_NUVESTRA_EXE, args);
    EXPECT_EQ(run.exitCode, 2) << args[0];
    EXPECT_EQ(run.output, "") << args[0];
    EXPECT_NE(run.errors.find("cannot be used: its date 31.2.1990 does not exist: month 2 of 1990 has 28 days"),
              std::string::npos)
        << run.errors;
  }
  // The last day of the month is taken.
  ScriptRun run = RunPlain(NV_NUVESTRA_EXE, {"--chart", "X 28.2.1990"});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find("1990-02-28"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace nv::test
