// Leaving the rectification screen by any way gives back what it took: the user's house
// system, the radix computed in it, the other slots, the event, the screen. And the refusal
// to open without houses or with the solar ones.
#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/program.h"
#include "shell/rectification/rectification_screen.h"
#include "shell/rectification/rectification_state.h"
#include "tests/shell/screen_recorder.h"
#include "tests/shell/shell_fixture.h"

using nv::engine::ChartSlot, nv::engine::ClearPositions, nv::engine::House2,
      nv::engine::HousesEqualAsc, nv::engine::HousesPlacidus, nv::engine::HousesSolar,
      nv::engine::HousesTopocentric, nv::engine::ObjectClass, nv::engine::OneMinute,
      nv::engine::PlanetNode, nv::engine::kObjectCount, nv::engine::kOff, nv::engine::kOn;

namespace nv::test {
namespace {

class RectificationScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChartSlot& r = program_.slots[1];
    r.Latitude = 59.95, r.Longitude = 30.3167;
    SetCalendar(r, {1973, 3, 12, 18.7233});
    r.ObjectOn.fill(kOn);
    program_.settings.HouseSystem = HousesPlacidus;
    ClearPositions(program_.slots[1]);
    shell::ComputeSlot(program_, 1);
    program_.slots[2] = program_.slots[1];
    SetCalendar(program_.slots[2], {2003, 9, 1, 18.7233});
    program_.slots[3].Name = "work";
    plat::FastWrite("under the screen", 3, 3, 0x07);
  }
};

TEST_F(RectificationScreenTest, AnErrorInsideGivesBackTheHouseSystemTheSlotsAndTheScreen) {
  const ChartSlot before = program_.slots[1];
  const plat::TextScreen screen = plat::Screen();
  // F6 takes slot 2's date, Right moves the birth; then the keys run out inside the screen.
  plat::PushKeys({key::F6, key::Esc, key::Right});
  EXPECT_THROW(shell::Rectification(program_), plat::NoMoreKeys);
  EXPECT_EQ(program_.settings.HouseSystem, HousesPlacidus);
  EXPECT_EQ(program_.rectification.EventAge, shell::kNoEvent);
  EXPECT_TRUE(plat::Screen().cells == screen.cells);
  EXPECT_EQ(program_.slots[3].Name, "work");
  // The radix moved by 4 minutes and is computed in the user's houses.
  const ChartSlot& after = program_.slots[1];
  EXPECT_NEAR((after.EpochT - before.EpochT) / OneMinute, 4, 1e-6);
  program_.slots[4] = after;
  ClearPositions(program_.slots[4]);
  shell::ComputeSlot(program_, 4);
  for (int j = 0; j < kObjectCount; ++j) EXPECT_DOUBLE_EQ(after.Position[j], program_.slots[4].Position[j]) << j;
  EXPECT_DOUBLE_EQ(after.Position[PlanetNode], before.Position[PlanetNode]);
}

TEST_F(RectificationScreenTest, EscAndTheExitMenuKeepOrEmptyTheBank) {
  shell::RectificationState& st = program_.rectification;
  st.BankCount = 1;
  st.RadixBank[0].Kind = 1;
  st.ClearBankOnEntry = false;
  // Esc, Esc again in the exit menu: the screen stays; Esc, item 1: it keeps the bank.
  plat::PushKeys({key::Esc, key::Esc, key::Esc, key::Enter});
  shell::Rectification(program_);
  EXPECT_FALSE(st.ClearBankOnEntry);
  EXPECT_EQ(st.BankCount, 1);
  EXPECT_EQ(program_.settings.HouseSystem, HousesPlacidus);
  // Item 2 empties it at the next opening.
  plat::PushKeys({key::Esc, key::Down, key::Enter});
  shell::Rectification(program_);
  EXPECT_TRUE(st.ClearBankOnEntry);
  EXPECT_EQ(st.BankCount, 1);
  plat::PushKeys({key::Esc, key::Enter});
  shell::Rectification(program_);
  EXPECT_EQ(st.BankCount, 0);
}

TEST_F(RectificationScreenTest, WithoutHousesOrWithSolarHousesItDoesNotOpen) {
  // The message takes one key; had the screen opened, it would have read the second too.
  const plat::TextScreen screen = plat::Screen();
  auto refused = [&] {
    plat::PushKeys({key::Esc, key::F10});
    shell::Rectification(program_);
    return plat::ReadKey() == key::F10 && plat::Screen().cells == screen.cells;
  };
  program_.settings.HouseSystem = HousesSolar;
  EXPECT_TRUE(refused());
  EXPECT_EQ(program_.settings.HouseSystem, HousesSolar);
  program_.settings.HouseSystem = HousesPlacidus;
  program_.slots[1].ObjectOn[House2] = kOff;
  EXPECT_TRUE(refused());
}

TEST_F(RectificationScreenTest, TheScreenComputesInTheTopocentricHousesWhateverTheUsersSystem) {
  // The same search (the event on slot 2's date, the first situation, not checked) with the
  // user's houses equal from the Ascendant (whose cusp 10 is not the Midheaven) and with the
  // topocentric ones finds the same birth moment.
  SetCalendar(program_.slots[2], {1997, 3, 1, 18.7233});
  auto search = [this](std::uint8_t system) {
    program_.settings.HouseSystem = system;
    program_.rectification = {};
    plat::PushKeys({key::F6, key::Esc, key::F4, key::Enter, key::Esc, key::Down, key::Enter, key::Esc, key::Enter});
    shell::Rectification(program_);
    EXPECT_EQ(program_.settings.HouseSystem, system);
    return program_.rectification;
  };
  const shell::RectificationState equal = search(HousesEqualAsc);
  const shell::RectificationState topocentric = search(HousesTopocentric);
  ASSERT_EQ(equal.BankCount, 1);
  ASSERT_EQ(topocentric.BankCount, 1);
  EXPECT_EQ(equal.RadixBank[0].Object, topocentric.RadixBank[0].Object);
  EXPECT_EQ(equal.RadixBank[0].Aspect, topocentric.RadixBank[0].Aspect);
  EXPECT_DOUBLE_EQ(equal.RadixBank[0].BirthMoment, topocentric.RadixBank[0].BirthMoment);
  EXPECT_DOUBLE_EQ(equal.RadixBank[0].DirectedMC, topocentric.RadixBank[0].DirectedMC);
}

TEST_F(RectificationScreenTest, F4WithOnlyAspectsToTheAnglesSaysThereIsNothingToSearch) {
  // Only the houses and the angles are on: the directed angles aspect nothing but them.
  ChartSlot& r = program_.slots[1];
  r.ObjectOn.fill(kOff);
  for (int k = 0; k < kObjectCount; ++k)
    if (ObjectClass(k) == 2) r.ObjectOn[static_cast<std::size_t>(k)] = kOn;
  ClearPositions(program_.slots[1]);
  shell::ComputeSlot(program_, 1);
  ScreenRecorder& rec = InstallRecorder({key::F4, key::Esc, key::F10, key::Esc, key::Enter});
  shell::Rectification(program_);
  ASSERT_GE(rec.screens.size(), 3u);
  // The key after F4 is read by the message; the one after it by the screen again.
  bool said = false;
  for (int row = 1; row <= plat::kRows; ++row)
    said |= RowText(rec.screens[1], row).find("НЕТ АСПЕКТОВ ДЛЯ ПОИСКА ВРЕМЕНИ РОЖДЕНИЯ") != std::string::npos;
  EXPECT_TRUE(said);
  EXPECT_EQ(program_.rectification.BankCount, 0);
  plat::ResetConsole();
}

}  // namespace
}  // namespace nv::test
