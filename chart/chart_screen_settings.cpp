// The chart screen's settings taken from the user's settings record.
#include "chart/chart_screen_settings.h"

#include "settings/ephemeris_mark.h"
#include "settings/settings.h"

using nv::engine::EphemerisSource, nv::engine::SourceInUse;

namespace nv::chart {

ChartScreenSettings ChartScreenSettingsOf(const Settings& s, const OrbTable& orbs) {
  ChartScreenSettings c;
  // Only scheme number 1 counts as the first; every other number gives false.
  c.FirstColourScheme = s.AspectColourScheme == 1;
  c.SphericAspects = s.SphericAspects;
  c.OrientOnAsc = s.OrientOnAsc;
  c.SpreadStep = s.SpreadStep;
  c.HouseSystem = s.HouseSystem;
  c.VgaScreen = s.VgaScreen;
  c.AspectSet = s.AspectSet;
  c.RadixRadix = s.RadixRadix;
  c.TransitRadix = s.TransitRadix;
  c.TransitTransit = s.TransitTransit;
  // The mark follows the source that SourceInUse reports for these settings.
  c.PreciseMark = SourceInUse(s) == EphemerisSource::Precise;
  c.Options = ChartOptionsOf(s);
  // The braces fill PrintSettings by position (Mode, Offset, CheckReady, ReportDir), so a change
  // in the order of its fields must be made here too.
  c.Print = {s.PrintMode, s.PrintOffset, s.PrinterCheck, s.BufferDir};
  c.Orbs = orbs;
  return c;
}

}  // namespace nv::chart
