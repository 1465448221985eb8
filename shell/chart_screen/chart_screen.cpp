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

using nv::engine::Ascendant, nv::engine::ChartSlot, nv::engine::ChartSlotTable,
      nv::engine::NotComputed, nv::engine::SiderealTime;

using nv::gfx::AspectColour, nv::gfx::DrawAspectLine, nv::gfx::DrawChartObjects,
      nv::gfx::DrawMatrixAspectLines, nv::gfx::DrawPlanetOverlay, nv::gfx::DrawSignGlyphs,
      nv::gfx::DrawZodiacRing, nv::gfx::ShowNotice, nv::gfx::TheWheelParams, nv::gfx::WheelParams;

using nv::chart::AspectList, nv::chart::AspectMatrix, nv::chart::AspectRecord, nv::chart::BuildAspectList,
      nv::chart::BuildAspectMatrix, nv::chart::BuildSphericAspectMatrix, nv::chart::ChartMomentText,
      nv::chart::ChartScreenSettings, nv::chart::GetAspectRecord, nv::chart::HouseSystemShortName,
      nv::chart::PackedField, nv::chart::ReleaseAspectList;

namespace nv::shell {

namespace gr = plat::gr;

namespace {
constexpr std::string_view kTitle = "NUVESTRA";  // the title at the top left
constexpr int kTitleSize = 3;
constexpr int kAspectsOnOverlay = gr::OrPut;  // aspect lines combine with the picture
constexpr const ChartScreenLayout& kLayout = kChartScreenLayout;

// The message when the aspect list cannot be made; the picture comes back after it.
void AspectListFailed() {
  // The notice is shown in text mode, so the display is switched there and back around it.
  plat::SetDisplayMode(plat::DisplayMode::Text);
  ShowNotice("", {std::string("Не могу создать массив аспектов"_cp)});
  plat::SetDisplayMode(plat::DisplayMode::Graphics);
}

void WriteHeader(const ChartSlot& s, const ChartScreenSettings& set) {
  gr::SetColor(kLayout.textColour);
  gr::SetTextSize(kTitleSize);
  gr::OutTextXY(kLayout.title.x, kLayout.title.y, kTitle);
  gr::SetTextSize(1);
  gr::Line(kLayout.titleRuleX1, kLayout.titleRuleY, kLayout.titleRuleX2, kLayout.titleRuleY);
  // The name, one word per line at each "^".
  int line = 0;
  // The test is <= so that the last word is reached and an empty name still makes one pass. "A^B"
  // has size 3: start 0 writes "A", start 2 writes "B", then start becomes 4 and the loop ends. A
  // closing "^" gives one more, empty line.
  for (std::size_t start = 0; start <= s.Name.size(); ++line) {
    std::size_t end = s.Name.find('^', start);
    if (end == std::string::npos) end = s.Name.size();
    gr::OutTextXY(kLayout.name.x, kLayout.name.y + kLayout.nameLineStep * line, std::string_view(s.Name).substr(start, end - start));
    start = end + 1;
  }
  gr::OutTextXY(kLayout.moment.x, kLayout.moment.y, ChartMomentText(s.EpochT) + " GMT");
  // Both coordinates at zero count as no place given, and then the house system and the sidereal
  // time, which depend on the place, are left out too. A single zero, as on the equator, still
  // prints everything.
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
void DrawListAspectLines(const AspectList& list, const ChartSlotTable& slots, double rotation, bool firstScheme) {
  const double r = TheWheelParams().InnerRadius - 10;
  AspectRecord rec;
  // Rows count from 1, and GetAspectRecord ends the loop by returning false past the last one.
  // Each end of a line names its own slot and object, so one list can join radix to radix, radix
  // to the other chart, or the other chart to itself.
  for (int row = 1; GetAspectRecord(list, row, rec); ++row)
    DrawAspectLine(r, r, slots[rec.SlotA].Position[rec.ObjectA] - rotation,
                   slots[rec.SlotB].Position[rec.ObjectB] - rotation, AspectColour(rec.Kind, firstScheme),
                   rec.Kind);
  // Later drawing starts from solid lines, whatever style the aspect kinds used.
  gr::SetLineStyle(gr::LineStyle::Solid);
}

// Pairs the radix (slot 1) with the slot `other`. The list stays in p.aspectList after the
// drawing. When it cannot be built, the user is told and the chart stands without aspect lines.
void DrawTwoChartAspects(Program& p, int other, double rotation, const ChartScreenSettings& set) {
  if (!BuildAspectList(p.aspectList, p.slots, set.Orbs, 1, other, set.RadixRadix, set.TransitRadix, set.TransitTransit, set.AspectSet))
    AspectListFailed();
  else
    DrawListAspectLines(p.aspectList, p.slots, rotation, set.FirstColourScheme);
}

// Sets the state only and erases nothing on the screen, so it belongs right after a fresh picture
// or frame. Windows that are really open go through CloseAllWindows instead.
void ResetWindows(ChartScreenState& st) {
  st.ObjectWindowOpen = st.AspectWindowOpen = false;
  st.RadixObjectsActive = st.OtherObjectsActive = st.MatrixAspectsActive = st.ListAspectsActive = false;
  st.ObjectPageStart = 0;
  st.AspectPageStart = 1;
}

bool AnyWindowOpen(const ChartScreenState& st) { return st.ObjectWindowOpen || st.AspectWindowOpen; }

// Sends Ctrl-F1 to Ctrl-F4 through the handler that serves the keyboard, so the windows are closed
// the same way as by the user.
void CloseAllWindows(Program& p, int slot, int chartType, const AspectMatrix& m, const ChartScreenSettings& set) {
  for (int n = 1; n <= 4; ++n) HandleWindowKey(p, slot, chartType, m, key::CtrlF(n), set);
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
bool HandleScreenKey(Program& p, int slot, int chartType, std::uint16_t k, const ChartScreenSettings& set) {
  if (IsOverlayKey(k)) {
    // The overlay is made for the radix's moment whichever slot is on the screen, and uses the
    // rotation stored by the last drawing, so it lines up with the wheel.
    DrawPlanetOverlay(p.slots[1].EpochT, p.chartScreen.Rotation, TheWheelParams());
  } else if (IsWindowKey(k)) {
    HandleWindowKey(p, slot, chartType, p.aspectMatrix, k, set);
  } else if (k == key::F5) {
    PrintChartScreen(p, slot, set);
  } else {
    // Both key loops ignore this result: a key that is not known here simply does nothing.
    return false;
  }
  return true;
}
}  // namespace

// Objects are drawn at their position minus this angle. With the Ascendant at 100 the rotation is
// 280, which puts the Ascendant at -180, the same side of the wheel for every chart. Without
// orientation, or when the Ascendant was not computed, the zero of the zodiac takes that place and
// the result is 180.
double ComputeRotation(const ChartSlot& radix, bool orientOnAsc) {
  const double asc = radix.Position[Ascendant];
  const double a = (orientOnAsc && asc != NotComputed) ? asc : 0.0;
  return a + 180.0;
}

void DrawChartScreenPicture(Program& p, int slot, bool elementHighlight, const ChartScreenSettings& set) {
  ReleaseAspectList(p.aspectList);
  gr::SetWriteMode(kAspectsOnOverlay);
  WriteHeader(p.slots[slot], set);

  ChartScreenState& st = p.chartScreen;
  // The rotation comes from slot 1 even when another slot is drawn. It is kept in the state
  // because the overlay key needs it after the picture is finished.
  st.Rotation = ComputeRotation(p.slots[1], set.OrientOnAsc);
  const WheelParams& params = TheWheelParams();
  DrawZodiacRing(st.Rotation, params);
  DrawSignGlyphs(st.Rotation, params, elementHighlight && slot == 1);
  // Set again so that the objects and aspects start in this mode, whatever the ring and the sign
  // glyphs left behind.
  gr::SetWriteMode(kAspectsOnOverlay);
  if (slot == 2)
    DrawChartObjects(&p.slots[1], &p.slots[2], st.Rotation, params, set.SpreadStep);
  else
    DrawChartObjects(&p.slots[slot], nullptr, st.Rotation, params, set.SpreadStep);

  if (slot == 2) {
    // Two charts use the aspect list, a single chart the matrix. Both stay in the program after
    // the drawing, and the window keys are later handed this same matrix.
    DrawTwoChartAspects(p, 2, st.Rotation, set);
  } else {
    AspectMatrix& m = p.aspectMatrix;
    if (set.SphericAspects)
      BuildSphericAspectMatrix(p.slots[slot], set.Orbs, m, set.AspectSet);
    else
      BuildAspectMatrix(p.slots[slot], set.Orbs, m, set.AspectSet);
    DrawMatrixAspectLines(p.slots[slot], st.Rotation, m, kAspectsOnOverlay, set.FirstColourScheme);
  }

  gr::SetColor(kLayout.textColour);
  if (set.SphericAspects) gr::OutTextXY(kLayout.spheric.x, kLayout.spheric.y, "Spheric");
}

void ChartScreen(Program& p, int slot, bool elementHighlight, const ChartScreenSettings& set) {
  // The text has to be saved before graphics mode is set and put back only after text mode
  // returns. If it could not be saved, the chart screen still runs and the old text is not
  // restored.
  const auto savedText = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  gr::SetGraphMode();
  DrawChartScreenPicture(p, slot, elementHighlight, set);
  // Done here and not in DrawChartScreenPicture, because the S key runs that drawing again for the
  // files while windows may be open, and their state must survive it.
  ResetWindows(p.chartScreen);

  for (;;) {
    const std::uint16_t k = plat::ReadKey();
    if (k == key::Esc) {
      CloseAllWindows(p, slot, 1, p.aspectMatrix, set);
      break;
    }
    if (IsPictureKey(k))
      SaveChartPictures(p, slot, elementHighlight, set);
    else
      HandleScreenKey(p, slot, 1, k, set);
  }

  gr::RestoreCrtMode();
  if (savedText) plat::RestoreRect(*savedText);
}

// Draws what stays the same from frame to frame: the radix's moment and place, the zodiac ring and
// the signs. It also enters graphics mode, which ScanScreen does not do, so it has to run before
// the first frame. Neither of the two returns to text mode.
void ScanScreenFirst(Program& p, const ChartScreenSettings& set) {
  gr::SetGraphMode();
  ChartScreenState& st = p.chartScreen;
  const ChartSlot& radix = p.slots[1];
  st.Rotation = ComputeRotation(radix, set.OrientOnAsc);
  gr::SetColor(kLayout.textColour);
  gr::OutTextXY(kLayout.scanMoment.x, kLayout.scanMoment.y, ChartMomentText(radix.EpochT) + " GMT");
  if (radix.Latitude != 0 || radix.Longitude != 0) {
    gr::OutTextXY(kLayout.scanLatitude.x, kLayout.scanLatitude.y, "Lat =" + PackedField(radix.Latitude) + " Lt");
    gr::OutTextXY(kLayout.scanLongitude.x, kLayout.scanLongitude.y, "Long=" + PackedField(radix.Longitude) + " Lg");
  }
  DrawZodiacRing(st.Rotation, TheWheelParams());
  DrawSignGlyphs(st.Rotation, TheWheelParams(), false);
}

// Draws one frame of the slot `frameKind` around the radix and returns the key that ended it, or 0
// for the kinds that do not wait for a key.
std::uint16_t ScanScreen(Program& p, int frameKind, int chartType, const ChartScreenSettings& set) {
  ReleaseAspectList(p.aspectList);

  // The header box with the frame's moment, drawn over whatever the last frame left there.
  gr::SetWriteMode(gr::CopyPut);
  gr::SetLineStyle(gr::LineStyle::Solid);
  gr::SetFillStyle(gr::FillStyle::Solid, kLayout.frameFillColour);
  gr::Bar(kLayout.frameLeft, kLayout.frameTop, kLayout.frameRight, kLayout.frameBottom);
  gr::SetColor(kLayout.frameColour);
  gr::Rectangle(kLayout.frameLeft, kLayout.frameTop, kLayout.frameRight, kLayout.frameBottom);
  gr::SetColor(kLayout.textColour);
  gr::OutTextXY(kLayout.frameMoment.x, kLayout.frameMoment.y, ChartMomentText(p.slots[frameKind].EpochT) + " GMT");

  // In XOR mode the same shapes drawn a second time at the same places vanish and the wheel
  // beneath comes back. The header box above needs copy mode instead, since its solid bar has to
  // cover the old moment.
  gr::SetWriteMode(gr::XorPut);
  ChartScreenState& st = p.chartScreen;
  st.Rotation = ComputeRotation(p.slots[1], set.OrientOnAsc);
  DrawChartObjects(&p.slots[1], &p.slots[frameKind], st.Rotation, TheWheelParams(), set.SpreadStep);
  DrawTwoChartAspects(p, frameKind, st.Rotation, set);
  ResetWindows(st);

  std::uint16_t k = 0;
  // Kinds 3 and 5 return at once with 0 and read no key.
  if (frameKind != 3 && frameKind != 5) {
    for (;;) {
      k = plat::ReadKey();
      // Left and Right end the frame only when the wheel is not turned to the Ascendant; otherwise
      // they go to HandleScreenKey, which does not know them.
      const bool ends = k == key::Esc || k == key::Up || k == key::Down ||
                        (!set.OrientOnAsc && (k == key::Left || k == key::Right));
      // While a window is open even Esc does not end the frame: the key falls through to
      // HandleScreenKey and is ignored there, so the windows have to be closed first.
      if (ends && !AnyWindowOpen(st)) break;
      HandleScreenKey(p, frameKind, chartType, k, set);
    }
  }
  return k;
}

}  // namespace nv::shell
