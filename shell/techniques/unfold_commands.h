// The commands of the second chart's kinds: the kind list of "Тип Разворота", the scan of
// "Сканирование", and the time difference of key P.
#pragma once

#include <cstdint>
#include <string>

namespace nv::shell {

struct Program;

// The text of kind k (1..8) in the kind list: cursor mark, marker and name.
std::string UnfoldKindLine(int kind, bool cursor);
// Edits the set of chosen kinds (bit k = kind k) and, with Enter, the program's object rows of
// the kinds; returns only when at most max kinds are chosen.
void ChooseUnfoldKinds(Program& program, int max, std::uint32_t& unfoldSet);

// The scan of the second chart of the kind through time with the loop's steps; slot 2 is as
// before when it ends, slot 1 keeps the radix moment reached with Right and Left.
void UnfoldScan(Program& program, int kind, double transitStep, double radixStep);

// The message text of key P for the moment of an entry and the radix moment.
std::string TimeDifferenceText(double entryT, double radixT);
// Key P: the distance of the cursor entry's moment from the radix, and its progressed date.
void TimeDifference(const Program& program);

}  // namespace nv::shell
