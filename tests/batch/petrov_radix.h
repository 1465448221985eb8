// The radix of the report and Hoff tests: Petrov, 12 March 1973, 21:43:24 UT, Moscow
// (55°45′ N, 37°35′ E), put into the program's slot 1 with the given objects and computed.
#pragma once

#include <array>
#include <cstdint>

#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "shell/program.h"
#include "shell/program_state.h"

namespace nv::test {

inline void PutPetrov(shell::Program& program, const std::array<std::uint8_t, engine::kObjectCount>& on) {
  engine::ChartSlot& r = program.slots[1];
  r.Name = cp866::FromUtf8("Петров_Иван");
  SetCalendar(r, {1973, 3, 12, 21.0 + 43.0 / 60.0 + 24.0 / 3600.0});
  r.Latitude = 55.75;
  r.Longitude = 37.0 + 35.0 / 60.0;
  r.ObjectOn = on;
  shell::RecomputeSlot(program, 1);
}

}  // namespace nv::test
