// Neville's scheme: the table of differences c and d is updated column by column, walking
// from the tabulated point closest to x along the path that keeps the estimate centred.
#include "engine/neville.h"

#include <array>
#include <cmath>

namespace nv::engine {

bool NevilleInterpolate(std::span<const double> xa, std::span<const double> ya, double x, double& y,
                        double& dy) {
  const int n = static_cast<int>(xa.size());
  if (n < 1 || n > kNevilleMaxPoints || ya.size() != xa.size()) return false;
  // Arrays counted from 1 as in the scheme; c and d start as the tabulated values.
  std::array<double, kNevilleMaxPoints + 1> c, d, xs;  // 1..n written before they are read
  int ns = 1;
  double nearest = std::fabs(x - xa[0]);
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    xs[k] = xa[k - 1];
    c[k] = d[k] = ya[k - 1];
    if (double gap = std::fabs(x - xs[k]); gap < nearest) {
      ns = i;
      nearest = gap;
    }
  }
  double value = ya[static_cast<std::size_t>(ns - 1)];
  double correction = 0;
  --ns;
  for (int m = 1; m < n; ++m) {
    for (int i = 1; i <= n - m; ++i) {
      const auto k = static_cast<std::size_t>(i);
      double ho = xs[k] - x;
      double hp = xs[k + static_cast<std::size_t>(m)] - x;
      double w = c[k + 1] - d[k];
      double den = ho - hp;
      if (den == 0) return false;  // two equal abscissae: no polynomial through the points
      den = w / den;
      d[k] = hp * den;
      c[k] = ho * den;
    }
    correction = 2 * ns < n - m ? c[static_cast<std::size_t>(ns + 1)] : d[static_cast<std::size_t>(ns--)];
    value += correction;
  }
  y = value;
  dy = correction;
  return true;
}

}  // namespace nv::engine
