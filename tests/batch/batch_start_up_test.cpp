// The batch starts from the files the screens read: Orb.dat's orbs in the report's aspects and
// in the rectification's criteria, Nuvestra.cfg's settings and radix objects under the batch's
// own options, and what could not be read said on the error stream.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/config_file.h"
#include "shell/program.h"
#include "shell/object_presets.h"
#include "shell/program_state.h"
#include "tests/batch/batch_run.h"

using nv::engine::Chiron, nv::engine::kOn;

namespace nv::shell {
namespace {

const std::string kPetrov = "Петров_Иван 12.3.1973.21:4324(55.45,37.35)";

// The first line of `text` that holds `what` ("" when none does).
std::string LineWith(const std::string& text, const std::string& what) {
  const std::size_t at = text.find(what);
  if (at == std::string::npos) return "";
  const std::size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
  return text.substr(begin, text.find('\n', at) - begin);
}

TEST(BatchStartUp, TheReportsAspectsTakeTheOrbsOfOrbDat) {
  const BatchRun r = Batch({"--report", kPetrov, "--utf8"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Each further from exact than the 3° a pair has without the table.
  const char* const kWideAspects[] = {
      "Солнце - Венера 7gr.3min.         Соединение  Склад.",
      "Солнце - Асцeндент 116gr.40min.   Тригон  Склад.",
      "Меркурий - Марс 63gr.53min.       Секстиль  Склад.",
  };
  for (const char* aspect : kWideAspects) EXPECT_NE(r.out.find(aspect), std::string::npos) << aspect;
}

TEST(BatchStartUp, BonatiReadsTheBranchesTheOrbTableAfflicts) {
  // The Sun–Uranus opposition 4.95° from exact afflicts the Sun under Orb.dat's 7.5°: the
  // Moon and Venus branches, not the midpoint of the unafflicted Sun.
  const BatchRun r = Batch({"--rectify", "NewYork 4.7.1990.14:3000(40.43,-74.00)", "--event", "15.9.2015.12:00",
                            "--window", "30", "--pluto-table"});
  ASSERT_EQ(r.code, 0) << r.err;
  struct Case {
    const char* moment;
    const char* bonati;
  };
  const Case cases[] = {
      {"14:10:55 UT  ASC Тригон Белая Луна", "Bonati:   ЛУНА    соед.  НАДИР"},
      {"14:46:11 UT  ASC Секстиль Луна", "Bonati:   ВЕНЕРА  соед.  ЗЕНИТ"},
  };
  for (const Case& c : cases) {
    const std::size_t at = r.out.find(c.moment);
    ASSERT_NE(at, std::string::npos) << c.moment << "\n" << r.out;
    const std::string bonati = LineWith(r.out.substr(at), "Bonati:");
    EXPECT_NE(bonati.find(c.bonati), std::string::npos) << c.moment << ": " << bonati;
  }
}

// A directory of its own as the current one, where the settings files are looked for; the
// shipped data stay where they are.
class BatchInDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    kept_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() / ("nv_batch_start_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(kept_);
    std::filesystem::remove_all(dir_);
    ResetProgramState();
  }
  // Nuvestra.cfg as F8 writes it for house system `houses` and the radix's objects `row`.
  void WriteConfiguration(int houses, const ObjectRow& row) {
    Program program;
    program.settings.HouseSystem = static_cast<std::uint8_t>(houses);
    program.slots[1].ObjectOn = row;
    ConfigRecord record{};
    ASSERT_TRUE(EncodeConfiguration(program, record));
    std::ofstream(dir_ / "Nuvestra.cfg", std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
  }
  std::filesystem::path kept_, dir_;
};

TEST_F(BatchInDirectory, NuvestraCfgIsReadAndTheOptionsOverrideIt) {
  const std::string houses2 = LineWith(Batch({"--chart", kPetrov, "--house-system", "2"}).out, "houses:");
  const std::string houses0 = LineWith(Batch({"--chart", kPetrov}).out, "houses:");
  ASSERT_NE(houses2, houses0);
  ObjectRow withChiron = ObjectPresetRow(kPresetAllPlanetsHousesPartsNodes);
  withChiron[Chiron] = kOn;
  WriteConfiguration(2, withChiron);
  struct Case {
    std::vector<std::string> args;
    std::string houses;
  };
  const Case cases[] = {
      {{"--chart", kPetrov}, houses2},
      {{"--chart", kPetrov, "--house-system", "0"}, houses0},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(LineWith(r.out, "houses:"), c.houses) << c.args.back();
  }
  // The report takes the radix's objects of the file: Chiron, but not the White Moon.
  const BatchRun report = Batch({"--report", kPetrov, "--utf8"});
  EXPECT_NE(report.out.find("Хирон"), std::string::npos);
  EXPECT_EQ(report.out.find("Белая Луна"), std::string::npos);
}

TEST_F(BatchInDirectory, TheReportIsInTheEncodingOfNuvestraIni) {
  const BatchRun cp = Batch({"--report", kPetrov});
  ASSERT_EQ(cp.code, 0) << cp.err;
  EXPECT_NE(cp.out.find("\r\n"), std::string::npos);
  std::ofstream(dir_ / "Nuvestra.ini") << "report-encoding = utf-8\n";
  const BatchRun utf8 = Batch({"--report", kPetrov});
  ASSERT_EQ(utf8.code, 0) << utf8.err;
  EXPECT_EQ(utf8.out.substr(0, 30), "        Петров_Иван\n");
  EXPECT_EQ(utf8.out.find('\r'), std::string::npos);
}

TEST_F(BatchInDirectory, WhatTheStartUpCannotReadIsSaidOnTheErrorStream) {
  std::ofstream(dir_ / "Nuvestra.cfg", std::ios::binary) << "not 227 bytes";
  std::ofstream(dir_ / "Nuvestra.ini") << "ephemeris-source = somewhere\n";
  const BatchRun r = Batch({"--chart", kPetrov});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("nuvestra: Ошибка в файле конфигурации Nuvestra.cfg\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("nuvestra: Nuvestra.ini: "), std::string::npos) << r.err;
}

}  // namespace
}  // namespace nv::shell
