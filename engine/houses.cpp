// The house systems: the oblique ascendant under a pole, the Placidus semi-arc search, Koch's
// ascensional difference, equal and solar houses; and the house of a longitude.
#include "engine/houses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/sun.h"

namespace nv::engine {

namespace {

constexpr double kEllipsoidFactor = 0.993305;  // (1 − f)²: geographic to geocentric latitude
constexpr double kSemiArcRange = 360.0;        // the Placidus search gives up beyond this
constexpr double kSemiArcFinestStep = 0.0005;  // halved eleven times from 1°

struct Sky {
  double ramc;    // right ascension of the Midheaven, degrees, not reduced
  double eps;     // true obliquity
  double phi;     // latitude used for the houses
  double tanPhi;
  double sinEps, cosEps;
};

// The offset of house k from the meridian: 90 for cusp 1, 360 for cusp 10.
double HouseOffset(int k) { return 30.0 * k + 60.0; }

// The oblique ascendant of equator point X under pole factor q.
double Asc(const Sky& s, double X, double q) {
  return ArcTan2Deg(SinDeg(X), CosDeg(X) * s.cosEps - q * s.tanPhi * s.sinEps);
}

double MidheavenOf(const Sky& s) { return Asc(s, s.ramc, 0); }
double AscendantOf(const Sky& s) { return Asc(s, s.ramc + 90, 1); }

Sky Prepare(const HouseMoment& m, GeoPlace place, bool ellipsoid) {
  Sky s{};
  s.ramc = GreenwichSiderealHours(m.T, m.hours) * 15.0 + place.longitude;
  s.eps = m.obliquity;
  const double g = ellipsoid ? kEllipsoidFactor : 1.0;
  s.phi = ArcTan2Deg(g * SinDeg(place.latitude), CosDeg(place.latitude));
  s.tanPhi = std::tan(s.phi * kRadPerDeg);
  s.sinEps = m.obliquityTrig.sin;
  s.cosEps = m.obliquityTrig.cos;
  return s;
}

void Topocentric(const Sky& s, HouseCusps& out) {
  // The poles of the cusps: a triangle wave, 1 at cusp 1, 0 at cusps 4 and 10, −1 at cusp 7.
  static const std::array<double, 13> pole = [] {
    std::array<double, 13> q{};
    for (int k = 1; k <= 12; ++k) q[k] = std::fabs(std::fabs(ReduceModulo(HouseOffset(k) / 90.0 - 1, 4)) - 2) - 1;
    return q;
  }();
  for (int k = 1; k <= 12; ++k) out.cusp[k] = Asc(s, s.ramc + HouseOffset(k), pole[k]);
}

// PlacidusSemiArc(0, R, f, K) with the sine and cosine of R given.
std::optional<double> SemiArcFromZero(double R, double sinR, double cosR, double f, double K);

void Placidus(const Sky& s, HouseCusps& out) {
  const double K = s.tanPhi * std::tan(s.eps * kRadPerDeg);
  const double sinR = SinDeg(s.ramc), cosR = CosDeg(s.ramc);
  for (int k = 7; k <= 12; ++k) {
    if (k == 10) {  // the Midheaven's point does not depend on the semi-arc
      out.cusp[k] = ArcTan2Deg(sinR, cosR * s.cosEps);
      continue;
    }
    const double f = (k - 10) / 3.0;
    const std::optional<double> x = SemiArcFromZero(s.ramc, sinR, cosR, f, K);
    if (!x) {
      out.status = HouseStatus::PlacidusNoSemiArc;
      out.cusp[k] = NotComputed;
      continue;
    }
    const double ra = s.ramc + f * *x;
    out.cusp[k] = ArcTan2Deg(SinDeg(ra), CosDeg(ra) * s.cosEps);
  }
  // The Descendant always exists, even where the semi-arc search found no root.
  if (out.cusp[7] == NotComputed) out.cusp[7] = AscendantOf(s) + 180;
  for (int k = 1; k <= 6; ++k)
    out.cusp[k] = out.cusp[k + 6] == NotComputed ? NotComputed : out.cusp[k + 6] + 180;
}

void Regiomontanus(const Sky& s, HouseCusps& out) {
  for (int k = 1; k <= 12; ++k) {
    const double H = HouseOffset(k);
    out.cusp[k] = Asc(s, s.ramc + H, SinDeg(H));
  }
}

void Campanus(const Sky& s, HouseCusps& out) {
  for (int k = 1; k <= 12; ++k) {
    const double H = HouseOffset(k);
    const double Hp = ArcTan2Deg(SinDeg(H) * CosDeg(s.phi), CosDeg(H));
    out.cusp[k] = Asc(s, s.ramc + Hp, SinDeg(Hp));
  }
}

void Koch(const Sky& s, HouseCusps& out) {
  const double sinAd = SinDeg(s.ramc) * s.tanPhi * std::tan(s.eps * kRadPerDeg);
  if (std::fabs(sinAd) > 1) {
    // The Midheaven's degree never rises here: only the four angles can be given.
    out.status = HouseStatus::KochNoAscensionalDifference;
    for (int k = 1; k <= 12; ++k) out.cusp[k] = NotComputed;
    out.cusp[1] = AscendantOf(s);
    out.cusp[7] = out.cusp[1] + 180;
    out.cusp[10] = MidheavenOf(s);
    out.cusp[4] = out.cusp[10] + 180;
    return;
  }
  const double ad = ArcSin(sinAd) * kDegPerRad;  // ascensional difference of the Midheaven
  for (int k = 1; k <= 12; ++k) {
    const double h = ReduceModulo(HouseOffset(k), 360);
    const bool above = h < 180;
    const double f = above ? h / 90.0 - 1 : h / 90.0 - 3;
    out.cusp[k] = Asc(s, s.ramc + h + f * ad, above ? 1.0 : -1.0);
  }
}

void EqualFromAscendant(const Sky& s, HouseCusps& out) {
  out.cusp[1] = AscendantOf(s);
  for (int k = 2; k <= 12; ++k) out.cusp[k] = out.cusp[1] + 30.0 * (k - 1);
}

void EqualFromMidheaven(double T, double longitude, const Sky& s, HouseCusps& out) {
  // This system forms the sidereal time from T alone.
  const double ramc = SiderealTime(T, longitude) * 15.0;
  const double mc = ReduceModulo(ArcTan2Deg(SinDeg(ramc), CosDeg(ramc) * s.cosEps), 360);
  for (int k = 1; k <= 12; ++k) out.cusp[k] = ReduceModulo(mc + 30.0 * (k - 10), 360);
}

void Solar(double sun, HouseCusps& out) {
  if (sun == NotComputed) {
    out.status = HouseStatus::SunNotComputed;
    for (int k = 1; k <= 12; ++k) out.cusp[k] = NotComputed;
    return;
  }
  out.cusp[1] = sun;
  for (int k = 2; k <= 12; ++k) out.cusp[k] = out.cusp[1] + 30.0 * (k - 1);
}

}  // namespace

namespace {

// An angle's cosine and sine, turned on by another angle by the addition theorem.
struct Turn {
  double c = 1, s = 0;
  Turn By(const Turn& d) const { return {c * d.c - s * d.s, s * d.c + c * d.s}; }
};
Turn TurnOf(double degrees) { return {CosDeg(degrees), SinDeg(degrees)}; }
// Half the angle of t, for an angle within ±180°.
Turn Halved(const Turn& t) {
  const double c = std::sqrt((1 + t.c) / 2);
  return {c, t.s / (2 * c)};
}

constexpr int kHalvings = 16;  // halvings of the 1° step that the search can reach
// 1/2°, 1/4°, … as turns, worked out once.
const std::array<Turn, kHalvings>& HalfDegreeSteps() {
  static const std::array<Turn, kHalvings> steps = [] {
    std::array<Turn, kHalvings> t;
    double step = 1;
    for (Turn& h : t) h = TurnOf(step /= 2);
    return t;
  }();
  return steps;
}

constexpr int kWholeDegrees = 720;  // whole degrees 0..719 whose turns are kept
// cos and sin of the whole degrees that the scan's stretches have ended on, each worked out on
// its first use (per thread, so that a single chart pays only for the degrees it meets).
// A thread's table is made at its first use: the thread's own storage holds only a pointer, so
// that every thread (the program's first one at its start) does not set up 11 KB it may never use.
struct WholeDegreeTurns {
  std::array<Turn, kWholeDegrees> turn;
  std::array<bool, kWholeDegrees> known{};
};
// TurnOf(x), kept where x is a whole degree within the table.
Turn TurnOfScanPoint(double x, bool whole) {
  if (!whole || x < 0 || x >= kWholeDegrees) return TurnOf(x);
  thread_local std::unique_ptr<WholeDegreeTurns> kept;
  if (!kept) kept = std::make_unique<WholeDegreeTurns>();
  const auto k = static_cast<std::size_t>(x);
  if (!kept->known[k]) kept->turn[k] = TurnOf(x), kept->known[k] = true;
  return kept->turn[k];
}

}  // namespace

namespace {

// The semi-arc function P(x) = cos x + K·sin(R + f·x) and its first two derivatives (per
// degree), with sin x.
struct SemiArcValue {
  double p, slope, curve, sinX;
};

// P from the sines and cosines of x and of f·x turned on by R, for the root finder; its values
// differ from the direct ones by rounding alone. Where 3f is a whole number up to 3 (the
// Placidus cusps) both come from the one angle x/3 by the multiple-angle formulas.
class SemiArcFunction {
 public:
  SemiArcFunction(double sinR, double cosR, double f, double K) : f_(f), K_(K), sinR_(sinR), cosR_(cosR) {
    const double thirds = std::round(3 * f);
    if (std::fabs(3 * f - thirds) < 1e-12 && std::fabs(thirds) <= 3) thirds_ = static_cast<int>(thirds);
  }
  // x within 0..180.
  SemiArcValue At(double x) const {
    double sinX, cosX, sinFx, cosFx;
    if (thirds_ != 0) {
      const double third = x / 3 * kRadPerDeg;
      const double c1 = std::cos(third), s1 = std::sin(third);
      const double c2 = c1 * c1 - s1 * s1, s2 = 2 * s1 * c1;
      const double c3 = c2 * c1 - s2 * s1, s3 = s2 * c1 + c2 * s1;
      const double c[4] = {1, c1, c2, c3}, s[4] = {0, s1, s2, s3};
      const auto m = static_cast<std::size_t>(std::abs(thirds_));
      cosX = c3, sinX = s3;
      cosFx = c[m], sinFx = thirds_ < 0 ? -s[m] : s[m];
    } else {
      cosX = CosDeg(x), sinX = SinDeg(x);
      cosFx = CosDeg(f_ * x), sinFx = SinDeg(f_ * x);
    }
    const double sinA = sinR_ * cosFx + cosR_ * sinFx, cosA = cosR_ * cosFx - sinR_ * sinFx;  // of R + f·x
    return {cosX + K_ * sinA, (K_ * f_ * cosA - sinX) * kRadPerDeg,
            -(cosX + K_ * f_ * f_ * sinA) * kRadPerDeg * kRadPerDeg, sinX};
  }

 private:
  double f_, K_, sinR_, cosR_;
  int thirds_ = 0;
};

// A root of the semi-arc function found by the root finders below: x in degrees, the least
// slope of P about it (per degree), and the sign of P before it.
struct SemiArcRoot {
  double x, slope;
  int signBefore;
};

// The direct values are within this of the exact function (the rounding of R + f·x in its
// degrees), and so are the values the roots are found from.
double SemiArcRounding(double K) { return 1e-10 * (1 + std::fabs(K)); }

// The root of P where it has a single root in 0..180° away from any other: P then falls
// steadily through the band where |cos x| is near |K| or below and keeps its sign outside it.
// Nothing where the function is not of that shape.
std::optional<SemiArcRoot> SingleRoot(double sinR, double cosR, double f, double K) {
  const double k = std::fabs(K), kf = std::fabs(K * f);
  if (!(k < 1)) return std::nullopt;
  const double rounding = SemiArcRounding(K);
  // P′ ≤ −fall wherever sin x ≥ band; outside that band |cos x| exceeds |K| by at least `gap`.
  const double fall = (std::sqrt(1 - k * k) - kf) / 2;
  if (!(fall > 1e-6)) return std::nullopt;
  const double band = kf + fall;
  const double gap = std::sqrt(1 - band * band) - k;
  if (!(gap > 10 * rounding)) return std::nullopt;

  // Halley's iteration from 90°, kept within the bracket of the signs met. Within the band its
  // error after a step is below cubic·step³ (from the bounds of P′, P″ and P‴ there).
  constexpr double kRad2 = kRadPerDeg * kRadPerDeg;
  const double cubic = 2 * kRad2 * ((1 + std::fabs(K * f * f * f)) / (6 * fall) +
                                    (1 + k * f * f) * (1 + k * f * f) / (4 * fall * fall));
  const SemiArcFunction P(sinR, cosR, f, K);
  double lo = 0, hi = 180, x = 90;
  constexpr double kRootTolerance = 1e-9;  // degrees
  constexpr int kMostSteps = 12;
  for (int steps = 0; steps < kMostSteps; ++steps) {
    const SemiArcValue v = P.At(x);
    if (v.p > 0) lo = x; else hi = x;
    double step = -2 * v.p * v.slope / (2 * v.slope * v.slope - v.p * v.curve);
    const double next = x + step;
    if (!(next > lo && next < hi)) {
      x = (lo + hi) / 2;
      continue;
    }
    x = next;
    step = std::fabs(step);
    if (step < kRootTolerance || (v.sinX >= band && cubic * step * step * step < kRootTolerance))
      return SemiArcRoot{x, fall * kRadPerDeg, 1};
  }
  return std::nullopt;
}

// With f = −1 the function is a sinusoid, (1 + K·sin R)·cos x − K·cos R·sin x, at any
// latitude: its roots are half a turn apart and it is steepest at them. The first root at
// more than 2° from 0° and 180°, where the function keeps its sign beyond 2° from the root.
std::optional<SemiArcRoot> SinusoidRoot(double sinR, double cosR, double K) {
  const double A = 1 + K * sinR, B = K * cosR;  // P(0) = A
  const double C = std::hypot(A, B);             // the amplitude
  constexpr double kSin2 = 0.034899496702500969, kCos2 = 0.99939082701909573;  // of 2°
  if (!(C * kSin2 > 10 * SemiArcRounding(K))) return std::nullopt;
  double x = std::atan2(A, B) / kRadPerDeg;  // A·cos x = B·sin x
  if (x < 0) x += 180;
  if (!(x > 2 && x < 178)) return std::nullopt;
  return SemiArcRoot{x, C * kCos2 * kRadPerDeg, A > 0 ? 1 : -1};
}

// The semi-arc of the scan below found from the root itself, where the function is known to
// have a single root in 0..180° away from any other (SingleRoot, SinusoidRoot): the first whole
// degree over which the sign changes is then the one holding the root, and the halving ends on
// the 1/1024° step that holds it. Direct values decide the steps where rounding could (a step's
// end near the root). Nothing where the function is not of that shape: the scan decides there.
// sinR and cosR are those of R.
std::optional<double> SemiArcFromRoot(double R, double sinR, double cosR, double f, double K) {
  if (!(std::fabs(R) < 1e7)) return std::nullopt;
  const std::optional<SemiArcRoot> root = f == -1 ? SinusoidRoot(sinR, cosR, K) : SingleRoot(sinR, cosR, f, K);
  if (!root || !(root->x > 1 && root->x < 178)) return std::nullopt;
  const double x = root->x;
  // The direct values' signs are sure beyond `near` from the root.
  constexpr double kRootTolerance = 1e-9;  // degrees, of both root finders
  const double near = 4 * SemiArcRounding(K) / root->slope + 4 * kRootTolerance;
  constexpr double kStep = 1.0 / 1024;
  // Whether the direct value at v has the sign P has before the root; nothing where it is 0.
  auto before = [&](double v) -> std::optional<bool> {
    const double p = CosDeg(v) + K * SinDeg(R + f * v);
    if (p == 0) return std::nullopt;
    return (p > 0) == (root->signBefore > 0);
  };
  const double left = std::floor(x * 1024) / 1024;  // the step holding the root
  if (x - left < near) {
    const std::optional<bool> b = before(left);
    if (!b) return std::nullopt;
    return *b ? left : left - kStep;
  }
  if (left + kStep - x < near) {
    const std::optional<bool> b = before(left + kStep);
    if (!b) return std::nullopt;
    return *b ? left + kStep : left;
  }
  return left;
}

// The first-root search of PlacidusSemiArc by its definition, for any function and start.
std::optional<double> ScanSemiArc(double x0, double R, double f, double K) {
  auto P = [&](double x) { return CosDeg(x) + K * SinDeg(R + f * x); };
  // cos x and sin(R + f·x) are turned on by each step (1° and f° while scanning, then the
  // halved steps) by the addition theorem instead of being computed anew, and computed anew
  // after a stretch of steps that cannot cross a root. Their rounding grows
  // by a few units of 10⁻¹⁶ a step; where that could decide the sign, P is computed directly,
  // so that the steps find the same bracket and the same end of it as direct values would.
  const double slack = 1e-10 * (1 + std::fabs(K));
  static const Turn oneDegree = TurnOf(1);
  const Turn fDegrees = TurnOf(f);
  // Whole steps from a whole-degree start add up exactly, so a stretch is taken in one addition.
  const bool wholeSteps = x0 == std::floor(x0) && std::fabs(x0) < 1e15;
  Turn u = TurnOfScanPoint(x0, wholeSteps), v = TurnOf(R + f * x0);  // at x: the angles x and R + f·x
  double x = x0, a = u.c + K * v.s;  // P at the left end of the bracket, carried from step to step
  // P changes by less than this over a degree: far from a root its sign holds for |P| / lipschitz
  // degrees, and the steps over them (whose values all have that sign) are taken at once.
  const double lipschitz = (1 + std::fabs(K * f)) * kRadPerDeg * 1.001;
  // Nearer a root the slope at x tells more: |P(x + d) − P(x)| ≤ |P'(x)|·d + curve·d², so P
  // keeps its sign while that stays below |P|.
  const double curve = (1 + std::fabs(K) * f * f) * kRadPerDeg * kRadPerDeg / 2 * 1.001;
  for (;;) {
    if (x > x0 + kSemiArcRange) return std::nullopt;  // no root within a whole turn
    const double margin = std::fabs(a) - 2 * slack;
    const double slope = std::fabs(K * f * v.c - u.s) * kRadPerDeg * 1.001 + 1e-12;
    const double room = std::max(margin / lipschitz,  // degrees without a root
                                 2 * margin / (slope + std::sqrt(slope * slope + 4 * curve * std::max(margin, 0.0))));
    if (room >= 4) {
      const long stretch = static_cast<long>(room) - 1;
      if (wholeSteps) x += static_cast<double>(stretch);
      else for (long k = stretch; k > 0; --k) x += 1;
      u = TurnOfScanPoint(x, wholeSteps), v = TurnOf(R + f * x);
      a = u.c + K * v.s;  // P(x)
      continue;
    }
    const Turn uNext = u.By(oneDegree), vNext = v.By(fDegrees);
    double b = uNext.c + K * vNext.s;
    if (std::fabs(b) < slack) b = P(x + 1);
    if (a * b < 0) break;
    x += 1;
    a = b;
    u = uNext, v = vNext;
  }
  // The root lies in [x, x + 1]: halve the step until it is below the finest.
  const std::array<Turn, kHalvings>& halfSteps = HalfDegreeSteps();
  Turn fStep = fDegrees;  // f times the step, once it is halved
  double s = 0.5, p = -1;
  int level = 0;  // s = 1/2^(level + 1)
  bool fHalved = false;
  while (p > 0 || s > kSemiArcFinestStep) {
    if (x > x0 + kSemiArcRange) return std::nullopt;
    double b = 0;
    Turn uNext, vNext;
    const bool turned = level < kHalvings;
    if (turned) {
      if (!fHalved) {
        fStep = std::fabs(f * s) < 90 ? Halved(fStep) : TurnOf(f * s);
        fHalved = true;
      }
      uNext = u.By(halfSteps[static_cast<std::size_t>(level)]);
      vNext = v.By(fStep);
      b = uNext.c + K * vNext.s;
    }
    if (!turned || std::fabs(b) < slack) b = P(x + s);
    p = a * b;
    x += s;
    if (p < 0) {
      x -= s;  // the root lies in this step: halve it
      s /= 2;
      ++level;
      fHalved = false;
    } else {
      a = b;
      if (turned) u = uNext, v = vNext;
      else u = TurnOf(x), v = TurnOf(R + f * x);
    }
  }
  return x;
}

std::optional<double> SemiArcFromZero(double R, double sinR, double cosR, double f, double K) {
  if (const std::optional<double> x = SemiArcFromRoot(R, sinR, cosR, f, K)) return x;
  return ScanSemiArc(0, R, f, K);
}

}  // namespace

std::optional<double> PlacidusSemiArc(double x0, double R, double f, double K) {
  if (x0 == 0) return SemiArcFromZero(R, SinDeg(R), CosDeg(R), f, K);
  return ScanSemiArc(x0, R, f, K);
}

HouseMoment HouseMomentAt(double T, double hours) {
  const double eps = TrueObliquity(T);
  return HouseMoment{T, hours, eps, ObliquityTrig{SinDeg(eps), CosDeg(eps)}};
}

HouseCusps ComputeHouseCusps(double T, double hours, GeoPlace place, double sunLongitude,
                             const HouseOptions& options) {
  return ComputeHouseCusps(HouseMomentAt(T, hours), place, sunLongitude, options);
}

HouseCusps ComputeHouseCusps(const HouseMoment& moment, GeoPlace place, double sunLongitude, const HouseOptions& options) {
  const double T = moment.T;
  const Sky s = Prepare(moment, place, options.ellipsoid);
  HouseCusps out;
  switch (options.system) {
    case HousesPlacidus: Placidus(s, out); break;
    case HousesRegiomontanus: Regiomontanus(s, out); break;
    case HousesCampanus: Campanus(s, out); break;
    case HousesKoch: Koch(s, out); break;
    case HousesEqualAsc: EqualFromAscendant(s, out); break;
    case HousesEqualMc: EqualFromMidheaven(T, place.longitude, s, out); break;
    case HousesSolar: Solar(sunLongitude, out); break;
    case HousesTopocentric:
    default: Topocentric(s, out); break;
  }
  return out;
}

HouseCusps HouseCuspsForMoment(double T, GeoPlace place, const HouseOptions& options) {
  // Only the solar houses take the Sun.
  const double sun = options.system == HousesSolar ? NormalizeAngle(ComputeSun(T).longitude) : NotComputed;
  return ComputeHouseCusps(T, CalendarFromCenturies(T).hours, place, sun, options);
}

namespace {
constexpr std::int64_t kCircleUnits = 3600000;  // 360° in units of 1/10000°
std::int64_t Units(double degrees) { return static_cast<std::int64_t>(std::trunc(degrees * 10000.0)); }
}  // namespace

HouseLocator::HouseLocator(const ChartSlot& s) {
  // The cusps up to the first missing one, each read once.
  std::array<std::int64_t, 12> cusp{};
  std::size_t computed = 0;
  for (; computed < 12; ++computed) {
    const double c = s.Position[CuspObject(static_cast<int>(computed) + 1)];
    if (c == NotComputed) break;
    cusp[computed] = Units(c);
  }
  // House k + 1 runs from cusp k to cusp k + 1 (the twelfth back to the first).
  known_ = computed == 12 ? 12 : (computed == 0 ? 0 : computed - 1);
  for (std::size_t k = 0; k < known_; ++k) {
    from_[k] = cusp[k];
    to_[k] = cusp[(k + 1) % 12];
    if (to_[k] < from_[k]) to_[k] += kCircleUnits;
  }
}

int HouseLocator::HouseOf(double x, double nextHouseDegrees) const {
  if (known_ == 0) return 0;
  const std::int64_t a = Units(ReduceModulo(x + nextHouseDegrees, 360));
  for (std::size_t k = 0; k < known_; ++k) {
    const std::int64_t c1 = from_[k], c2 = to_[k];
    if ((c1 <= a && a < c2) || (c1 <= a + kCircleUnits && a + kCircleUnits < c2)) return static_cast<int>(k) + 1;
  }
  return 0;
}

int HouseOfPosition(const ChartSlot& s, double x, double nextHouseDegrees) {
  return HouseLocator(s).HouseOf(x, nextHouseDegrees);
}

int CuspObjectOfHouse(const ChartSlot& s, int object, double nextHouseDegrees) {
  const int house = HouseOfPosition(s, s.Position[object], nextHouseDegrees);
  return house == 0 ? -1 : CuspObject(house);
}

int HouseOfCuspObject(int object) { return CuspHouse(object); }

bool IsDayChart(const ChartSlot& s, double nextHouseDegrees) { return IsDayChart(s, HouseLocator(s), nextHouseDegrees); }

bool IsDayChart(const ChartSlot& s, const HouseLocator& houses, double nextHouseDegrees) {
  const int house = houses.HouseOf(s.Position[Sun], nextHouseDegrees);
  if (house == 0 && s.Position[Ascendant] != NotComputed && s.Position[Descendant] != NotComputed) {
    // Intermediate cusps missing (Koch or Placidus beyond the polar circles): houses 1..6 are
    // still the arc from the Ascendant to the Descendant below the horizon.
    const double below = ReduceModulo(s.Position[Descendant] - s.Position[Ascendant], 360);
    const double sun = ReduceModulo(s.Position[Sun] + nextHouseDegrees - s.Position[Ascendant], 360);
    return !(sun < below);
  }
  return !(house >= 1 && house <= 6);
}

}  // namespace nv::engine
