// Filling the angle matrix of the aspect table and the colours of its cells.
#include "techniques/aspect_table.h"

#include "chart/aspects_queries.h"
#include "engine/angles.h"

using nv::engine::ChartSlot, nv::engine::Fold, nv::engine::NotComputed, nv::engine::kObjectCount;

using nv::chart::FindAspect, nv::chart::FindAspectByTable, nv::chart::OrbTable;

namespace nv::techniques {

namespace {

// Fills a square matrix with the angle and aspect code of each pair of objects, and maps codes to
// text attributes. Included decides which pairs count: the object must be switched on and have a
// computed position in its own chart. BuildAspectTable marks the other cells with a code beyond
// the colour table, which AspectCellColour shows like no aspect.
bool Included(const ChartSlot& s, int object) {
  const auto k = static_cast<std::size_t>(object);
  return s.ObjectOn[k] != 0 && s.Position[k] < NotComputed;
}

// Attribute of each code 0..21: none, conjunction, …; the other codes show like code 0.
constexpr std::array<std::uint8_t, 22> kCellColours = {
    0x30, 0x7D, 0x20, 0x6F, 0x29, 0x4E, 0x1F, 0x5E, 0x4F, 0x4F, 0x2F,
    0x2F, 0x2F, 0x2F, 0x0F, 0x1F, 0x1F, 0x1F, 0x1F, 0x7D, 0x7D, 0x7D};

}  // namespace

AspectTableCells BuildAspectTable(const ChartSlot& a, const ChartSlot& b, const OrbTable& orbs, std::uint32_t aspectSet) {
  AspectTableCells table;
  // Compares addresses, not contents: two slots holding equal charts still count as two charts and
  // get the fixed orb.
  const bool oneChart = &a == &b;
  for (int i = 0; i < kObjectCount; ++i)
    for (int j = 0; j < kObjectCount; ++j) {
      AspectCell& c = table.cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      if (!Included(a, i) || !Included(b, j)) {
        // The angle stays 0 here, so a reader must check the code before using the angle.
        c.code = kNotIncluded;
        continue;
      }
      // Positions 350 and 20 differ by 330, which folds to 30.
      c.angle = Fold(a.Position[static_cast<std::size_t>(i)] - b.Position[static_cast<std::size_t>(j)]);
      const int kind = oneChart ? FindAspectByTable(a, i, b, j, orbs, aspectSet) : FindAspect(a, i, b, j, kTwoChartOrb, aspectSet);
      c.code = static_cast<std::uint8_t>(kind);
    }
  return table;
}

// kNotIncluded is 35, past the 22 entries, and so takes entry 0.
std::uint8_t AspectCellColour(std::uint8_t code) { return code < kCellColours.size() ? kCellColours[code] : kCellColours[0]; }

}  // namespace nv::techniques
