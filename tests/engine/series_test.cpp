// The series building blocks: the multiples of an angle, the table of multiples of the base
// angles, and a series summed in the unit its table carries.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>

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

// 2 sin(Ju) + (1 + 0.5 ν) cos(2 Ju − Sa + 30°) + 3 sin(Sa)·cos(Ju) − 0.25 sin(−3 Sa + 10°)
// + 4 sin(−2 Ju)·cos(Ma + 2 Ju − Sa) + 0.5 cos(Ma − Sa + 3 Ju + 45°)·sin(−Ma) + 0.6 cos(−2 Ma + 25°) + 1.5,
// in thousandths of a degree: phases, polynomials, negative multiples, products and arguments of up to three parts.
constexpr Series<8> kTable = {{{
                                  {{2}, Sin(Ju)},
                                  {{1, 0.5}, Cos(2 * Ju - Sa, 30)},
                                  {{3}, Sin(Sa), Cos(Ju)},
                                  {{-0.25}, Sin(-3 * Sa, 10)},
                                  {{4}, Sin(-2 * Ju), Cos(Ma + 2 * Ju - Sa)},
                                  {{0.5, 0, -0.75}, Cos(Ma - Sa + 3 * Ju, 45), Sin(-1 * Ma)},
                                  {{0.6}, Cos(-2 * Ma, 25)},
                                  {{1.5}},
                              }},
                              1e-3};
constexpr Layout kLayout = LayoutOf({kTable.terms});

TEST(Series, SumsTermsWithTheirPhasesAndPolynomialsInTheUnitOfTheTable) {
  const Products<kTable, kLayout> products;
  for (const auto& [ju, sa, ma, nu] : {std::array{40.0, 75.0, 12.0, 0.4}, std::array{-170.3, 301.9, 95.5, -1.3},
                                       std::array{0.0, 0.0, 0.0, 0.0}, std::array{1234.5, -987.6, 3333.3, 2.2}}) {
    BaseValues bases{};
    bases[kJu] = ju;
    bases[kSa] = sa;
    bases[kMa] = ma;
    const TrigValues<kLayout> trig(TrigOfBases(bases, kLayout, nullptr));
    const double plain = 2 * SinDeg(ju) + (1 + 0.5 * nu) * CosDeg(2 * ju - sa + 30) + 3 * SinDeg(sa) * CosDeg(ju) -
                         0.25 * SinDeg(-3 * sa + 10) + 4 * SinDeg(-2 * ju) * CosDeg(ma + 2 * ju - sa) +
                         (0.5 - 0.75 * nu * nu) * CosDeg(ma - sa + 3 * ju + 45) * SinDeg(-ma) +
                         0.6 * CosDeg(-2 * ma + 25) + 1.5;
    EXPECT_NEAR(SumProducts(products, trig, nu), plain, 1e-12) << ju << " " << sa << " " << ma;
    EXPECT_NEAR(Sum(products, trig, nu), plain * 1e-3, 1e-15) << ju << " " << sa << " " << ma;
  }
}

TEST(Series, LayoutHoldsTheMultiplesAndArgumentsTheTableNeedsAndNoOthers) {
  EXPECT_EQ(int{kLayout.top[kJu]}, 3);
  EXPECT_EQ(int{kLayout.top[kSa]}, 3);
  EXPECT_EQ(int{kLayout.top[kMa]}, 2);
  EXPECT_EQ(int{kLayout.top[kMe]}, 0);
  EXPECT_EQ(int{kLayout.compounds}, 3);  // 2 Ju − Sa, Ma + 2 Ju − Sa, Ma − Sa + 3 Ju
  EXPECT_EQ(int{kLayout.size}, 1 + 2 * (3 + 3 + 2) + 2 * 3 + 2 * 2);  // and the first two parts of each argument of three
  // A phase makes a term two products; the polynomial ones come first.
  const Products<kTable, kLayout> products;
  EXPECT_EQ(products.kCount, 12u);
  EXPECT_EQ(products.kPlaces.polynomials, 4u);
}

}  // namespace
}  // namespace nv
