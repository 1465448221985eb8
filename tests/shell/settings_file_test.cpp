// Nuvestra.ini as text: what each kind of line does to the settings, and the text F8 writes.
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include "platform/files/cp866.h"

using nv::engine::EphemerisSource;

namespace nv::shell {
namespace {

// Feeds settings text to the parser and checks both the fields it changed and the problems it
// returned, then sends written text back through the same parser. A line that can't be used adds a
// problem and leaves its setting alone, while the lines after it still take effect. No disk file
// is involved.
TEST(SettingsFile, EachLineSetsTheSourceOrIsNamedAsAProblem) {
  struct Case {
    const char* text;
    EphemerisSource source;
    std::size_t problems;
    const char* firstProblem;  // UTF-8 part of the first problem's text
  };
  const Case cases[] = {
      {"", EphemerisSource::Theory, 0, ""},
      {"ephemeris-source = precise\n", EphemerisSource::Precise, 0, ""},
      {"  ephemeris-source=precise  \r\n", EphemerisSource::Precise, 0, ""},
      {"# comment\n; comment\n\nephemeris-source = precise", EphemerisSource::Precise, 0, ""},
      {"ephemeris-source = precise\nephemeris-source = theory\n", EphemerisSource::Theory, 0, ""},
      {"ephemeris-source = exact\n", EphemerisSource::Theory, 1, "строка 1: ephemeris-source"},
      {"ephemeris-source precise\n", EphemerisSource::Theory, 1, "строка 1: нет знака ="},
      {"\ncolour = red\nephemeris-source = precise\n", EphemerisSource::Precise, 1, "строка 2: неизвестное имя colour"},
  };
  for (const Case& c : cases) {
    Settings s;
    const std::vector<std::string> problems = ApplySettingsFileText(c.text, s);
    EXPECT_EQ(s.Ephemeris, c.source) << c.text;
    // Stops here on a wrong count, so problems[0] is not read from an empty list.
    ASSERT_EQ(problems.size(), c.problems) << c.text;
    if (c.problems) {
      EXPECT_NE(cp866::TextToUtf8(problems[0]).find(c.firstProblem), std::string::npos) << c.text;
    }
  }
}

TEST(SettingsFile, TheWrittenTextReadsBackToTheSameSource) {
  for (EphemerisSource source : {EphemerisSource::Theory, EphemerisSource::Precise}) {
    Settings written;
    written.Ephemeris = source;
    Settings read;
    // Starts from the opposite source, so a text that set nothing would fail.
    read.Ephemeris = source == EphemerisSource::Theory ? EphemerisSource::Precise : EphemerisSource::Theory;
    EXPECT_TRUE(ApplySettingsFileText(SettingsFileText(written), read).empty());
    EXPECT_EQ(read.Ephemeris, source);
  }
}

TEST(SettingsFile, TheReportEncodingIsReadAndWritten) {
  struct Case {
    const char* text;
    bool utf8;
    std::size_t problems;
  };
  // False is also the default, so the cp866 row alone can't show that the value was applied; the
  // round trip below does, by starting from the opposite value.
  const Case cases[] = {
      {"report-encoding = utf-8\n", true, 0},
      {"report-encoding = cp866\n", false, 0},
      {"report-encoding = koi8-r\n", false, 1},
      {"report-encoding = utf-8\nephemeris-source = precise\n", true, 0},
  };
  for (const Case& c : cases) {
    Settings s;
    const std::vector<std::string> problems = ApplySettingsFileText(c.text, s);
    EXPECT_EQ(s.ReportUtf8, c.utf8) << c.text;
    EXPECT_EQ(problems.size(), c.problems) << c.text;
  }
  for (bool utf8 : {false, true}) {
    Settings written;
    written.ReportUtf8 = utf8;
    Settings read;
    read.ReportUtf8 = !utf8;
    EXPECT_TRUE(ApplySettingsFileText(SettingsFileText(written), read).empty());
    EXPECT_EQ(read.ReportUtf8, utf8);
  }
}

}  // namespace
}  // namespace nv::shell
