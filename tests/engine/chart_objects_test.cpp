// The computation of a whole chart slot and the evaluation of one object at a moment.
#include "engine/chart_objects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "engine/houses.h"
#include "engine/moon.h"
#include "engine/object_at.h"
#include "engine/planet_elements.h"
#include "engine/planets.h"
#include "engine/sun.h"
#include "shell/program.h"

using nv::engine::Ascendant, nv::engine::BlackMoon, nv::engine::CalendarFromCenturies,
      nv::engine::ChartAt, nv::engine::ChartOptions, nv::engine::ChartOutcome,
      nv::engine::ChartSlot, nv::engine::ChartSlotTable, nv::engine::Chiron,
      nv::engine::ChironFromTable, nv::engine::ClearPositions, nv::engine::ComputeChartObjects,
      nv::engine::ComputeGeocentricPositions, nv::engine::HousesSolar,
      nv::engine::ComputeHouseCusps, nv::engine::ComputeMoon, nv::engine::ComputePlanet,
      nv::engine::ComputeProserpina, nv::engine::ComputeSun, nv::engine::CuspObject,
      nv::engine::Descendant, nv::engine::EclipticPosition, nv::engine::EclipticToEquatorial,
      nv::engine::EphemerisSource, nv::engine::Equatorial, nv::engine::Fold, nv::engine::Fortune,
      nv::engine::GeoPlace, nv::engine::House11, nv::engine::House12, nv::engine::House2,
      nv::engine::HouseCusps, nv::engine::HouseOfPosition, nv::engine::HouseStatus,
      nv::engine::HousesKoch, nv::engine::HousesPlacidus, nv::engine::HousesRegiomontanus,
      nv::engine::IsDayChart, nv::engine::JulianCenturies, nv::engine::Jupiter, nv::engine::Mars,
      nv::engine::Mercury, nv::engine::Moon, nv::engine::Nadir, nv::engine::Neptune,
      nv::engine::NormalizeAngle, nv::engine::NorthNode, nv::engine::NotComputed,
      nv::engine::ObjectLongitudeAt, nv::engine::ObjectPositionAt, nv::engine::OneDay,
      nv::engine::PlanetMoment, nv::engine::PlanetNode, nv::engine::PlanetPosition,
      nv::engine::Pluto, nv::engine::PlutoFromTable, nv::engine::PrepareMoment,
      nv::engine::Proserpina, nv::engine::ResetEphemerisTables,
      nv::engine::Saturn, nv::engine::SaturnPoint, nv::engine::SourceInUse, nv::engine::SouthNode,
      nv::engine::Sun, nv::engine::TableValue, nv::engine::Venus, nv::engine::WhiteMoon,
      nv::engine::Zenith, nv::engine::kBodyMercury, nv::engine::kNotAspected,
      nv::engine::kObjectCount, nv::engine::kOn, nv::engine::kSlotCount;

namespace nv {
namespace {

// Each test gets a fresh fixture from gtest, so options start at their defaults. Within a test a
// change to `opt` stays in force for every later call. Charts are computed in place in `slots_`,
// so a test reads its results from the slot it prepared.
class ChartObjects : public ::testing::Test {
 protected:
  // The ephemeris tables are kept in memory for the whole process, so they are dropped here
  // together with the charts. Otherwise a table loaded by one test would serve the next one.
  void SetUp() override {
    slots_ = ChartSlotTable{};
    ResetEphemerisTables();
  }
  // The same reset afterwards keeps tables loaded here from reaching tests of other suites in the
  // same process.
  void TearDown() override { SetUp(); }

  ChartSlotTable slots_;  // the charts of the tests, slots 1..6
  ChartOptions opt;  // the options of every computation below
  // Positions are written into slot `n` itself; the returned outcome only tells how the houses,
  // the Pluto table and the precise source fared.
  ChartOutcome Compute(int n) { return ComputeChartObjects(slots_[n], opt); }
  // Reads positions already in the slot, so it must come after `Compute`, and it describes
  // whichever chart was computed there last.
  bool DayChart(int n) const { return IsDayChart(slots_[n], opt.nextHouseDegrees); }

  // Slot `n` at a Greenwich moment and place with the given requests (all on by default).
  ChartSlot& Prepare(int n, int y, int mo, int d, double h, double lat = 55.75, double lon = 37.6) {
    // A reference into `slots_`, not a copy: a later `Compute(n)` shows through it, and preparing
    // the same `n` again overwrites the chart.
    ChartSlot& s = slots_[n];
    SetCalendar(s, {y, mo, d, h});
    s.Latitude = lat;
    s.Longitude = lon;
    s.ObjectOn.fill(kOn);
    // Needed when a slot is reused: the computation keeps a Moon and planets it finds present, so
    // the earlier chart's would survive the new date.
    ClearPositions(slots_[n]);
    return s;
  }
  // Half-open range: 0 passes and 360 does not. NaN fails both comparisons and is rejected too.
  static bool InCircle(double x) { return x >= 0 && x < 360; }
};

TEST_F(ChartObjects, EveryRequestedObjectIsComputedIntoTheCircle) {
  ChartSlot& s = Prepare(1, 1973, 3, 12, 21.72, 55.75, 37.58);
  // Without a chosen planet the node object is not written, and the loop over all objects below
  // would fail on it.
  opt.nodePlanet = Jupiter;
  const ChartOutcome outcome = Compute(1);
  for (int i = 0; i < kObjectCount; ++i) EXPECT_TRUE(InCircle(s.Position[i])) << "object " << i;
  // The Sun and Moon agree with their theories, the planets with theirs.
  EXPECT_NEAR(s.Position[Sun], NormalizeAngle(ComputeSun(s.EpochT).longitude), 1e-9);
  // Compared without reduction, unlike the Sun and Mercury: the lunar theory has to return a
  // longitude already within the circle.
  EXPECT_NEAR(s.Position[Moon], ComputeMoon(s.EpochT).longitude, 1e-9);
  EXPECT_EQ(s.EclLatitude[Sun], 0);
  EXPECT_NEAR(s.Distance[Sun], ComputeSun(s.EpochT).radius, 1e-12);
  // Mercury can be checked from a freshly prepared moment because it comes first. Later planets
  // depend on elements the earlier ones changed, as the heliocentric test shows.
  EXPECT_NEAR(s.Position[Mercury], NormalizeAngle(ComputePlanet(kBodyMercury, PrepareMoment(s.EpochT)).longitude), 1e-9);
  // Right ascension and declination of the bodies are those of their ecliptic positions.
  for (int i = Sun; i <= Pluto; ++i) {
    Equatorial q = EclipticToEquatorial(s.Position[i], s.EclLatitude[i], s.EpochT);
    EXPECT_NEAR(s.RightAscension[i], q.rightAscension, 1e-9) << i;
    EXPECT_NEAR(s.Declination[i], q.declination, 1e-9) << i;
  }
  // The cusps are the house computation's, reduced; 10 and 13 are the Ascendant and Midheaven.
  HouseCusps c = ComputeHouseCusps(s.EpochT, CalendarFromCenturies(s.EpochT).hours, GeoPlace{s.Latitude, s.Longitude}, s.Position[Sun], opt.houses);
  // The house computation may give cusps outside 0 to 360, while the slot holds reduced ones, so
  // the expected value is reduced before comparing.
  for (int h = 1; h <= 12; ++h) EXPECT_NEAR(s.Position[CuspObject(h)], NormalizeAngle(c.cusp[h]), 1e-9) << h;
  EXPECT_EQ(outcome.houses, HouseStatus::Ok);
  EXPECT_FALSE(outcome.plutoTableMissing);
}

TEST_F(ChartObjects, OppositePointsAreExactlyOpposite) {
  // T counts centuries from 1900, so the 22 steps run from about the year −100 (T = −20) to about
  // 2777 (T = 8.77).
  for (double T = -20; T <= 10; T += 1.37) {
    ChartSlot& s = slots_[2];
    s.EpochT = T;
    s.ObjectOn.fill(0);
    // Only the two derived points are requested. The north node and the black moon they are
    // measured from have to be computed without a request of their own.
    s.ObjectOn[SouthNode] = s.ObjectOn[WhiteMoon] = kOn;
    // The slot is reused on every pass, and a north node left from the previous T would be kept
    // instead of recomputed.
    ClearPositions(slots_[2]);
    Compute(2);
    // The raw difference may be +180 or −180: with the nodes at 190° and 10° it is 10 − 190 =
    // −180. Folding makes both cases 180.
    EXPECT_NEAR(Fold(s.Position[SouthNode] - s.Position[NorthNode]), 180, 1e-9) << T;
    EXPECT_NEAR(Fold(s.Position[WhiteMoon] - s.Position[BlackMoon]), 180, 1e-9) << T;
  }
}

TEST_F(ChartObjects, FortuneAloneBringsSunMoonAndCuspsButKeepsTheRequests) {
  ChartSlot& s = Prepare(3, 1990, 6, 1, 10.0);
  s.ObjectOn.fill(0);
  // A request that excludes aspects still counts as a request for the position, so any non-zero
  // state will do here.
  s.ObjectOn[Fortune] = kNotAspected;
  const auto before = s.ObjectOn;
  Compute(3);
  // Computing the Sun, Moon and cusps for Fortune must not switch them on in the user's own
  // requests.
  EXPECT_EQ(s.ObjectOn, before);
  for (int o : {Sun, Moon, Fortune, Ascendant, Zenith, House2, House12}) EXPECT_TRUE(InCircle(s.Position[o])) << o;
  // Only what Fortune depends on is brought in; an unrelated planet stays uncomputed.
  EXPECT_EQ(s.Position[Mars], NotComputed);
  EXPECT_EQ(s.Position[Proserpina], NotComputed);
  // Day chart: Ascendant + Moon − Sun; night chart: Ascendant − Moon + Sun.
  const double day = NormalizeAngle(s.Position[Ascendant] + s.Position[Moon] - s.Position[Sun]);
  const double night = NormalizeAngle(s.Position[Ascendant] - s.Position[Moon] + s.Position[Sun]);
  EXPECT_NEAR(s.Position[Fortune], DayChart(3) ? day : night, 1e-9);
}

TEST_F(ChartObjects, LotsFollowDayAndNight) {
  for (double hours : {2.0, 10.0, 14.0, 22.0}) {
    ChartSlot& s = Prepare(1, 2001, 7, 15, hours, 50, 10);
    Compute(1);
    // The flag comes from the code under test and picks the expected formulas below. The last
    // check of the loop ties it to the real Sun, so a wrong day or night cannot pass unnoticed.
    const bool day = DayChart(1);
    const double asc = s.Position[Ascendant];
    const double fortune = day ? asc + s.Position[Moon] - s.Position[Sun] : asc - s.Position[Moon] + s.Position[Sun];
    // Same pattern as Fortune with Mars in the Moon's place and Saturn in the Sun's; by night the
    // two swap signs.
    const double saturn = day ? asc + s.Position[Mars] - s.Position[Saturn] : asc - s.Position[Mars] + s.Position[Saturn];
    EXPECT_NEAR(s.Position[Fortune], NormalizeAngle(fortune), 1e-9) << hours;
    EXPECT_NEAR(s.Position[SaturnPoint], NormalizeAngle(saturn), 1e-9) << hours;
    // In July the Sun is above the horizon at 10 and 14 h UT at 10° east, below at 2 and 22 h.
    EXPECT_EQ(day, hours == 10.0 || hours == 14.0) << hours;
  }
}

TEST_F(ChartObjects, PlanetNodeIsWrittenForTheChosenPlanetEvenWhenAskedAlone) {
  const double T = 0.8;
  // The node as a cubic in T. For T = 0.8: 99.443414 + 0.808424 + 0.000225 − 0.000004, about
  // 100.25206°.
  const double jupiterNode = 99.443414 + 1.01053 * T + 0.00035222 * T * T - 0.00000851 * T * T * T;
  ChartSlot& s = slots_[6];
  s.EpochT = T;
  // Asked for alone, as a search over time asks: the planet comes with it.
  opt.nodePlanet = Jupiter;
  s.ObjectOn.fill(0);
  s.ObjectOn[PlanetNode] = kOn;
  ClearPositions(slots_[6]);
  Compute(6);
  EXPECT_NEAR(s.Position[PlanetNode], jupiterNode, 1e-9);
  // Jupiter was computed for the sake of its node, yet its own request is still 0.
  EXPECT_EQ(s.ObjectOn[Jupiter], 0);
  // No planet chosen: object 30 is not written.
  opt.nodePlanet = 0;
  s.ObjectOn.fill(kOn);
  ClearPositions(slots_[6]);
  Compute(6);
  EXPECT_EQ(s.Position[PlanetNode], NotComputed);
  EXPECT_NEAR(ObjectLongitudeAt(T, GeoPlace{}, Jupiter, opt), s.Position[Jupiter], 1e-9);
  opt.nodePlanet = Jupiter;
  // The evaluation takes the node's planet from the options, which is why `nodePlanet` is set back
  // just before.
  EXPECT_NEAR(ObjectLongitudeAt(T, GeoPlace{}, PlanetNode, opt), jupiterNode, 1e-9);
}

TEST_F(ChartObjects, HeliocentricGivesTheEarthAndTheMeanLongitudes) {
  ChartSlot& geo = Prepare(1, 1995, 1, 1, 0);
  Compute(1);
  // Set between the two computations, so slot 1 stays geocentric and slot 2 becomes heliocentric
  // for the same moment.
  opt.heliocentric = true;
  ChartSlot& helio = Prepare(2, 1995, 1, 1, 0);
  Compute(2);
  // In a heliocentric chart the Sun's entry holds the Earth, which seen from the Sun lies opposite
  // the Sun seen from the Earth.
  EXPECT_NEAR(Fold(helio.Position[Sun] - geo.Position[Sun]), 180, 1e-9);
  // Each planet with the elements the planets before it in the chart left perturbed.
  PlanetMoment moment = PrepareMoment(helio.EpochT);
  for (int i = Mercury; i <= Pluto; ++i) {
    // Objects and bodies are numbered differently. The change from minus 2 to minus 1 leaves one
    // body number unused between Venus and the next planet.
    const int body = i <= Venus ? i - 2 : i - 1;
    const PlanetPosition p = ComputePlanet(body, moment);
    // Handing the changed elements on is what makes the order matter: computing each planet from a
    // fresh moment would give slightly different results.
    moment.elements[static_cast<std::size_t>(body)] = p.elements;
    EXPECT_NEAR(helio.Position[i], NormalizeAngle(p.meanLongitude), 1e-9) << i;
  }
  // An evaluation at a moment is geocentric whatever the options.
  // (Alone, Mars misses the perturbation Venus's computation leaves in Venus's anomaly.)
  EXPECT_NEAR(ObjectLongitudeAt(geo.EpochT, GeoPlace{}, Mars, opt), geo.Position[Mars], 1e-6);
}

TEST_F(ChartObjects, MoonAndPlanetsPresentAreKeptWhileTheRestIsRecomputed) {
  ChartSlot& s = Prepare(1, 1980, 5, 5, 5);
  Compute(1);
  // A copy by value, because the second computation writes into the same slot.
  const auto first = s.Position;
  s.EpochT += 10 * OneDay;  // moved without ClearPositions
  Compute(1);
  // Exact equality is right here: the values are kept, not computed again to a close result.
  for (int i = Moon; i <= Pluto; ++i) EXPECT_EQ(s.Position[i], first[i]) << i;
  EXPECT_EQ(s.Position[NorthNode], first[NorthNode]);
  // In early May the Sun moves a little under 1° a day, so ten days give about 9.7°, within 9.9 ±
  // 0.3.
  EXPECT_NEAR(Fold(s.Position[Sun] - first[Sun]), 9.9, 0.3);  // the Sun is always recomputed
  EXPECT_NE(s.Position[Proserpina], first[Proserpina]);
}

TEST_F(ChartObjects, ObjectsSwitchedOffStayNotComputed) {
  ChartSlot& s = Prepare(1, 1980, 5, 5, 5);
  s.ObjectOn.fill(0);
  s.ObjectOn[Venus] = kOn;
  const ChartOutcome outcome = Compute(1);
  for (int i = 0; i < kObjectCount; ++i) {
    if (i == Sun || i == Venus) continue;  // the Sun is computed for every chart
    EXPECT_EQ(s.Position[i], NotComputed) << i;
  }
  EXPECT_TRUE(InCircle(s.Position[Venus]));
  // With no cusp requested the house status still reads Ok, so callers need not treat that case as
  // a failure.
  EXPECT_EQ(outcome.houses, HouseStatus::Ok);
}

TEST_F(ChartObjects, PlutoBeforeTheYearMinus1500AndChironOutsideItsTable) {
  ChartSlot& s = slots_[1];
  s.ObjectOn.fill(kOn);
  s.EpochT = -34.5;  // about −1550
  ClearPositions(slots_[1]);
  Compute(1);
  EXPECT_EQ(s.Position[Pluto], NotComputed);
  EXPECT_EQ(s.Position[Chiron], NotComputed);  // the table starts in 1800
  EXPECT_TRUE(InCircle(s.Position[Neptune]));
  // A body that cannot be computed for this date keeps its request, so it returns when the slot
  // moves to a date that has it.
  EXPECT_EQ(s.ObjectOn[Pluto], kOn);
  EXPECT_EQ(s.ObjectOn[Chiron], kOn);
  // Inside the table Chiron is there.
  Prepare(1, 1970, 6, 15, 0);
  Compute(1);
  const TableValue chiron = ChironFromTable("chiron.dat", s.EpochT, opt.tableDir);
  // Stops the test when the table cannot serve, instead of comparing with a longitude that was
  // never looked up.
  ASSERT_TRUE(chiron.found());
  EXPECT_NEAR(s.Position[Chiron], chiron.longitude, 1e-12);
}

TEST_F(ChartObjects, PlutoFromTheTableCarriesItsEquatorialCoordinates) {
  ChartSlot& s = Prepare(1, 1960, 4, 10, 6);
  opt.plutoFromTable = true;
  EXPECT_FALSE(Compute(1).plutoTableMissing);
  const TableValue table = PlutoFromTable(s.EpochT, opt.tableDir);
  ASSERT_TRUE(table.found());
  EXPECT_NEAR(s.Position[Pluto], NormalizeAngle(table.longitude), 1e-12);
  // Built from the slot's longitude, just shown to be the table's. Equatorial values left over
  // from the theory's Pluto would fail here.
  const Equatorial q = EclipticToEquatorial(s.Position[Pluto], s.EclLatitude[Pluto], s.EpochT);
  EXPECT_NEAR(s.RightAscension[Pluto], q.rightAscension, 1e-9);
  EXPECT_NEAR(s.Declination[Pluto], q.declination, 1e-9);
  // Outside 1901–1998 the theory's Pluto stays.
  ChartSlot& later = Prepare(2, 2005, 1, 1, 0);
  // A date the table does not cover is not reported as a missing table; only an absent file is.
  EXPECT_FALSE(Compute(2).plutoTableMissing);
  EXPECT_TRUE(InCircle(later.Position[Pluto]));
}

TEST_F(ChartObjects, ParallaxMovesTheMoonByUpToADegreeAndIsAppliedOnce) {
  ChartSlot& geo = Prepare(1, 1992, 4, 12, 18, 55.75, 37.6);
  Compute(1);
  opt.parallax = true;
  ChartSlot& topo = Prepare(2, 1992, 4, 12, 18, 55.75, 37.6);
  Compute(2);
  // Treats longitude and latitude differences as the sides of a right triangle, which is close
  // enough for a small shift this near the ecliptic.
  const double moonShift = std::hypot(Fold(topo.Position[Moon] - geo.Position[Moon]),
                                      topo.EclLatitude[Moon] - geo.EclLatitude[Moon]);
  EXPECT_GT(moonShift, 0.2);
  EXPECT_LT(moonShift, 1.0);
  // The planets are about a hundred times further away than the Moon or more, so their shift stays
  // below 0.01°, or 36 arc seconds.
  for (int i = Mercury; i <= Pluto; ++i) EXPECT_LT(Fold(topo.Position[i] - geo.Position[i]), 0.01) << i;
  EXPECT_LT(std::fabs(topo.EclLatitude[Moon]), 5.5);
  // A second call keeps the corrected Moon instead of correcting it again.
  const double moon = topo.Position[Moon], lat = topo.EclLatitude[Moon];
  // The positions are deliberately not cleared first: the corrected Moon is found present, and
  // correcting it again would shift it twice.
  Compute(2);
  EXPECT_EQ(topo.Position[Moon], moon);
  EXPECT_EQ(topo.EclLatitude[Moon], lat);
}

TEST_F(ChartObjects, PolarKochKeepsTheAnglesAndSaysWhatIsMissing) {
  opt.houses.system = HousesKoch;
  // Copied after Koch is set and then changed in the house system alone, so both computations
  // agree in every other option.
  ChartOptions regiomontanus = opt;
  regiomontanus.houses.system = HousesRegiomontanus;
  int failures = 0;
  // At 78.2° north Koch fails only at some hours, so a full day is stepped through to meet both
  // outcomes.
  for (double hours = 0; hours < 24; hours += 1) {
    ChartSlot& s = Prepare(1, 2000, 12, 21, hours, 78.2, 15.6);
    const ChartOutcome outcome = Compute(1);
    for (int o : {Ascendant, Descendant, Nadir, Zenith, Fortune}) EXPECT_TRUE(InCircle(s.Position[o])) << o;
    if (outcome.houses == HouseStatus::KochNoAscensionalDifference) {
      ++failures;
      EXPECT_EQ(s.Position[House2], NotComputed);
      // House 0 is the answer when the chart has no cusps to place a position among.
      EXPECT_EQ(HouseOfPosition(s, s.Position[Sun], opt.nextHouseDegrees), 0);
      // Day or night still follows the horizon: as in Regiomontanus, which shares the angles.
      const bool kochDay = DayChart(1);
      // Fortune and the day flag are saved before the slot is cleared and filled again with the
      // Regiomontanus chart.
      const double fortune = s.Position[Fortune];
      ClearPositions(slots_[1]);
      // Called directly because `Compute` would use `opt`, which still asks for Koch.
      ComputeChartObjects(s, regiomontanus);
      EXPECT_EQ(kochDay, DayChart(1)) << hours;
      EXPECT_NEAR(fortune, s.Position[Fortune], 1e-9) << hours;
    } else {
      EXPECT_TRUE(InCircle(s.Position[House2]));
    }
  }
  // Without at least one failing hour the checks in the failure branch would never have run.
  EXPECT_GT(failures, 0);
}

TEST_F(ChartObjects, ProserpinaFromTheDate) {
  struct Case { int y, m, d; double want; };
  const Case cases[] = {{2009, 1, 1, 221.935244}, {1973, 3, 12, 205.059154}};
  for (const auto& c : cases) {
    // The raw result may lie outside the circle, so it is reduced before it is compared.
    EXPECT_NEAR(NormalizeAngle(ComputeProserpina(JulianCenturies(c.y, c.m, c.d, 0))), c.want, 1e-5);
    // The hours of the day do not count.
    EXPECT_EQ(ComputeProserpina(JulianCenturies(c.y, c.m, c.d, 0)),
              ComputeProserpina(JulianCenturies(c.y, c.m, c.d, 23.5)));
  }
}

TEST_F(ChartObjects, ObjectPositionAtLeavesTheChartsAloneAndReadsLatitudeOnlyForBodies) {
  ChartSlot& s = Prepare(1, 1985, 9, 9, 9, 40, -3.7);
  Compute(1);
  const auto kept = s;
  struct Case { int object; bool hasLatitude; };
  // False demands a latitude of exactly 0. True only lifts that demand; the comparison with the
  // slot is made for objects up to Pluto.
  const Case cases[] = {{Moon, true}, {Saturn, true}, {Ascendant, true}, {Zenith, false}, {House11, false},
                        {Chiron, false}, {PlanetNode, false}, {Fortune, false}, {NorthNode, false}};
  const auto slotsBefore = slots_.slots;
  for (const auto& c : cases) {
    const EclipticPosition p = ObjectPositionAt(s.EpochT, GeoPlace{s.Latitude, s.Longitude}, c.object, opt);
    const double lon = p.longitude, lat = p.latitude;
    EXPECT_NEAR(lon, s.Position[c.object], 1e-9) << c.object;
    if (c.object <= Pluto) {
      EXPECT_NEAR(lat, s.EclLatitude[c.object], 1e-9) << c.object;
    }
    if (!c.hasLatitude) {
      EXPECT_EQ(lat, 0.0) << c.object;
    }
  }
  // The user's slots are untouched, the last one too.
  EXPECT_EQ(slots_[1].Position, kept.Position);
  EXPECT_EQ(slots_[1].ObjectOn, kept.ObjectOn);
  // Slots are numbered from 1 and the copied array from 0, hence `n - 1`.
  for (int n = 2; n <= kSlotCount; ++n) EXPECT_EQ(slots_[n].Position, slotsBefore[n - 1].Position) << n;
}

// An evaluation computes the Sun only where its requests need it, and their positions are
// those of the whole chart.
TEST_F(ChartObjects, AnEvaluationComputesTheSunWhereItsRequestsNeedIt) {
  struct Case {
    int object;
    int houses;
    bool sun;
  };
  // House 11 appears twice: in the solar system its cusp needs the Sun, in system 1 it does not.
  const Case cases[] = {{Moon, 0, false},        {NorthNode, 0, false}, {Chiron, 0, false},
                        {Ascendant, 0, false},   {House11, 1, false},   {Proserpina, 0, false},
                        {Sun, 0, true},          {Mars, 0, true},       {Pluto, 0, true},
                        {Fortune, 0, true},      {SaturnPoint, 0, true}, {House11, HousesSolar, true}};
  for (const Case& c : cases) {
    opt.houses.system = c.houses;
    ChartSlot& whole = Prepare(1, 1985, 9, 9, 21.5, 40, -3.7);
    Compute(1);
    ChartSlot one = whole;
    one.ObjectOn.fill(0);
    one.ObjectOn[static_cast<std::size_t>(c.object)] = kOn;
    if (c.object != Sun && c.object != Moon && c.object <= Pluto) one.ObjectOn[Sun] = 0;
    // The copy still carries the whole chart's positions. Left in place, they would make the Sun
    // look computed and let the Moon and planets be kept.
    ClearPositions(one);
    ComputeGeocentricPositions(one, opt);
    EXPECT_EQ(one.Position[Sun] != NotComputed, c.sun) << c.object << " " << c.houses;
    // (Mars alone is computed without the elements Venus leaves in a whole chart: within 1e-6°.)
    EXPECT_NEAR(one.Position[c.object], whole.Position[c.object], 1e-6) << c.object << " " << c.houses;
  }
}

TEST_F(ChartObjects, ChartAtGivesTheChartOfAnyMomentAndPlaceWithoutTheSlots) {
  opt.houses.system = HousesPlacidus;
  // Gives the node object a real value in both charts, so the loop does not merely compare two
  // uncomputed entries.
  opt.nodePlanet = Mars;
  ChartSlot& s = Prepare(1, 1999, 8, 11, 11.1, -33.9, 18.4);
  Compute(1);
  const auto slotsBefore = slots_.slots;
  const ChartSlot c = ChartAt(s.EpochT, GeoPlace{-33.9, 18.4}, s.ObjectOn, opt);
  for (int i = 0; i < kObjectCount; ++i) EXPECT_NEAR(c.Position[i], s.Position[i], 1e-6) << i;  // hours from T
  // Exact, unlike the positions above: both charts start from the identical T, and the bodies do
  // not pass through the recovered hour.
  EXPECT_EQ(c.RightAscension, s.RightAscension);
  EXPECT_NEAR(CalendarOf(c).hours, 11.1, 1e-6);
  EXPECT_EQ(CalendarOf(c).year, 1999);
  for (int n = 1; n <= kSlotCount; ++n) EXPECT_EQ(slots_[n].Position, slotsBefore[n - 1].Position) << n;
}

TEST_F(ChartObjects, ThePreciseSourceWithoutItsModuleComputesTheTheoryAndSaysSo) {
  Prepare(1, 1973, 3, 12, 18.72);
  Prepare(2, 1973, 3, 12, 18.72);
  const ChartOutcome theory = Compute(1);
  // Set after slot 1 is computed, so that chart is the plain theory against which the fallback is
  // measured.
  opt.source = EphemerisSource::Precise;  // no module handed in
  const ChartOutcome fallback = Compute(2);
  EXPECT_FALSE(theory.preciseUnavailable);
  EXPECT_TRUE(fallback.preciseUnavailable);
  EXPECT_EQ(SourceInUse(opt), EphemerisSource::Theory);
  // Equal to the last bit, since the fallback has to run the same theory for the same moment and
  // not an approximation of it.
  EXPECT_EQ(slots_[1].Position, slots_[2].Position);
  EXPECT_EQ(slots_[1].RightAscension, slots_[2].RightAscension);
}

}  // namespace
}  // namespace nv
