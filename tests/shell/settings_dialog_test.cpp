// The settings form of F6: the choice fields step and wrap with Enter, the other fields write
// straight into their settings, and the directories get their separator; the ephemeris source
// is one of the choices and its module is loaded when it is chosen.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/text_screen.h"
#include "precise/precise_module.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/settings_dialog.h"
#include "tests/shell/scripted_front_end.h"

using nv::engine::EphemerisSource;

using namespace nv;
using nv::test::Keys;

namespace {

class SettingsDialogTest : public ::testing::Test {
 protected:
  shell::Program program_;  // the test's own program, current while it runs
  shell::CurrentProgramScope current_{program_};
  void SetUp() override {
    plat::ResetConsole();
    plat::ResetScreen();
  }
  void TearDown() override {
    plat::ResetConsole();
  }
  void Run(Keys keys) {
    test::RunWithKeys(keys, log);
    shell::SettingsDialog(program_.settings);
  }
  std::string Row(std::size_t screen, int row) { return test::RowText(log.screens.at(screen), row); }
  Keys Down(int n) {
    Keys k;
    for (int i = 0; i < n; ++i) k(key::Down);
    return k;
  }
  test::ScriptedLog log;
};

}  // namespace

TEST_F(SettingsDialogTest, TheHouseSystemStepsThroughAllEightAndWraps) {
  program_.settings.HouseSystem = 5;
  Keys keys = Down(11);
  for (int i = 0; i < 3; ++i) keys(key::Enter);
  keys(key::Esc);
  Run(keys);
  const char* expected[] = {"РАВНОДОМНАЯ ОТНОСИТЕЛЬНО - ASC", "РАВНОДОМНАЯ ОТНОСИТЕЛЬНО - MC", "СОЛНЕЧНАЯ",
                            "ТОПОЦЕНТРИЧЕСКАЯ"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(test::TextAt(log.screens.at(11 + static_cast<std::size_t>(i)), 17, 4, 14 + 37),
              std::string("СИСТЕМА ДОМОВ ") + expected[i] +
                  std::string(37 - cp866::FromUtf8(expected[i]).size(), ' '))
        << i;
  EXPECT_EQ(program_.settings.HouseSystem, 0);
}

TEST_F(SettingsDialogTest, TheOtherChoicesStepAndEscOnAChoiceChangesNothing) {
  // Print mode 1 → 2 → 0, colours ТИП 1 → ТИП 2, orientation ASC → 0 Aries, then Esc on it.
  Run(Down(3)(key::Enter)(key::Enter)(key::Down)(key::Down)(key::Down)(key::Down)(key::Down)(key::Enter)
          (key::Down)(key::Enter)(key::Esc));
  EXPECT_EQ(program_.settings.PrintMode, 0);
  EXPECT_FALSE(program_.settings.OrientOnAsc);
  EXPECT_EQ(program_.settings.AspectColourScheme, 0);
  EXPECT_NE(Row(4, 6).find("ТОЛЬКО АСПЕКТЫ"), std::string::npos) << Row(4, 6);
  EXPECT_NE(Row(log.screens.size() - 1, 13).find("ТИП 2"), std::string::npos);
  EXPECT_NE(Row(log.screens.size() - 1, 12).find(" 0 ГР. ОВНА"), std::string::npos);
  EXPECT_NE(Row(log.screens.size() - 1, 6).find("ТОЛЬКО КРУГ"), std::string::npos);

  program_.settings = Settings{};
  log = {};
  Run(Down(9)(key::Esc));  // standing on " ЦВЕТ АСПЕКТОВ" and leaving
  EXPECT_EQ(program_.settings.AspectColourScheme, 1);
}

TEST_F(SettingsDialogTest, TheReportEncodingStepsBetweenCp866AndUtf8) {
  Run(Down(5)(key::Enter)(key::Enter)(key::Enter)(key::Esc));
  EXPECT_EQ(test::TextAt(log.screens.at(0), 8, 4, 36), " Кодировка отчета...... CP866, CR LF");
  const char* shown[] = {"UTF-8, LF   ", "CP866, CR LF", "UTF-8, LF   "};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(test::TextAt(log.screens.at(6 + i), 8, 28, 12), shown[i]) << i;
  EXPECT_TRUE(program_.settings.ReportUtf8);
}

TEST_F(SettingsDialogTest, TheEphemerisSourceIsTheLastChoice) {
  // PgDn: the last field, at row 24; Enter steps theory → precise → theory → precise.
  Run(Keys()(key::PgDn)(key::Enter)(key::Enter)(key::Enter)(key::Esc));
  EXPECT_EQ(test::TextAt(log.screens.at(0), 24, 4, 41), " Эфемериды...................ТЕОРИЯ      ");
  const char* shown[] = {"SWISSEPH    ", "ТЕОРИЯ      ", "SWISSEPH    "};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(test::TextAt(log.screens.at(2 + i), 24, 33, 12), shown[i]) << i;
  EXPECT_EQ(test::TextAt(log.screens.back(), 24, 48, 9), "Ecs-Выход");
  EXPECT_EQ(program_.settings.Ephemeris, EphemerisSource::Precise);
  // Chosen in the form, the module is loaded for the charts that follow (null where it is missing).
  EXPECT_EQ(program_.settings.PreciseModule, plat::PreciseEphemerisOnce().ephemeris);

  program_.settings = Settings{};
  log = {};
  Run(Keys()(key::PgDn)(key::Esc));  // standing on it and leaving changes nothing
  EXPECT_EQ(program_.settings.Ephemeris, EphemerisSource::Theory);
  EXPECT_EQ(program_.settings.PreciseModule, nullptr);
}

TEST_F(SettingsDialogTest, FieldsWriteIntoTheirSettings) {
  Run(Keys()("c:\\tmp")(key::Enter)(key::Space)(key::Down)("ANN.DDD")(key::Down)(key::Down)(key::Space)
          (key::Down)(key::Down)("4.5")(key::Down)(key::PgDn)(key::Up)(key::Up)(key::Up)(key::Up)(key::Up)("0")("7")
          (key::Down)(key::Space)(key::Esc));
  const Settings& s = program_.settings;
  EXPECT_EQ(s.BufferDir, "c:\\tmp\\");  // the separator is added when the form ends
  EXPECT_TRUE(s.PlutoFromFile);
  EXPECT_EQ(s.DatabaseFile, "ANN.DDD");
  EXPECT_FALSE(s.PrinterCheck);
  EXPECT_EQ(s.SpreadStep, 4.5);
  EXPECT_EQ(s.SearchCycles, 7);  // 0 was refused with a beep: no digit could follow it
  EXPECT_EQ(log.beeps, 1);
  EXPECT_TRUE(s.DirectionsInReport);
}

TEST_F(SettingsDialogTest, TheLayout) {
  Run(Keys()(key::Esc));
  const plat::TextScreen& s = log.screens.at(0);
  EXPECT_NE(test::RowText(s, 1).find(" Установка параметров "), std::string::npos);
  EXPECT_EQ(test::TextAt(s, 2, 9, 15), "Общие параметры");
  EXPECT_EQ(s.at(2, 9).attr, 0x3F);
  EXPECT_EQ(test::TextAt(s, 9, 9, 29), "Графическое изображение карты");
  EXPECT_EQ(test::TextAt(s, 15, 15, 6), "Прочее");
  EXPECT_EQ(test::TextAt(s, 24, 48, 9), "Ecs-Выход");
  EXPECT_EQ(test::TextAt(s, 16, 4, 50), "Планета в последних 5.0 гр. принадлежит след. дому");
  EXPECT_EQ(test::TextAt(s, 10, 4, 27), " Угол РАЗДВИЖКИ.....3.0 гр.");
  EXPECT_EQ(test::TextAt(s, 19, 4, 31), "Количество вычисляемых циклов 3");
  EXPECT_EQ(s.at(3, 28).attr, 0x5E);  // the first field is selected
  EXPECT_EQ(s.at(4, 28).attr, 0x1E);
  EXPECT_EQ(s.at(4, 4).attr, 0x70);
  // Read from the live screen after the form has returned, unlike the logged copy used above.
  EXPECT_EQ(plat::Screen().at(2, 9).ch, ' ');  // the screen is put back
}
