// The 80×25 text screen: cells of a CP866 character and a PC attribute, and the operations of
// the text-mode kit on it (fast writes, flexible writes, frames, saved rectangles, text windows).
// Rows and columns count from 1; rectangles are given as (x1, y1)-(x2, y2) = columns and rows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/palette.h"

namespace nv::plat {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = palette::kPlain;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct TextScreen {
  std::array<Cell, kRows * kCols> cells{};
  Cell& at(int row, int col) { return cells[(row - 1) * kCols + (col - 1)]; }
  const Cell& at(int row, int col) const { return cells[(row - 1) * kCols + (col - 1)]; }
};

// The one screen of the program.
TextScreen& Screen();

// Writes text at (row, col) in one attribute, cut at the right edge of the screen.
void FastWrite(std::string_view text, int row, int col, std::uint8_t attr);
// Writes text keeping the attributes already on the screen.
void FastWriteKeepAttr(std::string_view text, int row, int col);
// Writes text in which each byte 0x01 switches between attrA (the first) and attrB.
void FlexWrite(std::string_view text, int row, int col, std::uint8_t attrA, std::uint8_t attrB);
// Changes the attribute of count cells from (row, col) on, leaving the characters.
void ChangeAttribute(int count, int row, int col, std::uint8_t attr);
// Fills the rectangle with one character in one attribute.
void FillRect(int x1, int y1, int x2, int y2, std::uint8_t ch, std::uint8_t attr);

// A saved rectangle of the screen and its contents.
struct SavedRect {
  int x1 = 1, y1 = 1, x2 = kCols, y2 = kRows;
  std::vector<Cell> cells;
};
// Saves a rectangle; nothing when it cannot be saved (a bad rectangle, or the allocation
// failure that tests simulate with SimulateSaveFailures).
std::optional<SavedRect> SaveRect(int x1, int y1, int x2, int y2);
void RestoreRect(const SavedRect& saved);
// Makes the next n calls of SaveRect fail, as a full heap did.
void SimulateSaveFailures(int n);

enum class FrameStyle { Single, Double };
// Draws the frame of (x1, y1)-(x2, y2) in frameAttr with the title centred in the top line in
// titleAttr (the title is cut to the inner width). The inside is left as it is.
void DrawFrame(int x1, int y1, int x2, int y2, std::uint8_t frameAttr, std::uint8_t titleAttr,
               std::string_view title, FrameStyle style = FrameStyle::Double);

// ---- the current text window ----------------------------------------------------------
// Writes, clears and the cursor of the text window are relative to its rectangle.
void SetWindow(int x1, int y1, int x2, int y2);
void FullWindow();
struct WindowRect {
  int x1, y1, x2, y2;
};
WindowRect CurrentWindow();
void SetTextAttr(std::uint8_t attr);
std::uint8_t TextAttr();
// Clears the current window in the current attribute with the fill character.
void ClearWindow(std::uint8_t fill = ' ');
// Moves the cursor to column x, row y of the current window (from 1).
void GotoXY(int x, int y);
int WhereX();
int WhereY();
// Writes text at the cursor in the current attribute; CR and LF move the cursor, a write past
// the right edge continues on the next line, past the bottom the window scrolls up.
void WriteText(std::string_view text);
void WriteLine(std::string_view text);

void HideCursor();
void ShowCursor();
bool CursorVisible();
// Position of the hardware cursor in screen coordinates (where the entry fields put it).
void SetCursorPos(int row, int col);
int CursorRow();
int CursorCol();

// Puts the screen, the text window and the cursor back to their start-up state.
void ResetScreen();

}  // namespace nv::plat
