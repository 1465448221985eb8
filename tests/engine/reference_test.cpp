// The engine against an independent ephemeris: positions that swetest (Swiss Ephemeris) gave
// at a few hundred moments between 1800 and 2399 (tests/fixtures/swetest_reference.txt, made by
// tools/make_reference_fixture.py). The bounds are the size of the theories' own errors, so a
// mistyped coefficient in any large term of a series takes its body out of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/angles.h"
#include "engine/ephemeris_tables.h"
#include "engine/moon.h"
#include "engine/planet_elements.h"
#include "engine/planets.h"
#include "engine/sun.h"

using nv::engine::ChironFromTable, nv::engine::ComputeMoon, nv::engine::ComputePlanet,
      nv::engine::ComputeSun, nv::engine::Fold, nv::engine::MoonPosition, nv::engine::PlanetMoment,
      nv::engine::PlanetPosition, nv::engine::PlutoFromTable, nv::engine::PrepareMoment,
      nv::engine::ResetEphemerisTables, nv::engine::SunPosition, nv::engine::TableValue;

using namespace nv;

namespace {

struct BodyMoment {
  double jd = 0;
  double lon[10]{}, lat[10]{};
  double trueNode = 0, meanApogee = 0, chiron = 0;
  double distance[10]{};  // AU
  double T() const { return (jd - 2415020.0) / 36525.0; }
};

struct AnglesMoment {
  double jd = 0, geoLongitude = 0, geoLatitude = 0, ascendant = 0, midheaven = 0;
};

struct Reference {
  std::vector<BodyMoment> bodies;
  std::vector<AnglesMoment> angles;
};

const Reference& LoadReference() {
  static Reference ref = [] {
    Reference r;
    std::ifstream in(std::string(NV_SOURCE_DIR) + "/tests/fixtures/swetest_reference.txt");
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream s(line);
      std::string kind;
      s >> kind;
      if (kind == "P") {
        BodyMoment m;
        s >> m.jd;
        for (int i = 0; i < 10; ++i) s >> m.lon[i] >> m.lat[i];
        s >> m.trueNode >> m.meanApogee >> m.chiron;
        for (double& d : m.distance) s >> d;
        if (s) r.bodies.push_back(m);
      } else if (kind == "H") {
        AnglesMoment m;
        s >> m.jd >> m.geoLongitude >> m.geoLatitude >> m.ascendant >> m.midheaven;
        if (s) r.angles.push_back(m);
      }
    }
    return r;
  }();
  return ref;
}

// The difference of two longitudes on the circle, 0..180.
double ArcDifference(double a, double b) { return Fold(a - b); }

// The largest error seen for one quantity, with the moment where it was seen.
struct Worst {
  const char* name;
  double bound;
  double error = 0, jd = 0;
  int count = 0;
  void See(double e, double at) {
    ++count;
    if (!(e <= error)) {  // NaN counts as the worst
      error = e;
      jd = at;
    }
  }
  void Check() const {
    EXPECT_GT(count, 0) << name << ": no moment compared";
    EXPECT_LE(error, bound) << name << ": worst error " << error << " at JD " << jd;
    std::printf("  %-24s %4d moments, worst %.7f (bound %.7f)\n", name, count, error, bound);
  }
};

// Chart object i (0..9) to the body index of the planetary theory.
int BodyOf(int object) { return object <= 3 ? object - 2 : object - 1; }

}  // namespace

TEST(Reference, FixtureHoldsTheMomentsOfEveryCheck) {
  const Reference& ref = LoadReference();
  EXPECT_GE(ref.bodies.size(), 300u);
  EXPECT_GE(ref.angles.size(), 100u);
}

TEST(Reference, SunMoonAndLunarPointsStayWithinTheirBounds) {
  Worst sunLon{"Sun longitude", 0.006}, sunLat{"Sun latitude", 0.0005};
  Worst moonLon{"Moon longitude", 0.015}, moonLat{"Moon latitude", 0.02};
  Worst node{"node against true node", 0.8}, apogee{"Black Moon / mean apogee", 0.47};
  for (const BodyMoment& m : LoadReference().bodies) {
    const double T = m.T();
    SunPosition sun = ComputeSun(T);
    sunLon.See(ArcDifference(sun.longitude, m.lon[0]), m.jd);
    sunLat.See(std::fabs(m.lat[0]), m.jd);  // the theory's Sun has latitude 0
    MoonPosition moon = ComputeMoon(T);
    moonLon.See(ArcDifference(moon.longitude, m.lon[1]), m.jd);
    moonLat.See(std::fabs(moon.latitude - m.lat[1]), m.jd);
    node.See(ArcDifference(moon.node, m.trueNode), m.jd);
    apogee.See(ArcDifference(moon.blackMoon, m.meanApogee), m.jd);
  }
  for (const Worst* w : {&sunLon, &sunLat, &moonLon, &moonLat, &node, &apogee}) w->Check();
}

TEST(Reference, PlanetsStayWithinTheirBounds) {
  struct Bound {
    const char* name;
    double lon, lat;
  } bounds[] = {{"Mercury", 0.025, 0.0025}, {"Venus", 0.045, 0.0045}, {"Mars", 0.08, 0.0045},
                {"Jupiter", 0.026, 0.0035}, {"Saturn", 0.062, 0.0055}, {"Uranus", 0.029, 0.0025},
                {"Neptune", 0.029, 0.0025}, {"Pluto 1900-1999", 0.9, 0.27}};
  std::vector<Worst> lon, lat;
  for (const Bound& b : bounds) {
    lon.push_back({b.name, b.lon});
    lat.push_back({b.name, b.lat});
  }
  for (const BodyMoment& m : LoadReference().bodies) {
    const double T = m.T();
    PlanetMoment moment = PrepareMoment(T);
    for (int object = 2; object <= 9; ++object) {
      if (object == 9 && !(T >= 0 && T < 1)) continue;  // Pluto's elements hold near 1950 only
      PlanetPosition p = ComputePlanet(BodyOf(object), moment);
      moment.elements[static_cast<std::size_t>(BodyOf(object))] = p.elements;  // as a chart does
      EXPECT_TRUE(p.valid) << "object " << object << " at JD " << m.jd;
      const auto k = static_cast<std::size_t>(object - 2);
      lon[k].See(ArcDifference(p.longitude, m.lon[object]), m.jd);
      lat[k].See(std::fabs(p.latitude - m.lat[object]), m.jd);
    }
  }
  std::printf(" longitudes:\n");
  for (const Worst& w : lon) w.Check();
  std::printf(" latitudes:\n");
  for (const Worst& w : lat) w.Check();
}

// Distances catch the large terms of the semi-major-axis and radius-vector series (Saturn's
// Δa, the constant shortening of Uranus and Neptune), which the longitudes hardly show.
// Bounds in AU, about 1.3 times the largest error seen over 1800..2399.
TEST(Reference, DistancesOfSunAndPlanetsStayWithinTheirBounds) {
  struct Bound {
    const char* name;
    double au;
  } bounds[] = {{"Sun", 0.000025}, {"Mercury", 0.00035}, {"Venus", 0.00032}, {"Mars", 0.0005},
                {"Jupiter", 0.0009}, {"Saturn", 0.0035}, {"Uranus", 0.003}, {"Neptune", 0.0022},
                {"Pluto 1900-1999", 0.17}};
  std::vector<Worst> worst;
  for (const Bound& b : bounds) worst.push_back({b.name, b.au});
  for (const BodyMoment& m : LoadReference().bodies) {
    const double T = m.T();
    SunPosition sun = ComputeSun(T);
    worst[0].See(std::fabs(sun.radius - m.distance[0]), m.jd);
    PlanetMoment moment = PrepareMoment(T);
    for (int object = 2; object <= 9; ++object) {
      if (object == 9 && !(T >= 0 && T < 1)) continue;
      PlanetPosition p = ComputePlanet(BodyOf(object), moment);
      moment.elements[static_cast<std::size_t>(BodyOf(object))] = p.elements;
      worst[static_cast<std::size_t>(object - 1)].See(std::fabs(p.distance - m.distance[object]), m.jd);
    }
  }
  std::printf(" distances (AU):\n");
  for (const Worst& w : worst) w.Check();
}

TEST(Reference, TablesOfPlutoAndChironStayWithinTheirBounds) {
  ResetEphemerisTables();
  Worst pluto{"Pluto from Pl.dat", 0.025}, chiron{"Chiron from chiron.dat", 0.1};
  for (const BodyMoment& m : LoadReference().bodies) {
    if (const TableValue p = PlutoFromTable(m.T(), ""); p.found()) pluto.See(ArcDifference(p.longitude, m.lon[9]), m.jd);
    const TableValue c = ChironFromTable("chiron.dat", m.T(), "");
    ASSERT_TRUE(c.found()) << "JD " << m.jd;
    chiron.See(ArcDifference(c.longitude, m.chiron), m.jd);
  }
  EXPECT_GE(pluto.count, 60);
  pluto.Check();
  chiron.Check();
  ResetEphemerisTables();
}
