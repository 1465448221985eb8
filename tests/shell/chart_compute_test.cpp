// The slots computed under the settings: the options they give, the house status kept per
// slot, and a missing Pl.dat switching Pluto from the table off with one notice.
#include "shell/chart_compute.h"

#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "settings/settings.h"
#include "shell/ephemeris_choice.h"
#include "shell/program.h"
#include "shell_fixture.h"

using nv::engine::ChartDetail, nv::engine::ChartOptions, nv::engine::ChartSlot,
      nv::engine::ClearPositions, nv::engine::ComputeChartObjects, nv::engine::EphemerisSource,
      nv::engine::HouseStatus, nv::engine::JulianCenturies, nv::engine::Pluto, nv::engine::kOn;

namespace nv::shell {
namespace {

// Fills a slot of the current program with a chart for noon on 1 June of the given year at
// longitude 20, with every object on. The positions are cleared last, so whatever a test reads
// there afterwards comes from its own compute call.
void PutSlot(int slot, int year, double latitude) {
  ChartSlot& s = nv::shell::CurrentProgram().slots[slot];
  s.EpochT = JulianCenturies(year, 6, 1, 12);
  s.Latitude = latitude;
  s.Longitude = 20;
  s.ObjectOn.fill(kOn);
  engine::ClearPositions(CurrentProgram().slots[slot]);
}

class ChartComputeTest : public test::EmptyDataDirTest {
 protected:
  ChartComputeTest() : EmptyDataDirTest("nv_chart_compute") {}
};

TEST_F(ChartComputeTest, MissingPlutoTableSwitchesTheSettingOffAndTellsOnce) {
  std::vector<std::string> shown;
  // The callback must be in place before the first ComputeSlot, which is where the notice is
  // given.
  PlutoMissingNotice(program_) = [&](std::string_view text) { shown.emplace_back(text); };
  program_.settings.PlutoFromFile = true;
  PutSlot(1, 1960, 50);
  // The reference value is computed on a copy with default options, so slot 1 itself stays cleared
  // for the call under test.
  const double theory = [] {
    ChartSlot s = nv::shell::CurrentProgram().slots[1];
    ComputeChartObjects(s, ChartOptions{});
    return s.Position[Pluto];
  }();
  // The flag belongs to this one call: it also turns PlutoFromFile off, which is why the second
  // slot below reports false.
  EXPECT_TRUE(ComputeSlot(program_, 1).plutoTableMissing);
  EXPECT_FALSE(program_.settings.PlutoFromFile);
  EXPECT_EQ(program_.slots[1].Position[Pluto], theory);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], PlutoMissingText());
  EXPECT_NE(shown[0].find("\r\n"), std::string::npos);
  // The next charts do not look for the file again.
  PutSlot(2, 1970, 50);
  EXPECT_FALSE(ComputeSlot(program_, 2).plutoTableMissing);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ChartComputeTest, TheHouseStatusIsKeptPerSlotAndTheSettingsChooseTheSystem) {
  program_.settings.HouseSystem = 4;  // Koch fails near the pole for part of the day
  int failing = 0;
  // Tries one chart a year at latitude 80 and stops at the first failure, so slot 1 is left
  // holding the failed status; 0 means no year failed.
  for (int year = 2000; year < 2024 && failing == 0; ++year) {
    PutSlot(1, year, 80);
    if (ComputeSlot(program_, 1).houses != HouseStatus::Ok) failing = year;
  }
  ASSERT_NE(failing, 0);
  PutSlot(2, 2000, 40);
  EXPECT_EQ(ComputeSlot(program_, 2).houses, HouseStatus::Ok);
  // Slot 2 was computed later and succeeded, so a status shared between the slots would read Ok
  // here.
  EXPECT_EQ(HouseStatusOfSlot(program_, 1), HouseStatus::KochNoAscensionalDifference);
  EXPECT_EQ(HouseStatusOfSlot(program_, 2), HouseStatus::Ok);
  // The options are those of the settings.
  program_.settings.NextHouseDegrees = 2;
  program_.settings.TableDir = "TABLES\\";
  // The detail comes from the caller, the rest from the settings, including the house system 4 set
  // at the start.
  const ChartOptions o = ChartOptionsOf(program_.settings, ChartDetail::PositionsOnly);
  EXPECT_EQ(o.houses.system, 4);
  EXPECT_EQ(o.nextHouseDegrees, 2);
  EXPECT_EQ(o.tableDir, "TABLES\\");
  EXPECT_EQ(o.detail, ChartDetail::PositionsOnly);
  EXPECT_FALSE(o.heliocentric);
}

TEST_F(ChartComputeTest, APreciseSourceThatCannotRunIsToldOnceAndTheTheoryComputes) {
  std::vector<std::string> shown;
  // The same callback receives the message about the precise source.
  PlutoMissingNotice(program_) = [&](std::string_view text) { shown.emplace_back(text); };
  program_.settings.Ephemeris = EphemerisSource::Precise;  // and no module loaded
  PutSlot(1, 1990, 50);
  ChartSlot theory = program_.slots[1];
  ComputeChartObjects(theory, ChartOptions{});
  EXPECT_TRUE(ComputeSlot(program_, 1).preciseUnavailable);
  EXPECT_EQ(program_.slots[1].Position, theory.Position);
  PutSlot(2, 1991, 50);
  // Unlike the Pluto setting, the chosen source is kept, so the second chart reports the flag
  // again while the notice count stays at one.
  EXPECT_TRUE(ComputeSlot(program_, 2).preciseUnavailable);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], PreciseMissingText());
  EXPECT_EQ(program_.settings.Ephemeris, EphemerisSource::Precise);  // the choice stays for F8
}

}  // namespace
}  // namespace nv::shell
