// The main screen's database keys: F7 takes a record from the current file, Alt-F7 adds
// slot 1 to it, Ctrl-F7 chooses the file; and the pick list of the file's lines.
#pragma once

#include <string>
#include <string_view>

namespace nv::shell {

class DatabaseLines;
struct Program;

// The window of the file's lines, the highlight on FilePickPosition; true (and the item in
// FilePickPosition) on Enter, false on Esc.
bool PickDatabaseRecord(Program& program, const DatabaseLines& lines);

void TakeDatabaseRecord(Program& program);   // F7
void AddSlotToDatabase(Program& program);    // Alt-F7
void ChooseDatabaseFile(Program& program);   // Ctrl-F7

// The file picker placed and coloured as for Ctrl-F7. chosen := the file's name (CP866),
// without its directory when that is the current one; false on Esc.
bool PickFileWithMask(std::string_view mask, std::string& chosen);

}  // namespace nv::shell
