// The two menus of time steps of the scan.
#include "shell/techniques/step_menus.h"

#include <string>

#include "platform/files/cp866.h"
#include "platform/widgets/menu_box.h"

using nv::plat::MenuBox;

namespace nv::shell {

// Values in T, one year being 365.256 days.
const std::array<TimeStep, 8>& RadixSteps() {
  // The entries are multiples of one minute in a century of 36525 days: 60 × 1.90128526875e-08
  // gives the hour's 1.14077116125e-06.
  static const std::array<TimeStep, 8> steps = {{
      {" 1 МИНУТА"_cp, 1.90128526875e-08},
      {" 2 МИНУТЫ"_cp, 3.8025705375e-08},
      {" 4 МИНУТЫ"_cp, 7.605141075e-08},
      {" 10 МИНУТ"_cp, 1.90128526875e-07},
      {" 20 МИНУТ"_cp, 3.8025705375e-07},
      {" 30 МИНУТ"_cp, 5.70385580625e-07},
      {" 1 ЧАС"_cp, 1.14077116125e-06},
      {" 2 ЧАСА"_cp, 2.2815423225e-06},
  }};
  return steps;
}

const std::array<TimeStep, 10>& TransitSteps() {
  // The year entries are 365.256 / 36525 and its multiples. The order is that of the menu and not
  // of size, the two minute steps coming last; a choice is turned into a value by position, so
  // text and value must move together.
  static const std::array<TimeStep, 10> steps = {{
      {" 1 ЧАС"_cp, 1.14077116125e-06},
      {" 12 ЧАСОВ"_cp, 1.3689253935e-05},
      {" 1 ДЕНЬ"_cp, 2.737850787e-05},
      {" 7 ДНЕЙ"_cp, 0.00019164955509},
      {" 30ДНЕЙ"_cp, 0.0008213552361},
      {" 1 ГОД"_cp, 0.01000016427056472},
      {" 5 ЛЕТ"_cp, 0.0500008213528236},
      {" 10 ЛЕТ"_cp, 0.1000016427056472},
      {"4 МИНУТЫ"_cp, 7.605141075e-08},
      {"1 МИНУТА"_cp, 1.90128526875e-08},
  }};
  return steps;
}

namespace {

template <std::size_t N>
void StepMenu(const std::array<TimeStep, N>& steps, double& step) {
  std::string items;
  for (const auto& s : steps) items += std::string(s.menuText) + "&";
  // Each item is followed by "&", and the last separator is turned into the closing "@". This
  // needs at least one step in the array.
  items.back() = '@';
  int choice = MenuBox(items,
                       {.x = 20, .y = 8, .normalAttr = plat::palette::kBlackOnCyan, .selectedAttr = plat::palette::kWhiteOnRed, .initial = StepItem(steps, step)});
  // The choice counts from 1, so item 3 of TransitSteps takes element 2, one day. A result outside
  // 1 to N leaves the caller's step as it was, even if it matched no item.
  if (choice >= 1 && choice <= static_cast<int>(N)) step = steps[static_cast<std::size_t>(choice - 1)].value;
}

}  // namespace

void RadixStepMenu(double& step) { StepMenu(RadixSteps(), step); }
void TransitStepMenu(double& step) { StepMenu(TransitSteps(), step); }

}  // namespace nv::shell
