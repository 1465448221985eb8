// The batch command registry: the shipped commands' names, and a command registered the way a
// new file registers one reading its own options, the common ones and its run.
#include "batch/batch_registry.h"
#include "shell/chart_compute.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_command.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "settings/settings.h"
#include "shell/program.h"

using nv::engine::ResetEphemerisTables, nv::engine::TheEphemerisTables;

namespace nv::shell {
namespace {

// Checks the registered commands against one another and against the help, then registers commands
// of its own and runs lines through them. A command is known for as long as its BatchRegistration
// lives: the fixture holds three as members, so they exist only during its tests and the checks of
// the shipped commands do not meet them. A line's options are read into the command's own struct,
// its check may refuse them, and only then does its run write. The last test covers state that
// outlives a run: the notices in the program and in the shared ephemeris tables.
TEST(BatchRegistry, ShippedCommandsKeepTheirNamesApart) {
  const std::vector<const BatchEntry*> commands = BatchCommands();
  ASSERT_NE(FindBatchCommand("--chart"), nullptr);
  ASSERT_NE(FindBatchCommand("--ephemeris"), nullptr);
  // Remembers for each option name whether it takes a value, across the commands. They have to
  // agree, because options may stand before the command, as in "--days 2 --house-system 1 --probe
  // R" below.
  std::map<std::string, bool> ownTakesValue;
  const std::string help = BatchHelp();
  for (std::size_t k = 0; k < commands.size(); ++k) {
    const BatchEntry& c = *commands[k];
    // The strict comparison of neighbours refuses equal names as well as a wrong order.
    if (k > 0) {
      EXPECT_LT(commands[k - 1]->name, c.name) << "names twice or out of order";
    }
    EXPECT_FALSE(IsCommonOption(c.name)) << c.name;
    EXPECT_EQ(c.usage.rfind("  nuvestra " + c.name, 0), 0u) << c.usage;
    EXPECT_NE(help.find(c.usage), std::string::npos) << c.name << " missing from --help";
    // An option that was also a common option or a command's name would give one word on the line
    // two meanings.
    for (const BatchOptionName& o : c.options) {
      EXPECT_FALSE(IsCommonOption(o.name)) << c.name << " " << o.name;
      EXPECT_EQ(FindBatchCommand(o.name), nullptr) << c.name << " " << o.name;
      // emplace leaves an existing entry alone and returns it with fresh false, so a later command
      // is compared with the first one that had the option.
      auto [it, fresh] = ownTakesValue.emplace(o.name, o.takesValue);
      EXPECT_TRUE(fresh || it->second == o.takesValue) << o.name << " is a switch in one command only";
    }
  }
}

// An option with a value is looked for with a blank after it, so "--days" is not satisfied by a
// longer name; a switch is looked for bare, since a bracket may follow it, as in "[--loud]".
TEST(BatchRegistry, EveryOptionOfACommandIsInItsLinesOfHelp) {
  for (const BatchEntry* c : BatchCommands())
    for (const BatchOptionName& o : c->options)
      EXPECT_NE(c->usage.find(o.name + (o.takesValue ? " " : "")), std::string::npos)
          << o.name << " of " << c->name << " is not in its usage:\n" << c->usage;
}

// Two commands sharing --days, and one without a record or options of its own.
struct ProbeOptions {
  // 0 stands for "not given": ReadDays refuses numbers below 1, and CheckProbe relies on that.
  long days = 0;
  bool loud = false;
};

// An empty optional means the value was taken; a string is the complaint, which the run prints
// after "nuvestra: " and ends with status 2.
std::optional<std::string> ReadDays(ProbeOptions& o, const std::string& v) {
  if (!ReadBatchWhole(v, o.days) || o.days < 1) return "--days needs a whole number from 1";
  return std::nullopt;
}
std::optional<std::string> ReadLoud(ProbeOptions& o, const std::string&) {
  o.loud = true;
  return std::nullopt;
}
// Sees the options together once they are read, so it can refuse what no single reader can: an
// option left out, or a common format the command does not write.
std::optional<std::string> CheckProbe(const BatchCommonOptions& common, const ProbeOptions& o) {
  if (o.days == 0) return "--probe needs --days N";
  if (common.format == BatchFormat::Csv) return "--probe writes no CSV";
  return std::nullopt;
}
// Writes what it was given: its own options, the common ones and the settings they set.
int RunProbe(Program& program, const BatchCommonOptions& common, const ProbeOptions& o, std::ostream& out, std::ostream&) {
  // int{} makes the house system print as a number; a one-byte integer would go to the stream as a
  // character.
  out << common.record << " days " << o.days << (o.loud ? " loud" : "") << " json "
      << (common.format == BatchFormat::Json) << " houses " << int{program.settings.HouseSystem};
  return 0;
}

struct NoOptions {};
int RunQuiet(Program&, const BatchCommonOptions&, const NoOptions&, std::ostream& out, std::ostream&) {
  out << "quiet";
  return 0;
}

// The members register --probe before --other, the reverse of the order the help must show, so the
// sorting is put to the test.
class BatchRegistryProbe : public ::testing::Test {
 protected:
  BatchRegistration probe_{BatchCommand<ProbeOptions>{
      .name = "--probe",
      .options = {{"--days", "N", ReadDays}, {"--loud", "", ReadLoud}},
      .usage = "  nuvestra --probe \"RECORD\" --days N [--loud]\n",
      .check = CheckProbe,
      .run = RunProbe}};
  // Shares --days with --probe and adds --width, which gives the complaints about misplaced
  // options something to tell apart. It has no check, and its usage leaves its options out.
  BatchRegistration other_{BatchCommand<ProbeOptions>{
      .name = "--other",
      .options = {{"--days", "N", ReadDays}, {"--width", "N", ReadDays}},
      .usage = "  nuvestra --other \"RECORD\"\n",
      .run = RunProbe}};
  BatchRegistration quiet_{BatchCommand<NoOptions>{
      .name = "--quiet", .takesRecord = false, .usage = "  nuvestra --quiet\n", .run = RunQuiet}};
};

TEST_F(BatchRegistryProbe, ReadsTheLineAndRunsWithItsOptions) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string said;  // the output, or the complaint
  };
  // --probe takes --days but not --width, so the complaint names both options and --other, the one
  // command that has the two. With --quiet only --days is out of place, and both commands that
  // take it are named.
  const Case cases[] = {
      {{"--probe", "R", "--days", "3", "--loud", "--json", "--house-system", "4"}, 0, "R days 3 loud json 1 houses 4"},
      {{"--days", "2", "--house-system", "1", "--probe", "R"}, 0, "R days 2 json 0 houses 1"},
      {{"--quiet"}, 0, "quiet"},
      {{"--probe", "R"}, 2, "nuvestra: --probe needs --days N\n"},
      {{"--probe", "R", "--days", "2", "--format", "csv"}, 2, "nuvestra: --probe writes no CSV\n"},
      {{"--probe", "R", "--days", "x"}, 2, "nuvestra: --days needs a whole number from 1\n"},
      {{"--probe", "R", "--days"}, 2, "nuvestra: --days needs a whole number from 1\n"},
      {{"--probe"}, 2, "nuvestra: --probe needs a record, e.g. \"Name 12.3.1973.21:4324(55.45,37.35)\"\n"},
      {{"--probe", "R", "--width", "2", "--days", "1"}, 2, "nuvestra: --days and --width belong to --other\n"},
      {{"--quiet", "--days", "1"}, 2, "nuvestra: --days belongs to --other and --probe\n"},
      {{"--probe", "R", "--other", "R"}, 2, "nuvestra: give either --probe or --other, once\n"},
      {{"--quiet", "--quiet"}, 2, "nuvestra: give --quiet once\n"},
      {{"--quiet", "--house-system", "9"}, 2, "nuvestra: --house-system takes 0..7"},
      {{"--quiet", "--nonsense"}, 2, "nuvestra: unknown option \"--nonsense\" (see --help)\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    const int code = RunBatch(c.args, out, err);  // over a program of its own
    EXPECT_EQ(code, c.code) << c.args[0] << " " << err.str();
    const std::string said = c.code == 0 ? out.str() : err.str();
    // Only the beginning is compared, so an expected text may stop early, as the one for
    // --house-system 9 does.
    EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
  }
}

TEST_F(BatchRegistryProbe, HelpAndTheCommandListFollowTheRegistrations) {
  // The command may stand anywhere on the line; options alone do not make a batch command.
  EXPECT_TRUE(IsBatchCommand({"--house-system", "1", "--quiet"}));
  EXPECT_FALSE(IsBatchCommand({"--house-system", "1", "--days", "2"}));
  const std::string help = BatchHelp();
  const auto other = help.find("nuvestra --other"), probe = help.find("nuvestra --probe");
  // npos is the largest value, so a missing --probe would pass the comparison of order; both have
  // to be found first.
  ASSERT_NE(other, std::string::npos);
  ASSERT_NE(probe, std::string::npos);
  EXPECT_LT(other, probe);
  {
    BatchRegistration passing{BatchCommand<NoOptions>{
        .name = "--passing", .takesRecord = false, .usage = "  nuvestra --passing\n", .run = RunQuiet}};
    EXPECT_NE(FindBatchCommand("--passing"), nullptr);
  }
  // The registration ended with the block, and the help has to return to exactly what it was.
  EXPECT_EQ(FindBatchCommand("--passing"), nullptr);
  EXPECT_EQ(BatchHelp(), help);
}

// A record that cannot be used ends the run early; the notices, which write to that run's
// error stream, go with it from the program the run was given.
TEST(BatchRun, LeavesNoNoticeBehindWhenTheRecordFails) {
  // The tables are shared, so a notice set by an earlier test is cleared before this one looks.
  ResetEphemerisTables();
  Program program;
  const CurrentProgramScope current(program);
  std::ostringstream out, err;
  EXPECT_EQ(RunBatch(program, {"--chart", "X 12.13.1973"}, out, err), 2);
  EXPECT_FALSE(PlutoMissingNotice(program));
  EXPECT_FALSE(TheEphemerisTables().tableCutNotice);
  // The same program is used again with another command. The date exists this time, yet the run is
  // still refused with status 2, and the notices must be gone again.
  EXPECT_EQ(RunBatch(program, {"--ephemeris", "X 1.1.9999", "--step", "365", "--count", "2"}, out, err), 2);
  EXPECT_FALSE(PlutoMissingNotice(program));
  EXPECT_FALSE(TheEphemerisTables().tableCutNotice);
}

}  // namespace
}  // namespace nv::shell
