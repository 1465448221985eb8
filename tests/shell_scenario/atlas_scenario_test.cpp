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

// Each chart keeps its own zone: a birth picked in Moscow for the summer of 1985 (+4) leaves
// the transit form of January 2027 at +3, and every form at the picked place computes the
// correction for its own moment when it opens.
TEST(AtlasScenario, EachChartKeepsTheZoneOfItsOwnMoment) {
  Scenario s("atlas_own_zone");
  const std::string transitForm = "F4\nEnter\nDown\nEnter\n";
  const int code = s.Run(FormWithMoment("1985", "7", "1", "12.00") + "F4\ntext Москва\nEnter\ndump birth\nEsc\n" +
                             transitForm + "dump transit\nF4\ntext Москва\nEnter\ndump transit_picked\nEsc\nEsc\nEsc\n" +
                             "F3\ndump birth_again\nEsc\n" + transitForm + "dump transit_again\nEsc\nEsc\nEsc\n" +
                             "dump main\nAlt-X\n",
                         "", "2027-01-15 12:00:00");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  EXPECT_TRUE(Has(s.Screen("birth"), "ПОПРАВКА НА ГРИНВИЧ=  4.0000")) << s.Screen("birth");
  // The transit at the clock's moment, 9:00 UT, at the default place: the user's +3.
  const std::string transit = s.Screen("transit");
  EXPECT_TRUE(Has(transit, "Транзитная дата  ПОПРАВКА НА ГРИНВИЧ=  3.0000")) << transit;
  EXPECT_TRUE(Has(transit, " Час.......  12.0000часов.минут/секунд")) << transit;
  // Moscow picked for the transit: the correction of January 2027.
  const std::string picked = s.Screen("transit_picked");
  EXPECT_TRUE(Has(picked, "ПОПРАВКА НА ГРИНВИЧ=  3.0000")) << picked;
  EXPECT_TRUE(Has(picked, " Широта....   55.4508 Град.минут/секунд")) << picked;
  // Both charts at the picked place: each form opens with the correction of its own moment.
  const std::string birth = s.Screen("birth_again");
  EXPECT_TRUE(Has(birth, "ПОПРАВКА НА ГРИНВИЧ=  4.0000")) << birth;
  EXPECT_TRUE(Has(birth, " Час.......  12.0000часов.минут/секунд")) << birth;
  const std::string again = s.Screen("transit_again");
  EXPECT_TRUE(Has(again, "ПОПРАВКА НА ГРИНВИЧ=  3.0000")) << again;
  EXPECT_TRUE(Has(again, " Час.......  12.0000часов.минут/секунд")) << again;
  EXPECT_TRUE(Has(s.Screen("main"), "R NonName 1.7.1985.8:0000(55.4508,37.3656)")) << s.Screen("main");
}

// Coordinates typed without a pick: F4 offers the towns nearest to them with their distance,
// warns where they keep different zones, and F2 takes only the zone of the town chosen.
TEST(AtlasScenario, TypedCoordinatesAreOfferedTheZonesOfTheNearestTowns) {
  Scenario s("atlas_nearest");
  const int code = s.Run(FormWithMoment("2000", "1", "1", "12.00") +
                         "Down\ntext 60.50\nDown\ntext 28.30\nF4\ndump near\nDown\nF2\ndump form\nEsc\ndump main\nAlt-X\n");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  const std::string near = s.Screen("near");
  EXPECT_TRUE(Has(near, "Ближайшие города")) << near;
  EXPECT_TRUE(Has(near, "Выборг")) << near;
  EXPECT_TRUE(Has(near, "20 км")) << near;
  EXPECT_TRUE(Has(near, "Внимание: в 100 км разные зоны: Europe/Moscow, Europe/Helsinki")) << near;
  EXPECT_TRUE(Has(near, "F2-только зона")) << near;
  const std::string form = s.Screen("form");
  EXPECT_TRUE(Has(form, "ПОПРАВКА НА ГРИНВИЧ=  2.0000")) << form;  // Lappeenranta, Europe/Helsinki
  EXPECT_TRUE(Has(form, " Широта....   60.5000 Град.минут/секунд")) << form;
  EXPECT_TRUE(Has(form, " Долгота...   28.3000 Град.минут/секунд")) << form;
  EXPECT_TRUE(Has(s.Screen("main"), "R NonName 1.1.2000.10:0000(60.5000,28.3000)")) << s.Screen("main");
}

// Names as older certificates and Latin letters write them: a former name is listed with the
// town's name now, and a Russian town is found by its transliteration.
TEST(AtlasScenario, FormerNamesAndTransliterationsAreListed) {
  Scenario s("atlas_names");
  const int code = s.Run(FormWithMoment("1985", "7", "1", "12.00") + "F4\ntext Ленинг\ndump former\n" +
                         "Backspace\nBackspace\nBackspace\nBackspace\nBackspace\nBackspace\ntext Nizhniy Nov\ndump latin\n" +
                         "Enter\ndump form\nEsc\nAlt-X\n");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  const std::string former = s.Screen("former");
  EXPECT_TRUE(Has(former, "Ленинград (Санкт-Петербург)")) << former;
  EXPECT_TRUE(Has(former, "Ленинградская")) << former;
  const std::string latin = s.Screen("latin");
  EXPECT_TRUE(Has(latin, "Место: Nizhniy Nov")) << latin;
  EXPECT_TRUE(Has(latin, "Нижний Новгород")) << latin;
  EXPECT_TRUE(Has(s.Screen("form"), " Широта....   56.1943 Град.минут/секунд")) << s.Screen("form");
}
