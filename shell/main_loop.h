// The start-up sequence and the main command loop of nuvestra.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/palette.h"

namespace nv::shell {

struct Program;

// The free memory takes the four columns the bottom line leaves free after "Alt-X-Выход".
inline constexpr int kFreeMemoryRow = 25, kFreeMemoryCol = 77;
inline constexpr std::uint8_t kFreeMemoryAttr = plat::palette::kWhiteOnBlue;
inline constexpr std::uint8_t kWorkAreaAttr = plat::palette::kBlackOnBlack;
inline constexpr std::uint8_t kStartFill = 0xB2, kDeletedFill = 0xB1;

// Everything up to the main screen, into a fresh program: the start-up step, the
// configuration, slots 1 and 2 computed and in the record list, the cleared work area and the
// status lines. The notice is not shown. The program must be the current one (UseProgram): the
// screens reach it so.
void StartUp(Program& program, const std::vector<std::string>& args);
// The start-up notice, then the loop until Alt-X over the program; returns the exit code.
int RunMainLoop(Program& program);

// One key of the main screen; false when the key ends the program (Alt-X, after clearing the
// screen in attribute 7).
bool DispatchKey(Program& program, std::uint16_t key);

// The free-memory figure of row 25: kilobytes free, right-aligned in 6 columns.
std::string FreeMemoryText(long long freeBytes);
// Rows 2..24 cleared in attribute 0 with a fill character.
void ClearWorkArea(std::uint8_t fill);
// H and L for a record line ("name d.m.y[.hh:mmss][(lat,lon)]"): nothing when it does not
// parse, a message when it has no place, else the program's planetary hours or lunar days.
void HoursOrLunarDays(const Program& program, std::string_view record, bool hours);
// The Delete key's menu over the record list.
struct RecordListState;
void DeleteMenu(RecordListState& list);

}  // namespace nv::shell
