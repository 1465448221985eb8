// Packed D.MMSS numbers to and from decimal degrees or hours.
#include "engine/packed.h"

#include <cmath>

namespace nv::engine {

namespace {
// A packed value such as 0.0130 is not exact in binary: its seconds come out as 29.9999…
// and would truncate to 29. The guard, far below a second's resolution, lets the truncations
// see the digits the user typed.
constexpr double kDigitGuard = 1e-6;

double Sign(double x) { return x >= 0 ? 1.0 : -1.0; }
}  // namespace

double DecimalToPacked(double x) {
  const double s = Sign(x);
  const double a = std::fabs(x);
  double d = std::trunc(a);
  double m = std::trunc((a - d) * 60.0);
  double sec = std::round(a * 3600.0 - d * 3600.0 - m * 60.0);
  if (sec >= 60) {
    m += 1;
    sec = 0;
  }
  if (m >= 60) {
    d += 1;
    m = 0;
  }
  return s * (d + m / 100.0 + sec / 10000.0);
}

double PackedToDecimal(double x) {
  const double s = Sign(x);
  const double a = std::fabs(x);
  double d = std::trunc(a + kDigitGuard);
  double m = std::trunc((a - d) * 100.0 + kDigitGuard);
  double sec = std::round((a - d - m / 100.0) * 10000.0);
  if (sec >= 60) {
    m += 1;
    sec = 0;
  }
  return s * (d + m / 60.0 + sec / 3600.0);
}

double RoundPackedToMinutes(double x) {
  const double s = Sign(x);
  const double a = std::fabs(x);
  double d = std::trunc(a + kDigitGuard);
  double m = std::trunc((a - d) * 100.0 + kDigitGuard);
  double sec = std::trunc((a - d - m / 100.0) * 10000.0 + kDigitGuard);
  if (sec >= 30) {  // half a minute and more rounds up
    if (m >= 59) {
      d += 1;
      m = 0;
    } else {
      m += 1;
    }
  }
  return s * (d + m / 100.0);
}

}  // namespace nv::engine
