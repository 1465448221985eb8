// The record line: writing a slot's moment and place and reading lines back, good and bad.
#include "shell/database/record_line.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/packed.h"
#include "platform/files/cp866.h"

using nv::engine::ChartSlot, nv::engine::SetCalendar;

namespace nv::shell {
namespace {

// Feeds FormatRecordLine and ParseRecordLine with tables of fixed lines, generated numbers and
// random text, and checks both the exact text written and the values read. SlotAt sets a slot's
// moment through SetCalendar, so a line is written from what the slot keeps and not from the
// fields given. In the code hours and degrees are decimal, while in the text their fraction is
// minutes and seconds, so 55.75 stands as 55.4500. The last test splits a whole line into its name
// and its moment, the part the other tests work on.
ChartSlot SlotAt(int day, int month, int year, double hours, double lat, double lon) {
  ChartSlot s;
  SetCalendar(s, {year, month, day, hours});
  s.Latitude = lat, s.Longitude = lon;
  return s;
}

// The text is compared character for character, so each blank, zero and sign in it counts; what
// only labels a failure.
struct FormatCase {
  const char* what;
  ChartSlot slot;
  std::string expected;
};

TEST(RecordLine, FormatWritesPackedTimeAndPlace) {
  // The digits after the colon are two of minutes and two of seconds: 21 + 43/60 + 24/3600 hours
  // gives 21:4324. A place is packed the same way after its point, so -70.25 degrees is 70 degrees
  // 15 minutes and gives -70.1500. 23.99999 hours is 86399.964 seconds, which rounds to 86400 and
  // is written as 24:0000 on the same day, while a typed 24 has already moved the slot to the next
  // day.
  const FormatCase cases[] = {
      {"the example", SlotAt(12, 3, 1973, 21 + 43 / 60.0 + 24 / 3600.0, 55.75, 37 + 35 / 60.0),
       "12.3.1973.21:4324(55.4500,37.3500)"},
      {"no place at 0,0", SlotAt(12, 3, 1973, 21 + 43 / 60.0 + 24 / 3600.0, 0, 0),
       "12.3.1973.21:4324"},
      {"latitude 0 alone keeps the place", SlotAt(1, 1, 2000, 0, 0, 30), "1.1.2000.0:0000(0.0000,30.0000)"},
      {"single-digit hour, no padding", SlotAt(5, 11, 2001, 1.5, 10, 20), "5.11.2001.1:3000(10.0000,20.0000)"},
      {"negative year and west/south place", SlotAt(15, 3, -44, 12, -33.5, -70.25),
       "15.3.-44.12:0000(-33.3000,-70.1500)"},
      {"seconds rounding carry into the hour", SlotAt(1, 1, 2000, 23.99999, 0, 0), "1.1.2000.24:0000"},
      // A chart keeps its moment, not the fields typed: the line names the day it stands for.
      {"a typed 24:00 is midnight of the next day", SlotAt(31, 12, 1999, 24, 0, 0), "1.1.2000.0:0000"},
      {"a day past its month's end is the day it stands for", SlotAt(31, 2, 1990, 12, 0, 0), "3.3.1990.12:0000"},
      {"the widest moment and place fit the limit", SlotAt(31, 12, -4712, 23 + 59 / 60.0 + 59 / 3600.0, -89.5, -179.5),
       "31.12.-4712.23:5959(-89.3000,-179.3000)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatRecordLine(c.slot), c.expected) << c.what;
    // The longest line of the table has 39 characters, so the limit must be at least that.
    EXPECT_LE(FormatRecordLine(c.slot).size(), kRecordMomentLimit) << c.what;
  }
}

// For a refused line the number columns are fillers: the loop leaves the row before it compares
// them.
struct ParseCase {
  const char* text;
  bool ok;
  RecordLineFault fault;
  int year, month, day;
  double hours, lat, lon;
};

TEST(RecordLine, ParseReadsGoodLinesAndRefusesBadOnes) {
  // 21:4324 in decimal hours, the value that each row with that time must give back.
  const double kEx = 21 + 43 / 60.0 + 24 / 3600.0;
  using F = RecordLineFault;
  // The moment takes 17 characters and the zeros 40 more, so the x stands at place 58, behind the
  // cut. The string has a name because the table keeps only its c_str() pointer, which must stay
  // valid through the loop.
  const std::string longTail = "12.3.1973.12:0000" + std::string(40, '0') + "x";
  // The fault names the part that failed: date, time or place. A date alone is read as noon, so
  // 12.3.1973 gives 12.0 hours, and empty brackets count as no place. 24:0000 is accepted and
  // stays on its day with 24.0 hours, but on 31.12.9999 it is refused because the moment lies past
  // the last year.
  const ParseCase cases[] = {
      {"12.3.1973.21:4324(55.45,37.35)", true, F::None, 1973, 3, 12, kEx, 55.75, 37 + 35 / 60.0},
      {"12.3.1973", true, F::None, 1973, 3, 12, 12.0, 0, 0},
      {"12.3.1973.21:4324()", true, F::None, 1973, 3, 12, kEx, 0, 0},
      {"12.3.1973.21.4324", true, F::None, 1973, 3, 12, 21.0, 0, 0},  // "." loses the minutes
      {"15.3.-44.12:0000(-33.3000,-70.1500)", true, F::None, -44, 3, 15, 12.0, -33.5, -70.25},
      {"1.1.2000.0:0000(0.0000,30.0000)", true, F::None, 2000, 1, 1, 0.0, 0, 30},
      {longTail.c_str(), true, F::None, 1973, 3, 12, 12.0, 0, 0},  // cut to 50 before reading
      {"", false, F::Date, 0, 0, 0, 0, 0, 0},
      {"Петров", false, F::Date, 0, 0, 0, 0, 0, 0},
      {"12.3", false, F::Date, 0, 0, 0, 0, 0, 0},
      {"12.x.1973", false, F::Date, 0, 0, 0, 0, 0, 0},
      {"12.13.1973", false, F::Date, 0, 0, 0, 0, 0, 0},
      {"0.3.1973", false, F::Date, 0, 0, 0, 0, 0, 0},
      {"12.3.99999999999", false, F::Date, 0, 0, 0, 0, 0, 0},
      // The years the calendar converts both ways; 2000000000 once reached the engine.
      {"31.12.9999.23:5959", true, F::None, 9999, 12, 31, 23 + 59 / 60.0 + 59 / 3600.0, 0, 0},
      {"1.1.-4712", true, F::None, -4712, 1, 1, 12.0, 0, 0},
      {"1.1.10000", false, F::Date, 0, 0, 0, 0, 0, 0},
      {"31.12.9999.24:0000", false, F::Date, 0, 0, 0, 0, 0, 0},  // a moment of the year 10000
      {"31.12.-4713", false, F::Date, 0, 0, 0, 0, 0, 0},
      {"1.1.2000000000", false, F::Date, 0, 0, 0, 0, 0, 0},
      {"(55.45,37.35)", false, F::Date, 0, 0, 0, 0, 0, 0},
      {"12.3.1973.2x:43", false, F::Time, 0, 0, 0, 0, 0, 0},
      {"12.3.1973.1e400", false, F::Time, 0, 0, 0, 0, 0, 0},
      {"12.3.1973.99:0000", false, F::Time, 0, 0, 0, 0, 0, 0},
      {"12.3.1973.-5:0000", false, F::Time, 0, 0, 0, 0, 0, 0},  // was read as 19 h of the day before
      {"12.3.1973.24:0000", true, F::None, 1973, 3, 12, 24.0, 0, 0},
      {"12.3.1973.21:4324(55.45)", false, F::Place, 0, 0, 0, 0, 0, 0},
      {"12.3.1973.21:4324(55.45,abc)", false, F::Place, 0, 0, 0, 0, 0, 0},
      {"12.3.1973(95.00,37.35)", false, F::Place, 0, 0, 0, 0, 0, 0},
      {"12.3.1973(55.00,190.00)", false, F::Place, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The literals here are UTF-8, while a record line is in code page 866, one byte for each
    // letter.
    std::string text = cp866::FromUtf8(c.text);
    const RecordLineRead read = ParseRecordLine(text);
    // The names bind by position, so they depend on the order in which RecordLineRead declares its
    // fields; swapping two fields of like type would compile and compare the wrong values.
    const auto [fault, y, m, d, h, lat, lon] = read;
    // A wrong verdict ends the test here, because the comparisons below would then look at values
    // that mean nothing.
    ASSERT_EQ(read.ok(), c.ok) << c.text;
    EXPECT_EQ(fault, c.fault) << c.text;
    if (!c.ok) {
      // A line refused for its date or time must leave the latitude at 0. After a place fault the
      // latitude is not checked.
      if (c.fault != F::Place) {
        EXPECT_EQ(lat, 0.0) << c.text;
      }
      continue;
    }
    EXPECT_EQ(y, c.year) << c.text;
    EXPECT_EQ(m, c.month) << c.text;
    EXPECT_EQ(d, c.day) << c.text;
    // 1e-9 of an hour is 3.6 microseconds, room for floating-point error but not for a lost
    // second.
    EXPECT_NEAR(h, c.hours, 1e-9) << c.text;
    EXPECT_NEAR(lat, c.lat, 1e-9) << c.text;
    EXPECT_NEAR(lon, c.lon, 1e-9) << c.text;
  }
}

// The numbers of a place are read to the same bits as strtod reads them, in every written form
// (a sign, no digits on one side of the point, an exponent, an underflow to 0).
TEST(RecordLine, PlaceNumbersReadAsStrtodReadsThem) {
  // The numbers are kept as text so that the parser and strtod get the very same characters.
  struct Case { const char* lat; const char* lon; };
  // Some numbers have more digits than a double can hold: 65.5999999999999999 must round to the
  // double nearest 65.6, and a reader that merely dropped the surplus digits would end on another
  // one.
  const Case cases[] = {{"55.45", "37.35"},     {"+55.45", "-37.351234567890123"}, {"5.", ".5"},
                        {"-0", "+0.0"},         {"1e1", "2.5E-1"},                  {"1e-400", "0.000000000000000000001"},
                        {"65.5999999999999999", "-179.5999999999999999"}};
  for (const Case& c : cases) {
    const std::string line = std::string("12.3.1973.12:0000(") + c.lat + "," + c.lon + ")";
    const RecordLineRead read = ParseRecordLine(line);
    ASSERT_TRUE(read.ok()) << line;
    // The parser returns decimal degrees, so the strtod value goes through the same unpacking
    // before the two are compared.
    const double lat = nv::engine::PackedToDecimal(std::strtod(c.lat, nullptr));
    const double lon = nv::engine::PackedToDecimal(std::strtod(c.lon, nullptr));
    // Comparing the bits allows no tolerance and also tells -0.0 from +0.0, which == on doubles
    // treats as equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.latitude), std::bit_cast<std::uint64_t>(lat)) << line;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.longitude), std::bit_cast<std::uint64_t>(lon)) << line;
  }
  // Many numbers of 1 to 17 digits with the point anywhere among them.
  std::mt19937_64 g(11);
  // The generator has a fixed seed, so a failing number comes up again in the next run.
  for (int k = 0; k < 20000; ++k) {
    // The point goes before the first, second or third digit, so at most two digits precede it.
    // With one digit and point 2 the loop ends before it is written, and the number is a bare
    // digit.
    const int digits = 1 + static_cast<int>(g() % 17), point = static_cast<int>(g() % 3);
    std::string number = g() % 2 ? "-" : "";
    for (int d = 0; d < digits; ++d) {
      if (d == point) number += '.';
      number += static_cast<char>('0' + g() % 10);
    }
    const std::string line = "12.3.1973.12:0000(" + number + ",0.5)";
    const RecordLineRead read = ParseRecordLine(line);
    const double lat = nv::engine::PackedToDecimal(std::strtod(number.c_str(), nullptr));
    // The limit of 90 applies to the unpacked degrees and not to the digits as written, and 90
    // itself is accepted. The longitude is held at 0.5, so the latitude alone decides.
    ASSERT_EQ(read.ok(), std::fabs(lat) <= 90) << line;
    if (read.ok()) {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(read.latitude), std::bit_cast<std::uint64_t>(lat)) << line;
    }
  }
}

TEST(RecordLine, WrittenLinesReadBackToTheSecond) {
  // The cases sit on edges: the last second of a year, midnight, a far negative year, a leap day,
  // and the last second of 4 October 1582, the day before the calendar reform. 66.125 degrees is
  // 66 degrees 7 minutes 30 seconds, hence 66.0730.
  struct Case {
    int day, month, year;
    double hours, lat, lon;
    const char* line;
  } cases[] = {
      {31, 12, 1999, 23 + 59 / 60.0 + 59 / 3600.0, 66.125, -0.5, "31.12.1999.23:5959(66.0730,-0.3000)"},
      {1, 1, 2000, 0, 10, 20, "1.1.2000.0:0000(10.0000,20.0000)"},  // midnight stays on its day
      {1, 1, -3000, 0.25, -90, 180, "1.1.-3000.0:1500(-90.0000,180.0000)"},
      {29, 2, 2024, 7.1, 0, 30, "29.2.2024.7:0600(0.0000,30.0000)"},
      {4, 10, 1582, 23 + 59 / 60.0 + 59 / 3600.0, 1, 1, "4.10.1582.23:5959(1.0000,1.0000)"},
  };
  for (const auto& c : cases) {
    const ChartSlot s = SlotAt(c.day, c.month, c.year, c.hours, c.lat, c.lon);
    std::string line = FormatRecordLine(s);
    // The text is checked before it is read back, since a writer and a reader wrong in the same
    // way would still agree.
    EXPECT_EQ(line, c.line);
    const RecordLineRead read = ParseRecordLine(line);
    ASSERT_TRUE(read.ok()) << line;
    const auto [fault, y, m, d, h, lat, lon] = read;
    EXPECT_EQ(y, c.year);
    EXPECT_EQ(m, c.month);
    EXPECT_EQ(d, c.day);
    // The line holds whole seconds, so a value may come back up to half a second of time, or half
    // an arc second below, from what went in.
    EXPECT_NEAR(h, c.hours, 0.5 / 3600) << line;
    EXPECT_NEAR(lat, c.lat, 0.5 / 3600) << line;
    EXPECT_NEAR(lon, c.lon, 0.5 / 3600) << line;
  }
}

// Random lines of the characters a record line is made of (and a few others): a line is either
// refused or read into values the slot's fields take.
TEST(RecordLine, RandomLinesAreRefusedOrReadIntoRange) {
  // The digits are repeated four times, 40 of the 59 characters, so that some random lines come
  // out as readable dates.
  const std::string alphabet = "0123456789012345678901234567890123456789...::((),,--+eE  x\xff";
  std::uint32_t seed = 12345;
  // The product wraps at 32 bits, which is defined for unsigned numbers, and the fixed seed gives
  // the same lines in each run.
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  int accepted = 0;
  for (int n = 0; n < 20000; ++n) {
    // Lengths run from 0 to 69, which covers the empty line and lines longer than the cut at 50.
    std::string text(next() % 70, ' ');
    for (auto& c : text) c = alphabet[next() % alphabet.size()];
    const RecordLineRead read = ParseRecordLine(text);
    if (!read) continue;
    const auto [fault, y, m, d, h, lat, lon] = read;
    ++accepted;
    // The day is held only to 31, not to the length of its month.
    EXPECT_TRUE(m >= 1 && m <= 12 && d >= 1 && d <= 31) << text;
    // 24.0 is within the range because 24:0000 is a time the parser accepts.
    EXPECT_LE(std::fabs(h), 24.0) << text;
    EXPECT_LE(std::fabs(lat), 90.0) << text;
    EXPECT_LE(std::fabs(lon), 180.0) << text;
  }
  // If each line were refused the loop would check nothing and still pass.
  EXPECT_GT(accepted, 0);
}

TEST(RecordLine, NameAndMomentAreTheFirstTwoWords) {
  // Leading blanks, a run of blanks between the words and a third word must all stay out of both
  // results.
  std::string line = cp866::FromUtf8("  Петров_Иван   12.3.1973.21:4324(55.45,37.35) tail");
  EXPECT_EQ(RecordName(line), cp866::FromUtf8("Петров_Иван"));
  EXPECT_EQ(RecordMoment(line), "12.3.1973.21:4324(55.45,37.35)");
  EXPECT_EQ(RecordName(""), "");
  // A line of one word has a name and an empty moment.
  EXPECT_EQ(RecordMoment("OnlyName"), "");
}

}  // namespace
}  // namespace nv::shell
