// The single-chart aspect matrix: who takes part, which kind wins, which orbs are used.
#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "shell/program.h"

using nv::engine::Ascendant, nv::engine::House2, nv::engine::Mars, nv::engine::Moon,
      nv::engine::Sun, nv::engine::Zenith, nv::engine::kConjunctionOnly, nv::engine::kNotAspected,
      nv::engine::kOff, nv::engine::kOn;

using nv::chart::AspectMatrix, nv::chart::BuildAspectMatrix, nv::chart::BuildSphericAspectMatrix,
      nv::chart::FillOrbTable, nv::chart::kAntiscion, nv::chart::kConjunction,
      nv::chart::kDefaultAspectSet, nv::chart::kOpposition, nv::chart::kQuincunx,
      nv::chart::kQuintile, nv::chart::kSextile, nv::chart::kSquare;

namespace nv {
namespace {

using test::KindBit;

class MatrixTest : public test::ChartFixture {
 protected:
  AspectMatrix m{};
  void Build() { BuildAspectMatrix(program_.slots[1], program_.orbs, m, program_.settings.AspectSet); }
};

TEST_F(MatrixTest, CuspsNeverAspectEachOtherButDoAspectPlanets) {
  Put(1, Ascendant, 0);
  Put(1, Zenith, 90);
  Put(1, House2, 30);
  Put(1, Sun, 90.5);
  Build();
  EXPECT_EQ(m[Ascendant][Zenith], 0);
  EXPECT_EQ(m[Zenith][Ascendant], 0);
  EXPECT_EQ(m[Ascendant][House2], 0);
  EXPECT_EQ(m[Sun][Ascendant], kSquare);
  EXPECT_EQ(m[Ascendant][Sun], kSquare);
  EXPECT_EQ(m[Sun][Zenith], kConjunction);
}

TEST_F(MatrixTest, OnlyObjectsOnExactlyOneTakePart) {
  struct Case {
    std::uint8_t on;
    bool aspected;
  };
  for (Case c : {Case{kOn, true}, Case{kNotAspected, false}, Case{kConjunctionOnly, false}, Case{kOff, false}}) {
    SetUp();
    Put(1, Sun, 10);
    Put(1, Moon, 10, c.on);
    Build();
    EXPECT_EQ(m[Sun][Moon] != 0, c.aspected) << "ObjectOn " << int(c.on);
  }
}

TEST_F(MatrixTest, KindsOutsideTheAspectSetAreNotSearched) {
  Put(1, Sun, 0);
  Put(1, Moon, 150);
  Build();  // default set: kinds 1..5
  EXPECT_EQ(m[Sun][Moon], 0);
  SearchOnly(kDefaultAspectSet | KindBit(kQuincunx));
  Build();
  EXPECT_EQ(m[Sun][Moon], kQuincunx);
}

TEST_F(MatrixTest, HighestPassingKindIsKept) {
  // 66° apart: a sextile 6° off and a quintile 6° off; both pass with 10° orbs.
  Put(1, Sun, 0);
  Put(1, Moon, 66);
  FillOrbTable(program_.orbs, 100);
  SearchOnly(KindBit(kSextile) | KindBit(kQuintile));
  Build();
  EXPECT_EQ(m[Sun][Moon], kQuintile);
  EXPECT_EQ(m[Moon][Sun], kQuintile);
}

TEST_F(MatrixTest, LaterVisitWithTheMirrorCellOverwrites) {
  // Visit (Sun, Moon) uses cells [0, 1, ·]: both kinds pass, quintile kept. The later visit
  // (Moon, Sun) uses [1, 0, ·], where only the sextile passes: it overwrites both cells.
  Put(1, Sun, 0);
  Put(1, Moon, 66);
  FillOrbTable(program_.orbs, 0);
  program_.orbs(Sun, Moon, 2) = 100;
  program_.orbs(Sun, Moon, 7) = 100;
  program_.orbs(Moon, Sun, 2) = 100;
  SearchOnly(KindBit(kSextile) | KindBit(kQuintile));
  Build();
  EXPECT_EQ(m[Sun][Moon], kSextile);
  EXPECT_EQ(m[Moon][Sun], kSextile);
}

TEST_F(MatrixTest, ZeroOrbByteDisablesTheColumnButNotTheReflections) {
  Put(1, Sun, 10);
  Put(1, Moon, 10);
  Put(1, Mars, 170);  // antiscion of the Sun and the Moon
  for (int a : {Sun, Moon, Mars})
    for (int b : {Sun, Moon, Mars}) program_.orbs(a, b, 1) = 0;
  SearchOnly(KindBit(kConjunction) | KindBit(kAntiscion));
  Build();
  EXPECT_EQ(m[Sun][Moon], 0);
  EXPECT_EQ(m[Sun][Mars], kAntiscion);
  EXPECT_EQ(m[Moon][Mars], kAntiscion);
}

TEST_F(MatrixTest, OrbTableOrbsAreUsedInsideOneChart) {
  Put(1, Sun, 0);
  Put(1, Moon, 2.5);   // inside the default 3.0°
  Put(1, Mars, 183.5);  // outside the default 3.0° from the Sun's opposition
  Build();
  EXPECT_EQ(m[Sun][Moon], kConjunction);
  EXPECT_EQ(m[Sun][Mars], 0);
  EXPECT_EQ(m[Moon][Mars], kOpposition);
}

TEST_F(MatrixTest, SphericMatrixTestsPlanetsOnTheSphereOnly) {
  // Sun and Moon at the same longitude, 4° apart in latitude: no conjunction within 3° on the
  // sphere; the Ascendant at that longitude is tested along the ecliptic and conjoins both.
  Put(1, Sun, 20, kOn, 0.0);
  Put(1, Moon, 20, kOn, 4.0);
  Put(1, Ascendant, 20);
  BuildSphericAspectMatrix(program_.slots[1], program_.orbs, m, program_.settings.AspectSet);
  EXPECT_EQ(m[Sun][Moon], 0);
  EXPECT_EQ(m[Sun][Ascendant], kConjunction);
  EXPECT_EQ(m[Moon][Ascendant], kConjunction);
  BuildAspectMatrix(program_.slots[1], program_.orbs, m, program_.settings.AspectSet);
  EXPECT_EQ(m[Sun][Moon], kConjunction);
}

TEST_F(MatrixTest, SphericMatrixWritesOnlyTheVisitedCell) {
  // With an asymmetric table the two cells of a pair may differ in the spheric matrix.
  Put(1, Sun, 0);
  Put(1, Moon, 66);
  FillOrbTable(program_.orbs, 0);
  program_.orbs(Sun, Moon, 7) = 100;
  program_.orbs(Moon, Sun, 2) = 100;
  SearchOnly(KindBit(kSextile) | KindBit(kQuintile));
  BuildSphericAspectMatrix(program_.slots[1], program_.orbs, m, program_.settings.AspectSet);
  EXPECT_EQ(m[Sun][Moon], kQuintile);
  EXPECT_EQ(m[Moon][Sun], kSextile);
}

TEST_F(MatrixTest, SphericAntiscionPassesOnlyOffThePlanetPairs) {
  Put(1, Sun, 10);
  Put(1, Moon, 170);
  Put(1, Ascendant, 170);
  SearchOnly(KindBit(kAntiscion));
  BuildSphericAspectMatrix(program_.slots[1], program_.orbs, m, program_.settings.AspectSet);
  EXPECT_EQ(m[Sun][Moon], 0);
  EXPECT_EQ(m[Sun][Ascendant], kAntiscion);
}

TEST_F(MatrixTest, EveryCellIsClearedFirst) {
  for (auto& row : m) row.fill(7);
  Build();
  for (const auto& row : m)
    for (auto cell : row) EXPECT_EQ(cell, 0);
}

}  // namespace
}  // namespace nv
