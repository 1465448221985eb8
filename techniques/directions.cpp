// Building, sorting and writing the directions table.
#include "techniques/directions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "chart/text_lines.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/sexagesimal.h"
#include "platform/files/cp866.h"

using nv::engine::Ascendant, nv::engine::Fold, nv::engine::NormalizeAngle, nv::engine::NotComputed,
      nv::engine::ObjectShortNames, nv::engine::OneDay, nv::engine::RoundToParts, nv::engine::Sun,
      nv::engine::WholeAndParts, nv::engine::YearDays, nv::engine::Zenith,
      nv::engine::kObjectCount, nv::engine::kOff;

using nv::chart::PadRight;

namespace nv::techniques {

namespace {

constexpr int kAscendantObject = Ascendant, kMidheavenObject = Zenith;
constexpr std::size_t kDirectedWidth = 27;  // the directed object and the kind
constexpr double kMonthsPerYear = 12.0;

// The aspect points made for objects 0..10, in this order: opposition, the sextiles (+ then −),
// the squares, the trines.
struct AspectOffset {
  int kind;
  double offset;
};
// The conjunction has no entry because MakePoints adds it by itself, before it looks at the chosen
// kinds.
constexpr std::array<AspectOffset, 7> kAspectOffsets = {{
    {kDirOpposition, 180}, {kDirSextile, 60}, {kDirSextile, -60}, {kDirSquare, 90},
    {kDirSquare, -90},     {kDirTrine, 120},  {kDirTrine, -120},
}};

bool HasAspectPoints(int object) { return object >= Sun && object <= kAscendantObject; }
// The Midheaven can be directed, but HasAspectPoints leaves it out, so others can be directed to
// it only by conjunction.
bool IsSignificator(int object) {
  return (object >= Sun && object <= kAscendantObject) || object == kMidheavenObject;
}
bool Takes(const std::array<double, kObjectCount>& position, const std::array<std::uint8_t, kObjectCount>& on,
           int q) {
  return on[static_cast<std::size_t>(q)] != kOff && position[static_cast<std::size_t>(q)] < NotComputed;
}
bool KindChosen(std::uint32_t kinds, int kind) { return ((kinds >> kind) & 1u) != 0; }

std::string_view KindName(int kind) {
  static constexpr std::array<std::string_view, 5> names = {"Соединение"_cp, "Секстиль"_cp, "Квадрат"_cp,
                                                            "Тригон"_cp, "Оппозиция"_cp};
  return kind >= 1 && kind <= 5 ? names[static_cast<std::size_t>(kind - 1)] : std::string_view();
}

// Offsets can leave the circle, so each point is normalized: an object at 350° gives sextile
// points at 50° (from 410) and 290°. Points stay grouped by object in ascending number, which also
// fixes the order of equal arcs later.
std::vector<DirectionPoint> MakePoints(const std::array<double, kObjectCount>& position,
                                       const std::array<std::uint8_t, kObjectCount>& on, std::uint32_t kinds) {
  std::vector<DirectionPoint> points;
  points.reserve(kMaxDirectionPoints);
  for (int q = 0; q < kObjectCount; ++q) {
    if (!Takes(position, on, q)) continue;
    const double p = position[static_cast<std::size_t>(q)];
    points.push_back({NormalizeAngle(p), q, kDirConjunction});
    if (!HasAspectPoints(q)) continue;
    for (const AspectOffset& a : kAspectOffsets)
      if (KindChosen(kinds, a.kind)) points.push_back({NormalizeAngle(p + a.offset), q, a.kind});
  }
  return points;
}

std::vector<Direction> MakeDirections(const std::vector<DirectionPoint>& points,
                                      const std::array<double, kObjectCount>& position,
                                      const std::array<std::uint8_t, kObjectCount>& on) {
  std::vector<Direction> list;
  list.reserve(kMaxDirections);
  for (std::size_t p = 0; p < points.size(); ++p) {
    const DirectionPoint& point = points[p];
    for (int q = 0; q < kObjectCount; ++q) {
      // Only objects numbered below the point's owner are directed to it. This takes each pair
      // from one side and keeps an object from meeting its own aspect points; the sign of the arc
      // later tells which of the two moves.
      if (!Takes(position, on, q) || !IsSignificator(q) || q >= point.Object) continue;
      const double from = position[static_cast<std::size_t>(q)];
      // A conjunction is directed forward only: the point lies less than 180° ahead of q.
      if (point.Kind == kDirConjunction && NormalizeAngle(from - point.Longitude) <= 180.0) continue;
      // The limit is applied before sorting, so a full list holds the first directions found, not
      // those with the smallest arcs.
      if (list.size() == kMaxDirections) continue;
      const double arc = Fold(point.Longitude - from);
      if (arc < 0.0 || arc > kMaxDirectionArc) continue;
      // The size of the arc and its side are worked out apart. From 350° to a point at 20° the
      // difference of -330 normalizes to 30, so the point is ahead and the arc is +30; a point at
      // 330° gives 340, so the arc is -20.
      const bool ahead = NormalizeAngle(point.Longitude - from) <= 180.0;
      list.push_back({p, q, ahead ? arc : -arc});
    }
  }
  // Sorting by size alone mixes forward and backward arcs, and a stable sort keeps ties in the
  // same order from run to run.
  std::stable_sort(list.begin(), list.end(),
                   [](const Direction& a, const Direction& b) { return std::fabs(a.Arc) < std::fabs(b.Arc); });
  return list;
}

}  // namespace

std::optional<DirectionTable> BuildDirections(const std::array<double, kObjectCount>& position,
                                              const std::array<std::uint8_t, kObjectCount>& objectOn,
                                              std::uint32_t kinds) {
  // Points must be built before the list, since each direction stores an index into them;
  // reordering Points afterwards would break every direction. If memory runs out, the half-built
  // table is destroyed and the caller gets no partial result.
  try {
    DirectionTable table;
    table.Points = MakePoints(position, objectOn, kinds);
    table.List = MakeDirections(table.Points, position, objectOn);
    return table;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::string DirectionText(const DirectionTable& table, const Direction& d) {
  const DirectionPoint& p = table.Points[d.Point];
  int moving = d.Significator, fixed = p.Object;
  // A negative arc means the point lies behind the significator, so the point's owner is named as
  // the moving one. A Sun significator with Saturn's square point at -20 therefore reads as Saturn
  // directed to the radix Sun.
  if (d.Arc < 0) std::swap(moving, fixed);
  const auto& names = ObjectShortNames();
  return PadRight(names[static_cast<std::size_t>(moving)] + std::string(" дир. "_cp) + std::string(KindName(p.Kind)) + " ",
                  kDirectedWidth) +
         names[static_cast<std::size_t>(fixed)] + std::string(" рад. "_cp);
}

// Only the printed age is rounded to months; the moment is computed from the full age. The
// callback is called without a null check, so one must be supplied.
std::string DirectionAgeText(double age, double radixT, YearMonthTextFn yearMonthText) {
  const WholeAndParts yearsMonths = RoundToParts(age, static_cast<int>(kMonthsPerYear));
  char text[48];
  std::snprintf(text, sizeof text, "%02lld.%02d", static_cast<long long>(yearsMonths.whole), yearsMonths.parts);
  return std::string("ВОЗРАСТ-"_cp) + text + std::string("  ВРЕМЯ-"_cp) +
         yearMonthText(radixT + age * YearDays * OneDay);
}

void FreeDirections(DirectionTable& table) {
  // Swapping with an empty temporary releases the storage, where clear() would keep the capacity.
  // Both vectors go together because List indexes Points.
  std::vector<DirectionPoint>().swap(table.Points);
  std::vector<Direction>().swap(table.List);
}

}  // namespace nv::techniques
