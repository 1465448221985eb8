// The text windows of the chart screen: the object list (F1 radix, F2 the shown chart), the
// aspects of the matrix (F3, radix screen only) and of the two-chart list (F4), page by page.
#include <cmath>

#include "chart/aspects.h"
#include "shell/chart_screen/chart_screen.h"
#include "chart/chart_texts.h"
#include "chart/fixed_stars.h"
#include "settings/ephemeris_mark.h"
#include "engine/solver_motion.h"
#include "graphics/glyph_files.h"
#include "platform/keys.h"
#include "shell/program.h"

using nv::engine::ChartSlot, nv::engine::ChartSlotTable, nv::engine::MotionState,
      nv::engine::MotionStateResult, nv::engine::NotComputed, nv::engine::Pluto,
      nv::engine::kObjectCount;

using nv::gfx::AspectGlyph, nv::gfx::ClearGraphWindow, nv::gfx::CloseGraphWindow,
      nv::gfx::GraphWindow, nv::gfx::ObjectGlyph, nv::gfx::OpenGraphWindow, nv::gfx::SignGlyph,
      nv::gfx::WindowGlyph, nv::gfx::WindowText;

using nv::chart::ArcBetween, nv::chart::AspectKindOf, nv::chart::AspectList, nv::chart::AspectMatrix,
      nv::chart::AspectRecord, nv::chart::ChartScreenSettings, nv::chart::ChartTypeNames,
      nv::chart::ChartTypeShortNames, nv::chart::DeviationText, nv::chart::GetAspectRecord,
      nv::chart::SignPositionText, nv::chart::SphericDistance, nv::chart::StarConjunction,
      nv::chart::kAntiscionAngle, nv::chart::kContraAntiscionAngle;

namespace nv::shell {

namespace {
// Body rows 2 to 17 of a window, since row 1 holds the title. All three lists take fewer lines
// than this as the sign that they have reached their end, or wrap by their own object index.
constexpr int kPageLines = 16;  // lines of a window page
// " (-5.12)-*" fills this exactly; ObjectSuffix cuts whatever is longer.
constexpr int kSuffixRoom = 10;  // characters after a position

// Rectangles of the windows.
constexpr std::int16_t kObjectRect[4] = {5, 5, 215, 330};
constexpr int kObjectMarkColumn = 8;  // the source's mark on the title line, after the longest title
constexpr std::int16_t kMatrixRect[4] = {480, 5, 600, 330};
constexpr std::int16_t kListRect[4] = {450, 5, 637, 330};

void SetRect(GraphWindow& w, const std::int16_t (&r)[4]) {
  w.Left = r[0];
  w.Top = r[1];
  w.Right = r[2];
  w.Bottom = r[3];
}

// An open window is cleared for the next page; a closed one opens on its rectangle.
bool PrepareWindow(GraphWindow& w, bool open, const std::int16_t (&rect)[4]) {
  if (open) {
    ClearGraphWindow(w);
    return true;
  }
  // The rectangle is set only at opening. The matrix and the list share one window with different
  // rectangles, so one must be closed before the other can take its own place; HandleWindowKey
  // sees to that.
  SetRect(w, rect);
  return OpenGraphWindow(w);
}

// Signs count from 1: 95.5 / 30 gives 3, so sign 4. The longitude must lie in 0 up to but not
// including 360, and NotComputed has to be filtered out before the call.
int SignOf(double longitude) { return static_cast<int>(longitude / 30.0) + 1; }

// " (b.mm)" of the ecliptic latitude, the minutes from its absolute value.
std::string LatitudeSuffix(double latitude) {
  const int d = static_cast<int>(latitude);
  const double a = std::fabs(latitude);
  // Truncated, not rounded, so the minutes stay within 0..59: -2.5 gives " (-2.30)".
  const int m = static_cast<int>((a - std::floor(a)) * 60.0);
  char buf[16];
  std::snprintf(buf, sizeof buf, " (%d.%02d)", d, m);
  return buf;
}

// Builds the text after a position: the latitude in spherical mode, else direction and speed such
// as " R-St", then "-*" for a fixed star conjunction. Objects after Pluto, and charts other than
// slot 1 or type 1, get an empty suffix.
std::string ObjectSuffix(const ChartSlot& s, int slot, int object, int chartType, const ChartScreenSettings& set) {
  std::string suffix;
  if (object <= Pluto && (slot == 1 || chartType == 1)) {
    if (set.SphericAspects) {
      suffix = LatitudeSuffix(s.EclLatitude[static_cast<std::size_t>(object)]);
    } else {
      static constexpr const char* kSpeed[4] = {"St", "Sl", "Av", "F"};  // stationary, slow, average, fast
      // An object whose motion is not known gets no mark. The mask keeps the index inside the four
      // entries of kSpeed.
      if (const MotionStateResult m = MotionState(object, s, set.Options); m.known)
        suffix = std::string(" ") + (m.retrograde ? "R" : "D") + "-" + kSpeed[m.state & 3];
    }
    if (StarConjunction(s.EpochT, s.Position[static_cast<std::size_t>(object)]).Star != 0) suffix += "-*";
  }
  return suffix.substr(0, kSuffixRoom);
}

// Draws one page and moves ObjectPageStart on, so calling it again turns the page. It returns
// false only when the window cannot open, and then the page start is untouched.
bool ShowObjectWindow(ChartScreenState& st, const ChartSlot& s, int slot, int chartType, const ChartScreenSettings& set) {
  GraphWindow& w = st.ObjectWindow;
  if (!PrepareWindow(w, st.ObjectWindowOpen, kObjectRect)) return false;
  WindowText(st.RadixObjectsActive ? ChartTypeNames()[0] : ChartTypeNames()[static_cast<std::size_t>(chartType)], 3, 1, w);
  if (set.PreciseMark) WindowText(kPreciseShortMark, kObjectMarkColumn, 1, w);
  // After the last object the list starts again at the first (object 30 is still listed when
  // a page ends just before it).
  if (st.ObjectPageStart > kObjectCount - 1) st.ObjectPageStart = 0;
  int row = 1, k = st.ObjectPageStart;
  // Objects that are switched off use up no row, so the page is bounded by row and not by k. The
  // row is raised before drawing, which makes 17 the last one.
  for (; row <= kPageLines && k < kObjectCount; ++k) {
    const auto ki = static_cast<std::size_t>(k);
    if (s.ObjectOn[ki] == 0) continue;
    ++row;
    WindowGlyph(ObjectGlyph(k), 0, row, w);
    // The object keeps its glyph and row, but the sentinel must not reach SignOf or the position
    // text.
    if (s.Position[ki] == NotComputed) continue;
    WindowGlyph(SignGlyph(SignOf(s.Position[ki])), 2, row, w);
    WindowText(SignPositionText(s.Position[ki]) + ObjectSuffix(s, slot, k, chartType, set), 4, row, w);
  }
  // k is the first object not yet looked at. With objects 0 to 15 all on, the first page stores
  // 16; after the last object it stores kObjectCount, which the next call turns into 0.
  st.ObjectPageStart = static_cast<std::uint16_t>(k);
  return true;
}

std::string MatrixDeviationText(const ChartSlot& s, int i, int j, int kind, bool spheric) {
  const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
  // The latitudes are used only when both objects are at most Pluto; then the text is the
  // spherical distance itself. A pair with a later object falls back to the deviation in
  // longitude.
  if (spheric && i <= Pluto && j <= Pluto)
    return DeviationText(SphericDistance(s.Position[a], s.EclLatitude[a], s.Position[b], s.EclLatitude[b]));
  return DeviationText(AspectDeviation(kind, s.Position[a], s.Position[b]));
}

bool ShowMatrixAspectWindow(ChartScreenState& st, const ChartSlot& radix, const AspectMatrix& m, bool spheric) {
  GraphWindow& w = st.AspectWindow;
  if (!PrepareWindow(w, st.AspectWindowOpen, kMatrixRect)) return false;
  WindowText(" RADIX ASPECTS", 0, 1, w);
  // Only the high byte is the row. The start value 1 therefore means row 0 here, while for the
  // list it means the first record.
  const int startRow = st.AspectPageStart >> 8;
  int line = 1, lastRow = startRow;
  for (int i = startRow; i < kObjectCount && line <= kPageLines; ++i)
    for (int j = 0; j < kObjectCount && line <= kPageLines; ++j) {
      const int kind = m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      if (kind == 0) continue;
      WindowGlyph(ObjectGlyph(i), 0, line + 1, w);
      WindowGlyph(AspectGlyph(kind), 1, line + 1, w);
      WindowGlyph(ObjectGlyph(j), 2, line + 1, w);
      WindowText(MatrixDeviationText(radix, i, j, kind, spheric), 4, line + 1, w);
      lastRow = i;
      ++line;
    }
  // The next page starts again at the row of the last line (or after it when the page showed
  // only the start row); a short page means the end, and the list starts over.
  int next = lastRow == startRow ? startRow + 1 : lastRow;
  // line is one ahead of the lines drawn, hence the subtraction.
  if (line - 1 < kPageLines) next = 0;
  // Row 3 with low byte 1 is stored as 0x0301. Pages resume at whole rows, so a row cut off by the
  // page end is listed again from its first aspect.
  st.AspectPageStart = static_cast<std::uint16_t>((next << 8) | (st.AspectPageStart & 0xFF));
  return true;
}

// Lists records from AspectPageStart on, which here is a plain record number counted from 1, not
// the packed value of the matrix window. The slot 2 label is renewed on each call because it
// depends on the chart type.
bool ShowListAspectWindow(ChartScreenState& st, const AspectList& list, const ChartSlotTable& slots, int chartType) {
  st.SlotLabel[2] = std::string(ChartTypeShortNames()[static_cast<std::size_t>(chartType)]);
  GraphWindow& w = st.AspectWindow;
  if (!PrepareWindow(w, st.AspectWindowOpen, kListRect)) return false;
  WindowText(" RADIX-" + std::string(ChartTypeNames()[static_cast<std::size_t>(chartType)]) + " ASPECTS", 0, 1, w);
  if (st.AspectPageStart == 0) st.AspectPageStart = 1;
  int shown = 0;
  AspectRecord r;
  while (shown < kPageLines && GetAspectRecord(list, st.AspectPageStart, r)) {
    const int row = shown + 2;
    const double lonA = slots[r.SlotA].Position[r.ObjectA], lonB = slots[r.SlotB].Position[r.ObjectB];
    WindowGlyph(ObjectGlyph(r.ObjectA), 0, row, w);
    WindowText(" " + st.SlotLabel[r.SlotA], 1, row, w);
    WindowGlyph(ObjectGlyph(r.ObjectB), 3, row, w);
    WindowText(" " + st.SlotLabel[r.SlotB], 4, row, w);
    WindowGlyph(AspectGlyph(r.Kind), 6, row, w);
    WindowText(DeviationText(AspectDeviation(r.Kind, lonA, lonB)), 7, row, w);
    ++shown;
    ++st.AspectPageStart;
  }
  // Zero marks the end and the next call turns it into 1. A list of 32 records fills two pages
  // exactly, so the third shows only the title before the list starts over.
  if (shown < kPageLines) st.AspectPageStart = 0;
  return true;
}

// Clearing both flags frees the window for either key, F1 or F2, and the next opening begins at
// the first object.
void CloseObjectWindow(ChartScreenState& st) {
  CloseGraphWindow(st.ObjectWindow);
  st.ObjectWindowOpen = false;
  st.RadixObjectsActive = st.OtherObjectsActive = false;
  st.ObjectPageStart = 0;
}

// The page start of 1 suits both users of the window: matrix row 0 and list record 1.
void CloseAspectWindow(ChartScreenState& st) {
  CloseGraphWindow(st.AspectWindow);
  st.AspectWindowOpen = false;
  st.MatrixAspectsActive = st.ListAspectsActive = false;
  st.AspectPageStart = 1;
}
}  // namespace

// For ordinary aspects the outer ArcBetween drops the sign: with an angle of 120, separations of
// 123 and 117 both give 3.
double AspectDeviation(int kind, double lonA, double lonB) {
  const double angle = AspectKindOf(kind).Angle;
  // The first longitude is mirrored before measuring: 40 becomes 140, so a second longitude of 142
  // deviates by 2. The contra-antiscion mirrors 40 to -40, that is 320.
  if (angle == kAntiscionAngle) return ArcBetween(180.0 - lonA, lonB);
  if (angle == kContraAntiscionAngle) return ArcBetween(-lonA, lonB);
  return ArcBetween(ArcBetween(lonA, lonB) - angle, 0.0);
}

// Each window belongs to the key that opened it. The same key turns the page, the other key is
// ignored until the matching Ctrl key closes the window, and the object and aspect windows work
// independently.
void HandleWindowKey(Program& p, int a, int t, const AspectMatrix& matrix, std::uint16_t k, const ChartScreenSettings& set) {
  ChartScreenState& st = p.chartScreen;
  // A window that cannot open leaves its key inactive, so the other key of the window works.
  if (k == key::F1 && !st.OtherObjectsActive) {
    // Set before drawing, because ShowObjectWindow chooses the title by this flag.
    st.RadixObjectsActive = true;
    st.ObjectWindowOpen = ShowObjectWindow(st, p.slots[1], 1, t, set) || st.ObjectWindowOpen;
    st.RadixObjectsActive = st.ObjectWindowOpen;
  } else if (k == key::F2 && !st.RadixObjectsActive) {
    st.OtherObjectsActive = true;
    st.ObjectWindowOpen = ShowObjectWindow(st, p.slots[a], a, t, set) || st.ObjectWindowOpen;
    st.OtherObjectsActive = st.ObjectWindowOpen;
  } else if ((k == key::CtrlF(1) && st.ObjectWindowOpen && !st.OtherObjectsActive) ||
             (k == key::CtrlF(2) && st.ObjectWindowOpen && !st.RadixObjectsActive)) {
    CloseObjectWindow(st);
  } else if (k == key::F3 && a == 1 && !st.ListAspectsActive) {
    st.MatrixAspectsActive = true;
    // The matrix is paired with the positions of slot 1, which is why F3 asks for that slot to be
    // shown.
    st.AspectWindowOpen = ShowMatrixAspectWindow(st, p.slots[1], matrix, set.SphericAspects) || st.AspectWindowOpen;
    st.MatrixAspectsActive = st.AspectWindowOpen;
  } else if (k == key::F4 && !st.MatrixAspectsActive) {
    st.ListAspectsActive = true;
    st.AspectWindowOpen = ShowListAspectWindow(st, p.aspectList, p.slots, t) || st.AspectWindowOpen;
    st.ListAspectsActive = st.AspectWindowOpen;
  } else if ((k == key::CtrlF(3) && st.AspectWindowOpen && st.MatrixAspectsActive) ||
             (k == key::CtrlF(4) && st.AspectWindowOpen && st.ListAspectsActive)) {
    CloseAspectWindow(st);
  }
}

}  // namespace nv::shell
