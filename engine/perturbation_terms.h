// The building blocks of the planetary perturbation series: an argument is a whole-number
// combination of a few base angles (the planets' mean anomalies and the long-period arguments
// of the outer planets), a factor is the sine or cosine of an argument plus a phase, and a term
// is a coefficient (a polynomial in ν) times one or two factors. The series are tables of terms.
//
// A planet's tables are summed from one table of values per moment: the sines and cosines of
// the multiples of its base angles and of the arguments made of several of them. Before the
// first moment each table is turned into products of two of those values: a phase is folded
// into the coefficients (c·sin(A + φ) = c·cos φ·sin A + c·sin φ·cos A), a negative multiple
// into a sign. Where each value lies is a constant of the program, so that a moment's table of
// values is filled and each term summed in straight-line code: two loads and a few
// multiplications a term.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/angle_multiples.h"
#include "engine/angles.h"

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
  constexpr bool operator==(const Argument&) const = default;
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

struct Factor {
  Trig trig = Trig::One;  // One: the factor 1 (constant terms, terms of one factor)
  std::uint8_t count = 0; // parts used
  std::array<Part, kMaxParts> parts{};
  double phase = 0;       // degrees added to the argument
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
// coefficients in thousandths of a degree, ...). A series is summed in whole degrees or AU,
// so that the unit travels with the table and no caller applies a factor of its own.
template <std::size_t N>
struct Series {
  std::array<Term, N> terms;
  double scale;
};

// The sine and cosine of each base angle of a moment (those a layout does not use are not read).
struct BaseTrig {
  std::array<double, kBaseAngleCount> sin{}, cos{};
};

// Where the values a planet's tables are summed from lie in its TrigValues: the factor 1 at 0;
// sin(k·b) at at[b] + 2(k − 1) and cos(k·b) right after it, for k = 1..top[b]; then the sine
// and cosine of each argument of several parts, in the order of `compound`, and those of the
// first two parts of the arguments of three.
inline constexpr std::size_t kMaxCompounds = 32;
inline constexpr std::size_t kMaxValues = 128;

// One step of the addition theorem: the sine and cosine at `into` are those of the angle at
// `from` plus the one at `by`, each sine taken with its sign (−1 for a negative multiple).
struct Rotation {
  std::uint8_t into = 0, from = 0, by = 0;
  double fromSign = 1, bySign = 1;
};

struct Layout {
  std::array<std::uint8_t, kBaseAngleCount> top{};
  std::array<std::uint8_t, kBaseAngleCount> at{};
  std::array<std::uint8_t, kBaseAngleCount> used{};  // the bases of top > 0, in order
  std::uint8_t usedCount = 0;
  std::array<Factor, kMaxCompounds> compound{};  // their parts; trig and phase unused
  std::uint8_t compounds = 0;
  std::uint8_t compoundAt = 0;
  std::array<Rotation, 2 * kMaxCompounds> rotations{};  // that make the compounds, in order
  std::uint8_t rotationCount = 0;
  std::uint8_t size = 1;

  // Where the sine of k·b lies.
  constexpr std::uint8_t SinOf(const Part& p) const {
    const int k = p.times < 0 ? -p.times : p.times;
    return static_cast<std::uint8_t>(at[p.base] + 2 * (k - 1));
  }
  // Where sin (sine = true) or cos of `f`'s argument lies; 0 for Trig::One.
  constexpr std::uint8_t Where(const Factor& f, bool sine) const {
    if (f.count == 0) return 0;
    if (f.count == 1) return static_cast<std::uint8_t>(SinOf(f.parts[0]) + (sine ? 0 : 1));
    for (std::size_t c = 0; c < compounds; ++c)
      if (SameParts(compound[c], f)) return static_cast<std::uint8_t>(compoundAt + 2 * c + (sine ? 0 : 1));
    throw std::logic_error("argument not in the layout");
  }
  // Whether the sine of `f`'s argument changes its sign there (a single negative multiple).
  static constexpr bool Negated(const Factor& f) { return f.count == 1 && f.parts[0].times < 0; }

  static constexpr bool SameParts(const Factor& a, const Factor& b) {
    if (a.count != b.count) return false;
    for (std::size_t p = 0; p < a.count; ++p)
      if (a.parts[p].base != b.parts[p].base || a.parts[p].times != b.parts[p].times) return false;
    return true;
  }
};

// The layout of every factor of the given tables.
constexpr Layout LayoutOf(std::initializer_list<std::span<const Term>> tables) {
  Layout l;
  const auto use = [&l](const Factor& f) {
    for (std::size_t p = 0; p < f.count; ++p) {
      const Part& part = f.parts[p];
      const auto k = static_cast<std::uint8_t>(part.times < 0 ? -part.times : part.times);
      if (k > l.top[part.base]) l.top[part.base] = k;
    }
    if (f.count < 2) return;
    for (std::size_t c = 0; c < l.compounds; ++c)
      if (Layout::SameParts(l.compound[c], f)) return;
    if (l.compounds == kMaxCompounds) throw std::logic_error("too many arguments of several parts");
    l.compound[l.compounds++] = f;
  };
  for (std::span<const Term> table : tables)
    for (const Term& t : table) {
      use(t.first);
      use(t.second);
    }
  std::size_t next = 1;
  for (std::size_t b = 0; b < kBaseAngleCount; ++b) {
    l.at[b] = static_cast<std::uint8_t>(next);
    next += 2 * l.top[b];
    if (l.top[b] > 0) l.used[l.usedCount++] = static_cast<std::uint8_t>(b);
  }
  l.compoundAt = static_cast<std::uint8_t>(next);
  next += 2 * l.compounds;
  // An argument of several parts: its first part turned by each of the others, through a
  // place of its own for the first two of three.
  const auto sign = [](const Part& p) { return p.times < 0 ? -1.0 : 1.0; };
  for (std::size_t c = 0; c < l.compounds; ++c) {
    const Factor& f = l.compound[c];
    Rotation r{0, l.SinOf(f.parts[0]), l.SinOf(f.parts[1]), sign(f.parts[0]), sign(f.parts[1])};
    for (std::size_t p = 2; p < f.count; ++p) {
      r.into = static_cast<std::uint8_t>(next);
      next += 2;
      l.rotations[l.rotationCount++] = r;
      r = Rotation{0, r.into, l.SinOf(f.parts[p]), 1.0, sign(f.parts[p])};
    }
    r.into = static_cast<std::uint8_t>(l.compoundAt + 2 * c);
    l.rotations[l.rotationCount++] = r;
  }
  if (next > kMaxValues) throw std::logic_error("too many values for one moment");
  l.size = static_cast<std::uint8_t>(next);
  return l;
}

// The sines and cosines of the bases a layout uses, through memo where given (it keeps the
// bases kMe..kH of a moment shared by its planets).
BaseTrig TrigOfBases(const BaseValues& bases, const Layout& layout, AngleTrigMemo* memo);

// The values of layout L at one moment. The layout is known when the program is compiled, so
// that every place below is a constant.
template <const Layout& L>
struct TrigValues {
  std::array<double, L.size> value;
  explicit TrigValues(const BaseTrig& bases) {
    value[0] = 1;
    FillMultiples(bases, std::make_index_sequence<L.usedCount>{});
    Rotate(std::make_index_sequence<L.rotationCount>{});
  }

 private:
  // The multiples by the addition theorem: (k)x = (k − 1)x + x.
  template <std::size_t... U>
  void FillMultiples(const BaseTrig& bases, std::index_sequence<U...>) {
    (FillMultiplesOf<L.used[U]>(bases.sin[L.used[U]], bases.cos[L.used[U]]), ...);
  }
  template <std::size_t B>
  void FillMultiplesOf(double sinX, double cosX) {
    double* v = &value[L.at[B]];
    v[0] = sinX;
    v[1] = cosX;
    for (std::size_t k = 1; k < L.top[B]; ++k, v += 2) {
      v[2] = v[0] * cosX + v[1] * sinX;
      v[3] = v[1] * cosX - v[0] * sinX;
    }
  }
  template <std::size_t... R>
  void Rotate(std::index_sequence<R...>) {
    (RotateOne<L.rotations[R].into, L.rotations[R].from, L.rotations[R].by, L.rotations[R].fromSign,
               L.rotations[R].bySign>(),
     ...);
  }
  template <std::size_t Into, std::size_t From, std::size_t By, double FromSign, double BySign>
  void RotateOne() {
    const double s = FromSign * value[From], c = value[From + 1];
    const double sk = BySign * value[By], ck = value[By + 1];
    value[Into] = s * ck + c * sk;
    value[Into + 1] = c * ck - s * sk;
  }
};

// How many products a term becomes, and a table: a factor with a phase gives two.
constexpr std::size_t ProductCount(const Term& t) {
  return (t.first.phase != 0 ? 2u : 1u) * (t.second.phase != 0 ? 2u : 1u);
}
template <std::size_t N>
constexpr std::size_t ProductCount(const Series<N>& s) {
  std::size_t n = 0;
  for (const Term& t : s.terms) n += ProductCount(t);
  return n;
}
constexpr bool IsPolynomial(const Coefficient& c) { return c.c1 != 0 || c.c2 != 0; }
// How many of them have a polynomial for a coefficient.
template <std::size_t N>
constexpr std::size_t PolynomialProductCount(const Series<N>& s) {
  std::size_t n = 0;
  for (const Term& t : s.terms)
    if (IsPolynomial(t.coefficient)) n += ProductCount(t);
  return n;
}

// One factor as one or two weighted values of a layout: sin(A + φ) = cos φ·sin A + sin φ·cos A,
// cos(A + φ) = cos φ·cos A − sin φ·sin A, sin(−kb) = −sin(kb). The places are known when the
// program is compiled, the weights (sines of phases) before the first moment.
struct FactorPlaces {
  std::size_t count = 1;
  std::array<std::uint8_t, 2> where{};
};
constexpr FactorPlaces PlacesOf(const Factor& f, const Layout& layout) {
  if (f.trig == Trig::One) return {1, {0, 0}};
  const std::uint8_t sinAt = layout.Where(f, true), cosAt = layout.Where(f, false);
  const bool sine = f.trig == Trig::Sin;
  if (f.phase == 0) return {1, {sine ? sinAt : cosAt, 0}};
  return sine ? FactorPlaces{2, {sinAt, cosAt}} : FactorPlaces{2, {cosAt, sinAt}};
}
// Constant for factors without a phase, so that tables without phases are constants of the
// program too.
constexpr std::array<double, 2> WeightsOf(const Factor& f) {
  if (f.trig == Trig::One) return {1, 0};
  const double sign = Layout::Negated(f) ? -1 : 1;  // of the sine of the argument
  const bool sine = f.trig == Trig::Sin;
  if (f.phase == 0) return {sine ? sign : 1, 0};
  const double sinPhase = SinDeg(f.phase), cosPhase = CosDeg(f.phase);
  if (sine) return {cosPhase * sign, sinPhase};
  return {cosPhase, -sinPhase * sign};
}

// Each product of table s over `layout` in order, the ones whose coefficient is a polynomial
// first: visit(at, term, i, j) for product `at` of the i-th value of the term's first factor
// and the j-th of its second.
template <std::size_t N, class Visit>
constexpr void ForEachProduct(const Series<N>& s, const Layout& layout, Visit&& visit) {
  std::size_t polynomial = 0, constant = PolynomialProductCount(s);
  for (const Term& t : s.terms) {
    const FactorPlaces a = PlacesOf(t.first, layout), b = PlacesOf(t.second, layout);
    for (std::size_t i = 0; i < a.count; ++i)
      for (std::size_t j = 0; j < b.count; ++j) visit(IsPolynomial(t.coefficient) ? polynomial++ : constant++, t, i, j);
  }
}

template <std::size_t N>
struct ProductPlaces {
  std::array<std::uint8_t, N> first{}, second{};
  std::size_t polynomials = 0;
};
template <std::size_t M, std::size_t N>
constexpr ProductPlaces<M> ProductPlacesOf(const Series<N>& s, const Layout& layout) {
  ProductPlaces<M> out;
  out.polynomials = PolynomialProductCount(s);
  ForEachProduct(s, layout, [&](std::size_t at, const Term& t, std::size_t i, std::size_t j) {
    out.first[at] = PlacesOf(t.first, layout).where[i];
    out.second[at] = PlacesOf(t.second, layout).where[j];
  });
  return out;
}

// Table S turned into products coefficient · value[first] · value[second] over layout L: the
// places are constants of the program, and so are the coefficients (c0, c1, c2 of the
// polynomial in ν, times the weights of the factors) of a table without phases; those of a
// table with phases are worked out when the program starts.
template <const auto& S, const Layout& L>
struct Products {
  static constexpr std::size_t kCount = ProductCount(S);
  static constexpr ProductPlaces<kCount> kPlaces = ProductPlacesOf<kCount>(S, L);
  std::array<double, kCount> c0{}, c1{}, c2{};
  double scale = S.scale;
  constexpr Products() {
    ForEachProduct(S, L, [this](std::size_t at, const Term& t, std::size_t i, std::size_t j) {
      const double w = WeightsOf(t.first)[i] * WeightsOf(t.second)[j];
      c0[at] = t.coefficient.c0 * w;
      c1[at] = t.coefficient.c1 * w;
      c2[at] = t.coefficient.c2 * w;
    });
  }
};

namespace detail {
template <const auto& S, const Layout& L, std::size_t... I>
double SumProducts(const Products<S, L>& p, const TrigValues<L>& v, double nu, std::index_sequence<I...>) {
  constexpr const ProductPlaces<Products<S, L>::kCount>& places = Products<S, L>::kPlaces;
  const auto product = [&](std::size_t i) {
    const double coefficient = i < places.polynomials ? p.c0[i] + (p.c1[i] + p.c2[i] * nu) * nu : p.c0[i];
    return coefficient * v.value[places.first[i]] * v.value[places.second[i]];
  };
  // Four partial sums, so that the additions do not wait on one another.
  std::array<double, 4> sum{};
  ((I < 4 ? sum[I % 4] = product(I) : sum[I % 4] += product(I)), ...);
  return (sum[0] + sum[1]) + (sum[2] + sum[3]);
}
}  // namespace detail

// Σ coefficient(ν) · value[first] · value[second] over the products of a table, before its scale.
template <const auto& S, const Layout& L>
double SumProducts(const Products<S, L>& p, const TrigValues<L>& v, double nu) {
  return detail::SumProducts(p, v, nu, std::make_index_sequence<Products<S, L>::kCount>{});
}

// The series in whole units: its sum times its scale.
template <const auto& S, const Layout& L>
double Sum(const Products<S, L>& p, const TrigValues<L>& v, double nu = 0) {
  return SumProducts(p, v, nu) * p.scale;
}

}  // namespace nv::engine::series
