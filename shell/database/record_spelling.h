// The two forms of a record's name: the CP866 screen form the program shows and computes
// with, and the UTF-8 spelling of a name read from a UTF-8 database file, which goes back to
// a file unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/chart_slot.h"

namespace nv::shell {

inline constexpr std::size_t kSlotNameLimit = 255;  // characters of a slot's name

// Sets the slot's name from a record line's name: screenName (CP866) and, when the line came
// from a UTF-8 file, its UTF-8 spelling (else empty); both cut to kSlotNameLimit characters.
void SetSlotName(engine::BirthMoment& slot, std::string_view screenName, std::string_view utf8Name);

// The slot's name in UTF-8: its UTF-8 spelling while the name is still the one read with it,
// else the CP866 name converted (a name typed or changed since).
std::string SlotNameUtf8(const engine::BirthMoment& slot);

}  // namespace nv::shell
