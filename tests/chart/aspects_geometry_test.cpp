// The ecliptic and spheric aspect tests: strict orbs, wrap-around, the reflections at 1°.
#include <gtest/gtest.h>

#include "chart/aspects_catalogue.h"
#include "chart/aspects_geometry.h"

using nv::chart::ArcBetween, nv::chart::AspectCatalogue, nv::chart::InAspectSet,
      nv::chart::ReduceDegrees, nv::chart::SphericDistance, nv::chart::TestAspect,
      nv::chart::TestSphericAspect, nv::chart::kAntiscion, nv::chart::kAntiscionAngle,
      nv::chart::kAspectKinds, nv::chart::kContraAntiscion, nv::chart::kContraAntiscionAngle,
      nv::chart::kDecile18, nv::chart::kDefaultAspectSet, nv::chart::kOrbColumns,
      nv::chart::kSesquiquadrate, nv::chart::kSquare;

namespace nv {
namespace {

// Pins down the geometry under the aspect searches: angle reduction, the shorter arc, the ecliptic
// and spheric tests, and the catalogue of kinds. The ecliptic cases are a table of two longitudes,
// an angle and an orb, run one by one through TestAspect. The angle may also be one of two
// reflection codes, which TestAspect judges by a fixed 1° instead of the orb and TestSphericAspect
// rejects. The catalogue checks keep the indexes, label widths and orb columns within their
// limits.
struct EclipticCase {
  const char* what;
  double angle, orb, lonA, lonB;
  bool holds;
};

// GoogleTest finds this overload by argument type and prints the case's description instead of its
// raw bytes.
void PrintTo(const EclipticCase& c, std::ostream* os) { *os << c.what; }

class EclipticTest : public ::testing::TestWithParam<EclipticCase> {};

TEST_P(EclipticTest, Holds) {
  const EclipticCase& c = GetParam();
  EXPECT_EQ(TestAspect(c.angle, c.orb, c.lonA, c.lonB), c.holds) << c.what;
}

// An ordinary aspect holds when the shorter arc differs from the angle by less than the orb: 359
// and 1 are 2° apart and pass with 3°, 358 and 1.5 are 3.5° apart and fail. Antiscia need
// longitudes adding up to 180 modulo 360, as 200 + 340 = 540 does. Contra-antiscia need a sum of 0
// modulo 360, as with 10 + 350.
INSTANTIATE_TEST_SUITE_P(
    Cases, EclipticTest,
    ::testing::Values(
        EclipticCase{"orb equal to the deviation does not count", 90, 2.0, 92, 0, false},
        EclipticCase{"just inside the orb counts", 90, 2.0, 91.99, 0, true},
        EclipticCase{"square measured the other way round", 90, 2.0, 0, 91.5, true},
        EclipticCase{"same longitude: conjunction with any positive orb", 0, 0.1, 123.4, 123.4, true},
        EclipticCase{"same longitude but zero orb: nothing", 0, 0.0, 123.4, 123.4, false},
        EclipticCase{"conjunction across 0 Aries", 0, 3.0, 359, 1, true},
        EclipticCase{"conjunction across 0 Aries, outside", 0, 3.0, 358, 1.5, false},
        EclipticCase{"opposition across 0 Aries", 180, 1.0, 0.5, 180.2, true},
        EclipticCase{"sextile is not a trine", 120, 5.0, 60, 0, false},
        EclipticCase{"septile at 360/7 to six decimals", 51.428571, 0.001, 51.428571, 0, true},
        EclipticCase{"antiscia: 10 and 170, orb ignored", kAntiscionAngle, 0.0, 10, 170, true},
        EclipticCase{"antiscia within 1°", kAntiscionAngle, 0.0, 10, 170.9, true},
        EclipticCase{"antiscia beyond 1° even with a wide orb", kAntiscionAngle, 9.0, 10, 171.5, false},
        EclipticCase{"antiscia reflect across Cancer/Capricorn, 100 and 80", kAntiscionAngle, 0.0, 100, 80, true},
        EclipticCase{"antiscia of 200 is 340", kAntiscionAngle, 0.0, 200, 340, true},
        EclipticCase{"10 and 350 are not antiscia", kAntiscionAngle, 0.0, 10, 350, false},
        EclipticCase{"contra-antiscia: 10 and 350", kContraAntiscionAngle, 0.0, 10, 350, true},
        EclipticCase{"contra-antiscia beyond 1°", kContraAntiscionAngle, 9.0, 10, 351.2, false},
        EclipticCase{"contra-antiscia of 0 is 0", kContraAntiscionAngle, 0.0, 0, 0.5, true}));

TEST(ReduceDegrees, StaysInsideTheCircle) {
  EXPECT_DOUBLE_EQ(ReduceDegrees(-30), 330);
  EXPECT_DOUBLE_EQ(ReduceDegrees(725), 5);
  // The range is half open: a full circle becomes 0, never 360.
  EXPECT_DOUBLE_EQ(ReduceDegrees(360), 0);
  // Adding 360 to so small a negative number rounds to exactly 360.0, which lies outside the
  // range, so a plain single correction is not enough.
  double tiny = ReduceDegrees(-1e-17);
  EXPECT_GE(tiny, 0.0);
  EXPECT_LT(tiny, 360.0);
  EXPECT_NEAR(ArcBetween(359.5, 0.3), 0.8, 1e-12);
  // The direct difference is 190°, so the arc is taken the other way round: 360 − 190 = 170.
  EXPECT_DOUBLE_EQ(ArcBetween(10, 200), 170);
}

TEST(SphericAspect, UsesTheProductOfTheCosines) {
  // 60° apart in longitude, latitudes +10 and −10: the product rule gives 61.98°, the full
  // great-circle formula 62.95°. An orb of 2.5° passes only under the product rule.
  EXPECT_NEAR(SphericDistance(60, 10, 0, -10), 61.98, 0.01);
  // The rule multiplies the cosines of the two differences: cos 60° × cos 20° = 0.470, whose arc
  // is 61.98°. That is 1.98° from the sextile, inside 2.5° here and outside 1.9° on the next line.
  EXPECT_TRUE(TestSphericAspect(60, 2.5, 60, 10, 0, -10));
  EXPECT_FALSE(TestSphericAspect(60, 1.9, 60, 10, 0, -10));
  // A 90° difference in longitude stays 90° whatever the latitudes.
  EXPECT_TRUE(TestSphericAspect(90, 0.01, 90, 5, 0, -3));
  // Same longitude, 4° of latitude apart: no conjunction within 3°, but within 5°.
  EXPECT_FALSE(TestSphericAspect(0, 3.0, 20, 2, 20, -2));
  EXPECT_TRUE(TestSphericAspect(0, 5.0, 20, 2, 20, -2));
  // Identical points: no NaN from rounding, the conjunction holds.
  EXPECT_TRUE(TestSphericAspect(0, 0.5, 33.3, 1.1, 33.3, 1.1));
}

// Both pairs are perfect reflections that the ecliptic test accepts, so even a very wide orb must
// not let the code through as if it were an angle.
TEST(SphericAspect, ReflectionCodesNeverPass) {
  EXPECT_FALSE(TestSphericAspect(kAntiscionAngle, 25.5, 10, 0, 170, 0));
  EXPECT_FALSE(TestSphericAspect(kContraAntiscionAngle, 25.5, 10, 0, 350, 0));
}

TEST(AspectCatalogue, KindsAndOrbColumns) {
  const auto& cat = AspectCatalogue();
  EXPECT_EQ(cat[kSquare].Angle, 90);
  EXPECT_EQ(cat[kSesquiquadrate].OrbColumn, 3);
  EXPECT_EQ(cat[kSesquiquadrate].OrbFactor, 0.5);
  EXPECT_EQ(cat[kDecile18].OrbColumn, 7);
  EXPECT_EQ(cat[kAntiscion].Angle, kAntiscionAngle);
  EXPECT_EQ(cat[kContraAntiscion].Angle, kContraAntiscionAngle);
  // Kinds count from 1. OrbColumn is the third index into the orb table, so a value outside 1 to
  // kOrbColumns would address no valid column.
  for (int k = 1; k <= kAspectKinds; ++k) {
    EXPECT_LE(cat[k].Label.size(), 10u) << k;
    EXPECT_LE(cat[k].LongName.size(), 11u) << k;
    EXPECT_GE(cat[k].OrbColumn, 1) << k;
    EXPECT_LE(cat[k].OrbColumn, kOrbColumns) << k;
  }
  // The trailing space belongs to these labels, so trimming the catalogue's text would break this
  // check.
  EXPECT_EQ(cat[1].Label.back(), ' ');
  EXPECT_EQ(cat[21].Label.back(), ' ');
  EXPECT_TRUE(InAspectSet(kDefaultAspectSet, 5));
  EXPECT_FALSE(InAspectSet(kDefaultAspectSet, 6));
  // Every bit is set, yet 22 and 0 are refused: the kind number itself is checked, not just its
  // bit.
  EXPECT_FALSE(InAspectSet(0xFFFFFFFFu, 22));
  EXPECT_FALSE(InAspectSet(0xFFFFFFFFu, 0));
}

}  // namespace
}  // namespace nv
