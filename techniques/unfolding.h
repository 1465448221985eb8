// The eight kinds of second chart derived from the radix for a target moment: transit,
// secondary progression, equatorial and symbolic direction, profection, primary direction by
// the Midheaven, converse transit and regression.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/geo_place.h"

namespace nv::techniques {

inline constexpr int kUnfoldKindCount = 8;  // kinds 1..8

enum UnfoldKind : int {
  KindTransit = 1, KindProgression, KindEquatorialDirection, KindSymbolicDirection,
  KindProfection, KindPrimaryDirection, KindConverseTransit, KindRegression
};

// The marker and the name of a kind as the kind list shows them (CP866).
struct UnfoldKindText {
  char marker;
  std::string_view name;
};
const UnfoldKindText& UnfoldKindTexts(int kind);

using UnfoldRow = std::array<double, engine::kObjectCount>;
// Row k holds the 31 longitudes of kind k, as the last derivation of that kind left them.
struct UnfoldingBuffer {
  std::array<UnfoldRow, kUnfoldKindCount> rows{};
  UnfoldRow& operator[](int kind) { return rows[static_cast<std::size_t>(kind - 1)]; }
  const UnfoldRow& operator[](int kind) const { return rows[static_cast<std::size_t>(kind - 1)]; }
};

// The age of the target moment T2 for the radix moment T1, in years of 365.256 days.
double AgeInYears(double T1, double T2);
// Whether a kind computes a chart of its own moment (1, 2, 6, 7, 8) rather than moving the
// radix positions (3, 4, 5).
bool RecomputesChart(int kind);
// The moment of the chart of kinds 1, 6, 7 and 8 (kind 2 is the progressed moment).
double UnfoldedMoment(int kind, double T1, double T2);
// A radix longitude moved by kinds 3, 4 and 5 for an age in years, 0..360.
double MovedLongitude(int kind, double lambda, double ageYears);

enum class UnfoldingStatus { Ok, ProgressionNotFound };
struct UnfoldingResult {
  UnfoldingStatus status = UnfoldingStatus::Ok;
  double chartT = 0;  // the moment of the derived chart (the radix moment for kinds 3..5)
  // The radix with the second chart's place, the kind's object row and the derived positions
  // (a moved body keeps its latitude and gets the right ascension and declination of its new
  // longitude); when Ok.
  engine::ChartSlot chart;
};

// Derives the chart of the kind for target moment T2 (Julian centuries, Greenwich time) and the
// place of the second chart from the computed radix, computing with the options given: the
// result holds the derived chart, and row `kind` of the buffer its 31 longitudes. When the
// progressed moment cannot be found, the buffer is left as it was.
UnfoldingResult ComputeUnfolding(const engine::ChartSlot& radix, int kind, double T2, engine::GeoPlace place2,
                                 const std::array<std::uint8_t, engine::kObjectCount>& kindObjects,
                                 const engine::ChartOptions& options, UnfoldingBuffer& buffer);

}  // namespace nv::techniques
