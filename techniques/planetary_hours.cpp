// The planetary day runs from a sunrise to the next one. Its weekday is that of the sunrise's
// local date, reckoned in the mean time of the place's longitude, so that the day of a sunrise
// in the Americas or the Far East is the weekday it has there.
#include "techniques/planetary_hours.h"

#include <cmath>

#include "engine/calendar.h"
#include "engine/chart_slot.h"

using nv::engine::ChartOptions, nv::engine::JulianCenturies, nv::engine::OneDay, nv::engine::Sun;

namespace nv::techniques {

namespace {

constexpr int kDayHours = 12;

// 0 Sunday .. 6 Saturday of the date that moment T has in the mean time of `longitude`.
int LocalWeekday(double T, double longitude) {
  const double sunday = JulianCenturies(1960, 1, 3, 0);  // a Sunday, 0 h
  const double days = std::floor((T - sunday) / OneDay + longitude / 360.0);
  return static_cast<int>(days - 7.0 * std::floor(days / 7.0));
}

int ChaldeanIndex(int planet) {
  for (int i = 0; i < 7; ++i)
    if (kChaldeanOrder[static_cast<std::size_t>(i)] == planet) return i;
  return 0;
}

}  // namespace

PlanetaryHourTable ComputePlanetaryHours(double T, double latitude, double longitude, const ChartOptions& options) {
  PlanetaryHourTable table;
  // The three events the hours need, each on its own: the sunrise at or before the moment, the
  // sunset after it and the next sunrise after that. Only one that does not exist ends the table.
  using enum HorizonCrossing;
  const CrossingResult sunrise = LastCrossingAtOrBefore(T, latitude, longitude, Sun, Rising, options);
  const CrossingResult sunset =
      sunrise.status == RiseSetStatus::Ok ? FirstCrossingAfter(sunrise.T, latitude, longitude, Sun, Setting, options) : sunrise;
  const CrossingResult next =
      sunset.status == RiseSetStatus::Ok ? FirstCrossingAfter(sunset.T, latitude, longitude, Sun, Rising, options) : sunset;
  if (next.status != RiseSetStatus::Ok) {
    table.status = next.status;
    table.statusMoment = next.T;
    return table;
  }
  table.sunrise = sunrise.T;
  table.sunset = sunset.T;
  table.nextSunrise = next.T;
  // The weekday and its ruler, then the hours.
  table.weekday = LocalWeekday(sunrise.T, longitude);
  const int first = ChaldeanIndex(kDayRulers[static_cast<std::size_t>(table.weekday)]);
  const double dayHour = (table.sunset - table.sunrise) / kDayHours;
  const double nightHour = (table.nextSunrise - table.sunset) / kDayHours;
  for (int n = 0; n < kPlanetaryHours; ++n) {
    PlanetaryHour& h = table.hours[static_cast<std::size_t>(n)];
    h.ruler = kChaldeanOrder[static_cast<std::size_t>((first + n) % 7)];
    h.start = n < kDayHours ? table.sunrise + n * dayHour : table.sunset + (n - kDayHours) * nightHour;
  }
  // The hour holding the moment, if any.
  for (int n = 0; n < kPlanetaryHours; ++n) {
    const double end = n + 1 < kPlanetaryHours ? table.hours[static_cast<std::size_t>(n + 1)].start : table.nextSunrise;
    if (table.hours[static_cast<std::size_t>(n)].start <= T && T < end) table.current = n + 1;
  }
  return table;
}

}  // namespace nv::techniques
