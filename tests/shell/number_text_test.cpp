// The batch output's number writer against printf, whose forms the ephemeris files have always
// had: the same digits for every value, including the exact halves where rounding could differ.
#include "shell/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace nv::shell {
namespace {

std::string Printf(double x, int width, int precision) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%*.*f", width, precision, x);
  return buf;
}

TEST(BatchNumbers, FixedDigitsAreThoseOfPrintf) {
  struct Case {
    double x;
    int width, precision;
  };
  const Case cases[] = {
      {0, 0, 6},          {-0.0, 0, 6},         {359.9999999, 0, 6}, {359.99999949, 10, 4}, {0.0078125, 0, 6},
      {0.0234375, 0, 6},  {2.5, 0, 0},          {3.5, 0, 0},         {1.125, 0, 2},         {-1.125, 8, 2},
      {1e9, 10, 4},       {-0.00004, 10, 4},    {123.456, 3, 1},     {0.9000273785, 0, 10}, {1e300, 0, 2},
      {NAN, 10, 4},       {INFINITY, 0, 6},     {-INFINITY, 10, 4},  {0.5, 0, 0},           {1.5, 0, 0},
      {-1e-7, 0, 6},      {0.0000005, 0, 6},    {2.5e-11, 0, 10},    {1e-300, 0, 6},        {-5e-324, 0, 3},
      {4503599627370495.5, 0, 1},   {9007199254740991.0, 0, 3},   {9007199254740992.0, 0, 2},
      {123456789.0123456789, 0, 10}, {0.123456789, 0, 11},        {0.9999999995, 0, 9},   {9.9999995, 12, 6},
      // Scaled beyond 64 bits.
      {123456789012.5, 0, 10},       {-4503599627370495.5, 30, 10}, {1844674407.3709551616, 0, 10},
  };
  for (const Case& c : cases) {
    std::string out = "x";
    AppendFixed(out, c.x, c.width, c.precision);
    EXPECT_EQ(out, "x" + Printf(c.x, c.width, c.precision)) << c.x << " width " << c.width;
    EXPECT_EQ(FixedText(c.x, c.width, c.precision), Printf(c.x, c.width, c.precision)) << c.x << " width " << c.width;
  }
  // Many values, half of them exact halves at the last digit (multiples of 1/128 or 1/1024).
  std::mt19937_64 g(7);
  for (int i = 0; i < 200000; ++i) {
    const int precision = static_cast<int>(g() % 11);
    const double x = i % 2 ? static_cast<double>(static_cast<long>(g() % 100000000) - 50000000) / 1024.0
                           : std::uniform_real_distribution<double>(-400, 400)(g);
    std::string out;
    AppendFixed(out, x, precision);
    ASSERT_EQ(out, Printf(x, 0, precision)) << "value " << x << " precision " << precision;
  }
  // Values a few units of their last place beside a half of the last digit, where the product
  // by the power of ten, rounded in doubles, can fall on the other side of the half.
  for (int i = 0; i < 200000; ++i) {
    const int precision = static_cast<int>(g() % 11);
    const double magnitude = std::pow(10.0, static_cast<double>(g() % 13));
    const double half = (std::floor(std::uniform_real_distribution<double>(0, 1)(g) * magnitude) + 0.5) /
                        std::pow(10.0, precision);
    double x = i % 2 ? half : -half;
    for (int step = static_cast<int>(g() % 7) - 3; step != 0; step += step > 0 ? -1 : 1)
      x = std::nextafter(x, step > 0 ? INFINITY : -INFINITY);
    std::string out;
    AppendFixed(out, x, precision);
    ASSERT_EQ(out, Printf(x, 0, precision)) << "value " << x << " precision " << precision;
  }
}

TEST(BatchNumbers, IntegersGetTheirLeadingZeros) {
  struct Case {
    long n;
    int digits;
    const char* text;
  };
  const Case cases[] = {{0, 2, "00"}, {7, 2, "07"}, {59, 2, "59"}, {123, 2, "123"}, {1990, 1, "1990"},
                        {-44, 1, "-44"}, {-5, 2, "-05"}, {0, 1, "0"}};
  for (const Case& c : cases) {
    std::string out;
    AppendInteger(out, c.n, c.digits);
    EXPECT_EQ(out, c.text) << c.n;
  }
}

}  // namespace
}  // namespace nv::shell
