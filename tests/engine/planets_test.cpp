// The planetary theory beyond its positions: the orbital nodes, the perturbations added to the
// elements of the moment, and defined results where Pluto's elements run away from 1900.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/planet_elements.h"
#include "engine/planet_perturbations.h"
#include "engine/planets.h"
#include "engine/sun.h"

using nv::engine::ComputeMeanElements, nv::engine::ComputePlanet, nv::engine::ComputeSun,
      nv::engine::MeanElements, nv::engine::OrbitalElements, nv::engine::Perturbations,
      nv::engine::PlanetMoment, nv::engine::PlanetNodeLongitude, nv::engine::PlanetPerturbations,
      nv::engine::PlanetPosition, nv::engine::PrepareMoment, nv::engine::SinDeg,
      nv::engine::kBodyEarth, nv::engine::kBodyJupiter, nv::engine::kBodyNeptune,
      nv::engine::kBodyPluto, nv::engine::kBodyUranus, nv::engine::kBodyVenus;

using namespace nv;

TEST(Planets, NodeOfTheOrbitIsTheUnperturbedNodePolynomial) {
  EXPECT_NEAR(PlanetNodeLongitude(kBodyJupiter, 0.0), 99.443414, 1e-12);
  EXPECT_NEAR(PlanetNodeLongitude(kBodyJupiter, 1.0), 99.443414 + 1.01053 + 0.00035222 - 0.00000851, 1e-12);
  for (double T : {-5.0, 0.3, 2.0}) {
    const PlanetMoment moment = PrepareMoment(T);
    for (int body : {0, 1, 3, 4, 5, 6, 7, 8}) {
      PlanetPosition p = ComputePlanet(body, moment);
      EXPECT_NEAR(p.node, PlanetNodeLongitude(body, T), 1e-9) << "body " << body << " T " << T;
    }
  }
}

TEST(Planets, PerturbationsAreAddedToTheElementsOfTheMomentWhichStayAsTheyWere) {
  const double T = 0.87;
  const PlanetMoment moment = PrepareMoment(T);
  const OrbitalElements jupiterMean = moment.elements[kBodyJupiter];
  EXPECT_EQ(jupiterMean.L, MeanElements[kBodyJupiter].L.At(T));
  const Perturbations p = PlanetPerturbations(T, kBodyJupiter, moment.elements);
  ASSERT_GT(std::fabs(p.dL), 1e-4);
  const PlanetPosition first = ComputePlanet(kBodyJupiter, moment);
  const OrbitalElements& jupiter = first.elements;
  EXPECT_NEAR(first.meanLongitude, jupiterMean.L + p.dL, 1e-12);
  EXPECT_NEAR(jupiter.M, jupiterMean.M + p.dM, 1e-12);
  EXPECT_NEAR(jupiter.e, jupiterMean.e + p.de, 1e-15);
  EXPECT_NEAR(jupiter.a, jupiterMean.a + p.da, 1e-12);
  // A second computation of the same moment gives the same planet.
  const PlanetPosition second = ComputePlanet(kBodyJupiter, moment);
  EXPECT_EQ(second.meanLongitude, first.meanLongitude);
  EXPECT_EQ(second.longitude, first.longitude);
  // The Sun of the moment is the one the planets are seen with.
  EXPECT_EQ(moment.sun.longitude, ComputeSun(T).longitude);
}

TEST(Planets, VenusCommonTermEntersLongitudeAndAnomalyAlike) {
  for (double T : {-1.0, 0.25, 3.0}) {
    const PlanetMoment moment = PrepareMoment(T);
    const OrbitalElements mean = moment.elements[kBodyVenus];
    const double common = 0.00077 * SinDeg(237.24 + 150.27 * T);
    const PlanetPosition p = ComputePlanet(kBodyVenus, moment);
    EXPECT_NEAR(p.meanLongitude - mean.L, common, 1e-9);
    EXPECT_NEAR(p.elements.M - mean.M, common, 1e-9);
    EXPECT_EQ(PlanetPerturbations(T, kBodyVenus, moment.elements).dLM, common);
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
    for (int k = 0; k < n; ++k) {
      const double T = -10.0 + 20.0 * k / n;
      sum += PlanetPerturbations(T, c.body, ComputeMeanElements(T)).dr;
    }
    EXPECT_NEAR(sum / n, c.constant, 0.001) << "body " << c.body;
  }
}

// One memo serves every planet of a moment and then the next moments: what it keeps must never
// leak into another angle (a moment moved, or Venus's mean anomaly perturbed between planets).
TEST(Planets, SharedArgumentSinesChangeNoPerturbation) {
  nv::engine::AngleTrigMemo memo;
  for (double T : {-20.0, -0.5, 0.0, 0.0 + 1e-9, 0.731, 3.2}) {
    nv::engine::ElementSet el = ComputeMeanElements(T);
    for (int pass = 0; pass < 2; ++pass) {
      for (int body = 0; body <= kBodyPluto; ++body) {
        const Perturbations want = PlanetPerturbations(T, body, el);
        const Perturbations got = PlanetPerturbations(T, body, el, &memo);
        EXPECT_EQ(got.dLM, want.dLM) << body << " " << T;
        EXPECT_EQ(got.dL, want.dL) << body << " " << T;
        EXPECT_EQ(got.dM, want.dM) << body << " " << T;
        EXPECT_EQ(got.da, want.da) << body << " " << T;
        EXPECT_EQ(got.de, want.de) << body << " " << T;
        EXPECT_EQ(got.dr, want.dr) << body << " " << T;
        EXPECT_EQ(got.dLambda, want.dLambda) << body << " " << T;
        EXPECT_EQ(got.dBeta, want.dBeta) << body << " " << T;
      }
      el[kBodyVenus].M += 0.37;  // the second pass: one shared angle moved
    }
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
    PlanetPosition p = ComputePlanet(kBodyPluto, PrepareMoment(c.T));
    EXPECT_EQ(p.valid, c.valid) << "T " << c.T;
    EXPECT_TRUE(std::isfinite(p.longitude) && std::isfinite(p.latitude) && std::isfinite(p.distance))
        << "T " << c.T;
  }
  const PlanetMoment moment = PrepareMoment(0);
  EXPECT_FALSE(ComputePlanet(kBodyEarth, moment).valid);  // the Earth is no planet of the chart
  EXPECT_FALSE(ComputePlanet(9, moment).valid);
}
