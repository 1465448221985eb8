// The fitted theory against the direct one: a million moments over the years −3000..3000 in
// short stretches, the breaks at the changes of Kepler's step counts, and charts computed with
// and without the fits.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/theory_fits.h"

using nv::engine::ChartOptions, nv::engine::ChartSlot, nv::engine::ComputeChartAt, nv::engine::FitSpan,
      nv::engine::FittedBody, nv::engine::GeoPlace, nv::engine::JulianCenturies, nv::engine::NotComputed,
      nv::engine::OneDay, nv::engine::TheoryFitCache, nv::engine::TheoryFits, nv::engine::TheoryObjectAt,
      nv::engine::TheorySample, nv::engine::kFittedObjectCount, nv::engine::kObjectCount;

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kStretches = 20;  // the sanitizer build runs some ten times slower
#else
constexpr int kStretches = 200;
#endif
constexpr int kMomentsPerStretch = 500;  // per object: 200 · 500 · 10 objects = a million
constexpr double kStretchDays = 40;

double AngleError(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

struct Worst {
  double angle = 0, distance = 0;
  double T = 0;
  int object = -1;
  long answered = 0, direct = 0;
};

void Compare(int object, double T, TheoryFits& fits, Worst& worst) {
  FittedBody f;
  if (!fits.ObjectAt(object, T, f)) {
    ++worst.direct;
    return;
  }
  ++worst.answered;
  const TheorySample d = TheoryObjectAt(object, T);
  ASSERT_TRUE(d.valid) << "object " << object << " T " << T;
  const double angle = std::max({AngleError(f.longitude, d.body.longitude), std::fabs(f.latitude - d.body.latitude),
                                 object == 1 ? AngleError(f.node, d.body.node) : 0.0});
  const double distance = std::fabs(f.distance - d.body.distance) / d.body.distance;
  if (angle > worst.angle) worst = {angle, std::max(worst.distance, distance), T, object, worst.answered, worst.direct};
  worst.distance = std::max(worst.distance, distance);
}

}  // namespace

// Random moments in random stretches of −3000..3000 (Pluto from −1500 on, where its elements
// hold): every answer within 1e-8° of the direct theory, the distances within 1e-10 of theirs,
// and most moments answered (the Moon is direct beyond some 2700 years from 1900, where the
// rounding of its own arguments grows near 1e-8°).
TEST(TheoryFits, MillionMomentsAgreeWithTheDirectTheory) {
  std::mt19937_64 rng(20270102);
  const double first = JulianCenturies(-3000, 1, 1, 0), last = JulianCenturies(3000, 1, 1, 0);
  const double plutoFirst = JulianCenturies(-1500, 1, 1, 0);
  std::uniform_real_distribution<double> start(first, last - kStretchDays * OneDay);
  std::uniform_real_distribution<double> within(0, kStretchDays * OneDay);
  Worst worst;
  for (int k = 0; k < kStretches; ++k) {
    const double T0 = start(rng);
    TheoryFitCache cache(24);  // every object fitted; the spans of one stretch are built and dropped
    TheoryFits fits(cache);
    for (int object = 0; object < kFittedObjectCount; ++object) {
      if (object == 9 && T0 < plutoFirst) continue;
      for (int n = 0; n < kMomentsPerStretch; ++n) Compare(object, T0 + within(rng), fits, worst);
    }
  }
  EXPECT_LE(worst.angle, 1e-8) << "object " << worst.object << " at T " << worst.T;
  EXPECT_LE(worst.distance, 1e-10);
  EXPECT_GT(worst.answered, 0.85 * static_cast<double>(worst.answered + worst.direct));
}

// Moments around which the step counts once hid from the fits: an island where M and E lie on
// two sides of 90° with the pass in the span before (Uranus), an island far from any pass
// where a step rises just above the tolerance (Venus), and a change the interpolated solution
// put some minutes off, where a step grazes the tolerance for days (Mars). Around each, every
// fitted answer within twice the checked tolerance.
TEST(TheoryFits, StepChangesThatOnceHidAreFound) {
  struct Case {
    int object;
    double T;
  };
  for (const Case c : {Case{7, 0.8740771161}, Case{3, -17.863397483786095}, Case{4, -8.6607362781}}) {
    TheoryFitCache cache;
    TheoryFits fits(cache);
    for (int k = -200; k <= 200; ++k) {  // a quarter day each side, every 54 seconds
      const double T = c.T + k * 0.000625 * OneDay;
      FittedBody f;
      if (!fits.ObjectAt(c.object, T, f)) continue;
      ASSERT_LE(AngleError(f.longitude, TheoryObjectAt(c.object, T).body.longitude), 2 * nv::engine::FitTolerance(c.object, T))
          << "object " << c.object << " T " << T;
    }
  }
}

// Near 2000 the rounding of the direct theory is small, and so must the difference be.
TEST(TheoryFits, AgreeToRoundingNearTheEpoch) {
  TheoryFitCache cache;
  TheoryFits fits(cache);
  const double T0 = JulianCenturies(2000, 1, 1, 0);
  for (int object = 0; object < kFittedObjectCount; ++object) {
    double worst = 0;
    for (int h = 0; h < 24 * 400; h += 7) {
      const double T = T0 + h * OneDay / 24;
      FittedBody f;
      if (!fits.ObjectAt(object, T, f)) continue;
      worst = std::max(worst, AngleError(f.longitude, TheoryObjectAt(object, T).body.longitude));
    }
    EXPECT_LE(worst, object == 1 ? 5e-10 : 2e-10) << "object " << object;
  }
}

// A planet's longitude alone is its full fitted position's longitude to the bit, where the fit
// serves and where it does not; the Sun and the Moon have no such shortcut.
TEST(TheoryFits, LongitudeAloneIsTheFullPositionsLongitude) {
  TheoryFitCache cache;
  TheoryFits fits(cache);
  const double T0 = JulianCenturies(1950, 3, 1, 0);
  for (int object = 0; object < kFittedObjectCount; ++object) {
    int answered = 0;
    for (int h = 0; h < 24 * 200; h += 5) {
      const double T = T0 + h * OneDay / 24;
      const nv::engine::SunPosition sun = nv::engine::ComputeSun(T);
      FittedBody f;
      double longitude = -1;
      const bool full = fits.ObjectAt(object, T, sun, f);
      const bool alone = fits.LongitudeAt(object, T, sun, longitude);
      if (object < nv::engine::Mercury) {
        EXPECT_FALSE(alone) << "object " << object;
        continue;
      }
      ASSERT_EQ(alone, full) << "object " << object << " T " << T;
      if (alone) {
        EXPECT_EQ(longitude, f.longitude) << "object " << object << " T " << T;
        ++answered;
      }
    }
    if (object >= nv::engine::Mercury) {
      EXPECT_GT(answered, 0) << "object " << object;
    }
  }
}

// Every change of a Kepler step count inside a span lies inside one of its direct stretches:
// a fitted piece never holds two counts. Checked densely over a year of the Sun and of
// Mercury and Jupiter, at the density where Mercury's heliocentric point is fitted too.
TEST(TheoryFits, FittedPiecesHoldOneStepCount) {
  TheoryFitCache cache;
  for (int object : {0, 2, 5}) {
    const double days = TheoryFitCache::SpanDays(object);
    const long firstSpan = static_cast<long>(std::floor(JulianCenturies(2020, 1, 1, 0) / (days * OneDay)));
    int changesSeen = 0;
    for (long index = firstSpan; index < firstSpan + static_cast<long>(365 / days) + 1; ++index) {
      const auto span = cache.Span(object, index);
      for (const auto& piece : span->pieces) {
        if (piece.terms == 0) continue;
        const TheorySample a = TheoryObjectAt(object, piece.lo + 1e-12);
        for (int k = 1; k <= 400; ++k) {
          const double T = piece.lo + (piece.hi - piece.lo) * k / 400.5;
          const TheorySample b = TheoryObjectAt(object, T);
          // A planet's fit is heliocentric: only its own count matters to it.
          if (object == 0)
            ASSERT_EQ(a.sunSteps, b.sunSteps) << "T " << T;
          else
            ASSERT_EQ(a.ownSteps, b.ownSteps) << "object " << object << " T " << T;
        }
      }
      changesSeen += static_cast<int>(span->changes.size());
    }
    EXPECT_GT(changesSeen, 0) << "object " << object;  // the counts do change within a year
  }
}

// An inner planet's fit holds its perturbations and solves its Kepler's equation at each
// moment, so it follows the direct theory's jump where the step count changes: minutes before
// and after each change over a year of Mercury, Venus and Mars, the fit answers and agrees
// within its tolerance. (Closer to the change a step may lie within the rounding of the mean
// anomaly of the tolerance, and the fit leaves the moment to the direct theory.)
TEST(TheoryFits, InnerPlanetsFollowTheJumpsOfTheirStepCounts) {
  const double T0 = JulianCenturies(2010, 1, 1, 0);
  for (int object : {2, 3, 4}) {
    TheoryFitCache cache(1);
    TheoryFits fits(cache);
    int changes = 0, answered = 0;
    int previous = TheoryObjectAt(object, T0).ownSteps;
    for (int k = 1; k <= 365 * 8; ++k) {  // every three hours
      const double T = T0 + k * OneDay / 8;
      const int steps = TheoryObjectAt(object, T).ownSteps;
      if (steps == previous) continue;
      previous = steps;
      // The change bracketed to a second, then the moments ten minutes on each side of it.
      double lo = T - OneDay / 8, hi = T;
      while (hi - lo > OneDay / 86400) {
        const double mid = (lo + hi) / 2;
        (TheoryObjectAt(object, mid).ownSteps == steps ? hi : lo) = mid;
      }
      ++changes;
      for (const double t : {lo - OneDay / 144, hi + OneDay / 144}) {
        FittedBody f;
        if (!fits.ObjectAt(object, t, f)) continue;
        ++answered;
        EXPECT_LE(AngleError(f.longitude, TheoryObjectAt(object, t).body.longitude), 2 * nv::engine::FitTolerance(object, t))
            << "object " << object << " T " << t;
      }
    }
    EXPECT_GT(changes, 10) << "object " << object;
    EXPECT_GE(answered, 2 * changes - 2) << "object " << object;
  }
}

// Charts of all the bodies with and without the fits, over the hours of two months from four
// threads sharing one cache: the positions the same to 1e-9°.
TEST(TheoryFits, ChartsWithFitsEqualChartsWithout) {
  std::array<std::uint8_t, kObjectCount> on{};
  on.fill(1);
  const GeoPlace place{55.75, 37.6};
  const double T0 = JulianCenturies(1987, 5, 1, 0);
  TheoryFitCache cache;
  std::vector<double> worst(4, 0.0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      TheoryFits fits(cache);
      ChartOptions plain, fitted;
      plain.nodePlanet = fitted.nodePlanet = nv::engine::Mars;
      fitted.fits = &fits;
      for (int h = t; h < 24 * 60; h += 4) {
        const double T = T0 + h * OneDay / 24;
        const ChartSlot a = ComputeChartAt(T, place, on, plain).chart;
        const ChartSlot b = ComputeChartAt(T, place, on, fitted).chart;
        for (int i = 0; i < kObjectCount; ++i) {
          if (a.Position[i] == NotComputed || b.Position[i] == NotComputed) {
            if (a.Position[i] != b.Position[i]) worst[t] = 360;
            continue;
          }
          worst[t] = std::max(worst[t], AngleError(a.Position[i], b.Position[i]));
          if (static_cast<std::size_t>(i) < a.RightAscension.size())  // the bodies have equatorial places
            worst[t] = std::max({worst[t], AngleError(a.RightAscension[i], b.RightAscension[i]),
                                 std::fabs(a.Declination[i] - b.Declination[i])});
        }
      }
    });
  }
  for (auto& th : threads) th.join();
  for (double w : worst) EXPECT_LE(w, 1e-9);
}

// At one moment a day the planets' fits pay but not the Sun's or the Moon's, at four the
// Moon's too, hourly every object's; at one moment in four days none.
TEST(TheoryFits, ObjectsAreFittedWhereTheirFitPays) {
  const double T = JulianCenturies(2000, 1, 1, 0);
  struct Case {
    double perDay;
    int object;
    bool fitted;
  };
  for (const Case c : {Case{1, 0, false}, Case{1, 1, false}, Case{1, 2, true}, Case{1, 4, true}, Case{1, 6, true},
                       Case{1, 8, true}, Case{4, 1, true}, Case{24, 0, true}, Case{24, 1, true}, Case{24, 2, true},
                       Case{0.25, 2, false}, Case{0.25, 6, false}}) {
    TheoryFitCache cache(c.perDay);
    TheoryFits fits(cache);
    FittedBody f;
    EXPECT_EQ(fits.ObjectAt(c.object, T, f), c.fitted) << c.perDay << " a day, object " << c.object;
  }
}

// The inner planets' fits hold their perturbations where moments lie apart, their positions
// where they lie close (Mercury from 16 a day, Venus and Mars from 3); the others never.
TEST(TheoryFits, InnerPlanetsFitPerturbationsWhereMomentsLieApart) {
  struct Case {
    double perDay;
    int object;
    bool perturbations;
  };
  for (const Case c : {Case{1, 2, true}, Case{8, 2, true}, Case{24, 2, false}, Case{1, 3, true}, Case{4, 3, false},
                       Case{2, 4, true}, Case{24, 4, false}, Case{1, 5, false}, Case{1, 0, false}})
    EXPECT_EQ(TheoryFitCache(c.perDay).PerturbationsFitted(c.object), c.perturbations) << c.perDay << " a day, object " << c.object;
}

// Mars's fit assumes Venus in the same chart; without Venus Mars is computed directly, from
// Venus's unperturbed mean anomaly (which moves Mars by some 1e-7°), and seen from the
// fitted Sun.
TEST(TheoryFits, MarsWithoutVenusIsComputedDirectly) {
  std::array<std::uint8_t, kObjectCount> on{};
  on[nv::engine::Sun] = on[nv::engine::Mars] = 1;
  TheoryFitCache cache;
  TheoryFits fits(cache);
  ChartOptions plain, fitted;
  fitted.fits = &fits;
  const double T0 = JulianCenturies(1700, 1, 1, 0);
  for (int d = 0; d < 30; ++d) {
    const double T = T0 + d * OneDay;
    EXPECT_NEAR(ComputeChartAt(T, {0, 0}, on, plain).chart.Position[nv::engine::Mars],
                ComputeChartAt(T, {0, 0}, on, fitted).chart.Position[nv::engine::Mars], 1e-9);
  }
}
