// The texts of positions used by the tables and the report file: degrees and minutes, signs,
// houses, an object's sign, house and arc to another object; and the sign and house names.
// All texts are CP866.
#pragma once

#include <array>
#include <string>

#include "engine/chart_slot.h"

namespace nv::shell {

// Sign names 1..12 (index 0 is Aries), short sign names of 5 characters, house names 1..12.
const std::array<std::string, 12>& SignNames();
const std::array<std::string, 12>& ShortSignNames();
const std::array<std::string, 12>& HouseNames();

// The sign (1..12) of a longitude; longitudes outside 0..360 count round the circle.
int SignOfLongitude(double x);

std::string DegMinText(double x);        // "12gr.34min."
std::string DegMinSecText(double x);     // "12g34m5s"
std::string DegMinShortText(double x);   // " 5.07"
std::string SignDegText(double x);       // sign padded to 8, a blank, DegMinText in the sign
std::string ShortSignDegText(double x);  // short sign, a blank, DegMinShortText in the sign
std::string SignDegSecText(double x);    // sign, a blank, DegMinSecText in the sign

// "Солнце Овен" padded to 20, a blank, DegMinText within the sign.
std::string ObjectSignText(const engine::ObjectNameTable& names, const engine::ChartSlot& slot, int object);
// "Солнце  в I-Доме (Овен     12gr.30min.)" for an object in the given house (1..12).
std::string ObjectHouseText(const engine::ObjectNameTable& names, const engine::ChartSlot& slot, int object, int house);
// The same for an object of the program's slot n, in the house its position falls in.
struct Program;
std::string ObjectHouseText(const Program& program, int slot, int object);
// "Солнце - Луна 90gr.0min.": the distance of the two positions folded into 0..180.
std::string ObjectArcText(const engine::ObjectNameTable& names, const engine::ChartSlot& slot, int a, int b);

// Item texts of the toggle bars: the short name of object k without its blanks, padded to 6;
// " " + (k + "-Д" padded to 4) for house k.
std::string ObjectBarText(int k);
std::string HouseBarText(int k);

}  // namespace nv::shell
