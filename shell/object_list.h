// The object list: which of the 31 objects take part in a chart and how. Plain mode switches
// an object on (1) and off (0); multi-state mode cycles 0 → 1 → 9 → 17 → 0. Insert offers the
// built-in object sets, F2 the planet whose node is object 30.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/chart_slot.h"

namespace nv::shell {

void ObjectList(bool multiState, bool insertKey, int x1, int y1, int x2, int y2, int columns,
                std::string_view title, std::array<std::uint8_t, engine::kObjectCount>& objectOn);

// The item text of an object: its name, or in multi-state mode the name padded to 13 and the
// label of its value ("-нет ", "-учит.", "-не асп. ", "-соед.").
std::string ObjectItemText(bool multiState, int object, std::uint8_t value);
// The value after Space.
std::uint8_t NextObjectValue(bool multiState, std::uint8_t value);
// Makes planet p (2..9) the planet of the node that object 30 is, and renames object 30.
void ChooseNodePlanet(int planet);

}  // namespace nv::shell
