// The wheel's coordinate system and the graphics start-up.
#include "graphics/wheel_geometry.h"

#include <cmath>

#include "engine/angles.h"
#include "graphics/user_notice.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/graph/graph.h"
#include "state/program_reset.h"

using nv::engine::CosDeg, nv::engine::SinDeg;

namespace nv::gfx {

namespace gr = plat::gr;

// Turns wheel units and screen angles into pixels. One shared geometry object holds the centre and
// the vertical scale: SetUpWheelGeometry fills it from the started graphics, and the point, line
// and circle functions read it at each call. Setup therefore has to come before drawing, or points
// are placed by the default values.
WheelGeometry& TheWheelGeometry() {
  static WheelGeometry geometry;
  return geometry;
}

// InitGraph goes first because the setup asks the started graphics for its size and aspect; on
// failure the geometry stays as it was.
bool TryInitGraphics(bool vgaScreen) {
  if (gr::InitGraph(vgaScreen) != gr::grOk) return false;
  SetUpWheelGeometry(vgaScreen);
  return true;
}

void SetUpWheelGeometry(bool vgaScreen) {
  WheelGeometry& g = TheWheelGeometry();
  g.ScreenFactor = vgaScreen ? 1.0 : 0.93;
  int xasp = 0, yasp = 0;
  gr::GetAspectRatio(xasp, yasp);
  // With xasp equal to yasp, factor 1.0 and GetMaxY 479, Asp is 1, the height 479 and CY 240 + 4 =
  // 244.
  g.Asp = xasp * g.ScreenFactor / yasp;
  g.VirtualHeight = static_cast<int>(std::lround(yasp * gr::GetMaxY() / (xasp * g.ScreenFactor)));
  g.CX = static_cast<int>(std::lround(gr::GetMaxX() / 2.0));
  g.CY = static_cast<int>(std::lround(g.VirtualHeight / 2.0)) + 4;  // a little below the middle
}

void InitGraphics(bool vgaScreen) {
  if (TryInitGraphics(vgaScreen)) return;
  ShowNotice("", {std::string("Не могу инициировать графический режим !"_cp),
                  std::string("Проверте наличие файла EgaVga.bgi"_cp)});
  plat::ExitProgram(0);
}

// y is rounded in wheel units before it is scaled: with Asp 0.72, y = 100.6 becomes 101 and then
// row 73, where scaling alone would give 72.
ScreenPoint PlotPoint(double x, double y) {
  const double asp = TheWheelGeometry().Asp;
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(static_cast<double>(std::lround(y)) * asp))};
}

ScreenPoint WheelPoint(double r, double theta) {
  const WheelGeometry& g = TheWheelGeometry();
  return PlotPoint(g.CX + r * CosDeg(theta), g.CY - r * SinDeg(theta));
}

ScreenPoint GlyphCorner(double r, double theta) {
  const WheelGeometry& g = TheWheelGeometry();
  // 7 and 10 units: half a glyph to the left, a little more than half a glyph up
  return PlotPoint(g.CX - 7 + r * CosDeg(theta), g.CY - 10 - r * SinDeg(theta));
}

void WheelLine(double r1, double r2, double theta, int colour) {
  // Both ends on one ray: its sine and cosine once.
  const WheelGeometry& g = TheWheelGeometry();
  const double c = CosDeg(theta), s = SinDeg(theta);
  const ScreenPoint a = PlotPoint(g.CX + r1 * c, g.CY - r1 * s), b = PlotPoint(g.CX + r2 * c, g.CY - r2 * s);
  gr::SetColor(colour);
  gr::Line(a.x, a.y, b.x, b.y);
}

void WheelCircle(int r, int colour) {
  const WheelGeometry& g = TheWheelGeometry();
  const ScreenPoint c = PlotPoint(g.CX, g.CY);
  gr::SetColor(colour);
  gr::Ellipse(c.x, c.y, r, static_cast<int>(std::lround(r * g.Asp)));
}

namespace {
// After this reset Asp is 1.0 again, so SetUpWheelGeometry has to run before the next drawing.
const state::ResetRegistration kStateReset{"wheel geometry", [] { TheWheelGeometry() = WheelGeometry{}; }};
}  // namespace

}  // namespace nv::gfx
