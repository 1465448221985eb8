// The sines and cosines of the multiples of an angle from its own sine and cosine by the
// addition theorem: what the lunar and the planetary series are summed from, so that a moment
// costs one sine and cosine per angle instead of one per term.
#pragma once

#include <array>
#include <cstddef>
#include <limits>

#include "engine/angles.h"

namespace nv::engine {

// The sines and cosines of a moment's angles kept by place and value, so that the planets of one
// moment that share an angle (a mean anomaly, a long-period argument) take its sine and cosine
// once. A value not met before in its place is worked out and kept there instead; the result is
// always that of SinDeg and CosDeg of the value itself.
class AngleTrigMemo {
 public:
  static constexpr std::size_t kPlaces = 16;
  // sin and cos of `degrees`, kept in place `place` (< kPlaces).
  void Of(std::size_t place, double degrees, double& sin, double& cos) {
    if (!(angle_[place] == degrees)) {
      angle_[place] = degrees;
      sin_[place] = SinDeg(degrees);
      cos_[place] = CosDeg(degrees);
    }
    sin = sin_[place];
    cos = cos_[place];
  }

 private:
  std::array<double, kPlaces> angle_ = Unset(), sin_{}, cos_{};
  static constexpr std::array<double, kPlaces> Unset() {
    std::array<double, kPlaces> a{};
    a.fill(std::numeric_limits<double>::quiet_NaN());
    return a;
  }
};

// sin(k·x) and cos(k·x) for k = −top..top into sin[k] and cos[k] (pointers at k = 0, valid
// from −top to top), x in degrees given by sinX = sin x and cosX = cos x:
// (k)x = (k − 1)x + x, and (−k)x by sin(−x) = −sin x.
inline void FillAngleMultiples(double sinX, double cosX, int top, double* sin, double* cos) {
  sin[0] = 0;
  cos[0] = 1;
  for (int k = 1; k <= top; ++k) {
    sin[k] = sin[k - 1] * cosX + cos[k - 1] * sinX;
    cos[k] = cos[k - 1] * cosX - sin[k - 1] * sinX;
    sin[-k] = -sin[k];
    cos[-k] = cos[k];
  }
}

}  // namespace nv::engine
