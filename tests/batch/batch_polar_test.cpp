// The batch chart beyond the polar circle: the house systems that fail there are computed as
// asked, with a warning on the error stream (the entry form would switch to equal-from-MC).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_command.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "settings/settings.h"
#include "shell/program.h"

using nv::engine::ResetEphemerisTables;

namespace nv::shell {
namespace {

TEST(BatchPolar, HouseSystemsThatFailBeyondThePolarCircleAreWarnedAbout) {
  struct Case { const char* place; const char* system; bool warned; };
  const Case cases[] = {
      {"(70,10)", "1", true},       // Placidus at 70° N
      {"(-67,10)", nullptr, true},  // the default topocentric system, south
      {"(66.11,0)", "5", true},     // 66° 11'
      {"(66.10,0)", "1", false},    // 66° 10' itself still works
      {"(70,10)", "6", false},      // equal from MC
      {"(70,10)", "7", false},      // solar
      {"(55.45,37.35)", "1", false},
  };
  for (const auto& c : cases) {
    ResetEphemerisTables();
    std::vector<std::string> args = {"--chart", std::string("X 1.1.2000.12:0000") + c.place};
    if (c.system) {
      args.push_back("--house-system");
      args.push_back(c.system);
    }
    std::ostringstream out, err;
    EXPECT_EQ(RunBatch(args, out, err), 0) << c.place << " " << err.str();
    EXPECT_EQ(err.str().find("polar circle") != std::string::npos, c.warned) << c.place << " " << err.str();
    EXPECT_NE(out.str().find("cusps:"), std::string::npos) << c.place;  // computed all the same
  }
}

}  // namespace
}  // namespace nv::shell
