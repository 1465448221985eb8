// The directions table: points, arcs and their signs, the bounds of the arc, the order, and
// the texts of a line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/calendar.h"
#include "platform/files/cp866.h"
#include "techniques/directions.h"

using nv::engine::Ascendant, nv::engine::Chiron, nv::engine::Moon, nv::engine::Nadir,
      nv::engine::NotComputed, nv::engine::Sun, nv::engine::YearDays, nv::engine::Zenith,
      nv::engine::kObjectCount, nv::engine::kOff, nv::engine::kOn;

namespace nv::techniques {
namespace {

struct Radix {
  std::array<double, kObjectCount> position{};
  std::array<std::uint8_t, kObjectCount> on{};
  Radix() { position.fill(NotComputed); }
  Radix& Put(int object, double lon, std::uint8_t value = kOn) {
    position[static_cast<std::size_t>(object)] = lon;
    on[static_cast<std::size_t>(object)] = value;
    return *this;
  }
};

struct Found {
  int significator, object, kind;
  double arc;
};

std::vector<Found> Listed(const DirectionTable& t) {
  std::vector<Found> out;
  for (const Direction& d : t.List) {
    const DirectionPoint& p = t.Points[d.Point];
    out.push_back({d.Significator, p.Object, p.Kind, d.Arc});
  }
  return out;
}

void ExpectListed(const DirectionTable& t, const std::vector<Found>& want) {
  const std::vector<Found> got = Listed(t);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].significator, want[i].significator);
    EXPECT_EQ(got[i].object, want[i].object);
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_NEAR(got[i].arc, want[i].arc, 1e-9);
  }
}

TEST(Directions, ArcsToTheAspectPointsSortedBySize) {
  // The Sun at 10°, the Moon at 50°: the Sun is directed to the Moon's points; the Moon, the
  // higher-numbered object, to none of the Sun's.
  auto t = BuildDirections(Radix().Put(Sun, 10).Put(Moon, 50).position, Radix().Put(Sun, 10).Put(Moon, 50).on);
  ASSERT_TRUE(t);
  ExpectListed(*t, {
                       {Sun, Moon, kDirSextile, -20},     // the point at 350° lies behind the Sun
                       {Sun, Moon, kDirConjunction, 40},
                       {Sun, Moon, kDirSquare, -50},
                       {Sun, Moon, kDirTrine, -80},
                       {Sun, Moon, kDirSextile, 100},     // exactly 100 is listed
                   });
  EXPECT_EQ(t->Points.size(), 16u);  // a conjunction and seven aspect points each

  Radix r;
  r.Put(Sun, 10).Put(Moon, 50.01);  // the sextile at 110.01° is 100.01 away
  t = BuildDirections(r.position, r.on);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->List.size(), 4u);
  for (const Direction& d : t->List) EXPECT_LE(std::fabs(d.Arc), kMaxDirectionArc);
}

TEST(Directions, ConjunctionOnOrOppositeTheSignificatorGivesNone) {
  for (double moon : {10.0, 190.0}) {
    Radix r;
    r.Put(Sun, 10).Put(Moon, moon);
    auto t = BuildDirections(r.position, r.on);
    ASSERT_TRUE(t);
    for (const Found& f : Listed(*t)) EXPECT_NE(f.kind, kDirConjunction) << moon;
  }
}

TEST(Directions, MidheavenAndAscendantMeetOnlyConjunctionsOfHigherObjects) {
  Radix r;
  r.Put(Sun, 10).Put(Ascendant, 200).Put(Zenith, 100).Put(Chiron, 150).Put(Nadir, 280, kOff);
  auto t = BuildDirections(r.position, r.on);
  ASSERT_TRUE(t);
  for (const Found& f : Listed(*t)) {
    if (f.significator == Zenith || f.significator == Ascendant) {
      EXPECT_EQ(f.kind, kDirConjunction);
    }
    EXPECT_NE(f.object, Nadir);  // off: no points
    EXPECT_LT(f.significator, f.object);
  }
  const std::vector<Found> got = Listed(*t);
  auto has = [&](int s, int o, int kind, double arc) {
    for (const Found& f : got)
      if (f.significator == s && f.object == o && f.kind == kind && std::fabs(f.arc - arc) < 1e-9) return true;
    return false;
  };
  EXPECT_TRUE(has(Zenith, Chiron, kDirConjunction, 50));
  EXPECT_TRUE(has(Sun, Zenith, kDirConjunction, 90));
  EXPECT_TRUE(has(Sun, Ascendant, kDirOpposition, 10));  // the Ascendant's opposition point is 20°
}

TEST(Directions, KindsChooseTheAspectPoints) {
  Radix r;
  r.Put(Sun, 10).Put(Moon, 50);
  auto t = BuildDirections(r.position, r.on, 1u << kDirSquare);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Points.size(), 6u);  // conjunctions always, and the two squares each
  ExpectListed(*t, {{Sun, Moon, kDirConjunction, 40}, {Sun, Moon, kDirSquare, -50}});
}

TEST(Directions, ListStopsAtFourHundredAndStaysSorted) {
  Radix r;
  // Every object within 27° and in object order: each directs to the sextiles and squares
  // and to the conjunctions ahead of it, some 500 directions in all.
  for (int q = 0; q < kObjectCount; ++q) r.Put(q, q * 0.9);
  auto t = BuildDirections(r.position, r.on);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->List.size(), kMaxDirections);
  for (std::size_t i = 1; i < t->List.size(); ++i)
    EXPECT_LE(std::fabs(t->List[i - 1].Arc), std::fabs(t->List[i].Arc));
  FreeDirections(*t);
  EXPECT_TRUE(t->List.empty());
  EXPECT_TRUE(t->Points.empty());
}

TEST(Directions, LineTextsPutTheMovingObjectFirst) {
  Radix r;
  r.Put(Sun, 10).Put(Moon, 50);
  auto t = BuildDirections(r.position, r.on);
  ASSERT_TRUE(t);
  // −20: the Moon's sextile point moves onto the Sun.
  EXPECT_EQ(DirectionText(*t, t->List[0]), std::string(" ЛУНА    дир. Секстиль      СОЛНЦЕ  рад. "_cp));
  EXPECT_EQ(DirectionText(*t, t->List[1]), std::string(" СОЛНЦЕ  дир. Соединение    ЛУНА    рад. "_cp));
}

std::string MomentForTest(double T) {
  char text[32];
  std::snprintf(text, sizeof text, "T=%.9f", T);
  return text;
}

TEST(Directions, AgeTextRoundsTheMonths) {
  struct Case { double age; const char* years; };
  const Case cases[] = {{5.97, "06.00"}, {4.99, "05.00"}, {0.02, "00.00"}, {12.5, "12.06"}, {100.0, "100.00"}};
  const double T = 0.73;
  for (const Case& c : cases)
    EXPECT_EQ(DirectionAgeText(c.age, T, MomentForTest),
              std::string("ВОЗРАСТ-"_cp) + c.years + std::string("  ВРЕМЯ-"_cp) +
                  MomentForTest(T + c.age * YearDays / 36525.0))
        << c.age;
}

}  // namespace
}  // namespace nv::techniques
