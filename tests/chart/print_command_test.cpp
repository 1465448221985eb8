// F5 of the chart screen: the ready check with its beep, the print and the page written where
// the user is told, which chart the listing shows, and keys typed meanwhile discarded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "shell/chart_screen/print_chart.h"
#include "chart/print_glyphs.h"
#include "chart/print_stream.h"
#include "chart_fixture.h"
#include "graphics/user_notice.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/graph/framebuffer.h"
#include "platform/keys.h"
#include "platform/printer/printer.h"
#include "print_escp_decoder.h"
#include "print_front_end.h"
#include "shell/program.h"

using nv::engine::Mars, nv::engine::Moon, nv::engine::Sun,
      nv::engine::Venus;

using nv::gfx::SetNoticeHandler;

using nv::chart::AspectMatrix, nv::chart::AspectPrinterGlyph, nv::chart::BuildPrintJob,
      nv::chart::ChartScreenSettings, nv::chart::ChartScreenSettingsOf,
      nv::shell::PrintChartScreen, nv::shell::PrintOutcome, nv::chart::PrinterGlyphColumns,
      nv::chart::kOpposition,
      nv::chart::kSquare, nv::chart::kTrine;

namespace nv {
namespace {

namespace fs = std::filesystem;

struct Notice {
  std::string title;
  std::vector<std::string> lines;
};
std::vector<Notice>& Notices() {
  static std::vector<Notice> notices;
  return notices;
}
void RecordNotice(std::string_view title, const std::vector<std::string>& lines) {
  Notices().push_back({std::string(title), lines});
}

class PrintCommandTest : public test::TempDirFixture {
 protected:
  void SetUp() override {
    TempDirFixture::SetUp();
    plat::ResetConsole();
    plat::ResetPrinterDestination();
    ::unsetenv(plat::kPrinterEnvironment);
    plat::InstallBackend(std::make_unique<test::PrintFrontEnd>(sounds_));
    Notices().clear();
    SetNoticeHandler(RecordNotice);
    fs::create_directories(dir_ / "reports");
    program_.settings.BufferDir = (dir_ / "reports").string() + "/";
    plat::Graphics() = plat::Framebuffer{};
    for (int x = 100; x < 200; ++x) plat::Graphics().Set(x, 50, 14);  // something to print
    Put(1, Sun, 10);
    Put(1, Moon, 100);
  }
  void TearDown() override {
    SetNoticeHandler(nullptr);
    plat::ResetPrinterDestination();
    plat::ResetConsole();
    plat::Graphics() = plat::Framebuffer{};
    TempDirFixture::TearDown();
  }
  static std::vector<std::uint8_t> Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static bool IsPng(const fs::path& p) {
    const auto b = Read(p);
    return b.size() > 8 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
  }
  // The kinds of the aspect glyphs printed after the first object of the listing.
  static std::vector<int> FirstObjectAspects(const std::vector<std::uint8_t>& bytes) {
    const auto ops = test::DecodeEscp(bytes);
    std::vector<int> kinds;
    int objects = 0;
    for (const auto& op : ops) {
      if (op.kind == test::EscpOp::Text && op.text == "     ") ++objects;
      if (objects != 1 || op.kind != test::EscpOp::Image) continue;
      for (int k = 1; k <= 21; ++k) {
        const auto& g = AspectPrinterGlyph(k);
        if (op.columns == std::vector<std::uint8_t>(g.begin(), g.end())) kinds.push_back(k);
      }
    }
    return kinds;
  }
  fs::path Reports() const { return dir_ / "reports"; }
  // The chart screen under the settings the test has made.
  ChartScreenSettings Screen() const { return ChartScreenSettingsOf(program_.settings, program_.orbs); }
  test::PrintSounds sounds_;
};

TEST_F(PrintCommandTest, WritesTheStreamAndThePageIntoTheReportDirectoryAndSaysWhere) {
  plat::PushKeys({key::Enter, key::Esc});  // typed while printing
  const PrintOutcome o = PrintChartScreen(program_, 1, Screen());
  ASSERT_TRUE(o.printed) << o.error;
  EXPECT_EQ(Read(Reports() / "PRINTER.PRN"), BuildPrintJob(plat::Graphics(), program_.slots[1], program_.aspectMatrix, program_.orbs, Screen().Print, ChartOptionsOf(program_.settings)).bytes);
  EXPECT_TRUE(IsPng(Reports() / "PRINTER.png"));
  EXPECT_EQ(o.pagePath, (Reports() / "PRINTER.png").string());
  EXPECT_TRUE(sounds_.tones.empty());
  EXPECT_EQ(sounds_.pauses, (std::vector<int>{100, 100}));  // Sun and Moon
  EXPECT_FALSE(plat::KeyPressed());

  ASSERT_EQ(Notices().size(), 1u);
  std::string all;  // a long path is shown over several lines
  for (const auto& line : Notices()[0].lines) {
    EXPECT_LE(line.size(), 66u);
    all += line;
  }
  EXPECT_NE(all.find((Reports() / "PRINTER.PRN").string()), std::string::npos) << all;
  EXPECT_NE(all.find((Reports() / "PRINTER.png").string()), std::string::npos) << all;
}

TEST_F(PrintCommandTest, NotReadyBeepsForASecondAndPrintsNothing) {
  plat::SetPrinterDestination((dir_ / "missing" / "chart.prn").string());
  const PrintOutcome o = PrintChartScreen(program_, 1, Screen());
  EXPECT_TRUE(o.notReady);
  EXPECT_FALSE(o.printed);
  EXPECT_EQ(sounds_.tones, (std::vector<std::pair<int, int>>{{1000, 1000}}));
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(fs::is_empty(Reports()));
  EXPECT_FALSE(fs::exists(dir_ / "missing"));

  plat::SetPrinterDestination("|no-such-printer-program");
  EXPECT_TRUE(PrintChartScreen(program_, 1, Screen()).notReady);
  EXPECT_EQ(sounds_.tones.size(), 2u);
  EXPECT_TRUE(fs::is_empty(Reports()));
}

TEST_F(PrintCommandTest, WithoutTheCheckAFailedPrintIsReportedNotBeeped) {
  program_.settings.PrinterCheck = false;
  plat::SetPrinterDestination((dir_ / "missing" / "chart.prn").string());
  const PrintOutcome o = PrintChartScreen(program_, 1, Screen());
  EXPECT_FALSE(o.printed);
  EXPECT_FALSE(o.notReady);
  EXPECT_TRUE(sounds_.tones.empty());
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0].title, std::string("ОШИБКА"_cp));
}

TEST_F(PrintCommandTest, AFileChoiceGetsItsPageBesideItAndACommandItsBytes) {
  plat::SetPrinterDestination((dir_ / "chart.prn").string());
  ASSERT_TRUE(PrintChartScreen(program_, 1, Screen()).printed);
  const auto once = Read(dir_ / "chart.prn");
  EXPECT_FALSE(once.empty());
  EXPECT_TRUE(IsPng(dir_ / "chart.png"));
  // A second print comes after the first, as on paper.
  ASSERT_TRUE(PrintChartScreen(program_, 1, Screen()).printed);
  auto twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Read(dir_ / "chart.prn"), twice);

  // A relative name is written in the current directory and shown with its full name.
  plat::SetPrinterDestination("relative.prn");  // the current directory is dir_
  const PrintOutcome rel = PrintChartScreen(program_, 1, Screen());
  ASSERT_TRUE(rel.printed);
  EXPECT_EQ(fs::path(rel.destination), fs::weakly_canonical(dir_ / "relative.prn"));
  EXPECT_EQ(fs::path(rel.pagePath), fs::weakly_canonical(dir_ / "relative.png"));

  plat::SetPrinterDestination("|cat > piped.prn");  // the current directory is dir_
  ASSERT_TRUE(PrintChartScreen(program_, 1, Screen()).printed);
  EXPECT_EQ(Read(dir_ / "piped.prn"), once);
  EXPECT_TRUE(IsPng(Reports() / "PRINTER.png"));
}

TEST_F(PrintCommandTest, TheListingShowsTheAspectsOfTheChartItLists) {
  program_.settings.PrintMode = 2;
  // Sun 10°, Moon 100°: a square. A stale matrix holds an opposition.
  AspectMatrix& stale = program_.aspectMatrix;
  stale[Sun][Moon] = stale[Moon][Sun] = kOpposition;
  const fs::path printed = Reports() / "PRINTER.PRN";
  ASSERT_TRUE(PrintChartScreen(program_, 1, Screen()).printed);  // the single chart: the screen's matrix
  EXPECT_EQ(FirstObjectAspects(Read(Reports() / "PRINTER.PRN")), std::vector<int>{kOpposition});
  fs::remove(printed);  // each print is appended to the file
  ASSERT_TRUE(PrintChartScreen(program_, 2, Screen()).printed);  // the two-chart screen: the radix's own aspects
  EXPECT_EQ(FirstObjectAspects(Read(Reports() / "PRINTER.PRN")), std::vector<int>{kSquare});

  // The slot-4 screen lists slot 4 with the matrix built for it.
  Put(4, Venus, 30);
  Put(4, Mars, 150);
  AspectMatrix& m = program_.aspectMatrix;
  m = AspectMatrix{};
  m[Venus][Mars] = m[Mars][Venus] = kTrine;
  fs::remove(printed);
  ASSERT_TRUE(PrintChartScreen(program_, 4, Screen()).printed);
  const auto ops = test::DecodeEscp(Read(Reports() / "PRINTER.PRN"));
  const auto& venus = PrinterGlyphColumns(4);
  EXPECT_EQ(ops[7].columns, std::vector<std::uint8_t>(venus.begin(), venus.end()));
  EXPECT_EQ(FirstObjectAspects(Read(Reports() / "PRINTER.PRN")), std::vector<int>{kTrine});
}

}  // namespace
}  // namespace nv
