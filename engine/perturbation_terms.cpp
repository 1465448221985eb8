// Summing a perturbation series from the sines and cosines of multiples of its base angles.
#include "engine/perturbation_terms.h"

#include "engine/angles.h"

namespace nv::series {

MultipleTrig::MultipleTrig(const BaseValues& bases, const BaseUse& use) {
  for (std::size_t b = 0; b < bases.size(); ++b) {
    const std::size_t top = use.maxTimes[b];
    if (top == 0) continue;
    const double s1 = SinDeg(bases[b]), c1 = CosDeg(bases[b]);
    sin[b][0] = 0;
    cos[b][0] = 1;
    for (std::size_t k = 1; k <= top; ++k) {  // (k)x = (k − 1)x + x
      sin[b][k] = sin[b][k - 1] * c1 + cos[b][k - 1] * s1;
      cos[b][k] = cos[b][k - 1] * c1 - sin[b][k - 1] * s1;
    }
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
// sin or cos of the factor's argument, starting from the angle of its phase.
[[gnu::always_inline]] inline double Evaluate(const Factor& f, const MultipleTrig& t, double s, double c) {
  if (f.trig == Trig::One) return 1.0;
  if (f.count == 1 && f.phase == 0) {  // most terms: a multiple of one angle, read off the table
    const Part& part = f.parts[0];
    const auto k = static_cast<std::size_t>(part.times < 0 ? -part.times : part.times);
    if (f.trig == Trig::Cos) return t.cos[part.base][k];
    return part.times < 0 ? -t.sin[part.base][k] : t.sin[part.base][k];
  }
  for (int p = 0; p < f.count; ++p) {
    const Part& part = f.parts[static_cast<std::size_t>(p)];
    const auto k = static_cast<std::size_t>(part.times < 0 ? -part.times : part.times);
    const double sk = part.times < 0 ? -t.sin[part.base][k] : t.sin[part.base][k];
    const double ck = t.cos[part.base][k];
    const double sNew = s * ck + c * sk;
    c = c * ck - s * sk;
    s = sNew;
  }
  return f.trig == Trig::Sin ? s : c;
}
}  // namespace

double SumSeries(std::span<const Term> terms, const MultipleTrig& trig, double nu, std::span<const PhaseTrig> phases) {
  double sum = 0;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const Term& term = terms[i];
    const PhaseTrig p = phases.empty() ? PhaseTrig{} : phases[i];
    const Coefficient& c = term.coefficient;
    const double coefficient = c.c0 + (c.c1 + c.c2 * nu) * nu;
    sum += coefficient * Evaluate(term.first, trig, p.sin1, p.cos1) * Evaluate(term.second, trig, p.sin2, p.cos2);
  }
  return sum;
}

}  // namespace nv::series
