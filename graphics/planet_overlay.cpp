// The planets' orbital nodes drawn over the wheel, exclusive-or.
#include "graphics/planet_overlay.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/planet_elements.h"
#include "graphics/glyph_files.h"
#include "graphics/wheel_drawing.h"
#include "graphics/wheel_geometry.h"
#include "platform/graph/graph.h"

using nv::engine::Jupiter, nv::engine::Mars, nv::engine::Mercury, nv::engine::Neptune,
      nv::engine::NormalizeAngle, nv::engine::NotComputed, nv::engine::PlanetNodeLongitude,
      nv::engine::Saturn, nv::engine::Uranus, nv::engine::Venus;

namespace nv::gfx {

namespace gr = plat::gr;

namespace {
constexpr int kEarthEntry = 3;
constexpr double kCrowded = 5.0;           // degrees: a node this close to an earlier one moves in
constexpr double kNodeRadius = 235, kCrowdedRadius = 213;
constexpr int kNodeColour = 12;
// The object whose glyph stands for the node of entry 1..8 (none for the Earth).
constexpr int kEntryObject[9] = {-1, Mercury, Venus, -1, Mars, Jupiter, Saturn, Uranus, Neptune};
}  // namespace

void DrawPlanetNodes(double rotation, const PlanetNodes& nodes) {
  const int savedMode = gr::GetWriteMode();
  gr::SetWriteMode(gr::XorPut);
  gr::SetLineStyle(gr::LineStyle::Solid);
  for (int e = 1; e <= 8; ++e) {
    const double node = nodes[static_cast<std::size_t>(e)];
    if (e == kEarthEntry || node == NotComputed) continue;
    double R = kNodeRadius;
    for (int earlier = 1; earlier < e; ++earlier)  // plain difference, no wrap at 0°
      if (std::fabs(nodes[static_cast<std::size_t>(earlier)] - node) < kCrowded) R = kCrowdedRadius;
    const double theta = node - rotation;
    gr::SetColor(kNodeColour);
    const ScreenPoint at = GlyphCorner(R, theta);
    gr::PutImage(at.x, at.y, ObjectGlyph(kEntryObject[e]), gr::XorPut);
    WheelLine(210, 230, theta, kNodeColour);
  }
  gr::SetWriteMode(savedMode);
}

}  // namespace nv::gfx

namespace nv::gfx {

PlanetNodes PlanetNodesAt(double T) {
  PlanetNodes nodes{};
  nodes[0] = NotComputed;
  for (int body = 0; body < 8; ++body) {
    const double node = PlanetNodeLongitude(body, T);
    nodes[static_cast<std::size_t>(body + 1)] = node == NotComputed ? node : NormalizeAngle(node);
  }
  return nodes;
}

void DrawPlanetOverlay(double T, double rotation, const WheelParams&) {
  DrawPlanetNodes(rotation, PlanetNodesAt(T));
}

}  // namespace nv::gfx
