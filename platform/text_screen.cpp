// The text screen and the text-mode kit's writing operations on it.
#include "platform/text_screen.h"

#include "state/program_reset.h"

#include <algorithm>

namespace nv::plat {

namespace {
// Keeps one screen of cells together with the text window, its cursor and attribute, and a
// separate hardware cursor, all in a single state object that the functions here share. One group
// of functions writes at screen coordinates and clips to the 80×25 cells, ignoring the window. The
// other group, led by WriteText, writes at the window's cursor, and wraps and scrolls inside the
// window. ResetScreen replaces the whole state at once.
struct ScreenState {
  TextScreen screen;
  WindowRect window{1, 1, kCols, kRows};
  std::uint8_t attr = palette::kPlain;
  int curX = 1, curY = 1;  // window-relative text cursor
  bool cursorVisible = true;
  int cursorRow = 1, cursorCol = 1;
  int saveFailures = 0;
};
ScreenState& TheScreenState() {
  // Built at the first call, so the state exists even for code that runs before main.
  static ScreenState s;
  return s;
}
// The cell lookup checks nothing itself: row 1, column 81 would land on row 2, column 1. Writers
// therefore test or clip their coordinates first.
bool OnScreen(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

// Box-drawing characters of the two frame styles: ┌ ┐ └ ┘ ─ │ / ╔ ╗ ╚ ╝ ═ ║
struct FrameChars {
  std::uint8_t tl, tr, bl, br, h, v;
};
constexpr FrameChars kSingle{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
constexpr FrameChars kDouble{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
}  // namespace

TextScreen& Screen() { return TheScreenState().screen; }

void FastWrite(std::string_view text, int row, int col, std::uint8_t attr) {
  if (row < 1 || row > kRows) return;
  for (char ch : text) {
    if (col > kCols) break;
    // Characters left of the screen are skipped but still counted: "ABCD" at column -1 shows "CD"
    // from column 1.
    if (col >= 1) TheScreenState().screen.at(row, col) = {static_cast<std::uint8_t>(ch), attr};
    ++col;
  }
}

void FastWriteKeepAttr(std::string_view text, int row, int col) {
  if (row < 1 || row > kRows) return;
  for (char ch : text) {
    if (col > kCols) break;
    if (col >= 1) TheScreenState().screen.at(row, col).ch = static_cast<std::uint8_t>(ch);
    ++col;
  }
}

void FlexWrite(std::string_view text, int row, int col, std::uint8_t attrA, std::uint8_t attrB) {
  bool second = false;
  for (char ch : text) {
    if (ch == '\x01') {
      // The switch byte takes up no column, so text.size() can be more than the width shown.
      second = !second;
      continue;
    }
    if (OnScreen(row, col)) TheScreenState().screen.at(row, col) = {static_cast<std::uint8_t>(ch), second ? attrB : attrA};
    ++col;
  }
}

void ChangeAttribute(int count, int row, int col, std::uint8_t attr) {
  for (int i = 0; i < count; ++i)
    if (OnScreen(row, col + i)) TheScreenState().screen.at(row, col + i).attr = attr;
}

void FillRect(int x1, int y1, int x2, int y2, std::uint8_t ch, std::uint8_t attr) {
  for (int r = std::max(y1, 1); r <= std::min(y2, kRows); ++r)
    for (int c = std::max(x1, 1); c <= std::min(x2, kCols); ++c) TheScreenState().screen.at(r, c) = {ch, attr};
}

std::optional<SavedRect> SaveRect(int x1, int y1, int x2, int y2) {
  // Tested before the rectangle is, so a call with a bad rectangle also uses up one simulated
  // failure.
  if (TheScreenState().saveFailures > 0) {
    --TheScreenState().saveFailures;
    return std::nullopt;
  }
  // The clipped corners are what gets stored, so that RestoreRect walks the same cells in the same
  // order. (70, 20)-(90, 30) becomes (70, 20)-(80, 25), which is 11 × 6 = 66 cells.
  x1 = std::max(x1, 1);
  y1 = std::max(y1, 1);
  x2 = std::min(x2, kCols);
  y2 = std::min(y2, kRows);
  if (x1 > x2 || y1 > y2) return std::nullopt;
  SavedRect s{x1, y1, x2, y2, {}};
  s.cells.reserve(static_cast<std::size_t>((x2 - x1 + 1) * (y2 - y1 + 1)));
  for (int r = y1; r <= y2; ++r)
    for (int c = x1; c <= x2; ++c) s.cells.push_back(TheScreenState().screen.at(r, c));
  return s;
}

// Expects corners that lie on the screen, as SaveRect stores them; only the number of cells is
// checked here.
void RestoreRect(const SavedRect& saved) {
  std::size_t i = 0;
  for (int r = saved.y1; r <= saved.y2; ++r)
    for (int c = saved.x1; c <= saved.x2; ++c)
      if (i < saved.cells.size()) TheScreenState().screen.at(r, c) = saved.cells[i++];
}

// Replaces what is left of an earlier count; 0 ends the simulation.
void SimulateSaveFailures(int n) { TheScreenState().saveFailures = n; }

void DrawFrame(int x1, int y1, int x2, int y2, std::uint8_t frameAttr, std::uint8_t titleAttr,
               std::string_view title, FrameStyle style) {
  const FrameChars& f = style == FrameStyle::Double ? kDouble : kSingle;
  auto put = [](int r, int c, std::uint8_t ch, std::uint8_t a) {
    if (OnScreen(r, c)) TheScreenState().screen.at(r, c) = {ch, a};
  };
  for (int c = x1 + 1; c < x2; ++c) {
    put(y1, c, f.h, frameAttr);
    put(y2, c, f.h, frameAttr);
  }
  for (int r = y1 + 1; r < y2; ++r) {
    put(r, x1, f.v, frameAttr);
    put(r, x2, f.v, frameAttr);
  }
  put(y1, x1, f.tl, frameAttr);
  put(y1, x2, f.tr, frameAttr);
  put(y2, x1, f.bl, frameAttr);
  put(y2, x2, f.br, frameAttr);
  int inner = x2 - x1 - 1;
  if (inner <= 0 || title.empty()) return;
  if (static_cast<int>(title.size()) > inner) title = title.substr(0, static_cast<std::size_t>(inner));
  // An odd space leaves the extra column on the right: for x1 = 10, x2 = 20 and a title of 4,
  // inner is 9 and the title starts at 11 + 5 / 2 = 13, with 2 columns before it and 3 after.
  int col = x1 + 1 + (inner - static_cast<int>(title.size())) / 2;
  FastWrite(title, y1, col, titleAttr);
}

void SetWindow(int x1, int y1, int x2, int y2) {
  x1 = std::clamp(x1, 1, kCols);
  // The left edge is clamped first because it is the lower bound here. Corners given in the wrong
  // order thus make a window one column wide, never an inverted one.
  x2 = std::clamp(x2, x1, kCols);
  y1 = std::clamp(y1, 1, kRows);
  y2 = std::clamp(y2, y1, kRows);
  TheScreenState().window = {x1, y1, x2, y2};
  TheScreenState().curX = TheScreenState().curY = 1;
}
void FullWindow() { SetWindow(1, 1, kCols, kRows); }
WindowRect CurrentWindow() { return TheScreenState().window; }
void SetTextAttr(std::uint8_t attr) { TheScreenState().attr = attr; }
std::uint8_t TextAttr() { return TheScreenState().attr; }

void ClearWindow(std::uint8_t fill) {
  const WindowRect& w = TheScreenState().window;
  FillRect(w.x1, w.y1, w.x2, w.y2, fill, TheScreenState().attr);
  TheScreenState().curX = TheScreenState().curY = 1;
}

void GotoXY(int x, int y) {
  const WindowRect& w = TheScreenState().window;
  TheScreenState().curX = std::clamp(x, 1, w.x2 - w.x1 + 1);
  TheScreenState().curY = std::clamp(y, 1, w.y2 - w.y1 + 1);
}
int WhereX() { return TheScreenState().curX; }
int WhereY() { return TheScreenState().curY; }

namespace {
void ScrollWindowUp() {
  const WindowRect& w = TheScreenState().window;
  // Goes from the top down, so that each row is copied before it is overwritten; columns outside
  // the window stay put.
  for (int r = w.y1; r < w.y2; ++r)
    for (int c = w.x1; c <= w.x2; ++c) TheScreenState().screen.at(r, c) = TheScreenState().screen.at(r + 1, c);
  for (int c = w.x1; c <= w.x2; ++c) TheScreenState().screen.at(w.y2, c) = {' ', TheScreenState().attr};
}
void NewLine() {
  const WindowRect& w = TheScreenState().window;
  TheScreenState().curX = 1;
  if (TheScreenState().curY < w.y2 - w.y1 + 1)
    ++TheScreenState().curY;
  else
    ScrollWindowUp();
}
}  // namespace

void WriteText(std::string_view text) {
  const WindowRect& w = TheScreenState().window;
  int width = w.x2 - w.x1 + 1;
  for (char ch : text) {
    if (ch == '\r') {
      TheScreenState().curX = 1;
      continue;
    }
    if (ch == '\n') {
      // LF only moves down: NewLine goes to column 1, so the column is put back. "ab\ncd" from
      // column 1 puts the "c" in column 3.
      int x = TheScreenState().curX;
      NewLine();
      TheScreenState().curX = x;
      continue;
    }
    // The wrap waits for the next character. After a write in the last column curX is width + 1,
    // so a line that just fills the window does not scroll it yet, and WriteLine after 80
    // characters in an 80-column window moves down one row, not two.
    if (TheScreenState().curX > width) NewLine();
    TheScreenState().screen.at(w.y1 + TheScreenState().curY - 1, w.x1 + TheScreenState().curX - 1) = {static_cast<std::uint8_t>(ch), TheScreenState().attr};
    ++TheScreenState().curX;
  }
}

void WriteLine(std::string_view text) {
  WriteText(text);
  NewLine();
}

void HideCursor() { TheScreenState().cursorVisible = false; }
void ShowCursor() { TheScreenState().cursorVisible = true; }
bool CursorVisible() { return TheScreenState().cursorVisible; }
// Independent of GotoXY and the window: writing text does not move this cursor.
void SetCursorPos(int row, int col) {
  TheScreenState().cursorRow = std::clamp(row, 1, kRows);
  TheScreenState().cursorCol = std::clamp(col, 1, kCols);
}
int CursorRow() { return TheScreenState().cursorRow; }
int CursorCol() { return TheScreenState().cursorCol; }

// Also clears any simulated save failures still to come.
void ResetScreen() { TheScreenState() = ScreenState{}; }

namespace {
const state::ResetRegistration kStateReset{"text screen", ResetScreen};
}  // namespace

}  // namespace nv::plat
