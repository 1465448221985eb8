// The Arabic parts on the wheel. Parts, their aspect lines and marks are drawn exclusive-or, so
// drawing a part a second time removes it.
#include "chart/parts_graphic.h"

#include <cstdio>

#include "chart/arabic_parts.h"
#include "chart/aspects.h"
#include "engine/packed.h"
#include "graphics/user_notice.h"
#include "graphics/wheel_drawing.h"
#include "graphics/wheel_geometry.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/graph/graph.h"
#include "platform/keys.h"
#include "platform/text_screen.h"

using nv::engine::Ascendant, nv::engine::ChartSlot,
      nv::engine::DecimalToPacked, nv::engine::NotComputed, nv::engine::PlanetNode,
      nv::engine::Sun, nv::engine::kObjectCount;

using nv::gfx::AspectColour, nv::gfx::DrawAspectLine, nv::gfx::DrawChartObjects,
      nv::gfx::DrawMatrixAspectLines, nv::gfx::DrawSignGlyphs, nv::gfx::DrawZodiacRing,
      nv::gfx::ShowNotice, nv::gfx::TheWheelParams, nv::gfx::WheelLine, nv::gfx::WheelParams;

namespace nv::chart {

namespace gr = plat::gr;

namespace {
constexpr int kBoxFill = 1, kBoxInk = 14;
constexpr int kPartMarkColour = 11, kAllMarksColour = 15;
constexpr int kLastEntry = kArabicPartEntries - 1;

struct PartsScreen {
  ChartSlot* radix = nullptr;  // the chart the screen shows (never null while it runs)
  const ArabicPartTable* parts = nullptr;  // the parts loaded (never null while it runs)
  double rotation = 180;
  bool firstScheme = false;  // the aspect colours of the first scheme
  std::uint32_t aspectSet = 0;  // the kinds searched
  bool aspects = true;  // toggled at once on entry: the screen starts without aspects
};

// Copy mode lets the box cover what was there instead of mixing with it. The function leaves
// exclusive-or mode and the ink colour set, and its callers build on both.
void Box(int x1, int y1, int x2, int y2) {
  gr::SetWriteMode(gr::CopyPut);
  gr::SetFillStyle(gr::FillStyle::Solid, kBoxFill);
  gr::Bar(x1, y1, x2, y2);
  gr::SetColor(kBoxInk);
  gr::Rectangle(x1, y1, x2, y2);
  gr::SetWriteMode(gr::XorPut);
}

// Changes the flag and its label only. Aspect lines already drawn stay, so the caller erases the
// part before the call and draws it again afterwards.
void ToggleAspectFlag(PartsScreen& ps) {
  ps.aspects = !ps.aspects;
  Box(1, 1, 90, 15);
  gr::SetWriteMode(gr::CopyPut);
  gr::OutTextXY(5, 5, ps.aspects ? " Aspect" : "No Aspect");
  gr::SetWriteMode(gr::XorPut);
}

// A radial stroke from 30 inside the inner radius to 45 outside it, turned by the same rotation as
// the wheel.
void PartMark(double longitude, double rotation, int colour) {
  const double r = TheWheelParams().InnerRadius;
  WheelLine(r - 30, r + 45, longitude - rotation, colour);
}

// Draws part q exclusive-or; the box with its name only when it is being shown.
void DrawPart(const PartsScreen& ps, int q, bool showing) {
  const auto& entry = (*ps.parts)[static_cast<std::size_t>(q)];
  if (!entry) return;
  ChartSlot& radix = *ps.radix;
  gr::SetWriteMode(gr::XorPut);
  if (ps.aspects) {
    radix.Position[PlanetNode] = entry->Longitude;
    const double r = TheWheelParams().InnerRadius;
    for (int c = 0; c < kObjectCount; ++c) {
      if (radix.ObjectOn[static_cast<std::size_t>(c)] == 0 || c == PlanetNode) continue;
      if (radix.Position[static_cast<std::size_t>(c)] == NotComputed) continue;
      if (const int kind = FindAspect(radix, c, radix, PlanetNode, 1.0, ps.aspectSet); kind != 0)
        DrawAspectLine(r, r, radix.Position[static_cast<std::size_t>(c)] - ps.rotation, entry->Longitude - ps.rotation,
                       AspectColour(kind, ps.firstScheme), kind);
    }
    gr::SetLineStyle(gr::LineStyle::Solid);
  }
  PartMark(entry->Longitude, ps.rotation, kPartMarkColour);
  if (!showing) return;
  Box(1, 335, 250, 349);
  char lon[16];
  std::snprintf(lon, sizeof lon, "%7.2f", DecimalToPacked(entry->Longitude));
  gr::SetWriteMode(gr::CopyPut);
  gr::SetColor(kBoxInk);
  gr::OutTextXY(5, 339, std::to_string(q) + "-" + entry->Name + " (" + lon + ")");
  gr::SetWriteMode(gr::XorPut);
}

int NextPart(const ArabicPartTable& parts, int q) {
  for (int e = q + 1; e < kLastEntry; ++e)
    if (parts[static_cast<std::size_t>(e)]) return e;
  return q;
}

int PreviousPart(const ArabicPartTable& parts, int q) {
  for (int e = q - 1; e > 0; --e)
    if (parts[static_cast<std::size_t>(e)]) return e;
  return 0;
}
}  // namespace

void ParsGraphic(const ChartSlot& radix, const ArabicPartTable& parts, AspectMatrix& m,
                 const ChartScreenSettings& settings) {
  if (radix.Position[Sun] == NotComputed) {
    ShowNotice("Сообщение"_cp, {std::string("Инициируйте карту (Alt-F3) !"_cp)});
    return;
  }
  const auto savedText = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  gr::SetGraphMode();
  // The part being shown stands in object 30 of the screen's own copy of the chart.
  ChartSlot shown = radix;
  PartsScreen ps;
  ps.radix = &shown;
  ps.parts = &parts;
  ps.firstScheme = settings.FirstColourScheme;
  ps.aspectSet = settings.AspectSet;
  ToggleAspectFlag(ps);
  const double asc = radix.Position[Ascendant];
  ps.rotation = (asc == NotComputed ? 0.0 : asc) + 180.0;
  const WheelParams& params = TheWheelParams();
  DrawZodiacRing(ps.rotation, params);
  DrawSignGlyphs(ps.rotation, params, false);
  gr::SetWriteMode(gr::XorPut);
  DrawChartObjects(&shown, nullptr, ps.rotation, params, settings.SpreadStep);
  BuildAspectMatrix(shown, settings.Orbs, m, settings.AspectSet);
  DrawMatrixAspectLines(shown, ps.rotation, m, gr::XorPut, ps.firstScheme);

  int q = 0;
  DrawPart(ps, q, true);
  for (std::uint16_t k = plat::ReadKey(); k != key::Esc; k = plat::ReadKey()) {
    if (k == key::Up || (k == key::Down && q > 0)) {
      DrawPart(ps, q, false);
      q = k == key::Up ? NextPart(parts, q) : PreviousPart(parts, q);
      DrawPart(ps, q, true);
    } else if (k == key::Enter) {
      gr::SetWriteMode(gr::XorPut);
      for (const LoadedPart& p : LoadedParts(parts)) PartMark(p.Longitude, ps.rotation, kAllMarksColour);
    } else if (k == key::Ins && q == 0) {
      // Part 0 is drawn again with the other setting, so no stray lines stay either way.
      DrawPart(ps, 0, false);
      ToggleAspectFlag(ps);
      DrawPart(ps, 0, true);
    } else if (k == key::Del) {
      DrawMatrixAspectLines(shown, ps.rotation, m, gr::XorPut, ps.firstScheme);
    }
  }
  gr::RestoreCrtMode();
  if (savedText) plat::RestoreRect(*savedText);
}

}  // namespace nv::chart
