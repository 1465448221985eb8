// The messages of the birth database commands.
#include "shell/database/database_messages.h"

#include "platform/files/cp866.h"
#include "platform/files/regular_file.h"
#include "platform/files/text_encoding.h"
#include "platform/files/text_fold.h"
#include "platform/widgets/message_box.h"

using nv::plat::MessageBox;

namespace nv::shell {

void ReportNoDatabaseNamed() {
  MessageBox("       Не определен файл Базы Данных\r\nОпределите его Ctrl-F7,либо через конфигурацию"_cp,
             {.x = 15, .y = 10, .title = "ОШИБКА"_cp});
}

void ReportNoDatabaseFile(std::string_view fileName) {
  MessageBox(std::string("Нет файла - "_cp) + std::string(fileName),
             {.x = 30, .y = 10, .boxAttr = plat::palette::kBlackOnRed, .titleAttr = plat::palette::kBlackOnRed});
}

// The caller's text goes on a line of its own under the fixed example, so it should be one short
// phrase, already in CP866.
std::string BadLineText(std::string_view where) {
  return std::string(
             "Ошибка в строке Базы Данных!\r\n  Пример правильной записи:\r\n"
             "Петров_Иван 12.3.1973.21:4324(55.45,37.35)"_cp) +
         "\r\n" + std::string(where);
}

namespace {

// " (дата)", " (время)", " (место)": the part of the line that is wrong.
std::string FaultText(RecordLineFault fault) {
  // The leading blank belongs to each text, so callers join the result directly to a number or
  // word; None gives "" and leaves no trailing blank.
  switch (fault) {
    case RecordLineFault::Date: return std::string(" (дата)"_cp);
    case RecordLineFault::Time: return std::string(" (время)"_cp);
    case RecordLineFault::Place: return std::string(" (место)"_cp);
    case RecordLineFault::None: break;
  }
  return {};
}

// An entry keeps its text but not the fault, so the line is parsed again here. RecordMoment first
// takes off the name, because ParseRecordLine expects only the part after it.
RecordLineFault FaultOf(std::string_view line) {
  return ParseRecordLine(RecordMoment(line)).fault;
}

}  // namespace

void ReportBadDatabaseLine(std::string_view fileName, int line, RecordLineFault fault) {
  std::string where = std::string("Файл "_cp) + std::string(fileName) + std::string(", строка "_cp) +
                      std::to_string(line) + FaultText(fault);
  MessageBox(BadLineText(where), {.x = 20, .y = 10, .title = "ОШИБКА"_cp});
}

void ReportBadRecord(const RecordEntry& entry, int index) {
  RecordLineFault fault = FaultOf(entry.text);
  // Lines read from a file count from 1, and SetEntryFromSlot stores 0, so a positive number means
  // the user can be pointed to the file; otherwise only the position in the list identifies the
  // record.
  if (entry.originLine > 0) {
    ReportBadDatabaseLine(entry.originFile, entry.originLine, fault);
    return;
  }
  std::string where = std::string("Запись "_cp) + std::to_string(index) + std::string(" списка"_cp) +
                      FaultText(fault);
  MessageBox(BadLineText(where), {.x = 20, .y = 10, .title = "ОШИБКА"_cp});
}

void ReportDatabaseWriteError(std::string_view fileName, std::string_view reason) {
  MessageBox(std::string("Ошибка записи в файл - "_cp) + std::string(fileName) + "\r\n" + std::string(reason) +
                 std::string("\r\nЗапись не добавлена, файл остался прежним"_cp),
             {.x = 20, .y = 10, .title = "ОШИБКА"_cp});
}

void ReportRefusedDatabaseFile(std::string_view fileName, std::string_view refused) {
  MessageBox(plat::RefusedFileText(fileName, refused), {.x = 10, .y = 10, .title = "ОШИБКА"_cp});
}

void ReportNameNotInEncoding(std::string_view fileName, char32_t missing) {
  // The message is shown in CP866, which lacks this very character. It is therefore named by its
  // code point, and the nearest CP866 spelling is shown in quotes as it appears on the screen.
  std::string utf8;
  cp866::AppendUtf8(utf8, missing);
  MessageBox(std::string("В имени есть знак "_cp) + plat::CodePointName(missing) + std::string(" (на экране \""_cp) +
                 plat::NearestCp866(utf8) + std::string("\"),\r\nкоторого нет в кодировке CP866 файла "_cp) +
                 std::string(fileName) + std::string(".\r\nЗапись не добавлена, файл остался прежним"_cp),
             {.x = 10, .y = 10, .title = "ОШИБКА"_cp});
}

}  // namespace nv::shell
