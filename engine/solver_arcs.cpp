// Shorter arcs between longitudes.
#include "engine/solver_arcs.h"

#include <utility>

#include "engine/angles.h"

namespace nv::engine {

// Reduces differences modulo 360 instead of comparing longitudes directly, so arcs across 0° need
// no branch of their own.
bool ArcContains(double A, double Target, double B) {
  // The swap makes B − A the short way round: 10 to 350 is 340, so the arc becomes 350 to 10.
  if (ReduceModulo(B - A, 360) > 180) std::swap(A, B);
  return ReduceModulo(Target - A, 360) <= ReduceModulo(B - A, 360);
}

double SignedArc(double A, double B) {
  return ReduceModulo(B - A, 360) <= 180 ? Fold(B - A) : -Fold(B - A);
}

double ShortArcMidpoint(double A, double B) {
  double m = (A + B) / 2;
  // For 350 and 10 the plain mean is 180, on the long side, and its opposite point 0 is taken.
  if (Fold(m - A) > 90) m = ReduceModulo(m + 180, 360);
  return m;
}

}  // namespace nv::engine
