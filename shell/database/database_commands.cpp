// F7, Alt-F7 and Ctrl-F7 of the main screen, and the pick list of a database file's lines.
#include "shell/database/database_commands.h"

#include <system_error>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "platform/files/text_encoding.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/widgets/pick_list.h"
#include "platform/files/text_encoding.h"
#include "platform/files/text_fold.h"
#include "platform/text_screen.h"
#include "platform/widgets/file_picker.h"
#include "platform/widgets/menu_box.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/pick_list.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/database/database_file.h"
#include "shell/database/database_messages.h"
#include "shell/database/record_line.h"
#include "shell/database/record_list.h"
#include "shell/database/record_spelling.h"
#include "shell/program.h"

using nv::engine::BirthMoment, nv::engine::ChartSlot, nv::engine::ClearPositions;

using nv::plat::MenuBox, nv::plat::MessageBox;

namespace nv::shell {

namespace fs = std::filesystem;

namespace {

// Whether a slot still holds the birth it held: its name, moment and place.
bool SameMoment(const BirthMoment& a, const BirthMoment& b) {
  return a.Name == b.Name && a.NameUtf8 == b.NameUtf8 && a.EpochT == b.EpochT && a.Latitude == b.Latitude &&
         a.Longitude == b.Longitude;
}

constexpr std::size_t kPickItemChars = 100;   // an item shows its line cut to this
constexpr std::size_t kFileNameLimit = 79;    // DatabaseFile and ParsFile hold at most this
constexpr int kPickX1 = 2, kPickY1 = 2, kPickX2 = 78, kPickY2 = 24;
constexpr std::size_t kPickTitleRoom = kPickX2 - kPickX1 - 1;  // the frame's top row inside

// Where F7 puts the record: slot 1, slot 2, or a new list entry through slot 3.
constexpr int kAddRecordItem = 3;

}  // namespace

bool PickDatabaseRecord(Program& program, const DatabaseLines& lines) {
  auto saved = plat::SaveRect(kPickX1, kPickY1, kPickX2, kPickY2);
  plat::PickList list;
  list.x1 = kPickX1, list.y1 = kPickY1, list.x2 = kPickX2, list.y2 = kPickY2;
  list.title = std::string("БАЗА ДАННЫХ ИЗ ФАЙЛА "_cp) + program.settings.DatabaseFile;
  // A UTF-8 file says so after its name, where the title has room for it.
  if (constexpr std::string_view kUtf8Mark = " (UTF-8)";
      lines.Form().encoding == plat::TextEncoding::Utf8 && list.title.size() + kUtf8Mark.size() <= kPickTitleRoom)
    list.title += kUtf8Mark;
  list.windowAttr = plat::palette::kListLine;
  list.frameAttr = list.titleAttr = plat::palette::kWhiteOnBlue;
  list.colours = {plat::palette::kListLine, plat::palette::kListCursor, plat::palette::kListMarked,
                  plat::palette::kListMarkedCursor};
  list.columns = 1;
  list.count = lines.Count();
  list.itemText = [&](int n) { return lines.Line(n, kPickItemChars); };
  plat::PickPosition pos{program.records.FilePickPosition, 0};
  bool chosen = plat::RunPickList(list, pos) == key::Enter;
  if (chosen) program.records.FilePickPosition = pos.item;
  if (saved) plat::RestoreRect(*saved);
  return chosen;
}

void TakeDatabaseRecord(Program& program) {
  const std::string& name = program.settings.DatabaseFile;
  if (name.empty()) return ReportNoDatabaseNamed();
  fs::path path = DatabasePath(name);
  std::error_code ec;
  if (!fs::exists(path, ec)) return ReportNoDatabaseFile(name);
  DatabaseLines lines;
  if (!lines.Open(path)) {
    if (!lines.Refused().empty()) ReportRefusedDatabaseFile(name, lines.Refused());
    return;
  }
  if (!PickDatabaseRecord(program, lines)) return;
  int n = MenuBox("ПОМЕСТИЬ ЗАПИСЬ НА 1-Е МЕСТО&ПОМЕСТИЬ ЗАПИСЬ НА 2-Е МЕСТО&ДОБАВИТЬ ЗАПИСЬ@"_cp,
                  {.x = 15, .y = 4});
  if (n < 1 || n > kAddRecordItem) return;

  int lineNo = program.records.FilePickPosition;
  std::string line = lines.Line(lineNo, kEntryTextLimit);
  std::string utf8 = lines.Utf8Line(lineNo, kEntryTextLimit);
  const RecordLineRead read = ParseRecordLine(RecordMoment(line));
  if (!read) {
    // The slot keeps its chart; the user learns which file line to mend.
    return ReportBadDatabaseLine(name, lineNo, read.fault);
  }
  ChartSlot& slot = program.slots[n];
  SetSlotName(slot, RecordName(line), utf8.empty() ? std::string() : RecordName(utf8));
  slot.EpochT = read.T();
  slot.Latitude = read.latitude, slot.Longitude = read.longitude;
  ClearPositions(slot);
  program.records.taken[static_cast<std::size_t>(n)] =
      RecordListState::TakenLine{utf8.empty() ? cp866::TextToUtf8(line) : utf8, slot};
  if (n == kAddRecordItem) {
    AddEntryFromSlot(program, n);
  } else {
    SetEntryFromSlot(program, n, n);
  }
}

void AddSlotToDatabase(Program& program) {
  const std::string& name = program.settings.DatabaseFile;
  if (name.empty()) return ReportNoDatabaseNamed();
  const ChartSlot& radix = program.slots[1];
  std::string line = radix.Name + " " + FormatRecordLine(radix);
  std::string lineUtf8 = SlotNameUtf8(radix) + " " + FormatRecordLine(radix);
  if (const auto& taken = program.records.taken[1]; taken && SameMoment(taken->moment, radix)) {
    // Taken with F7 and not changed since: the record's own text, not a new spelling of it.
    lineUtf8 = taken->utf8;
    line = plat::NearestCp866(lineUtf8);
  }
  const RecordAppendResult added =
      AppendRecordLine(DatabasePath(name), lineUtf8,
                       program.records.DatabasePicked ? plat::FileAppend::Links::NotFollowed : plat::FileAppend::Links::Followed);
  if (added.missing) return ReportNameNotInEncoding(name, *added.missing);
  if (!added.refused.empty()) return ReportRefusedDatabaseFile(name, added.refused);
  if (!added.ok) return ReportDatabaseWriteError(name, added.reason);
  MessageBox(line,
             {.x = 5, .y = 10, .boxAttr = plat::palette::kBlackOnCyan, .titleAttr = plat::palette::kBlackOnCyan, .title = " ЗАНЕСЕНА ЗАПИСЬ"_cp});
}

bool PickFileWithMask(std::string_view mask, std::string& chosen) {
  auto picked = plat::PickFile(mask);
  if (!picked) return false;
  std::error_code ec;
  // The file picked, not a link to it: a link put under the name later is not followed.
  if (fs::path real = fs::canonical(*picked, ec); !ec) picked = real;
  ec.clear();
  fs::path here = fs::current_path(ec);
  fs::path rel = picked->lexically_relative(here);
  fs::path shown = (rel.empty() || *rel.begin() == "..") ? *picked : rel;
  std::string name = cp866::FromUtf8(shown.string());
  if (name.size() > kFileNameLimit) {
    MessageBox(std::string("Слишком длинное имя файла - "_cp) + name.substr(0, 40),
               {.x = 10, .y = 10, .title = "ОШИБКА"_cp});
    return false;
  }
  chosen = name;
  return true;
}

void ChooseDatabaseFile(Program& program) {
  std::string chosen;
  if (!PickFileWithMask("*.dd*", chosen)) return;
  program.settings.DatabaseFile = chosen;
  program.records.FilePickPosition = 1;
  program.records.DatabasePicked = true;
  int item = MenuBox(" ИСПОЛЬЗОВАТЬ ЭТУ БАЗУ ДАННЫХ В ПРОЦЕССЕ РАБОТЫ& ЗАГРУЗИТЬ ВСЮ БАЗУ ДАННЫХ@"_cp,
                     {.x = 15, .y = 4});
  if (item == 2) LoadWholeDatabase(program.records, program.settings.DatabaseFile);
}

}  // namespace nv::shell
