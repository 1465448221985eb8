// What the chart-computing batch commands share: the record of the command line read into a
// moment and a place, the warning for houses beyond the polar circle, and the batch slot.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_options.h"
#include "engine/chart_slot.h"

namespace nv::shell {

inline constexpr int kBatchSlot = 1;  // the slot the batch commands compute in

struct BatchRecord {
  std::string name;  // CP866; "NonName" when the record is a moment alone
  double T = 0;      // Julian centuries of the moment (Greenwich)
  double latitude = 0, longitude = 0;
};

// The record "name moment" or the moment alone; nullopt after telling `err` which part is wrong
// (a day the calendar does not have, such as 31.2.1990, is refused with the date named).
std::optional<BatchRecord> ReadBatchRecord(const std::string& recordUtf8, std::ostream& err);
// Tells `err` when the house system in the settings gives no cusps at this latitude.
void WarnOfPolarHouses(double latitude, std::ostream& err);
// The batch slot with the record's name and place and the objects of the options (all when
// none are given); its moment is set by MoveBatchSlotTo. A command that compares two records
// sets up the second one in slot 2 the same way.
ChartSlot& SetUpBatchSlot(const BatchRecord& record, const BatchCommonOptions& options, int slot = kBatchSlot);
// Moves the batch slot to moment T: calendar fields from T, positions cleared.
void MoveBatchSlotTo(double T, int slot = kBatchSlot);
// The record read, warned about beyond the polar circle, set up in the slot and computed: what
// a command that shows one chart of its record does first. Nothing after telling `err`.
std::optional<BatchRecord> ComputeBatchRecord(const std::string& recordUtf8, const BatchCommonOptions& options,
                                              std::ostream& err, int slot = kBatchSlot);
// Whether T lies in the years a record may hold (far beyond them the theories give no numbers).
bool InRecordYears(double T);

}  // namespace nv::shell
