// The record list: up to 1000 record lines on the main screen. Entry 1 shows the radix
// (slot 1), entry 2 the second chart (slot 2), entries 3.. further records the user loads,
// marks, moves into slot 1 or 2 and deletes. Filled entries from 3 on are contiguous.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/chart_slot.h"

namespace nv::shell {

inline constexpr int kRecordEntries = 1000;
// The longest entry text: a name of 255 characters, a blank and the moment part of 50.
inline constexpr std::size_t kEntryTextLimit = 255 + 1 + 50;

struct RecordEntry {
  bool filled = false;
  std::string text;           // the record line (CP866), as the screen shows it
  std::string utf8;           // the line as its UTF-8 database file holds it; else empty
  std::uint8_t Marked = 0;
  // Where a line read from a database file came from, for the message when it is bad.
  std::string originFile;
  int originLine = 0;         // 0: not from a file
};

// The entries 0..1000 ([0] unused). Their 120 KB are allocated at the first access that may
// change one: until then every entry reads as empty, so a run that never fills the list (a
// batch command, --version) does not write those pages at its start.
class RecordEntries {
 public:
  RecordEntries() = default;
  RecordEntries(const RecordEntries& other);
  RecordEntries& operator=(const RecordEntries& other);
  RecordEntries(RecordEntries&&) noexcept = default;
  RecordEntries& operator=(RecordEntries&&) noexcept = default;
  ~RecordEntries() = default;

  RecordEntry& operator[](std::size_t i);
  const RecordEntry& operator[](std::size_t i) const;
  // Every entry empty again (the memory is given back).
  void Clear() { table_.reset(); }

 private:
  using Table = std::array<RecordEntry, kRecordEntries + 1>;
  std::unique_ptr<Table> table_;
};

struct RecordListState {
  RecordEntries entries;      // 1..1000
  int Cursor = 1;                                          // ListCursor
  int FilePickPosition = 1;   // the remembered item of the database file's pick list
  // The database file was picked with Ctrl-F7: it is added to only as the file picked, never
  // through a link put under its name since.
  bool DatabasePicked = false;
  // The database line (UTF-8) each slot was last given by F7 and the slot's birth moment then:
  // Alt-F7 of a slot still at that moment adds the line as the file held it. [0] unused.
  struct TakenLine {
    std::string utf8;
    engine::BirthMoment moment;
  };
  std::array<std::optional<TakenLine>, engine::kSlotCount + 1> taken{};
  RecordEntry& operator[](int i) { return entries[static_cast<std::size_t>(i)]; }
  const RecordEntry& operator[](int i) const { return entries[static_cast<std::size_t>(i)]; }
  void Reset() { *this = RecordListState{}; }
};


struct Program;

void ClearRecordList(RecordListState& list);
// The entry's text := the slot's name, a blank and its record line (the program's list and slot).
bool SetEntryFromSlot(Program& program, int entry, int slot);
// SetEntryFromSlot on the first empty entry; the message when the list is full.
bool AddEntryFromSlot(Program& program, int slot);
// A text of its own into the first empty entry from 3 on (false when the list is full); utf8
// is the line as a UTF-8 file holds it.
bool AddEntryText(RecordListState& list, std::string_view text, std::string_view originFile = {}, int originLine = 0,
                  std::string_view utf8 = {});
// Parses an entry into a slot; a line that does not parse leaves the slot as it was.
bool LoadEntryIntoSlot(Program& program, int entry, int slot);
bool EntryEpochT(const RecordListState& list, int entry, double& T);
void PutEntryOnSlot(Program& program, int n);
void MoveCursor(RecordListState& list, int step);
void ToggleMark(RecordListState& list);
void MarkAll(RecordListState& list);
void UnmarkAll(RecordListState& list);
void DeleteEntry(RecordListState& list, int i);
void DeleteMarked(RecordListState& list);
void DeleteAll(RecordListState& list);
void ClampCursor(RecordListState& list);
void DrawRecordList(const RecordListState& list);

int ListCursor(const RecordListState& list);
std::string EntryText(const RecordListState& list, int entry);
int FilledEntries(const RecordListState& list);
void ResetFilePickPosition(RecordListState& list);

}  // namespace nv::shell
