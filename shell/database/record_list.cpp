// The record list and its operations: entries from slots, slots from entries, the cursor,
// marks, deletion that closes the gaps, and the drawing on the main screen.
#include "shell/database/record_list.h"

#include <new>
#include <utility>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "platform/files/text_encoding.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/message_box.h"
#include "shell/chart_compute.h"
#include "shell/database/database_messages.h"
#include "shell/database/record_line.h"
#include "shell/database/record_spelling.h"
#include "shell/program.h"

using nv::engine::ChartSlot, nv::engine::ClearPositions,
      nv::engine::JulianCenturies;

using nv::plat::MessageBox;

namespace nv::shell {

namespace {

// Rows and attributes of the list on the main screen.
constexpr int kRadixRow = 4, kSecondRow = 5, kListColumn = 3;
constexpr int kVisibleOthers = 19;     // entries top + 2 .. top + 20
constexpr std::size_t kRowWidth = 77;  // every row is padded or cut to this
constexpr std::uint8_t kAttrNormal = plat::palette::kListLine, kAttrCursor = plat::palette::kListCursor,
                       kAttrMarked = plat::palette::kListMarked, kAttrMarkedCursor = plat::palette::kListMarkedCursor;

// Returns 0 when no entry is free; entries count from 1, so 0 cannot be mistaken for one.
int FirstEmptyEntry(const RecordListState& list, int from) {
  for (int i = from; i <= kRecordEntries; ++i)
    if (!list[i].filled) return i;
  return 0;
}

void Empty(RecordEntry& e) { e = RecordEntry{}; }

// The moment of an entry's text, parsed into the fields a slot takes.
struct EntryMoment {
  std::string name;
  std::string nameUtf8;  // from a UTF-8 file's line; else empty
  int year = 0, month = 0, day = 0;
  double hours = 0, latitude = 0, longitude = 0;
};
// On a fault m may already hold the name and part of the date, so callers use it only after true.
bool ParseEntry(const RecordListState& list, int entry, EntryMoment& m) {
  if (entry < 1 || entry > kRecordEntries || !list[entry].filled) return false;
  const std::string& text = list[entry].text;
  m.name = RecordName(text);
  m.nameUtf8 = list[entry].utf8.empty() ? std::string() : RecordName(list[entry].utf8);
  const RecordLineRead read = ParseRecordLine(RecordMoment(text));
  m.year = read.year, m.month = read.month, m.day = read.day;
  m.hours = read.hours, m.latitude = read.latitude, m.longitude = read.longitude;
  return read.ok();
}

void WriteRow(int row, std::string text, bool cursor, bool marked) {
  if (text.size() > kRowWidth) text.resize(kRowWidth);
  // Padding to the full width wipes what a longer text left in the row and carries the cursor or
  // mark colour across it.
  text.resize(kRowWidth, ' ');
  std::uint8_t attr = cursor ? (marked ? kAttrMarkedCursor : kAttrCursor)
                             : (marked ? kAttrMarked : kAttrNormal);
  plat::FastWrite(text, row, kListColumn, attr);
}

}  // namespace


// The table is copied in depth, so two lists never share entries; a list without a table gives a
// copy without one.
RecordEntries::RecordEntries(const RecordEntries& other)
    : table_(other.table_ ? std::make_unique<Table>(*other.table_) : nullptr) {}

RecordEntries& RecordEntries::operator=(const RecordEntries& other) {
  // The new table is complete before the old one is released, so running out of memory here leaves
  // this list as it was.
  if (this != &other) table_ = other.table_ ? std::make_unique<Table>(*other.table_) : nullptr;
  return *this;
}

// Access through a non-const list allocates the table on first use, even if the caller only reads.
RecordEntry& RecordEntries::operator[](std::size_t i) {
  if (!table_) table_ = std::make_unique<Table>();
  return (*table_)[i];
}

const RecordEntry& RecordEntries::operator[](std::size_t i) const {
  // Reading a list without a table allocates nothing: every index refers to this one shared empty
  // entry.
  static const RecordEntry kEmptyEntry;
  return table_ ? (*table_)[i] : kEmptyEntry;
}

void ClearRecordList(RecordListState& list) {
  list.entries.Clear();
  list.Cursor = 1;
}

bool SetEntryFromSlot(Program& program, int entry, int slot) {
  if (entry < 1 || entry > kRecordEntries) return false;
  RecordListState& list = program.records;
  RecordEntry& e = list[entry];
  // The entry counts as empty while its texts are being built; filled is set again only after both
  // are done.
  e.filled = false;
  e.text.clear();
  e.text.shrink_to_fit();
  e.utf8.clear();
  e.utf8.shrink_to_fit();
  e.originFile.clear();
  e.originLine = 0;
  try {
    const ChartSlot& s = program.slots[slot];
    e.text = s.Name + " " + FormatRecordLine(s);
    if (!s.NameUtf8.empty()) {
      std::string name = SlotNameUtf8(s);
      // The UTF-8 line is kept only if SlotNameUtf8 returns the stored name unchanged; otherwise
      // the entry has just its CP866 text.
      if (name == s.NameUtf8) e.utf8 = name + " " + FormatRecordLine(s);
    }
    e.filled = true;
  } catch (const std::bad_alloc&) {
    return false;  // no memory for the text: the entry stays empty
  }
  return true;
}

bool AddEntryFromSlot(Program& program, int slot) {
  const RecordListState& list = program.records;
  // The last entry stands for the whole list, because entries fill from the front and deletion
  // closes gaps. Once it is known to be empty, the search below cannot return 0.
  if (list[kRecordEntries].filled) {
    MessageBox("Количество карт не должно превышать 200"_cp, {.x = 15, .y = 10});
    return false;
  }
  return SetEntryFromSlot(program, FirstEmptyEntry(list, 1), slot);
}

bool AddEntryText(RecordListState& list, std::string_view text, std::string_view originFile, int originLine,
                  std::string_view utf8) {
  // Entries 1 and 2 belong to the two slots, so lines from a file go in from 3 even when those are
  // empty.
  int i = FirstEmptyEntry(list, 3);
  if (i == 0) return false;
  try {
    // The entry is built aside and moved in whole, so a failed allocation cannot leave a
    // half-filled one in the list.
    RecordEntry e;
    e.text.assign(text.substr(0, kEntryTextLimit));
    e.utf8.assign(plat::CutUtf8(utf8, kEntryTextLimit));
    e.originFile.assign(originFile);
    e.originLine = originLine;
    e.filled = true;
    list[i] = std::move(e);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool LoadEntryIntoSlot(Program& program, int entry, int slot) {
  EntryMoment m;
  // Parsing is finished before the slot is touched, so a bad line leaves its chart intact.
  if (!ParseEntry(program.records, entry, m)) return false;
  ChartSlot& s = program.slots[slot];
  SetSlotName(s, m.name, m.nameUtf8);
  SetCalendar(s, {m.year, m.month, m.day, m.hours});
  s.Latitude = m.latitude, s.Longitude = m.longitude;
  // The positions held so far belong to the moment and place just replaced.
  ClearPositions(s);
  return true;
}

bool EntryEpochT(const RecordListState& list, int entry, double& T) {
  EntryMoment m;
  if (!ParseEntry(list, entry, m)) return false;
  T = JulianCenturies(m.year, m.month, m.day, m.hours);
  return true;
}

void PutEntryOnSlot(Program& program, int n) {
  RecordListState& list = program.records;
  int cursor = list.Cursor;
  if (cursor < n) return;
  program.slots[5] = program.slots[n];  // the previous chart
  // With the cursor at 7 and n at 1, record 7 becomes entry 1 and the old entry 1 moves to 7. The
  // swap must precede the load, which reads entry n into slot n.
  std::swap(list[cursor], list[n]);
  if (!LoadEntryIntoSlot(program, n, n)) {
    // A line the slot cannot take: the entries go back, the slot keeps its chart, and the
    // user is told which record (and which file line) is wrong.
    std::swap(list[cursor], list[n]);
    ReportBadRecord(list[cursor], cursor);
  }
  DrawRecordList(list);
}

// Only the sign of step counts: a step of 5 still moves one entry. Downwards the cursor stops at
// the last filled entry.
void MoveCursor(RecordListState& list, int step) {
  int& c = list.Cursor;
  if (step > 0) {
    if (c < kRecordEntries && list[c + 1].filled) ++c;
  } else if (step < 0) {
    if (c > 1) --c;
  }
  DrawRecordList(list);
}

void ToggleMark(RecordListState& list) {
  RecordEntry& e = list[list.Cursor];
  e.Marked = e.Marked ? 0 : 1;
}

void MarkAll(RecordListState& list) {
  // MarkAll leaves out the two slot entries, though ToggleMark can mark them; UnmarkAll therefore
  // starts from 1.
  for (int i = 3; i <= kRecordEntries; ++i)
    if (list[i].filled) list[i].Marked = 1;
}

void UnmarkAll(RecordListState& list) {
  for (int i = 1; i <= kRecordEntries; ++i) list[i].Marked = 0;
}

void DeleteEntry(RecordListState& list, int i) {
  if (i < 3 || i > kRecordEntries) return;  // entries 1 and 2 are the two slots
  Empty(list[i]);
  // The emptied entry is swapped step by step to the end, which keeps the order of the rest:
  // deleting 3 from A, B, C at 3 to 5 leaves B, C and an empty entry. The cursor is not adjusted
  // here.
  for (int k = i; k < kRecordEntries; ++k) std::swap(list[k], list[k + 1]);
}

void DeleteMarked(RecordListState& list) {
  int k = 3;
  while (k <= kRecordEntries) {
    if (list[k].filled && list[k].Marked) {
      // k stays where it is, since the next entry has just moved into its place; with marks on 3
      // and 4, advancing would skip the second.
      DeleteEntry(list, k);
    } else {
      ++k;
    }
  }
}

void DeleteAll(RecordListState& list) {
  for (int i = 3; i <= kRecordEntries; ++i) Empty(list[i]);
  // The cursor may have stood on an entry just emptied, so it returns to 1 before the drawing.
  list.Cursor = 1;
  DrawRecordList(list);
}

int FilledEntries(const RecordListState& list) {
  int n = 0;
  for (int i = 1; i <= kRecordEntries; ++i)
    if (list[i].filled) ++n;
  return n;
}

void ClampCursor(RecordListState& list) {
  // The count serves as the position of the last filled entry, which holds while entries are
  // filled from 1 without gaps: with 8 filled, a cursor at 10 goes to 8.
  int n = FilledEntries(list);
  if (n < list.Cursor) list.Cursor = n;
}

void DrawRecordList(const RecordListState& list) {
  int cursor = list.Cursor;
  const char* letters[] = {"", "R ", "T "};
  for (int i = 1; i <= 2; ++i) {
    const RecordEntry& e = list[i];
    WriteRow(i == 1 ? kRadixRow : kSecondRow, letters[i] + e.text, i == cursor, e.Marked != 0);
  }
  // Up to cursor 21 the window shows entries 3 to 21. At 22 top becomes 2 and it shows 4 to 22, so
  // the cursor stays on the bottom row.
  int top = cursor > 21 ? cursor - 20 : 1;
  for (int i = top + 2; i <= top + 2 + kVisibleOthers - 1 && i <= kRecordEntries; ++i) {
    const RecordEntry& e = list[i];
    if (!e.filled) continue;
    // Entry top + 2 lands on row 6, just below the two slot rows, and top + 20 on row 24.
    WriteRow(i - top + 4, std::to_string(i) + " " + e.text, i == cursor, e.Marked != 0);
  }
}

int ListCursor(const RecordListState& list) { return list.Cursor; }

std::string EntryText(const RecordListState& list, int entry) {
  if (entry < 1 || entry > kRecordEntries || !list[entry].filled) return {};
  return list[entry].text;
}

void ResetFilePickPosition(RecordListState& list) { list.FilePickPosition = 1; }

}  // namespace nv::shell
