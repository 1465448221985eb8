// The Hoff table from the chart slots: bodies switched off are computed for the table without
// touching the slot, and the earthly scheme reads the houses of the slot.
#include <gtest/gtest.h>

#include "engine/chart_slot.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/techniques/hoff_command.h"
#include "tests/batch/petrov_radix.h"
#include "tests/shell/shell_fixture.h"

using nv::engine::NotComputed, nv::engine::Pluto, nv::engine::Sun,
      nv::engine::kObjectCount, nv::engine::kOff, nv::engine::kOn;

using nv::chart::HoffPass, nv::chart::kHoffEarthly, nv::chart::kHoffRows;

namespace nv::test {
namespace {

class HoffCommandTest : public ShellTest {
 protected:
  // The Sun and every other object switched to `objects`.
  void PutPetrovWith(std::uint8_t objects) {
    std::array<std::uint8_t, kObjectCount> on{};
    on.fill(objects);
    on[Sun] = kOn;
    PutPetrov(program_, on);
  }
};

TEST_F(HoffCommandTest, BodiesSwitchedOffAreComputedForTheTableOnly) {
  PutPetrovWith(kOn);
  const HoffPass full = shell::HoffPassOfChart(program_.slots[1], ChartOptionsOf(program_.settings), true);
  EXPECT_EQ(shell::HoffOfSlots(program_, kHoffEarthly).Rows[1].NumberA, 4);  // the Sun in house 4
  PutPetrovWith(kOff);  // the Sun alone
  const HoffPass sunOnly = shell::HoffPassOfChart(program_.slots[1], ChartOptionsOf(program_.settings), false);
  for (int i = 0; i < kHoffRows; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(sunOnly.Position[i], full.Position[i], 1e-6);  // a slot stores its positions rounded
    EXPECT_EQ(sunOnly.Direct[i], full.Direct[i]);
  }
  EXPECT_EQ(program_.slots[1].Position[Pluto], NotComputed);  // the slot is as it was
  EXPECT_NEAR(full.Position[9], 183.5831, 1e-4);            // Pluto, retrograde in March 1973
  EXPECT_FALSE(full.Direct[9]);
  // The houses of the Sun (row 1) and the Moon (row 0).
  EXPECT_EQ(full.House[1], 4);
  EXPECT_EQ(full.House[0], 8);
}

}  // namespace
}  // namespace nv::test
