// The lunar theory: mean arguments with their additive terms, the series of longitude,
// latitude and horizontal parallax, and the mean apogee (Black Moon). The series take the
// sines and cosines of their arguments from those of the multiples of D, M, M′ and F, so that
// a moment costs eight trigonometric calls instead of eighty.
#include "engine/moon.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/angle_multiples.h"
#include "engine/angles.h"

namespace nv::engine {

namespace {

// One periodic term: coefficient (degrees) × E^ePower × sin or cos(d·D + m·M + mp·M′ + f·F).
struct LunarTerm {
  double coefficient;
  int d, m, mp, f;
  int ePower;
};

// Longitude, 50 terms.
constexpr LunarTerm kLongitudeTerms[] = {
    {+6.288750, 0, 0, 1, 0, 0},  {+1.274018, 2, 0, -1, 0, 0},  {+0.658309, 2, 0, 0, 0, 0},
    {+0.213616, 0, 0, 2, 0, 0},  {-0.185596, 0, 1, 0, 0, 1},   {-0.114336, 0, 0, 0, 2, 0},
    {+0.058793, 2, 0, -2, 0, 0}, {+0.057212, 2, -1, -1, 0, 1}, {+0.053320, 2, 0, 1, 0, 0},
    {+0.045874, 2, -1, 0, 0, 1}, {+0.041024, 0, -1, 1, 0, 1},  {-0.034718, 1, 0, 0, 0, 0},
    {-0.030465, 0, 1, 1, 0, 1},  {+0.015326, 2, 0, 0, -2, 0},  {-0.012528, 0, 0, 1, 2, 0},
    {-0.010980, 0, 0, -1, 2, 0}, {+0.010674, 4, 0, -1, 0, 0},  {+0.010034, 0, 0, 3, 0, 0},
    {+0.008548, 4, 0, -2, 0, 0}, {-0.007910, 2, 1, -1, 0, 1},  {-0.006783, 2, 1, 0, 0, 1},
    {+0.005162, -1, 0, 1, 0, 0}, {+0.005000, 1, 1, 0, 0, 1},   {+0.004049, 2, -1, 1, 0, 1},
    {+0.003996, 2, 0, 2, 0, 0},  {+0.003862, 4, 0, 0, 0, 0},   {+0.003665, 2, 0, -3, 0, 0},
    {+0.002695, 0, -1, 2, 0, 1}, {+0.002602, -2, 0, 1, -2, 0}, {+0.002396, 2, -1, -2, 0, 1},
    {-0.002349, 1, 0, 1, 0, 0},  {+0.002249, 2, -2, 0, 0, 2},  {-0.002125, 0, 1, 2, 0, 1},
    {-0.002079, 0, 2, 0, 0, 2},  {+0.002059, 2, -2, -1, 0, 2}, {-0.001773, 2, 0, 1, -2, 0},
    {-0.001595, 2, 0, 0, 2, 0},  {+0.001220, 4, -1, -1, 0, 1}, {-0.001110, 0, 0, 2, 2, 0},
    {+0.000892, -3, 0, 1, 0, 0}, {-0.000811, 2, 1, 1, 0, 1},   {+0.000761, 4, -1, -2, 0, 1},
    {+0.000717, 0, -2, 1, 0, 2}, {+0.000704, -2, -2, 1, 0, 2}, {+0.000693, 2, 1, -2, 0, 1},
    {+0.000598, 2, -1, 0, -2, 1}, {+0.000550, 4, 0, 1, 0, 0},  {+0.000538, 0, 0, 4, 0, 0},
    {+0.000531, 4, -1, 0, 0, 1}, {+0.000486, -1, 0, 2, 0, 0},
};

// Latitude, 20 terms.
constexpr LunarTerm kLatitudeTerms[] = {
    {+5.128189, 0, 0, 0, 1, 0},   {+0.280606, 0, 0, 1, 1, 0},   {+0.277693, 0, 0, 1, -1, 0},
    {+0.173238, 2, 0, 0, -1, 0},  {+0.055413, 2, 0, -1, 1, 0},  {+0.046272, 2, 0, -1, -1, 0},
    {+0.032573, 2, 0, 0, 1, 0},   {+0.017000, 0, 0, 2, 1, 0},   {+0.009267, 2, 0, 1, -1, 0},
    {+0.008823, 0, 0, 2, -1, 0},  {+0.008247, 2, -1, 0, -1, 1}, {+0.004323, 2, 0, -2, -1, 0},
    {+0.004200, 2, 0, 1, 1, 0},   {+0.003372, -2, -1, 0, 1, 1}, {+0.002472, 2, -1, -1, 1, 1},
    {+0.002222, 2, -1, 0, 1, 1},  {+0.002072, 2, -1, -1, -1, 1}, {+0.001877, 0, -1, 1, 1, 1},
    {+0.001828, 4, 0, -1, -1, 0}, {-0.001803, 0, 1, 0, 1, 1},
};

// Horizontal parallax, 10 cosine terms beside the constant 0.950724°.
constexpr LunarTerm kParallaxTerms[] = {
    {+0.051818, 0, 0, 1, 0, 0},  {+0.009531, 2, 0, -1, 0, 0}, {+0.007843, 2, 0, 0, 0, 0},
    {+0.002824, 0, 0, 2, 0, 0},  {+0.000857, 2, 0, 1, 0, 0},  {+0.000533, 2, -1, 0, 0, 1},
    {+0.000401, 2, -1, -1, 0, 1}, {+0.000320, 0, -1, 1, 0, 1}, {-0.000271, 1, 0, 0, 0, 0},
    {-0.000264, 0, 1, 1, 0, 1},
};

// The sine and cosine of an angle.
struct SinCos {
  double sin = 0, cos = 1;
};

// sin and cos of k·x for k = −4..4, filled once per moment.
struct Multiples {
  static constexpr int kTop = 4;
  std::array<double, 2 * kTop + 1> sin, cos;
  explicit Multiples(double degrees) { FillAngleMultiples(SinDeg(degrees), CosDeg(degrees), kTop, &sin[kTop], &cos[kTop]); }
  SinCos At(int k) const { return {sin[static_cast<std::size_t>(kTop + k)], cos[static_cast<std::size_t>(kTop + k)]}; }
};

// The four arguments of the series as multiples, and the powers 0, 1, 2 of the eccentricity factor.
struct Arguments {
  Multiples D, M, Mp, F;
  std::array<double, 3> ePowers;
};

// Turns `sum` on by k times the angle of `m` (addition theorem); k = 0 leaves it.
template <int k>
[[gnu::always_inline]] inline void AddMultiple(SinCos& sum, const Multiples& m) {
  if constexpr (k != 0) {
    const SinCos part = m.At(k);
    sum = {sum.sin * part.cos + sum.cos * part.sin, sum.cos * part.cos - sum.sin * part.sin};
  }
}

// sin and cos of d·D + m·M + mp·M′ + f·F, the angles taken in that order.
template <LunarTerm t>
[[gnu::always_inline]] inline SinCos ArgumentTrig(const Arguments& a) {
  SinCos sum = a.D.At(t.d);  // 0 turned by d·D
  AddMultiple<t.m>(sum, a.M);
  AddMultiple<t.mp>(sum, a.Mp);
  AddMultiple<t.f>(sum, a.F);
  return sum;
}

template <LunarTerm t>
[[gnu::always_inline]] inline double EFactor(const Arguments& a) {
  return a.ePowers[static_cast<std::size_t>(t.ePower)];
}

// Which of the two a series sums.
enum class Part { Sine, Cosine };
template <Part part>
[[gnu::always_inline]] inline double PartOf(const SinCos& t) {
  if constexpr (part == Part::Sine) return t.sin;
  else return t.cos;
}

// A series of sines or cosines, written out term by term at compile time, so that each term's
// multiples are picked by constant indices and the terms that share a leading part of their
// argument share its products; the terms are still added in the order of their table.
template <const auto& terms, Part part, std::size_t... i>
[[gnu::always_inline]] inline double Series(const Arguments& a, std::index_sequence<i...>) {
  double sum = 0;
  ((sum += terms[i].coefficient * EFactor<terms[i]>(a) * PartOf<part>(ArgumentTrig<terms[i]>(a))), ...);
  return sum;
}
template <const auto& terms, Part part>
double Series(const Arguments& a) {
  return Series<terms, part>(a, std::make_index_sequence<std::size(terms)>{});
}

constexpr double kEarthRadiusAu = 4.26346e-5;  // the Earth's equatorial radius in AU

}  // namespace

double BlackMoonLongitude(double T) { return ReduceModulo(334.329555 + 4069.03503 * T + 180, 360); }

MoonPosition ComputeMoon(double T, bool longitudeOnly) {
  const double T2 = T * T, T3 = T2 * T;
  // Mean arguments.
  double Lp = 270.434164 + 481267.8831 * T - 0.001133 * T2 + 0.0000019 * T3;   // mean longitude
  double M = 358.475833 + 35999.0498 * T - 0.00015 * T2 - 0.0000033 * T3;      // Sun's mean anomaly
  double Mp = 296.104608 + 477198.8491 * T + 0.009192 * T2 + 0.0000144 * T3;   // Moon's mean anomaly
  double D = 350.737486 + 445267.1142 * T - 0.001436 * T2 + 0.0000019 * T3;    // mean elongation
  double F = 11.250889 + 483202.0251 * T - 0.003211 * T2 - 0.0000003 * T3;     // argument of latitude
  const double E = 1 - 0.002495 * T - 0.00000752 * T2;                         // eccentricity factor
  const double omega = 259.183275 - 1934.142 * T + 0.002078 * T2 + 0.0000022 * T3;  // mean node

  // The node used from here on carries its main periodic term.
  const double node = omega - 1.6 * SinDeg(2 * D - 2 * F);

  // Additive terms (Venus s₁, the long-period s₂, the node).
  const double s1 = SinDeg(51.2 + 20.2 * T);
  const double s2 = 0.003964 * SinDeg(346.56 + 132.87 * T - 0.0091733 * T2);
  const double nodeArg = node + 275.05 - 2.3 * T;
  Lp += 0.000233 * s1 + s2 + 0.001964 * SinDeg(node);
  M -= 0.001778 * s1;
  Mp += 0.000817 * s1 + s2 + 0.002541 * SinDeg(node);
  D += 0.002011 * s1 + s2 + 0.001964 * SinDeg(node);
  F += s2 - 0.024691 * SinDeg(node) - 0.004328 * SinDeg(nodeArg);

  const Arguments args{Multiples(D), Multiples(M), Multiples(Mp), Multiples(F), {1.0, E, E * E}};
  MoonPosition out;
  // Longitude.
  out.longitude = ReduceModulo(Lp + Series<kLongitudeTerms, Part::Sine>(args), 360);
  if (!longitudeOnly) {
    // Latitude.
    out.latitude = Series<kLatitudeTerms, Part::Sine>(args) *
                   (1 - 0.0004664 * CosDeg(node) - 0.0000754 * CosDeg(nodeArg));
    // Distance from the horizontal parallax.
    const double parallax = 0.950724 + Series<kParallaxTerms, Part::Cosine>(args);
    out.distance = kEarthRadiusAu / SinDeg(parallax);
  }
  // Black Moon: the mean perigee turned by 180°.
  out.blackMoon = BlackMoonLongitude(T);
  out.node = node;
  return out;
}

}  // namespace nv::engine
