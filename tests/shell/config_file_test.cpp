// Nuvestra.cfg: the layout byte by byte against a record built here by hand, damaged files,
// the failure of F8 to write, and F8 followed by a fresh start.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/chart_slot.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/config_file.h"
#include "shell/program.h"
#include "shell/program_start.h"
#include "shell/settings_file.h"
#include "tests/shell/scripted_front_end.h"
#include "tests/support/child_process.h"

using nv::engine::ChartSlot, nv::engine::Descendant, nv::engine::EphemerisSource,
      nv::engine::Mercury, nv::engine::Moon, nv::engine::PlanetNode, nv::engine::SaturnPoint,
      nv::engine::kObjectCount;

using namespace nv;
using namespace nv::shell;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& r, std::size_t at, std::initializer_list<std::uint8_t> bytes) {
  for (std::uint8_t b : bytes) r[at++] = b;
}
void PutText(Bytes& r, std::size_t at, std::string_view cp) {
  r[at] = static_cast<std::uint8_t>(cp.size());
  for (std::size_t i = 0; i < cp.size(); ++i) r[at + 1 + i] = static_cast<std::uint8_t>(cp[i]);
}

// A configuration written out by hand, every field different from its initial value.
Bytes HandMadeRecord() {
  Bytes r(227, 0);
  Put(r, 0, {0x86, 0, 0, 0, 0, 0x5E});    // latitude 55.5 = 1.734375 · 2^5
  Put(r, 6, {0x86, 0, 0, 0, 0, 0x96});    // longitude −37.5 = −1.171875 · 2^5
  Put(r, 12, {0x82, 0, 0, 0, 0, 0x40});   // NextHouseDegrees 3.0
  Put(r, 18, {0x83, 0, 0, 0, 0, 0x20});   // ZoneHours 5.0
  r[24] = 2;                               // Regiomontanus
  r[25] = 7;                               // SearchCycles
  PutText(r, 26, "C:\\OUT\\");
  PutText(r, 106, "КЛИЕНТЫ.DDD"_cp);
  Put(r, 186, {1, 0, 0});                  // directions in the report on, progressive and printer check off
  const char* objects = "1011111111199999999999990000117";  // Moon off, Point of Saturn 1, node 17
  for (std::size_t i = 0; i < 31; ++i) r[189 + i] = objects[i] == '9' ? 9 : static_cast<std::uint8_t>(objects[i] - '0');
  r[189 + 30] = 17;
  Put(r, 220, {0x02, 0x02, 0x20});         // aspect kinds 1, 9 and 21
  Put(r, 223, {0, 0, 0, 0x5A});            // orientation on 0 Aries, no element colours, scheme 2, reserved
  return r;
}

class ConfigFileTest : public ::testing::Test {
 protected:
  Program program_;  // the test's own program, current while it runs
  CurrentProgramScope current_{program_};
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("nv_config_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    plat::ResetConsole();
    plat::ResetScreen();
    program_.configuration = {};
    program_.slots[1].Latitude = program_.slots[2].Latitude = 55.5;
    program_.slots[1].Longitude = program_.slots[2].Longitude = 37.3;
  }
  void TearDown() override {
    plat::ResetConsole();
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  void Write(const Bytes& bytes, const char* name = "Nuvestra.cfg") {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  Bytes Read(const char* name = "Nuvestra.cfg") {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // Runs a command that may show a message; the text of the screen while it waited for a key.
  template <class F>
  std::string Shown(F command) {
    log_ = {};
    test::RunWithKeys(test::Keys()(key::Esc), log_);
    command(program_);
    plat::ResetConsole();
    return log_.screens.empty() ? std::string() : test::ScreenText(log_.screens[0]);
  }

  fs::path old_, dir_;
  test::ScriptedLog log_;
};

}  // namespace

TEST_F(ConfigFileTest, EveryFieldIsReadFromItsPlace) {
  Write(HandMadeRecord());
  EXPECT_EQ(Shown(LoadConfiguration), "");
  const Settings& s = program_.settings;
  for (int slot : {1, 2}) {
    EXPECT_EQ(program_.slots[slot].Latitude, 55.5);
    EXPECT_EQ(program_.slots[slot].Longitude, -37.5);
  }
  EXPECT_EQ(s.NextHouseDegrees, 3.0);
  EXPECT_EQ(s.ZoneHours, 5.0);
  EXPECT_EQ(s.HouseSystem, 2);
  EXPECT_EQ(s.SearchCycles, 7);
  EXPECT_EQ(s.BufferDir, "C:\\OUT\\");
  EXPECT_EQ(s.DatabaseFile, "КЛИЕНТЫ.DDD"_cp);
  EXPECT_TRUE(s.DirectionsInReport);
  EXPECT_FALSE(s.ProgressiveTable);
  EXPECT_FALSE(s.PrinterCheck);
  EXPECT_EQ(program_.slots[1].ObjectOn[Moon], 0);
  EXPECT_EQ(program_.slots[1].ObjectOn[Descendant], 9);
  EXPECT_EQ(program_.slots[1].ObjectOn[SaturnPoint], 1);
  EXPECT_EQ(program_.slots[1].ObjectOn[PlanetNode], 17);
  EXPECT_EQ(program_.slots[2].ObjectOn, ChartSlot{}.ObjectOn);  // the object set is the radix's only
  EXPECT_EQ(s.AspectSet, (1u << 1) | (1u << 9) | (1u << 21));
  EXPECT_FALSE(s.OrientOnAsc);
  EXPECT_FALSE(s.ElementHighlight);
  EXPECT_EQ(s.AspectColourScheme, 0);
  EXPECT_EQ(program_.configuration.ReservedByte, 0x5A);
}

TEST_F(ConfigFileTest, F8WritesTheSameBytesBack) {
  Write(HandMadeRecord());
  Shown(LoadConfiguration);
  fs::remove("Nuvestra.cfg");
  EXPECT_EQ(Shown(SaveConfiguration), "");
  EXPECT_EQ(Read(), HandMadeRecord());
  EXPECT_FALSE(fs::exists("Nuvestra.cfg.tmp"));
}

TEST_F(ConfigFileTest, TheInitialSettingsInTheirBytes) {
  ConfigRecord r;
  ASSERT_TRUE(EncodeConfiguration(program_, r));
  EXPECT_EQ(Bytes(r.begin() + 12, r.begin() + 24), (Bytes{0x83, 0, 0, 0, 0, 0x20, 0x82, 0, 0, 0, 0, 0x40}));
  EXPECT_EQ(r[25], 3);
  EXPECT_EQ(r[26], 0);  // no buffer directory
  EXPECT_EQ(Bytes(r.begin() + 106, r.begin() + 116), (Bytes{9, 'D', 'A', 'T', 'E', 'S', '.', 'D', 'D', 'D'}));
  EXPECT_EQ(Bytes(r.begin() + 220, r.begin() + 223), (Bytes{0x3E, 0, 0}));  // kinds 1..5
  EXPECT_EQ(Bytes(r.begin() + 223, r.end()), (Bytes{1, 1, 1, 0}));
}

TEST_F(ConfigFileTest, AFileShorterThanARecordIsReportedAndChangesNothing) {
  for (std::size_t size : {std::size_t{100}, std::size_t{0}, std::size_t{226}}) {
    Bytes r = HandMadeRecord();
    r.resize(size, 0);
    Write(r);
    std::string shown = Shown(LoadConfiguration);
    EXPECT_NE(shown.find("Ошибка в файле конфигурации Nuvestra.cfg"), std::string::npos) << size;
    EXPECT_EQ(program_.settings.ZoneHours, 3.0);
    EXPECT_EQ(program_.settings.DatabaseFile, "DATES.DDD");
    EXPECT_EQ(program_.slots[1].Latitude, 55.5);
    EXPECT_EQ(program_.slots[1].Longitude, 37.3);
    EXPECT_EQ(Read().size(), size);  // the file is left as it was
  }
}

TEST_F(ConfigFileTest, ALongerFileIsReadByItsFirstRecord) {
  // Padded by another tool, or two records: the first counts, the file is left as it is.
  Bytes second = HandMadeRecord();
  second[25] = 1;  // another number of search cycles
  for (const Bytes& tail : {Bytes{0x1A}, Bytes(300, 0), second}) {
    program_.settings = Settings{};
    Bytes file = HandMadeRecord();
    file.insert(file.end(), tail.begin(), tail.end());
    Write(file);
    EXPECT_EQ(Shown(LoadConfiguration), "") << tail.size();
    EXPECT_EQ(program_.settings.ZoneHours, 5.0) << tail.size();
    EXPECT_EQ(program_.settings.SearchCycles, 7) << tail.size();
    EXPECT_EQ(program_.settings.DatabaseFile, "КЛИЕНТЫ.DDD"_cp) << tail.size();
    EXPECT_EQ(Read(), file);
  }
}

TEST_F(ConfigFileTest, AMissingFileIsNoError) {
  EXPECT_EQ(Shown(LoadConfiguration), "");
  EXPECT_EQ(program_.settings.ZoneHours, 3.0);
}

TEST_F(ConfigFileTest, TheNameIsFoundWithoutRegardToCase) {
  Write(HandMadeRecord(), "NUVESTRA.CFG");
  Shown(LoadConfiguration);
  EXPECT_EQ(program_.settings.ZoneHours, 5.0);
  program_.settings.ZoneHours = 2.0;
  Shown(SaveConfiguration);  // the file found is the one rewritten
  EXPECT_FALSE(fs::exists("Nuvestra.cfg") && !fs::equivalent("Nuvestra.cfg", "NUVESTRA.CFG"));
  EXPECT_EQ(Read("NUVESTRA.CFG")[18], 0x82);
}

TEST_F(ConfigFileTest, TheStartReadsBothFilesWhateverTheirCaseAndStampsThemOnlyWhereF8MaySave) {
  Write(HandMadeRecord(), "nuvestra.CFG");
  std::ofstream("NUVESTRA.ini") << "report-encoding = utf-8\n";
  for (const bool stamps : {true, false}) {
    program_.settings = Settings{};
    program_.configuration = {};
    const StartUpProblems problems = StartProgramState(program_, {.commandLine = {}, .beforeConfiguration = {}, .stampSettingsFiles = stamps});
    EXPECT_TRUE(problems.configuration.applied) << stamps;
    EXPECT_TRUE(problems.settingsFile.empty()) << stamps;
    EXPECT_EQ(program_.settings.ZoneHours, 5.0) << stamps;
    EXPECT_TRUE(program_.settings.ReportUtf8) << stamps;
    // A stamp taken is of the file read: F8 then asks only when another program changed it.
    const plat::FileStamp& cfg = program_.configuration.ConfigStamp;
    const plat::FileStamp& ini = program_.configuration.SettingsStamp;
    EXPECT_EQ(cfg.taken, stamps);
    EXPECT_EQ(ini.taken, stamps);
    EXPECT_EQ(cfg.exists && cfg.size == 227, stamps);
    EXPECT_EQ(ini.exists && ini.size == 24, stamps);
  }
}

TEST_F(ConfigFileTest, ValuesAFieldCannotTakeAreNamedAndKeepTheirSetting) {
  Bytes r = HandMadeRecord();
  r[24] = 9;    // no such house system
  r[106] = 200; // a length beyond the 79 characters of the field
  for (std::size_t i = 0; i < 79; ++i) r[107 + i] = 'A';
  r[107 + 78] = 'Z';
  r[189 + 2] = 5;  // no such way of taking part
  Write(r);
  std::string shown = Shown(LoadConfiguration);
  EXPECT_NE(shown.find("Файл Nuvestra.cfg: недопустимые значения"), std::string::npos) << shown;
  EXPECT_NE(shown.find("байт 24: Система домов = 9"), std::string::npos) << shown;
  EXPECT_NE(shown.find("байт 106: Собственная Б.Д. (длина) = 200"), std::string::npos) << shown;
  EXPECT_NE(shown.find("байт 191: Меркурий = 5"), std::string::npos) << shown;
  EXPECT_EQ(program_.settings.HouseSystem, 0);
  EXPECT_EQ(program_.settings.DatabaseFile.size(), 79u);  // never read past the field
  EXPECT_EQ(program_.settings.DatabaseFile.back(), 'Z');
  EXPECT_EQ(program_.slots[1].ObjectOn[Mercury], ChartSlot{}.ObjectOn[Mercury]);
  EXPECT_EQ(program_.settings.ZoneHours, 5.0);  // the sound fields are taken
  EXPECT_EQ(Read(), r);                     // and the file is not touched
}

TEST_F(ConfigFileTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  Write(HandMadeRecord());
  // The disk fills up after 100 bytes of the new file.
  const int code = test::InChild([&] {
    const std::string shown = Shown(SaveConfiguration);
    const bool told = shown.find("Не удалось записать файл конфигурации Nuvestra.cfg") != std::string::npos &&
                      shown.find("File too large") != std::string::npos;
    return told ? 0 : 1;
  }, 100);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Read(), HandMadeRecord());
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"Nuvestra.cfg"});  // no temporary file is left
  // Nothing stays pending: the next F8 writes.
  EXPECT_EQ(Shown(SaveConfiguration), "");
  EXPECT_EQ(Read().size(), 227u);
}

TEST_F(ConfigFileTest, F8AndARestartBringBackWhatTheFileHolds) {
  Settings& s = program_.settings;
  program_.slots[1].Latitude = 59.95;
  program_.slots[1].Longitude = 30.3;
  program_.slots[1].ObjectOn.fill(1);
  s.AspectSet = 1u << 7;
  s.ZoneHours = 2.0;
  s.HouseSystem = 7;
  s.SearchCycles = 9;
  s.BufferDir = "/home/ann/reports/";
  s.DatabaseFile = "ANN.DDD";
  s.OrientOnAsc = false;
  s.AspectColourScheme = 0;
  s.PlutoFromFile = true;  // not in the file
  s.SpreadStep = 7.5;      // not in the file
  s.TableDir = "/opt/t/";  // not in the file
  Shown(SaveConfiguration);

  program_.settings = Settings{};  // a new run
  program_.slots = engine::ChartSlotTable{};
  program_.objectNames = engine::InitialObjectNames();
  Shown(LoadConfiguration);
  for (int slot : {1, 2}) {
    EXPECT_NEAR(program_.slots[slot].Latitude, 59.95, 1e-10);
    EXPECT_NEAR(program_.slots[slot].Longitude, 30.3, 1e-10);
  }
  std::array<std::uint8_t, kObjectCount> all{};
  all.fill(1);
  EXPECT_EQ(program_.slots[1].ObjectOn, all);
  EXPECT_EQ(s.AspectSet, 1u << 7);
  EXPECT_EQ(s.ZoneHours, 2.0);
  EXPECT_EQ(s.HouseSystem, 7);
  EXPECT_EQ(s.SearchCycles, 9);
  EXPECT_EQ(s.BufferDir, "/home/ann/reports/");
  EXPECT_EQ(s.DatabaseFile, "ANN.DDD");
  EXPECT_FALSE(s.OrientOnAsc);
  EXPECT_EQ(s.AspectColourScheme, 0);
  EXPECT_FALSE(s.PlutoFromFile);
  EXPECT_EQ(s.SpreadStep, 3.0);
  EXPECT_EQ(s.TableDir, "");
}

TEST_F(ConfigFileTest, AnyBytesAreReadWithinTheirFields) {
  // Random records (a fixed seed): every value taken is one the program can hold.
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<std::uint8_t>(seed >> 24);
  };
  for (int n = 0; n < 2000; ++n) {
    ConfigRecord r;
    for (auto& b : r) b = next();
    ApplyConfiguration(program_, r);
    const Settings& s = program_.settings;
    ASSERT_LE(s.BufferDir.size(), 79u);
    ASSERT_LE(s.DatabaseFile.size(), 79u);
    ASSERT_LE(s.HouseSystem, 7);
    ASSERT_GE(s.SearchCycles, 1);
    ASSERT_LE(s.SearchCycles, 9);
    ASSERT_LE(std::fabs(program_.slots[1].Latitude), 90.0);
    ASSERT_LE(std::fabs(s.ZoneHours), 24.0);
    ASSERT_EQ(s.AspectSet & ~0x3FFFFEu, 0u);
    for (std::uint8_t v : program_.slots[1].ObjectOn) ASSERT_TRUE(v == 0 || v == 1 || v == 9 || v == 17);
  }
}

TEST_F(ConfigFileTest, F8WritesTheEphemerisSourceBesideTheRecordOfItsOwnSize) {
  program_.settings.Ephemeris = EphemerisSource::Precise;
  EXPECT_EQ(Shown(SaveConfiguration), "");
  EXPECT_EQ(fs::file_size("Nuvestra.cfg"), 227u);
  ASSERT_TRUE(fs::exists("Nuvestra.ini"));
  program_.settings = Settings{};  // a new run
  EXPECT_TRUE(LoadSettingsFile(program_.settings, program_.configuration).empty());
  EXPECT_EQ(program_.settings.Ephemeris, EphemerisSource::Precise);
  // A damaged line is named and keeps the setting.
  std::ofstream("nuvestra.INI") << "ephemeris-source = exact\n";
  fs::remove("Nuvestra.ini");
  EXPECT_EQ(LoadSettingsFile(program_.settings, program_.configuration).size(), 1u);
  EXPECT_EQ(program_.settings.Ephemeris, EphemerisSource::Precise);
}
