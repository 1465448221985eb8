// A started EGA graphics screen with the shipped glyphs, and a program object of the test's own
// (current while it runs) with fresh slots and settings.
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
#include "shell/program.h"

namespace nv {

class WheelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::ResetConsole();
    plat::gr::ResetGraph();
    ASSERT_TRUE(gfx::TryInitGraphics(program_.settings.VgaScreen));
    gfx::LoadGlyphs(program_.settings.TableDir);
    plat::gr::ClearDevice();
  }
  void TearDown() override { plat::gr::ResetGraph(); }

  // A slot with only the given objects on, at the given longitudes.
  void PlaceObjects(int slot, std::uint8_t tag, std::initializer_list<std::pair<int, double>> objects) {
    engine::ChartSlot& s = program_.slots[slot];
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

  shell::Program program_;
  shell::CurrentProgramScope current_{program_};
};

}  // namespace nv
