// The fixed layout and colours of the chart wheel: its radii and circle colours, the radius of
// each object's glyph for the radix and for a second chart, the two aspect colour schemes, the
// aspect kinds drawn solid, and the fill patterns of the four elements.
#pragma once

#include <array>
#include <cstdint>

#include "engine/chart_slot.h"
#include "platform/graph/graph.h"

namespace nv::gfx {

struct WheelParams {
  std::int16_t InnerRadius = 165;        // inner circle (a second 5 inside); aspect lines at − 10
  std::int16_t SignRadius = 195;         // between the tick band and the sign band
  std::int16_t OuterRadius = 225;        // outer circle; cusp pointers from − 15 to + 35
  std::int16_t Tick5Radius = 170;        // outer end of the 5° ticks
  std::int16_t Tick10Radius = 175;       // outer end of the 10° ticks
  std::int16_t Spare = 225;              // not used by the drawing
  std::int16_t OuterTick10Radius = 225;  // inner end of the outer 10° ticks
  std::int16_t OuterTick5Radius = 225;   // inner end of the outer 5° ticks
  std::uint8_t InnerCircleColour = 15;
  std::uint8_t SignCircleColour = 15;
  std::uint8_t OuterCircleColour = 15;
  std::uint8_t Tick30Colour = 15;        // 2° ticks and the sign boundaries
  std::uint8_t Tick10Colour = 15;
  std::uint8_t Tick5Colour = 15;
};
// The layout: fixed, the same for every chart drawn.
const WheelParams& TheWheelParams();

using ObjectRadii = std::array<std::uint8_t, engine::kObjectCount>;
// Glyph radii of the radix (a slot whose Tag is 1) and of any other chart.
const ObjectRadii& InnerObjectRadii();
const ObjectRadii& OuterObjectRadii();

// The colour of aspect kind 1..21 in scheme 1 ("ТИП 1") or the other one ("ТИП 2").
std::uint8_t AspectColour(int kind, bool firstScheme);
// The seven base aspects are drawn solid, all others dotted.
bool IsSolidAspect(int kind);

struct ElementFill {
  plat::gr::FillPattern pattern;
  std::uint8_t colour;
};
// Fire, earth, air, water; sign k (1..12) uses entry (k − 1) mod 4.
const std::array<ElementFill, 4>& ElementFills();

}  // namespace nv::gfx
