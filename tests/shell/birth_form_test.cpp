// The birth-data form: local and Greenwich time, packed values, the zone correction keys, and
// the messages for a blank in the name and for polar latitudes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/calendar.h"
#include "settings/settings.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "shell/program.h"
#include "shell/birth_form.h"
#include "tests/shell/scripted_front_end.h"

using namespace nv;
using nv::test::Keys;

namespace {

namespace field = shell::birth_field;

shell::BirthData StartData() {
  shell::BirthData d;
  d.name = "NonName";
  d.hours = 1.5;
  d.latitude = 55.5;
  d.longitude = 37.3;
  return d;
}

class BirthFormTest : public ::testing::Test {
 protected:
  shell::Program program_;  // the test's own program, current while it runs
  shell::CurrentProgramScope current_{program_};
  void SetUp() override {
    plat::ResetConsole();
    plat::ResetScreen();
  }
  void TearDown() override { plat::ResetConsole(); }

  // The form as F3 opens it: name, date, hour and place.
  void EditAll(const Keys& keys) {
    test::RunWithKeys(keys, log);
    b = shell::EditBirthData(program_, {.x = 10, .y = 10, .title = "", .shown = field::Chart}, b);
  }
  std::string Seen(std::size_t i) { return test::ScreenText(log.screens.at(i)); }

  shell::BirthData b = StartData();
  test::ScriptedLog log;
};

}  // namespace

TEST_F(BirthFormTest, ShowsLocalTimeAndStoresGreenwichTime) {
  // ZoneHours 3: 1 h 30 min Greenwich time is 4 h 30 min local; 2 h local is 23 h the day before.
  EditAll(Keys()(key::Down)(key::Down)(key::Down)(key::Down)("2.0000")(key::Esc));
  std::string first = Seen(0);
  EXPECT_NE(first.find(" Год....... 2000"), std::string::npos) << first;
  EXPECT_NE(first.find(" Месяц..... 1"), std::string::npos);
  EXPECT_NE(first.find(" Час.......   4.3000часов.минут/секунд"), std::string::npos) << first;
  EXPECT_NE(first.find(" Широта....   55.3000 Град.минут/секунд"), std::string::npos) << first;
  EXPECT_NE(first.find("ПОПРАВКА НА ГРИНВИЧ=  3.0000 ЧАС.МИН/СЕК"), std::string::npos);
  EXPECT_EQ(b.year, 1999);
  EXPECT_EQ(b.month, 12);
  EXPECT_EQ(b.day, 31);
  EXPECT_NEAR(b.hours, 23.0, 1e-7);
  EXPECT_NEAR(b.latitude, 55.5, 1e-12);  // untouched fields come back as they were
  EXPECT_NEAR(b.longitude, 37.3, 1e-12);
}

TEST_F(BirthFormTest, TypingABirthInPackedNotation) {
  program_.settings.ZoneHours = 0;
  EditAll(Keys()("Светлов_Иван")(key::Down)("1973")(key::Down)("3")(key::Down)("12")(key::Down)
              ("21.4324")(key::Down)("-55.45")(key::Enter)("37.3530")(key::Down)(key::Esc));
  EXPECT_EQ(b.name, "Светлов_Иван"_cp);
  EXPECT_EQ(b.year, 1973);
  EXPECT_EQ(b.month, 3);
  EXPECT_EQ(b.day, 12);
  EXPECT_NEAR(b.hours, 21.0 + 43 / 60.0 + 24 / 3600.0, 1e-7);
  EXPECT_NEAR(b.latitude, -(55.0 + 45 / 60.0), 1e-12);
  EXPECT_NEAR(b.longitude, 37.0 + 35 / 60.0 + 30 / 3600.0, 1e-12);
  EXPECT_EQ(log.beeps, 0);
}

TEST_F(BirthFormTest, ANegativeLocalHourMovesTheDateBack) {
  // −10 h local on 1.1.2000 is 14 h on 31.12.1999 local, 11 h Greenwich time.
  EditAll(Keys()(key::Down)(key::Down)(key::Down)(key::Down)("-10")(key::Esc));
  EXPECT_EQ(b.day, 31);
  EXPECT_EQ(b.year, 1999);
  EXPECT_NEAR(b.hours, 11.0, 1e-7);
}

TEST_F(BirthFormTest, ADayBeyondTheMonthMovesIntoTheNextOneThroughT) {
  b.month = 4;
  EditAll(Keys()(key::Down)(key::Down)(key::Down)("31")(key::Esc));
  EXPECT_EQ(b.month, 5);
  EXPECT_EQ(b.day, 1);
}

TEST_F(BirthFormTest, F3TakesLocalMeanTimeFromTheLongitude) {
  // Longitude 37° 35': ZoneHours 37.5833.../15 = 2.50555..., shown as 2.3020 in the title.
  EditAll(Keys()(key::PgDn)(key::Up)("37.35")(key::F3)(key::Esc));
  EXPECT_NEAR(program_.settings.ZoneHours, (37.0 + 35 / 60.0) / 15.0, 1e-12);
  std::string after = Seen(log.screens.size() - 1);
  EXPECT_NE(after.find("ПОПРАВКА НА ГРИНВИЧ=  2.3020 ЧАС.МИН/СЕК"), std::string::npos) << after;
  // The hour shown (4.3000 with the old zone) is taken back with the new one.
  EXPECT_NEAR(b.hours, 4.5 - program_.settings.ZoneHours, 1e-7);
}

TEST_F(BirthFormTest, F2OpensTheZoneDialogAndTheFormGoesOn) {
  EditAll(Keys()(key::F2)("5")(key::Enter)(key::Esc)(key::Esc));
  EXPECT_NE(Seen(1).find("ВВЕДИТЕ ПОПРАВКУ НА ГРИНВИЧ   3.0000"), std::string::npos) << Seen(1);
  EXPECT_NE(Seen(1).find("Enter-ВВОД Esc-ВЫХОД"), std::string::npos);
  EXPECT_DOUBLE_EQ(program_.settings.ZoneHours, 5.0);
  EXPECT_NE(Seen(4).find("ПОПРАВКА НА ГРИНВИЧ=  5.0000"), std::string::npos) << Seen(4);
  // The hour was shown as local time with zone 3 (4.3000) and is taken back with zone 5.
  EXPECT_EQ(b.day, 31);
  EXPECT_NEAR(b.hours, 23.5, 1e-7);
}

TEST_F(BirthFormTest, ABlankInTheNameIsRefusedAndAnEmptyNameBecomesNonName) {
  // Esc from the Esc field: after the message the user stands in the name again.
  EditAll(Keys()("Петров Иван")(key::PgDn)(key::Esc)(key::Enter)(key::Backspace)(key::Backspace)(key::Backspace)
              (key::Backspace)(key::Backspace)(key::Backspace)(key::Backspace)(key::Backspace)
              (key::Backspace)(key::Backspace)(key::Backspace)(key::Esc));
  std::string message = Seen(13);
  EXPECT_NE(message.find("Имя не должно содержать пробелов"), std::string::npos) << message;
  EXPECT_NE(message.find("Например: Светлов_Иван"), std::string::npos);
  EXPECT_EQ(b.name, "NonName");
  EXPECT_EQ(log.screens.size(), 26u);  // every key was read: the form stayed open after the message
}

TEST_F(BirthFormTest, PolarLatitudesSwitchToTheHouseSystemOfMc) {
  struct Case {
    const char* latitude;
    std::uint8_t system, after;
    bool message;
  } cases[] = {
      {"67.0000", 1, 6, true},   // Placidus fails beyond the polar circle
      {"-66.1100", 0, 6, true},
      {"66.0900", 1, 1, false},  // 66° 9' is inside
      {"66.1000", 5, 5, false},  // exactly 66° 10' still is
      {"70", 7, 7, false},       // the Sun's system works everywhere
  };
  for (const Case& c : cases) {
    SetUp();
    log = {};
    b = {};
    program_.settings.HouseSystem = c.system;
    EditAll(Keys()(key::PgDn)(key::Up)(key::Up)(c.latitude)(key::Esc)(key::Enter));
    EXPECT_EQ(program_.settings.HouseSystem, c.after) << c.latitude;
    bool shown = log.screens.size() > 0 &&
                 Seen(log.screens.size() - 1).find("За полярным кругом применимы только") != std::string::npos;
    EXPECT_EQ(shown, c.message) << c.latitude;
  }
}

TEST_F(BirthFormTest, FieldsNotShownKeepTheirVariablesAndTheAngleComesInParts) {
  b.hours = 21.5;  // decimal hours: must not be read as packed when the hour is not shown
  b.angle = 123.5125;  // 123° 30' 45"
  b.month = 4;
  test::RunWithKeys(Keys()(key::Down)(key::Down)("31")(key::Down)(key::Down)(key::Down)("15")(key::Esc), log);
  const shell::BirthFormView dateAndAngle{
      .x = 10, .y = 10, .title = "Задайте дату события"_cp, .shown = field::Date | field::Angle};
  b = shell::EditBirthData(program_, dateAndAngle, b);
  std::string first = Seen(0);
  EXPECT_NE(first.find("Задайте дату события"), std::string::npos);
  EXPECT_EQ(first.find("ПОПРАВКА"), std::string::npos);
  EXPECT_NE(first.find("123Град.30Мин.45 Сек."), std::string::npos) << first;
  EXPECT_EQ(b.day, 31);  // returned as typed without the hour
  EXPECT_EQ(b.month, 4);
  EXPECT_EQ(b.hours, 21.5);
  EXPECT_EQ(b.latitude, 55.5);
  EXPECT_NEAR(b.angle, 123.5 + 15 / 3600.0, 1e-12);  // 123° 30' 15"
}

TEST_F(BirthFormTest, NoMemoryForTheScreenChangesNothing) {
  plat::SimulateSaveFailures(1);
  EditAll(Keys()(key::Esc));
  EXPECT_NE(Seen(0).find("Не хватает памяти"), std::string::npos);
  EXPECT_EQ(b.hours, 1.5);
  EXPECT_EQ(b.year, 2000);
}

TEST_F(BirthFormTest, TheScreenIsPutBack) {
  plat::FastWrite("under the form", 12, 20, 0x07);
  plat::TextScreen before = plat::Screen();
  EditAll(Keys()(key::Esc));
  EXPECT_TRUE(plat::Screen().cells == before.cells);
}

TEST_F(BirthFormTest, TheAngleIsShownInWholeSecondsAsTyped) {
  // Every 7th second of one degree is shown in its parts as typed and comes back unchanged.
  for (int sec = 0; sec < 3600; sec += 7) {
    b = {};
    b.angle = 30 + (sec / 60) / 60.0 + (sec % 60) / 3600.0;
    const double typed = b.angle;
    log = {};
    test::RunWithKeys(Keys()(key::Esc), log);
    b = shell::EditBirthData(program_, {.x = 10, .y = 10, .title = "", .shown = field::Angle}, b);
    char expected[64];
    std::snprintf(expected, sizeof expected, " 30Град.%2dМин.%2d Сек.", sec / 60, sec % 60);
    ASSERT_EQ(test::TextAt(log.screens.at(0), 11, 11, 21), expected) << sec;
    ASSERT_NEAR(b.angle, typed, 1e-12) << sec;
  }
}
