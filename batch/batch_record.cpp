// Reading the record of a batch command and setting up the slot it is computed in.
#include "batch/batch_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/database/record_line.h"
#include "shell/program.h"

using nv::engine::CalendarFromCenturies, nv::engine::CalendarMoment, nv::engine::ChartSlot,
      nv::engine::ClearPositions, nv::engine::ComputeChartAt,
      nv::engine::ComputedChart, nv::engine::GeoPlace, nv::engine::JulianCenturies,
      nv::engine::OneDay, nv::engine::kOn;

namespace nv::shell {

namespace {

constexpr double kPolarCircle = 66.0 + 10.0 / 60.0;  // 66° 10': beyond it houses 0..5 fail
constexpr int kLastPolarFailingSystem = 5;            // 6 (equal from MC) and 7 (solar) still work

const char* FaultText(RecordLineFault f) {
  switch (f) {
    case RecordLineFault::Date: return "its date (day.month.year) is missing or wrong";
    case RecordLineFault::Time: return "its time (hh:mmss) is wrong or outside 0..24 hours";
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

// The minutes and seconds digits of a record's time "hh:mmss" (the digits after the colon,
// missing ones 0, as the packed value reads them: "12:7" is 12 h 70 min); nothing to check when
// the time has no colon (whole hours).
struct ClockDigits {
  int minutes = 0, seconds = 0;
  std::string shown;
};
std::optional<ClockDigits> TimeDigits(std::string_view moment) {
  moment = moment.substr(0, moment.find('('));
  std::size_t at = 0;
  for (int dots = 0; dots < 3; ++dots) {
    at = moment.find('.', at);
    if (at == std::string_view::npos) return std::nullopt;
    ++at;
  }
  std::string_view time = moment.substr(at);
  time = time.substr(0, time.find('.'));
  const std::size_t colon = time.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  int digit[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < 4 && colon + 1 + i < time.size(); ++i) {
    const char c = time[colon + 1 + i];
    if (c < '0' || c > '9') break;
    digit[i] = c - '0';
  }
  return ClockDigits{digit[0] * 10 + digit[1], digit[2] * 10 + digit[3], std::string(time)};
}

}  // namespace

// Year 0 is no year of the historical numbering; the calendar's conversions would take such a
// day on into the next month.
std::optional<std::string> MissingDay(int year, int month, int day) {
  if (year == 0) return std::string("its year 0 does not exist: the year before 1 is -1 (1 BC)");
  const CalendarMoment back = CalendarFromCenturies(JulianCenturies(year, month, day, 12.0));
  if (back.year == year && back.month == month && back.day == day) return std::nullopt;
  const std::string date = std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
  const int length = MonthLength(year, month);
  if (day > length)
    return "its date " + date + " does not exist: month " + std::to_string(month) + " of " + std::to_string(year) +
           " has " + std::to_string(length) + " days";
  return "its date " + date + " does not exist: the calendar reform left it out";
}

namespace {
constexpr int kMinutesPerHour = 60, kSecondsPerMinute = 60;
bool TimeExists(int minutes, int seconds) { return minutes < kMinutesPerHour && seconds < kSecondsPerMinute; }
}  // namespace

std::optional<std::string> MissingTime(int minutes, int seconds, std::string_view shown) {
  if (TimeExists(minutes, seconds)) return std::nullopt;
  const std::string head = "its time " + std::string(shown) + " does not exist: ";
  if (minutes >= kMinutesPerHour) return head + std::to_string(minutes) + " minutes, and an hour has 60";
  return head + std::to_string(seconds) + " seconds, and a minute has 60";
}

BatchMomentReading ReadBatchMoment(std::string_view momentCp866) {
  BatchMomentReading out;
  const RecordLineRead read = ParseRecordLine(momentCp866);
  if (!read) {
    out.problem = FaultText(read.fault);
    return out;
  }
  BatchMoment m{.year = read.year, .month = read.month, .day = read.day, .hours = read.hours,
                .latitude = read.latitude, .longitude = read.longitude, .hasPlace = false};
  // The shown time is turned into UTF-8 only for the message of a time that does not exist.
  if (auto digits = TimeDigits(momentCp866); digits && !TimeExists(digits->minutes, digits->seconds))
    if (auto missing = MissingTime(digits->minutes, digits->seconds, cp866::TextToUtf8(digits->shown))) {
      out.problem = *missing;
      return out;
    }
  if (auto missing = MissingDay(m.year, m.month, m.day)) {
    out.problem = *missing;
    return out;
  }
  m.hasPlace = momentCp866.find('(') != std::string_view::npos;
  out.moment = m;
  return out;
}

std::optional<BatchRecord> ReadBatchRecord(const std::string& recordUtf8, std::ostream& err) {
  // Below 0x7F UTF-8 and CP866 are the same bytes: most records are read where they are.
  const bool same = std::all_of(recordUtf8.begin(), recordUtf8.end(), [](char c) { return c >= 0 && c < 0x7F; });
  const std::string converted = same ? std::string() : cp866::FromUtf8(recordUtf8);
  const RecordWords words = SplitRecordLine(same ? std::string_view(recordUtf8) : std::string_view(converted));
  std::string_view name = words.name, moment = words.moment;
  if (moment.empty()) {
    moment = name;
    name = "NonName";
  }
  const BatchMomentReading typed = ReadBatchMoment(moment);
  if (!typed.moment) {
    err << "nuvestra: the record \"" << recordUtf8 << "\" cannot be used: " << typed.problem << "\n";
    return std::nullopt;
  }
  const BatchMoment& m = *typed.moment;
  if (!m.hasPlace)
    err << "nuvestra: warning: the record \"" << recordUtf8
        << "\" has no place: computed at latitude 0°, longitude 0° (give (lat,lon) or --place)\n";
  BatchRecord r;
  r.name.assign(name);
  r.latitude = m.latitude;
  r.longitude = m.longitude;
  r.T = JulianCenturies(m.year, m.month, m.day, m.hours);
  return r;
}

namespace {

// "2026-12-24", "2026-12-24 09:30" or "2026-12-24 09:30:15" (UT): the moment, or nothing when the
// text is not in this form; `problem` says why a moment in this form does not exist.
std::optional<double> ReadIsoMoment(const std::string& v, std::string& problem) {
  int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
  char tail = 0;
  const int n = std::sscanf(v.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &m, &d, &hh, &mm, &ss, &tail);
  if (n < 3 || n > 6 || v.find('-', 1) == std::string::npos) return std::nullopt;
  if (m < 1 || m > 12 || d < 1 || d > 31 || hh < 0 || hh > 23 || mm < 0 || ss < 0) {
    problem = "the moment is out of range";
    return std::nullopt;
  }
  const std::string clock = n < 4 ? "" : v.substr(v.find(' ') + 1);
  std::optional<std::string> missing = MissingTime(mm, ss, clock);
  if (!missing) missing = MissingDay(y, m, d);
  if (missing) {
    problem = *missing;
    return std::nullopt;
  }
  return JulianCenturies(y, m, d, hh + mm / 60.0 + ss / 3600.0);
}

}  // namespace

MomentOption ReadMomentOption(std::string_view option, const std::string& momentUtf8) {
  MomentOption out;
  std::string isoProblem;
  if (const auto iso = ReadIsoMoment(momentUtf8, isoProblem)) {
    out.T = iso;
    return out;
  }
  const auto refused = [&](const std::string& why) {
    out.problem = std::string(option) + " \"" + momentUtf8 + "\" cannot be used: " + why;
    return out;
  };
  if (!isoProblem.empty()) return refused(isoProblem);
  const BatchMomentReading typed = ReadBatchMoment(cp866::FromUtf8(momentUtf8));
  if (!typed.moment) return refused(typed.problem + " (or give YYYY-MM-DD [HH:MM[:SS]], UT)");
  const BatchMoment& m = *typed.moment;
  out.T = JulianCenturies(m.year, m.month, m.day, m.hours);
  return out;
}

std::optional<std::string> MomentOptionProblem(std::string_view option, const std::string& momentUtf8) {
  MomentOption read = ReadMomentOption(option, momentUtf8);
  if (read.T) return std::nullopt;
  return read.problem;
}

std::optional<std::string> ReadMomentInto(std::optional<double>& into, std::string_view option,
                                          const std::string& momentUtf8) {
  MomentOption read = ReadMomentOption(option, momentUtf8);
  if (!read.T) return read.problem;
  into = read.T;
  return std::nullopt;
}

// The entry form switches such a chart to equal houses from MC; here the asked-for system is
// computed all the same, and the user is told that its cusps mean nothing.
void WarnOfPolarHouses(const Settings& settings, double latitude, std::ostream& err) {
  if (settings.HouseSystem <= kLastPolarFailingSystem && std::abs(latitude) > kPolarCircle)
    err << "nuvestra: warning: beyond the polar circle (66°10') house system " << int{settings.HouseSystem}
        << " gives no usable cusps; only 6 (equal from MC) and 7 (solar) work there\n";
}

ObjectRow BatchObjectRow(const BatchCommonOptions& options) {
  if (options.objects) return *options.objects;
  ObjectRow all;
  all.fill(kOn);
  return all;
}

ChartSlot& SetUpBatchSlot(Program& program, const BatchRecord& record, const BatchCommonOptions& options,
                          int slotNumber) {
  ChartSlot& slot = program.slots[slotNumber];
  slot.Name = record.name;
  slot.Latitude = record.latitude;
  slot.Longitude = record.longitude;
  slot.ObjectOn = BatchObjectRow(options);
  return slot;
}

void MoveBatchSlotTo(Program& program, double T, int slotNumber) {
  ChartSlot& slot = program.slots[slotNumber];
  slot.EpochT = T;
  ClearPositions(slot);
}

std::optional<BatchRecord> ComputeBatchRecord(Program& program, const std::string& recordUtf8,
                                              const BatchCommonOptions& options, std::ostream& err, int slot) {
  std::optional<BatchRecord> record = ReadBatchRecord(recordUtf8, err);
  if (!record) return std::nullopt;
  WarnOfPolarHouses(program.settings, record->latitude, err);
  ComputeBatchChart(program, *record, options, record->T, ChartOptionsOf(program.settings), slot);
  return record;
}

engine::ChartOutcome ComputeBatchChart(Program& program, const BatchRecord& record, const BatchCommonOptions& options,
                                       double T, const engine::ChartOptions& chart, int slot) {
  ComputedChart computed =
      ComputeChartAt(T, GeoPlace{record.latitude, record.longitude}, BatchObjectRow(options), chart);
  computed.chart.Name = record.name;
  return PutComputedChart(program, slot, std::move(computed));
}

bool InRecordYears(double T) {
  return T >= JulianCenturies(kRecordYearMin, 1, 1, 0) && T < JulianCenturies(kRecordYearMax + 1, 1, 1, 0);
}

}  // namespace nv::shell
