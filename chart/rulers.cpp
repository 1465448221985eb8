// Sign, decanate and degree rulers; the royal and destructive degrees of the zodiac.
#include "chart/rulers.h"

#include <algorithm>
#include <cmath>

#include "chart/aspects_geometry.h"
#include "engine/chart_slot.h"

using nv::engine::ChartSlot;

namespace nv::chart {

namespace {
// Rulers of Aries .. Pisces (object numbers). Row 1, the classical rulers, is the one used.
constexpr std::array<std::array<int, 12>, 4> kSignRulers = {{
    //Ari Tau Gem Can Leo Vir Lib Sco Sag Cap Aqu Pis
    {4, 3, 2, 1, 0, 2, 3, 9, 5, 6, 7, 8},  // 0: modern rulers of Scorpio, Aquarius, Pisces
    {4, 3, 2, 1, 0, 2, 3, 4, 5, 6, 6, 5},  // 1: the seven classical planets
    {0, 1, 2, 5, 9, 2, 6, 7, 5, 4, 8, 3},  // 2
    {0, 1, 2, 5, 4, 2, 6, 7, 5, 4, 8, 3},  // 3
}};

// The cycle of division rulers: Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter, Pluto, Sun,
// Neptune, Uranus, Moon, Saturn, Jupiter.
constexpr std::array<int, 14> kDecanateCycle = {4, 0, 3, 2, 1, 6, 5, 9, 0, 8, 7, 1, 6, 5};

// Degree numbers 1..360 (degree n is the interval [n − 1, n) of the zodiac).
constexpr std::array<int, 7> kRoyalDegrees = {18, 69, 127, 175, 223, 281, 330};
constexpr std::array<int, 7> kDestructiveDegrees = {23, 73, 130, 181, 229, 289, 334};
}  // namespace

int SignOf(double lon) { return std::min(11, static_cast<int>(ReduceDegrees(lon) / 30.0)); }

int SignRulerInRow(int row, double lon) {
  return kSignRulers[static_cast<std::size_t>(std::clamp(row, 0, 3))][static_cast<std::size_t>(SignOf(lon))];
}

int SignRuler(double lon) { return SignRulerInRow(kRulerSystem, lon); }

int Dispositor(const ChartSlot& chart, int object) { return SignRuler(chart.Position[static_cast<std::size_t>(object)]); }

int DivisionRuler(double lon, int n) {
  int span = std::max(1, n);
  int division = static_cast<int>(ReduceDegrees(lon) / span);
  return kDecanateCycle[static_cast<std::size_t>(division % 14)];
}

int RoyalOrDestructive(double lon) {
  int degree = static_cast<int>(ReduceDegrees(lon)) + 1;
  if (std::find(kRoyalDegrees.begin(), kRoyalDegrees.end(), degree) != kRoyalDegrees.end()) return 1;
  if (std::find(kDestructiveDegrees.begin(), kDestructiveDegrees.end(), degree) != kDestructiveDegrees.end()) return -1;
  return 0;
}

}  // namespace nv::chart
