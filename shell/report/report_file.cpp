// The report command: the name check, the waiting notice, the save and its messages.
#include "shell/report/report_file.h"

#include <cerrno>
#include <cstdint>

#include "chart/report_name.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/files/data_files.h"
#include "platform/files/file_save.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/message_box.h"
#include "settings/ephemeris_mark.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/report/report_text.h"

using nv::chart::ReportFileName;

using nv::plat::MessageBox;

namespace nv::shell {

namespace {

// Saves the radix report and tells the user the outcome. ReportFile first turns the chart name
// into a path, then shows a waiting notice, builds the whole text through ReportLines and
// ReportBytes, and passes the bytes to SaveFile. The screen is put back before a message appears.
// Failures are split by error code into a file that could not be created and a write that broke
// off, because the two messages advise the user differently.
constexpr int kWaitRow = 11, kWaitCol = 27;
constexpr std::uint8_t kWaitAttr = plat::Blinking(plat::palette::kYellowOnRed);
constexpr int kMessageX = 15, kMessageY = 10;
constexpr std::uint8_t kErrorAttr = plat::palette::kMessage, kDoneAttr = plat::palette::kWhiteOnBlue;
constexpr int kDoneX = 30, kDoneY = 11;

void CannotCreate(std::string_view fileName) {
  MessageBox(std::string("Не могу создать файл с именем:\r\n"_cp) + std::string(fileName) + "\r\n" +
                 std::string("Измените имя карты (ОСНОВНОЕ МЕНЮ F3),"_cp) + "\r\n" +
                 std::string("Либо неправильно задана буферная директория"_cp),
             {.x = kMessageX, .y = kMessageY, .boxAttr = kErrorAttr, .titleAttr = kErrorAttr});
}

void CannotWrite(std::string_view fileName, std::string_view reason) {
  MessageBox(std::string("Ошибка записи в файл - "_cp) + std::string(fileName) + "\r\n" + cp866::FromUtf8(reason) +
                 std::string("\r\nФайл не записан"_cp),
             {.x = kMessageX, .y = kMessageY, .boxAttr = kErrorAttr, .titleAttr = kErrorAttr, .title = "ОШИБКА"_cp});
}

// Failures that mean the file could not be made at all (a wrong directory or name), as opposed
// to a write that broke off (a full disk, an input/output error).
bool IsCreateFailure(int error) {
  // Any code outside this list, such as ENOSPC for a full disk, is reported by CannotWrite
  // together with the system's reason.
  return error == ENOENT || error == ENOTDIR || error == EACCES || error == EPERM || error == EROFS ||
         error == EISDIR || error == ENAMETOOLONG || error == EINVAL || error == EEXIST;
}

}  // namespace

std::filesystem::path ReportPath(std::string_view bufferDir, std::string_view chartName) {
  const auto name = ReportFileName(chartName);
  // The empty path is the signal that ReportFile tests before it touches the screen.
  if (!name) return {};
  // The made name is CP866 text, so it is converted to UTF-8 before it joins the directory.
  return plat::DirectoryPath(bufferDir) / cp866::TextToUtf8(*name);
}

void ReportFile(Program& program, std::string_view chartName) {
  const Settings& s = program.settings;
  const auto fileName = ReportFileName(chartName);
  // With no usable file name the message still needs something to show, so the chart name as given
  // is used with the extension added.
  const std::string shownName = fileName ? *fileName : std::string(chartName) + ".inf";
  const std::filesystem::path path = ReportPath(s.BufferDir, chartName);
  if (path.empty()) {
    CannotCreate(shownName);
    return;
  }
  // The whole screen is kept so that the notice can be removed after the save. If nothing was
  // saved, the restore is skipped and the report is still written.
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  plat::FastWrite("ПОДОЖДИТЕ,ПОЖАЛУЙСТА !"_cp, kWaitRow, kWaitCol, kWaitAttr);
  // Brings the notice to the screen now, since the work below does not return here until the file
  // is done.
  plat::Refresh();
  // The options are taken from the settings here; ReportLines still reads other settings, such as
  // the aspect set, from the program itself.
  ReportOptions options;
  options.houseSystem = s.HouseSystem;
  options.directions = s.DirectionsInReport;
  options.parsFile = s.ParsFile;  // the parts file chosen in F4 → Арабские точки
  options.sourceMark = PreciseSourceMark(s);
  const ReportEncoding encoding = s.ReportUtf8 ? ReportEncoding::Utf8Lf : ReportEncoding::Cp866CrLf;
  // The text is complete in memory before SaveFile is called, so the file step only deals with
  // finished bytes.
  const plat::FileWriteResult result = plat::SaveFile(path, ReportBytes(ReportLines(program, options), encoding));
  if (saved) plat::RestoreRect(*saved);
  if (!result.ok) {
    if (IsCreateFailure(result.error))
      CannotCreate(shownName);
    else
      CannotWrite(shownName, result.reason);
    return;
  }
  MessageBox(std::string(" Файл создан: "_cp) + shownName + " ",
             {.x = kDoneX, .y = kDoneY, .boxAttr = kDoneAttr, .titleAttr = kDoneAttr});
}

}  // namespace nv::shell
