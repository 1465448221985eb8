// Neville interpolation and the Pluto and Chiron tables, with small table files written per
// test into a directory of their own (the shipped data directory is pointed away from data/).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/ephemeris_tables.h"
#include "engine/neville.h"
#include "engine/real6.h"
#include "engine/table_months.h"

using nv::engine::ChironFromTable, nv::engine::DoubleToReal6,
      nv::engine::JulianCenturies, nv::engine::MonthOfMoment, nv::engine::MonthStart,
      nv::engine::MonthsBetween, nv::engine::NevilleInterpolate, nv::engine::NextMonth,
      nv::engine::OneDay, nv::engine::PlutoFromTable, nv::engine::PreviousMonth,
      nv::engine::ResetEphemerisTables, nv::engine::TableLookup, nv::engine::TableMonth,
      nv::engine::TableValue, nv::engine::TheEphemerisTables, nv::engine::ThreeMonthStarts, nv::engine::kNevilleMaxPoints;

using namespace nv;
namespace fs = std::filesystem;

namespace {

// The table directory the lookups below are given.
std::string tableDir;

bool Pluto(double T, double& lon) {
  const TableValue v = PlutoFromTable(T, tableDir);
  if (v.found()) lon = v.longitude;
  return v.found();
}

bool Chiron(double T, double& lon) {
  const TableValue v = ChironFromTable("chiron.dat", T, tableDir);
  if (v.found()) lon = v.longitude;
  return v.found();
}

// Table directory and shipped data directory of one test, both empty at first.
class TableFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEphemerisTables();
    root_ = fs::temp_directory_path() /
            ("nv_tables_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "tables");
    fs::create_directories(root_ / "shipped");
    const char* old = std::getenv("NUVESTRA_DATA");
    if (old) oldData_ = old;
    hadData_ = old != nullptr;
    setenv("NUVESTRA_DATA", (root_ / "shipped").c_str(), 1);
    tableDir = (root_ / "tables").string() + "/";
  }
  void TearDown() override {
    if (hadData_) setenv("NUVESTRA_DATA", oldData_.c_str(), 1);
    else unsetenv("NUVESTRA_DATA");
    fs::remove_all(root_);
    tableDir.clear();
    ResetEphemerisTables();
  }
  // Pl.dat with one value per month from 1901 January.
  void WritePluto(const std::vector<double>& values) {
    std::ofstream f(root_ / "tables" / "PL.DAT", std::ios::binary);  // found without regard to case
    for (double v : values) {
      auto bytes = DoubleToReal6(v);
      f.write(reinterpret_cast<const char*>(bytes->data()), 6);
    }
  }
  void WriteChiron(std::uint16_t firstYear, const std::vector<double>& degrees) {
    std::vector<std::uint16_t> words{firstYear};
    for (double d : degrees) words.push_back(static_cast<std::uint16_t>(std::lround(d * 170)));
    WriteWords(words);
  }
  void WriteWords(const std::vector<std::uint16_t>& words) {
    std::ofstream f(root_ / "tables" / "chiron.dat", std::ios::binary);
    for (std::uint16_t w : words) {
      char pair[2] = {static_cast<char>(w & 0xFF), static_cast<char>(w >> 8)};
      f.write(pair, 2);
    }
  }
  fs::path root_;
  std::string oldData_;
  bool hadData_ = false;
};

// Pluto values that make every month tell its record number: 100° + 0.1° per month.
std::vector<double> CountingPluto(int months) {
  std::vector<double> v;
  for (int n = 0; n < months; ++n) v.push_back(100.0 + 0.1 * n);
  return v;
}
double MidMonth(int year, int month) { return JulianCenturies(year, month, 15, 12.0); }
double RecordOf(int year, int month) { return (year - 1901) * 12 + month - 1; }

}  // namespace

TEST(Neville, ReproducesPolynomialsOfTheRightDegree) {
  struct Case {
    std::vector<double> xa, ya;
    double x, expected;
  } cases[] = {
      {{1, 2, 4}, {1, 4, 16}, 3, 9},                       // x² through three points
      {{0, 1, 3}, {5, 7, 11}, 10, 25},                     // a line, far outside the points
      {{0.5, -1, 2, 3}, {0.125, -1, 8, 27}, 1.5, 3.375},  // x³ through four unordered points
      {{7}, {42}, 100, 42},                                // one point: a constant
  };
  for (const Case& c : cases) {
    double y = 0, dy = 0;
    ASSERT_TRUE(NevilleInterpolate(c.xa, c.ya, c.x, y, dy));
    EXPECT_NEAR(y, c.expected, 1e-12) << "x = " << c.x;
  }
}

TEST(Neville, ErrorEstimateIsTheLastCorrection) {
  // Through (0,0), (1,1), (2,0): the parabola 2x − x²; at 0.5 the linear estimate from the
  // nearest points is 0.5, the quadratic one 0.75, so the last correction is 0.25 in size.
  std::vector<double> xa{0, 1, 2}, ya{0, 1, 0};
  double y = 0, dy = 0;
  ASSERT_TRUE(NevilleInterpolate(xa, ya, 0.5, y, dy));
  EXPECT_NEAR(y, 0.75, 1e-15);
  EXPECT_NEAR(std::fabs(dy), 0.25, 1e-15);
}

TEST(Neville, RefusesWhatHasNoInterpolatingPolynomial) {
  struct Case {
    std::vector<double> xa, ya;
  } cases[] = {
      {{1, 1, 2}, {3, 4, 5}},  // two equal abscissae: a division by zero in the scheme
      {{1, 2, 2}, {3, 4, 5}},
      {{5, 5}, {1, 1}},
      {{}, {}},                // no point
      {{1, 2}, {3}},           // lengths differ
      {std::vector<double>(kNevilleMaxPoints + 1, 0.0), std::vector<double>(kNevilleMaxPoints + 1, 0.0)},
  };
  for (const Case& c : cases) {
    double y = -7, dy = -8;
    EXPECT_FALSE(NevilleInterpolate(c.xa, c.ya, 1.5, y, dy)) << c.xa.size() << " points";
    EXPECT_EQ(y, -7);
    EXPECT_EQ(dy, -8);
  }
}

TEST(TableMonths, MonthBoundariesAndNeighbours) {
  EXPECT_EQ(MonthOfMoment(JulianCenturies(1901, 2, 1, 0)).month, 2);
  EXPECT_EQ(MonthOfMoment(JulianCenturies(1901, 1, 31, 23.99)).month, 1);
  TableMonth jan{1950, 1}, dec{1950, 12};
  EXPECT_EQ(PreviousMonth(jan).year, 1949);
  EXPECT_EQ(PreviousMonth(jan).month, 12);
  EXPECT_EQ(NextMonth(dec).year, 1951);
  EXPECT_EQ(NextMonth(dec).month, 1);
  EXPECT_EQ(PreviousMonth(TableMonth{1, 1}).year, -1);  // no year 0 in the historical numbering
  EXPECT_EQ(MonthsBetween(TableMonth{-1, 12}, TableMonth{1, 1}), 1);
  EXPECT_EQ(MonthsBetween(TableMonth{1901, 1}, TableMonth{1998, 11}), 1174);
}

// The first days around a month are kept from one call to the next: a month met again after
// others, a month of the same number in another year and the year's turn each get their own.
TEST(TableMonths, ThreeMonthStartsOfEachMonthInTurn) {
  const TableMonth months[] = {{1950, 3}, {1950, 4}, {1950, 3}, {1951, 3}, {1950, 12}, {1951, 1}, {-1, 12}, {1, 1}, {1951, 3}};
  for (const TableMonth& m : months) {
    const std::array<double, 3> starts = ThreeMonthStarts(m);
    EXPECT_EQ(starts[0], MonthStart(PreviousMonth(m))) << m.year << "-" << m.month;
    EXPECT_EQ(starts[1], MonthStart(m)) << m.year << "-" << m.month;
    EXPECT_EQ(starts[2], MonthStart(NextMonth(m))) << m.year << "-" << m.month;
  }
  // A moment of the month's last hour and of the next month's first, with the date given.
  for (const TableMonth& m : months) {
    const double end = MonthStart(NextMonth(m)), last = end - OneDay / 48, first = end + OneDay / 48;
    EXPECT_EQ(MonthOfMoment(last, nv::engine::CalendarFromCenturies(last)).month, m.month);
    EXPECT_EQ(MonthOfMoment(first, nv::engine::CalendarFromCenturies(first)).month, NextMonth(m).month);
  }
}

TEST_F(TableFiles, PlutoReadsTheMonthBeforeAndAfter) {
  WritePluto(CountingPluto(1188));
  struct Case {
    int year, month;
  } cases[] = {{1950, 1}, {1950, 12}, {1901, 2}, {1998, 9}, {1975, 6}};
  for (const Case& c : cases) {
    double lon = 0;
    ASSERT_TRUE(Pluto(MidMonth(c.year, c.month), lon)) << c.year << "-" << c.month;
    // Mid-month lies about half-way between this month's value and the next one's.
    EXPECT_NEAR(lon, 100.0 + 0.1 * (RecordOf(c.year, c.month) + 0.47), 0.02) << c.year << "-" << c.month;
    ASSERT_TRUE(Pluto(MonthStart(TableMonth{c.year, c.month}), lon));
    EXPECT_NEAR(lon, 100.0 + 0.1 * RecordOf(c.year, c.month), 1e-9);
  }
}

TEST_F(TableFiles, PlutoServesFebruary1901ToOctober1998Inclusive) {
  WritePluto(CountingPluto(1188));
  struct Case {
    double T;
    bool served;
    const char* what;
  } cases[] = {
      {JulianCenturies(1901, 2, 1, 0), true, "1901 February 1, 0 h"},
      {JulianCenturies(1998, 10, 1, 0), true, "1998 October 1, 0 h"},
      {0.010855578, false, "the last minutes of January 1901 (no record before January)"},
      {JulianCenturies(1901, 1, 31, 23.9), false, "1901 January 31"},
      {JulianCenturies(1900, 6, 1, 0), false, "1900"},
      {JulianCenturies(1998, 10, 1, 0.1), false, "after 1998 October 1, 0 h"},
      {std::nan(""), false, "no moment at all"},
  };
  for (const Case& c : cases) {
    double lon = -1;
    EXPECT_EQ(Pluto(c.T, lon), c.served) << c.what;
    if (!c.served) {
      EXPECT_EQ(lon, -1) << c.what;
    }
  }
}

TEST_F(TableFiles, PlutoFailsWhereAShortOrDamagedFileCannotServe) {
  std::vector<double> values = CountingPluto(600);  // up to 1950 December only
  values[300] = 400.0;                                // 1926 January: no longitude
  WritePluto(values);
  double lon = 0;
  EXPECT_TRUE(Pluto(MidMonth(1950, 11), lon));   // needs records up to 1950 December
  EXPECT_FALSE(Pluto(MidMonth(1950, 12), lon));  // needs 1951 January, past the end
  EXPECT_FALSE(Pluto(MidMonth(1990, 5), lon));
  EXPECT_FALSE(Pluto(MidMonth(1926, 2), lon));   // uses the damaged record
  EXPECT_TRUE(Pluto(MidMonth(1926, 3), lon));
  // Only a missing file is told apart.
  EXPECT_EQ(PlutoFromTable(MidMonth(1990, 5), tableDir).status, TableLookup::OutOfRange);
}

TEST_F(TableFiles, MissingTablesAreToldApartFromMomentsOutOfRange) {
  EXPECT_EQ(PlutoFromTable(MidMonth(1950, 3), tableDir).status, TableLookup::FileMissing);
  // Out of range the file is not even looked for.
  EXPECT_EQ(PlutoFromTable(MidMonth(1850, 3), tableDir).status, TableLookup::OutOfRange);
  EXPECT_EQ(ChironFromTable("chiron.dat", MidMonth(2000, 6), tableDir).status, TableLookup::FileMissing);
  WriteChiron(2000, std::vector<double>(24, 10.0));
  EXPECT_EQ(ChironFromTable("chiron.dat", MidMonth(2000, 1), tableDir).status, TableLookup::OutOfRange);
  EXPECT_TRUE(ChironFromTable("chiron.dat", MidMonth(2000, 6), tableDir).found());
}

TEST_F(TableFiles, ChironInterpolatesAcrossZeroAries) {
  // Months of 2000: ..., 358.8 (April), 359.5 (May), 0.2 (June), 0.9 (July), 1.6, ...
  std::vector<double> degrees;
  for (int n = 0; n < 36; ++n) degrees.push_back(std::fmod(356.7 + 0.7 * n, 360.0));
  WriteChiron(2000, degrees);
  double lon = 0;
  ASSERT_TRUE(Chiron(MonthStart(TableMonth{2000, 6}), lon));
  EXPECT_NEAR(lon, 0.2, 1e-9);
  ASSERT_TRUE(Chiron(MonthStart(TableMonth{2000, 5}), lon));
  EXPECT_NEAR(lon, 359.5, 1e-9);
  // Mid-May and mid-June: half-way, on the right side of 0°, always within 0..360.
  ASSERT_TRUE(Chiron(MidMonth(2000, 5), lon));
  EXPECT_NEAR(lon, 359.5 + 0.35, 0.03);
  ASSERT_TRUE(Chiron(MidMonth(2000, 6), lon));
  EXPECT_NEAR(lon, 0.2 + 0.35, 0.03);
  for (int day = 1; day <= 28; ++day) {
    ASSERT_TRUE(Chiron(JulianCenturies(2000, 5, day, 6.0), lon));
    EXPECT_TRUE(lon >= 0 && lon < 360) << day;
    EXPECT_TRUE(lon > 359 || lon < 1) << "May " << day << ": " << lon;
  }
}

TEST_F(TableFiles, ChironIsNotServedWithin80DaysOfTheTableEnds) {
  WriteChiron(2000, std::vector<double>(24, 10.0));  // 2000 and 2001
  const double first = JulianCenturies(2000, 1, 1, 0), last = JulianCenturies(2001, 12, 31, 0);
  struct Case {
    double T;
    bool served;
  } cases[] = {
      {first + 79 * OneDay, false}, {first + 81 * OneDay, true},
      {last - 81 * OneDay, true},   {last - 79 * OneDay, false},
      {first - 400 * OneDay, false}, {last + 400 * OneDay, false},
      {std::nan(""), false},
  };
  for (const Case& c : cases) {
    double lon = 0;
    EXPECT_EQ(Chiron(c.T, lon), c.served) << (c.T - first) / OneDay << " days";
  }
}

TEST_F(TableFiles, ChironFailsOnMissingShortOrDamagedTables) {
  double lon = 0;
  EXPECT_FALSE(Chiron(MidMonth(2000, 6), lon));  // no file at all

  WriteWords({2000});  // only the first year: no whole year of months
  EXPECT_FALSE(Chiron(MidMonth(2000, 6), lon));

  ResetEphemerisTables();
  tableDir = (root_ / "tables").string() + "\\";  // a DOS-style directory
  std::vector<std::uint16_t> words{2000};
  for (int n = 0; n < 30; ++n) words.push_back(static_cast<std::uint16_t>(1700 + n * 100));
  words[1 + 6] = 61200;  // July 2000: beyond 359.99°
  WriteWords(words);
  EXPECT_FALSE(Chiron(MidMonth(2000, 6), lon));  // needs July
  EXPECT_FALSE(Chiron(MidMonth(2000, 8), lon));  // needs July
  ASSERT_TRUE(Chiron(MidMonth(2000, 9), lon));
  EXPECT_NEAR(lon, (1700 + 8.47 * 100) / 170.0, 0.02);
}

TEST_F(TableFiles, ChironIsReadOnceAndKeptInMemory) {
  WriteChiron(2000, std::vector<double>(36, 123.0));
  double lon = 0;
  ASSERT_TRUE(Chiron(MidMonth(2001, 1), lon));
  EXPECT_NEAR(lon, 123.0, 1e-9);
  fs::remove(root_ / "tables" / "chiron.dat");
  ASSERT_TRUE(Chiron(MidMonth(2001, 7), lon));
  EXPECT_NEAR(lon, 123.0, 1e-9);
  EXPECT_EQ(TheEphemerisTables().chironName, "chiron.dat");
}

TEST(ShippedTables, CoverTheirWholeRanges) {
  ResetEphemerisTables();
  double lon = 0;
  EXPECT_TRUE(Pluto(JulianCenturies(1901, 2, 1, 0), lon));
  EXPECT_TRUE(Pluto(JulianCenturies(1998, 10, 1, 0), lon));
  EXPECT_TRUE(Chiron(JulianCenturies(1800, 4, 1, 0), lon));
  EXPECT_TRUE(Chiron(JulianCenturies(2399, 10, 1, 0), lon));
  EXPECT_FALSE(Chiron(JulianCenturies(2400, 6, 1, 0), lon));
  ResetEphemerisTables();
}
