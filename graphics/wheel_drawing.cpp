// The drawing of the chart wheel: ring, sign glyphs, objects, aspect lines.
#include "graphics/wheel_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <cstdio>
#include <cstdlib>

#include "graphics/glyph_files.h"
#include "graphics/wheel_geometry.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/graph/graph.h"

using nv::engine::ChartSlot, nv::engine::CuspHouse, nv::engine::NotComputed,
      nv::engine::kObjectCount;

namespace nv::gfx {

namespace gr = plat::gr;

namespace {
// Whether two longitudes are closer than orb on the circle (the conjunction test of the aspect
// searches: orb > the distance, strictly).
bool CloserThan(double orb, double lonA, double lonB) {
  const double d = lonA - lonB - 360.0 * std::floor((lonA - lonB) / 360.0);
  return orb > std::min(std::fabs(d), std::fabs(d - 360.0));  // no NaN: both are taken from a longitude
}

bool IsCusp(int object) { return CuspHouse(object) != 0; }

void PutGlyph(const gr::Image& glyph, ScreenPoint at, int op) { gr::PutImage(at.x, at.y, glyph, op); }

// The whole degrees of a longitude in its sign in superscript digits, as the note beside the
// object's symbol ("♄¹⁴"; a cusp's number and its degree stay apart: "12¹⁰").
std::u32string DegreeInSign(double longitude) {
  static constexpr char32_t kSuperscript[10] = {U'⁰', U'¹', U'²', U'³', U'⁴', U'⁵', U'⁶', U'⁷', U'⁸', U'⁹'};
  const int degree = static_cast<int>(std::floor(longitude - 30.0 * std::floor(longitude / 30.0)));
  std::u32string note;
  for (char c : std::to_string(std::clamp(degree, 0, 29))) note += kSuperscript[c - '0'];
  return note;
}

void DrawSlotObjects(const ChartSlot& s, double rotation, const WheelParams& params, double step) {
  const ObjectRadii& radii = s.Tag == 1 ? InnerObjectRadii() : OuterObjectRadii();
  for (int i = 0; i < kObjectCount; ++i) {
    const auto idx = static_cast<std::size_t>(i);
    if (s.ObjectOn[idx] == 0 || s.Position[idx] == NotComputed) continue;
    const int n = SpreadCount(s, i, radii, step);
    const double R = radii[idx];
    const double theta = s.Position[idx] - rotation;
    gr::Image glyph = ObjectGlyph(i);
    glyph.note = DegreeInSign(s.Position[idx]);
    PutGlyph(glyph, GlyphCorner(R, theta + n * step), gr::XorPut);
    if (IsCusp(i))
      WheelLine(params.OuterRadius - 15, params.OuterRadius + 35, theta, 14);
    else
      WheelLine(R - 29, R - 5, theta, 12);
  }
}
}  // namespace

void DrawZodiacRing(double rotation, const WheelParams& p) {
  // Without graphics the program ends here with exit code 1, so control does not return to the
  // caller.
  if (!gr::GraphicsReady()) {
    plat::ShutdownBackend();
    std::fputs("Графический режим не инициирован !\n", stdout);
    std::exit(1);
  }
  // The ring is drawn over a cleared screen in copy mode whatever the caller's mode: drawn
  // exclusive-or, the ticks would cut holes into the circles and the sign fills would leak.
  const int callerMode = gr::GetWriteMode();
  gr::SetWriteMode(gr::CopyPut);
  gr::SetLineStyle(gr::LineStyle::Solid);
  WheelCircle(p.InnerRadius, p.InnerCircleColour);
  WheelCircle(p.InnerRadius - 5, p.InnerCircleColour);
  WheelCircle(p.SignRadius, p.SignCircleColour);
  WheelCircle(p.OuterRadius, p.OuterCircleColour);
  for (int k = 0; k < 180; ++k)  // a tick every 2°
    WheelLine(p.InnerRadius - 5, p.InnerRadius, 2.0 * k - rotation, p.Tick30Colour);
  // Seventy-two steps of 5° close the circle, and each angle gets the longest division that fits
  // it: k = 12 (60°) is a sign boundary, k = 14 (70°) a 10° tick, k = 15 (75°) a 5° tick.
  for (int k = 0; k < 72; ++k) {
    const double theta = 5.0 * k - rotation;
    if (k % 6 == 0) {  // 30°: the sign boundary across the whole ring
      WheelLine(p.InnerRadius, p.SignRadius, theta, p.Tick30Colour);
      WheelLine(p.Tick5Radius, p.OuterRadius, theta, p.Tick30Colour);
    } else if (k % 2 == 0) {  // 10°
      WheelLine(p.InnerRadius, p.Tick10Radius, theta, p.Tick10Colour);
      WheelLine(p.OuterTick10Radius, p.OuterRadius, theta, p.Tick10Colour);
    } else {  // the other 5°
      WheelLine(p.InnerRadius, p.Tick5Radius, theta, p.Tick5Colour);
      WheelLine(p.OuterTick5Radius, p.OuterRadius, theta, p.Tick5Colour);
    }
  }
  gr::SetWriteMode(callerMode);
}

// Leaves copy mode set on return, unlike DrawZodiacRing, so a caller that goes on drawing
// exclusive-or must set its mode again.
void DrawSignGlyphs(double rotation, const WheelParams& p, bool elementHighlight) {
  gr::SetWriteMode(gr::CopyPut);
  const double r = std::round((p.SignRadius + p.OuterRadius) / 2.0);
  for (int k = 1; k <= 12; ++k) {
    const ScreenPoint at = GlyphCorner(r, 30.0 * k - 15.0 - rotation);  // the middle of the sign
    if (elementHighlight) {
      // Signs four apart share a fill: 1, 5 and 9 take entry 0, and 4, 8 and 12 take entry 3.
      const ElementFill& fill = ElementFills()[static_cast<std::size_t>((k - 1) % 4)];
      gr::SetFillPattern(fill.pattern, fill.colour);
      // The fill spreads from the glyph's corner until it meets the highest colour, so the ring
      // must already be drawn, with closed borders in that colour. It comes before the glyph so
      // that it does not paint over it.
      gr::FloodFill(at.x, at.y, gr::GetMaxColor());
    }
    PutGlyph(SignGlyph(k), at, gr::CopyPut);
  }
}

int SpreadCount(const ChartSlot& s, int c, const ObjectRadii& radii, double step) {
  const auto ci = static_cast<std::size_t>(c);
  int n = 0;
  for (std::size_t j = 0; j < kObjectCount; ++j) {
    if (s.ObjectOn[ci] == 0 || s.ObjectOn[j] == 0 || s.Position[j] == NotComputed) continue;
    if (std::abs(radii[ci] - radii[j]) > 5) continue;  // another ring does not push
    if (CloserThan(step, s.Position[ci], s.Position[j])) n += s.Position[j] >= s.Position[ci] ? -1 : 1;
  }
  return n;
}

void DrawChartObjects(const ChartSlot* a, const ChartSlot* b, double rotation, const WheelParams& params,
                      double spreadStep) {
  gr::SetLineStyle(gr::LineStyle::Solid);
  for (const ChartSlot* chart : {a, b})
    if (chart) DrawSlotObjects(*chart, rotation, params, spreadStep);
}

void DrawAspectLine(double r1, double r2, double theta1, double theta2, int colour, int kind) {
  // The style is set even for a conjunction, which then returns without a line, so callers must
  // not count on the style they had before.
  gr::SetLineStyle(IsSolidAspect(kind) ? gr::LineStyle::Solid : gr::LineStyle::Dotted);
  if (kind == 1) return;  // a conjunction has no line
  const ScreenPoint a = WheelPoint(r1, theta1), b = WheelPoint(r2, theta2);
  gr::SetColor(colour);
  gr::Line(a.x, a.y, b.x, b.y);
}

void DrawMatrixAspectLines(const ChartSlot& s, double rotation, const AspectMatrix& m, int writeMode,
                           bool firstColourScheme) {
  gr::SetWriteMode(writeMode);
  gr::SetLineStyle(gr::LineStyle::Solid);
  const double r = TheWheelParams().InnerRadius - 10;
  for (std::size_t p = 0; p + 1 < kObjectCount; ++p)
    for (std::size_t q = p + 1; q < kObjectCount; ++q)
      if (const int kind = m[p][q]; kind != 0)
        DrawAspectLine(r, r, s.Position[p] - rotation, s.Position[q] - rotation, AspectColour(kind, firstColourScheme), kind);
  gr::SetLineStyle(gr::LineStyle::Solid);
}

}  // namespace nv::gfx
