// The menus of the scan's time steps: the radix step and the second chart's step, in T.
#pragma once

#include <array>
#include <string_view>

namespace nv::shell {

struct TimeStep {
  std::string_view menuText;  // CP866
  double value;               // T (Julian centuries)
};

const std::array<TimeStep, 8>& RadixSteps();
const std::array<TimeStep, 10>& TransitSteps();

// The item highlighted when a menu opens on step: the one of equal value, else item 1.
template <std::size_t N>
int StepItem(const std::array<TimeStep, N>& steps, double step) {
  for (std::size_t i = 0; i < N; ++i)
    if (steps[i].value == step) return static_cast<int>(i) + 1;
  return 1;
}

void RadixStepMenu(double& step);
void TransitStepMenu(double& step);

}  // namespace nv::shell
