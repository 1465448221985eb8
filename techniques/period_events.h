// The events of a period for a radix: the exact aspects that moving objects of one kind make to
// the radix objects, the moments each aspect comes into its orb and leaves it, the moving
// objects' ingresses into the signs and the radix houses, and their stations; or the same
// between the transiting objects themselves (a mundane list).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "chart/orb_table.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/geo_place.h"

namespace nv::techniques {

// The kind of the moving objects: 1..8 as the unfolding kinds (techniques/unfolding.h), or
// transit to transit.
inline constexpr int kMundaneKind = 0;

enum class EventType : std::uint8_t {
  OrbEntry, Exact, OrbExit, SignIngress, HouseIngress, StationRetrograde, StationDirect
};

struct PeriodEvent {
  double T = 0;             // Julian centuries from 1900 January 0.5, Greenwich time
  EventType type = EventType::Exact;
  int kind = 1;             // of the moving object (kMundaneKind: both objects transit)
  int moving = 0;           // the moving object, 0..30
  int other = -1;           // the radix object (for a mundane list the other transiting one),
                            // the sign entered 0..11, the radix house entered 1..12; −1 for a station
  int aspect = 0;           // the aspect kind 1..21 for OrbEntry, Exact and OrbExit
  double longitude = 0;     // the moving object's longitude at T, 0..360
  bool retrograde = false;  // the moving object goes backwards at T (in its own chart's time)
};

struct EventRequest {
  int kind = 1;             // 1..8 or kMundaneKind
  double from = 0, to = 0;  // the period, T (Greenwich); at most kMaxEventYears long
  engine::GeoPlace place;           // of the moving chart
  std::array<std::uint8_t, engine::kObjectCount> moving{};  // kOn: the object moves in the list
  std::uint32_t aspectSet = 0;                      // the kinds searched (chart/aspects_catalogue.h)
  bool ingresses = true;    // sign and house ingresses
  bool stations = true;     // stations of Mercury..Pluto and Chiron
};

inline constexpr double kMaxEventYears = 200;

enum class EventStatus { Ok, BadPeriod, BadKind, ProgressionNotFound, NotComputable, Abandoned };
struct EventList {
  EventStatus status = EventStatus::Ok;
  std::vector<PeriodEvent> events;  // sorted by T; equal moments in the order of EventType
};

// What a listing tells its caller while it runs: `done` of `total` steps finished (a step is one
// moving object: its sampling and its events; a mundane list first samples every object, then
// takes each object's pairs as a step). Returning false stops the listing: it ends Abandoned,
// with no events.
using EventProgress = std::function<bool(int done, int total)>;

// Every event of the period. Radix objects take part with ObjectOn kOn and a computed
// position; two house cusps never aspect each other; the orb of a pair is the orb table's cell
// [moving, radix] for the aspect's column times the aspect's factor (antiscia 1°), and a pair
// whose orb is 0 makes no aspect events. The objects of the transit kinds (transit, converse
// transit, and the mundane list) are those that move by themselves; the progressed and
// directed kinds move the angles and cusps too. Moments come from the moving longitudes sampled
// at a step suited to each object (a quarter day for the Moon) and interpolated, each crossing
// bracketed between the object's turns, so that a retrograde loop gives all three passes
// however close they lie; a crossing is then corrected once by the theory itself. Valid where
// the theory is (about −1500..+3000); the period at most kMaxEventYears. `progress`, when given,
// is called after every step.
EventList ListPeriodEvents(const engine::ChartSlot& radix, const EventRequest& request, const chart::OrbTable& orbs,
                           const engine::ChartOptions& options, const EventProgress& progress = {});

// The orb of an aspect kind for a moving object and a radix object under the table, degrees.
double EventOrb(const chart::OrbTable& orbs, int aspect, int moving, int radixObject);

// The moment of the moving chart for a target moment T2 (the radix moment T1): T2 for a
// transit, the progressed moment for a progression, T1 for the directions that move the radix.
struct KindMoment {
  bool ok = true;
  double T = 0;
};
KindMoment MovingChartMoment(int kind, double T1, double T2, engine::GeoPlace place);

// The longitude of a moving object of the kind at target moment T2, 0..360 (NotComputed when it
// has none): what the list samples.
double MovingLongitude(int kind, const engine::ChartSlot& radix, int object, double T2, engine::GeoPlace place,
                       const engine::ChartOptions& options);

}  // namespace nv::techniques
