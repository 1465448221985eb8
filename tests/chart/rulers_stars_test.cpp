// Sign, decanate and degree rulers, royal and destructive degrees, fixed-star conjunctions.
#include <gtest/gtest.h>

#include "chart/fixed_stars.h"
#include "chart/rulers.h"
#include "chart_fixture.h"
#include "shell/program.h"

using nv::engine::Jupiter, nv::engine::Mars, nv::engine::Mercury, nv::engine::Moon,
      nv::engine::Neptune, nv::engine::Pluto, nv::engine::Saturn, nv::engine::Sun,
      nv::engine::Uranus, nv::engine::Venus;

using nv::chart::Dispositor, nv::chart::DivisionRuler, nv::chart::FixedStars,
      nv::chart::RoyalOrDestructive, nv::chart::SignOf, nv::chart::SignRuler,
      nv::chart::SignRulerInRow, nv::chart::StarConjunction, nv::chart::StarHit,
      nv::chart::StarLongitude, nv::chart::kDecanateSpan, nv::chart::kDegreeSpan,
      nv::chart::kFixedStarCount, nv::chart::kStarTableEpochT;

namespace nv {
namespace {

// The last field is 1 for a royal degree, -1 for a destructive one and 0 for neither; the others
// are the expected sign number and ruling objects.
struct RulerCase {
  double lon;
  int sign, signRuler, modernRuler, decanate, degree, royal;
};

void PrintTo(const RulerCase& c, std::ostream* os) { *os << c.lon; }

class RulerTest : public ::testing::TestWithParam<RulerCase> {};

// Decanates and degrees take their rulers from one cycle of 14 steps; only the span differs. At
// 215° the decanate step is 21, remainder 7, Pluto, and the degree step is 215, remainder 5,
// Saturn.
TEST_P(RulerTest, OfALongitude) {
  const RulerCase& c = GetParam();
  EXPECT_EQ(SignOf(c.lon), c.sign);
  EXPECT_EQ(SignRuler(c.lon), c.signRuler);
  // Row 0 holds the modern rulers, which differ from SignRuler for Scorpio, Aquarius and Pisces in
  // the cases below.
  EXPECT_EQ(SignRulerInRow(0, c.lon), c.modernRuler);
  EXPECT_EQ(DivisionRuler(c.lon, kDecanateSpan), c.decanate);
  EXPECT_EQ(DivisionRuler(c.lon, kDegreeSpan), c.degree);
  EXPECT_EQ(RoyalOrDestructive(c.lon), c.royal);
}

// The cases sit on both sides of the boundaries. At 139.9 both the decanate step 13 and the degree
// step 139 leave remainder 13; at 140 both leave 0, so the two restart together. A longitude of
// -10 has to be reduced to 350 first, giving decanate step 35, remainder 7, Pluto.
INSTANTIATE_TEST_SUITE_P(
    Longitudes, RulerTest,
    ::testing::Values(
        //         lon     sign ruler modern decan degree royal
        RulerCase{0.0, 0, Mars, Mars, Mars, Mars, 0},
        RulerCase{10.0, 0, Mars, Mars, Sun, Uranus, 0},           // decanate 2; degree 11 (step 10)
        RulerCase{17.5, 0, Mars, Mars, Sun, Mercury, 1},          // degree number 18 is royal
        RulerCase{18.0, 0, Mars, Mars, Sun, Moon, 0},             // degree number 19 is not
        RulerCase{22.9, 0, Mars, Mars, Venus, Sun, -1},           // degree number 23 is destructive
        RulerCase{139.9, 4, Sun, Sun, Jupiter, Jupiter, 0},       // the last step of the cycle
        RulerCase{140.0, 4, Sun, Sun, Mars, Mars, 0},             // the cycle starts again
        RulerCase{215.0, 7, Mars, Pluto, Pluto, Saturn, 0},       // Scorpio
        RulerCase{315.0, 10, Saturn, Uranus, Mercury, Pluto, 0},  // Aquarius
        RulerCase{333.2, 11, Jupiter, Neptune, Saturn, Moon, -1},  // Pisces, degree number 334
        RulerCase{359.99, 11, Jupiter, Neptune, Pluto, Neptune, 0},
        RulerCase{360.0, 0, Mars, Mars, Mars, Mars, 0},           // reduced to 0 Aries
        RulerCase{-10.0, 11, Jupiter, Neptune, Pluto, Mars, 0}));

class RulerSlotTest : public test::ChartFixture {};

// The moon is placed in both slots, so a dispositor read from the wrong slot would give the other
// ruler.
TEST_F(RulerSlotTest, DispositorIsTheRulerOfTheObjectsSign) {
  Put(1, Moon, 200);   // Libra
  Put(2, Moon, 100);   // Cancer
  EXPECT_EQ(Dispositor(program_.slots[1], Moon), Venus);
  EXPECT_EQ(Dispositor(program_.slots[2], Moon), Moon);
}

class StarTest : public test::ChartFixture {
 protected:
  // The base set-up runs first, so that the epoch stored here is the one each test starts with.
  void SetUp() override {
    ChartFixture::SetUp();
    program_.slots[1].EpochT = kStarTableEpochT;
  }
};

// The tolerance of 1e-9 is tight enough to tell 203.980 from 203°59', which is 203.98333. Stars
// are numbered from 1, and orbs are held in hundredths of a degree, so 5 is 0.05°.
TEST_F(StarTest, LongitudesAreWholeMinutes) {
  EXPECT_NEAR(StarLongitude(1), 69.6, 1e-9);               // 69°36′
  EXPECT_NEAR(StarLongitude(24), 203.0 + 59.0 / 60, 1e-9);  // 203.980 stands for 203°59′
  EXPECT_NEAR(StarLongitude(2), 249.0 + 35.0 / 60, 1e-9);
  EXPECT_EQ(FixedStars()[34].OrbHundredths, 5);  // Arcturus: the smallest orb
  for (int k = 1; k <= kFixedStarCount; ++k) EXPECT_LE(FixedStars()[k].Name.size(), 10u) << k;
}

// Star 0 means no conjunction, and its distance is not checked. EpochT counts centuries, each
// moving a star by 1.38888°. Scheat at 359.18333 thus reaches 0.57221 past 0 Aries, 0.07221 from
// the longitude 0.5, so the distance must be taken around the circle.
TEST_F(StarTest, ConjunctionWithinTheStarsOrb) {
  struct Case {
    double epochT, lon;
    int star;
    double distance;
  };
  const double aldebaran = 69.6, scheat = 359.0 + 11.0 / 60;
  // Aldebaran's limit lies between 0.49 and 0.51 on either side. Where two stars are in reach, the
  // lower number is expected.
  for (Case c : {Case{0.86, aldebaran + 0.49, 1, 0.49},
                 Case{0.86, aldebaran - 0.49, 1, 0.49},
                 Case{0.86, aldebaran + 0.51, 0, 0},
                 Case{1.86, aldebaran + 1.38888, 1, 0},       // a century of precession later
                 Case{0.86, scheat + 0.3, 15, 0.3},
                 Case{1.86, 0.5, 15, scheat + 1.38888 - 360.5},  // across 0 Aries
                 Case{0.86, 204.05, 24, 204.05 - StarLongitude(24)},  // Spica comes before Arcturus
                 Case{0.86, 103.916 - 0.6, 33, 0.6},          // Sirius has 0.68°
                 Case{0.86, 180.0, 0, 0}}) {
    program_.slots[1].EpochT = c.epochT;
    StarHit hit = StarConjunction(program_.slots[1].EpochT, c.lon);
    EXPECT_EQ(hit.Star, c.star) << c.epochT << " " << c.lon;
    if (c.star != 0) {
      EXPECT_NEAR(hit.Distance, std::abs(c.distance), 0.002) << c.lon;
    }
  }
}

}  // namespace
}  // namespace nv
