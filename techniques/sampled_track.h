// An angle that moves with time, sampled on an even grid and read back by interpolation: the
// moments at which it turns and at which it passes given values are found on the samples, so
// that a period's worth of crossings costs one evaluation of the theory per sample.
#pragma once

#include <functional>
#include <vector>

namespace nv::techniques {

// A continuous (unwrapped) angle in degrees at the moments start + k·step, k = 0..n−1 (T units).
// Between samples it is read by four-point Lagrange interpolation; a step short beside the
// angle's own periods keeps that within a millionth of a degree for the bodies.
struct SampledTrack {
  double start = 0, step = 0;
  std::vector<double> values;  // unwrapped: neighbours differ by less than 180°
  bool complete = false;       // false when the function had no value at some sample

  double end() const { return start + step * static_cast<double>(values.size() - 1); }
  double At(double T) const;
  // The rate in degrees per T unit, from the derivative of the interpolating cubic.
  double Rate(double T) const;
};

// Samples F (degrees, any range; NotComputed or not finite stops the sampling) from `from` to
// at least `to` in steps of `step`, one sample more on each side so that the interpolation
// covers the ends, and unwraps the values.
SampledTrack SampleTrack(double from, double to, double step, const std::function<double(double)>& F);

// The moments at which the track turns (its rate changes sign), in order; found between the
// samples where the differences change sign and refined on the interpolation.
std::vector<double> TurningMoments(const SampledTrack& track);

// A piece of the track between two turns (or the ends of the period), on which it is monotonic.
struct MonotonicPiece {
  double from = 0, to = 0;
  double low = 0, high = 0;  // the values the track takes on it
  bool rising = true;
};
std::vector<MonotonicPiece> MonotonicPieces(const SampledTrack& track, double from, double to,
                                            const std::vector<double>& turns);

// The moment in the piece at which the track takes `value` (low <= value <= high): bisection
// with false position on the interpolation, to a thousandth of a second.
double CrossingMoment(const SampledTrack& track, const MonotonicPiece& piece, double value);

}  // namespace nv::techniques
