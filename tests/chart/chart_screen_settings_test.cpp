// The chart screen's settings taken from the settings record: each field from its own setting.
#include <gtest/gtest.h>

#include "chart/chart_screen_settings.h"
#include "settings/settings.h"
#include "shell/program.h"

using nv::chart::ChartScreenSettings, nv::chart::ChartScreenSettingsOf;

namespace nv {
namespace {

TEST(ChartScreenSettingsOf, EachFieldComesFromItsOwnSetting) {
  Settings s;
  s.AspectColourScheme = 2;
  s.SphericAspects = true;
  s.OrientOnAsc = false;
  s.SpreadStep = 4.5;
  s.HouseSystem = 6;
  s.VgaScreen = true;
  s.RadixRadix = true;
  s.TransitRadix = false;
  s.TransitTransit = false;
  s.PrintMode = 2;
  s.PrintOffset = -3;
  s.PrinterCheck = false;
  s.BufferDir = "OUT\\";
  s.NextHouseDegrees = 2.5;
  s.TableDir = "TAB\\";
  chart::OrbTable orbs = chart::DefaultOrbTable();
  orbs(0, 1, 1) = 77;  // a table of its own: the one given is the one the screen takes
  const ChartScreenSettings c = ChartScreenSettingsOf(s, orbs);
  EXPECT_FALSE(c.FirstColourScheme);
  EXPECT_TRUE(c.SphericAspects);
  EXPECT_FALSE(c.OrientOnAsc);
  EXPECT_EQ(c.SpreadStep, 4.5);
  EXPECT_EQ(c.HouseSystem, 6);
  EXPECT_TRUE(c.VgaScreen);
  EXPECT_TRUE(c.RadixRadix);
  EXPECT_FALSE(c.TransitRadix);
  EXPECT_FALSE(c.TransitTransit);
  EXPECT_EQ(c.Print.Mode, 2);
  EXPECT_EQ(c.Print.Offset, -3);
  EXPECT_FALSE(c.Print.CheckReady);
  EXPECT_EQ(c.Print.ReportDir, "OUT\\");
  EXPECT_EQ(c.Options.nextHouseDegrees, 2.5);
  EXPECT_EQ(c.Options.tableDir, "TAB\\");
  EXPECT_EQ(c.Orbs.bytes, orbs.bytes);

  s.AspectColourScheme = 1;
  EXPECT_TRUE(ChartScreenSettingsOf(s, orbs).FirstColourScheme);
}

}  // namespace
}  // namespace nv
