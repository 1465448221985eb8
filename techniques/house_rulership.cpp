// Houses and rulers of a chart.
#include "techniques/house_rulership.h"

#include "engine/houses.h"

using nv::engine::ChartSlot, nv::engine::CuspObject, nv::engine::HouseOfPosition,
      nv::engine::Jupiter, nv::engine::Mars, nv::engine::Mercury, nv::engine::Moon,
      nv::engine::Neptune, nv::engine::Pluto, nv::engine::Saturn, nv::engine::Sun,
      nv::engine::Uranus, nv::engine::Venus, nv::engine::kObjectCount, nv::engine::kOff;

namespace nv::techniques {

namespace {
// The same helper makes planet bits in the ruler sets and house bits in RuledHouses; which one a
// mask holds depends on the table it is stored in.
constexpr std::uint32_t ObjectBit(int n) { return 1u << n; }
constexpr double kSignDegrees = 30;
}  // namespace

const std::array<std::uint32_t, 12>& RulerSets() {
  static const std::array<std::uint32_t, 12> sets = {
      ObjectBit(Mars),          // Aries
      ObjectBit(Venus),         // Taurus
      ObjectBit(Mercury),       // Gemini
      ObjectBit(Moon),          // Cancer
      ObjectBit(Sun),           // Leo
      ObjectBit(Mercury),       // Virgo
      ObjectBit(Venus),         // Libra
      ObjectBit(Mars) | ObjectBit(Pluto),       // Scorpio
      ObjectBit(Jupiter),       // Sagittarius
      ObjectBit(Saturn),        // Capricorn
      ObjectBit(Saturn) | ObjectBit(Uranus),    // Aquarius
      ObjectBit(Jupiter) | ObjectBit(Neptune),  // Pisces
  };
  return sets;
}

// The table is both input and output: the two ruler arrays are rebuilt from zero, but HouseOf is
// not cleared, so a reused table carries old houses over for objects that are off.
void HouseRulership(const ChartSlot& chart, double nextHouseDegrees, HouseRulershipTable& table) {
  table.RulersOfHouse.fill(0);
  table.RuledHouses.fill(0);
  for (int k = 0; k < kObjectCount; ++k)
    if (chart.ObjectOn[static_cast<std::size_t>(k)] != kOff)
      table.HouseOf[static_cast<std::size_t>(k)] =
          static_cast<std::uint8_t>(HouseOfPosition(chart, chart.Position[static_cast<std::size_t>(k)], nextHouseDegrees));
  for (int h = 1; h <= kHouseCount; ++h) {
    const double cusp = chart.Position[static_cast<std::size_t>(CuspObject(h))];
    // Written as a negated range test so that NaN is rejected as well. It also keeps the sign
    // index within 0..11: 359.9 gives 11, while 360 would give 12, past the end of the sets.
    if (!(cusp >= 0 && cusp < 360)) continue;  // a cusp the houses could not give rules nothing
    // A cusp at 215° gives index 7, Scorpio, so both Mars and Pluto rule that house.
    const auto sign = static_cast<std::size_t>(cusp / kSignDegrees);
    table.RulersOfHouse[static_cast<std::size_t>(h)] = RulerSets()[sign];
  }
  // This inverts the table filled just above, so it must run after it. A planet collects a bit for
  // each cusp in its signs.
  for (int h = 1; h <= kHouseCount; ++h)
    for (int p = 0; p < kPlanetCount; ++p)
      if (table.RulersOfHouse[static_cast<std::size_t>(h)] & ObjectBit(p)) table.RuledHouses[static_cast<std::size_t>(p)] |= ObjectBit(h);
}

std::string HouseRulerText(const ChartSlot& chart, const HouseRulershipTable& table, int object) {
  const auto j = static_cast<std::size_t>(object);
  if (chart.ObjectOn[j] == kOff) return {};
  std::string text = std::to_string(table.HouseOf[j]);
  // The space goes after a one-digit house, so the "$" stays in the same column.
  if (text.size() < 2) text += ' ';
  text += " $";
  // RuledHouses has entries for the ten planets only, so other objects must not index it.
  if (object < kPlanetCount)
    for (int h = 1; h <= kHouseCount; ++h)
      if (table.RuledHouses[j] & ObjectBit(h)) text += std::to_string(h) + ",";
  text.pop_back();  // the last comma, or the "$" when the object rules no house
  return text;
}

}  // namespace nv::techniques
