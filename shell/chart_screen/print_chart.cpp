// The F5 command of the chart screen: ready check, stream, sending, page picture, message.
#include "shell/chart_screen/print_chart.h"

#include <vector>

#include "chart/aspects_matrix.h"
#include "chart/print_stream.h"
#include "graphics/user_notice.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/files/data_files.h"
#include "platform/graph/framebuffer.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_page.h"
#include "shell/program.h"

using nv::gfx::AddNoticeText, nv::gfx::ShowNoticeOverGraphics;

using nv::chart::AspectMatrix, nv::chart::BuildAspectMatrix, nv::chart::BuildPrintJob,
      nv::chart::BuildSphericAspectMatrix, nv::chart::ChartScreenSettings, nv::chart::PrintJob,
      nv::chart::PrintSettings, nv::chart::kPrintPauseMs;

namespace nv::shell {

namespace {

constexpr int kNotReadyHz = 1000, kNotReadyMs = 1000;  // the beep of a printer that is not ready

// The message over the graphics screen, which comes back after the key.
void Tell(const PrintOutcome& o, plat::PrinterKind kind) {
  std::vector<std::string> lines;
  if (o.printed) {
    lines.push_back(std::string(kind == plat::PrinterKind::Command ? "Печать передана команде:"_cp
                                                                   : "Печать записана в"_cp));
    AddNoticeText(lines, o.destination);
  } else {
    lines.push_back(std::string("Печать не удалась:"_cp));
    AddNoticeText(lines, o.error);
  }
  if (!o.pagePath.empty()) {
    lines.push_back(std::string("Картинка страницы:"_cp));
    AddNoticeText(lines, o.pagePath);
  } else if (!o.pageError.empty()) {
    lines.push_back(std::string("Картинка страницы не записана:"_cp));
    AddNoticeText(lines, o.pageError);
  }
  ShowNoticeOverGraphics(o.printed ? "Сообщение"_cp : "ОШИБКА"_cp, lines);
}

}  // namespace

PrintOutcome PrintChartScreen(Program& program, int shownSlot, const ChartScreenSettings& settings) {
  const PrintSettings& print = settings.Print;
  const std::filesystem::path reportDir = plat::DirectoryPath(print.ReportDir);
  const plat::PrinterDestination dest = plat::ResolvePrinterDestination(plat::ChosenPrinterDestination(), reportDir);
  PrintOutcome o;
  o.destination = dest.kind == plat::PrinterKind::Command ? dest.target : plat::FullPathName(dest.target);
  if (print.CheckReady && !plat::PrinterReady(dest)) {
    o.notReady = true;
    plat::Tone(kNotReadyHz, kNotReadyMs);
    return o;
  }

  // The listing belongs to the chart whose aspects the matrix holds: the single chart shown,
  // or on the two-chart screen the radix, whose matrix is built here for it.
  const int listedSlot = shownSlot == 2 ? 1 : shownSlot;
  AspectMatrix radixMatrix{};
  const AspectMatrix* matrix = &program.aspectMatrix;
  if (shownSlot == 2 && print.Mode != 0) {
    if (settings.SphericAspects)
      BuildSphericAspectMatrix(program.slots[1], settings.Orbs, radixMatrix, settings.AspectSet);
    else
      BuildAspectMatrix(program.slots[1], settings.Orbs, radixMatrix, settings.AspectSet);
    matrix = &radixMatrix;
  }

  const PrintJob job = BuildPrintJob(plat::Graphics(), program.slots[listedSlot], *matrix, settings.Orbs, print, settings.Options);
  o.printed = plat::SendToPrinter(dest, job.bytes, job.pauses, kPrintPauseMs, o.error);
  const std::filesystem::path page = plat::PrinterPagePath(dest, reportDir);
  std::string pageReason;
  if (plat::WritePrinterPagePng(page.string(), plat::RenderPrinterPage(job.bytes), &pageReason))
    o.pagePath = plat::FullPathName(page);
  else
    o.pageError = plat::FullPathName(page) + ": " + pageReason;
  plat::FlushKeys();
  Tell(o, dest.kind);
  return o;
}

}  // namespace nv::shell
