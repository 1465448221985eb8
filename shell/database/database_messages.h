// The messages of the birth database commands: no file named, no such file, a bad line
// (with the file and line it came from, or the list entry when it came from no file).
#pragma once

#include <string>
#include <string_view>

#include "shell/database/record_line.h"
#include "shell/database/record_list.h"

namespace nv::shell {

void ReportNoDatabaseNamed();
void ReportNoDatabaseFile(std::string_view fileName);
// The "Ошибка в строке Базы Данных!" message with where the line came from and which part
// of it is wrong.
void ReportBadDatabaseLine(std::string_view fileName, int line, RecordLineFault fault);
void ReportBadRecord(const RecordEntry& entry, int index);
void ReportDatabaseWriteError(std::string_view fileName, std::string_view reason);
// The database file is no regular file or too long to read (refused: the reason, CP866).
void ReportRefusedDatabaseFile(std::string_view fileName, std::string_view refused);
// The radix's name holds a character the CP866 file cannot hold; nothing was written.
void ReportNameNotInEncoding(std::string_view fileName, char32_t missing);

// The text of the bad-line message (tests read it).
std::string BadLineText(std::string_view where);

}  // namespace nv::shell
