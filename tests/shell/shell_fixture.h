// Every shell test starts from the start-up state of the program and leaves it so.
#pragma once

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "shell/program_state.h"

namespace nv::test {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::ResetProgramState();
    plat::FixClock({2026, 3, 1, 12, 0, 0, 0}, true);
  }
  void TearDown() override {
    shell::ResetProgramState();
    plat::UseSystemClock();
  }
};

}  // namespace nv::test
