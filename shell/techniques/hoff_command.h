// The Hoff table of the radix (and of the second chart against it) from the program's chart
// slots: what the table reads of a chart, and the lines it writes into a file.
#pragma once

#include <string>
#include <vector>

#include "chart/hoff_table.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"

namespace nv::shell {

struct Program;

// The rows of a chart: objects the chart holds as NotComputed (switched off) are computed for
// its moment and place with the options, so that every row has its body; the chart itself is
// left as it is. withHouses numbers the rows by the chart's houses as well.
chart::HoffPass HoffPassOfChart(const engine::ChartSlot& chart, const engine::ChartOptions& options, bool withHouses);
// The table of a scheme: slot 1 in schemes 1 and 2, slot 2 against slot 1 in scheme 3, with the
// chart options of the program's settings.
chart::HoffWork HoffOfSlots(const Program& program, int scheme);
// The object of the first row whose body cannot be computed for the moment of its chart even
// when asked for (Pluto far outside its theory), or −1. The table is not made without it.
int HoffMissingObject(const Program& program, int scheme);
// "Таблица Хофа не строится: Плутон не вычисляется для этой даты" (CP866).
std::string HoffMissingText(const engine::ObjectNameTable& names, int object);
// The heading of the scheme with the moments of slot 1 (and slot 2).
std::string HoffHeadingOfSlots(const Program& program, int scheme);
// The table of the scheme; destination 1: on the screen (file unused); otherwise its lines are
// appended to *file.
void HoffTable(const Program& program, int scheme, int destination, std::vector<std::string>* file);

}  // namespace nv::shell
