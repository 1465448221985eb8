// F8 of the rectification screen: the three filters of the directed aspects, each on its own
// toggle bar (planets, houses the planets stand in, houses they rule).
#pragma once

#include "techniques/directed_situations.h"

namespace nv::shell {

// Up and Down move between the bars, Esc ends; the filters are edited in place.
void DirectionOptions(techniques::SituationFilters& filters);

}  // namespace nv::shell
