// The series building blocks: the multiples of an angle, the table of multiples of the base
// angles, and a series summed in the unit its table carries.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/angle_multiples.h"
#include "engine/angles.h"
#include "engine/perturbation_terms.h"

using nv::engine::CosDeg, nv::engine::FillAngleMultiples, nv::engine::SinDeg;

namespace nv {
namespace {

TEST(AngleMultiples, AreTheSinesAndCosinesOfTheMultiples) {
  for (double x : {0.0, 17.3, 90.0, 203.7, -44.0}) {
    std::array<double, 9> s{}, c{};
    FillAngleMultiples(SinDeg(x), CosDeg(x), 4, &s[4], &c[4]);
    for (int k = -4; k <= 4; ++k) {
      EXPECT_NEAR(s[static_cast<std::size_t>(k + 4)], SinDeg(k * x), 1e-13) << x << " × " << k;
      EXPECT_NEAR(c[static_cast<std::size_t>(k + 4)], CosDeg(k * x), 1e-13) << x << " × " << k;
    }
  }
}

using namespace engine::series;

TEST(Series, SumsTermsWithTheirPhasesAndPolynomialsInTheUnitOfTheTable) {
  BaseValues bases{};
  bases[kJu] = 40;
  bases[kSa] = 75;
  // 2 sin(Ju) + (1 + 0.5 ν) cos(2 Ju − Sa + 30°) + 3 sin(Sa)·cos(Ju), in thousandths of a degree.
  constexpr Series<3> kTable = {{{
                                    {{2}, Sin(Ju)},
                                    {{1, 0.5}, Cos(2 * Ju - Sa, 30)},
                                    {{3}, Sin(Sa), Cos(Ju)},
                                }},
                                1e-3};
  const MultipleTrig trig(bases, BasesUsed(kTable));
  const auto phases = PhasesOf(kTable);
  const double nu = 0.4;
  const double plain = 2 * SinDeg(40) + (1 + 0.5 * nu) * CosDeg(2 * 40 - 75 + 30) + 3 * SinDeg(75) * CosDeg(40);
  EXPECT_NEAR(SumSeries(kTable.terms, trig, nu, phases), plain, 1e-12);
  EXPECT_NEAR(Sum(kTable, trig, nu, phases), plain * 1e-3, 1e-15);
  // The multiples the table needs and no others.
  EXPECT_EQ(BasesUsed(kTable).maxTimes[kJu], 2);
  EXPECT_EQ(BasesUsed(kTable).maxTimes[kSa], 1);
  EXPECT_EQ(BasesUsed(kTable).maxTimes[kMa], 0);
}

}  // namespace
}  // namespace nv
