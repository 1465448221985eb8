// Degrees.psv: the loader's format, the lookup within the orb, the texts, the limits, the
// shipped file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "chart/special_degrees.h"
#include "chart_fixture.h"
#include "platform/files/cp866.h"
#include "shell/program.h"

using nv::chart::LoadSpecialDegreesFromText, nv::chart::SpecialDegree,
      nv::chart::SpecialDegreeText, nv::chart::kSpecialDegreeEntries;

namespace nv {
namespace {

using SpecialDegreeTest = test::TempDirFixture;

TEST_F(SpecialDegreeTest, LinesCommentsAndTexts) {
  // Three lines count: 13.50, 100 and 359.999. Spaces and tabs both separate words, the third word
  // alone is the text, and the last line needs no line end.
  const std::string text =
      "; a comment line\r\n"
      "13.50 Ari13 First_text\r\n"
      "\r\n"
      "abc Ari14 not_a_degree\r\n"
      "360 Ari0 out_of_range\r\n"
      "45.25 only_two_words\r\n"
      "100\tCan10\tTabbed_text trailing words\n"
      "359.999 Pis29 Wraps_to_zero";
  EXPECT_EQ(LoadSpecialDegreesFromText(program_.specialDegrees, text), 3);
  struct Case {
    double lon;
    int entry;
    const char* text;
  };
  // Entries count from 1 in the order of the accepted lines, and 0 means no match. The orb's edge
  // is included: 13.0 and 14.0 lie 0.5 from 13.5 and match, 14.01 does not. Distance runs across
  // 0°: 0.3 is 0.301 from 359.999.
  for (Case c : {Case{13.5, 1, "First_text"}, Case{13.0, 1, "First_text"}, Case{14.0, 1, "First_text"},
                 Case{14.01, 0, ""}, Case{45.25, 0, ""}, Case{100.4, 2, "Tabbed_text"},
                 Case{359.8, 3, "Wraps_to_zero"}, Case{0.3, 3, "Wraps_to_zero"}, Case{200, 0, ""}}) {
    EXPECT_EQ(SpecialDegree(program_.specialDegrees, c.lon, program_.settings.TableDir), c.entry) << c.lon;
    EXPECT_EQ(SpecialDegreeText(program_.specialDegrees, c.entry), c.text) << c.lon;
  }
  // An entry past the three loaded, past the table's 250 or below zero gives an empty text.
  EXPECT_EQ(SpecialDegreeText(program_.specialDegrees, 4), "");
  EXPECT_EQ(SpecialDegreeText(program_.specialDegrees, 251), "");
  EXPECT_EQ(SpecialDegreeText(program_.specialDegrees, -1), "");
}

TEST_F(SpecialDegreeTest, OrbSettingIsUsed) {
  LoadSpecialDegreesFromText(program_.specialDegrees, "10.00 x Ten\n");
  // Set after the load, so the lookup itself must take the orb from the state: 12.0 is exactly 2.0
  // from 10.00 and still matches.
  program_.specialDegrees.SpecialDegreeOrb = 2.0;
  EXPECT_EQ(SpecialDegree(program_.specialDegrees, 12.0, program_.settings.TableDir), 1);
  EXPECT_EQ(SpecialDegree(program_.specialDegrees, 12.1, program_.settings.TableDir), 0);
}

TEST_F(SpecialDegreeTest, AtMost250EntriesAndOnlyLinesWithinTheOffsetRange) {
  std::string many;
  // All 300 degrees are below 360, so only the table's size can stop the loading; the first 250
  // lines stay, and entry 250 holds degree 249.
  for (int i = 0; i < 300; ++i) many += std::to_string(i) + " x T" + std::to_string(i) + "\n";
  EXPECT_EQ(LoadSpecialDegreesFromText(program_.specialDegrees, many), kSpecialDegreeEntries);
  EXPECT_EQ(SpecialDegreeText(program_.specialDegrees, 250), "T249");

  // A first line of 70000 bytes: no later line starts within 64 KiB.
  std::string longLine = "1.00 x First" + std::string(70000, 'y') + "\n2.00 x Second\n";
  EXPECT_EQ(LoadSpecialDegreesFromText(program_.specialDegrees, longLine), 1);
  // Also shows that a load replaces the earlier table, whose T2 stood at exactly 2.0.
  EXPECT_EQ(SpecialDegree(program_.specialDegrees, 2.0, program_.settings.TableDir), 0);
  EXPECT_EQ(SpecialDegreeText(program_.specialDegrees, 1).substr(0, 6), "Firsty");
}

TEST_F(SpecialDegreeTest, MissingFileMeansNoSpecialDegrees) {
  EXPECT_EQ(SpecialDegree(program_.specialDegrees, 13.5, program_.settings.TableDir), 0);
  // Loaded is set even though no file was found: it does not promise any entries.
  EXPECT_TRUE(program_.specialDegrees.Loaded);
  EXPECT_EQ(SpecialDegreeText(program_.specialDegrees, 1), "");
}

TEST_F(SpecialDegreeTest, FileIsReadOnFirstUse) {
  // The temporary stream closes at the end of this statement, so the line is on disk before the
  // lookup reads it.
  std::ofstream(dir_ / "DEGREES.PSV") << "20.50 Ari20 From_the_file\r\n";
  EXPECT_EQ(SpecialDegree(program_.specialDegrees, 20.1, program_.settings.TableDir), 1);
  // The text call gets no directory, so the lookup that loads the file has to come first.
  EXPECT_EQ(SpecialDegreeText(program_.specialDegrees, 1), "From_the_file");
}

TEST(ShippedDegrees, LoadAndNameTheCriticalDegrees) {
  chart::SpecialDegreeState degrees;
  // Binary mode hands the loader the file's bytes and line ends unchanged.
  std::ifstream in(std::string(NV_SOURCE_DIR) + "/data/Degrees.psv", std::ios::binary);
  ASSERT_TRUE(in);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(LoadSpecialDegreesFromText(degrees, text), 40);
  EXPECT_EQ(SpecialDegreeText(degrees, SpecialDegree(degrees, 13.2, "")), std::string("Критический_градус_кардинального_знака"_cp));
  EXPECT_EQ(SpecialDegreeText(degrees, SpecialDegree(degrees, 219.7, "")), std::string("Критический_градус_фиксированного_знака"_cp));
  EXPECT_EQ(SpecialDegreeText(degrees, SpecialDegree(degrees, 347.9, "")), std::string("Критический_градус_мутабельного_знака"_cp));
  // In CP866 each Cyrillic letter is one byte, so 12 bytes are the 12 letters of this word.
  EXPECT_EQ(SpecialDegreeText(degrees, SpecialDegree(degrees, 29.1, "")).substr(0, 12), std::string("Анаретически"_cp));
  EXPECT_EQ(SpecialDegree(degrees, 5.5, ""), 0);
}

}  // namespace
}  // namespace nv
