// Polynomial interpolation through a few tabulated points (Neville's scheme), used to read
// the monthly Pluto and Chiron tables between their entries.
#pragma once

#include <span>

namespace nv::engine {

// The value at x of the polynomial of degree n − 1 through the n points (xa[i], ya[i]), and an
// estimate of its error (the last correction made). False, with y and dy untouched, when two
// abscissae coincide, when the spans differ in length or hold no point, or hold more than
// kNevilleMaxPoints points.
inline constexpr int kNevilleMaxPoints = 16;
bool NevilleInterpolate(std::span<const double> xa, std::span<const double> ya, double x, double& y,
                        double& dy);

}  // namespace nv::engine
