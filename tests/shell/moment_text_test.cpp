// Texts of a moment.
#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "platform/files/cp866.h"
#include "shell/moment_text.h"

using nv::engine::JulianCenturies;

using namespace nv;
using namespace nv::shell;

// The tests build a moment with JulianCenturies, which takes the time of day as decimal hours, and
// compare the texts made from it. One moment goes through every form, then the rounding of seconds
// and the month names are tried by themselves.
TEST(MomentText, TheFormsOfOneMoment) {
  double T = JulianCenturies(1973, 3, 12, 21 + 43 / 60.0 + 24 / 3600.0);
  EXPECT_EQ(MomentText(T), "12.3.1973 21h43m24s");
  EXPECT_EQ(MomentTextSeconds(T), "12.03.1973 21:43;24");
  EXPECT_EQ(MomentTextMinutes(T), "12.03.1973 21:43");
  EXPECT_EQ(DateText(T), "12.03.1973");
  EXPECT_EQ(DateWordsText(T), "12 Март. 1973 г."_cp);
  EXPECT_EQ(YearMonthText(T), " 1973г.Март."_cp);
}

// A rounded 60th second must carry through every field: 59.9997 s after 21:43 gives 21h44m0s, and
// 0.2 s before midnight on 31.12.1999 gives 1.1.2000.
TEST(MomentText, SecondsAreRoundedWithTheirCarry) {
  struct Case {
    int year, month, day;
    double hours;
    const char* text;
  } cases[] = {
      {1973, 3, 12, 21 + 43 / 60.0 + 59.9997 / 3600.0, "12.3.1973 21h44m0s"},
      {1973, 3, 12, 21 + 44 / 60.0 - 1e-9, "12.3.1973 21h44m0s"},  // just below a whole minute
      {1999, 12, 31, 24 - 0.2 / 3600.0, "1.1.2000 0h0m0s"},
      {1973, 3, 12, 5 + 7 / 60.0 + 8.4 / 3600.0, "12.3.1973 5h7m8s"},
      {-500, 7, 4, 12, "4.7.-500 12h0m0s"},  // historical numbering of years
  };
  for (const Case& c : cases)
    EXPECT_EQ(MomentText(JulianCenturies(c.year, c.month, c.day, c.hours)), c.text);
  EXPECT_EQ(MomentTextSeconds(JulianCenturies(1999, 12, 31, 24 - 0.2 / 3600.0)), "01.01.2000 00:00;00");
}

TEST(MomentText, MonthNames) {
  const char* utf8[] = {"Янв.", "Февр.", "Март.", "Апр.", "Мая", "Июнь",
                        "Июль", "Авг.", "Сент.", "Окт.", "Нояб.", "Дек."};
  // Months count from 1 and the table from 0, hence m - 1. The names are converted because the
  // texts are in CP866.
  for (int m = 1; m <= 12; ++m) {
    double T = JulianCenturies(2001, m, 5, 12);
    EXPECT_EQ(DateWordsText(T), "5 " + cp866::FromUtf8(utf8[m - 1]) + " 2001" + std::string(" г."_cp));
  }
}
