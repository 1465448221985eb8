// Chebyshev series: the sum against the definition T_k(x) = cos(k·arccos x), and the
// coefficients from samples giving the samples back at the nodes.
#include "engine/chebyshev.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace nv::engine {
namespace {

// Σ c_k T_k(x) for every length from none to nine coefficients (both parities of the
// recurrence's last step), at the ends and inside −1..1.
TEST(Chebyshev, SumIsTheSeriesOfItsDefinition) {
  const std::vector<double> all = {0.75, -1.5, 2.25, 0.125, -0.5, 3.0, -2.0, 0.0625, 1.75};
  for (std::size_t n = 0; n <= all.size(); ++n) {
    const std::vector<double> c(all.begin(), all.begin() + static_cast<long>(n));
    for (const double x : {-1.0, -0.7, -0.1, 0.0, 0.3, 0.95, 1.0}) {
      double expected = 0;
      for (std::size_t k = 0; k < n; ++k) expected += c[k] * std::cos(static_cast<double>(k) * std::acos(x));
      EXPECT_NEAR(ChebyshevSum(c, x), expected, 1e-12) << n << " coefficients at " << x;
    }
  }
}

// The interpolating series through samples at the nodes takes the samples there, and a
// polynomial of lower degree everywhere.
TEST(Chebyshev, CoefficientsInterpolateTheSamples) {
  const auto f = [](double t) { return 2 - 3 * t + 0.5 * t * t * t; };  // degree 3
  for (const int n : {4, 5, 8}) {
    const double lo = 10, hi = 14;
    const std::vector<double> nodes = ChebyshevNodes(lo, hi, n);
    std::vector<double> samples;
    for (double t : nodes) samples.push_back(f(t));
    const std::vector<double> c = ChebyshevCoefficients(samples);
    for (double t : {10.0, 11.3, 12.0, 13.9, 14.0, nodes[1]}) {
      const double x = (2 * t - (lo + hi)) / (hi - lo);
      EXPECT_NEAR(ChebyshevSum(c, x), f(t), 1e-10) << n << " nodes at " << t;
    }
  }
}

}  // namespace
}  // namespace nv::engine
