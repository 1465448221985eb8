// The Arabic parts screen: its refusal without a computed radix, and parts, marks and aspect
// lines drawn exclusive-or so that every key pressed twice leaves the picture as it was.
#include <gtest/gtest.h>

#include "chart/arabic_parts.h"
#include "chart/aspects.h"
#include "chart/parts_graphic.h"
#include "graphics/glyph_files.h"
#include "graphics/user_notice.h"
#include "graphics/wheel_geometry.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/keys.h"
#include "settings/settings.h"
#include "shell/program.h"

using nv::engine::Ascendant, nv::engine::ChartSlot, nv::engine::Moon, nv::engine::NotComputed,
      nv::engine::PlanetNode, nv::engine::Saturn, nv::engine::Sun;

using nv::gfx::LoadGlyphs, nv::gfx::SetNoticeHandler, nv::gfx::TryInitGraphics;

using nv::chart::ChartScreenSettingsOf, nv::chart::LoadParsText, nv::chart::ParsGraphic,
      nv::chart::ReleaseParsEntries;

namespace nv {
namespace {

namespace gr = plat::gr;

std::vector<std::string>& Noticed() {
  static std::vector<std::string> lines;
  return lines;
}

class PartsGraphicTest : public ::testing::Test {
 protected:
  shell::Program program_;  // the test's own program, current while it runs
  shell::CurrentProgramScope current_{program_};
  void SetUp() override {
    plat::ResetConsole();
    gr::ResetGraph();
    ASSERT_TRUE(TryInitGraphics(program_.settings.VgaScreen));
    LoadGlyphs(program_.settings.TableDir);
    Noticed().clear();
    SetNoticeHandler([](std::string_view, const std::vector<std::string>& lines) { Noticed() = lines; });
    ChartSlot& s = program_.slots[1];
    s.Tag = 1;
    s.ObjectOn.fill(0);
    s.Position.fill(NotComputed);
    const std::pair<int, double> objects[] = {{Sun, 10}, {Moon, 130}, {Saturn, 250}, {Ascendant, 70}, {PlanetNode, 33}};
    for (auto [o, lon] : objects) {
      s.ObjectOn[static_cast<std::size_t>(o)] = 1;
      s.Position[static_cast<std::size_t>(o)] = lon;
    }
    // Fortune by day = Asc + Moon − Sun = 190: a trine to the Moon's 130? no, 60: a sextile.
    ASSERT_EQ(LoadParsText(program_.parts, "Fortune P1+Sel-Sol\r\nSpirit P1+Sol-Sel\r\nFather P1+Sat-Sol\r\n", program_.slots[1], program_.settings.NextHouseDegrees), 3);
  }
  void TearDown() override {
    SetNoticeHandler(nullptr);
    ReleaseParsEntries(program_.parts);
    gr::ResetGraph();
  }
  static std::vector<std::uint8_t> After(std::initializer_list<std::uint16_t> keys) {
    plat::PushKeys(keys);
    ParsGraphic(nv::shell::CurrentProgram().slots[1], nv::shell::CurrentProgram().parts, nv::shell::CurrentProgram().aspectMatrix, ChartScreenSettingsOf(nv::shell::CurrentProgram().settings, nv::shell::CurrentProgram().orbs));
    return plat::Graphics().pixels;
  }
};

TEST_F(PartsGraphicTest, EveryKeyTwiceLeavesThePictureAsItWas) {
  const auto start = After({key::Esc});
  EXPECT_EQ(plat::CurrentMode(), plat::DisplayMode::Text);
  EXPECT_EQ(program_.slots[1].Position[PlanetNode], 33);  // the borrowed position is given back
  EXPECT_NE(After({key::Up, key::Esc}), start);
  EXPECT_EQ(After({key::Up, key::Down, key::Esc}), start);
  EXPECT_EQ(After({key::Down, key::Esc}), start);  // nothing below part 0
  EXPECT_NE(After({key::Enter, key::Esc}), start);
  EXPECT_EQ(After({key::Enter, key::Enter, key::Esc}), start);
  EXPECT_NE(After({key::Del, key::Esc}), start);
  EXPECT_EQ(After({key::Del, key::Del, key::Esc}), start);
  EXPECT_NE(After({key::Ins, key::Esc}), start);  // part 0 now with its aspect lines
  EXPECT_EQ(After({key::Ins, key::Ins, key::Esc}), start);
  // With the aspects on, stepping through the parts and back leaves no stray lines.
  const auto withAspects = After({key::Ins, key::Esc});
  EXPECT_EQ(After({key::Ins, key::Up, key::Up, key::Up, key::Down, key::Down, key::Esc}), withAspects);
}

TEST_F(PartsGraphicTest, RefusedUntilTheRadixIsComputed) {
  program_.slots[1].Position[Sun] = NotComputed;
  gr::ClearDevice();
  plat::PushKeys({key::Esc});
  ParsGraphic(program_.slots[1], program_.parts, program_.aspectMatrix, ChartScreenSettingsOf(program_.settings, program_.orbs));
  ASSERT_EQ(Noticed().size(), 1u);
  EXPECT_EQ(cp866::ToUtf8(Noticed()[0]), "Инициируйте карту (Alt-F3) !");
  EXPECT_EQ(plat::ReadKey(), key::Esc);  // the key was not taken by a screen
}

}  // namespace
}  // namespace nv
