// What the chart-computing batch commands share: the record of the command line read into a
// moment and a place, the warning for houses beyond the polar circle, and the batch slot.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "batch/batch_options.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "shell/object_presets.h"
#include "shell/program.h"

namespace nv::shell {

inline constexpr int kBatchSlot = 1;  // the slot the batch commands compute in

struct BatchRecord {
  std::string name;  // CP866; "NonName" when the record is a moment alone
  double T = 0;      // Julian centuries of the moment (Greenwich)
  double latitude = 0, longitude = 0;
};

// A moment of the batch, "day.month.year[.hh:mmss][(lat,lon)]" as a record writes it, read
// strictly: minutes and seconds of 60 and more and days past the month's end are refused (the
// database lines and the entry form keep taking 12:61 on as 13:01). Hours are decimal, in the
// time scale the caller reads the moment in; no time is noon, no place 0°, 0°.
struct BatchMoment {
  int year = 0, month = 0, day = 0;
  double hours = 12;
  double latitude = 0, longitude = 0;
  bool hasPlace = false;
};
struct BatchMomentReading {
  std::optional<BatchMoment> moment;
  std::string problem;  // why it was refused: "its date 31.2.1990 does not exist: ..."
};
BatchMomentReading ReadBatchMoment(std::string_view momentCp866);

// Why a date is not in the calendar ("its date 31.4.1990 does not exist: month 4 of 1990 has
// 30 days", a day the calendar reform left out, or year 0), or nothing when it is.
std::optional<std::string> MissingDay(int year, int month, int day);
// Why a time of day with these minutes and seconds does not exist (`shown` as the user typed
// it), or nothing when it does.
std::optional<std::string> MissingTime(int minutes, int seconds, std::string_view shown);

// The record "name moment" or the moment alone; nullopt after telling `err` which part is wrong
// (a day the calendar does not have, such as 31.2.1990, is refused with the date named). A
// record without a place is computed at 0°, 0°, and `err` is told so.
std::optional<BatchRecord> ReadBatchRecord(const std::string& recordUtf8, std::ostream& err);
// The Greenwich moment (Julian centuries) an option such as --from, --to or --event gives, in
// either form the batch takes: "2026-12-24", "2026-12-24 09:30[:15]" (UT), or a record's moment
// "24.12.2026.9:3015" (a moment alone, no place needed); or why it cannot be used, naming the
// option ("--to \"31.4.2026\" cannot be used: its date 31.4.2026 does not exist: ...").
struct MomentOption {
  std::optional<double> T;
  std::string problem;
};
MomentOption ReadMomentOption(std::string_view option, const std::string& momentUtf8);
// Why the moment an option such as --event, --to or --local gives cannot be used
// ("--to \"31.4.2026\" cannot be used: its date 31.4.2026 does not exist: ..."), or nothing.
std::optional<std::string> MomentOptionProblem(std::string_view option, const std::string& momentUtf8);
// Reads an option's moment into `into` when the option is read, so that the check and the run
// take the moment read once; nothing, or why it cannot be used.
std::optional<std::string> ReadMomentInto(std::optional<double>& into, std::string_view option,
                                          const std::string& momentUtf8);
// Tells `err` when the house system in the settings gives no cusps at this latitude.
void WarnOfPolarHouses(const Settings& settings, double latitude, std::ostream& err);
// The objects of the options, all when none are given.
ObjectRow BatchObjectRow(const BatchCommonOptions& options);
// The batch slot with the record's name and place and the objects of the options (all when
// none are given); its moment is set by MoveBatchSlotTo. A command that compares two records
// sets up the second one in slot 2 the same way.
engine::ChartSlot& SetUpBatchSlot(Program& program, const BatchRecord& record, const BatchCommonOptions& options,
                                  int slot = kBatchSlot);
// Moves the batch slot to moment T, its positions cleared.
void MoveBatchSlotTo(Program& program, double T, int slot = kBatchSlot);
// The chart of the record's place and name with the objects of the options at moment T
// (Julian centuries, Greenwich time), computed through ComputeChartAt with the chart options
// given and put into the program's slot; its outcome told as ComputeSlot tells it.
engine::ChartOutcome ComputeBatchChart(Program& program, const BatchRecord& record, const BatchCommonOptions& options, double T,
                                       const engine::ChartOptions& chart, int slot = kBatchSlot);
// The record read, warned about beyond the polar circle, computed (ComputeChartAt with the
// settings' chart options) and put into the slot: what a command that shows one chart of its
// record does first. Nothing after telling `err`.
std::optional<BatchRecord> ComputeBatchRecord(Program& program, const std::string& recordUtf8, const BatchCommonOptions& options,
                                              std::ostream& err, int slot = kBatchSlot);
// Whether T lies in the years a record may hold (far beyond them the theories give no numbers).
bool InRecordYears(double T);

}  // namespace nv::shell
