// The print of the chart screen: the bit-image picture decoded back to dots, the position
// listing's structure, exactness, and the printer's destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "chart/aspects.h"
#include "shell/chart_screen/print_chart.h"
#include "chart/print_glyphs.h"
#include "chart/print_stream.h"
#include "graphics/user_notice.h"
#include "platform/console.h"
#include "platform/printer/printer.h"
#include "settings/settings.h"
#include "shell/program.h"

using nv::engine::Ascendant, nv::engine::ChartSlot, nv::engine::House2,
      nv::engine::House3, nv::engine::Moon, nv::engine::Nadir, nv::engine::NorthNode,
      nv::engine::NotComputed, nv::engine::Sun, nv::engine::Zenith;

using nv::gfx::SetNoticeHandler;

using nv::chart::AppendPositionListing, nv::chart::AppendScreenPicture, nv::chart::AspectExactness,
      nv::chart::AspectKindOf, nv::chart::AspectMatrix, nv::chart::AspectPrinterGlyph,
      nv::chart::ChartScreenSettingsOf, nv::chart::CollectListing, nv::shell::PrintChartScreen,
      nv::chart::PrintJob, nv::chart::PrinterGlyph, nv::chart::PrinterGlyphColumns;

namespace nv {
namespace {

using PrinterBytes = std::vector<std::uint8_t>;

// The tests turn the framebuffer and the chart of slot 1 into printer bytes and take those bytes
// apart again: the picture into a grid of dots, the listing into lines that keep their bit images
// whole. What these helpers build directly also serves as the expected output when the printer
// tests run the full print to a file or a command. Chart and aspect matrix are filled by hand, so
// the expected bytes do not depend on the aspect search.
PrinterBytes ScreenPictureBytes(const plat::Framebuffer& screen, int correction) {
  PrintJob job;
  AppendScreenPicture(job, screen, correction);
  return job.bytes;
}
// The matrix is a parameter, so a test can list aspects it made up; orbs and options come from the
// program, and the chart is slot 1.
PrinterBytes PositionListingBytes(const shell::Program& p, const AspectMatrix& m) {
  PrintJob job;
  AppendPositionListing(job, CollectListing(p.slots[1], m, p.orbs, ChartOptionsOf(p.settings)));
  return job.bytes;
}
// A glyph as the printer gets it: ESC K n 0 and the columns.
template <std::size_t N>
PrinterBytes BitImage(const std::array<std::uint8_t, N>& columns) {
  // Four bytes of header, then one byte for each column. The fourth byte is the high half of the
  // count and stays 0, which holds for fewer than 256 columns.
  PrinterBytes b(4 + N, 0);
  b[0] = 27, b[1] = 'K', b[2] = static_cast<std::uint8_t>(N);
  std::copy(columns.begin(), columns.end(), b.begin() + 4);
  return b;
}
PrinterBytes PrinterGlyph(int n) { return BitImage(PrinterGlyphColumns(n)); }
PrinterBytes PrinterAspectGlyph(int kind) { return BitImage(AspectPrinterGlyph(kind)); }
void NoticeWithoutKey(std::string_view, const std::vector<std::string>&) {}

// The dots of the picture part of a stream: dots[row][column].
std::vector<std::vector<bool>> DecodePicture(const PrinterBytes& b, std::size_t& end) {
  // The stream must open with the reset ESC @ and the line spacing ESC 3 24, five bytes in all.
  EXPECT_GE(b.size(), 5u);
  EXPECT_EQ(PrinterBytes(b.begin(), b.begin() + 5), (PrinterBytes{27, '@', 27, '3', 24}));
  std::vector<std::vector<bool>> dots;
  std::size_t i = 5;
  // Each round takes one band of eight dot rows. The first bytes that are not ESC * end the
  // picture, and end receives their offset, so the caller can check that nothing follows.
  while (i + 5 <= b.size() && b[i] == 27 && b[i + 1] == '*') {
    EXPECT_EQ(b[i + 2], 6);
    // The count is stored low byte first: 768 is 0 and 3.
    const int n = b[i + 3] | (b[i + 4] << 8);
    EXPECT_EQ(n, 768);
    const std::size_t row = dots.size();
    dots.resize(row + 8, std::vector<bool>(static_cast<std::size_t>(n), false));
    // One byte is eight dots of a column with the highest bit on top: 0x81 sets the first and the
    // last row of the band.
    for (int c = 0; c < n; ++c)
      for (int k = 0; k < 8; ++k) dots[row + static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] = b[i + 5 + static_cast<std::size_t>(c)] & (0x80 >> k);
    // Five bytes of header and the columns; the line end that must follow is checked next.
    i += 5 + static_cast<std::size_t>(n);
    EXPECT_EQ(b[i], '\r');
    EXPECT_EQ(b[i + 1], '\n');
    i += 2;
  }
  end = i;
  return dots;
}

// The corners are inclusive, so a width is x2 - x1 + 1; count is the number of dots set inside.
struct Box { int x1, y1, x2, y2, count; };
Box DotBox(const std::vector<std::vector<bool>>& dots) {
  // Starting values that any dot replaces. Without dots they remain, with a count of 0.
  Box box{1 << 30, 1 << 30, -1, -1, 0};
  for (std::size_t y = 0; y < dots.size(); ++y)
    for (std::size_t x = 0; x < dots[y].size(); ++x)
      if (dots[y][x]) {
        box.x1 = std::min(box.x1, static_cast<int>(x));
        box.x2 = std::max(box.x2, static_cast<int>(x));
        box.y1 = std::min(box.y1, static_cast<int>(y));
        box.y2 = std::max(box.y2, static_cast<int>(y));
        ++box.count;
      }
  return box;
}

TEST(ChartPrint, PictureGivesFivePrinterDotsForFourScreenPixels) {
  plat::Framebuffer screen;
  screen.Resize(640, 350);
  // A solid square of 4 by 4 pixels, whose printed size shows the scale in each direction.
  for (int y = 40; y < 44; ++y)
    for (int x = 100; x < 104; ++x) screen.Set(x, y, 9);
  // The correction changes the vertical scale only. Rows are bands of eight: 62 bands are 496
  // dots, while 500 dots need a 63rd band that is only half used.
  struct Case { int correction, rows, dotsDown, firstDot; };
  const Case cases[] = {
      {5, 62, 5, 49},   // the default: one dot row of every 5 repeats
      {0, 62, 4, 40},   // no correction
      {-5, 63, 3, 34},  // one screen row of every 5 skipped; 500 dots printed
  };
  for (const Case& c : cases) {
    const PrinterBytes b = ScreenPictureBytes(screen, c.correction);
    std::size_t end = 0;
    const auto dots = DecodePicture(b, end);
    // Nothing may follow the last band.
    EXPECT_EQ(end, b.size()) << c.correction;
    EXPECT_EQ(static_cast<int>(dots.size()), 8 * c.rows) << c.correction;
    const Box box = DotBox(dots);
    EXPECT_EQ(box.x2 - box.x1 + 1, 5) << c.correction;  // across: always 5 for 4
    // Dots 124 to 128. At five dots for four pixels the full 640 would take 800 dots, more than
    // the 768 of a line, so part of the width is not printed.
    EXPECT_EQ(box.x1, 124);
    EXPECT_EQ(box.y2 - box.y1 + 1, c.dotsDown) << c.correction;
    EXPECT_EQ(box.y1, c.firstDot) << c.correction;
    // As many dots as the box has places, so the square is printed without gaps.
    EXPECT_EQ(box.count, 5 * c.dotsDown) << c.correction;
  }
}

// A small chart with known positions and a hand-made matrix, from which the listing can be
// foretold byte by byte.
class ListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::ResetConsole();
    ChartSlot& s = program_.slots[1];
    // Everything is switched off first, so the listing holds just the objects set below.
    s.ObjectOn.fill(0);
    s.Position.fill(NotComputed);
    auto on = [&](int o, double lon) {
      s.ObjectOn[static_cast<std::size_t>(o)] = 1;
      s.Position[static_cast<std::size_t>(o)] = lon;
    };
    on(Sun, 5.0 + 7.0 / 60);  // 5°07' Aries
    on(Moon, 95.5);           // 5°30' Cancer: a square to the Sun
    on(Ascendant, 200);
    on(Nadir, 290);
    on(NorthNode, 10);
    on(House2, 230);
    on(House3, 260);
    on(Zenith, 110);          // on but not listed
    m_ = {};
    // Entered both ways round, since the listing looks up aspects from the line of either object.
    m_[Sun][Moon] = m_[Moon][Sun] = 3;
    m_[Sun][Zenith] = 5;      // the MC is not listed: no entry
  }
  AspectMatrix m_{};
  shell::Program program_;
  // Declared after the program it refers to, so it is set up later and taken down earlier.
  shell::CurrentProgramScope current_{program_};  // for what still reads the current program
};

// Splits the stream at CR LF. A stream that ends with a line end yields an empty last line: "A",
// CR LF gives "A" and "".
std::vector<PrinterBytes> Lines(const PrinterBytes& b) {
  std::vector<PrinterBytes> lines(1);
  for (std::size_t i = 0; i < b.size(); ++i) {
    // The columns of a glyph may hold the values of CR and LF, so an image is copied by its count
    // and not searched.
    if (b[i] == 27 && i + 3 < b.size() && b[i + 1] == 'K') {  // skip bit images whole
      const std::size_t n = b[i + 2] | (b[i + 3] << 8);
      lines.back().insert(lines.back().end(), b.begin() + static_cast<long>(i), b.begin() + static_cast<long>(i + 4 + n));
      // An image takes 4 + n bytes; the loop's own step adds the last one.
      i += 3 + n;
    } else if (b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n') {
      lines.emplace_back();
      ++i;
    } else {
      lines.back().push_back(b[i]);
    }
  }
  return lines;
}

// Glyphs are searched with their ESC K header, so their few column bytes cannot match by chance in
// plain text.
bool Contains(const PrinterBytes& hay, const PrinterBytes& needle) {
  return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

TEST_F(ListingTest, ObjectsWithPositionsSignsAndAspectsOnTheirLines) {
  const PrinterBytes b = PositionListingBytes(program_, m_);
  const auto lines = Lines(b);
  // Four empty lines, then ESC 2 begins the Sun's line.
  ASSERT_GE(lines.size(), 9u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(lines[static_cast<std::size_t>(i)].empty());
  const PrinterBytes& sun = lines[4];
  // The start of the line: ESC 2, five blanks, an empty image three columns wide as a gap, the
  // glyph of the object, another gap, then the position " 5.07" with the minutes after the point.
  PrinterBytes expect = {27, '2', ' ', ' ', ' ', ' ', ' ', 27, 'K', 3, 0, 0, 0, 0};
  const PrinterBytes sunGlyph = PrinterGlyph(1);
  expect.insert(expect.end(), sunGlyph.begin(), sunGlyph.end());
  for (int x : {27, int('K'), 3, 0, 0, 0, 0, int('-'), int(' '), int('5'), int('.'), int('0'), int('7')}) expect.push_back(static_cast<std::uint8_t>(x));
  // The signs are glyphs from 18 on: Aries is 18, and Cancer, the fourth sign, is 21.
  const PrinterBytes aries = PrinterGlyph(18);
  expect.insert(expect.end(), aries.begin(), aries.end());
  // Only the beginning is compared; the aspects follow on the same line and are looked for below.
  EXPECT_EQ(PrinterBytes(sun.begin(), sun.begin() + static_cast<long>(expect.size())), expect);
  EXPECT_TRUE(Contains(sun, PrinterAspectGlyph(3)));
  EXPECT_TRUE(Contains(sun, PrinterGlyph(2)));         // the Moon as the other end
  EXPECT_FALSE(Contains(sun, PrinterAspectGlyph(5)));  // the MC is not listed
  EXPECT_TRUE(Contains(lines[5], PrinterGlyph(2)));
  EXPECT_TRUE(Contains(lines[5], PrinterGlyph(21)));   // Cancer
  // The ascendant, the IC and the node share one line; the cusp of house 2 has its own; the
  // cusp of house 3 is on the last line, then one more line end.
  const PrinterBytes& angles = lines[6];
  EXPECT_TRUE(Contains(angles, PrinterGlyph(11)));
  EXPECT_TRUE(Contains(angles, PrinterGlyph(14)));
  EXPECT_TRUE(Contains(angles, PrinterGlyph(17)));
  EXPECT_TRUE(Contains(lines[7], PrinterGlyph(12)));
  EXPECT_FALSE(Contains(lines[7], PrinterGlyph(13)));
  EXPECT_TRUE(Contains(lines[8], PrinterGlyph(13)));
  // Four empty lines, five with objects, and the empty rest after the final line end.
  EXPECT_EQ(lines.size(), 10u);
  EXPECT_TRUE(lines.back().empty());
}

// The grade depends on the distance from exactness: 3 below a sixteenth of the orb, 2 below a
// quarter, otherwise 1. With an orb of 4° the limits are 0.25° and 1°, so 88.0, which is 2° off,
// gets 1.
TEST(ChartPrint, ExactnessByTheShareOfTheOrb) {
  struct Case { int kind; double a, b, orb; int expected; };
  const Case cases[] = {
      {3, 0, 90.1, 4.0, 3},     // 0.1 < 4/16
      {3, 0, 90.5, 4.0, 2},     // 0.5 < 4/4 but not < 4/16
      {3, 0, 88.0, 4.0, 1},
      {19, 10, 170.05, 9.0, 3}, // antiscia: the orb is always 1°
      {19, 10, 170.5, 9.0, 1},
      {20, 10, 350.2, 9.0, 2},
  };
  // The function is given the angle of the kind, not its number. For the antiscia the limits are
  // 0.0625° and 0.25° whatever orb is passed: 0.5° off gets 1, though an orb of 9° would have made
  // it 3.
  for (const Case& c : cases)
    EXPECT_EQ(AspectExactness(c.a, c.b, AspectKindOf(c.kind).Angle, c.orb), c.expected) << c.kind << " " << c.b;
}

// Adds a private working directory, a screen with one lit pixel and a silent notice handler, so
// the whole print can run without a user.
class PrinterTest : public ListingTest {
 protected:
  void SetUp() override {
    ListingTest::SetUp();
    // One directory per process and test: ctest runs the tests side by side.
    dir_ = std::filesystem::temp_directory_path() /
           ("nv_print_test_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // The page picture of a command or device printer goes to the working directory.
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    plat::Graphics().Resize(640, 350);
    plat::Graphics().Set(10, 10, 15);
    SetNoticeHandler(NoticeWithoutKey);  // where the print went: no key to wait for
  }
  // The handler, the destination and the working directory belong to the process and are put back
  // for the next test. The directory is left before it is removed.
  void TearDown() override {
    SetNoticeHandler(nullptr);
    plat::ResetPrinterDestination();
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  // Resolves the chosen destination against the working directory first, so each call judges the
  // destination set last.
  static bool Ready() {
    return plat::PrinterReady(plat::ResolvePrinterDestination(plat::ChosenPrinterDestination(), "."));
  }
  static PrinterBytes Read(const std::filesystem::path& p) {
    // A file that does not exist reads as no bytes, which differs from any expected print.
    std::ifstream in(p, std::ios::binary);
    return PrinterBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::path dir_, old_;
};

TEST_F(PrinterTest, ModesChooseThePartsAndThePageIsDrawn) {
  const auto file = dir_ / "out.prn";
  plat::SetPrinterDestination(file.string());
  // The print takes its aspects from the program's matrix, so it must hold the same values as the
  // one used for the expected listing.
  program_.aspectMatrix = m_;
  struct Case { int mode; bool picture, listing; };
  for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, true}}) {
    // Removed before each mode, so that the output of the mode before cannot pass for this one.
    std::filesystem::remove(file);
    program_.settings.PrintMode = static_cast<std::uint8_t>(c.mode);
    PrintChartScreen(program_, 1, ChartScreenSettingsOf(program_.settings, program_.orbs));
    PrinterBytes expected;
    // The picture comes before the listing; mode 1 prints both one after the other.
    if (c.picture) expected = ScreenPictureBytes(plat::Graphics(), program_.settings.PrintOffset);
    if (c.listing) {
      const PrinterBytes l = PositionListingBytes(program_, m_);
      expected.insert(expected.end(), l.begin(), l.end());
    }
    EXPECT_EQ(Read(file), expected) << c.mode;
  }
  // The drawn page lies beside the print file, with the same stem.
  EXPECT_TRUE(std::filesystem::exists(dir_ / "out.png"));
}

TEST_F(PrinterTest, DestinationThatCannotBeWrittenPrintsNothing) {
  plat::SetPrinterDestination((dir_ / "no such dir" / "out.prn").string());
  EXPECT_FALSE(Ready());
  PrintChartScreen(program_, 1, ChartScreenSettingsOf(program_.settings, program_.orbs));
  // Printing must not create the directory that is lacking.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "no such dir"));
  // A leading bar makes the destination a command that receives the bytes; one that cannot be
  // found is not ready.
  plat::SetPrinterDestination("|nv-no-such-printer-command");
  EXPECT_FALSE(Ready());
  const auto piped = dir_ / "piped.prn";
  plat::SetPrinterDestination("|cat > '" + piped.string() + "'");
  EXPECT_TRUE(Ready());
  // Mode 2 prints the listing alone, so the bytes the command received can be compared with the
  // listing only.
  program_.settings.PrintMode = 2;
  program_.aspectMatrix = m_;
  PrintChartScreen(program_, 1, ChartScreenSettingsOf(program_.settings, program_.orbs));
  // The file is read right after the call, so printing may return only once the command has
  // finished writing.
  EXPECT_EQ(Read(piped), PositionListingBytes(program_, m_));
}

}  // namespace
}  // namespace nv
