// The menus of the scan's time steps: the radix step and the second chart's step, in T.
#pragma once

#include <array>
#include <cmath>
#include <string_view>

namespace nv::shell {

struct TimeStep {
  std::string_view menuText;  // CP866
  double value;               // T (Julian centuries)
};

const std::array<TimeStep, 8>& RadixSteps();
const std::array<TimeStep, 10>& TransitSteps();

// The item highlighted when a menu opens on step: the one of the same value, else item 1.
// Values agree to 1e-9 of their size, so that one day computed as 1/36525 finds " 1 ДЕНЬ",
// whose table value carries ten digits.
template <std::size_t N>
int StepItem(const std::array<TimeStep, N>& steps, double step) {
  constexpr double kSameStep = 1e-9;
  for (std::size_t i = 0; i < N; ++i)
    if (std::fabs(steps[i].value - step) <= kSameStep * std::fabs(steps[i].value))
      return static_cast<int>(i) + 1;
  return 1;
}

void RadixStepMenu(double& step);
void TransitStepMenu(double& step);

}  // namespace nv::shell
