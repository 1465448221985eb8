// Returns as the conjunctions of the transiting Sun or Moon with their radix places, each moment
// then corrected by Newton steps on the theory's longitude.
#include "techniques/returns.h"

#include <cmath>

#include "chart/aspects_catalogue.h"
#include "chart/orb_table.h"
#include "engine/calendar.h"
#include "engine/object_at.h"
#include "engine/solver_arcs.h"
#include "engine/solver_motion.h"
#include "techniques/period_events.h"
#include "techniques/unfolding.h"

using nv::engine::ChartOptions, nv::engine::ChartSlot, nv::engine::GeoPlace,
      nv::engine::JulianCenturies, nv::engine::Moon, nv::engine::NotComputed,
      nv::engine::ObjectLongitudeAt, nv::engine::OneDay, nv::engine::SignedArc, nv::engine::Sun,
      nv::engine::kOff, nv::engine::kOn;

using nv::chart::FillOrbTable, nv::chart::OrbTable, nv::chart::kConjunction;

namespace nv::techniques {

namespace {
constexpr int kNewtonSteps = 6;           // each step squares the error; two are nearly always enough
constexpr double kRateSpan = 0.01;        // days either side for the rate of the body
constexpr std::uint8_t kReturnOrbTenths = 10;  // 1°: the orb edges are not wanted, only a table

double Refine(int object, double T, double target, GeoPlace place, const ChartOptions& options) {
  for (int n = 0; n < kNewtonSteps; ++n) {
    const double dev = SignedArc(target, ObjectLongitudeAt(T, place, object, options));
    if (std::fabs(dev) <= kReturnTolerance / 10) break;
    const double h = kRateSpan * OneDay;
    const double rate = SignedArc(ObjectLongitudeAt(T - h, place, object, options),
                                  ObjectLongitudeAt(T + h, place, object, options)) / (2 * h);
    if (!(std::fabs(rate) > 0)) break;
    T -= dev / rate;
  }
  return T;
}
}  // namespace

ReturnList FindReturns(ReturnBody body, double radixLongitude, double from, double to, GeoPlace place,
                       const ChartOptions& options) {
  const int object = body == ReturnBody::Sun ? Sun : Moon;
  // A radix of the one point, the one moving body, conjunctions alone.
  ChartSlot point;
  point.EpochT = from;
  point.ObjectOn.fill(kOff);
  point.Position.fill(NotComputed);
  point.ObjectOn[static_cast<std::size_t>(object)] = kOn;
  point.Position[static_cast<std::size_t>(object)] = radixLongitude;
  EventRequest q;
  q.kind = KindTransit;
  q.from = from;
  q.to = to;
  q.place = place;
  q.moving[static_cast<std::size_t>(object)] = kOn;
  q.aspectSet = 1u << kConjunction;
  q.ingresses = q.stations = false;
  OrbTable orbs;
  FillOrbTable(orbs, kReturnOrbTenths);

  ReturnList out;
  const EventList list = ListPeriodEvents(point, q, orbs, options);
  if (list.status != EventStatus::Ok) {
    out.ok = false;
    return out;
  }
  for (const PeriodEvent& e : list.events)
    if (e.type == EventType::Exact) out.moments.push_back(Refine(object, e.T, radixLongitude, place, options));
  return out;
}

ReturnList SolarReturnOfYear(double radixSunLongitude, int year, GeoPlace place, const ChartOptions& options) {
  return FindReturns(ReturnBody::Sun, radixSunLongitude, JulianCenturies(year, 1, 1, 0),
                     JulianCenturies(year + 1, 1, 1, 0), place, options);
}

}  // namespace nv::techniques
