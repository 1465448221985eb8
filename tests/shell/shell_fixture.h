// Every shell test works on a program object of its own, current while it runs (the screens
// reach it so), and starts from the start-up state of the devices and leaves them so.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "tests/support/system_zone.h"

namespace nv::test {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::ResetProgramState();
    plat::FixClock({2026, 3, 1, 9, 0, 0, 0}, true);  // 12:00 on the clock row in Moscow
  }
  void TearDown() override {
    shell::ResetProgramState();
    plat::UseSystemClock();
  }
  shell::Program program_;
  shell::CurrentProgramScope current_{program_};
  SystemZone zone_{"Europe/Moscow"};
};

// A shell test run in an empty directory of its own that is also the shipped data directory,
// so that no data file is found unless the test writes it into dir_.
class EmptyDataDirTest : public ShellTest {
 protected:
  explicit EmptyDataDirTest(std::string name) : name_(std::move(name)) {}
  void SetUp() override {
    ShellTest::SetUp();
    old_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() / (name_ + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    ::setenv("NUVESTRA_DATA", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("NUVESTRA_DATA");
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    ShellTest::TearDown();
  }
  std::filesystem::path old_, dir_;

 private:
  std::string name_;
};

}  // namespace nv::test
