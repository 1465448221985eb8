// The analysis menu of F4 and its sub-menus: transit analysis, aspect table, midpoints, Hoff
// table, heliocentric view, Arabic points, harmonic charts, rectification.
#pragma once

#include <string_view>

namespace nv::shell {

struct Program;

// The menu strings (CP866).
std::string_view AnalysisMenuText();
std::string_view TransitMenuText();
std::string_view AspectTableMenuText();
std::string_view MidpointMenuText();
std::string_view HoffMenuText();
std::string_view ParsMenuText();
std::string_view HarmonicMenuText();

// F4: recomputes slots 1 and 2 when the last visit ended with Esc, then runs the menu until Esc.
void AnalysisMenu(Program& program);
// The sub-menu loops and single items (called by AnalysisMenu; open for tests).
void TransitAnalysisMenu(Program& program);
void RunAnalysisItem(Program& program, int item);
void HeliocentricTable(Program& program);
// The smallest kind 1..8 in a set of kinds, 0 when it holds none.
int SmallestUnfoldKind(unsigned set);

}  // namespace nv::shell
