// Summing a perturbation series from the sines and cosines of multiples of its base angles.
#include "engine/perturbation_terms.h"

#include "engine/angle_multiples.h"
#include "engine/angles.h"

namespace nv::engine::series {

static_assert(kZeta == AngleTrigMemo::kPlaces, "the bases shared by a moment's planets come first");

MultipleTrig::MultipleTrig(const BaseValues& bases, const BaseUse& use, AngleTrigMemo* memo) {
  value[TableIndex(Trig::One, 0, 0)] = 1;
  for (std::size_t b = 0; b < bases.size(); ++b) {
    const int top = use.maxTimes[b];
    if (top == 0) continue;
    double* sin = &value[TableIndex(Trig::Sin, static_cast<int>(b), 0)];  // sin[k]: k times the angle
    double* cos = &value[TableIndex(Trig::Cos, static_cast<int>(b), 0)];
    double sinX = 0, cosX = 1;
    if (memo && b < AngleTrigMemo::kPlaces) {
      memo->Of(b, bases[b], sinX, cosX);
    } else {
      sinX = SinDeg(bases[b]);
      cosX = CosDeg(bases[b]);
    }
    FillAngleMultiples(sinX, cosX, top, sin, cos);
  }
}

PhaseTrig PhaseOf(const Term& t) {
  PhaseTrig p;
  if (t.first.phase != 0) {
    p.sin1 = SinDeg(t.first.phase);
    p.cos1 = CosDeg(t.first.phase);
  }
  if (t.second.phase != 0) {
    p.sin2 = SinDeg(t.second.phase);
    p.cos2 = CosDeg(t.second.phase);
  }
  return p;
}

namespace {
// sin or cos of a factor's argument that is not read off the table directly: its parts added
// to the angle of its phase.
[[gnu::always_inline]] inline double EvaluateParts(const Factor& f, const MultipleTrig& t, double s, double c) {
  if (f.trig == Trig::One) return 1.0;
  for (int p = 0; p < f.count; ++p) {
    const Part& part = f.parts[static_cast<std::size_t>(p)];
    const double sk = t.Sin(part.base, part.times);
    const double ck = t.Cos(part.base, part.times);
    const double sNew = s * ck + c * sk;
    c = c * ck - s * sk;
    s = sNew;
  }
  return f.trig == Trig::Sin ? s : c;
}

[[gnu::always_inline]] inline double Evaluate(const Factor& f, const MultipleTrig& t, double s, double c) {
  return f.direct ? t.value[f.index] : EvaluateParts(f, t, s, c);
}
}  // namespace

double SumSeries(std::span<const Term> terms, const MultipleTrig& trig, double nu, std::span<const PhaseTrig> phases) {
  double sum = 0;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const Term& term = terms[i];
    const Coefficient& c = term.coefficient;
    const double coefficient = c.c0 + (c.c1 + c.c2 * nu) * nu;
    double first = 0, second = 0;
    if (term.first.direct && term.second.direct) {  // no phase needed
      first = trig.value[term.first.index];
      second = trig.value[term.second.index];
    } else {
      const PhaseTrig p = phases.empty() ? PhaseTrig{} : phases[i];
      first = Evaluate(term.first, trig, p.sin1, p.cos1);
      second = Evaluate(term.second, trig, p.sin2, p.cos2);
    }
    sum += coefficient * first * second;
  }
  return sum;
}

}  // namespace nv::engine::series
