// The chart screen on the framebuffer: rotation, header, the key loop with its windows and
// their paging, the overlay, the scan frames and the harmonic charts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "chart/aspects.h"
#include "shell/chart_screen/chart_screen.h"
#include "graphics/glyph_files.h"
#include "graphics/user_notice.h"
#include "graphics/wheel_geometry.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/program.h"

using nv::engine::Ascendant, nv::engine::ChartSlot, nv::engine::Mercury, nv::engine::Moon,
      nv::engine::NotComputed, nv::engine::Sun, nv::engine::kObjectCount;

using nv::gfx::AspectGlyph, nv::gfx::DrawSignGlyphs, nv::gfx::DrawZodiacRing, nv::gfx::GlyphCorner,
      nv::gfx::GraphWindow, nv::gfx::LoadGlyphs, nv::gfx::ObjectGlyph, nv::gfx::OuterObjectRadii,
      nv::gfx::ScreenPoint, nv::gfx::SetNoticeHandler, nv::gfx::SimulateWindowMemoryShortage,
      nv::gfx::SpreadCount, nv::gfx::TheWheelParams, nv::gfx::TryInitGraphics, nv::gfx::WheelPoint;

using nv::chart::AspectCount, nv::chart::AspectMatrix, nv::chart::AspectRecord,
      nv::chart::BuildAspectList, nv::shell::ChartScreen, nv::shell::DrawChartScreenPicture, nv::chart::ChartScreenSettings,
      nv::chart::ChartScreenSettingsOf, nv::shell::ChartScreenState, nv::shell::ComputeRotation,
      nv::chart::GetAspectRecord, nv::shell::HandleWindowKey, nv::chart::OrbTable,
      nv::shell::ScanScreen, nv::shell::ScanScreenFirst, nv::shell::ShowHarmonicChart,
      nv::chart::SimulateAspectListFailure, nv::chart::kOrbColumns;

namespace nv {
namespace {

namespace gr = plat::gr;
using Pixels = std::vector<std::uint8_t>;

// Each test works on a program object of its own.
class ChartScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::ResetConsole();
    plat::ResetScreen();
    gr::ResetGraph();
    ASSERT_TRUE(TryInitGraphics(program_.settings.VgaScreen));
    LoadGlyphs(program_.settings.TableDir);
    gr::RestoreCrtMode();
  }
  void TearDown() override { gr::ResetGraph(); }

  // The chart screen under the settings the test has made.
  ChartScreenSettings Screen() const { return ChartScreenSettingsOf(program_.settings, program_.orbs); }

  // Slot with every object on and spread round the circle (object i at 11.3·i + offset).
  void FillSlot(int slot, std::uint8_t tag, double offset) {
    ChartSlot& s = program_.slots[slot];
    s.Tag = tag;
    s.Name = "Test";
    s.Latitude = 55.75;
    s.Longitude = 37.6;
    s.ObjectOn.fill(1);
    for (int i = 0; i < kObjectCount; ++i) s.Position[static_cast<std::size_t>(i)] = std::fmod(11.3 * i + offset, 360.0);
  }
  void OnlyObjects(int slot, std::uint8_t tag, std::initializer_list<std::pair<int, double>> objects) {
    ChartSlot& s = program_.slots[slot];
    s.Tag = tag;
    s.ObjectOn.fill(0);
    s.Position.fill(NotComputed);
    for (auto [o, lon] : objects) {
      s.ObjectOn[static_cast<std::size_t>(o)] = 1;
      s.Position[static_cast<std::size_t>(o)] = lon;
    }
  }
  // The picture the screen leaves behind (it stays in the framebuffer after text mode).
  Pixels ScreenAfter(int slot, std::initializer_list<std::uint16_t> keys, bool elementHighlight = true) {
    plat::PushKeys(keys);
    ChartScreen(program_, slot, elementHighlight, Screen());
    return plat::Graphics().pixels;
  }
  // Opens the graphics and draws the background of a screen so that window keys can be tried.
  static void OpenScreen() {
    gr::SetGraphMode();
    DrawZodiacRing(180, TheWheelParams());
    DrawSignGlyphs(180, TheWheelParams(), true);
  }
  // Whether the glyph is in the cell (its left `width` columns: text may follow closely).
  static bool CellHoldsGlyph(const GraphWindow& w, int column, int row, const gr::Image& glyph, int width = 16) {
    const int x = w.Left + 17 * column + 4, y = w.Top + 18 * row - 5;
    for (int gy = 0; gy < 16; ++gy)
      for (int gx = 0; gx < width; ++gx)
        if (gr::GetPixel(x + gx, y + gy) != glyph.pixels[static_cast<std::size_t>(gy * 16 + gx)]) return false;
    return true;
  }
  static bool AnyLit(int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (gr::GetPixel(x, y) != 0) return true;
    return false;
  }

  shell::Program program_;
  shell::CurrentProgramScope current_{program_};  // for what still reads the current program
};

TEST_F(ChartScreenTest, RotationFollowsTheRadixAscendantOnlyWhenAskedAndKnown) {
  program_.slots[1].Position[Ascendant] = 123.0;
  EXPECT_DOUBLE_EQ(ComputeRotation(program_.slots[1], program_.settings.OrientOnAsc), 303.0);
  program_.settings.OrientOnAsc = false;
  EXPECT_DOUBLE_EQ(ComputeRotation(program_.slots[1], program_.settings.OrientOnAsc), 180.0);
  program_.settings.OrientOnAsc = true;
  program_.slots[1].Position[Ascendant] = NotComputed;
  EXPECT_DOUBLE_EQ(ComputeRotation(program_.slots[1], program_.settings.OrientOnAsc), 180.0);
}

TEST_F(ChartScreenTest, RadixScreenPutsTheAscendantAtTheLeftAndRestoresTheTextScreen) {
  OnlyObjects(1, 1, {{Sun, 10}, {Ascendant, 77.7}});
  plat::FastWrite("text under the chart", 3, 5, 0x1E);
  const auto text = plat::Screen().cells;
  ScreenAfter(1, {key::Esc});
  EXPECT_EQ(plat::CurrentMode(), plat::DisplayMode::Text);
  EXPECT_EQ(plat::Screen().cells, text);
  const ScreenPoint a = WheelPoint(210, 180), b = WheelPoint(260, 180);
  ASSERT_EQ(a.y, b.y);
  // Yellow, combined with what it crosses (the lines go over the picture in OR mode).
  for (int x = b.x; x <= a.x; ++x) EXPECT_EQ(gr::GetPixel(x, a.y) & 14, 14) << x;
  EXPECT_EQ(gr::GetPixel(b.x - 1, a.y), 0);
}

TEST_F(ChartScreenTest, HeaderShowsPlaceOnlyWhenThereIsOneAndSplitsTheName) {
  OnlyObjects(1, 1, {{Sun, 10}});
  ChartSlot& s = program_.slots[1];
  s.Name = "Ivan";
  s.Latitude = s.Longitude = 0;
  ScreenAfter(1, {key::Esc});
  EXPECT_FALSE(AnyLit(2, 333, 120, 340)) << "no LST line without a place";
  EXPECT_FALSE(AnyLit(480, 15, 600, 22));
  EXPECT_FALSE(AnyLit(5, 47, 100, 54)) << "one word, one line";
  s.Name = "Ivan^Petrov";
  s.Latitude = 55.75;
  ScreenAfter(1, {key::Esc});
  EXPECT_TRUE(AnyLit(2, 333, 120, 340));
  EXPECT_TRUE(AnyLit(480, 15, 600, 22));
  EXPECT_TRUE(AnyLit(505, 45, 580, 52));
  EXPECT_TRUE(AnyLit(5, 47, 100, 54)) << "the part after ^ on the second line";
}

TEST_F(ChartScreenTest, OverlayTwiceLeavesThePictureAsItWas) {
  FillSlot(1, 1, 3);
  const Pixels plain = ScreenAfter(1, {key::Esc});
  const Pixels once = ScreenAfter(1, {key::OfChar('p').value(), key::Esc});
  const Pixels twice = ScreenAfter(1, {key::OfChar('P').value(), key::OfChar('p').value(), key::Esc});
  EXPECT_NE(once, plain);
  EXPECT_EQ(twice, plain);
}

TEST_F(ChartScreenTest, EscClosesTheWindowsAndPutsThePictureBack) {
  FillSlot(1, 1, 3);
  const Pixels plain = ScreenAfter(1, {key::Esc});
  EXPECT_EQ(ScreenAfter(1, {key::F1, key::F3, key::Esc}), plain);
  EXPECT_EQ(ScreenAfter(1, {key::F2, key::F2, key::F4, key::Esc}), plain);
}

TEST_F(ChartScreenTest, ObjectWindowPagesSixteenObjectsAndWraps) {
  FillSlot(1, 1, 3);
  program_.slots[1].ObjectOn[Moon] = 0;  // 30 objects on
  OpenScreen();
  const Pixels before = plat::Graphics().pixels;
  ChartScreenState& st = program_.chartScreen;
  const AspectMatrix& m = program_.aspectMatrix;
  HandleWindowKey(program_, 1, 1, m, key::F1, Screen());
  ASSERT_TRUE(st.ObjectWindowOpen);
  EXPECT_EQ(st.ObjectPageStart, 17);  // objects 0, 2..16
  EXPECT_TRUE(CellHoldsGlyph(st.ObjectWindow, 0, 2, ObjectGlyph(Sun)));
  EXPECT_TRUE(CellHoldsGlyph(st.ObjectWindow, 0, 3, ObjectGlyph(Mercury)));
  HandleWindowKey(program_, 1, 1, m, key::F1, Screen());
  EXPECT_EQ(st.ObjectPageStart, 31);  // 17..30: fourteen lines
  EXPECT_TRUE(CellHoldsGlyph(st.ObjectWindow, 0, 2, ObjectGlyph(17)));
  EXPECT_TRUE(CellHoldsGlyph(st.ObjectWindow, 0, 15, ObjectGlyph(30)));
  EXPECT_FALSE(AnyLit(st.ObjectWindow.Left + 2, st.ObjectWindow.Top + 18 * 16 - 5, st.ObjectWindow.Right - 2,
                      st.ObjectWindow.Bottom - 2));
  HandleWindowKey(program_, 1, 1, m, key::F1, Screen());
  EXPECT_EQ(st.ObjectPageStart, 17);  // round again
  // F2 and Ctrl-F2 do nothing while F1's window is open; Ctrl-F1 closes it.
  const Pixels withWindow = plat::Graphics().pixels;
  HandleWindowKey(program_, 1, 1, m, key::F2, Screen());
  HandleWindowKey(program_, 1, 1, m, key::CtrlF(2), Screen());
  EXPECT_EQ(plat::Graphics().pixels, withWindow);
  EXPECT_TRUE(st.ObjectWindowOpen);
  HandleWindowKey(program_, 1, 1, m, key::CtrlF(1), Screen());
  EXPECT_FALSE(st.ObjectWindowOpen);
  EXPECT_EQ(st.ObjectPageStart, 0);
  EXPECT_EQ(plat::Graphics().pixels, before);
}

class ToneRecorder : public plat::Backend {
 public:
  static std::vector<std::pair<int, int>>& Tones() {
    static std::vector<std::pair<int, int>> tones;
    return tones;
  }
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override { return std::nullopt; }
  void WaitForInput(int) override {}
  void Pause(int) override {}
  void Tone(int hz, int ms) override { Tones().emplace_back(hz, ms); }
  bool CanShowGraphics() const override { return true; }
  void Shutdown() override {}
  std::string Name() const override { return "tones"; }
};

TEST_F(ChartScreenTest, WindowWithoutMemoryBeepsStaysClosedAndLeavesTheOtherKeyFree) {
  FillSlot(1, 1, 3);
  OpenScreen();
  plat::InstallBackend(std::make_unique<ToneRecorder>());
  ToneRecorder::Tones().clear();
  const Pixels before = plat::Graphics().pixels;
  ChartScreenState& st = program_.chartScreen;
  SimulateWindowMemoryShortage(1);
  HandleWindowKey(program_, 1, 1, program_.aspectMatrix, key::F1, Screen());
  EXPECT_FALSE(st.ObjectWindowOpen);
  EXPECT_FALSE(st.RadixObjectsActive);
  EXPECT_EQ(plat::Graphics().pixels, before);
  EXPECT_EQ(ToneRecorder::Tones(), (std::vector<std::pair<int, int>>{{1000, 500}}));
  HandleWindowKey(program_, 1, 1, program_.aspectMatrix, key::F2, Screen());  // F2 is not blocked by the failed F1
  EXPECT_TRUE(st.ObjectWindowOpen);
  EXPECT_TRUE(st.OtherObjectsActive);
  plat::ResetConsole();
}

TEST_F(ChartScreenTest, ObjectThirtyIsListedWhenAPageEndsJustBeforeIt) {
  FillSlot(1, 1, 3);
  for (int i = 0; i < 14; ++i) program_.slots[1].ObjectOn[static_cast<std::size_t>(i)] = 0;  // 14..30 on: 17
  OpenScreen();
  ChartScreenState& st = program_.chartScreen;
  HandleWindowKey(program_, 1, 1, program_.aspectMatrix, key::F1, Screen());
  EXPECT_EQ(st.ObjectPageStart, 30);
  HandleWindowKey(program_, 1, 1, program_.aspectMatrix, key::F1, Screen());
  EXPECT_TRUE(CellHoldsGlyph(st.ObjectWindow, 0, 2, ObjectGlyph(30)));
}

TEST_F(ChartScreenTest, MatrixWindowOnlyOnTheRadixScreenAndPagedByRows) {
  FillSlot(1, 1, 3);
  AspectMatrix m{};
  for (int j = 1; j <= 10; ++j) m[0][static_cast<std::size_t>(j)] = 3;  // row 0: ten aspects
  for (int j = 0; j < 8; ++j) m[5][static_cast<std::size_t>(j + 10)] = 2;  // row 5: eight
  OpenScreen();
  ChartScreenState& st = program_.chartScreen;
  const Pixels before = plat::Graphics().pixels;
  HandleWindowKey(program_, 2, 1, m, key::F3, Screen());  // the two-chart screen: nothing
  EXPECT_FALSE(st.AspectWindowOpen);
  EXPECT_EQ(plat::Graphics().pixels, before);
  HandleWindowKey(program_, 1, 1, m, key::F3, Screen());
  ASSERT_TRUE(st.AspectWindowOpen);
  EXPECT_TRUE(CellHoldsGlyph(st.AspectWindow, 0, 2, ObjectGlyph(0)));
  EXPECT_TRUE(CellHoldsGlyph(st.AspectWindow, 1, 2, AspectGlyph(3)));
  EXPECT_TRUE(CellHoldsGlyph(st.AspectWindow, 2, 2, ObjectGlyph(1)));
  EXPECT_EQ(st.AspectPageStart >> 8, 5);  // sixteen lines shown, the last from row 5
  HandleWindowKey(program_, 1, 1, m, key::F3, Screen());      // row 5 again, whole: eight lines, the end
  EXPECT_TRUE(CellHoldsGlyph(st.AspectWindow, 0, 2, ObjectGlyph(5)));
  EXPECT_TRUE(CellHoldsGlyph(st.AspectWindow, 2, 2, ObjectGlyph(10)));
  EXPECT_EQ(st.AspectPageStart >> 8, 0);
  HandleWindowKey(program_, 1, 1, m, key::F4, Screen());  // the other aspect window's key while F3 is active
  EXPECT_TRUE(st.MatrixAspectsActive);
  EXPECT_FALSE(st.ListAspectsActive);
  HandleWindowKey(program_, 1, 1, m, key::CtrlF(3), Screen());
  EXPECT_FALSE(st.AspectWindowOpen);
  EXPECT_EQ(st.AspectPageStart, 1);
  EXPECT_EQ(plat::Graphics().pixels, before);
}

TEST_F(ChartScreenTest, ListWindowPagesTheTwoChartAspects) {
  // Radix planets 0..9 at 10° steps; the second chart's at the same places: every cross pair
  // within 1° is a conjunction or sextile, and the second chart has its own sextiles.
  OnlyObjects(1, 1, {});
  OnlyObjects(2, 2, {});
  for (int i = 0; i <= 9; ++i) {
    program_.slots[1].ObjectOn[static_cast<std::size_t>(i)] = 1;
    program_.slots[1].Position[static_cast<std::size_t>(i)] = 30.0 * i + 1;
    program_.slots[2].ObjectOn[static_cast<std::size_t>(i)] = 1;
    program_.slots[2].Position[static_cast<std::size_t>(i)] = 30.0 * i + 1.5;
  }
  program_.settings.AspectSet = 1u << 1 | 1u << 2;  // conjunctions and sextiles
  ASSERT_TRUE(BuildAspectList(program_.aspectList, program_.slots, program_.orbs, 1, 2, false, true, true, program_.settings.AspectSet));
  const int records = AspectCount(program_.aspectList);
  ASSERT_GT(records, 32);
  ASSERT_LT(records, 48);
  OpenScreen();
  ChartScreenState& st = program_.chartScreen;
  HandleWindowKey(program_, 2, 1, program_.aspectMatrix, key::F4, Screen());
  ASSERT_TRUE(st.AspectWindowOpen);
  EXPECT_EQ(st.SlotLabel[2], "tr");
  EXPECT_EQ(st.AspectPageStart, 17);
  AspectRecord first;
  ASSERT_TRUE(GetAspectRecord(program_.aspectList, 1, first));
  EXPECT_TRUE(CellHoldsGlyph(st.AspectWindow, 0, 2, ObjectGlyph(first.ObjectA)));
  EXPECT_TRUE(CellHoldsGlyph(st.AspectWindow, 6, 2, AspectGlyph(first.Kind), 12));
  HandleWindowKey(program_, 2, 1, program_.aspectMatrix, key::F4, Screen());
  EXPECT_EQ(st.AspectPageStart, 33);
  HandleWindowKey(program_, 2, 1, program_.aspectMatrix, key::F4, Screen());
  EXPECT_EQ(st.AspectPageStart, 0);  // a short page: the next F4 starts at row 1
  HandleWindowKey(program_, 2, 1, program_.aspectMatrix, key::F4, Screen());
  EXPECT_EQ(st.AspectPageStart, 17);
}

TEST_F(ChartScreenTest, TwoChartScreenDrawsTheSecondChartOutsideAndIgnoresF3) {
  FillSlot(1, 1, 3);
  FillSlot(2, 2, 50);
  program_.settings.AspectSet = 0;  // no lines: only the objects differ
  const Pixels withF3 = ScreenAfter(2, {key::F3, key::Esc});
  const Pixels plain = ScreenAfter(2, {key::Esc});
  EXPECT_EQ(withF3, plain);
  // The second chart's Sun sits on the outer planet ring (210), the radix's on the inner (181).
  const double theta = 50 - ComputeRotation(program_.slots[1], program_.settings.OrientOnAsc);
  const int n = SpreadCount(program_.slots[2], Sun, OuterObjectRadii(), program_.settings.SpreadStep);
  const ScreenPoint at = GlyphCorner(210, theta + n * program_.settings.SpreadStep);
  int lit = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) lit += plain[static_cast<std::size_t>((at.y + y) * 640 + at.x + x)] != 0;
  EXPECT_GT(lit, 10);
}

// The picture, its aspect lines and the F2 and F4 windows read the program they are given:
// drawn for another program than the current one (a fresh start's), they are that program's.
TEST_F(ChartScreenTest, TheScreenShowsTheProgramItIsGivenNotTheCurrentOne) {
  FillSlot(1, 1, 3);
  FillSlot(2, 2, 50);
  auto drawn = [](shell::Program& p) {
    const ChartScreenSettings set = ChartScreenSettingsOf(p.settings, p.orbs);
    gr::SetGraphMode();
    DrawChartScreenPicture(p, 2, true, set);
    for (std::uint16_t k : {key::F2, key::F4}) HandleWindowKey(p, 2, 1, p.aspectMatrix, k, set);
    const Pixels withWindows = plat::Graphics().pixels;
    for (std::uint16_t k : {key::CtrlF(2), key::CtrlF(4)}) HandleWindowKey(p, 2, 1, p.aspectMatrix, k, set);
    return withWindows;
  };
  const Pixels own = drawn(program_);
  shell::Program other = std::move(program_);
  program_ = shell::Program{};
  EXPECT_EQ(drawn(other), own);
  EXPECT_NE(drawn(program_), own);
}

std::vector<std::string>& Noticed() {
  static std::vector<std::string> lines;
  return lines;
}

TEST_F(ChartScreenTest, AspectListThatCannotBeMadeIsReportedAndTheScreenGoesOn) {
  FillSlot(1, 1, 3);
  FillSlot(2, 2, 50);
  SimulateAspectListFailure(program_.aspectList, true);
  Noticed().clear();
  SetNoticeHandler([](std::string_view, const std::vector<std::string>& lines) {
    Noticed() = lines;
    EXPECT_EQ(plat::CurrentMode(), plat::DisplayMode::Text);  // the message on the text screen
  });
  const Pixels failed = ScreenAfter(2, {key::F1, key::Esc});  // the key loop still runs
  SetNoticeHandler(nullptr);
  ASSERT_EQ(Noticed().size(), 1u);
  EXPECT_EQ(cp866::ToUtf8(Noticed()[0]), "Не могу создать массив аспектов");
  SimulateAspectListFailure(program_.aspectList, false);
  program_.settings.AspectSet = 0;
  EXPECT_EQ(ScreenAfter(2, {key::Esc}), failed);  // the wheel without lines
}

TEST_F(ChartScreenTest, ScanFramesEraseEachOtherAndEndOnTheirKeys) {
  FillSlot(1, 1, 3);
  FillSlot(2, 2, 50);
  ScanScreenFirst(program_, Screen());
  const Pixels background = plat::Graphics().pixels;
  plat::PushKeys({key::F3, key::F1, key::Esc, key::CtrlF(1), key::Up});
  EXPECT_EQ(ScanScreen(program_, 2, 1, Screen()), key::Up);  // Esc with a window open does not end the frame
  EXPECT_NE(plat::Graphics().pixels, background);
  program_.slots[3] = program_.slots[2];
  EXPECT_EQ(ScanScreen(program_, 3, 1, Screen()), 0);  // the same state again: the objects and lines are erased ...
  // ... but slot 1 is gone too, as the frames expect; the next kind-2 frame draws it again.
  Pixels now = plat::Graphics().pixels;
  for (int y = 19; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(now[static_cast<std::size_t>(y * 640 + x)], background[static_cast<std::size_t>(y * 640 + x)]) << x << "," << y;
  // Right and Left end a frame only when the wheel does not follow the ascendant.
  plat::PushKeys({key::Right, key::Down});
  EXPECT_EQ(ScanScreen(program_, 2, 1, Screen()), key::Down);
  program_.settings.OrientOnAsc = false;
  plat::PushKeys({key::Right});
  EXPECT_EQ(ScanScreen(program_, 2, 1, Screen()), key::Right);
}

// The pixels and the record of glyphs and text of a scripted scan, frame by frame, as one
// FNV-1a hash: drawing may get faster, never different. The value was taken from the frames
// of the drawing code before its spans and record were made faster.
TEST_F(ChartScreenTest, ScanFramesKeepTheirPixelsAndMarks) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](std::uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) hash = (hash ^ (v & 0xFF)) * 1099511628211ull;
  };
  const auto mixFrame = [&] {
    for (std::uint8_t p : plat::Graphics().pixels) mix(p);
    for (const plat::GraphMark& m : plat::Graphics().record.Marks()) {
      mix(static_cast<std::uint64_t>(m.x) << 32 | static_cast<std::uint32_t>(m.y));
      mix(static_cast<std::uint64_t>(m.width) << 32 | static_cast<std::uint32_t>(m.height));
      for (char32_t c : m.text) mix(c);
      for (char32_t c : m.note) mix(c);
      for (std::uint32_t at : m.inkAt) mix(at);
      for (std::uint8_t c : m.inkColour) mix(c);
    }
  };
  FillSlot(1, 1, 3);
  FillSlot(2, 2, 50);
  ScanScreenFirst(program_, Screen());
  mixFrame();
  for (int step = 0; step < 6; ++step) {
    const int kind = 1 + step % 2;
    program_.slots[3] = program_.slots[2];
    for (double& lon : program_.slots[2].Position) lon = std::fmod(lon + 7.9 + step, 360.0);
    ScanScreen(program_, 3, kind, Screen());  // erases the last frame
    mixFrame();
    plat::PushKeys({key::Up});
    ScanScreen(program_, 2, kind, Screen());
    mixFrame();
  }
  EXPECT_EQ(hash, 17954455749055612437ull);
}

TEST_F(ChartScreenTest, HarmonicChartMultipliesPositionsAndPutsEverythingBack) {
  OnlyObjects(1, 1, {{Sun, 10}, {Moon, 26}, {Ascendant, 95}});
  const ChartSlot radix = program_.slots[1];
  const OrbTable orbs = program_.orbs;
  plat::PushKeys({key::Esc});
  ShowHarmonicChart(program_, 4, Screen());
  const Pixels harmonic = plat::Graphics().pixels;
  EXPECT_EQ(program_.slots[1].Position, radix.Position);
  EXPECT_EQ(program_.orbs.bytes, orbs.bytes);
  // The same picture as the radix screen of a chart with the positions times four, its signs
  // not filled (the harmonic positions are no signs).
  OnlyObjects(1, 1, {{Sun, 40}, {Moon, 104}, {Ascendant, 20}});
  EXPECT_EQ(ScreenAfter(1, {key::Esc}, false), harmonic);
  EXPECT_NE(ScreenAfter(1, {key::Esc}, true), harmonic);
}

TEST_F(ChartScreenTest, HarmonicChartDrawsWithItsOwnOrbsAndLeavesTheProgramsTable) {
  // An exact opposition of the fourth harmonic (40° and 220°): any orb above 0 draws its line.
  OnlyObjects(1, 1, {{Sun, 10}, {Moon, 55}});
  FillOrbTable(program_.orbs, 0);
  plat::PushKeys({key::Esc});
  ShowHarmonicChart(program_, 4, Screen());
  const Pixels harmonic = plat::Graphics().pixels;
  for (std::uint8_t b : program_.orbs.bytes) ASSERT_EQ(b, 0);
  OnlyObjects(1, 1, {{Sun, 40}, {Moon, 220}});
  const Pixels withoutOrbs = ScreenAfter(1, {key::Esc}, false);
  EXPECT_NE(withoutOrbs, harmonic);  // the line the program's 0° orbs leave out
  // The harmonic orbs of each column, as the harmonic screen has them, give its picture.
  const double kHarmonicOrbs[kOrbColumns] = {12.0, 2.0, 3.0, 4.0, 6.0, 1.0, 0.7};
  for (int i = 0; i < kObjectCount; ++i)
    for (int j = 0; j < kObjectCount; ++j)
      for (int k = 1; k <= kOrbColumns; ++k)
        program_.orbs(i, j, k) = static_cast<std::uint8_t>(std::lround(kHarmonicOrbs[k - 1] * 10.0));
  EXPECT_EQ(ScreenAfter(1, {key::Esc}, false), harmonic);
}

}  // namespace
}  // namespace nv
