// Bracketing the moment between two new moons, walking the moonrises from the first to the
// second, and the mansion of the Moon at the moment.
#include "techniques/lunar_days.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "engine/object_at.h"
#include "techniques/new_moon.h"

using nv::engine::ChartOptions, nv::engine::GeoPlace, nv::engine::Moon, nv::engine::NormalizeAngle,
      nv::engine::NotComputed, nv::engine::ObjectLongitudeAt, nv::engine::OneDay;

namespace nv::techniques {

namespace {

constexpr double kNextMoonriseDays = 1.1;  // past the next moonrise, before the one after it
constexpr int kFirstShift = -2, kLastShift = 3;  // the lunations tried around the moment

}  // namespace

int LunarMansion(double longitude) {
  const int m = static_cast<int>(std::floor(NormalizeAngle(longitude) * kLunarMansions / 360.0)) + 1;
  return m > kLunarMansions ? kLunarMansions : m;
}

LunarDayTable ComputeLunarDays(double T, double latitude, double longitude, const ChartOptions& options) {
  LunarDayTable table;
  // The new moons before and after the moment.
  table.bracketed = false;
  for (int s = kFirstShift; s < kLastShift && !table.bracketed; ++s) {
    table.newMoon = NewMoonNear(T, s);
    table.nextNewMoon = NewMoonNear(T, s + 1);
    table.bracketed = table.newMoon <= T && T < table.nextNewMoon;  // a new moon begins day 1
  }
  if (!table.bracketed) return table;
  // The days: each ends at the moonrise that follows its start, the last at the new moon.
  double start = table.newMoon;
  double rise = 0;
  bool last = false;
  for (int d = 1; d <= kMaxLunarDays && !last; ++d) {
    const double from = d == 1 ? start : rise + kNextMoonriseDays * OneDay;
    RiseSetResult r = RiseSet(from, latitude, longitude, Moon, options);
    if (r.status == RiseSetStatus::Ok && d == 1) {
      rise = r.rise;
      r = RiseSet(rise + kNextMoonriseDays * OneDay, latitude, longitude, Moon, options);
    }
    if (r.status != RiseSetStatus::Ok) {
      table.status = r.status;
      table.statusMoment = from;
      table.days.clear();
      table.current = 0;
      return table;
    }
    rise = r.rise;
    double end = rise;
    if (rise >= table.nextNewMoon) {
      end = table.nextNewMoon;
      last = true;
    }
    table.days.push_back({d, start, end});
    if (start <= T && T < end) table.current = d;
    start = end;
  }
  // The mansion of the Moon.
  const double moon = ObjectLongitudeAt(T, GeoPlace{}, Moon, options);
  if (std::isfinite(moon) && moon < NotComputed) table.mansion = LunarMansion(moon);
  return table;
}

}  // namespace nv::techniques
