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

// How the object list shows and what it offers; the frame (5, 2)-(57, 20) in two columns is
// where the main screen, F4 and the searches have it.
struct ObjectListOptions {
  bool multiState = false;  // Space cycles 0 → 1 → 9 → 17 → 0 instead of switching on and off
  bool insertKey = false;   // Insert offers the built-in object sets
  int x1 = 5, y1 = 2, x2 = 57, y2 = 20;  // the frame
  int columns = 2;
  std::string_view title = {};
};

struct Program;

// Lets the user edit objectOn in the list until Esc, with the program's object names (F2
// changes the planet of the node, in the settings and in the names).
void ObjectList(Program& program, const ObjectListOptions& list, std::array<std::uint8_t, engine::kObjectCount>& objectOn);

// The item text of an object: its name, or in multi-state mode the name padded to 13 and the
// label of its value ("-нет ", "-учит.", "-не асп. ", "-соед.").
std::string ObjectItemText(const engine::ObjectNameTable& names, bool multiState, int object, std::uint8_t value);
// The value after Space.
std::uint8_t NextObjectValue(bool multiState, std::uint8_t value);
// Makes planet p (2..9) the planet of the node that object 30 is, and renames object 30.
void ChooseNodePlanet(Program& program, int planet);

}  // namespace nv::shell
