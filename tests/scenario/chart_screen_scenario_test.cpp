// Scenarios of the chart screen in the real program: the wheel of the start-up radix as PNG,
// its orientation, the F1 pages, the overlay, the two-chart screen and the print.
#include <gtest/gtest.h>
#include <png.h>

#include "platform/graph/framebuffer.h"
#include "run_script.h"
#include "settings/settings.h"
#include "shell/config_file.h"
#include "shell/program.h"

namespace nv::test {
namespace {

// A dumped graphics screen as EGA colour numbers (empty when it cannot be read).
struct Picture {
  int width = 0, height = 0;
  std::vector<int> colours;
  int At(int x, int y) const { return colours[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const Picture&) const = default;
};

Picture ReadPicture(const std::filesystem::path& path) {
  Picture pic;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return pic;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return pic;
  pic.width = static_cast<int>(image.width);
  pic.height = static_cast<int>(image.height);
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    const std::uint32_t c = (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
    int colour = -1;
    for (int k = 0; k < 16; ++k)
      if (plat::kEgaPalette[static_cast<std::size_t>(k)] == c) colour = k;
    pic.colours.push_back(colour);
  }
  return pic;
}

// The start-up radix (the fixed clock, the default place) and its chart screen.
constexpr const char* kOpenWheel = "Esc\nAlt-F3\ndump wheel\n";
// The wheel's centre row and the left end of the ring on the EGA screen.
constexpr int kCentreRow = 178, kCentreX = 320;

TEST(ChartScreenScenario, AscendantPointsHorizontallyToTheLeft) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kOpenWheel) + "Esc\ndump back\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const Picture wheel = ReadPicture(run.dir / "wheel.png");
  ASSERT_EQ(wheel.width, 640);
  ASSERT_EQ(wheel.height, 350);
  // The cusp pointer of the ascendant: yellow from radius 210 to 260 along the centre row.
  for (int x = kCentreX - 260; x <= kCentreX - 210; ++x) EXPECT_EQ(wheel.At(x, kCentreRow) & 14, 14) << x;
  EXPECT_EQ(wheel.At(kCentreX - 261, kCentreRow), 0);
  // Back on the main screen after Esc, without a picture.
  EXPECT_FALSE(std::filesystem::exists(run.dir / "back.png"));
  EXPECT_EQ(run.Text("back", 25, 1, 6), "Alt-F3");
}

TEST(ChartScreenScenario, AriesIsAtTheLeftWhenTheWheelIsNotTurned) {
  shell::Program program;
  program.settings.OrientOnAsc = false;
  shell::ConfigRecord record{};
  ASSERT_TRUE(shell::EncodeConfiguration(program, record));
  RunOptions options;
  options.files["Nuvestra.cfg"] = std::string(record.begin(), record.end());
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kOpenWheel) + "Esc\nAlt-X\n", options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const Picture wheel = ReadPicture(run.dir / "wheel.png");
  ASSERT_EQ(wheel.width, 640);
  // The boundary of Aries and Pisces crosses the whole ring at the left, in white.
  int white = 0;
  for (int x = kCentreX - 225; x <= kCentreX - 165; ++x) white += wheel.At(x, kCentreRow) == 15;
  EXPECT_GE(white, 55);
}

TEST(ChartScreenScenario, ObjectWindowPagesAndClosesBackToTheWheel) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kOpenWheel) +
                                                 "F1\ndump p1\nF1\ndump p2\nF1\ndump p3\nF1\ndump p4\nCtrl-F1\ndump closed\n"
                                                 "F2\ndump f2\nF1\ndump f2f1\nCtrl-F1\ndump f2cf1\nEsc\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const Picture wheel = ReadPicture(run.dir / "wheel.png"), p1 = ReadPicture(run.dir / "p1.png"),
                p2 = ReadPicture(run.dir / "p2.png"), p3 = ReadPicture(run.dir / "p3.png");
  ASSERT_EQ(wheel.width, 640);
  EXPECT_NE(p1, wheel);
  EXPECT_NE(p2, p1);  // the second page of the 26 objects of the radix
  // Then the first again: the same lines, in a frame now white (a page drawn over a page).
  for (int y = 7; y <= 328; ++y)
    for (int x = 7; x <= 213; ++x) ASSERT_EQ(p3.At(x, y), p1.At(x, y)) << x << "," << y;
  EXPECT_EQ(p1.At(6, 100), 10);
  EXPECT_EQ(p3.At(6, 100), 15);
  EXPECT_EQ(ReadPicture(run.dir / "p4.png"), p2);
  EXPECT_EQ(ReadPicture(run.dir / "closed.png"), wheel);
  // F1 and Ctrl-F1 do nothing while F2's window is open.
  EXPECT_EQ(ReadPicture(run.dir / "f2f1.png"), ReadPicture(run.dir / "f2.png"));
  EXPECT_EQ(ReadPicture(run.dir / "f2cf1.png"), ReadPicture(run.dir / "f2.png"));
}

TEST(ChartScreenScenario, OverlayTwiceLeavesTheWheelAsItWas) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kOpenWheel) + "text P\ndump o1\ntext p\ndump o2\nEsc\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const Picture wheel = ReadPicture(run.dir / "wheel.png");
  EXPECT_NE(ReadPicture(run.dir / "o1.png"), wheel);
  EXPECT_EQ(ReadPicture(run.dir / "o2.png"), wheel);
}

TEST(ChartScreenScenario, TwoChartScreenListsAspectsButIgnoresF3) {
  // F4, the first item (the transit menu), its fourth row " Графика".
  ScriptRun run = RunScript(NV_NUVESTRA_EXE,
                            "Esc\nF4\nEnter\nDown\nDown\nDown\nEnter\ndump two\nF3\ndump f3\nF4\ndump f4\n"
                            "Ctrl-F4\ndump closed\nEsc\nEsc\nEsc\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const Picture two = ReadPicture(run.dir / "two.png");
  ASSERT_EQ(two.width, 640);
  EXPECT_EQ(ReadPicture(run.dir / "f3.png"), two);
  const Picture f4 = ReadPicture(run.dir / "f4.png");
  EXPECT_NE(f4, two);
  EXPECT_EQ(f4.At(451, 100), 10);  // the window's green frame at (450, 5)-(637, 330), 1 pixel in
  EXPECT_EQ(ReadPicture(run.dir / "closed.png"), two);
}

TEST(ChartScreenScenario, F5PrintsIntoThePrinterFileDrawsThePageAndSaysWhere) {
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, std::string(kOpenWheel) + "F5\ndump printed\nEsc\nEsc\nAlt-X\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string printed = run.ReadFile("PRINTER.PRN");
  ASSERT_GT(printed.size(), 62u * 775u);
  EXPECT_EQ(printed.substr(0, 5), std::string("\x1B@\x1B" "3\x18"));
  const Picture page = ReadPicture(run.dir / "PRINTER.png");
  EXPECT_GT(page.height, 400);
  const std::string message = run.ReadFile("printed.txt");
  EXPECT_NE(message.find("PRINTER.PRN"), std::string::npos) << message;
  EXPECT_NE(message.find("PRINTER.png"), std::string::npos) << message;
}

}  // namespace
}  // namespace nv::test
