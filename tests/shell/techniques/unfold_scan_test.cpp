// The scan of the second chart: the frames erase each other, slot 2 comes back exactly, the
// radix keeps the moment reached with Right and Left, the kind's label, and the refusals.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "shell/chart_screen/chart_screen.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "graphics/glyph_files.h"
#include "graphics/wheel_geometry.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/loop_state.h"
#include "shell/object_presets.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/techniques/unfold_commands.h"
#include "techniques/unfolding.h"
#include "tests/shell/screen_recorder.h"
#include "tests/shell/shell_fixture.h"

using nv::engine::Ascendant, nv::engine::ChartSlot, nv::engine::ClearPositions, nv::engine::ComputeChartObjects, nv::engine::Fold,
      nv::engine::JulianCenturies, nv::engine::Moon, nv::engine::NormalizeAngle,
      nv::engine::OneDay, nv::engine::Sun;

using nv::gfx::LoadGlyphs, nv::gfx::TryInitGraphics;

namespace nv::shell {
namespace {

namespace gr = plat::gr;
using namespace key;

// Keys one at a time as the scan asks for them (nothing typed ahead for the flush to drop),
// with the picture, the text screen and the slots as they stood at each key.
struct Seen {
  std::vector<std::vector<std::uint8_t>> pictures;
  std::vector<plat::TextScreen> screens;
  std::vector<ChartSlot> second, radix;
};
class ScanFrontEnd : public plat::Backend {
 public:
  ScanFrontEnd(std::vector<std::uint16_t> keys, const Program& program, Seen& seen)
      : keys_(std::move(keys)), program_(program), seen_(seen) {}
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override {
    if (next_ >= keys_.size()) return std::nullopt;
    seen_.pictures.push_back(plat::Graphics().pixels);
    seen_.screens.push_back(plat::Screen());
    seen_.second.push_back(program_.slots[2]);
    seen_.radix.push_back(program_.slots[1]);
    return keys_[next_++];
  }
  void DiscardTypedKeys() override {}
  void WaitForInput(int) override { throw plat::NoMoreKeys(); }
  void Pause(int) override {}
  void Tone(int, int) override {}
  bool CanShowGraphics() const override { return true; }
  void Shutdown() override {}
  std::string Name() const override { return "scan"; }

 private:
  std::vector<std::uint16_t> keys_;
  std::size_t next_ = 0;
  const Program& program_;
  Seen& seen_;
};

void ExpectSameSlot(const ChartSlot& a, const ChartSlot& b) {
  EXPECT_EQ(a.Tag, b.Tag);
  EXPECT_EQ(a.EpochT, b.EpochT);
  EXPECT_EQ(a.Latitude, b.Latitude);
  EXPECT_EQ(a.Longitude, b.Longitude);
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.ObjectOn, b.ObjectOn);
  EXPECT_EQ(a.Position, b.Position);
  EXPECT_EQ(a.EclLatitude, b.EclLatitude);
  EXPECT_EQ(a.RightAscension, b.RightAscension);
  EXPECT_EQ(a.Declination, b.Declination);
  EXPECT_EQ(a.Distance, b.Distance);
}

class UnfoldScanTest : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    gr::ResetGraph();
    Install({});
    ASSERT_TRUE(TryInitGraphics(program_.settings.VgaScreen));
    LoadGlyphs(program_.settings.TableDir);
    gr::RestoreCrtMode();
    ChartSlot& r = program_.slots[1];
    r.Tag = 1;  // the scan makes it so
    r.Name = "Radix";
    SetCalendar(r, {1975, 3, 21, 6.5});
    r.Latitude = 55.75, r.Longitude = 37.6;
    r.ObjectOn = ObjectPresetRow(kPresetAllPlanetsHousesPartsNodes);
    RecomputeSlot(program_, 1);
    ChartSlot& s = program_.slots[2];
    s.Name = "Second";
    SetCalendar(s, {2026, 3, 1, 12});
    s.Latitude = 40, s.Longitude = -3.7;
    s.ObjectOn = ObjectPresetRow(kPresetAllPlanets);
    RecomputeSlot(program_, 2);
    plat::FillRect(1, 1, 80, 25, 'x', 0x1E);
  }
  void TearDown() override {
    gr::ResetGraph();
    ShellTest::TearDown();
  }
  void Install(std::vector<std::uint16_t> keys) {
    seen = Seen{};
    plat::InstallBackend(std::make_unique<ScanFrontEnd>(std::move(keys), program_, seen));
  }
  static std::vector<std::uint16_t> Repeat(std::uint16_t k, int n) { return std::vector<std::uint16_t>(static_cast<std::size_t>(n), k); }
  Seen seen;
};

TEST_F(UnfoldScanTest, TenStepsUpAndTenDownGiveSlotTwoBackAndTheFramesEraseEachOther) {
  const ChartSlot second = program_.slots[2];
  const ChartSlot radix = program_.slots[1];
  const plat::TextScreen text = plat::Screen();
  std::vector<std::uint16_t> keys = Repeat(Up, 10);
  const std::vector<std::uint16_t> down = Repeat(Down, 10);
  keys.insert(keys.end(), down.begin(), down.end());
  keys.push_back(Esc);
  Install(keys);
  UnfoldScan(program_, techniques::KindTransit, OneDay, kFourMinutes);
  ASSERT_EQ(seen.pictures.size(), 21u);
  // During the scan slot 2 is the transit of its own moment, a day further at each Up.
  const double start = JulianCenturies(2026, 3, 1, 12);
  for (int i = 0; i <= 10; ++i) EXPECT_NEAR(seen.second[static_cast<std::size_t>(i)].EpochT, start + i * OneDay, 1e-12);
  EXPECT_EQ(seen.second[0].ObjectOn, UnfoldRow(program_.unfold, 1));
  EXPECT_GT(Fold(seen.second[10].Position[Moon] - seen.second[0].Position[Moon]), 90);  // the Moon walked
  EXPECT_NE(seen.pictures[1], seen.pictures[0]);
  // Each Down draws the frame of the same moment on the way up again, pixel for pixel: the
  // frames erase each other (the turn at +10 days is an Up followed by a Down).
  for (std::size_t i = 0; i <= 10; ++i) EXPECT_EQ(seen.pictures[20 - i], seen.pictures[i]) << i;
  // After Esc: slot 2 exactly as before, the radix untouched, the text screen back.
  ExpectSameSlot(program_.slots[2], second);
  ExpectSameSlot(program_.slots[1], radix);
  EXPECT_EQ(plat::CurrentMode(), plat::DisplayMode::Text);
  EXPECT_EQ(plat::Screen().cells, text.cells);
}

TEST_F(UnfoldScanTest, RightAndLeftMoveTheRadixWhichKeepsItsNewMoment) {
  program_.settings.OrientOnAsc = false;  // otherwise Right and Left would turn the wheel
  const ChartSlot second = program_.slots[2];
  const double T1 = program_.slots[1].EpochT;
  constexpr double kTenMinutes = 1.90128526875e-07;
  Install({Right, Right, Right, Left, Esc});
  UnfoldScan(program_, techniques::KindSymbolicDirection, OneDay, kTenMinutes);
  EXPECT_NEAR(program_.slots[1].EpochT, T1 + 2 * kTenMinutes, 1e-15);
  // The radix was recomputed at its new moment, which reads as 20 minutes later.
  const ChartSlot& r = program_.slots[1];
  EXPECT_EQ(CalendarOf(r).day, 21);
  EXPECT_NEAR(CalendarOf(r).hours, 6.5 + 20.0 / 60.0, 1e-6);
  program_.slots[3] = r;
  ClearPositions(program_.slots[3]);
  ComputeChartObjects(program_.slots[3], ChartOptionsOf(program_.settings));
  EXPECT_EQ(r.Position, program_.slots[3].Position);
  // At each frame the direction is taken from the radix of that frame.
  const double T2 = JulianCenturies(2026, 3, 1, 12);
  for (std::size_t i = 0; i < seen.radix.size(); ++i) {
    const double age = techniques::AgeInYears(seen.radix[i].EpochT, T2);
    EXPECT_NEAR(seen.second[i].Position[Sun], NormalizeAngle(seen.radix[i].Position[Sun] + age), 1e-9) << i;
  }
  EXPECT_NE(seen.radix[1].Position[Ascendant], seen.radix[0].Position[Ascendant]);
  ExpectSameSlot(program_.slots[2], second);
}

TEST_F(UnfoldScanTest, TheKindNamesTheSecondChartInTheAspectWindow) {
  struct Case { int kind; const char* label; };
  const Case cases[] = {{1, "tr"}, {2, "pr"}, {5, "prof"}, {6, "Dir"}, {8, "-pr"}};
  for (const auto& c : cases) {
    Install({F4, CtrlF(4), Esc});
    UnfoldScan(program_, c.kind, OneDay, kFourMinutes);
    EXPECT_EQ(program_.chartScreen.SlotLabel[2], c.label) << c.kind;
  }
}

TEST_F(UnfoldScanTest, NoKindOrNoScreenToSaveMeansNoScan) {
  const ChartSlot second = program_.slots[2];
  Install({Esc});
  UnfoldScan(program_, 0, OneDay, kFourMinutes);
  EXPECT_TRUE(seen.pictures.empty());
  plat::SimulateSaveFailures(1);
  UnfoldScan(program_, 1, OneDay, kFourMinutes);
  EXPECT_TRUE(seen.pictures.empty());
  ExpectSameSlot(program_.slots[2], second);
}

TEST_F(UnfoldScanTest, AProgressionThatCannotBeFoundIsToldAndEndsTheScan) {
  const ChartSlot second = program_.slots[2];
  const plat::TextScreen text = plat::Screen();
  // A step that makes the target moment no moment at all.
  Install({Up, Esc, Esc});
  UnfoldScan(program_, techniques::KindProgression, std::numeric_limits<double>::quiet_NaN(), kFourMinutes);
  ASSERT_EQ(seen.screens.size(), 2u);  // the frame, then the message
  bool told = false;
  for (int row = 1; row <= plat::kRows; ++row)
    told = told || test::RowText(seen.screens[1], row).find("Момент прогрессии не найден") != std::string::npos;
  EXPECT_TRUE(told);
  EXPECT_EQ(plat::CurrentMode(), plat::DisplayMode::Text);
  EXPECT_EQ(plat::Screen().cells, text.cells);
  ExpectSameSlot(program_.slots[2], second);
}

}  // namespace
}  // namespace nv::shell
