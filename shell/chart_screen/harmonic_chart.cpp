// The harmonic charts of the radix: every position multiplied by n, shown with the harmonic orbs.
#include <cmath>

#include "chart/aspects.h"
#include "shell/chart_screen/chart_screen.h"
#include "engine/angles.h"
#include "platform/console.h"
#include "shell/program.h"

using nv::engine::ChartSlot, nv::engine::NormalizeAngle,
      nv::engine::NotComputed, nv::engine::kObjectCount;

using nv::chart::ChartScreenSettings, nv::chart::OrbTable, nv::chart::kOrbColumns, nv::chart::kOrbFileSize;

namespace nv::shell {

namespace {
// The orb of each orb column 1..7 in a harmonic chart, degrees.
constexpr double kHarmonicOrbs[kOrbColumns] = {12.0, 2.0, 3.0, 4.0, 6.0, 1.0, 0.7};
}  // namespace

void ShowHarmonicChart(Program& program, int n, const ChartScreenSettings& settings) {
  if (plat::FreeMemory() < static_cast<long long>(kOrbFileSize)) return;  // no room for the harmonic orbs
  ChartSlot& radix = program.slots[1];
  const ChartSlot savedRadix = radix;

  // The screen shows the harmonic chart with its own orbs; the program's table stays as it is.
  ChartScreenSettings harmonic = settings;
  OrbTable& orbs = harmonic.Orbs;
  for (int i = 0; i < kObjectCount; ++i)
    for (int j = 0; j < kObjectCount; ++j)
      for (int k = 1; k <= kOrbColumns; ++k)
        orbs(i, j, k) = static_cast<std::uint8_t>(std::lround(kHarmonicOrbs[k - 1] * 10.0));
  for (int i = 0; i < kObjectCount; ++i) {
    const auto idx = static_cast<std::size_t>(i);
    if (radix.ObjectOn[idx] != 0 && radix.Position[idx] != NotComputed)
      radix.Position[idx] = NormalizeAngle(n * radix.Position[idx]);
  }

  ChartScreen(program, 1, false, harmonic);  // the harmonic positions are no signs to fill

  radix = savedRadix;
}

}  // namespace nv::shell
