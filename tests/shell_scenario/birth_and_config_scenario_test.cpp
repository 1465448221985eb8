// The real program, as a user works it: a birth typed with F3, the settings changed with F6 and
// saved with F8, then a new start that brings back what Nuvestra.cfg holds.
#include <gtest/gtest.h>

#include "engine/real6.h"
#include "tests/shell_scenario/scenario.h"

using nv::scenario::Scenario;

namespace {

double RealAt(const std::string& bytes, std::size_t at) {
  nv::engine::Real6Bytes b;
  for (std::size_t i = 0; i < 6; ++i) b[i] = static_cast<std::uint8_t>(bytes[at + i]);
  return nv::engine::Real6ToDouble(b);
}

bool Has(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

}  // namespace

TEST(BirthAndConfigScenario, F3F6F8AndARestart) {
  Scenario s("birth_config");
  int code = s.Run(
      "Esc\n"                       // the start-up notice
      "F3\n"
      "text Светлов_Иван\nDown\ntext 1973\nDown\ntext 3\nDown\ntext 12\nDown\n"
      "text 21.4324\nDown\ntext 59.57\nDown\ntext 30.19\nDown\n"
      "dump form\n"
      "Esc\n"
      "dump main\n"
      "F6\n"
      "Down\nDown\nDown\nDown\nDown\nDown\nDown\nDown\nDown\nEnter\n"  // " ЦВЕТ АСПЕКТОВ": ТИП 2
      "PgDn\nSpace\n"                                          // parallax on (not in the file)
      "dump settings\n"
      "Esc\n"
      "F8\n"
      "Alt-X\n");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  std::string form = s.Screen("form");
  EXPECT_TRUE(Has(form, "ПОПРАВКА НА ГРИНВИЧ=  3.0000 ЧАС.МИН/СЕК")) << form;
  EXPECT_TRUE(Has(form, " Имя.......Светлов_Иван")) << form;
  EXPECT_TRUE(Has(form, " Час.......  21.4324часов.минут/секунд")) << form;
  EXPECT_TRUE(Has(form, "Окончив редактирование войдите в это поле и нажмите клавишу ESC")) << form;
  EXPECT_TRUE(Has(s.Screen("settings"), "ТИП 2")) << s.Screen("settings");
  // List entry 1 shows the radix in Greenwich time: 21:43:24 local with ZoneHours 3.
  EXPECT_TRUE(Has(s.Screen("main"), "R Светлов_Иван 12.3.1973.18:4324(59.5700,30.1900)")) << s.Screen("main");

  std::string cfg = s.Read("Nuvestra.cfg");
  ASSERT_EQ(cfg.size(), 227u);
  EXPECT_NEAR(RealAt(cfg, 0), 59 + 57 / 60.0, 1e-9);  // the radix place, typed as 59.57 and 30.19
  EXPECT_NEAR(RealAt(cfg, 6), 30 + 19 / 60.0, 1e-9);
  EXPECT_EQ(cfg[225], 0);                              // ТИП 2

  // A new start in the same directory: the place and the colours come back, the parallax not.
  code = s.Run("Esc\nF3\ndump form2\nEsc\nF6\ndump settings2\nEsc\nAlt-X\n");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  std::string form2 = s.Screen("form2");
  EXPECT_TRUE(Has(form2, " Широта....   59.5700 Град.минут/секунд")) << form2;
  EXPECT_TRUE(Has(form2, " Долгота...   30.1900 Град.минут/секунд")) << form2;
  std::string settings2 = s.Screen("settings2");
  EXPECT_TRUE(Has(settings2, "ТИП 2")) << settings2;
  EXPECT_TRUE(Has(settings2, " Учет параллакса для Планет..НЕТ")) << settings2;
}

TEST(BirthAndConfigScenario, ADamagedConfigurationIsReportedAtStartUp) {
  Scenario s("damaged_config");
  std::ofstream(s.dir() / "Nuvestra.cfg", std::ios::binary) << std::string(100, '\x01');
  int code = s.Run("dump notice\nEsc\nEsc\nAlt-X\n");  // the message, then the start-up notice
  ASSERT_EQ(code, 0) << s.Read("run.out");
  std::string notice = s.Screen("notice");
  EXPECT_TRUE(Has(notice, "Ошибка в файле конфигурации Nuvestra.cfg")) << notice;
  EXPECT_EQ(s.Read("Nuvestra.cfg").size(), 100u);
}

TEST(BirthAndConfigScenario, TheBufferDirectoryFromTheCommandLineKeepsItsPath) {
  Scenario s("command_line");
  int code = s.Run("Esc\nF6\ndump settings\nEsc\nAlt-X\n", "/B /home/ann/reports");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  EXPECT_TRUE(Has(s.Screen("settings"), "Буферная директория.... /home/ann/reports/"))
      << s.Screen("settings");
}

TEST(BirthAndConfigScenario, TheTransitMomentOpensTheFormForTheSecondChart) {
  Scenario s("transit_moment");
  int code = s.Run("Esc\nF4\nEnter\nDown\nEnter\ndump form\ntext 5\nEsc\nEsc\nEsc\nAlt-X\n");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  std::string form = s.Screen("form");
  EXPECT_TRUE(Has(form, "Транзитная дата  ПОПРАВКА НА ГРИНВИЧ=  3.0000 ЧАС.МИН/СЕК")) << form;
  EXPECT_TRUE(Has(form, " Имя.......ТРАНЗИТ")) << form;
}

TEST(BirthAndConfigScenario, AConfigurationPaddedByAnotherToolIsReadByItsFirstRecord) {
  Scenario s("padded_config");
  int code = s.Run("Esc\nF6\nDown\nDown\nDown\nDown\nDown\nDown\nDown\nDown\nDown\nEnter\nEsc\nF8\nAlt-X\n");  // ТИП 2
  ASSERT_EQ(code, 0) << s.Read("run.out");
  std::string cfg = s.Read("Nuvestra.cfg");
  ASSERT_EQ(cfg.size(), 227u);
  std::ofstream(s.dir() / "Nuvestra.cfg", std::ios::binary | std::ios::app) << std::string(285, '\x1A');
  code = s.Run("dump start\nEsc\nF6\ndump settings\nEsc\nAlt-X\n");
  ASSERT_EQ(code, 0) << s.Read("run.out");
  EXPECT_FALSE(Has(s.Screen("start"), "Ошибка в файле конфигурации")) << s.Screen("start");
  EXPECT_TRUE(Has(s.Screen("settings"), "ТИП 2")) << s.Screen("settings");
  EXPECT_EQ(s.Read("Nuvestra.cfg").size(), 227u + 285u);  // reading leaves the file as it is
}
