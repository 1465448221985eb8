// Chebyshev nodes, coefficients from samples at the nodes, and their sum.
#include "engine/chebyshev.h"

#include <cmath>
#include <cstddef>

#include "engine/angles.h"

namespace nv::engine {

std::vector<double> ChebyshevNodes(double lo, double hi, int n) {
  std::vector<double> t(static_cast<std::size_t>(n));
  const double mid = (lo + hi) / 2, half = (hi - lo) / 2;
  for (int j = 0; j < n; ++j) t[static_cast<std::size_t>(j)] = mid + half * std::cos(kPi * (j + 0.5) / n);
  return t;
}

std::vector<double> ChebyshevCoefficients(std::span<const double> samples) {
  const std::size_t n = samples.size();
  std::vector<double> c(n, 0.0);
  // T_k at each node by the recurrence T_k+1 = 2x·T_k − T_k−1: no cosine beyond the node's own.
  for (std::size_t j = 0; j < n; ++j) {
    const double x = std::cos(kPi * (static_cast<double>(j) + 0.5) / static_cast<double>(n));
    double previous = 1, current = x;
    c[0] += samples[j];
    for (std::size_t k = 1; k < n; ++k) {
      c[k] += samples[j] * current;
      const double next = 2 * x * current - previous;
      previous = current;
      current = next;
    }
  }
  for (std::size_t k = 0; k < n; ++k) c[k] *= (k == 0 ? 1.0 : 2.0) / static_cast<double>(n);
  return c;
}

double ChebyshevSum(std::span<const double> c, double x) {
  if (c.empty()) return 0;
  // b_k = c_k + 2x·b_k+1 − b_k+2 from the last coefficient down to the second, two steps a
  // pass so that the pair of partial sums trades places instead of being copied.
  double b1 = 0, b2 = 0;
  const double x2 = 2 * x;
  std::size_t k = c.size() - 1;
  for (; k >= 2; k -= 2) {
    b2 = c[k] + x2 * b1 - b2;
    b1 = c[k - 1] + x2 * b2 - b1;
  }
  if (k == 1) {
    const double b0 = c[1] + x2 * b1 - b2;
    b2 = b1;
    b1 = b0;
  }
  return c[0] + x * b1 - b2;
}

}  // namespace nv::engine
