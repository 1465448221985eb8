// The grid of one aspect's orbs: eight object columns and ten object rows of the 31 × 31
// table, scrolled one object at a time as the cursor moves, edited one cell (with its mirror)
// or one object's whole row and column at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "orbedit/orb_table.h"
#include "platform/files/file_stamp.h"

namespace nv::orbedit {

inline constexpr int kGridColumns = 8, kGridRows = 10;
inline constexpr int kHelpRow = 24;
struct GridView {
  int GridLeft = 1, GridTop = 1;        // first object shown as a column, as a row
  int CursorColumn = 1, CursorRow = 1;  // the cursor cell's objects
};

inline constexpr int kWriteErrorRow = 25;  // under the help line

enum class GridExit { Menu, Saved, Quit };

// How a grid ended, and whether the last F2 of the run failed (then its reason): the edits are
// kept and F2 can be tried again, but leaving with F3 then ends with exit code 1.
struct GridResult {
  GridExit exit = GridExit::Menu;
  bool lastWriteFailed = false;
  std::string reason;
};

// "Ошибка записи: " and the reason of the failure.
std::string WriteErrorText(std::string_view reason);
// Moves the cursor by one key (Up, Down, Left, Right) and lets the view follow.
void MoveCursor(GridView& view, std::uint16_t key);
// Draws the headings, the help line and the cells of aspect k.
void DrawGrid(const OrbTable& table, int k, const GridView& view);
// The one-line entry of an orb at row 24; the default when Esc. An orb typed between two
// stored steps (a tenth of a degree, 6 minutes) is kept at the nearest one: `rounded`, and
// `typed` holds what was typed.
struct OrbEntry {
  std::uint8_t orb = 0;
  bool rounded = false;
  double typed = 0;
};
OrbEntry EnterOrb(std::uint8_t current);
// "Введено 9.15, хранится 9.18 (шаг 6 минут)": the note at row 25 after a rounded entry.
std::string RoundedOrbText(const OrbEntry& entry);
// Runs the grid of aspect k until F2 has written the file, Esc or F3; `before` is how the last
// write of the run went. A failed F2 writes "Ошибка записи: reason" at row 25 and the grid goes
// on with the edits in memory.
// orbFile: Orb.dat as the editor read or last wrote it. Before F2 writes over a version another
// program saved since, the user is asked; keeping the other's writes nothing (the edits stay).
GridResult RunGrid(OrbTable& table, int k, const GridResult& before, plat::FileStamp& orbFile);

}  // namespace nv::orbedit
