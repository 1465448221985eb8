// Names and number formats of the chart screen.
#include "chart/chart_texts.h"

#include <cmath>
#include <cstdio>

#include "engine/calendar.h"
#include "engine/packed.h"
#include "engine/sexagesimal.h"
#include "state/program_reset.h"

using nv::engine::CalendarFromCenturies, nv::engine::DecimalToPacked, nv::engine::DegMinSec,
      nv::engine::RoundToParts, nv::engine::RoundToSecondsWithinSign, nv::engine::WholeAndParts;

namespace nv::chart {

namespace {
// The static inside the function is made on the first call, so the hook can be used from start-up
// code of other files whatever their order. Null means that PlainMomentText makes the text.
MomentTextFn& MomentHook() {
  static MomentTextFn fn = nullptr;
  return fn;
}

// "day.month.year hh'h'mm'm'ss's'" without padding, the moment taken to the nearest second.
std::string PlainMomentText(double T) {
  std::int32_t y = 0, m = 0, d = 0;
  double hours = 0;
  // Half a second, as a fraction of a Julian century, is added before the split into date and
  // time, so the carry reaches the date: 23h59m59.7s becomes 0h0m0s of the next day. The floor
  // below then completes the rounding.
  CalendarFromCenturies(T + 0.5 / 86400.0 / 36525.0, y, m, d, hours);
  const long secs = static_cast<long>(std::floor(hours * 3600.0));
  char buf[64];
  // For 78204 seconds the three parts are 21, 43 and 24, giving "21h43m24s".
  std::snprintf(buf, sizeof buf, "%d.%d.%d %ldh%ldm%lds", static_cast<int>(d), static_cast<int>(m), static_cast<int>(y),
                secs / 3600, secs / 60 % 60, secs % 60);
  return buf;
}
}  // namespace

const std::array<std::string_view, 9>& ChartTypeNames() {
  // Types 3 and 4 share one name here and in the short list, so a name does not tell them apart.
  static constexpr std::array<std::string_view, 9> names = {
      "RADIX", "TRANSIT", "PROGRESS", "DIRECT", "DIRECT", "PROFECT", "PRIM DIR", "RE-TRANS", "RE-PROGR"};
  return names;
}

const std::array<std::string_view, 9>& ChartTypeShortNames() {
  static constexpr std::array<std::string_view, 9> names = {"rad", "tr", "pr", "dir", "dir", "prof", "Dir", "-tr", "-pr"};
  return names;
}

std::string_view HouseSystemShortName(int system) {
  static constexpr std::string_view names[8] = {"TOPOCENTR", "PLACIDUS", "REGIMONT", "CAMPANUS",
                                                "KOCH",      "30-ASC",   "30-MC",    "SOLAR"};
  return system >= 0 && system < 8 ? names[system] : "";
}

void SetChartMomentText(MomentTextFn fn) { MomentHook() = fn; }
std::string ChartMomentText(double T) { return MomentHook() ? MomentHook()(T) : PlainMomentText(T); }

std::string PackedField(double value) {
  char buf[32];
  // The 8 is a minimum width: 55.5 is padded to "  55.3000", while a longer number widens the
  // field.
  std::snprintf(buf, sizeof buf, "%8.4f", DecimalToPacked(value));
  return buf;
}

std::string SignPositionText(double longitude) {
  // A longitude of 125.1175 leaves 5.1175 within the sign, which reads 5gr7'3". fmod keeps the
  // sign of its argument, so a negative longitude reaches the rounding as a negative value.
  const DegMinSec r = RoundToSecondsWithinSign(std::fmod(longitude, 30.0));
  return std::to_string(r.degrees) + "gr" + std::to_string(r.minutes) + "'" + std::to_string(r.seconds) + "\"";
}

std::string DeviationText(double degrees) {
  const WholeAndParts r = RoundToParts(degrees, 60);
  // The minutes are not padded and the point is no decimal point: 2°50' reads "2.50'".
  return std::to_string(r.whole) + "." + std::to_string(r.parts) + "'";
}

namespace {
// After this reset ChartMomentText falls back to PlainMomentText until SetChartMomentText is
// called again.
const state::ResetRegistration kStateReset{"moment text hook", [] { MomentHook() = nullptr; }};
}  // namespace

}  // namespace nv::chart
