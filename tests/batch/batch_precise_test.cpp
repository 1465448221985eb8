// The batch chart with the precise source: the mark of its source and Pluto of 24 December 2026
// as swetest gives it (304.1218454° at 0 h UT). Skipped where the precise module is not built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "precise/precise_module.h"
#include "tests/batch/batch_run.h"

namespace nv::shell {
namespace {

constexpr double kSwetestPluto = 304.1218454;

double PlutoOfChartText(const std::string& text) {
  const std::size_t row = text.find("\n 9  ");
  if (row == std::string::npos) return -1;
  const std::size_t number = text.find_first_of("0123456789", text.find_first_of(" ", row + 6));
  return std::atof(text.c_str() + number);
}

TEST(BatchPrecise, TheChartOf2026NamesItsSourceAndHasPlutoAsSwetest) {
  if (!plat::PreciseEphemerisOnce().ephemeris) GTEST_SKIP() << plat::PreciseEphemerisOnce().error;
  const BatchRun precise = Batch({"--chart", "Test 24.12.2026.0:00(0,0)", "--ephemeris-source", "precise"});
  const BatchRun theory = Batch({"--chart", "Test 24.12.2026.0:00(0,0)"});
  ASSERT_EQ(precise.code, 0) << precise.err;
  EXPECT_NE(precise.out.find("\nephemeris: precise (Swiss Ephemeris"), std::string::npos) << precise.out;
  EXPECT_NE(theory.out.find("\nephemeris: theory\n"), std::string::npos) << theory.out;
  EXPECT_NEAR(PlutoOfChartText(precise.out), kSwetestPluto, 0.001) << precise.out;
  // The theory's Pluto from its elements is some 0.7° away.
  EXPECT_GT(std::abs(PlutoOfChartText(theory.out) - kSwetestPluto), 0.5);
}

TEST(BatchPrecise, TheEphemerisOnSeveralThreadsIsThatOfOne) {
  // The threads of the parts read the same ephemeris files: each keeps the library's state of
  // its own.
  if (!plat::PreciseEphemerisOnce().ephemeris) GTEST_SKIP() << plat::PreciseEphemerisOnce().error;
  auto rows = [](const char* jobs) {
    return Batch({"--ephemeris", "X 1.1.1900.0:00(0,0)", "--step", "5", "--count", "2000", "--objects",
                  "1111111111000010000000000101000", "--format", "csv", "--ephemeris-source", "precise", "--jobs", jobs});
  };
  const BatchRun one = rows("1"), several = rows("8");
  ASSERT_EQ(one.code, 0) << one.err;
  ASSERT_EQ(several.code, 0) << several.err;
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 2001);
  EXPECT_TRUE(one.out == several.out) << "the rows of several threads differ from those of one";
}

TEST(BatchPrecise, TheReportHasTheSourcesLineOnlyUnderThePreciseSource) {
  if (!plat::PreciseEphemerisOnce().ephemeris) GTEST_SKIP() << plat::PreciseEphemerisOnce().error;
  const char* record = "Test 24.12.2026.0:00(55.45,37.35)";
  const BatchRun precise = Batch({"--report", record, "--utf8", "--ephemeris-source", "precise"});
  const BatchRun theory = Batch({"--report", record, "--utf8"});
  ASSERT_EQ(precise.code, 0) << precise.err;
  ASSERT_EQ(theory.code, 0) << theory.err;
  EXPECT_NE(precise.out.find("\n  Эфемериды: Swiss Ephemeris"), std::string::npos) << precise.out.substr(0, 400);
  EXPECT_EQ(theory.out.find("Эфемериды"), std::string::npos);
}

}  // namespace
}  // namespace nv::shell
