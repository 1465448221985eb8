// Returns: the solar return of a year back on the radix Sun within a hundred-thousandth of a
// degree, on the birthday; the lunar returns of a period a sidereal month apart; the Sun seen
// from the place with parallax; refusals.
#include "techniques/returns.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calendar.h"
#include "engine/object_at.h"
#include "engine/solver_arcs.h"

using nv::engine::CalendarFromCenturies, nv::engine::CalendarMoment, nv::engine::ChartOptions,
      nv::engine::GeoPlace, nv::engine::JulianCenturies, nv::engine::Moon,
      nv::engine::ObjectLongitudeAt, nv::engine::OneDay, nv::engine::SignedArc, nv::engine::Sun;

namespace nv::techniques {
namespace {

const GeoPlace kMoscow{55.75, 37.6};
const GeoPlace kNovosibirsk{55.03, 82.92};

// The place is where the return is sought and checked; the radix Sun is taken in Moscow in each
// case.
struct SolarCase {
  const char* what;
  int year;
  bool parallax;
  GeoPlace place;
};

TEST(Returns, TheSolarReturnComesBackToTheRadixSun) {
  const double T1 = JulianCenturies(1975, 3, 21, 6.5);
  for (const SolarCase& c : {SolarCase{"2026 at the radix place", 2026, false, kMoscow},
                             SolarCase{"1990 elsewhere", 1990, false, kNovosibirsk},
                             SolarCase{"2026 with parallax", 2026, true, kNovosibirsk}}) {
    ChartOptions options;
    options.parallax = c.parallax;
    // The radix longitude is taken with the case's own options, so with parallax on the target and
    // the longitude found are both the Sun as seen from a place.
    const double radixSun = ObjectLongitudeAt(T1, kMoscow, Sun, options);
    const ReturnList r = SolarReturnOfYear(radixSun, c.year, c.place, options);
    ASSERT_TRUE(r.ok) << c.what;
    ASSERT_EQ(r.moments.size(), 1u) << c.what;
    // The check uses the place of the return, not the radix place, because with parallax the Sun's
    // longitude depends on where it is seen from.
    const double lambda = ObjectLongitudeAt(r.moments[0], c.place, Sun, options);
    // At the March equinox the Sun stands next to 0°, so a plain difference could come out near
    // 360°; SignedArc measures across the seam.
    EXPECT_LT(std::fabs(SignedArc(radixSun, lambda)), 0.00001) << c.what;
    const CalendarMoment m = CalendarFromCenturies(r.moments[0]);
    EXPECT_EQ(m.month, 3) << c.what;
    // A year is about 365.24 days, so leap years move the return by some hours and it may fall a
    // day off the 21st.
    EXPECT_NEAR(m.day, 21, 1) << c.what;
  }
}

TEST(Returns, LunarReturnsComeASiderealMonthApart) {
  const double T1 = JulianCenturies(1975, 3, 21, 6.5);
  const double radixMoon = ObjectLongitudeAt(T1, kMoscow, Moon, ChartOptions{});
  const double from = JulianCenturies(2026, 1, 1, 0);
  // Three mean sidereal months take 81.96 days, so 82 days leave hardly any room for a fourth
  // return.
  const ReturnList r = FindReturns(ReturnBody::Moon, radixMoon, from, from + 82 * OneDay, kMoscow, ChartOptions{});
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.moments.size(), 3u);
  for (std::size_t k = 0; k < r.moments.size(); ++k) {
    const double lambda = ObjectLongitudeAt(r.moments[k], kMoscow, Moon, ChartOptions{});
    EXPECT_LT(std::fabs(SignedArc(radixMoon, lambda)), 0.00001) << k;
    if (k > 0) {
      EXPECT_NEAR((r.moments[k] - r.moments[k - 1]) / OneDay, 27.32, 0.4) << k;
    }
  }
  const ReturnList year = FindReturns(ReturnBody::Moon, radixMoon, from, JulianCenturies(2027, 1, 1, 0), kMoscow,
                                      ChartOptions{});
  // 365 / 27.32 is 13.4, so a year holds 13 or 14 returns, depending on how early the first one
  // falls.
  EXPECT_GE(year.moments.size(), 13u);
  EXPECT_LE(year.moments.size(), 14u);
}

TEST(Returns, AnEmptyPeriodIsRefused) {
  const double T = JulianCenturies(2026, 1, 1, 0);
  EXPECT_FALSE(FindReturns(ReturnBody::Moon, 10, T, T, kMoscow, ChartOptions{}).ok);
  // Times are in Julian centuries, so T - 1 ends the period a hundred years before it begins.
  EXPECT_FALSE(FindReturns(ReturnBody::Sun, 10, T, T - 1, kMoscow, ChartOptions{}).ok);
}

}  // namespace
}  // namespace nv::techniques
