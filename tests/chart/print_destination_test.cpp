// The printer destination: what a choice means, the ready check, and sending to a file, a
// device and a command with the pauses; and the picture of the printed page.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <stdlib.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_page.h"
#include "print_front_end.h"

namespace nv {
namespace {

namespace fs = std::filesystem;
using plat::PrinterDestination;
using plat::PrinterKind;

// Follows a printer choice from its text to a kind and target, then through the ready check and
// the sending of bytes, and lastly renders printer streams as page pictures. The chosen
// destination, the environment variable and the console backend outlive a test, so they are reset
// both before and after each one that uses this fixture. Files go to a directory of the test's
// own, and sounds_ collects the pauses made while sending. The page rendering tests need none of
// this and use no fixture, except the one that writes a PNG.
class PrinterDestinationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::ResetConsole();
    plat::ResetPrinterDestination();
    ::unsetenv(plat::kPrinterEnvironment);
    // The process id and the test name keep tests that run at the same time apart; remove_all then
    // clears what an earlier run with the same id may have left.
    dir_ = fs::temp_directory_path() / ("nv_printer_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    plat::InstallBackend(std::make_unique<test::PrintFrontEnd>(sounds_));
  }
  void TearDown() override {
    plat::ResetConsole();
    plat::ResetPrinterDestination();
    ::unsetenv(plat::kPrinterEnvironment);
    fs::remove_all(dir_);
  }
  // Reads in binary so that bytes such as 13, 10 and 0 come back unchanged. A file that cannot be
  // opened gives an empty vector, just as an empty file does.
  static std::vector<std::uint8_t> Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir_;
  test::PrintSounds sounds_;
};

TEST_F(PrinterDestinationTest, WhatAChoiceMeans) {
  struct Case {
    std::string chosen;
    PrinterKind kind;
    std::string target;
  } cases[] = {
      {"", PrinterKind::File, (dir_ / "PRINTER.PRN").string()},
      {"|lp -o raw", PrinterKind::Command, "lp -o raw"},
      {"/dev/null", PrinterKind::Device, "/dev/null"},          // a character device
      {"/dev/usb/nv-unplugged", PrinterKind::Device, "/dev/usb/nv-unplugged"},  // not there now
      {"out/chart.prn", PrinterKind::File, "out/chart.prn"},
      {(dir_ / "x.prn").string(), PrinterKind::File, (dir_ / "x.prn").string()},
  };
  // The cases fix the rules: no choice means PRINTER.PRN in the given directory, a leading bar
  // means a command and is dropped from the target, a path under /dev/ is a device even when
  // nothing is there, and the rest are files whose relative names stay as typed.
  for (const Case& c : cases) {
    const PrinterDestination d = plat::ResolvePrinterDestination(c.chosen, dir_);
    EXPECT_EQ(d.kind, c.kind) << c.chosen;
    EXPECT_EQ(d.target, c.target) << c.chosen;
  }
  // A file's page takes the same name with the extension changed; a device or a command has no
  // file to sit beside, so its page goes to the given directory.
  EXPECT_EQ(plat::PrinterPagePath({PrinterKind::File, "out/chart.prn"}, dir_), fs::path("out/chart.png"));
  EXPECT_EQ(plat::PrinterPagePath({PrinterKind::Device, "/dev/usb/lp0"}, dir_), dir_ / "PRINTER.png");
  EXPECT_EQ(plat::PrinterPagePath({PrinterKind::Command, "lp"}, dir_), dir_ / "PRINTER.png");
}

TEST_F(PrinterDestinationTest, TheCommandLineWinsOverTheEnvironment) {
  EXPECT_EQ(plat::ChosenPrinterDestination(), "");
  ::setenv(plat::kPrinterEnvironment, "|lp", 1);
  EXPECT_EQ(plat::ChosenPrinterDestination(), "|lp");
  // The variable is still set to |lp here, so the answer shows which of the two wins.
  plat::SetPrinterDestination("paper.prn");
  EXPECT_EQ(plat::ChosenPrinterDestination(), "paper.prn");
}

TEST_F(PrinterDestinationTest, ReadyWhenTheDestinationCanBeWritten) {
  struct Case {
    PrinterDestination d;
    bool ready;
  } cases[] = {
      {{PrinterKind::File, (dir_ / "new.prn").string()}, true},
      {{PrinterKind::File, (dir_ / "missing" / "new.prn").string()}, false},
      {{PrinterKind::File, dir_.string()}, false},  // a directory is no file
      {{PrinterKind::Device, "/dev/null"}, true},
      {{PrinterKind::Device, (dir_ / "lp0").string()}, false},
      {{PrinterKind::Device, "/dev/nv-unplugged-printer"}, false},
      {{PrinterKind::Command, "cat > /dev/null"}, true},
      {{PrinterKind::Command, "/bin/sh -c true"}, true},
      {{PrinterKind::Command, "no-such-printer-program -o raw"}, false},
      {{PrinterKind::Command, ""}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::PrinterReady(c.d), c.ready) << c.d.target;
  // A file that exists but may not be written.
  const fs::path locked = dir_ / "locked.prn";
  // The unnamed stream closes at the end of this statement, so the file is complete before its
  // permissions change.
  std::ofstream(locked) << "x";
  fs::permissions(locked, fs::perms::owner_read);
  // Root may write to a file whatever its permission bits say, so the check means nothing there.
  if (::geteuid() != 0) {
    EXPECT_FALSE(plat::PrinterReady({PrinterKind::File, locked.string()}));
  }
}

TEST_F(PrinterDestinationTest, SendsTheBytesWithThePauses) {
  // Zero, 255 and CR LF are included because text handling or a string that ends at zero would
  // alter or cut them.
  const std::vector<std::uint8_t> bytes = {27, '@', 'a', 'b', 'c', 0, 255, 13, 10};
  const std::vector<std::size_t> pauses = {2, 5};
  std::string error;
  const fs::path file = dir_ / "out.prn";
  ASSERT_TRUE(plat::SendToPrinter({PrinterKind::File, file.string()}, bytes, pauses, 100, error)) << error;
  EXPECT_EQ(Read(file), bytes);
  // Looked at before the second send, so that it counts the file's pauses alone: one of 100 for
  // each of the two entries.
  EXPECT_EQ(sounds_.pauses, (std::vector<int>{100, 100}));

  const fs::path piped = dir_ / "piped.prn";
  // The quotes keep the path one word for the shell. Reading the file straight afterwards relies
  // on SendToPrinter waiting until the command has ended.
  ASSERT_TRUE(plat::SendToPrinter({PrinterKind::Command, "cat > '" + piped.string() + "'"}, bytes, pauses, 100, error)) << error;
  EXPECT_EQ(Read(piped), bytes);
}

TEST_F(PrinterDestinationTest, ACommandsOwnOutputStaysOffTheScreen) {
  const std::vector<std::uint8_t> bytes = {'x', 'y'};
  std::string error;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // The command writes to both streams: cat repeats the printed bytes, and the two echoes add a
  // line to each.
  const bool sent = plat::SendToPrinter({PrinterKind::Command, "cat; echo request id is lp-1; echo warning >&2"}, bytes, {}, 100, error);
  // Both captures end before the first EXPECT, so that a failure message is not swallowed by them.
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(sent) << error;
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
}

TEST_F(PrinterDestinationTest, FailuresAreReported) {
  // 1 << 20 is 1,048,576 bytes. A short stream could fit into the pipe's buffer, and writing to a
  // command that never reads would then seem to succeed.
  const std::vector<std::uint8_t> bytes(1 << 20, 'x');  // more than a pipe holds
  std::string error;
  EXPECT_FALSE(plat::SendToPrinter({PrinterKind::File, (dir_ / "no" / "x.prn").string()}, bytes, {}, 100, error));
  EXPECT_NE(error.find("x.prn"), std::string::npos) << error;
  // A device that is not there is not made as a file, even where one could be.
  const fs::path device = dir_ / "lp0";
  // The directory exists, so opening with creation would have succeeded and left a plain file
  // called lp0.
  EXPECT_FALSE(plat::SendToPrinter({PrinterKind::Device, device.string()}, bytes, {}, 100, error));
  EXPECT_FALSE(fs::exists(device));
  error.clear();
  // This command reads everything before it fails, so the error must come from its exit status and
  // not from a failed write.
  EXPECT_FALSE(plat::SendToPrinter({PrinterKind::Command, "cat > /dev/null; echo no paper >&2; exit 3"}, bytes, {}, 100, error));
  EXPECT_NE(error.find("status 3"), std::string::npos) << error;
  EXPECT_NE(error.find("no paper"), std::string::npos) << error;  // what the command said
  // A command that reads nothing: the program survives the broken pipe and says so.
  error.clear();
  // Here the exit status is 0, so only the failed write can reveal the loss. An unhandled SIGPIPE
  // would end the whole test program.
  EXPECT_FALSE(plat::SendToPrinter({PrinterKind::Command, "true"}, bytes, {}, 100, error));
  EXPECT_FALSE(error.empty());
}

// ---- the page picture -----------------------------------------------------------------------

constexpr int kMargin = 90;  // a quarter inch at 360 dpi

std::vector<std::pair<int, int>> InkedDotCorners(const plat::PrinterPage& page) {
  // The top left corner of every inked 5×5 dot (a pixel inked with no ink left of it and above it).
  std::vector<std::pair<int, int>> corners;
  // Going row by row lists the corners by y and then x, the order the expected lists follow. Ink
  // is also asked about column -1 and row -1, so it must accept points just outside the page.
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x)
      if (page.Ink(x, y) && !page.Ink(x - 1, y) && !page.Ink(x, y - 1)) corners.emplace_back(x - kMargin, y - kMargin);
  return corners;
}

TEST(PrinterPage, DotsLandAtTheirColumnDensityAndLineSpacing) {
  using P = std::vector<std::pair<int, int>>;
  // Positions are pixels at 360 dpi with the margin taken off. A pin step is 360 / 72 = 5 pixels,
  // so 0xA0, the first and third pins, gives rows 0 and 10. Line spacing 24 gives 360 × 24 / 216 =
  // 40. The two bytes after the density are the column count, low byte first.
  struct Case {
    std::vector<std::uint8_t> stream;
    P corners;
  } cases[] = {
      {{27, 'K', 1, 0, 0x80}, P{{0, 0}}},                        // top pin of the first column
      {{27, 'K', 1, 0, 0x01}, P{{0, 35}}},                       // the eighth pin, 7/72 inch down
      {{27, 'K', 3, 0, 0x80, 0x00, 0x80}, P{{0, 0}, {12, 0}}},   // 60 dpi: 6 pixels a column
      {{27, '*', 6, 3, 0, 0x80, 0x00, 0x80}, P{{0, 0}, {8, 0}}},  // 90 dpi: 4 pixels
      {{27, 'K', 1, 0, 0xA0}, P{{0, 0}, {0, 10}}},               // pins 1/72 inch apart
      {{27, 'K', 1, 0, 0x80, 27, '3', 24, 13, 10, 27, 'K', 1, 0, 0x80}, P{{0, 0}, {0, 40}}},  // 24/216 inch
      {{27, 'K', 1, 0, 0x80, 27, '2', 13, 10, 27, 'K', 1, 0, 0x80}, P{{0, 0}, {0, 60}}},      // 1/6 inch
      {{27, 'K', 1, 0, 0x80, 10, 27, 'K', 1, 0, 0x80}, P{{0, 0}, {6, 60}}},  // LF alone keeps the column
  };
  for (const Case& c : cases) EXPECT_EQ(InkedDotCorners(plat::RenderPrinterPage(c.stream)), c.corners);
}

TEST(PrinterPage, TextAdvancesTenCharactersAnInch) {
  const std::vector<std::uint8_t> blankThenDot = {' ', ' ', 27, 'K', 1, 0, 0x80};
  // A character is 360 / 10 = 36 pixels wide, so two blanks put the dot at 72.
  EXPECT_EQ(InkedDotCorners(plat::RenderPrinterPage(blankThenDot)), (std::vector<std::pair<int, int>>{{72, 0}}));
  const plat::PrinterPage letter = plat::RenderPrinterPage(std::vector<std::uint8_t>{'H'});
  int ink = 0;
  for (std::uint8_t v : letter.ink) ink += v;
  // More than 100 inked pixels is more than four separate 5×5 dots, which rules out a blank or
  // nearly blank letter.
  EXPECT_GT(ink, 100);
  EXPECT_LE(letter.width, 36 + 2 * kMargin);
}

TEST_F(PrinterDestinationTest, ThePageIsWrittenAsAOneBitPng) {
  const std::vector<std::uint8_t> stream = {'N', 'V', 13, 10, 27, '*', 6, 2, 0, 0xFF, 0x81};
  const plat::PrinterPage page = plat::RenderPrinterPage(stream);
  const fs::path file = dir_ / "page.png";
  ASSERT_TRUE(plat::WritePrinterPagePng(file.string(), page));

  std::FILE* f = std::fopen(file.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_read_info(png, info);
  EXPECT_EQ(png_get_image_width(png, info), static_cast<png_uint_32>(page.width));
  EXPECT_EQ(png_get_image_height(png, info), static_cast<png_uint_32>(page.height));
  EXPECT_EQ(png_get_bit_depth(png, info), 1);
  // Must be set before the first row is read. Without it libpng packs eight pixels into a byte,
  // and indexing row by x would look at the wrong ones.
  png_set_packing(png);  // one byte a pixel: 0 black, 1 white
  std::vector<png_byte> row(static_cast<std::size_t>(page.width));
  int mismatches = 0;
  for (int y = 0; y < page.height; ++y) {
    png_read_row(png, row.data(), nullptr);
    // Counted rather than expected pixel by pixel, so that a wrong picture gives one failure and
    // the reader and file are still released.
    for (int x = 0; x < page.width; ++x) mismatches += (row[static_cast<std::size_t>(x)] == 0) != page.Ink(x, y);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  EXPECT_EQ(mismatches, 0);
  // The writer does not create a missing directory; it returns false.
  EXPECT_FALSE(plat::WritePrinterPagePng((dir_ / "no" / "page.png").string(), page));
}

}  // namespace
}  // namespace nv
