// Setting up slot 1 from a record and the options, computing it once (--chart) or at every
// step (--ephemeris), and writing the result.
#include "shell/batch_command.h"

#include <cmath>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "engine/settings.h"
#include "platform/backend.h"
#include "platform/cp866.h"
#include "shell/batch_options.h"
#include "shell/batch_output.h"
#include "shell/command_line.h"
#include "shell/record_line.h"

namespace nv::shell {

namespace {

constexpr int kBatchSlot = 1;
constexpr std::size_t kFlushSize = 1u << 16;  // bytes of rows gathered before each write
constexpr double kPolarCircle = 66.0 + 10.0 / 60.0;  // 66° 10': beyond it houses 0..5 fail
constexpr int kLastPolarFailingSystem = 5;            // 6 (equal from MC) and 7 (solar) still work

const char* FaultText(RecordLineFault f) {
  switch (f) {
    case RecordLineFault::Date: return "its date (day.month.year) is missing or wrong";
    case RecordLineFault::Time: return "its time (hh:mmss, Greenwich) is wrong or outside 0..24 hours";
    case RecordLineFault::Place: return "its place (latitude,longitude as d.mmss) is wrong or out of range";
    case RecordLineFault::None: break;
  }
  return "it cannot be read";
}

void ApplySettings(const BatchOptions& o) {
  Settings& s = TheSettings();
  if (o.houseSystem) s.HouseSystem = static_cast<std::uint8_t>(*o.houseSystem);
  s.EarthEllipsoid = o.ellipsoid;
  s.PlanetParallax = o.parallax;
  s.PlutoFromFile = o.plutoTable;
  s.NodePlanet = static_cast<std::uint8_t>(o.nodePlanet);
  if (o.tableDir) s.TableDir = DirectoryWithSeparator(cp866::FromUtf8(*o.tableDir));
}

// Moves the slot to moment T: calendar fields from T, positions cleared.
void MoveSlotTo(ChartSlot& slot, double T) {
  slot.EpochT = T;
  CalendarFromCenturies(T, slot.Year, slot.Month, slot.Day, slot.TimeUT);
  ClearPositions(kBatchSlot);
}

}  // namespace

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  BatchOptions o;
  if (auto problem = ParseBatchOptions(args, o)) {
    err << "nuvestra: " << *problem << "\n";
    return plat::kExitUsage;
  }
  ApplySettings(o);
  // A missing Pl.dat is said once on the error stream; Pluto then comes from its elements.
  TheEphemerisTables().plutoMissingNotice = [&err](std::string_view text) {
    std::string line = cp866::TextToUtf8(text);
    for (auto p = line.find("\r\n"); p != std::string::npos; p = line.find("\r\n")) line.replace(p, 2, " ");
    err << "nuvestra: " << line << "\n";
  };

  // The record: "name moment", or the moment alone.
  const std::string line = cp866::FromUtf8(o.record);
  std::string name = RecordName(line), moment = RecordMoment(line);
  if (moment.empty()) {
    moment = name;
    name = "NonName";
  }
  int year = 0, month = 0, day = 0;
  double hours = 0, latitude = 0, longitude = 0;
  RecordLineFault fault = RecordLineFault::None;
  if (!ParseRecordLine(moment, year, month, day, hours, latitude, longitude, &fault)) {
    err << "nuvestra: the record \"" << o.record << "\" cannot be used: " << FaultText(fault) << "\n";
    return plat::kExitUsage;
  }

  // The entry form switches such a chart to equal houses from MC; here the asked-for system is
  // computed all the same, and the user is told that its cusps mean nothing.
  if (TheSettings().HouseSystem <= kLastPolarFailingSystem && std::abs(latitude) > kPolarCircle)
    err << "nuvestra: warning: beyond the polar circle (66°10') house system " << int{TheSettings().HouseSystem}
        << " gives no usable cusps; only 6 (equal from MC) and 7 (solar) work there\n";

  ChartSlot& slot = ChartSlots()[kBatchSlot];
  slot.Name = name;
  slot.Latitude = latitude;
  slot.Longitude = longitude;
  if (o.objects) {
    slot.ObjectOn = *o.objects;
  } else {
    slot.ObjectOn.fill(kOn);
  }
  const double T0 = JulianCenturies(year, month, day, hours);
  // Every row must stay in the years a record may hold: far beyond them the theories give no
  // numbers at all.
  if (o.command == BatchCommand::Ephemeris) {
    const double lastT = T0 + static_cast<double>(o.count - 1) * o.stepDays * OneDay;
    if (!(lastT >= JulianCenturies(kRecordYearMin, 1, 1, 0) && lastT < JulianCenturies(kRecordYearMax + 1, 1, 1, 0))) {
      err << "nuvestra: --step and --count lead past the years " << kRecordYearMin << ".." << kRecordYearMax << "\n";
      return plat::kExitUsage;
    }
  }

  if (o.command == BatchCommand::Chart) {
    MoveSlotTo(slot, T0);
    ComputeChartObjects(kBatchSlot);
    out << (o.format == BatchFormat::Json ? ChartJson(kBatchSlot) : ChartText(kBatchSlot));
    TheEphemerisTables().plutoMissingNotice = nullptr;
    return out.good() ? 0 : 1;
  }

  std::vector<int> objects;
  for (int i = 0; i < kObjectCount; ++i)
    if (slot.ObjectOn[static_cast<std::size_t>(i)] != 0) objects.push_back(i);
  out << EphemerisHeader(o.format, objects);
  std::string block;
  block.reserve(kFlushSize + 4096);
  for (long k = 0; k < o.count && out; ++k) {  // an output that fails ends the rows
    MoveSlotTo(slot, T0 + static_cast<double>(k) * o.stepDays * OneDay);
    ComputeChartObjects(kBatchSlot, ChartDetail::PositionsOnly);  // the rows show longitudes only
    AppendEphemerisRow(block, o.format, kBatchSlot, objects, k == 0);
    if (block.size() > kFlushSize) {
      out << block;
      block.clear();
    }
  }
  out << block << EphemerisTrailer(o.format);
  TheEphemerisTables().plutoMissingNotice = nullptr;
  return out.good() ? 0 : 1;
}

}  // namespace nv::shell
