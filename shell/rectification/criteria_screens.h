// The screens of the rectification criteria: the box of the three results (F3 of the
// rectification screen and the check after a birth-time search) and the table of the Trutina
// of Hermes over 22 moments two minutes apart (Alt-F3).
#pragma once

namespace nv::shell {

struct Program;

enum class CriteriaCheck {
  Held,       // at least one test holds: the box was shown
  NoneHeld,   // none holds; nothing shown
  NotFound,   // none holds and the conception's Moon was not found; nothing shown
  Abandoned,  // the user stopped the Trutina's search with Esc; nothing shown
};

// Runs the three tests on the computed radix (slot 1) and shows their texts in a box until a
// key is pressed when at least one holds.
CriteriaCheck CheckCriteria(const Program& program, bool earthEllipsoid);

// The full-screen table of the Trutina test around moment T for a place, until Esc. Esc
// during a search stops the rows that are left.
void TrutinaTable(double T, double latitude, double longitude, bool earthEllipsoid);

}  // namespace nv::shell
