// The events of a period: exact moments and orb edges checked against the theory at the
// rounded second, the count of a year's hits against a plain hourly stepping, the three passes
// of a retrograde loop even when two of them lie a few hours apart, ingresses, stations, the
// directed and progressed kinds, the mundane list, and the refusals.
#include "techniques/period_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include "chart/aspects_catalogue.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/object_at.h"
#include "engine/solver_arcs.h"
#include "techniques/unfolding.h"

using nv::engine::ChartAt, nv::engine::ChartOptions, nv::engine::ChartSlot, nv::engine::CuspObject,
      nv::engine::GeoPlace, nv::engine::JulianCenturies, nv::engine::Jupiter,
      nv::engine::LongitudePair, nv::engine::NormalizeAngle, nv::engine::NotComputed,
      nv::engine::ObjectLongitudeAt, nv::engine::ObjectLongitudesAt, nv::engine::OneDay,
      nv::engine::Pluto, nv::engine::Saturn, nv::engine::SignedArc, nv::engine::Sun,
      nv::engine::Venus, nv::engine::YearDays, nv::engine::kObjectCount, nv::engine::kOff,
      nv::engine::kOn;

using nv::chart::AspectKindOf, nv::chart::FillOrbTable, nv::chart::InAspectSet,
      nv::chart::OrbTable, nv::chart::SetOrbTableFromBytes, nv::chart::kAllAspectKinds,
      nv::chart::kAntiscionAngle, nv::chart::kAspectKinds, nv::chart::kConjunction,
      nv::chart::kContraAntiscionAngle, nv::chart::kDefaultAspectSet, nv::chart::kOrbFileSize;

namespace nv::techniques {
namespace {

using Row = std::array<std::uint8_t, kObjectCount>;

constexpr double kSecond = OneDay / 86400;
const GeoPlace kMoscow{55.75, 37.6};

Row RowOf(std::string_view digits) {
  Row r{};
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>(digits[i] - '0');
  return r;
}
const Row kSunToPluto = RowOf("1111111111000000000000000000000");
const Row kAllObjects = RowOf("1111111111111111111111111111111");

OrbTable ShippedOrbs() {
  std::ifstream in(std::string(NV_SOURCE_DIR) + "/data/Orb.dat", std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.size(), kOrbFileSize);
  OrbTable t;
  SetOrbTableFromBytes(t, bytes);
  return t;
}

OrbTable EvenOrbs(std::uint8_t tenths) {
  OrbTable t;
  FillOrbTable(t, tenths);
  return t;
}

// A radix of all 31 objects (object 30 the node of Saturn's orbit).
ChartSlot Radix(const Row& on = kAllObjects) {
  const double T1 = JulianCenturies(1975, 3, 21, 6.5);
  ChartOptions options;
  options.nodePlanet = Saturn;
  return ChartAt(T1, kMoscow, on, options);
}

// A radix of one object at a given longitude (a point to aim at), the rest off.
ChartSlot PointRadix(int object, double longitude) {
  ChartSlot r = Radix();
  r.ObjectOn.fill(kOff);
  r.ObjectOn[static_cast<std::size_t>(object)] = kOn;
  r.Position[static_cast<std::size_t>(object)] = longitude;
  return r;
}

EventRequest Transits(double from, double to, const Row& moving, std::uint32_t aspects) {
  EventRequest q;
  q.kind = KindTransit;
  q.from = from;
  q.to = to;
  q.place = kMoscow;
  q.moving = moving;
  q.aspectSet = aspects;
  return q;
}

double Year(int y) { return JulianCenturies(y, 1, 1, 0); }
// What makes two events the same event, beside their moment.
auto Key(const PeriodEvent& e) { return std::tuple(e.type, e.moving, e.other, e.aspect, e.retrograde); }
double RoundedToSecond(double T) { return std::round(T / kSecond) * kSecond; }

// The signed distance of the moving object from the nearest exact point of the aspect.
double Deviation(const ChartSlot& radix, const PeriodEvent& e, double lambda) {
  const double r = radix.Position[static_cast<std::size_t>(e.other)];
  const double angle = AspectKindOf(e.aspect).Angle;
  double best = 360;
  const std::vector<double> centres = angle == kAntiscionAngle ? std::vector<double>{180 - r}
                                      : angle == kContraAntiscionAngle ? std::vector<double>{-r}
                                                                       : std::vector<double>{r + angle, r - angle};
  for (double c : centres)
    if (std::fabs(SignedArc(c, lambda)) < std::fabs(best)) best = SignedArc(c, lambda);
  return best;
}

TEST(PeriodEvents, ExactMomentsAndOrbEdgesHoldAtTheRoundedSecond) {
  const ChartSlot radix = Radix();
  const OrbTable orbs = ShippedOrbs();
  const EventList list = ListPeriodEvents(radix, Transits(Year(2026), Year(2026) + 92 * OneDay, kSunToPluto,
                                                          kAllAspectKinds), orbs, ChartOptions{});
  ASSERT_EQ(list.status, EventStatus::Ok);
  int exact = 0, edges = 0;
  double worstExact = 0, worstEdge = 0;
  for (const PeriodEvent& e : list.events) {
    if (e.type != EventType::Exact && e.type != EventType::OrbEntry && e.type != EventType::OrbExit) continue;
    const double lambda = ObjectLongitudeAt(RoundedToSecond(e.T), kMoscow, e.moving, ChartOptions{});
    const double dev = std::fabs(Deviation(radix, e, lambda));
    if (e.type == EventType::Exact) {
      ++exact;
      worstExact = std::max(worstExact, dev);
    } else {
      ++edges;
      worstEdge = std::max(worstEdge, std::fabs(dev - EventOrb(orbs, e.aspect, e.moving, e.other)));
    }
  }
  EXPECT_GT(exact, 500);
  EXPECT_GT(edges, 2 * exact - 200);
  EXPECT_LT(worstExact, 0.0005);
  EXPECT_LT(worstEdge, 0.001);
}

// The same count made independently: every pair stepped hour by hour through the year, a hit
// wherever the distance from an exact point changes sign.
TEST(PeriodEvents, AYearsHitsEqualAnHourlyCount) {
  const ChartSlot radix = Radix();
  const OrbTable orbs = ShippedOrbs();
  const double from = Year(2026), to = Year(2027);
  const EventList list = ListPeriodEvents(radix, Transits(from, to, kSunToPluto, kDefaultAspectSet), orbs,
                                          ChartOptions{});
  ASSERT_EQ(list.status, EventStatus::Ok);
  std::map<std::tuple<int, int, int>, int> listed, stepped;
  for (const PeriodEvent& e : list.events)
    if (e.type == EventType::Exact) ++listed[{e.moving, e.other, e.aspect}];

  const double hour = OneDay / 24;
  for (int m = Sun; m <= Pluto; ++m) {
    std::vector<double> lambda;
    const int hours = static_cast<int>(std::lround((to - from) / hour));
    for (int k = 0; k <= hours; ++k) lambda.push_back(ObjectLongitudeAt(from + k * (to - from) / hours, kMoscow, m, {}));
    for (int r = 0; r < kObjectCount; ++r)
      for (int s = 1; s <= kAspectKinds; ++s) {
        if (!InAspectSet(kDefaultAspectSet, s) || !(EventOrb(orbs, s, m, r) > 0)) continue;
        const double angle = AspectKindOf(s).Angle;
        const double p = radix.Position[static_cast<std::size_t>(r)];
        ASSERT_LT(p, NotComputed) << "radix object " << r;
        std::vector<double> centres{p + angle};
        if (angle != 0 && angle != 180) centres.push_back(p - angle);
        for (double c : centres)
          for (std::size_t k = 1; k < lambda.size(); ++k) {
            const double a = SignedArc(c, lambda[k - 1]), b = SignedArc(c, lambda[k]);
            if (std::fabs(a) < 90 && std::fabs(b) < 90 && ((a < 0) != (b < 0))) ++stepped[{m, r, s}];
          }
      }
  }
  int total = 0;
  for (const auto& [key, n] : stepped) total += n;
  EXPECT_GT(total, 2000);
  for (const auto& [key, n] : stepped)
    EXPECT_EQ(listed[key], n) << "moving " << std::get<0>(key) << " radix " << std::get<1>(key) << " aspect "
                              << std::get<2>(key);
  EXPECT_EQ(listed.size(), stepped.size());
}

struct LoopCase {
  const char* what;
  double offset;  // degrees from Mercury's station (retrograde) back into its loop
  int hits;
};

// Mercury turns retrograde on 26 February 2026 near 22°45' Pisces and direct on 20 March near
// 8°30' Pisces: a point inside the loop is passed three times, a point just inside its turn
// twice within hours and once more after the direct station, a point beyond the turn once.
TEST(PeriodEvents, ARetrogradeLoopGivesItsThreePasses) {
  const ChartSlot radix = Radix();
  const double from = JulianCenturies(2026, 1, 20, 0), to = JulianCenturies(2026, 5, 1, 0);
  const EventList stations = ListPeriodEvents(radix, [&] {
    EventRequest q = Transits(from, to, RowOf("0010000000000000000000000000000"), 0);
    q.ingresses = false;
    return q;
  }(), EvenOrbs(10), ChartOptions{});
  ASSERT_EQ(stations.status, EventStatus::Ok);
  ASSERT_EQ(stations.events.size(), 2u);
  const PeriodEvent& turnRetro = stations.events[0];
  EXPECT_EQ(turnRetro.type, EventType::StationRetrograde);
  EXPECT_EQ(stations.events[1].type, EventType::StationDirect);
  EXPECT_NEAR(turnRetro.T, JulianCenturies(2026, 2, 26, 12), 1.0 * OneDay);
  EXPECT_NEAR(stations.events[1].T, JulianCenturies(2026, 3, 20, 12), 1.0 * OneDay);

  for (const LoopCase& c : {LoopCase{"inside the loop", 5.0, 3}, LoopCase{"just inside the turn", 0.002, 3},
                            LoopCase{"past the turn", -0.5, 1}}) {
    const ChartSlot point = PointRadix(Venus, turnRetro.longitude - c.offset);
    EventRequest q = Transits(from, to, RowOf("0010000000000000000000000000000"), 1u << kConjunction);
    q.ingresses = q.stations = false;
    const EventList list = ListPeriodEvents(point, q, EvenOrbs(10), ChartOptions{});
    std::vector<double> hits;
    for (const PeriodEvent& e : list.events)
      if (e.type == EventType::Exact) hits.push_back(e.T);
    EXPECT_EQ(static_cast<int>(hits.size()), c.hits) << c.what;
    if (c.hits == 3) {
      EXPECT_LT(hits[0], turnRetro.T) << c.what;
    }
    if (c.offset < 0.01 && hits.size() == 3) {
      EXPECT_LT(hits[1] - hits[0], 1.0 * OneDay) << c.what;
    }
    // One entry and one exit around the whole loop: the point stays within 1° throughout.
    int entries = 0, exits = 0;
    for (const PeriodEvent& e : list.events) {
      entries += e.type == EventType::OrbEntry;
      exits += e.type == EventType::OrbExit;
    }
    if (c.offset < 0.01) {
      EXPECT_EQ(entries, exits) << c.what;
    }
  }
}

struct IngressCase {
  const char* what;
  int object;
  int year, month, day;
  double hours;  // Greenwich, as published
  int sign;
  double toleranceDays;
};

TEST(PeriodEvents, SignIngressesComeAtTheirPublishedMoments) {
  const ChartSlot radix = PointRadix(Sun, 0);
  for (const IngressCase& c : {IngressCase{"Sun into Aries 2026", Sun, 2026, 3, 20, 14.75, 0, 0.01},
                               IngressCase{"Sun into Cancer 2026", Sun, 2026, 6, 21, 8.4, 3, 0.01},
                               IngressCase{"Saturn into Aries 2026", Saturn, 2026, 2, 14, 0, 0, 1.5}}) {
    const double T = JulianCenturies(c.year, c.month, c.day, c.hours);
    Row only{};
    only[static_cast<std::size_t>(c.object)] = kOn;
    EventRequest q = Transits(T - 5 * OneDay, T + 5 * OneDay, only, 0);
    q.stations = false;
    const EventList list = ListPeriodEvents(radix, q, EvenOrbs(10), ChartOptions{});
    std::vector<PeriodEvent> ingresses;
    for (const PeriodEvent& e : list.events)
      if (e.type == EventType::SignIngress) ingresses.push_back(e);
    ASSERT_EQ(ingresses.size(), 1u) << c.what;
    EXPECT_EQ(ingresses[0].other, c.sign) << c.what;
    EXPECT_NEAR(ingresses[0].T, T, c.toleranceDays * OneDay) << c.what;
  }
}

// A retrograde body crossing a radix cusp enters the house before it; forwards the house after.
TEST(PeriodEvents, HouseIngressesNameTheHouseEnteredEitherWay) {
  ChartSlot radix = PointRadix(Sun, 0);
  const double from = JulianCenturies(2026, 1, 20, 0), to = JulianCenturies(2026, 5, 1, 0);
  const double inLoop = 350.0;  // 20° Pisces: Mercury passes it forwards, back, forwards
  radix.Position.fill(NotComputed);
  for (int h = 1; h <= 12; ++h) radix.Position[static_cast<std::size_t>(CuspObject(h))] = std::fmod(inLoop + 30.0 * (h - 5) + 720, 360);
  EventRequest q = Transits(from, to, RowOf("0010000000000000000000000000000"), 0);
  q.stations = false;
  const EventList list = ListPeriodEvents(radix, q, EvenOrbs(10), ChartOptions{});
  std::vector<int> entered;
  for (const PeriodEvent& e : list.events)
    if (e.type == EventType::HouseIngress && std::fabs(SignedArc(inLoop, e.longitude)) < 0.01) entered.push_back(e.other);
  EXPECT_EQ(entered, (std::vector<int>{5, 4, 5}));
}

// The directed and progressed kinds move at their own pace: a symbolic direction reaches a point
// 10.5° ahead at the age of 10.5 years; the progressed Sun's hit is where its longitude says.
TEST(PeriodEvents, DirectedAndProgressedKindsHitAtTheirOwnPace) {
  const ChartSlot radix = Radix();
  const double T1 = radix.EpochT;
  ChartSlot point = radix;
  point.ObjectOn.fill(kOff);
  point.ObjectOn[Jupiter] = kOn;
  point.Position[Jupiter] = NormalizeAngle(radix.Position[Sun] + 10.5);

  EventRequest q;
  q.kind = KindSymbolicDirection;
  q.from = T1 + 10 * YearDays * OneDay;
  q.to = T1 + 11 * YearDays * OneDay;
  q.place = kMoscow;
  q.moving = RowOf("1000000000000000000000000000000");
  q.aspectSet = 1u << kConjunction;
  q.ingresses = false;
  EventList list = ListPeriodEvents(point, q, EvenOrbs(10), ChartOptions{});
  ASSERT_EQ(list.status, EventStatus::Ok);
  std::vector<PeriodEvent> exact;
  for (const PeriodEvent& e : list.events)
    if (e.type == EventType::Exact) exact.push_back(e);
  ASSERT_EQ(exact.size(), 1u);
  EXPECT_NEAR(exact[0].T, T1 + 10.5 * YearDays * OneDay, 60 * kSecond);

  q.kind = KindProgression;
  q.from = T1 + 5 * YearDays * OneDay;
  q.to = T1 + 20 * YearDays * OneDay;
  list = ListPeriodEvents(point, q, EvenOrbs(10), ChartOptions{});
  ASSERT_EQ(list.status, EventStatus::Ok);
  exact.clear();
  for (const PeriodEvent& e : list.events)
    if (e.type == EventType::Exact) exact.push_back(e);
  ASSERT_EQ(exact.size(), 1u);
  const double lambda = MovingLongitude(KindProgression, point, Sun, exact[0].T, kMoscow, ChartOptions{});
  EXPECT_LT(std::fabs(SignedArc(point.Position[Jupiter], lambda)), 0.0005);
}

// Jupiter and Saturn met in longitude on 21 December 2020 near 18:20 Greenwich time; the
// theory's two planets are some 0.01° from the modern ephemeris, three hours of their
// relative motion.
TEST(PeriodEvents, TheMundaneListFindsTheGreatConjunction) {
  EventRequest q = Transits(JulianCenturies(2020, 12, 1, 0), JulianCenturies(2021, 1, 10, 0),
                            RowOf("0000011000000000000000000000000"), 1u << kConjunction);
  q.kind = kMundaneKind;
  q.ingresses = q.stations = false;
  const EventList list = ListPeriodEvents(Radix(), q, EvenOrbs(10), ChartOptions{});
  ASSERT_EQ(list.status, EventStatus::Ok);
  std::vector<PeriodEvent> exact;
  for (const PeriodEvent& e : list.events)
    if (e.type == EventType::Exact) exact.push_back(e);
  ASSERT_EQ(exact.size(), 1u);
  EXPECT_EQ(exact[0].moving, Jupiter);
  EXPECT_EQ(exact[0].other, Saturn);
  EXPECT_NEAR(exact[0].T, JulianCenturies(2020, 12, 21, 18.3), 0.25 * OneDay);
  const LongitudePair p = ObjectLongitudesAt(RoundedToSecond(exact[0].T), kMoscow, Jupiter, Saturn, ChartOptions{});
  EXPECT_LT(std::fabs(SignedArc(p.second, p.first)), 0.0005);
}

// The listing counts its steps to its caller, one per moving object (a mundane list counts
// each object once for its sampling and once for its pairs), lists the same with the counter as
// without, and when the caller says stop it ends Abandoned with no events at all.
TEST(PeriodEvents, CountsItsStepsAndStopsWhenTheCallerSays) {
  const double from = Year(2026), to = Year(2026) + 30 * OneDay;
  const OrbTable orbs = EvenOrbs(10);
  for (const int kind : {static_cast<int>(KindTransit), kMundaneKind}) {
    EventRequest q = Transits(from, to, kSunToPluto, kDefaultAspectSet);
    q.kind = kind;
    const int total = kind == kMundaneKind ? 20 : 10;
    const EventList plain = ListPeriodEvents(Radix(), q, orbs, ChartOptions{});
    ASSERT_EQ(plain.status, EventStatus::Ok) << kind;
    ASSERT_FALSE(plain.events.empty()) << kind;

    std::vector<std::pair<int, int>> steps;
    const EventList counted = ListPeriodEvents(Radix(), q, orbs, ChartOptions{}, [&](int done, int all) {
      steps.emplace_back(done, all);
      return true;
    });
    ASSERT_EQ(counted.status, EventStatus::Ok) << kind;
    ASSERT_EQ(counted.events.size(), plain.events.size()) << kind;
    for (std::size_t k = 0; k < plain.events.size(); ++k) {
      EXPECT_EQ(counted.events[k].T, plain.events[k].T) << kind << " " << k;
      EXPECT_EQ(Key(counted.events[k]), Key(plain.events[k])) << kind << " " << k;
    }
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(total)) << kind;
    for (int k = 0; k < total; ++k) EXPECT_EQ(steps[static_cast<std::size_t>(k)], std::pair(k + 1, total)) << kind;

    for (const int stopAt : {1, total / 2 + 1, total}) {
      int calls = 0;
      const EventList stopped = ListPeriodEvents(Radix(), q, orbs, ChartOptions{}, [&](int done, int) {
        ++calls;
        return done < stopAt;
      });
      EXPECT_EQ(stopped.status, EventStatus::Abandoned) << kind << " " << stopAt;
      EXPECT_TRUE(stopped.events.empty()) << kind << " " << stopAt;
      EXPECT_EQ(calls, stopAt) << kind << " " << stopAt;  // nothing is computed after the stop
    }
  }
}

struct RefusalCase {
  const char* what;
  int kind;
  double from, to;
  EventStatus status;
};

TEST(PeriodEvents, RefusesWhatCannotBeListed) {
  const double T = Year(2026);
  for (const RefusalCase& c : {RefusalCase{"empty period", KindTransit, T, T, EventStatus::BadPeriod},
                               RefusalCase{"backwards", KindTransit, T, T - OneDay, EventStatus::BadPeriod},
                               RefusalCase{"too long", KindTransit, T, T + 201 * YearDays * OneDay, EventStatus::BadPeriod},
                               RefusalCase{"not a number", KindTransit, T, NAN, EventStatus::BadPeriod},
                               RefusalCase{"no such kind", 9, T, T + OneDay, EventStatus::BadKind}}) {
    EventRequest q = Transits(c.from, c.to, kSunToPluto, kDefaultAspectSet);
    q.kind = c.kind;
    EXPECT_EQ(ListPeriodEvents(Radix(), q, EvenOrbs(10), ChartOptions{}).status, c.status) << c.what;
  }
}

}  // namespace
}  // namespace nv::techniques
