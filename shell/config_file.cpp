// Nuvestra.cfg: the layout of its 227 bytes, reading it at start-up and writing it with F8.
#include "shell/config_file.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/chart_slot.h"
#include "engine/real6.h"
#include "platform/files/cp866.h"
#include "platform/files/data_files.h"
#include "platform/files/file_save.h"
#include "platform/widgets/message_box.h"
#include "settings/settings.h"
#include "platform/files/cp866.h"
#include "platform/widgets/changed_file_question.h"
#include "platform/files/file_save.h"
#include "platform/files/file_stamp.h"
#include "platform/widgets/message_box.h"
#include "shell/program.h"
#include "shell/settings_file.h"

using nv::engine::ChartSlot, nv::engine::DoubleToReal6,
      nv::engine::Real6Bytes, nv::engine::Real6ToDouble,
      nv::engine::kObjectCount;

using nv::plat::MessageBox;

namespace nv::shell {

namespace {

// Converts between the program's live state (settings, the chart slots, one reserved byte) and a
// fixed binary record, and moves that record to and from disk. Loading goes from the path through
// a size check to a field-by-field apply that collects refused values as text, which is then shown
// in one message. Saving encodes the whole record first, then compares the stamps kept in
// ConfigState with both files on disk, and only then writes. Those stamps link the two directions:
// reading sets the one for this file, and each successful write renews it.
constexpr const char* kConfigName = "Nuvestra.cfg";
// One length byte plus 79 characters makes 80 bytes a field, so the string at 26 ends just before
// 106 and the one at 106 just before 186. Changing this shifts the layout of existing files.
constexpr std::size_t kStringLength = 79;  // a string field: its length byte, then 79 characters
constexpr std::size_t kMaxListedProblems = 8;

// Offsets of the fields in the record.
constexpr std::size_t kLatitudeAt = 0, kLongitudeAt = 6, kNextHouseAt = 12, kZoneAt = 18,
                      kHouseSystemAt = 24, kSearchCyclesAt = 25, kBufferDirAt = 26,
                      kDatabaseFileAt = 106, kDirectionsAt = 186, kProgressiveAt = 187,
                      kPrinterCheckAt = 188, kObjectOnAt = 189, kAspectSetAt = 220,
                      kOrientAt = 223, kElementsAt = 224, kColourSchemeAt = 225, kReservedAt = 226;

// Works out to 0x3FFFFE: bits 1 to 21 set. Bit 0 and the top two bits of the three stored bytes
// stand for no kind.
constexpr std::uint32_t kAspectKindBits = ((1u << 22) - 1) & ~1u;  // kinds 1..21


// ---- writing ----------------------------------------------------------------------------

bool PutReal(ConfigRecord& r, std::size_t at, double value) {
  // The conversion gives no value when the number does not fit; the record's six bytes are then
  // left as they were and the caller learns of it from false.
  auto bytes = DoubleToReal6(value);
  if (!bytes) return false;
  for (std::size_t i = 0; i < 6; ++i) r[at + i] = (*bytes)[i];
  return true;
}

void PutString(ConfigRecord& r, std::size_t at, const std::string& s) {
  // Longer text is cut without notice. The loop below writes all 79 places, so a shorter string
  // leaves no bytes of an earlier one behind it: "C:\DB\" gives length 6, six characters and 73
  // zeros.
  std::size_t n = std::min(s.size(), kStringLength);
  r[at] = static_cast<std::uint8_t>(n);
  for (std::size_t i = 0; i < kStringLength; ++i)
    r[at + 1 + i] = i < n ? static_cast<std::uint8_t>(s[i]) : 0;
}

// ---- reading ----------------------------------------------------------------------------

// Collects the fields the program cannot take, as "байт N: what = value".
struct Problems {
  // The byte readers cast to long before calling, because a plain uint8_t would be ambiguous
  // between this overload and the one for double.
  void Add(std::size_t at, std::string_view what, long value) {
    lines.push_back(std::string("байт "_cp) + std::to_string(at) + ": " + std::string(what) + " = " +
                     std::to_string(value));
  }
  void Add(std::size_t at, std::string_view what, double value) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, so 95.5 is shown as 95.5; the
    // longest result fits well within 32 characters.
    std::snprintf(text, sizeof text, "%g", value);
    lines.push_back(std::string("байт "_cp) + std::to_string(at) + ": " + std::string(what) + " = " + text);
  }
  std::vector<std::string> lines;
};

double GetReal(const ConfigRecord& r, std::size_t at) {
  Real6Bytes b;
  for (std::size_t i = 0; i < 6; ++i) b[i] = r[at + i];
  return Real6ToDouble(b);
}

void TakeReal(const ConfigRecord& r, std::size_t at, double low, double high, std::string_view what,
              double& into, Problems& p) {
  double v = GetReal(r, at);
  // Both bounds are accepted. A refused value leaves the target untouched, so the caller must pass
  // in a variable that already holds the value to keep.
  if (v >= low && v <= high)
    into = v;
  else
    p.Add(at, what, v);
}

void TakeByte(const ConfigRecord& r, std::size_t at, int low, int high, std::string_view what,
              std::uint8_t& into, Problems& p) {
  if (r[at] >= low && r[at] <= high)
    into = r[at];
  else
    p.Add(at, what, static_cast<long>(r[at]));
}

void TakeBool(const ConfigRecord& r, std::size_t at, std::string_view what, bool& into, Problems& p) {
  // Only 0 and 1 count as a flag; 2 is reported, not read as true.
  if (r[at] <= 1)
    into = r[at] == 1;
  else
    p.Add(at, what, static_cast<long>(r[at]));
}

// A string field never reads past its 79 characters, whatever its length byte says.
void TakeString(const ConfigRecord& r, std::size_t at, std::string_view what, std::string& into, Problems& p) {
  std::size_t n = r[at];
  if (n > kStringLength) {
    p.Add(at, std::string(what) + std::string(" (длина)"_cp), static_cast<long>(n));
    n = kStringLength;
  }
  // The length is passed explicitly since the field need not end in a zero byte.
  into.assign(reinterpret_cast<const char*>(&r[at + 1]), n);
}

// The values an object's byte may hold in the record; any other number is reported under that
// object's name and the slot keeps its own.
bool IsObjectOnValue(std::uint8_t v) { return v == 0 || v == 1 || v == 9 || v == 17; }

// The file is a file of records; the first is the configuration. A longer file (padded by
// another tool) is read by its first record, a shorter one is damaged.
std::optional<ConfigRecord> ReadRecord(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // The size is tested before opening, so a file of 226 bytes is refused and one of 300 passes,
  // with its first 227 bytes read. A failure to get the size counts as damage too.
  if (ec || size < kConfigSize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  ConfigRecord r{};
  if (!in.read(reinterpret_cast<char*>(r.data()), static_cast<std::streamsize>(r.size()))) return std::nullopt;
  return r;
}

void ReportWriteFailure(std::string_view reason) {
  MessageBox(std::string("Не удалось записать файл конфигурации Nuvestra.cfg\r\n"_cp) + std::string(reason),
             {.x = 15, .y = 10, .title = "ОШИБКА"_cp});
}

}  // namespace


bool EncodeConfiguration(const Program& program, ConfigRecord& r) {
  const Settings& s = program.settings;
  const ChartSlot& radix = program.slots[1];
  // The caller's record may be uninitialised, so it is cleared before any field is written.
  r.fill(0);
  // The chain stops at the first real that does not fit, leaving the later ones zero, while the
  // fields below are still filled. A record returned with false must therefore not be written.
  bool ok = PutReal(r, kLatitudeAt, radix.Latitude) && PutReal(r, kLongitudeAt, radix.Longitude) &&
            PutReal(r, kNextHouseAt, s.NextHouseDegrees) && PutReal(r, kZoneAt, s.ZoneHours);
  r[kHouseSystemAt] = s.HouseSystem;
  r[kSearchCyclesAt] = s.SearchCycles;
  PutString(r, kBufferDirAt, s.BufferDir);
  PutString(r, kDatabaseFileAt, s.DatabaseFile);
  r[kDirectionsAt] = s.DirectionsInReport;
  r[kProgressiveAt] = s.ProgressiveTable;
  r[kPrinterCheckAt] = s.PrinterCheck;
  for (std::size_t i = 0; i < kObjectCount; ++i) r[kObjectOnAt + i] = radix.ObjectOn[i];
  // Low byte first: a set of 0x000102 is stored as 02 01 00. ApplyConfiguration joins the bytes in
  // the same order.
  for (std::size_t i = 0; i < 3; ++i) r[kAspectSetAt + i] = static_cast<std::uint8_t>(s.AspectSet >> (8 * i));
  r[kOrientAt] = s.OrientOnAsc;
  r[kElementsAt] = s.ElementHighlight;
  r[kColourSchemeAt] = s.AspectColourScheme;
  // The byte read earlier is written back, so a load followed by a save does not alter it.
  r[kReservedAt] = program.configuration.ReservedByte;
  return ok;
}

std::vector<std::string> ApplyConfiguration(Program& program, const ConfigRecord& r) {
  Settings& s = program.settings;
  engine::ChartSlotTable& slots = program.slots;
  Problems p;
  // Slot 1's present place is the fallback for both slots: if the file holds a latitude of 95,
  // slots 1 and 2 both end up with the latitude slot 1 had before.
  double latitude = slots[1].Latitude, longitude = slots[1].Longitude;
  TakeReal(r, kLatitudeAt, -90, 90, "Широта радикса"_cp, latitude, p);
  TakeReal(r, kLongitudeAt, -180, 180, "Долгота радикса"_cp, longitude, p);
  for (int slot : {1, 2}) {
    slots[slot].Latitude = latitude;
    slots[slot].Longitude = longitude;
  }
  TakeReal(r, kNextHouseAt, -1, 10, "Граница дома"_cp, s.NextHouseDegrees, p);
  TakeReal(r, kZoneAt, -24, 24, "Поправка на Гринвич"_cp, s.ZoneHours, p);
  TakeByte(r, kHouseSystemAt, 0, 7, "Система домов"_cp, s.HouseSystem, p);
  TakeByte(r, kSearchCyclesAt, 1, 9, "Количество циклов"_cp, s.SearchCycles, p);
  TakeString(r, kBufferDirAt, "Буферная директория"_cp, s.BufferDir, p);
  TakeString(r, kDatabaseFileAt, "Собственная Б.Д."_cp, s.DatabaseFile, p);
  TakeBool(r, kDirectionsAt, "Дирекции в информ. файле"_cp, s.DirectionsInReport, p);
  TakeBool(r, kProgressiveAt, "Прогрессивный формат"_cp, s.ProgressiveTable, p);
  TakeBool(r, kPrinterCheckAt, "Проверка принтера"_cp, s.PrinterCheck, p);
  // The object set goes to slot 1 alone, unlike the place. The record has 31 bytes for it, 189 to
  // 219, and kObjectCount must not exceed that or the loop would run into the aspect set.
  auto& objectOn = slots[1].ObjectOn;
  for (std::size_t i = 0; i < kObjectCount; ++i) {
    std::uint8_t v = r[kObjectOnAt + i];
    if (IsObjectOnValue(v))
      objectOn[i] = v;
    else
      p.Add(kObjectOnAt + i, program.objectNames[i], static_cast<long>(v));
  }
  // Bytes 02 01 00 give 0x102, that is kinds 1 and 8.
  std::uint32_t aspects = r[kAspectSetAt] | (r[kAspectSetAt + 1] << 8) | (r[kAspectSetAt + 2] << 16);
  if (aspects & ~kAspectKindBits) p.Add(kAspectSetAt, "Набор аспектов"_cp, static_cast<long>(aspects));
  s.AspectSet = aspects & kAspectKindBits;
  TakeBool(r, kOrientAt, "Ориентация карты"_cp, s.OrientOnAsc, p);
  TakeBool(r, kElementsAt, "Выделение стихий"_cp, s.ElementHighlight, p);
  TakeByte(r, kColourSchemeAt, 0, 1, "Цвет аспектов"_cp, s.AspectColourScheme, p);
  program.configuration.ReservedByte = r[kReservedAt];
  return p.lines;
}

std::filesystem::path ConfigurationPath() {
  // The name as found on disk is used, so saving replaces a file spelled NUVESTRA.CFG and does not
  // create a second one beside it on a case-sensitive file system.
  if (auto found = plat::FindInDirectory(".", kConfigName)) return *found;
  return kConfigName;
}

SettingsFilePaths FindSettingsFiles() {
  // The order matters: found[0] and found[1] below answer to these names by position.
  const std::string_view names[] = {kSettingsFileName, kConfigName};
  auto found = plat::FindEachInDirectory(".", names);
  return {.settings = found[0] ? std::move(*found[0]) : std::filesystem::path(kSettingsFileName),
          .configuration = found[1] ? std::move(*found[1]) : std::filesystem::path(kConfigName)};
}

ConfigurationRead ReadConfigurationFile(Program& program) {
  return ReadConfigurationFile(program, ConfigurationPath(), &program.configuration.ConfigStamp);
}

ConfigurationRead ReadConfigurationFile(Program& program, const std::filesystem::path& path, plat::FileStamp* stamp) {
  if (stamp) *stamp = plat::StampFile(path);  // before the read: a change in between is noticed
  std::error_code ec;
  // The default result has neither flag set, which is how callers tell a missing file from a
  // damaged one. An error while checking also lands here, as exists then returns false.
  if (!std::filesystem::exists(path, ec)) return {};  // a missing file is no error
  auto record = ReadRecord(path);
  if (!record) return {.applied = false, .damaged = true, .problems = {}};
  return {.applied = true, .damaged = false, .problems = ApplyConfiguration(program, *record)};
}

// A missing file shows nothing: it is not damaged and its problem list is empty.
void ReportConfigurationProblems(const ConfigurationRead& read) {
  if (read.damaged) {
    MessageBox("Ошибка в файле конфигурации Nuvestra.cfg"_cp, {.x = 15, .y = 10});
    return;
  }
  ShowFileProblems("Файл Nuvestra.cfg: недопустимые значения"_cp, read.problems);
}

bool LoadConfiguration(Program& program) {
  const ConfigurationRead read = ReadConfigurationFile(program);
  ReportConfigurationProblems(read);
  // True even when some fields were refused, since the rest of the record was still applied.
  return read.applied;
}

void ShowFileProblems(std::string_view head, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  // Tell the user which values were not taken; the file itself stays as it is.
  std::string text(head);
  for (std::size_t i = 0; i < problems.size() && i < kMaxListedProblems; ++i) text += "\r\n" + problems[i];
  // With ten problems, eight are listed and the last line says 2 more; with exactly eight there is
  // no such line.
  if (problems.size() > kMaxListedProblems)
    text += std::string("\r\n... и еще "_cp) + std::to_string(problems.size() - kMaxListedProblems);
  text += std::string("\r\nДля них оставлены прежние значения"_cp);
  MessageBox(text, {.x = 15, .y = 6, .title = "Сообщение"_cp});
}

void SaveConfiguration(Program& program) {
  ConfigState& state = program.configuration;
  ConfigRecord record;
  // Encoding comes before any disk access, so a value that does not fit leaves both files and both
  // stamps alone.
  if (!EncodeConfiguration(program, record)) {
    ReportWriteFailure("значение не помещается в 6 байт"_cp);
    return;
  }
  const std::filesystem::path path = ConfigurationPath(), settingsPath = SettingsFilePath();
  std::vector<std::string> changed;
  // Both files are checked before the question, so the user answers once for the two, and keeping
  // the other version leaves both unwritten.
  if (plat::ChangedSince(state.ConfigStamp, path)) changed.emplace_back(kConfigName);
  if (plat::ChangedSince(state.SettingsStamp, settingsPath)) changed.emplace_back(kSettingsFileName);
  if (!changed.empty() && plat::AskAboutChangedFiles(changed) == plat::ChangedFileChoice::KeepOther) return;
  // Saved whole or not at all: a crash or a full disk never leaves half a file.
  const auto saved = plat::SaveFile(path, std::span<const std::uint8_t>(record));
  if (!saved.ok) {
    ReportWriteFailure(saved.reason);
    return;
  }
  // Without a fresh stamp the next F8 would take this program's own write for a change made by
  // another.
  state.ConfigStamp = plat::StampFile(path);
  // The settings Nuvestra.cfg has no room for go beside it.
  if (SaveSettingsFile(program.settings)) state.SettingsStamp = plat::StampFile(settingsPath);
}

}  // namespace nv::shell
