// Reading the record of a batch command and setting up the slot it is computed in.
#include "batch/batch_record.h"

#include <cmath>
#include <string>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/database/record_line.h"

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

// The days of a month in the calendar of its year (Julian before the reform, Gregorian after).
int MonthLength(int year, int month) {
  const int nextYear = month < 12 ? year : year == -1 ? 1 : year + 1;  // no year 0
  const int nextMonth = month < 12 ? month + 1 : 1;
  return CalendarFromCenturies(JulianCenturies(nextYear, nextMonth, 1, 12.0) - OneDay).day;
}

// Why the calendar has no such day (31 February, or a day the calendar reform left out), or
// nothing when it has; the calendar's conversions take such a day on into the next month.
std::optional<std::string> MissingDay(int year, int month, int day) {
  const CalendarMoment back = CalendarFromCenturies(JulianCenturies(year, month, day, 12.0));
  if (back.year == year && back.month == month && back.day == day) return std::nullopt;
  const std::string date = std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
  const int length = MonthLength(year, month);
  if (day > length)
    return "its date " + date + " does not exist: month " + std::to_string(month) + " of " + std::to_string(year) +
           " has " + std::to_string(length) + " days";
  return "its date " + date + " does not exist: the calendar reform left it out";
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
  if (auto missing = MissingDay(year, month, day)) {
    err << "nuvestra: the record \"" << recordUtf8 << "\" cannot be used: " << *missing << "\n";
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

std::optional<BatchRecord> ComputeBatchRecord(const std::string& recordUtf8, const BatchCommonOptions& options,
                                              std::ostream& err, int slot) {
  std::optional<BatchRecord> record = ReadBatchRecord(recordUtf8, err);
  if (!record) return std::nullopt;
  WarnOfPolarHouses(record->latitude, err);
  SetUpBatchSlot(*record, options, slot);
  MoveBatchSlotTo(record->T, slot);
  ComputeSlot(slot);
  return record;
}

bool InRecordYears(double T) {
  return T >= JulianCenturies(kRecordYearMin, 1, 1, 0) && T < JulianCenturies(kRecordYearMax + 1, 1, 1, 0);
}

}  // namespace nv::shell
