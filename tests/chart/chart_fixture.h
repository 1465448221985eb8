// A small fixture for the chart tests: a program object of its own (current while the test
// runs, so that what still reads the current program reads this one), every object of every
// slot off, and helpers to place objects in a slot.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "chart/aspects.h"
#include "engine/chart_slot.h"
#include "settings/settings.h"
#include "shell/program.h"

namespace nv::test {

inline constexpr std::uint32_t KindBit(int kind) { return 1u << kind; }

class ChartFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int s = 1; s <= engine::kSlotCount; ++s) {
      program_.slots[s].ObjectOn.fill(engine::kOff);
      program_.slots[s].Position.fill(engine::NotComputed);
      program_.slots[s].EclLatitude.fill(0.0);
    }
  }
  // Object obj of slot at longitude lon (and latitude lat), switched on with the given value.
  void Put(int slot, int obj, double lon, std::uint8_t on = engine::kOn, double lat = 0.0) {
    program_.slots[slot].ObjectOn[obj] = on;
    program_.slots[slot].Position[obj] = lon;
    if (obj < engine::kBodyCount) program_.slots[slot].EclLatitude[obj] = lat;
  }
  void SearchOnly(std::uint32_t set) { program_.settings.AspectSet = set; }

  shell::Program program_;
  shell::CurrentProgramScope current_{program_};
};

// Runs a test body inside an empty temporary directory that is also the shipped data directory,
// so that no data file is found unless the test writes it.
class TempDirFixture : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    old_ = std::filesystem::current_path();
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / ("nv_chart_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "shipped");
    std::filesystem::current_path(dir_);
    ::setenv("NUVESTRA_DATA", (dir_ / "shipped").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("NUVESTRA_DATA");
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    ChartFixture::TearDown();
  }
  std::filesystem::path old_, dir_;
};

}  // namespace nv::test
