// The building blocks of the planetary perturbation series: an argument is a whole-number
// combination of a few base angles (the planets' mean anomalies and the long-period arguments
// of the outer planets), a factor is the sine or cosine of an argument plus a phase, and a term
// is a coefficient (a polynomial in ν) times one or two factors. The series are tables of terms.
// A series is summed from the sines and cosines of the multiples of its base angles, filled
// once per moment, so that each term costs a few multiplications and no trigonometry.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/angle_multiples.h"

namespace nv::engine::series {

// The base angles (degrees) an argument is made of.
enum BaseAngle : std::uint8_t {
  kMe, kVe, kEa, kMa, kJu, kSa,       // mean anomalies of Mercury, Venus, Earth, Mars, Jupiter, Saturn
  kV, kW, kQ, kS, kG, kH,             // long-period arguments of Jupiter to Neptune
  kZeta, kEta, kTheta,                // differences of those, defined per planet
  kBaseAngleCount
};
using BaseValues = std::array<double, kBaseAngleCount>;
inline constexpr int kMaxMultiple = 8;  // the largest multiple of a base angle in any argument
inline constexpr int kMaxParts = 3;     // the most base angles in one argument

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

// k times base angle b.
struct Part {
  std::uint8_t base = 0;
  std::int8_t times = 0;
};

// Where the sines and cosines of the multiples −8..8 of the base angles lie in a MultipleTrig:
// the factor Trig(times · base) at (trig · kBaseAngleCount + base) · 17 + times + 8; the row of
// Trig::One holds the factor 1 at its multiple 0.
inline constexpr int kMultiples = 2 * kMaxMultiple + 1;
constexpr std::uint16_t TableIndex(Trig trig, int base, int times) {
  return static_cast<std::uint16_t>((static_cast<int>(trig) * kBaseAngleCount + base) * kMultiples + times + kMaxMultiple);
}

struct Factor {
  Trig trig = Trig::One;  // One: the factor 1 (constant terms, terms of one factor)
  std::uint8_t count = 0; // parts used
  std::array<Part, kMaxParts> parts{};
  double phase = 0;       // degrees added to the argument
  // A factor of at most one part and no phase is read off the table of multiples at `index`.
  bool direct = true;
  std::uint16_t index = TableIndex(Trig::One, 0, 0);
};
constexpr Factor MakeFactor(Trig trig, Argument a, double phase) {
  Factor f;
  f.trig = trig;
  f.phase = phase;
  for (std::size_t i = 0; i < a.times.size(); ++i) {
    if (a.times[i] == 0) continue;
    if (f.count == kMaxParts || a.times[i] > kMaxMultiple || a.times[i] < -kMaxMultiple)
      throw std::logic_error("argument beyond the series tables");  // stops the compilation
    f.parts[f.count++] = Part{static_cast<std::uint8_t>(i), a.times[i]};
  }
  f.direct = f.count <= 1 && phase == 0;
  f.index = f.count == 0 ? TableIndex(Trig::One, 0, 0) : TableIndex(trig, f.parts[0].base, f.parts[0].times);
  return f;
}
constexpr Factor Sin(Argument a, double phase = 0) { return MakeFactor(Trig::Sin, a, phase); }
constexpr Factor Cos(Argument a, double phase = 0) { return MakeFactor(Trig::Cos, a, phase); }

// c0 + c1·ν + c2·ν².
struct Coefficient {
  double c0 = 0, c1 = 0, c2 = 0;
};

struct Term {
  Coefficient coefficient;
  Factor first{};
  Factor second{};
};

// A series table: its terms and the unit of their coefficients (1 for degrees and AU, 1e-3 for
// coefficients in thousandths of a degree, ...). Sum gives the series in whole degrees or AU,
// so that the unit travels with the table and no caller applies a factor of its own.
template <std::size_t N>
struct Series {
  std::array<Term, N> terms;
  double scale;
};

// The largest multiple of each base angle that a series uses (0: the angle is not used).
struct BaseUse {
  std::array<std::uint8_t, kBaseAngleCount> maxTimes{};
};
constexpr BaseUse operator|(BaseUse a, const BaseUse& b) {
  for (std::size_t i = 0; i < a.maxTimes.size(); ++i)
    if (b.maxTimes[i] > a.maxTimes[i]) a.maxTimes[i] = b.maxTimes[i];
  return a;
}
template <std::size_t N>
constexpr BaseUse BasesUsed(const std::array<Term, N>& terms) {
  BaseUse use;
  for (const Term& t : terms)
    for (const Factor* f : {&t.first, &t.second})
      for (int p = 0; p < f->count; ++p) {
        const Part& part = f->parts[static_cast<std::size_t>(p)];
        const auto k = static_cast<std::uint8_t>(part.times < 0 ? -part.times : part.times);
        if (k > use.maxTimes[part.base]) use.maxTimes[part.base] = k;
      }
  return use;
}

template <std::size_t N>
constexpr BaseUse BasesUsed(const Series<N>& s) {
  return BasesUsed(s.terms);
}

// Sines and cosines of the multiples −8..8 of the base angles a series uses (only those are
// filled), and the factor 1, laid out as TableIndex says.
struct MultipleTrig {
  std::array<double, 3 * kBaseAngleCount * kMultiples> value;
  // memo, where given, keeps the sines and cosines of the bases shared by all planets of a
  // moment (kMe..kH) from one table to the next.
  MultipleTrig(const BaseValues& bases, const BaseUse& use, AngleTrigMemo* memo = nullptr);
  double Sin(int base, int times) const { return value[TableIndex(Trig::Sin, base, times)]; }
  double Cos(int base, int times) const { return value[TableIndex(Trig::Cos, base, times)]; }
};

// The sine and cosine of each term's phases, computed once for a table.
struct PhaseTrig {
  double sin1 = 0, cos1 = 1, sin2 = 0, cos2 = 1;
};

// Σ coefficient(ν) · first · second over the terms, before any scale; phases: those of the
// terms, or empty when every phase is 0.
double SumSeries(std::span<const Term> terms, const MultipleTrig& trig, double nu = 0,
                 std::span<const PhaseTrig> phases = {});

// The phases of a term, and of every term of a table.
PhaseTrig PhaseOf(const Term& t);
template <std::size_t N>
std::array<PhaseTrig, N> PhasesOf(const Series<N>& s) {
  std::array<PhaseTrig, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = PhaseOf(s.terms[i]);
  return out;
}

// The series in whole units: its sum times its scale.
template <std::size_t N>
double Sum(const Series<N>& s, const MultipleTrig& trig, double nu = 0, std::span<const PhaseTrig> phases = {}) {
  return SumSeries(s.terms, trig, nu, phases) * s.scale;
}

}  // namespace nv::engine::series
