// F4 → " Композит": the composite chart of the marked records, added to the record list.
#pragma once

#include "techniques/composite.h"

namespace nv::shell {

// The mean moment of the marked entries in list order (entries 1 and 2 included when marked).
techniques::CompositeMoment MeanOfMarked();
// Builds the composite in slot 4 and adds it to the list; says why when there is none to build.
void Composite();

}  // namespace nv::shell
