// The fixture of the rectification tests: settings, slots and aspect state back to their
// start-up values around each test, and a radix (slot 1) with every object off, into which a
// test puts the objects it needs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "chart/aspects.h"
#include "engine/chart_slot.h"
#include "settings/settings.h"
#include "shell/program_bridge.h"

namespace nv::techniques {

class RadixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    engine::ChartSlot& r = engine::ChartSlots()[1];
    r.ObjectOn.fill(engine::kOff);
    r.Position.fill(engine::NotComputed);
  }
  void TearDown() override { Reset(); }
  // Object `object` of the radix at `longitude`, switched on with `on`.
  static void Put(int object, double longitude, std::uint8_t on = engine::kOn) {
    engine::ChartSlots()[1].ObjectOn[static_cast<std::size_t>(object)] = on;
    engine::ChartSlots()[1].Position[static_cast<std::size_t>(object)] = longitude;
  }

 private:
  static void Reset() {
    chart::ResetAspectState();
    ResetSettings();
    engine::ResetChartSlots();
  }
};

}  // namespace nv::techniques
