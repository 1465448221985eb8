// The planetary theory beyond its positions: the orbital nodes, the perturbations written into
// the working elements (once per planet and moment), and defined results where Pluto's elements
// run away from 1900.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/planet_elements.h"
#include "engine/planet_perturbations.h"
#include "engine/planets.h"
#include "engine/sun.h"

using namespace nv;

namespace {
void PrepareMoment(double T) {
  ComputeSun(T);
  ComputeMeanElements(T);
}
}  // namespace

TEST(Planets, NodeOfTheOrbitIsTheUnperturbedNodePolynomial) {
  EXPECT_NEAR(PlanetNodeLongitude(kBodyJupiter, 0.0), 99.443414, 1e-12);
  EXPECT_NEAR(PlanetNodeLongitude(kBodyJupiter, 1.0), 99.443414 + 1.01053 + 0.00035222 - 0.00000851, 1e-12);
  for (double T : {-5.0, 0.3, 2.0}) {
    PrepareMoment(T);
    for (int body : {0, 1, 3, 4, 5, 6, 7, 8}) {
      PlanetPosition p = ComputePlanet(body, T);
      EXPECT_NEAR(p.node, PlanetNodeLongitude(body, T), 1e-9) << "body " << body << " T " << T;
    }
  }
}

TEST(Planets, PerturbationsGoIntoTheWorkingElementsOncePerCall) {
  const double T = 0.87;
  PrepareMoment(T);
  const OrbitalElements jupiterMean = Elements()[kBodyJupiter];
  const Perturbations p = PlanetPerturbations(T, kBodyJupiter);
  ASSERT_GT(std::fabs(p.dL), 1e-4);
  const PlanetPosition first = ComputePlanet(kBodyJupiter, T);
  const OrbitalElements& jupiter = Elements()[kBodyJupiter];
  EXPECT_NEAR(first.meanLongitude, jupiterMean.L + p.dL, 1e-12);
  EXPECT_NEAR(jupiter.M, jupiterMean.M + p.dM, 1e-12);
  EXPECT_NEAR(jupiter.e, jupiterMean.e + p.de, 1e-15);
  EXPECT_NEAR(jupiter.a, jupiterMean.a + p.da, 1e-12);
  // A second computation without new mean elements adds the perturbations again.
  const PlanetPosition second = ComputePlanet(kBodyJupiter, T);
  EXPECT_NEAR(second.meanLongitude, jupiterMean.L + 2 * p.dL, 1e-9);
}

TEST(Planets, VenusCommonTermEntersLongitudeAndAnomalyAlike) {
  for (double T : {-1.0, 0.25, 3.0}) {
    PrepareMoment(T);
    const OrbitalElements mean = Elements()[kBodyVenus];
    const double common = 0.00077 * SinDeg(237.24 + 150.27 * T);
    const PlanetPosition p = ComputePlanet(kBodyVenus, T);
    EXPECT_NEAR(p.meanLongitude - mean.L, common, 1e-9);
    EXPECT_NEAR(Elements()[kBodyVenus].M - mean.M, common, 1e-9);
    EXPECT_EQ(PlanetPerturbations(T, kBodyVenus).dLM, common);
  }
}

TEST(Planets, UranusAndNeptuneRadiiCarryTheirConstantShortening) {
  struct Case {
    int body;
    double constant;
  } cases[] = {{kBodyUranus, -0.025948}, {kBodyNeptune, -0.040596}};
  for (const Case& c : cases) {
    double sum = 0;
    const int n = 2000;
    for (int k = 0; k < n; ++k) sum += PlanetPerturbations(-10.0 + 20.0 * k / n, c.body).dr;
    EXPECT_NEAR(sum / n, c.constant, 0.001) << "body " << c.body;
  }
}

TEST(Planets, PlutoFarFromItsEpochGivesDefinedResults) {
  struct Case {
    double T;
    bool valid;
  } cases[] = {
      {0.0, true},    // eccentricity about 0.248
      {11.0, true},   // 3000: about 0.31
      {-34.0, true},  // -1500: about 0.90, still an ellipse
      {-45.0, false}, // the polynomial passes 1: no ellipse
      {-49.0, false},
  };
  for (const Case& c : cases) {
    PrepareMoment(c.T);
    PlanetPosition p = ComputePlanet(kBodyPluto, c.T);
    EXPECT_EQ(p.valid, c.valid) << "T " << c.T;
    EXPECT_TRUE(std::isfinite(p.longitude) && std::isfinite(p.latitude) && std::isfinite(p.distance))
        << "T " << c.T;
  }
  PrepareMoment(0);
  EXPECT_FALSE(ComputePlanet(kBodyEarth, 0).valid);  // the Earth is no planet of the chart
  EXPECT_FALSE(ComputePlanet(9, 0).valid);
}
