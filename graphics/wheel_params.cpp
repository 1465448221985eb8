// The tables of the wheel's layout and colours.
#include "graphics/wheel_params.h"

namespace nv::gfx {

namespace {
// Length of both colour rows and the upper limit in AspectColour. A row with fewer values would
// still compile and end in colour 0.
constexpr int kKinds = 21;
// Colour per aspect kind 1..21:           1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21
constexpr std::uint8_t kScheme1[kKinds] = {15, 10, 12, 10, 12, 10, 13, 12, 12,  9,  9,  9,  9, 14, 11, 11, 11, 11, 15, 15,  9};
// Against scheme 1, colour 10 becomes 12, 12 becomes 9 and 9 becomes 10. Kind 7 goes from 13 to
// 12, and the kinds with 11, 14 or 15 keep their colour.
constexpr std::uint8_t kScheme2[kKinds] = {15, 12,  9, 12,  9, 12, 12,  9,  9, 10, 10, 10, 10, 14, 11, 11, 11, 11, 15, 15, 10};
}  // namespace

const WheelParams& TheWheelParams() {
  static constexpr WheelParams params;
  return params;
}

// With the default layout 181 lies between the inner circle (165) and the sign circle (195), and
// 235 lies outside the outer circle (225). The 232 entries are within 5 of 235, so SpreadCount's
// ring rule still groups them.
const ObjectRadii& InnerObjectRadii() {
  //                                  Sun..Pluto (0..9)                       Asc Dsc IC  MC  nodes, other cusps (14..23)               24..28                   29   30
  static constexpr ObjectRadii radii = {181, 181, 181, 181, 181, 181, 181, 181, 181, 181, 235, 235, 232, 232, 235, 235, 235, 235, 235, 235, 235, 235, 235, 235, 181, 181, 181, 181, 181, 235, 235};
  return radii;
}

// 210 falls between the default sign and outer circles, clear of the radix glyphs at 181. Objects
// 29 and 30 are on this ring here, but at 235 in the radix.
const ObjectRadii& OuterObjectRadii() {
  static constexpr ObjectRadii radii = {210, 210, 210, 210, 210, 210, 210, 210, 210, 210, 235, 235, 235, 235, 235, 235, 235, 235, 235, 235, 235, 235, 235, 235, 210, 210, 210, 210, 210, 210, 210};
  return radii;
}

std::uint8_t AspectColour(int kind, bool firstScheme) {
  // Kind 0 (no aspect) and numbers above 21 get 15 instead of reading outside the tables.
  if (kind < 1 || kind > kKinds) return 15;
  return (firstScheme ? kScheme1 : kScheme2)[kind - 1];
}


// The solid kinds are not one range: 6, 8 and 9 are dotted between them.
bool IsSolidAspect(int kind) {
  switch (kind) {
    case 1: case 2: case 3: case 4: case 5: case 7: case 10: return true;
    default: return false;
  }
}

const std::array<ElementFill, 4>& ElementFills() {
  // The order carries the meaning, since signs index it by (k − 1) mod 4: Leo, sign 5, gives entry
  // 0.
  static const std::array<ElementFill, 4> fills = {{
      {{0x08, 0x14, 0x22, 0x7F, 0x00, 0x00, 0x00, 0x00}, 12},  // fire: Aries, Leo, Sagittarius
      {{0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, 10},  // earth: Taurus, Virgo, Capricorn
      {{0x00, 0x20, 0x00, 0x82, 0x00, 0x10, 0x04, 0x00}, 11},  // air: Gemini, Libra, Aquarius
      {{0x00, 0x00, 0x70, 0x88, 0x88, 0x09, 0x06, 0x00}, 9},   // water: Cancer, Scorpio, Pisces
  }};
  return fills;
}

}  // namespace nv::gfx
