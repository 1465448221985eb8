// Reading the record of a batch command and setting up the slot it is computed in.
#include "shell/batch_record.h"

#include <cmath>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "settings/settings.h"
#include "platform/cp866.h"
#include "shell/record_line.h"

namespace nv::shell {

namespace {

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

}  // namespace

std::optional<BatchRecord> ReadBatchRecord(const std::string& recordUtf8, std::ostream& err) {
  const std::string line = cp866::FromUtf8(recordUtf8);
  std::string name = RecordName(line), moment = RecordMoment(line);
  if (moment.empty()) {
    moment = name;
    name = "NonName";
  }
  int year = 0, month = 0, day = 0;
  double hours = 0;
  BatchRecord r;
  RecordLineFault fault = RecordLineFault::None;
  if (!ParseRecordLine(moment, year, month, day, hours, r.latitude, r.longitude, &fault)) {
    err << "nuvestra: the record \"" << recordUtf8 << "\" cannot be used: " << FaultText(fault) << "\n";
    return std::nullopt;
  }
  r.name = name;
  r.T = JulianCenturies(year, month, day, hours);
  return r;
}

// The entry form switches such a chart to equal houses from MC; here the asked-for system is
// computed all the same, and the user is told that its cusps mean nothing.
void WarnOfPolarHouses(double latitude, std::ostream& err) {
  if (TheSettings().HouseSystem <= kLastPolarFailingSystem && std::abs(latitude) > kPolarCircle)
    err << "nuvestra: warning: beyond the polar circle (66°10') house system " << int{TheSettings().HouseSystem}
        << " gives no usable cusps; only 6 (equal from MC) and 7 (solar) work there\n";
}

ChartSlot& SetUpBatchSlot(const BatchRecord& record, const BatchCommonOptions& options, int slotNumber) {
  ChartSlot& slot = ChartSlots()[slotNumber];
  slot.Name = record.name;
  slot.Latitude = record.latitude;
  slot.Longitude = record.longitude;
  if (options.objects) {
    slot.ObjectOn = *options.objects;
  } else {
    slot.ObjectOn.fill(kOn);
  }
  return slot;
}

void MoveBatchSlotTo(double T, int slotNumber) {
  ChartSlot& slot = ChartSlots()[slotNumber];
  slot.EpochT = T;
  CalendarFromCenturies(T, slot.Year, slot.Month, slot.Day, slot.TimeUT);
  ClearPositions(slotNumber);
}

bool InRecordYears(double T) {
  return T >= JulianCenturies(kRecordYearMin, 1, 1, 0) && T < JulianCenturies(kRecordYearMax + 1, 1, 1, 0);
}

}  // namespace nv::shell
