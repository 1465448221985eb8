// The sines and cosines of the multiples of an angle from its own sine and cosine by the
// addition theorem: what the lunar and the planetary series are summed from, so that a moment
// costs one sine and cosine per angle instead of one per term.
#pragma once

namespace nv::engine {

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
