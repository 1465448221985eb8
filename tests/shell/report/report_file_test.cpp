// The report file: a known radix line by line against a fixture written from the layout of the
// report, the sections that only a chart with houses has, the file name and the save.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/chart_slot.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/report/report_file.h"
#include "shell/report/report_text.h"
#include "tests/batch/petrov_radix.h"
#include "tests/shell/screen_recorder.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/child_process.h"

using nv::engine::Ascendant, nv::engine::Mars, nv::engine::Moon, nv::engine::Saturn,
      nv::engine::Sun, nv::engine::kNotAspected, nv::engine::kObjectCount, nv::engine::kOn;

namespace nv::test {
namespace {

using shell::ReportBytes;
using shell::ReportEncoding;
using shell::ReportLines;
using shell::ReportOptions;

// Reads a UTF-8 fixture as CP866 lines, the encoding ReportLines uses. Only the line feed is
// stripped, so a carriage return in the fixture would stay in the line and break the comparison. A
// file that cannot be opened gives an empty list, not an error.
std::vector<std::string> FixtureLines(const std::string& name) {
  std::ifstream in(std::string(NV_SOURCE_DIR) + "/tests/fixtures/" + name, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(cp866::FromUtf8(line));
  return lines;
}

// The entries not named here stay zero, which is off. With the Ascendant as the only cusp switched
// on, the chart has no houses.
std::array<std::uint8_t, kObjectCount> SmallRadixObjects() {
  std::array<std::uint8_t, kObjectCount> on{};
  on[Sun] = on[Moon] = on[Mars] = on[Ascendant] = kOn;
  on[Saturn] = kNotAspected;
  return on;
}

bool HasLine(const std::vector<std::string>& lines, std::string_view utf8) {
  const std::string want = cp866::FromUtf8(utf8);
  return std::find(lines.begin(), lines.end(), want) != lines.end();
}
// rfind with position 0 can match only at the start of the line, so this is a prefix test that
// does not scan the rest.
bool HasLineStarting(const std::vector<std::string>& lines, std::string_view utf8) {
  const std::string want = cp866::FromUtf8(utf8);
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(want, 0) == 0; });
}

class ReportTest : public ShellTest {};

// Four bodies and the Ascendant, Saturn shown but not aspected, no houses, with the directions.
TEST_F(ReportTest, SmallRadixWithoutHousesMatchesTheFixtureLineByLine) {
  PutPetrov(program_, SmallRadixObjects());
  ReportOptions o;
  o.directions = true;
  const std::vector<std::string> got = ReportLines(program_, o);
  const std::vector<std::string> want = FixtureLines("report_radix_no_houses.txt");
  // Stops here if the fixture is missing or cut short; otherwise each line of the report would be
  // listed as a mismatch.
  ASSERT_GT(want.size(), 80u);
  for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
    const std::string g = i < got.size() ? got[i] : "<missing>", w = i < want.size() ? want[i] : "<missing>";
    EXPECT_EQ(cp866::TextToUtf8(g), cp866::TextToUtf8(w)) << "line " << i + 1;
  }
}

TEST_F(ReportTest, ChartWithHousesHasTheHouseSectionsAndTheParts) {
  const auto old = std::filesystem::current_path();
  // The report picks up Pars.prs from the current directory, so the test moves into a directory of
  // its own; the process id keeps parallel runs apart.
  const auto dir = std::filesystem::temp_directory_path() / ("report_parts_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before ReportLines needs it. The second entry has a code, Xyz, that must not lead to a
  // line in the report.
  std::ofstream(dir / "Pars.prs", std::ios::binary) << cp866::FromUtf8("Солнечная Sol\r\nОшибка Xyz\r\n");
  std::array<std::uint8_t, kObjectCount> on{};
  on.fill(kOn);
  PutPetrov(program_, on);
  ReportOptions o;
  const std::vector<std::string> lines = ReportLines(program_, o);
  // The working directory belongs to the whole process, so it is put back before the temporary one
  // is removed and before the checks.
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);

  EXPECT_TRUE(HasLine(lines, "  Система Домов - TOPOCENTR"));
  EXPECT_TRUE(HasLineStarting(lines, "  LST="));
  EXPECT_TRUE(HasLine(lines, "Солнце  в IV-Доме (Рыбы     22gr.11min.)"));
  EXPECT_FALSE(HasLineStarting(lines, "Асцeндент  в"));  // the cusps are not placed in houses
  EXPECT_TRUE(HasLineStarting(lines, "--------------------Земная схема 12.3.1973 21h43m24s радикс "));
  // The part defined as Sol alone stands at the Sun's own place, so its position and house repeat
  // those of the Sun's line above.
  EXPECT_TRUE(HasLine(lines, "  Солнечная              - Рыбы     22gr.11min.  в IV-Доме"));
  EXPECT_FALSE(HasLineStarting(lines, "  Ошибка"));
  // The directions are an option that this test leaves at its default, so their section must be
  // absent even with all objects on.
  EXPECT_FALSE(HasLineStarting(lines, "------------------------------ ВАЖНЕЙШИЕ ДИРЕКЦИИ"));
  // The cusps are listed with their rulers.
  EXPECT_TRUE(HasLine(lines, "Зенит Дева           23gr.16min."));
}

TEST_F(ReportTest, ObjectShownButNotAspectedStaysOutOfTheAspects) {
  auto on = SmallRadixObjects();
  on[Mars] = kNotAspected;  // the Sun–Mars sextile of the small radix goes
  PutPetrov(program_, on);
  const std::vector<std::string> lines = ReportLines(program_, ReportOptions{});
  // The body keeps its line in the list of positions; only its aspects go.
  EXPECT_TRUE(HasLineStarting(lines, "Марс Козерог         20gr.7min."));
  EXPECT_FALSE(HasLineStarting(lines, "Солнце - Марс"));
  // The Ascendant alone does not make houses, so the house system, the planets in houses and the
  // Arabic parts are all left out.
  EXPECT_FALSE(HasLineStarting(lines, "  Система Домов"));
  EXPECT_FALSE(HasLineStarting(lines, "------------------------------- ПЛАНЕТЫ В ДОМАХ"));
  EXPECT_FALSE(HasLineStarting(lines, "-------------------------------- АРАБСКИЕ ТОЧКИ"));
}

// Every section reads the program it is given: a report of another program than the current
// one (whose slot 1 is a fresh start's) is that program's report, houses, parts and all.
TEST_F(ReportTest, TheReportIsOfTheProgramItIsGivenNotOfTheCurrentOne) {
  std::array<std::uint8_t, kObjectCount> on{};
  on.fill(kOn);
  PutPetrov(program_, on);
  program_.objectNames[Sun] = cp866::FromUtf8("Светило");  // a name only that program has
  const std::vector<std::string> own = ReportLines(program_, ReportOptions{});
  ASSERT_TRUE(HasLineStarting(own, "Светило Рыбы"));
  // The chart moves to another object and program_ becomes a fresh one. A section that still read
  // program_ would now print the fresh state and differ from the report taken before the move.
  shell::Program other = std::move(program_);
  program_ = shell::Program{};
  EXPECT_EQ(ReportLines(other, ReportOptions{}), own);
  // Without this the equality above could prove nothing, since both programs might give the same
  // report.
  EXPECT_NE(ReportLines(program_, ReportOptions{}), own);
}

TEST_F(ReportTest, BytesAreCp866WithCrLfOrUtf8WithLf) {
  const std::vector<std::string> lines = {cp866::FromUtf8("Луна Рак"), "\f", ""};
  // Each entry gets a line end, the last one included. The form feed and the empty line are
  // entries like any other, so three entries give three line ends.
  EXPECT_EQ(ReportBytes(lines, ReportEncoding::Cp866CrLf), cp866::FromUtf8("Луна Рак") + "\r\n\f\r\n\r\n");
  EXPECT_EQ(ReportBytes(lines, ReportEncoding::Utf8Lf), "Луна Рак\n\f\n\n");
}

class ReportFileTest : public EmptyDataDirTest {
 protected:
  ReportFileTest() : EmptyDataDirTest("report_file") {}
  // Writes the report for the chart name; the screen as the message box showed it, as UTF-8.
  std::string Write(std::string_view chartName) {
    // The one Esc answers the message box, and the recorder copies the screen at the moment that
    // key is read. The console owns the recorder, and each call installs a new one.
    ScreenRecorder& recorder = InstallRecorder({key::Esc});
    shell::ReportFile(program_, cp866::FromUtf8(chartName));
    std::string text;
    // No key was read, so no message was shown; the empty text makes any check for a message fail.
    if (recorder.screens.empty()) return text;
    const plat::TextScreen& s = recorder.screens.back();
    // The rows are joined without a separator, so a searched text is found as long as its cells
    // follow one another.
    for (int row = 1; row <= plat::kRows; ++row)
      for (int col = 1; col <= plat::kCols; ++col) text += cp866::ToUtf8(std::string(1, static_cast<char>(s.at(row, col).ch)));
    return text;
  }
};

bool Shows(const std::string& screen, std::string_view text) { return screen.find(text) != std::string::npos; }

TEST_F(ReportFileTest, WritesTheCutNameIntoTheReportDirectoryOnly) {
  std::filesystem::create_directories(dir_ / "rep" / "deeper");
  program_.settings.BufferDir = "rep\\deeper\\";
  PutPetrov(program_, SmallRadixObjects());
  // The file name is cut to eight characters, Петров_Иван to Петров_И, and directory or drive
  // parts in either slash style are dropped, so ../../x becomes x.
  struct Case {
    const char* chartName;
    const char* file;
  } cases[] = {
      {"Петров_Иван", "Петров_И.inf"},
      {"../../x", "x.inf"},
      {"..\\..\\y", "y.inf"},
      {"C:\\z", "z.inf"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Shows(Write(c.chartName), std::string("Файл создан: ") + c.file)) << c.chartName;
    const auto path = dir_ / "rep" / "deeper" / c.file;
    ASSERT_TRUE(std::filesystem::exists(path)) << c.chartName;
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Eight spaces, the eleven CP866 bytes of the name and the two of the line end make 21. The
    // heading is the chart's own name, whatever name the file was given.
    EXPECT_EQ(bytes.str().substr(0, 21), "        " + cp866::FromUtf8("Петров_Иван") + "\r\n") << c.chartName;
  }
  // Nothing went above the report directory.
  for (const char* stray : {"x.inf", "y.inf", "z.inf"}) {
    // From rep/deeper, two steps up lead to the data directory and one step up to rep, so both are
    // checked.
    EXPECT_FALSE(std::filesystem::exists(dir_ / stray));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "rep" / stray));
  }
  std::size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "rep" / "deeper")) files += e.is_regular_file();
  EXPECT_EQ(files, 4u);  // and no temporary file is left
}

TEST_F(ReportFileTest, NameOrDirectoryThatCannotBeUsedIsRefusedAndNothingIsWritten) {
  PutPetrov(program_, SmallRadixObjects());
  // Nothing usable as a file name is left of these, so the report is refused before a file
  // appears.
  for (const char* name : {"..", "../", ""}) {
    EXPECT_TRUE(Shows(Write(name), "Не могу создать файл с именем:")) << name;
    EXPECT_TRUE(std::filesystem::is_empty(dir_)) << name;
  }
  // Here the file name is good but the directory does not exist. The report must not create it;
  // the message names the file and suggests the directory setting as the cause.
  program_.settings.BufferDir = "missing\\";
  const std::string screen = Write("Петров_Иван");
  EXPECT_TRUE(Shows(screen, "Петров_И.inf"));
  EXPECT_TRUE(Shows(screen, "Либо неправильно задана буферная директория"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  // The program goes on: the next report into a usable directory is written.
  program_.settings.BufferDir = "";
  EXPECT_TRUE(Shows(Write("Петров_Иван"), "Файл создан: Петров_И.inf"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Петров_И.inf"));
}

TEST_F(ReportFileTest, TheEncodingSettingWritesUtf8WithLineFeedsThatFileCallsUtf8) {
  PutPetrov(program_, SmallRadixObjects());
  struct Case {
    bool utf8;
    std::string firstLine;
    const char* fileSays;
  } cases[] = {
      {false, "        " + cp866::FromUtf8("Петров_Иван") + "\r\n", "CRLF"},
      {true, "        Петров_Иван\n", "UTF-8"},
  };
  // Both passes write the same file, so the second also shows that an existing report is replaced
  // whole: carriage returns left from the first would fail the check below.
  for (const Case& c : cases) {
    program_.settings.ReportUtf8 = c.utf8;
    EXPECT_TRUE(Shows(Write("Петров_Иван"), "Файл создан: Петров_И.inf"));
    const auto path = dir_ / "Петров_И.inf";
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string report = bytes.str();
    EXPECT_EQ(report.substr(0, c.firstLine.size()), c.firstLine) << c.utf8;
    // Holds both ways: the UTF-8 report has no carriage return at all, and the CP866 one must have
    // some.
    EXPECT_EQ(report.find('\r') == std::string::npos, c.utf8);
    EXPECT_NE(report.find(c.utf8 ? "Солнце" : cp866::FromUtf8("Солнце")), std::string::npos);
    std::string said;
    // The -b option leaves the path out of the answer, so the file name cannot match by chance. If
    // the command cannot be run, the text lacks the expected word and the check below fails.
    if (std::FILE* p = ::popen(("file -b '" + path.string() + "'").c_str(), "r")) {
      char buf[256];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) said.append(buf, n);
      ::pclose(p);
    }
    EXPECT_NE(said.find(c.fileSays), std::string::npos) << said;
    if (c.utf8) {
      EXPECT_EQ(said.find("CRLF"), std::string::npos) << said;
    }
  }
}

TEST_F(ReportFileTest, WriteThatBreaksOffLeavesNoFileAndTheProgramGoesOn) {
  PutPetrov(program_, SmallRadixObjects());
  // A limit on the file size stands in for a disk that fills up while the report is written.
  const int status = InChild(
      [&] {
        const std::string screen = Write("Петров_Иван");
        const bool told = Shows(screen, "Ошибка записи в файл - Петров_И.inf") && Shows(screen, "Файл не записан");
        // The child's checks cannot reach the parent's test results, so they travel as the exit
        // code. The conditional binds last: 0 needs both messages and an empty directory, and
        // otherwise the code is 1.
        return told && std::filesystem::is_empty(dir_) ? 0 : 1;
      },
      1000);
  EXPECT_EQ(status, 0);
  // Checked again from the parent, once the child has ended, so that a file left behind at its
  // exit would show.
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

}  // namespace
}  // namespace nv::test
