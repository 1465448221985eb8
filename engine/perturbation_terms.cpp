// Evaluating a perturbation series term by term.
#include "engine/perturbation_terms.h"

#include "engine/angles.h"

namespace nv::series {

namespace {
double Evaluate(const Factor& f, const BaseValues& bases) {
  if (f.trig == Trig::One) return 1.0;
  double angle = f.phase;
  for (std::size_t i = 0; i < bases.size(); ++i)
    if (f.argument.times[i] != 0) angle += f.argument.times[i] * bases[i];
  return f.trig == Trig::Sin ? SinDeg(angle) : CosDeg(angle);
}
}  // namespace

double SumSeries(std::span<const Term> terms, const BaseValues& bases, double nu) {
  double sum = 0;
  for (const Term& t : terms) {
    const Coefficient& c = t.coefficient;
    double coefficient = c.c0 + (c.c1 + c.c2 * nu) * nu;
    sum += coefficient * Evaluate(t.first, bases) * Evaluate(t.second, bases);
  }
  return sum;
}

}  // namespace nv::series
