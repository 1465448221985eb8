// The forms the batch commands write: a computed chart as text or JSON, and the rows of an
// ephemeris as text, CSV or JSON (all UTF-8).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_options.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/text_appender.h"

namespace nv::shell {

// A number in JSON (null for NotComputed and for what is not finite).
std::string JsonNumber(double v, int precision = 6);
// A UTF-8 text as a JSON string, quotes included.
std::string JsonString(const std::string& utf8);
void AppendJsonString(TextAppender& out, std::string_view utf8);

// "1973-03-12 21:43:24": the Greenwich date and time of T to the nearest second.
std::string IsoMomentText(double T);
void AppendIsoMoment(std::string& out, double T);
// The same put at `at`, which has room for kIsoMomentRoom characters; returns the end.
inline constexpr std::size_t kIsoMomentRoom = 96;
char* PutIsoMoment(char* at, double T);

// The chart in the program's slot `slot` after ComputeChartObjects, under its settings and
// with its object names.
std::string ChartText(const Program& program, int slot);
std::string ChartJson(const Program& program, int slot);
// The same for a chart of its own with its house status: safe to call from several threads at
// once.
std::string ChartText(const Program& program, const engine::ChartSlot& chart, engine::HouseStatus status);
std::string ChartJson(const Program& program, const engine::ChartSlot& chart, engine::HouseStatus status);
// The chart's JSON line (the object and a line break) appended through `out`.
void AppendChartJson(TextAppender& out, const Program& program, const engine::ChartSlot& chart,
                     engine::HouseStatus status);

// An ephemeris: the header before the first row, one row per computed chart, the trailer after
// the last row. `objects` are the object indices shown, in order.
std::string EphemerisHeader(const Program& program, BatchFormat format, const std::vector<int>& objects);
std::string EphemerisRow(BatchFormat format, const engine::ChartSlot& chart, const std::vector<int>& objects, bool first);
// The same row appended to `out` (the ephemeris reuses one buffer for all its rows).
void AppendEphemerisRow(std::string& out, BatchFormat format, const engine::ChartSlot& chart, const std::vector<int>& objects,
                        bool first);
std::string EphemerisTrailer(BatchFormat format);

}  // namespace nv::shell
