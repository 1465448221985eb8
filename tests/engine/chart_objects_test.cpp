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
#include "engine/settings.h"
#include "engine/sun.h"

namespace nv {
namespace {

class ChartObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSettings();
    ResetChartSlots();
    ResetEphemerisTables();
  }
  void TearDown() override { SetUp(); }

  // Slot `n` at a Greenwich moment and place with the given requests (all on by default).
  static ChartSlot& Prepare(int n, int y, int mo, int d, double h, double lat = 55.75, double lon = 37.6) {
    ChartSlot& s = ChartSlots()[n];
    s.Year = y;
    s.Month = mo;
    s.Day = d;
    s.TimeUT = h;
    s.EpochT = JulianCenturies(y, mo, d, h);
    s.Latitude = lat;
    s.Longitude = lon;
    s.ObjectOn.fill(kOn);
    ClearPositions(n);
    return s;
  }
  static bool InCircle(double x) { return x >= 0 && x < 360; }
};

TEST_F(ChartObjects, EveryRequestedObjectIsComputedIntoTheCircle) {
  ChartSlot& s = Prepare(1, 1973, 3, 12, 21.72, 55.75, 37.58);
  TheSettings().NodePlanet = Jupiter;
  ComputeChartObjects(1);
  for (int i = 0; i < kObjectCount; ++i) EXPECT_TRUE(InCircle(s.Position[i])) << "object " << i;
  // The Sun and Moon agree with their theories, the planets with theirs.
  EXPECT_NEAR(s.Position[Sun], NormalizeAngle(ComputeSun(s.EpochT).longitude), 1e-9);
  EXPECT_NEAR(s.Position[Moon], ComputeMoon(s.EpochT).longitude, 1e-9);
  EXPECT_EQ(s.EclLatitude[Sun], 0);
  EXPECT_NEAR(s.Distance[Sun], ComputeSun(s.EpochT).radius, 1e-12);
  ComputeMeanElements(s.EpochT);
  ComputeSun(s.EpochT);
  EXPECT_NEAR(s.Position[Mercury], NormalizeAngle(ComputePlanet(kBodyMercury, s.EpochT).longitude), 1e-9);
  // Right ascension and declination of the bodies are those of their ecliptic positions.
  for (int i = Sun; i <= Pluto; ++i) {
    Equatorial q = EclipticToEquatorial(s.Position[i], s.EclLatitude[i], s.EpochT);
    EXPECT_NEAR(s.RightAscension[i], q.rightAscension, 1e-9) << i;
    EXPECT_NEAR(s.Declination[i], q.declination, 1e-9) << i;
  }
  // The cusps are the house computation's, reduced; 10 and 13 are the Ascendant and Midheaven.
  HouseCusps c = ComputeHouseCusps(1, s.EpochT, s.Longitude, s.Latitude, s.TimeUT);
  for (int h = 1; h <= 12; ++h) EXPECT_NEAR(s.Position[CuspObject(h)], NormalizeAngle(c.cusp[h]), 1e-9) << h;
  EXPECT_EQ(HouseStatusOfSlot(1), HouseStatus::Ok);
}

TEST_F(ChartObjects, OppositePointsAreExactlyOpposite) {
  for (double T = -20; T <= 10; T += 1.37) {
    ChartSlot& s = ChartSlots()[2];
    s.EpochT = T;
    s.ObjectOn.fill(0);
    s.ObjectOn[SouthNode] = s.ObjectOn[WhiteMoon] = kOn;
    ClearPositions(2);
    ComputeChartObjects(2);
    EXPECT_NEAR(Fold(s.Position[SouthNode] - s.Position[NorthNode]), 180, 1e-9) << T;
    EXPECT_NEAR(Fold(s.Position[WhiteMoon] - s.Position[BlackMoon]), 180, 1e-9) << T;
  }
}

TEST_F(ChartObjects, FortuneAloneBringsSunMoonAndCuspsButKeepsTheRequests) {
  ChartSlot& s = Prepare(3, 1990, 6, 1, 10.0);
  s.ObjectOn.fill(0);
  s.ObjectOn[Fortune] = kNotAspected;
  const auto before = s.ObjectOn;
  ComputeChartObjects(3);
  EXPECT_EQ(s.ObjectOn, before);
  for (int o : {Sun, Moon, Fortune, Ascendant, Zenith, House2, House12}) EXPECT_TRUE(InCircle(s.Position[o])) << o;
  EXPECT_EQ(s.Position[Mars], NotComputed);
  EXPECT_EQ(s.Position[Proserpina], NotComputed);
  // Day chart: Ascendant + Moon − Sun; night chart: Ascendant − Moon + Sun.
  const double day = NormalizeAngle(s.Position[Ascendant] + s.Position[Moon] - s.Position[Sun]);
  const double night = NormalizeAngle(s.Position[Ascendant] - s.Position[Moon] + s.Position[Sun]);
  EXPECT_NEAR(s.Position[Fortune], IsDayChart(3) ? day : night, 1e-9);
}

TEST_F(ChartObjects, LotsFollowDayAndNight) {
  for (double hours : {2.0, 10.0, 14.0, 22.0}) {
    ChartSlot& s = Prepare(1, 2001, 7, 15, hours, 50, 10);
    ComputeChartObjects(1);
    const bool day = IsDayChart(1);
    const double asc = s.Position[Ascendant];
    const double fortune = day ? asc + s.Position[Moon] - s.Position[Sun] : asc - s.Position[Moon] + s.Position[Sun];
    const double saturn = day ? asc + s.Position[Mars] - s.Position[Saturn] : asc - s.Position[Mars] + s.Position[Saturn];
    EXPECT_NEAR(s.Position[Fortune], NormalizeAngle(fortune), 1e-9) << hours;
    EXPECT_NEAR(s.Position[SaturnPoint], NormalizeAngle(saturn), 1e-9) << hours;
    // In July the Sun is above the horizon at 10 and 14 h UT at 10° east, below at 2 and 22 h.
    EXPECT_EQ(day, hours == 10.0 || hours == 14.0) << hours;
  }
}

TEST_F(ChartObjects, PlanetNodeIsWrittenForTheChosenPlanetEvenWhenAskedAlone) {
  const double T = 0.8;
  const double jupiterNode = 99.443414 + 1.01053 * T + 0.00035222 * T * T - 0.00000851 * T * T * T;
  ChartSlot& s = ChartSlots()[6];
  s.EpochT = T;
  // Asked for alone, as a search over time asks: the planet comes with it.
  TheSettings().NodePlanet = Jupiter;
  s.ObjectOn.fill(0);
  s.ObjectOn[PlanetNode] = kOn;
  ClearPositions(6);
  ComputeChartObjects(6);
  EXPECT_NEAR(s.Position[PlanetNode], jupiterNode, 1e-9);
  EXPECT_EQ(s.ObjectOn[Jupiter], 0);
  // No planet chosen: object 30 is not written.
  TheSettings().NodePlanet = 0;
  s.ObjectOn.fill(kOn);
  ClearPositions(6);
  ComputeChartObjects(6);
  EXPECT_EQ(s.Position[PlanetNode], NotComputed);
  EXPECT_NEAR(ObjectLongitudeAt(T, 0, 0, Jupiter), s.Position[Jupiter], 1e-9);
  TheSettings().NodePlanet = Jupiter;
  EXPECT_NEAR(ObjectLongitudeAt(T, 0, 0, PlanetNode), jupiterNode, 1e-9);
}

TEST_F(ChartObjects, HeliocentricGivesTheEarthAndTheMeanLongitudes) {
  ChartSlot& geo = Prepare(1, 1995, 1, 1, 0);
  ComputeChartObjects(1);
  TheSettings().Heliocentric = true;
  ChartSlot& helio = Prepare(2, 1995, 1, 1, 0);
  ComputeChartObjects(2);
  EXPECT_NEAR(Fold(helio.Position[Sun] - geo.Position[Sun]), 180, 1e-9);
  ComputeMeanElements(helio.EpochT);
  ComputeSun(helio.EpochT);
  for (int i = Mercury; i <= Pluto; ++i) {
    const int body = i <= Venus ? i - 2 : i - 1;
    EXPECT_NEAR(helio.Position[i], NormalizeAngle(ComputePlanet(body, helio.EpochT).meanLongitude), 1e-9) << i;
  }
  // An evaluation at a moment is geocentric whatever the switch, and leaves it on.
  // (Alone, Mars misses the perturbation Venus's computation leaves in Venus's anomaly.)
  EXPECT_NEAR(ObjectLongitudeAt(geo.EpochT, 0, 0, Mars), geo.Position[Mars], 1e-6);
  EXPECT_TRUE(TheSettings().Heliocentric);
}

TEST_F(ChartObjects, MoonAndPlanetsPresentAreKeptWhileTheRestIsRecomputed) {
  ChartSlot& s = Prepare(1, 1980, 5, 5, 5);
  ComputeChartObjects(1);
  const auto first = s.Position;
  s.EpochT += 10 * OneDay;  // moved without ClearPositions
  ComputeChartObjects(1);
  for (int i = Moon; i <= Pluto; ++i) EXPECT_EQ(s.Position[i], first[i]) << i;
  EXPECT_EQ(s.Position[NorthNode], first[NorthNode]);
  EXPECT_NEAR(Fold(s.Position[Sun] - first[Sun]), 9.9, 0.3);  // the Sun is always recomputed
  EXPECT_NE(s.Position[Proserpina], first[Proserpina]);
}

TEST_F(ChartObjects, ObjectsSwitchedOffStayNotComputed) {
  ChartSlot& s = Prepare(1, 1980, 5, 5, 5);
  s.ObjectOn.fill(0);
  s.ObjectOn[Venus] = kOn;
  ComputeChartObjects(1);
  for (int i = 0; i < kObjectCount; ++i) {
    if (i == Sun || i == Venus) continue;  // the Sun is computed for every chart
    EXPECT_EQ(s.Position[i], NotComputed) << i;
  }
  EXPECT_TRUE(InCircle(s.Position[Venus]));
  EXPECT_EQ(HouseStatusOfSlot(1), HouseStatus::Ok);
}

TEST_F(ChartObjects, PlutoBeforeTheYearMinus1500AndChironOutsideItsTable) {
  ChartSlot& s = ChartSlots()[1];
  s.ObjectOn.fill(kOn);
  s.EpochT = -34.5;  // about −1550
  CalendarFromCenturies(s.EpochT, s.Year, s.Month, s.Day, s.TimeUT);
  ClearPositions(1);
  ComputeChartObjects(1);
  EXPECT_EQ(s.Position[Pluto], NotComputed);
  EXPECT_EQ(s.Position[Chiron], NotComputed);  // the table starts in 1800
  EXPECT_TRUE(InCircle(s.Position[Neptune]));
  EXPECT_EQ(s.ObjectOn[Pluto], kOn);
  EXPECT_EQ(s.ObjectOn[Chiron], kOn);
  // Inside the table Chiron is there.
  Prepare(1, 1970, 6, 15, 0);
  ComputeChartObjects(1);
  double chiron = 0;
  ASSERT_TRUE(ChironFromTable("chiron.dat", s.EpochT, chiron));
  EXPECT_NEAR(s.Position[Chiron], chiron, 1e-12);
}

TEST_F(ChartObjects, PlutoFromTheTableCarriesItsEquatorialCoordinates) {
  ChartSlot& s = Prepare(1, 1960, 4, 10, 6);
  TheSettings().PlutoFromFile = true;
  ComputeChartObjects(1);
  double table = 0;
  ASSERT_TRUE(PlutoFromTable(s.EpochT, table));
  EXPECT_NEAR(s.Position[Pluto], NormalizeAngle(table), 1e-12);
  const Equatorial q = EclipticToEquatorial(s.Position[Pluto], s.EclLatitude[Pluto], s.EpochT);
  EXPECT_NEAR(s.RightAscension[Pluto], q.rightAscension, 1e-9);
  EXPECT_NEAR(s.Declination[Pluto], q.declination, 1e-9);
  // Outside 1901–1998 the theory's Pluto stays.
  ChartSlot& later = Prepare(2, 2005, 1, 1, 0);
  ComputeChartObjects(2);
  EXPECT_TRUE(InCircle(later.Position[Pluto]));
  EXPECT_TRUE(TheSettings().PlutoFromFile);
}

TEST_F(ChartObjects, ParallaxMovesTheMoonByUpToADegreeAndIsAppliedOnce) {
  ChartSlot& geo = Prepare(1, 1992, 4, 12, 18, 55.75, 37.6);
  ComputeChartObjects(1);
  TheSettings().PlanetParallax = true;
  ChartSlot& topo = Prepare(2, 1992, 4, 12, 18, 55.75, 37.6);
  ComputeChartObjects(2);
  const double moonShift = std::hypot(Fold(topo.Position[Moon] - geo.Position[Moon]),
                                      topo.EclLatitude[Moon] - geo.EclLatitude[Moon]);
  EXPECT_GT(moonShift, 0.2);
  EXPECT_LT(moonShift, 1.0);
  for (int i = Mercury; i <= Pluto; ++i) EXPECT_LT(Fold(topo.Position[i] - geo.Position[i]), 0.01) << i;
  EXPECT_LT(std::fabs(topo.EclLatitude[Moon]), 5.5);
  // A second call keeps the corrected Moon instead of correcting it again.
  const double moon = topo.Position[Moon], lat = topo.EclLatitude[Moon];
  ComputeChartObjects(2);
  EXPECT_EQ(topo.Position[Moon], moon);
  EXPECT_EQ(topo.EclLatitude[Moon], lat);
}

TEST_F(ChartObjects, PolarKochKeepsTheAnglesAndSaysWhatIsMissing) {
  TheSettings().HouseSystem = HousesKoch;
  int failures = 0;
  for (double hours = 0; hours < 24; hours += 1) {
    ChartSlot& s = Prepare(1, 2000, 12, 21, hours, 78.2, 15.6);
    ComputeChartObjects(1);
    for (int o : {Ascendant, Descendant, Nadir, Zenith, Fortune}) EXPECT_TRUE(InCircle(s.Position[o])) << o;
    if (HouseStatusOfSlot(1) == HouseStatus::KochNoAscensionalDifference) {
      ++failures;
      EXPECT_EQ(s.Position[House2], NotComputed);
      EXPECT_EQ(HouseOfPosition(1, s.Position[Sun]), 0);
      // Day or night still follows the horizon: as in Regiomontanus, which shares the angles.
      const bool kochDay = IsDayChart(1);
      const double fortune = s.Position[Fortune];
      TheSettings().HouseSystem = HousesRegiomontanus;
      ClearPositions(1);
      ComputeChartObjects(1);
      EXPECT_EQ(kochDay, IsDayChart(1)) << hours;
      EXPECT_NEAR(fortune, s.Position[Fortune], 1e-9) << hours;
      TheSettings().HouseSystem = HousesKoch;
    } else {
      EXPECT_TRUE(InCircle(s.Position[House2]));
    }
  }
  EXPECT_GT(failures, 0);
}

TEST_F(ChartObjects, ProserpinaFromTheDate) {
  struct Case { int y, m, d; double want; };
  const Case cases[] = {{2009, 1, 1, 221.935244}, {1973, 3, 12, 205.059154}};
  for (const auto& c : cases) {
    EXPECT_NEAR(NormalizeAngle(ComputeProserpina(JulianCenturies(c.y, c.m, c.d, 0))), c.want, 1e-5);
    // The hours of the day do not count.
    EXPECT_EQ(ComputeProserpina(JulianCenturies(c.y, c.m, c.d, 0)),
              ComputeProserpina(JulianCenturies(c.y, c.m, c.d, 23.5)));
  }
}

TEST_F(ChartObjects, ObjectPositionAtUsesTheScratchSlotAndReadsLatitudeOnlyForBodies) {
  ChartSlot& s = Prepare(1, 1985, 9, 9, 9, 40, -3.7);
  ComputeChartObjects(1);
  const auto kept = s;
  struct Case { int object; bool hasLatitude; };
  const Case cases[] = {{Moon, true}, {Saturn, true}, {Ascendant, true}, {Zenith, false}, {House11, false},
                        {Chiron, false}, {PlanetNode, false}, {Fortune, false}, {NorthNode, false}};
  for (const auto& c : cases) {
    // The scratch slot holds a mark where a read past the latitudes of objects 0..10 would land.
    ChartSlot& scratch = ChartSlots()[kScratchSlot];
    scratch.EclLatitude.fill(77.0);
    scratch.RightAscension.fill(77.0);
    scratch.Declination.fill(77.0);
    scratch.Distance.fill(77.0);
    double lon = 0, lat = 0;
    ObjectPositionAt(s.EpochT, s.Longitude, s.Latitude, c.object, lon, lat);
    EXPECT_NEAR(lon, s.Position[c.object], 1e-9) << c.object;
    if (c.object <= Pluto) {
      EXPECT_NEAR(lat, s.EclLatitude[c.object], 1e-9) << c.object;
    }
    if (!c.hasLatitude) {
      EXPECT_EQ(lat, 0.0) << c.object;
    }
  }
  // The user's slot is untouched.
  EXPECT_EQ(ChartSlots()[1].Position, kept.Position);
  EXPECT_EQ(ChartSlots()[1].ObjectOn, kept.ObjectOn);
}

}  // namespace
}  // namespace nv
