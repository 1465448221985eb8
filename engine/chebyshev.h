// Chebyshev series of a few coordinates over one interval of time: the nodes to sample a
// function at, the coefficients from the samples, and the sum by Clenshaw's recurrence.
#pragma once

#include <span>
#include <vector>

namespace nv::engine {

// The n Chebyshev nodes of the first kind mapped onto [lo, hi], highest first.
std::vector<double> ChebyshevNodes(double lo, double hi, int n);

// The n coefficients of the series through samples[j] taken at ChebyshevNodes(lo, hi, n)[j]
// (the interpolating series of degree n − 1). The first coefficient is halved already, so that
// the sum is Σ c_k T_k(x).
std::vector<double> ChebyshevCoefficients(std::span<const double> samples);

// Σ c_k T_k(x) for x in −1..1, by Clenshaw's recurrence.
double ChebyshevSum(std::span<const double> c, double x);

}  // namespace nv::engine
