// F5 on the chart screen of a known chart: the printed picture decodes back to the screen,
// five printer dots for four screen pixels, and the listing follows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <unistd.h>

#include "chart/aspects.h"
#include "shell/chart_screen/chart_screen.h"
#include "chart/print_stream.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "graphics/glyph_files.h"
#include "graphics/user_notice.h"
#include "graphics/wheel_geometry.h"
#include "platform/console.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/keys.h"
#include "platform/printer/printer.h"
#include "platform/text_screen.h"
#include "print_escp_decoder.h"
#include "print_front_end.h"
#include "settings/settings.h"
#include "shell/program.h"

using nv::engine::ChartSlot, nv::engine::ClearPositions, nv::engine::ComputeChartObjects, nv::engine::kObjectCount;

using nv::gfx::LoadGlyphs, nv::gfx::SetNoticeHandler, nv::gfx::TryInitGraphics;

using nv::shell::ChartScreen, nv::chart::ChartScreenSettingsOf;

namespace nv {
namespace {

namespace fs = std::filesystem;

void NoticeWithoutKey(std::string_view, const std::vector<std::string>&) {}

class PrintChartScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::ResetConsole();
    plat::ResetScreen();
    plat::gr::ResetGraph();
    plat::ResetPrinterDestination();
    // F5, then (after the print has discarded what was typed meanwhile) Esc.
    plat::InstallBackend(std::make_unique<test::PrintFrontEnd>(sounds_, std::deque<std::uint16_t>{key::F(5), key::Esc}));
    ASSERT_TRUE(TryInitGraphics(program_.settings.VgaScreen));
    LoadGlyphs(program_.settings.TableDir);
    plat::gr::RestoreCrtMode();
    SetNoticeHandler(NoticeWithoutKey);
    file_ = fs::temp_directory_path() / ("nv_print_screen_" + std::to_string(::getpid()) + ".prn");
    plat::SetPrinterDestination(file_.string());

    // Moscow, 17 May 1990, 9:30 UT, with the planets, the angles and the cusps.
    ChartSlot& s = program_.slots[1];
    s.Tag = 1;
    s.Name = "Known^Chart";
    SetCalendar(s, {1990, 5, 17, 9.5});
    s.Latitude = 55.75, s.Longitude = 37.6;
    const char* on = "1111111111199999999999990000000";
    for (int i = 0; i < kObjectCount; ++i) s.ObjectOn[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(on[i] - '0');
    ClearPositions(program_.slots[1]);
    ComputeChartObjects(s, ChartOptionsOf(program_.settings));
  }
  void TearDown() override {
    SetNoticeHandler(nullptr);
    plat::ResetPrinterDestination();
    plat::gr::ResetGraph();
    plat::ResetConsole();
    fs::remove(file_);
    fs::remove(fs::path(file_).replace_extension(".png"));
  }
  std::vector<std::uint8_t> Printed() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path file_;
  test::PrintSounds sounds_;
  shell::Program program_;
  shell::CurrentProgramScope current_{program_};  // for what still reads the current program
};

TEST_F(PrintChartScreenTest, ThePictureIsTheScreenFiveDotsForFourPixels) {
  ChartScreen(program_, 1, true, ChartScreenSettingsOf(program_.settings, program_.orbs));
  const plat::Framebuffer& screen = plat::Graphics();  // the picture stays after the screen
  const auto ops = test::DecodeEscp(Printed());
  const test::DotImage img = test::PictureDots(ops);
  ASSERT_EQ(img.rows, 496);
  ASSERT_EQ(img.columns, 768);

  int wrong = 0, inked = 0;
  for (int r = 0; r < img.rows; ++r)
    for (int i = 0; i < img.columns; ++i) {
      const bool lit = screen.Get(i - i / 5, r - r / 5) != 0;
      wrong += img.At(r, i) != lit;
      inked += lit;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(inked, 10000);

  // The wheel's ring across its horizontal diameter: 5 dots for every 4 pixels.
  const int centreY = 175;
  auto span = [](auto lit, int n) {
    int first = -1, last = -1;
    for (int k = 0; k < n; ++k)
      if (lit(k)) {
        if (first < 0) first = k;
        last = k;
      }
    return last - first;
  };
  const int pixels = span([&](int x) { return screen.Get(x, centreY) != 0; }, 615);
  const int dots = span([&](int i) { return img.At(centreY + centreY / 4, i); }, 768);
  EXPECT_NEAR(dots, pixels * 5 / 4, 1);

  // The listing after the picture: one object glyph run per listed object of the chart.
  int listed = 0;
  for (const auto& op : ops) listed += op.kind == test::EscpOp::Text && op.text == "     ";
  EXPECT_EQ(listed, 17);  // Sun..Pluto, AC, IC, node, cusps 2, 3, 5, 6
  EXPECT_TRUE(fs::exists(fs::path(file_).replace_extension(".png")));
  EXPECT_EQ(sounds_.pauses.size(), 17u);
}

}  // namespace
}  // namespace nv
