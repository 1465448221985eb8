// A started EGA graphics screen with the shipped glyphs and fresh slots and settings.
#pragma once

#include <gtest/gtest.h>

#include "engine/chart_slot.h"
#include "graphics/glyph_files.h"
#include "graphics/wheel_drawing.h"
#include "graphics/wheel_geometry.h"
#include "platform/console.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "settings/settings.h"
#include "shell/program_bridge.h"

namespace nv {

class WheelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::ResetConsole();
    plat::gr::ResetGraph();
    engine::ResetChartSlots();
    ResetSettings();
    ASSERT_TRUE(gfx::TryInitGraphics(TheSettings().VgaScreen));
    gfx::LoadGlyphs(TheSettings().TableDir);
    plat::gr::ClearDevice();
  }
  void TearDown() override { plat::gr::ResetGraph(); }

  // A slot with only the given objects on, at the given longitudes.
  static void PlaceObjects(int slot, std::uint8_t tag, std::initializer_list<std::pair<int, double>> objects) {
    engine::ChartSlot& s = engine::ChartSlots()[slot];
    s.Tag = tag;
    s.ObjectOn.fill(0);
    s.Position.fill(engine::NotComputed);
    for (auto [object, lon] : objects) {
      s.ObjectOn[static_cast<std::size_t>(object)] = 1;
      s.Position[static_cast<std::size_t>(object)] = lon;
    }
  }
  static int Count(int colour) {
    int n = 0;
    for (auto p : plat::Graphics().pixels) n += (p == colour);
    return n;
  }
  static int Pixel(gfx::ScreenPoint p) { return plat::Graphics().Get(p.x, p.y); }
};

}  // namespace nv
