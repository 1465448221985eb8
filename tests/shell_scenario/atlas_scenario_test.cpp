// The atlas in the birth form, as a user works it: F3, a date, F4, the first letters of a town,
// Enter; the coordinates and the correction of that date come into the form, and the
// correction follows the date typed afterwards.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/shell_scenario/scenario.h"

using nv::scenario::Scenario;

namespace {

bool Has(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

// F3 with the local date and time typed into the year, month, day and hour fields.
std::string FormWithMoment(const char* year, const char* month, const char* day, const char* hour) {
  return std::string("Esc\nF3\nDown\ntext ") + year + "\nDown\ntext " + month + "\nDown\ntext " + day +
         "\nDown\ntext " + hour + "\n";
}

TEST(AtlasScenario, PickedTownFillsThePlaceAndTheCorrectionOfTheDate) {
  Scenario s("atlas_pick");
  const int code = s.Run(FormWithMoment("1985", "7", "1", "12.00") +
                         "F4\ntext Новос\ndump list\nEnter\ndump form\n"
                         // Winter of the same year: the place is still the one picked, so the
                         // correction becomes +7 when the form is left.
                         "Up\nUp\ntext 1\nEsc\ndump main\nAlt-X\n");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  const std::string list = s.Screen("list");
  EXPECT_TRUE(Has(list, "Место: Новос")) << list;
  EXPECT_TRUE(Has(list, "Новосибирск")) << list;
  const std::string form = s.Screen("form");
  EXPECT_TRUE(Has(form, "ПОПРАВКА НА ГРИНВИЧ=  8.0000")) << form;  // summer time of 1985
  EXPECT_TRUE(Has(form, " Широта....   55.0229 Град.минут/секунд")) << form;
  EXPECT_TRUE(Has(form, " Долгота...   82.5605 Град.минут/секунд")) << form;
  EXPECT_TRUE(Has(form, "F4-АТЛАС")) << form;
  const std::string main = s.Screen("main");
  EXPECT_TRUE(Has(main, "R NonName 1.1.1985.5:0000(55.0229,82.5605)")) << main;
}

TEST(AtlasScenario, EscInTheListAndOtherCoordinatesLeaveTheCorrectionAlone) {
  Scenario s("atlas_esc");
  const int code = s.Run(FormWithMoment("1985", "7", "1", "12.00") +
                         "F4\ntext Новос\nEsc\ndump form\n"
                         // Picked, then other coordinates typed: the pick is forgotten.
                         "F4\ntext Новос\nEnter\nDown\ntext 54.00\nUp\nUp\nUp\ntext 1\nEsc\ndump main\nAlt-X\n");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  const std::string form = s.Screen("form");
  EXPECT_TRUE(Has(form, "ПОПРАВКА НА ГРИНВИЧ=  3.0000")) << form;
  EXPECT_FALSE(Has(form, "55.0229")) << form;
  // The correction stayed +8 of the pick (summer), not +7 of the winter date.
  EXPECT_TRUE(Has(s.Screen("main"), "R NonName 1.1.1985.4:0000(")) << s.Screen("main");
}

TEST(AtlasScenario, SkippedLocalHourOffersBothCorrections) {
  Scenario s("atlas_skipped");
  // Moscow, 31 March 1985: the clocks went from 2:00 straight to 3:00.
  const int code = s.Run(FormWithMoment("1985", "3", "31", "2.30") +
                         "F4\ntext Москва\nEnter\ndump question\nDown\nEnter\ndump form\nEsc\ndump main\nAlt-X\n");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  const std::string question = s.Screen("question");
  EXPECT_TRUE(Has(question, "ЭТОГО ВРЕМЕНИ НЕ БЫЛО")) << question;
  EXPECT_TRUE(Has(question, "Поправка   3.0000")) << question;
  EXPECT_TRUE(Has(question, "Поправка   4.0000")) << question;
  EXPECT_TRUE(Has(s.Screen("form"), "ПОПРАВКА НА ГРИНВИЧ=  4.0000")) << s.Screen("form");
  // Asked once: leaving the form keeps the answer. 2:30 local at +4 is 22:30 the day before.
  EXPECT_TRUE(Has(s.Screen("main"), "R NonName 30.3.1985.22:3000(55.4508,37.3656)")) << s.Screen("main");
}

TEST(AtlasScenario, UsersOwnPlaceIsFoundFirstAndBadLinesAreReported) {
  Scenario s("atlas_own");
  std::ofstream(s.dir() / "Places.txt") << "Малиновка; 55.4530; 37.35; Europe/Moscow\nБитая строка\n";
  const int code = s.Run("Esc\nF3\nF4\ndump problem\nEsc\ntext Малин\nEnter\ndump form\nEsc\nAlt-X\n");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  EXPECT_TRUE(Has(s.Screen("problem"), "line 2")) << s.Screen("problem");
  const std::string form = s.Screen("form");
  EXPECT_TRUE(Has(form, " Широта....   55.4530 Град.минут/секунд")) << form;
  EXPECT_TRUE(Has(form, " Долгота...   37.3500 Град.минут/секунд")) << form;
}

}  // namespace
