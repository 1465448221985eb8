// Historical offsets of time zones from the system's tzdata, each checked twice: against the
// value expected from the history of the place, and against `zdump -v` reading the same
// database, which shares no code with the date library.
#include "platform/time_zone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>

namespace {

using nv::plat::ZoneAnswer;
using nv::plat::ZoneOffsetAtLocal;

struct Case {
  const char* zone;
  int year, month, day;
  double localHours;
  double expected;  // hours east of Greenwich
};

// Middays away from the changes, so that the local time and Greenwich time give one answer.
const Case kCases[] = {
    {"Europe/Moscow", 1930, 6, 1, 12, 2},   {"Europe/Moscow", 1930, 7, 1, 12, 3},
    {"Europe/Moscow", 1981, 1, 15, 12, 3},  {"Europe/Moscow", 1981, 7, 1, 12, 4},
    {"Europe/Moscow", 1985, 1, 15, 12, 3},  {"Europe/Moscow", 1985, 7, 1, 12, 4},
    {"Europe/Moscow", 1991, 1, 15, 12, 3},  {"Europe/Moscow", 1991, 7, 1, 12, 3},
    {"Europe/Moscow", 1992, 1, 10, 12, 2},  {"Europe/Moscow", 1992, 2, 10, 12, 3},
    {"Europe/Moscow", 2011, 1, 15, 12, 3},  {"Europe/Moscow", 2011, 7, 1, 12, 4},
    {"Europe/Moscow", 2012, 1, 15, 12, 4},  {"Europe/Moscow", 2013, 7, 1, 12, 4},
    {"Europe/Moscow", 2014, 7, 1, 12, 4},   {"Europe/Moscow", 2014, 12, 1, 12, 3},
    {"Europe/Moscow", 2015, 7, 1, 12, 3},   {"Europe/Samara", 1989, 1, 15, 12, 4},
    {"Europe/Samara", 1989, 7, 1, 12, 4},   {"Europe/Samara", 2010, 1, 15, 12, 4},
    {"Europe/Samara", 2010, 12, 1, 12, 3},  {"Europe/Samara", 2011, 7, 1, 12, 4},
    {"Asia/Novosibirsk", 1985, 1, 15, 12, 7}, {"Asia/Novosibirsk", 1985, 7, 1, 12, 8},
    {"Asia/Novosibirsk", 2016, 1, 15, 12, 6}, {"Asia/Novosibirsk", 2016, 8, 1, 12, 7},
    {"Europe/Kaliningrad", 1945, 1, 15, 12, 1}, {"Europe/Kaliningrad", 1945, 12, 1, 12, 2},
    {"Europe/Kaliningrad", 2011, 7, 1, 12, 3}, {"Europe/Kaliningrad", 2011, 12, 1, 12, 3},
    {"Europe/Kaliningrad", 2015, 1, 15, 12, 2}, {"Europe/Kiev", 1990, 1, 15, 12, 3},
    {"Europe/Kiev", 1990, 8, 1, 12, 3},     {"Europe/Kiev", 2000, 1, 15, 12, 2},
    {"Europe/Kiev", 2000, 7, 1, 12, 3},     {"Europe/Minsk", 2010, 7, 1, 12, 3},
    {"Europe/Minsk", 2010, 12, 1, 12, 2},   {"Europe/Minsk", 2011, 12, 1, 12, 3},
    {"Europe/Minsk", 2012, 7, 1, 12, 3},    {"Asia/Tashkent", 1990, 7, 1, 12, 7},
    {"Asia/Tashkent", 1992, 1, 15, 12, 5},  {"Asia/Almaty", 2000, 1, 15, 12, 6},
    {"Asia/Almaty", 2005, 7, 1, 12, 6},     {"Asia/Vladivostok", 1985, 7, 1, 12, 11},
    {"Asia/Vladivostok", 2011, 7, 1, 12, 11}, {"Asia/Vladivostok", 2014, 12, 1, 12, 10},
};

// The offset zdump gives for the moment ut (seconds since 1970): the gmtoff of the last line
// of `zdump -v` at or before it; NaN when zdump cannot be run.
double ZdumpOffset(const std::string& zone, int year, std::time_t ut) {
  const std::string cmd = "zdump -v -c 1800," + std::to_string(year + 1) + " " + zone + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  if (!p) return NAN;
  double offset = NAN;
  char line[512];
  while (std::fgets(line, sizeof line, p.get())) {
    // "Europe/Moscow  Sat Mar 30 23:00:00 1985 UT = Sun Mar 31 03:00:00 1985 MSD isdst=1 gmtoff=14400"
    std::istringstream in(line);
    std::string name, wday, mon, hms, ut_word;
    int mday = 0, y = 0;
    if (!(in >> name >> wday >> mon >> mday >> hms >> y >> ut_word) || ut_word != "UT") continue;
    const char* months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char* m = std::strstr(months, mon.c_str());
    int hh = 0, mm = 0, ss = 0;
    if (!m || std::sscanf(hms.c_str(), "%d:%d:%d", &hh, &mm, &ss) != 3) continue;
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = static_cast<int>((m - months) / 3);
    t.tm_mday = mday;
    t.tm_hour = hh;
    t.tm_min = mm;
    t.tm_sec = ss;
    const char* g = std::strstr(line, "gmtoff=");
    if (!g || timegm(&t) > ut) continue;
    offset = std::atof(g + 7) / 3600.0;
  }
  return offset;
}

TEST(TimeZone, HistoricalOffsetsAgreeWithHistoryAndWithZdump) {
  bool zdumpRan = false;
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day));
    const auto got = ZoneOffsetAtLocal(c.zone, c.year, c.month, c.day, c.localHours);
    EXPECT_EQ(got.answer, ZoneAnswer::Unique);
    EXPECT_DOUBLE_EQ(got.Hours, c.expected);
    std::tm t{};
    t.tm_year = c.year - 1900;
    t.tm_mon = c.month - 1;
    t.tm_mday = c.day;
    const std::time_t ut = timegm(&t) + static_cast<std::time_t>((c.localHours - c.expected) * 3600);
    const double z = ZdumpOffset(c.zone, c.year, ut);
    if (std::isnan(z)) continue;
    zdumpRan = true;
    EXPECT_DOUBLE_EQ(z, got.Hours) << "zdump disagrees";
  }
  if (!zdumpRan) GTEST_SKIP() << "zdump is not on this machine: checked against the expected table only";
}

TEST(TimeZone, SkippedAndRepeatedHoursGiveBothOffsets) {
  // Moscow, 1985: the clocks went from 2:00 to 3:00 on 31 March and from 3:00 back to 2:00 on 29 September.
  const auto spring = ZoneOffsetAtLocal("Europe/Moscow", 1985, 3, 31, 2.5);
  EXPECT_EQ(spring.answer, ZoneAnswer::Skipped);
  EXPECT_DOUBLE_EQ(spring.Hours, 3);
  EXPECT_DOUBLE_EQ(spring.OtherHours, 4);
  const auto autumn = ZoneOffsetAtLocal("Europe/Moscow", 1985, 9, 29, 2.5);
  EXPECT_EQ(autumn.answer, ZoneAnswer::Repeated);
  EXPECT_DOUBLE_EQ(autumn.Hours, 4);
  EXPECT_DOUBLE_EQ(autumn.OtherHours, 3);
}

TEST(TimeZone, LocalMeanTimeAndUnknownZones) {
  EXPECT_EQ(ZoneOffsetAtLocal("Asia/Novosibirsk", 1850, 6, 1, 12).answer, ZoneAnswer::LocalMeanTime);
  EXPECT_EQ(ZoneOffsetAtLocal("Asia/Novosibirsk", -500, 6, 1, 12).answer, ZoneAnswer::LocalMeanTime);
  EXPECT_EQ(ZoneOffsetAtLocal("Nowhere/Atlantis", 1985, 6, 1, 12).answer, ZoneAnswer::UnknownZone);
  EXPECT_EQ(ZoneOffsetAtLocal("", 1985, 6, 1, 12).answer, ZoneAnswer::UnknownZone);
  EXPECT_TRUE(nv::plat::ZoneKnown("Europe/Kaliningrad"));
}

}  // namespace
