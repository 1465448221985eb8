// The two-chart aspect list: 300 rows of records, made anew for every two-chart display.
#include "chart/aspects_list.h"

#include <array>
#include <memory>
#include <new>

#include "chart/aspects_catalogue.h"
#include "chart/aspects_geometry.h"
#include "chart/aspects_queries.h"
#include "chart/orb_table.h"
#include "engine/chart_slot.h"

using nv::engine::ChartSlot, nv::engine::ChartSlotTable,
      nv::engine::kObjectCount, nv::engine::kOn;

namespace nv::chart {

namespace {
constexpr double kCrossOrb = 1.0;  // orb between two charts and inside any slot but the radix
constexpr int kRadixSlot = 1;      // the only slot whose own aspects use the orb table

void Record(AspectList& l, const ChartSlotTable& slots, int x, int y, int p, int q, int kind) {
  if (l.count >= kAspectListRoom) {  // the list is full: count what had no room
    ++l.dropped;
    return;
  }
  ++l.count;
  AspectRecord& r = (*l.rows)[static_cast<std::size_t>(l.count)];
  r.Valid = 1;
  r.SlotA = static_cast<std::uint8_t>(x);
  r.SlotB = static_cast<std::uint8_t>(y);
  r.ObjectA = static_cast<std::uint8_t>(p);
  r.ObjectB = static_cast<std::uint8_t>(q);
  r.Kind = static_cast<std::uint8_t>(kind);
  r.Arc = ArcBetween(slots[x].Position[p], slots[y].Position[q]);
}


// Every object of chart x against every object of chart y, with 1°.
void SearchTwoCharts(AspectList& l, const ChartSlotTable& slots, int x, int y, std::uint32_t aspectSet) {
  const ChartSlot& cx = slots[x];
  const ChartSlot& cy = slots[y];
  for (int p = 0; p < kObjectCount; ++p) {
    if (cx.ObjectOn[p] != kOn) continue;
    for (int q = 0; q < kObjectCount; ++q) {
      if (cy.ObjectOn[q] != kOn) continue;
      int s = FirstPassingKind(cx.Position[p], cy.Position[q], aspectSet, [](int) { return kCrossOrb; });
      if (s != 0) Record(l, slots, x, y, p, q, s);
    }
  }
}

// Every pair p < q inside chart x: the orb table's orbs in the radix, 1° elsewhere.
void SearchOneChart(AspectList& l, const ChartSlotTable& slots, const OrbTable& orbs, int x, std::uint32_t aspectSet) {
  const ChartSlot& c = slots[x];
  for (int p = 0; p < kObjectCount - 1; ++p) {
    if (c.ObjectOn[p] != kOn) continue;
    for (int q = p + 1; q < kObjectCount; ++q) {
      if (c.ObjectOn[q] != kOn) continue;
      int s = FirstPassingKind(c.Position[p], c.Position[q], aspectSet,
                               [&](int kind) { return x == kRadixSlot ? PairOrb(orbs, kind, p, q) : kCrossOrb; });
      if (s != 0) Record(l, slots, x, x, p, q, s);
    }
  }
}
}  // namespace

bool BuildAspectList(AspectList& l, const ChartSlotTable& slots, const OrbTable& orbs, int a, int b, bool rr, bool tr,
                     bool tt, std::uint32_t aspectSet) {
  ReleaseAspectList(l);
  if (l.simulateFailure) return false;
  l.rows.reset(new (std::nothrow) std::array<AspectRecord, kAspectListRows>());
  if (!l.rows) return false;
  if (a != b) {
    if (tr) SearchTwoCharts(l, slots, a, b, aspectSet);
    if (tt) SearchOneChart(l, slots, orbs, b, aspectSet);
  }
  if (rr) SearchOneChart(l, slots, orbs, a, aspectSet);
  return true;
}

bool GetAspectRecord(const AspectList& l, int row, AspectRecord& record) {
  if (!l.rows || row < 1 || row > kAspectListRoom) return false;
  const AspectRecord& r = (*l.rows)[static_cast<std::size_t>(row)];
  if (r.Valid == 0) return false;
  record = r;
  return true;
}

int AspectCount(const AspectList& l) { return l.count; }
int AspectsDropped(const AspectList& l) { return l.dropped; }
bool AspectListExists(const AspectList& l) { return static_cast<bool>(l.rows); }

void ReleaseAspectList(AspectList& l) {
  l.rows.reset();
  l.count = 0;
  l.dropped = 0;
}

void SimulateAspectListFailure(AspectList& l, bool on) { l.simulateFailure = on; }

}  // namespace nv::chart
