// F4 → " Композит": the composite chart of the marked records, added to the record list.
#pragma once

#include "techniques/composite.h"

namespace nv::shell {

struct Program;

// The mean moment of the program's marked list entries in list order (entries 1 and 2 included
// when marked).
techniques::CompositeMoment MeanOfMarked(const Program& program);
// Builds the composite in slot 4 and adds it to the list; says why when there is none to build.
void Composite(Program& program);

}  // namespace nv::shell
