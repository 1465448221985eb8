// Arabic parts: the formula grammar and its error codes, the parts file and its limits, and
// the shipped Pars.prs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "chart/arabic_parts.h"
#include "chart/arabic_parts_formula.h"
#include "chart_fixture.h"
#include "platform/files/cp866.h"
#include "shell/program.h"

using nv::engine::Ascendant, nv::engine::CuspObject, nv::engine::Jupiter, nv::engine::Mars,
      nv::engine::Moon, nv::engine::NotComputed, nv::engine::Saturn, nv::engine::Sun,
      nv::engine::Venus, nv::engine::kNotAspected, nv::engine::kObjectCount, nv::engine::kOn;

using nv::chart::EvaluatePart, nv::chart::EvaluatePartIn, nv::chart::LoadParsFile,
      nv::chart::LoadParsText, nv::chart::LoadedParts, nv::chart::PartValue,
      nv::chart::ReduceDegrees, nv::chart::ReleaseParsEntries, nv::chart::ReleasePart,
      nv::chart::kArabicPartEntries, nv::chart::kPartBadBrackets, nv::chart::kPartBadFunction,
      nv::chart::kPartBadSign, nv::chart::kPartNameLength, nv::chart::kPartObjectOff,
      nv::chart::kPartOk, nv::chart::kPartUnknownName;

namespace nv {
namespace {

// A radix with the Sun at 10 (Aries), the Moon at 100 (Cancer), Mars at 250, the Ascendant at
// 200; Venus switched off; Jupiter on but not computed.
class PartsTest : public test::TempDirFixture {
 protected:
  void SetUp() override {
    TempDirFixture::SetUp();
    ReleaseParsEntries(program_.parts);
    Put(1, Sun, 10);
    Put(1, Moon, 100);
    Put(1, Mars, 250);
    Put(1, Ascendant, 200);
    Put(1, Saturn, 300, kNotAspected);  // computed though not aspected: usable in formulas
    Put(1, Jupiter, NotComputed);
  }
  void TearDown() override {
    ReleaseParsEntries(program_.parts);
    TempDirFixture::TearDown();
  }
};

struct FormulaCase {
  const char* formula;
  bool day;
  int error;
  double longitude;
};

void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.formula << (c.day ? " day" : " night"); }

class FormulaTest : public PartsTest, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(FormulaTest, Evaluates) {
  const FormulaCase& c = GetParam();
  PartValue v = EvaluatePartIn(c.formula, program_.slots[1], c.day);
  EXPECT_EQ(v.Error, c.error);
  if (c.error == kPartOk) {
    EXPECT_NEAR(v.Longitude, c.longitude, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, FormulaTest,
    ::testing::Values(
        FormulaCase{"P1+[Sel-Sol]", true, 0, 290},    // Fortune by day: Asc + Moon − Sun
        FormulaCase{"P1+[Sel-Sol]", false, 0, 110},   // by night the bracket is subtracted
        FormulaCase{"P1-[Sel-Sol]", true, 0, 110},
        FormulaCase{"P1-[Sel-Sol]", false, 0, 290},
        FormulaCase{"Sel-Sol", false, 0, 90},         // no bracket: no change by night
        FormulaCase{"Sol-Sel", true, 0, 270},         // reduced into 0..360
        FormulaCase{"P1+P1", true, 0, 40},
        FormulaCase{"Sol+Sol", true, 0, 20},          // 2 × Sun
        FormulaCase{"sOL+SOL", true, 0, 20},          // names without regard to case
        FormulaCase{"Mar-Sol-Mar", true, 0, 130},     // a repeated term takes its first sign: 2 Mars − Sun
        FormulaCase{"Sat+Sol", true, 0, 310},         // ObjectOn 9 is computed
        FormulaCase{"[Sel-Sol]", false, 0, 90},       // one bracketed word is a plain sum
        FormulaCase{"D(Sel)", true, 0, 100},          // Moon in Cancer: the Moon rules
        FormulaCase{"P1+d(Sol)", true, 0, 90},        // Sun in Aries: Mars at 250
        FormulaCase{"Sol+Xyz", true, kPartUnknownName, 0},
        FormulaCase{"D(Xyz)", true, kPartUnknownName, 0},
        FormulaCase{"", true, kPartUnknownName, 0},
        FormulaCase{"[]", true, kPartUnknownName, 0},
        FormulaCase{"Sol*Sel", true, kPartUnknownName, 0},
        FormulaCase{"X(Sol)", true, kPartBadFunction, 0},
        FormulaCase{"DD(Sol)", true, kPartBadFunction, 0},
        FormulaCase{"D(Sol)x", true, kPartBadFunction, 0},
        FormulaCase{"D(Sol)+Sol", true, kPartBadSign, 0},   // "Sol" first occurs after "("
        FormulaCase{"Sol+[Sel]+[Mer]", true, kPartBadBrackets, 0},
        FormulaCase{"Sol+[Sel]-Mer", true, kPartBadBrackets, 0},
        FormulaCase{"Sol[Sel]", true, kPartBadBrackets, 0},
        FormulaCase{"Sol]Sel", true, kPartBadBrackets, 0},
        FormulaCase{"Ven+Sol", true, kPartObjectOff + Venus, 0},
        FormulaCase{"Sol+Jup", true, kPartObjectOff + Jupiter, 0},  // on but not computed
        FormulaCase{"D(Ven)", true, kPartObjectOff + Venus, 0},
        FormulaCase{"D(Asc)", true, kPartUnknownName, 0},
        FormulaCase{"D(P1)", true, kPartObjectOff + Venus, 0}));    // Asc in Libra: Venus is off

TEST_F(PartsTest, NightChartFromTheSunsHouse) {
  // Equal houses from an Ascendant at 200: the Sun at 10 stands in house 6 (night), at 40 in
  // house 7 (day).
  for (int h = 1; h <= 12; ++h) Put(1, CuspObject(h), ReduceDegrees(200 + 30.0 * (h - 1)), kNotAspected);
  Put(1, Ascendant, 200);
  EXPECT_NEAR(EvaluatePart("P1+[Sel-Sol]", program_.slots[1], program_.settings.NextHouseDegrees).Longitude, 110, 1e-9);
  Put(1, Sun, 40);
  EXPECT_NEAR(EvaluatePart("P1+[Sel-Sol]", program_.slots[1], program_.settings.NextHouseDegrees).Longitude, 260, 1e-9);
}

TEST_F(PartsTest, FileLinesFillTheEntriesInOrder) {
  const std::string text =
      "Fortune P1+[Sel-Sol]\r\n"
      "Dropped Ven+Sol\r\n"              // Venus is off: the line is skipped
      "\r\n"                             // no formula: skipped
      "NameOnly\r\n"
      "A_name_longer_than_eighteen\tSel-Sol extra words\r\n"
      "Last Sol+Sol";
  EXPECT_EQ(LoadParsText(program_.parts, text, program_.slots[1], program_.settings.NextHouseDegrees), 3);
  auto parts = LoadedParts(program_.parts);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].Entry, 0);
  EXPECT_EQ(parts[0].Name, "Fortune");
  EXPECT_EQ(parts[1].Entry, 1);
  EXPECT_EQ(parts[1].Name, "A_name_longer_than");
  EXPECT_NEAR(parts[1].Longitude, 90, 1e-9);
  EXPECT_EQ(parts[2].Entry, 2);
  EXPECT_NEAR(parts[2].Longitude, 20, 1e-9);
  EXPECT_FALSE(program_.parts[3].has_value());
}

TEST_F(PartsTest, AtMost251PartsAndReloadEmptiesFirst) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "P" + std::to_string(i) + " Sol+Sel\n";
  EXPECT_EQ(LoadParsText(program_.parts, text, program_.slots[1], program_.settings.NextHouseDegrees), kArabicPartEntries);
  EXPECT_EQ(program_.parts[250]->Name, "P250");
  EXPECT_EQ(LoadParsText(program_.parts, "One Sol\n", program_.slots[1], program_.settings.NextHouseDegrees), 1);
  EXPECT_FALSE(program_.parts[1].has_value());
  ReleasePart(program_.parts, 0);
  EXPECT_TRUE(LoadedParts(program_.parts).empty());
}

TEST_F(PartsTest, MissingFileGivesNoParts) {
  LoadParsText(program_.parts, "One Sol\n", program_.slots[1], program_.settings.NextHouseDegrees);
  EXPECT_EQ(LoadParsFile(program_.parts, "Pars.prs", program_.settings.TableDir, program_.slots[1], program_.settings.NextHouseDegrees), 0);
  EXPECT_TRUE(LoadedParts(program_.parts).empty());
}

TEST_F(PartsTest, FileFoundWithoutRegardToCaseAndLongLinesCut) {
  std::ofstream(dir_ / "MY.PRS") << "Short Sel\r\nLong " << std::string(300, ' ') << "Sol\r\nNext Sol+Sol\r\n";
  EXPECT_EQ(LoadParsFile(program_.parts, "my.prs", program_.settings.TableDir, program_.slots[1], program_.settings.NextHouseDegrees), 2);  // the formula of "Long" lies beyond 255 characters
  EXPECT_EQ(program_.parts[1]->Name, "Next");
}

// The shipped Pars.prs: every line is a correct formula for a radix with all objects computed.
TEST_F(PartsTest, ShippedFileLoadsCompletely) {
  for (int o = 0; o < kObjectCount; ++o) Put(1, o, ReduceDegrees(7.0 + 11.0 * o), kOn);
  for (int h = 1; h <= 12; ++h) Put(1, CuspObject(h), ReduceDegrees(200 + 30.0 * (h - 1)));
  Put(1, Sun, 40);  // house 7: a day chart
  Put(1, Moon, 100);
  std::string path = std::string(NV_SOURCE_DIR) + "/data/Pars.prs";
  EXPECT_EQ(LoadParsFile(program_.parts, path, program_.settings.TableDir, program_.slots[1], program_.settings.NextHouseDegrees), 13);
  auto parts = LoadedParts(program_.parts);
  ASSERT_EQ(parts.size(), 13u);
  EXPECT_EQ(parts[0].Name, std::string("Фортуна"_cp));
  EXPECT_NEAR(parts[0].Longitude, 200 + 100 - 40, 1e-9);  // Asc + Moon − Sun by day
  EXPECT_EQ(parts[1].Name, std::string("Дух"_cp));
  EXPECT_NEAR(parts[1].Longitude, 200 + 40 - 100, 1e-9);  // Asc + Sun − Moon by day
  for (const auto& p : parts) {
    EXPECT_LE(p.Name.size(), kPartNameLength);
    EXPECT_GE(p.Longitude, 0.0);
    EXPECT_LT(p.Longitude, 360.0);
  }
  Put(1, Sun, 10);  // house 6: a night chart reverses Fortune and Spirit
  ASSERT_EQ(LoadParsFile(program_.parts, path, program_.settings.TableDir, program_.slots[1], program_.settings.NextHouseDegrees), 13);
  EXPECT_NEAR(program_.parts[0]->Longitude, 200 - 100 + 10, 1e-9);
  EXPECT_NEAR(program_.parts[1]->Longitude, 200 - 10 + 100, 1e-9);
}

}  // namespace
}  // namespace nv
