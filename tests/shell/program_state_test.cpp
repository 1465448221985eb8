// The start-up state: the object sets, InitialiseState, HousesAvailable, the reset for tests.
#include "shell/program.h"
#include "shell/program_state.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/calendar.h"
#include "engine/chart_slot.h"
#include "platform/clock.h"
#include "platform/files/cp866.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/loop_state.h"
#include "shell/object_presets.h"
#include "shell_fixture.h"

using nv::engine::Ascendant, nv::engine::ChartSlot, nv::engine::Fortune,
      nv::engine::JulianCenturies, nv::engine::NorthNode, nv::engine::NotComputed,
      nv::engine::OneDay, nv::engine::SaturnPoint, nv::engine::SouthNode, nv::engine::Sun,
      nv::engine::kConjunctionOnly, nv::engine::kNotAspected, nv::engine::kObjectCount,
      nv::engine::kOff, nv::engine::kOn;

namespace nv::shell {
namespace {

class ProgramStateTest : public test::ShellTest {};

// Turns a row into one character per object, in index order, so that a whole set can be compared
// with one string. This works only for values 0 to 9; in the rows below 0 is kOff, 1 is kOn and 9
// is kNotAspected.
std::string Digits(const ObjectRow& row) {
  std::string s;
  for (auto b : row) s += static_cast<char>('0' + b);
  return s;
}

// Ties the stored value of each object to the words in the preset's menu name. The names are kept
// in CP866, so they are converted to UTF-8 before the Russian words are looked for.
TEST_F(ProgramStateTest, ObjectPresetsHoldTheGroupsTheirNamesSay) {
  std::set<std::string_view> names;
  for (const auto& p : ObjectPresets()) {
    names.insert(p.menuName);
    for (int o = 0; o < kObjectCount; ++o) {
      const std::uint8_t v = p.objectOn[static_cast<std::size_t>(o)];
      EXPECT_TRUE(v == kOff || v == kOn || v == kNotAspected) << cp866::ToUtf8(p.menuName) << " " << o;
      // A planet is on exactly when the name takes in its group.
      const bool septener = InSet(SeptenerObjects, o), higher = InSet(HigherObjects, o);
      const std::string name = cp866::ToUtf8(p.menuName);
      const bool all = name.find("Все Планеты") != std::string::npos;
      if (septener) {
        // Comparing two booleans checks both directions: a planet that is on without its word in
        // the name fails just like one that is off in spite of it.
        EXPECT_EQ(v == kOn, all || name.find("Септенер") != std::string::npos) << name << " " << o;
      }
      if (higher) {
        EXPECT_EQ(v == kOn, all || name.find("Высшие") != std::string::npos) << name << " " << o;
      }
      if (InSet(CuspObjects, o) && o != Ascendant) {
        // Cusps and nodes named by a preset are shown without aspects, hence kNotAspected here,
        // where planets and parts use kOn. The Ascendant is not held to this.
        EXPECT_EQ(v == kNotAspected, name.find("Дома") != std::string::npos) << name << " " << o;
      }
      if (o == NorthNode || o == SouthNode) {
        EXPECT_EQ(v == kNotAspected, name.find("Узлы") != std::string::npos) << name << " " << o;
      }
      if (o == Fortune || o == SaturnPoint) {
        EXPECT_EQ(v == kOn, name.find("Парсы") != std::string::npos) << name << " " << o;
      }
    }
  }
  // The set merges repeated names, so this counts distinct ones. The list is indexed from 0, while
  // preset rows are numbered from 1.
  EXPECT_EQ(names.size(), 12u);
  EXPECT_EQ(cp866::ToUtf8(ObjectPresets()[0].menuName), "Все Планеты+Дома+Парсы+Узлы");
  EXPECT_EQ(Digits(ObjectPresetRow(1)), "1111111111199999999999990000110");
  EXPECT_EQ(Digits(ObjectPresetRow(9)), "1111111111000000000000000000000");
  EXPECT_EQ(Digits(ObjectPresetRow(12)), std::string(31, '0'));
}

TEST_F(ProgramStateTest, UnfoldPresetsAreEditableUntilTheReset) {
  EXPECT_EQ(Digits(UnfoldRow(program_.unfold, 6)), "0000000000100100999900000000000");
  EXPECT_EQ(Digits(UnfoldRow(program_.unfold, 2)), "1111111000000000000000000000000");
  // UnfoldRow gives access to the stored row itself, so the edit stays in program_.unfold and the
  // next call sees it.
  UnfoldRow(program_.unfold, 6)[Sun] = kOn;
  EXPECT_EQ(UnfoldRow(program_.unfold, 6)[Sun], kOn);
  EXPECT_EQ(UnfoldRow(program_.unfold, 5)[Sun], kOn);
  // The reset takes no argument, yet it is program_ that it restores, the edited row included.
  ResetProgramState();
  EXPECT_EQ(UnfoldRow(program_.unfold, 6)[Sun], kOff);
}

// The machine's clock counts Greenwich time: the system's zone and the zone correction play no
// part in the moment of the charts (once the clock's local time minus 3 hours was taken).
TEST_F(ProgramStateTest, TheClockMomentIsTheSameGreenwichMomentInEverySystemZone) {
  struct Case { const char* tz; double zoneHours; };
  // The zone correction stays 3 under three different system zones, and -11 is no offset New York
  // uses, so a moment that depended on either zone would come out wrong in some case.
  const Case cases[] = {{"UTC", 3}, {"Europe/Moscow", 3}, {"Asia/Novosibirsk", 3}, {"America/New_York", -11}};
  for (const Case& c : cases) {
    test::SystemZone zone(c.tz);
    plat::FixClock({2026, 2, 28, 22, 30, 36, 0}, true);
    program_.settings.ZoneHours = c.zoneHours;
    InitialiseState(program_, {});
    for (int n : {1, 2}) {
      const ChartSlot& s = program_.slots[n];
      // 22:30:36 is 22 + 30/60 + 36/3600 = 22.51 hours. Adding Moscow's 3 hours would give 1.51 on
      // March 1, so both the day and the hours would show it.
      EXPECT_EQ(CalendarOf(s).day, 28) << c.tz;
      EXPECT_NEAR(CalendarOf(s).hours, 22.51, 1e-6) << c.tz;
      EXPECT_NEAR(s.EpochT, JulianCenturies(2026, 2, 28, 22.51), 1e-12) << c.tz;
    }
  }
}

TEST_F(ProgramStateTest, InitialiseStatePutsBothSlotsAtTheClockInGreenwichTime) {
  plat::FixClock({2026, 2, 28, 22, 30, 36, 0}, true);  // 01:30:36 on March 1 on the clock row in Moscow
  Settings& set = program_.settings;
  // The two flags, the tag and slot 3's positions first get values other than the expected ones,
  // so the checks below pass only if InitialiseState really writes them.
  set.RadixRadix = true;
  set.TransitTransit = false;
  program_.slots[1].Tag = 2;
  program_.slots[3].Position.fill(12.0);
  InitialiseState(program_, {});

  for (int n : {1, 2}) {
    const ChartSlot& s = program_.slots[n];
    EXPECT_EQ(s.Name, std::string("NonName"_cp));
    EXPECT_EQ(s.Latitude, 55.5);
    EXPECT_EQ(s.Longitude, 37.3);
    const engine::CalendarMoment at = CalendarOf(s);
    EXPECT_EQ(at.year, 2026);
    EXPECT_EQ(at.month, 2);  // 01:30 local on March 1 is 22:30 on February 28 in Greenwich
    EXPECT_EQ(at.day, 28);
    EXPECT_NEAR(at.hours, 22.51, 1e-6);
    EXPECT_NEAR(s.EpochT, JulianCenturies(2026, 2, 28, 22.51), 1e-12);
  }
  EXPECT_EQ(program_.slots[1].ObjectOn, ObjectPresetRow(1));
  EXPECT_EQ(program_.slots[2].ObjectOn, ObjectPresetRow(9));
  EXPECT_EQ(program_.slots[1].Tag, 0);
  EXPECT_TRUE(set.TransitTransit);
  EXPECT_FALSE(set.RadixRadix);
  EXPECT_TRUE(set.TransitRadix);
  // Slots 1 to 5 must all be cleared, not just the two that get the clock's moment; slot 3 held
  // 12.0 before the call.
  for (int n = 1; n <= 5; ++n)
    for (double p : program_.slots[n].Position) ASSERT_EQ(p, NotComputed) << n;
}

// Switched on means having a value other than kOff: kNotAspected, kConjunctionOnly and kOn all
// count.
TEST_F(ProgramStateTest, HousesAvailableNeedsEveryCuspSwitchedOn) {
  ChartSlot& s = program_.slots[1];
  s.ObjectOn = ObjectPresetRow(1);
  EXPECT_TRUE(HousesAvailable(program_.slots[1]));
  s.ObjectOn = ObjectPresetRow(9);
  EXPECT_FALSE(HousesAvailable(program_.slots[1]));
  s.ObjectOn.fill(kOff);
  for (int o = 0; o < kObjectCount; ++o)
    if (InSet(CuspObjects, o)) s.ObjectOn[static_cast<std::size_t>(o)] = kConjunctionOnly;
  EXPECT_TRUE(HousesAvailable(program_.slots[1]));
  for (int o = 0; o < kObjectCount; ++o) {
    if (!InSet(CuspObjects, o)) continue;
    // One cusp goes off at a time and comes back as kOn, so on each pass exactly one is missing,
    // and that one is enough to make the houses unavailable.
    s.ObjectOn[static_cast<std::size_t>(o)] = kOff;
    EXPECT_FALSE(HousesAvailable(program_.slots[1])) << o;
    s.ObjectOn[static_cast<std::size_t>(o)] = kOn;
  }
}

TEST_F(ProgramStateTest, ResetProgramStatePutsEveryGlobalBack) {
  InitialiseState(program_, {});
  program_.settings.ZoneHours = 5;
  program_.loop.AnalysisChoice = 4;
  program_.loop.TransitStep = 1.0;
  plat::FillRect(1, 1, 80, 25, 'x', 0x12);
  ResetProgramState();
  EXPECT_EQ(program_.settings.ZoneHours, 3.0);
  EXPECT_EQ(program_.loop.AnalysisChoice, 0);
  EXPECT_EQ(program_.loop.TransitStep, OneDay);
  // The step is in Julian centuries of 36525 days: 7.605141075e-08 * 36525 is 1/360 of a day, or 4
  // minutes.
  EXPECT_EQ(program_.loop.RadixStep, 7.605141075e-08);
  EXPECT_EQ(program_.loop.UnfoldSet, 1u << 1);
  // InitialiseState had named the slot NonName. An empty name shows that the reset goes back to
  // the state before start-up, not to the one InitialiseState makes.
  EXPECT_TRUE(program_.slots[1].Name.empty());
  EXPECT_EQ(plat::Screen().at(1, 1).ch, ' ');
}

}  // namespace
}  // namespace nv::shell
