// The low-precision solar theory: Kepler's equation on the mean elements of the Earth's orbit,
// the aberration and nutation of the apparent longitude, and the periodic corrections by the
// Moon and the planets.
#include "engine/sun.h"

#include <cmath>

#include "engine/angles.h"

namespace nv::engine {

SunPosition ComputeSun(double T) {
  const double T2 = T * T, T3 = T2 * T;
  const double L = 279.69668 + 36000.76892 * T + 0.0003025 * T2;              // geometric mean longitude
  const double M = 358.47583 + 35999.04975 * T - 0.00015 * T2 - 0.0000033 * T3;  // mean anomaly
  const double e = 0.01675104 - 0.0000418 * T - 0.000000126 * T2;             // eccentricity of the orbit
  const KeplerSolution kepler = SolveKeplerWithTrig(M, e);
  const double v = TrueAnomaly(kepler, e);
  double lon = L + v - M;
  double R = 1.00000023 * (1 - e * kepler.cosE);

  // Apparent longitude: aberration (−0.00569°) and nutation in longitude.
  const double omega = 259.18 - 1934.142 * T;  // the Moon's node
  lon = lon - 0.00569 - 0.00479 * SinDeg(omega);

  // Periodic corrections: A, B by Venus, C by Jupiter, D by the Moon, E′ long-period, H by Venus.
  const double A = 153.23 + 22518.7541 * T;
  const double B = 216.57 + 45037.5082 * T;
  const double C = 312.69 + 32964.3577 * T;
  const double D = 350.74 + 445267.1142 * T - 0.00144 * T2;
  const double E1 = 231.19 + 20.2 * T;
  const double H = 353.4 + 65928.7155 * T;
  lon += 0.00134 * CosDeg(A) + 0.00154 * CosDeg(B) + 0.002 * CosDeg(C) + 0.00179 * SinDeg(D) +
         0.00178 * SinDeg(E1);
  R += (5.43 * SinDeg(A) + 15.75 * SinDeg(B)) * 1e-6 +
       (16.27 * SinDeg(C) + 30.76 * CosDeg(D) + 9.27 * SinDeg(H)) * 1e-6;

  return SunPosition{lon, R, kepler.trace.steps, M, e, kepler.E};
}

}  // namespace nv::engine
