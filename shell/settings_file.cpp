// Reading and writing Nuvestra.ini.
#include "shell/settings_file.h"

#include "platform/files/cp866.h"
#include "platform/files/data_files.h"
#include "platform/files/file_head.h"
#include "platform/files/file_save.h"
#include "platform/files/regular_file.h"
#include "platform/widgets/message_box.h"
#include "platform/files/file_stamp.h"
#include "shell/config_file.h"
#include "shell/ephemeris_choice.h"

using nv::plat::MessageBox;

namespace nv::shell {

namespace {

constexpr std::size_t kFileLimit = 16 * 1024;  // far more than the file's settings can take
constexpr std::string_view kEphemerisSourceName = "ephemeris-source";
constexpr std::string_view kReportEncodingName = "report-encoding";
constexpr std::string_view kCp866Name = "cp866", kUtf8Name = "utf-8";

// Carriage return counts as blank here, so a CR LF file reads like an LF one: splitting at "\n"
// leaves the "\r" at the end of each line. The result is a view into the argument's characters and
// lives no longer than they do.
std::string_view Trimmed(std::string_view t) {
  const auto first = t.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = t.find_last_not_of(" \t\r");
  return t.substr(first, last - first + 1);
}

std::string LineProblem(std::size_t number, std::string_view what) {
  return std::string("строка "_cp) + std::to_string(number) + ": " + std::string(what);
}

}  // namespace

// The text is built whole from the settings, so a save drops comments and unknown lines that
// someone typed into the file. The explanatory lines start with "#", which ApplySettingsFileText
// skips, and the names and values are the ones it accepts, so a saved file reads back without
// problems.
std::string SettingsFileText(const Settings& s) {
  return "# NUVESTRA settings beside Nuvestra.cfg, written by F8 (name = value)\n"
         "# ephemeris-source: theory (the program's own) or precise (Swiss Ephemeris)\n" +
         std::string(kEphemerisSourceName) + " = " + std::string(EphemerisSourceName(s.Ephemeris)) + "\n" +
         "# report-encoding: cp866 (with CR LF) or utf-8 (with LF), the report file of Shift-F3\n" +
         std::string(kReportEncodingName) + " = " + std::string(s.ReportUtf8 ? kUtf8Name : kCp866Name) + "\n";
}

// Lines take effect one by one as they are read. A bad line does not undo the good ones before it,
// and when a name occurs twice the last acceptable value stands.
std::vector<std::string> ApplySettingsFileText(std::string_view text, Settings& s) {
  std::vector<std::string> problems;
  std::size_t number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // Without a final "\n", end is npos and substr takes all that is left, so an unterminated last
    // line still counts.
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // line an editor shows.
    ++number;
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    // Only the first "=" divides the line: "a = b = c" gives the name "a" and the value "b = c".
    // Both are compared exactly, case included.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      problems.push_back(LineProblem(number, "нет знака ="_cp));
      continue;
    }
    const std::string_view name = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    if (name == kReportEncodingName) {
      if (value == kCp866Name || value == kUtf8Name)
        s.ReportUtf8 = value == kUtf8Name;
      else
        problems.push_back(LineProblem(number, "report-encoding: cp866 или utf-8"_cp));
      continue;
    }
    if (name != kEphemerisSourceName) {
      // The unknown name comes from the file as UTF-8, while the messages are CP866, so it is
      // converted before it is joined to the text.
      problems.push_back(LineProblem(number, std::string("неизвестное имя "_cp) + cp866::FromUtf8(std::string(name))));
      continue;
    }
    if (const auto source = EphemerisSourceNamed(value)) {
      s.Ephemeris = *source;
    } else {
      problems.push_back(LineProblem(number, "ephemeris-source: theory или precise"_cp));
    }
  }
  return problems;
}

std::filesystem::path SettingsFilePath() {
  // The name as found on disk is preferred, so a file spelled in another case is reused by a save.
  // If there is none, the plain name is returned, and a save creates the file under it.
  if (auto found = plat::FindInDirectory(".", kSettingsFileName)) return *found;
  return kSettingsFileName;
}

std::vector<std::string> LoadSettingsFile(Settings& s, ConfigState& files) {
  return LoadSettingsFile(s, SettingsFilePath(), &files.SettingsStamp);
}

std::vector<std::string> LoadSettingsFile(Settings& s, const std::filesystem::path& path, plat::FileStamp* stamp) {
  // The stamp is taken before the reading. If the file changes in between, the older stamp is kept
  // and the change can still be noticed; the other order would hide it.
  if (stamp) *stamp = plat::StampFile(path);  // F8 asks when it changes
  const plat::FileHead head = plat::ReadFileHead(path, kFileLimit);
  if (!head.refused.empty()) return {plat::RefusedFileText(kSettingsFileName, head.refused)};
  if (!head.read) return {};  // a missing file is no error
  // Of a file cut at the limit only its whole lines are taken: the cut line is no fault of its own.
  std::string_view text = head.bytes;
  // Keeps everything up to and including the last "\n": for "a\nbc" rfind gives 1 and the first
  // two characters stay. With no "\n" at all nothing is kept.
  if (head.cut) text = text.substr(0, text.rfind('\n') == std::string_view::npos ? 0 : text.rfind('\n') + 1);
  std::vector<std::string> problems = ApplySettingsFileText(text, s);
  // ApplySettingsFileText gets its own copy of the view, so text.size() is still the number of
  // bytes that were used.
  if (head.cut) problems.push_back(plat::CutFileText(kSettingsFileName, head.size, text.size()));
  return problems;
}

void ReportSettingsFileProblems(const std::vector<std::string>& problems) {
  ShowFileProblems("Файл Nuvestra.ini: не понято"_cp, problems);
}

bool SaveSettingsFile(const Settings& s) {
  const auto saved = plat::SaveFile(SettingsFilePath(), std::string_view(SettingsFileText(s)));
  if (!saved.ok)
    MessageBox(std::string("Не удалось записать файл Nuvestra.ini\r\n"_cp) + saved.reason,
               {.x = 15, .y = 10, .title = "ОШИБКА"_cp});
  return saved.ok;
}

}  // namespace nv::shell
