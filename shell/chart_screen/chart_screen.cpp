// The chart screen: header, wheel, aspect lines and the key loop.
#include "shell/chart_screen/chart_screen.h"

#include <string_view>

#include "chart/aspects.h"
#include "shell/chart_screen/chart_screen_layout.h"
#include "shell/chart_screen/chart_picture_file.h"
#include "chart/chart_texts.h"
#include "shell/chart_screen/print_chart.h"
#include "engine/angles.h"
#include "graphics/planet_overlay.h"
#include "graphics/user_notice.h"
#include "graphics/wheel_geometry.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "settings/ephemeris_mark.h"
#include "shell/program.h"
#include "shell/program_bridge.h"

using nv::engine::Ascendant, nv::engine::ChartSlot, nv::engine::ChartSlots,
      nv::engine::NotComputed, nv::engine::SiderealTime;

using nv::gfx::AspectColour, nv::gfx::DrawAspectLine, nv::gfx::DrawChartObjects,
      nv::gfx::DrawMatrixAspectLines, nv::gfx::DrawPlanetOverlay, nv::gfx::DrawSignGlyphs,
      nv::gfx::DrawZodiacRing, nv::gfx::ShowNotice, nv::gfx::TheWheelParams, nv::gfx::WheelParams;

namespace nv::chart {

namespace gr = plat::gr;

namespace {
constexpr std::string_view kTitle = "NUVESTRA";  // the title at the top left
constexpr int kTitleSize = 3;
constexpr int kAspectsOnOverlay = gr::OrPut;  // aspect lines combine with the picture
constexpr const ChartScreenLayout& kLayout = kChartScreenLayout;

// The message when the aspect list cannot be made; the picture comes back after it.
void AspectListFailed() {
  plat::SetDisplayMode(plat::DisplayMode::Text);
  ShowNotice("", {std::string("Не могу создать массив аспектов"_cp)});
  plat::SetDisplayMode(plat::DisplayMode::Graphics);
}

void WriteHeader(int slot, const ChartScreenSettings& set) {
  const ChartSlot& s = ChartSlots()[slot];
  gr::SetColor(kLayout.textColour);
  gr::SetTextSize(kTitleSize);
  gr::OutTextXY(kLayout.title.x, kLayout.title.y, kTitle);
  gr::SetTextSize(1);
  gr::Line(kLayout.titleRuleX1, kLayout.titleRuleY, kLayout.titleRuleX2, kLayout.titleRuleY);
  // The name, one word per line at each "^".
  int line = 0;
  for (std::size_t start = 0; start <= s.Name.size(); ++line) {
    std::size_t end = s.Name.find('^', start);
    if (end == std::string::npos) end = s.Name.size();
    gr::OutTextXY(kLayout.name.x, kLayout.name.y + kLayout.nameLineStep * line, std::string_view(s.Name).substr(start, end - start));
    start = end + 1;
  }
  gr::OutTextXY(kLayout.moment.x, kLayout.moment.y, ChartMomentText(s.EpochT) + " GMT");
  if (s.Latitude != 0 || s.Longitude != 0) {
    gr::OutTextXY(kLayout.latitude.x, kLayout.latitude.y, PackedField(s.Latitude) + " Lt");
    gr::OutTextXY(kLayout.longitude.x, kLayout.longitude.y, PackedField(s.Longitude) + " Lg");
    gr::OutTextXY(kLayout.houseSystem.x, kLayout.houseSystem.y, HouseSystemShortName(set.HouseSystem));
    gr::OutTextXY(kLayout.siderealX, set.VgaScreen ? kLayout.siderealYVga : kLayout.siderealYEga,
                  "LST=" + PackedField(SiderealTime(s.EpochT, s.Longitude)));
  }
  if (set.PreciseMark) gr::OutTextXY(kLayout.ephemeris.x, kLayout.ephemeris.y, kPreciseShortMark);
}

// The aspect lines of the two-chart list, both ends on the aspect circle.
void DrawListAspectLines(double rotation, bool firstScheme) {
  const double r = TheWheelParams().InnerRadius - 10;
  AspectRecord rec;
  for (int row = 1; GetAspectRecord(TheAspectList(), row, rec); ++row)
    DrawAspectLine(r, r, ChartSlots()[rec.SlotA].Position[rec.ObjectA] - rotation,
                   ChartSlots()[rec.SlotB].Position[rec.ObjectB] - rotation, AspectColour(rec.Kind, firstScheme),
                   rec.Kind);
  gr::SetLineStyle(gr::LineStyle::Solid);
}

void DrawTwoChartAspects(int other, double rotation, const ChartScreenSettings& set) {
  if (!BuildAspectList(TheAspectList(), ChartSlots(), set.Orbs, 1, other, set.RadixRadix, set.TransitRadix, set.TransitTransit, set.AspectSet))
    AspectListFailed();
  else
    DrawListAspectLines(rotation, set.FirstColourScheme);
}

void ResetWindows() {
  ChartScreenState& st = TheChartScreenState();
  st.ObjectWindowOpen = st.AspectWindowOpen = false;
  st.RadixObjectsActive = st.OtherObjectsActive = st.MatrixAspectsActive = st.ListAspectsActive = false;
  st.ObjectPageStart = 0;
  st.AspectPageStart = 1;
}

bool AnyWindowOpen() { return TheChartScreenState().ObjectWindowOpen || TheChartScreenState().AspectWindowOpen; }

void CloseAllWindows(int slot, int chartType, const AspectMatrix& m, const ChartScreenSettings& set) {
  for (int n = 1; n <= 4; ++n) HandleWindowKey(slot, chartType, m, key::CtrlF(n), set);
}

bool IsWindowKey(std::uint16_t k) {
  for (int n = 1; n <= 4; ++n)
    if (k == key::F(n) || k == key::CtrlF(n)) return true;
  return false;
}

bool IsOverlayKey(std::uint16_t k) { return key::CharOf(k) == 'P' || key::CharOf(k) == 'p'; }
// S: the picture files of the chart.
bool IsPictureKey(std::uint16_t k) { return key::CharOf(k) == 'S' || key::CharOf(k) == 's'; }

// One key of the chart screen's loop; true when it was handled here.
bool HandleScreenKey(int slot, int chartType, std::uint16_t k, const ChartScreenSettings& set) {
  if (IsOverlayKey(k)) {
    DrawPlanetOverlay(ChartSlots()[1].EpochT, TheChartScreenState().Rotation, TheWheelParams());
  } else if (IsWindowKey(k)) {
    HandleWindowKey(slot, chartType, TheAspectMatrix(), k, set);
  } else if (k == key::F5) {
    PrintChartScreen(slot, set);
  } else {
    return false;
  }
  return true;
}
}  // namespace

ChartScreenState& TheChartScreenState() { return shell::CurrentProgram().chartScreen; }

void ResetChartScreenState() { TheChartScreenState() = ChartScreenState{}; }

double ComputeRotation(bool orientOnAsc) {
  const double asc = ChartSlots()[1].Position[Ascendant];
  const double a = (orientOnAsc && asc != NotComputed) ? asc : 0.0;
  return a + 180.0;
}

void DrawChartScreenPicture(int slot, bool elementHighlight, const ChartScreenSettings& set) {
  ReleaseAspectList(TheAspectList());
  gr::SetWriteMode(kAspectsOnOverlay);
  WriteHeader(slot, set);

  ChartScreenState& st = TheChartScreenState();
  st.Rotation = ComputeRotation(set.OrientOnAsc);
  const WheelParams& params = TheWheelParams();
  DrawZodiacRing(st.Rotation, params);
  DrawSignGlyphs(st.Rotation, params, elementHighlight && slot == 1);
  gr::SetWriteMode(kAspectsOnOverlay);
  if (slot == 2)
    DrawChartObjects(&ChartSlots()[1], &ChartSlots()[2], st.Rotation, params, set.SpreadStep);
  else
    DrawChartObjects(&ChartSlots()[slot], nullptr, st.Rotation, params, set.SpreadStep);

  if (slot == 2) {
    DrawTwoChartAspects(2, st.Rotation, set);
  } else {
    AspectMatrix& m = TheAspectMatrix();
    if (set.SphericAspects)
      BuildSphericAspectMatrix(ChartSlots()[slot], set.Orbs, m, set.AspectSet);
    else
      BuildAspectMatrix(ChartSlots()[slot], set.Orbs, m, set.AspectSet);
    DrawMatrixAspectLines(ChartSlots()[slot], st.Rotation, m, kAspectsOnOverlay, set.FirstColourScheme);
  }

  gr::SetColor(kLayout.textColour);
  if (set.SphericAspects) gr::OutTextXY(kLayout.spheric.x, kLayout.spheric.y, "Spheric");
}

void ChartScreen(int slot, bool elementHighlight, const ChartScreenSettings& set) {
  const auto savedText = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  gr::SetGraphMode();
  DrawChartScreenPicture(slot, elementHighlight, set);
  ResetWindows();

  for (;;) {
    const std::uint16_t k = plat::ReadKey();
    if (k == key::Esc) {
      CloseAllWindows(slot, 1, TheAspectMatrix(), set);
      break;
    }
    if (IsPictureKey(k))
      SaveChartPictures(slot, elementHighlight, set);
    else
      HandleScreenKey(slot, 1, k, set);
  }

  gr::RestoreCrtMode();
  if (savedText) plat::RestoreRect(*savedText);
}

void ScanScreenFirst(const ChartScreenSettings& set) {
  gr::SetGraphMode();
  ChartScreenState& st = TheChartScreenState();
  st.Rotation = ComputeRotation(set.OrientOnAsc);
  const ChartSlot& radix = ChartSlots()[1];
  gr::SetColor(kLayout.textColour);
  gr::OutTextXY(kLayout.scanMoment.x, kLayout.scanMoment.y, ChartMomentText(radix.EpochT) + " GMT");
  if (radix.Latitude != 0 || radix.Longitude != 0) {
    gr::OutTextXY(kLayout.scanLatitude.x, kLayout.scanLatitude.y, "Lat =" + PackedField(radix.Latitude) + " Lt");
    gr::OutTextXY(kLayout.scanLongitude.x, kLayout.scanLongitude.y, "Long=" + PackedField(radix.Longitude) + " Lg");
  }
  DrawZodiacRing(st.Rotation, TheWheelParams());
  DrawSignGlyphs(st.Rotation, TheWheelParams(), false);
}

std::uint16_t ScanScreen(int frameKind, int chartType, const ChartScreenSettings& set) {
  ReleaseAspectList(TheAspectList());

  // The header box with the frame's moment, drawn over whatever the last frame left there.
  gr::SetWriteMode(gr::CopyPut);
  gr::SetLineStyle(gr::LineStyle::Solid);
  gr::SetFillStyle(gr::FillStyle::Solid, kLayout.frameFillColour);
  gr::Bar(kLayout.frameLeft, kLayout.frameTop, kLayout.frameRight, kLayout.frameBottom);
  gr::SetColor(kLayout.frameColour);
  gr::Rectangle(kLayout.frameLeft, kLayout.frameTop, kLayout.frameRight, kLayout.frameBottom);
  gr::SetColor(kLayout.textColour);
  gr::OutTextXY(kLayout.frameMoment.x, kLayout.frameMoment.y, ChartMomentText(ChartSlots()[frameKind].EpochT) + " GMT");

  gr::SetWriteMode(gr::XorPut);
  ChartScreenState& st = TheChartScreenState();
  st.Rotation = ComputeRotation(set.OrientOnAsc);
  DrawChartObjects(&ChartSlots()[1], &ChartSlots()[frameKind], st.Rotation, TheWheelParams(), set.SpreadStep);
  DrawTwoChartAspects(frameKind, st.Rotation, set);
  ResetWindows();

  std::uint16_t k = 0;
  if (frameKind != 3 && frameKind != 5) {
    for (;;) {
      k = plat::ReadKey();
      const bool ends = k == key::Esc || k == key::Up || k == key::Down ||
                        (!set.OrientOnAsc && (k == key::Left || k == key::Right));
      if (ends && !AnyWindowOpen()) break;
      HandleScreenKey(frameKind, chartType, k, set);
    }
  }
  return k;
}

}  // namespace nv::chart
