// The aspect list of a two-chart screen: aspects between the radix and another chart and
// inside each of them, in rows 1..300 of a list made anew for every display.
#pragma once

#include "chart/orb_table.h"
#include "engine/chart_slot.h"

#include <array>
#include <cstdint>
#include <memory>

namespace nv::chart {

inline constexpr int kAspectListRows = 301;   // rows 0..300; row 0 is never written
inline constexpr int kAspectListRoom = 300;   // rows 1..300 hold records

struct AspectRecord {
  std::uint8_t Valid = 0;     // 1 for a written record
  std::uint8_t SlotA = 0;     // slot of the first object
  std::uint8_t SlotB = 0;     // slot of the second object
  std::uint8_t ObjectA = 0;   // 0..30
  std::uint8_t ObjectB = 0;   // 0..30
  std::uint8_t Kind = 0;      // 1..21
  double Arc = 0;             // distance between the two longitudes, 0..180
};

// A list of rows 1..300 (none until the first build), its count and what did not fit.
struct AspectList {
  std::unique_ptr<std::array<AspectRecord, kAspectListRows>> rows;
  int count = 0;
  int dropped = 0;
  bool simulateFailure = false;  // tests: builds fail as when memory runs out
};

// Releases any previous list and builds a new one from the charts of the slots: radix slot a,
// other slot b, and the three
// aspecting switches radix–radix (rr), transit–radix (tr), transit–transit (tt); the kinds of
// aspectSet are searched. Order of the
// records: cross pairs (a, b), then b with itself, then a with itself. Between two charts and
// inside any slot but 1 every orb is 1°; inside slot 1 the orb table gives the orbs. Returns
// false when the list cannot be created. When more than 300 aspects are found, the list keeps
// the first 300 and the rest are counted in AspectsDropped().
bool BuildAspectList(AspectList& list, const engine::ChartSlotTable& slots, const OrbTable& orbs, int a, int b, bool rr, bool tr, bool tt,
                     std::uint32_t aspectSet);
// Row 1..300 of the list into record; false when no list exists, the row is outside 1..300
// or it holds no record.
bool GetAspectRecord(const AspectList& list, int row, AspectRecord& record);
// The number of records written in the current list (0 when there is none).
int AspectCount(const AspectList& list);
// How many aspects the last build found beyond the 300 the list holds.
int AspectsDropped(const AspectList& list);
// Whether a list exists.
bool AspectListExists(const AspectList& list);
// Frees the list; GetAspectRecord then finds nothing.
void ReleaseAspectList(AspectList& list);

// Tests: the next builds fail as when memory runs out (on) or work again (off).
void SimulateAspectListFailure(AspectList& list, bool on);

}  // namespace nv::chart
