// The fixture of the rectification tests: a program object of its own (current while the test
// runs), and its radix (slot 1) with every object off, into which a test puts the objects it
// needs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "chart/aspects.h"
#include "engine/chart_slot.h"
#include "settings/settings.h"
#include "shell/program.h"

namespace nv::techniques {

class RadixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ChartSlot& r = program_.slots[1];
    r.ObjectOn.fill(engine::kOff);
    r.Position.fill(engine::NotComputed);
  }
  // Object `object` of the radix at `longitude`, switched on with `on`.
  void Put(int object, double longitude, std::uint8_t on = engine::kOn) {
    program_.slots[1].ObjectOn[static_cast<std::size_t>(object)] = on;
    program_.slots[1].Position[static_cast<std::size_t>(object)] = longitude;
  }

  shell::Program program_;
  shell::CurrentProgramScope current_{program_};
};

}  // namespace nv::techniques
