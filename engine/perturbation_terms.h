// The building blocks of the planetary perturbation series: an argument is a whole-number
// combination of a few base angles (the planets' mean anomalies and the long-period arguments
// of the outer planets), a factor is the sine or cosine of an argument plus a phase, and a term
// is a coefficient (a polynomial in ν) times one or two factors. The series are tables of terms.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace nv::series {

// The base angles (degrees) an argument is made of.
enum BaseAngle : std::uint8_t {
  kMe, kVe, kEa, kMa, kJu, kSa,       // mean anomalies of Mercury, Venus, Earth, Mars, Jupiter, Saturn
  kV, kW, kQ, kS, kG, kH,             // long-period arguments of Jupiter to Neptune
  kZeta, kEta, kTheta,                // differences of those, defined per planet
  kBaseAngleCount
};
using BaseValues = std::array<double, kBaseAngleCount>;

struct Argument {
  std::array<std::int8_t, kBaseAngleCount> times{};
};
constexpr Argument Unit(BaseAngle b) {
  Argument a;
  a.times[b] = 1;
  return a;
}
constexpr Argument operator+(Argument a, Argument b) {
  for (std::size_t i = 0; i < a.times.size(); ++i) a.times[i] = static_cast<std::int8_t>(a.times[i] + b.times[i]);
  return a;
}
constexpr Argument operator*(int m, Argument a) {
  for (auto& t : a.times) t = static_cast<std::int8_t>(m * t);
  return a;
}
constexpr Argument operator-(Argument a, Argument b) { return a + (-1) * b; }

inline constexpr Argument Me = Unit(kMe), Ve = Unit(kVe), Ea = Unit(kEa), Ma = Unit(kMa), Ju = Unit(kJu),
                          Sa = Unit(kSa);
inline constexpr Argument V = Unit(kV), W = Unit(kW), Q = Unit(kQ), S = Unit(kS), G = Unit(kG), H = Unit(kH);
inline constexpr Argument Zeta = Unit(kZeta), Eta = Unit(kEta), Theta = Unit(kTheta);

enum class Trig : std::uint8_t { One, Sin, Cos };
struct Factor {
  Trig trig = Trig::One;  // One: the factor 1 (constant terms, terms of one factor)
  Argument argument{};
  double phase = 0;       // degrees added to the argument
};
constexpr Factor Sin(Argument a, double phase = 0) { return {Trig::Sin, a, phase}; }
constexpr Factor Cos(Argument a, double phase = 0) { return {Trig::Cos, a, phase}; }

// c0 + c1·ν + c2·ν².
struct Coefficient {
  double c0 = 0, c1 = 0, c2 = 0;
};

struct Term {
  Coefficient coefficient;
  Factor first{};
  Factor second{};
};

// Σ coefficient(ν) · first · second over the terms, before any scale.
double SumSeries(std::span<const Term> terms, const BaseValues& bases, double nu = 0);

}  // namespace nv::series
