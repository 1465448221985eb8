// The chart screen's picture off the screen and its files.
#include "shell/chart_screen/chart_picture_file.h"

#include "shell/chart_screen/chart_screen.h"
#include "chart/report_name.h"
#include "engine/chart_slot.h"
#include "graphics/user_notice.h"
#include "platform/files/cp866.h"
#include "platform/files/data_files.h"
#include "shell/program.h"

using nv::gfx::AddNoticeText, nv::gfx::ShowNoticeOverGraphics;

using nv::chart::ChartFileStem, nv::chart::ChartScreenSettings;

namespace nv::shell {

// The drawing is the screen's own, with its effects on the program: it sets chartScreen.Rotation,
// releases the aspect list, and rebuilds that list (slot 2) or the aspect matrix (other slots).
// Record() has to come before the drawing and TakePicture() after it.
plat::VectorPicture RecordChartPicture(plat::gr::PictureCapture& capture, Program& program, int slot,
                                       bool elementHighlight, const ChartScreenSettings& settings) {
  capture.Record();
  DrawChartScreenPicture(program, slot, elementHighlight, settings);
  return capture.TakePicture();
}

ChartPicturesOutcome SaveChartPictures(Program& program, int slot, bool elementHighlight,
                                       const ChartScreenSettings& settings) {
  ChartPicturesOutcome o;
  plat::VectorPicture picture;
  {
    // The capture lives only in this block, so it is gone before the files are written and the
    // notice is drawn. The picture is declared outside because it is needed after that.
    plat::gr::PictureCapture capture(settings.VgaScreen);
    picture = RecordChartPicture(capture, program, slot, elementHighlight, settings);
  }
  // Slot 2 is drawn around the radix, so its files take the name of slot 1; slot 4 uses its own
  // name.
  const std::string& name = program.slots[slot == 2 ? 1 : slot].Name;
  const auto stem = ChartFileStem(name);
  if (!stem) {
    o.error = "the chart has no name to name its pictures after";
  } else {
    const std::filesystem::path dir = plat::DirectoryPath(settings.Print.ReportDir);
    for (plat::PictureFormat f : {plat::PictureFormat::Png, plat::PictureFormat::Svg, plat::PictureFormat::Pdf}) {
      const std::filesystem::path file = dir / (cp866::TextToUtf8(*stem) + std::string(plat::PictureExtension(f)));
      // An empty string means the file was written. A failure does not end the loop, and only the
      // first error is kept: if the PNG fails, the SVG and PDF are still tried, and both lists of
      // the notice can be filled.
      const std::string error = plat::WritePictureFile(picture, file, f, kScreenPictureWidth);
      if (error.empty())
        o.written.push_back(plat::FullPathName(file));
      else if (o.error.empty())
        o.error = error;
    }
  }
  std::vector<std::string> lines;
  if (!o.written.empty()) lines.push_back(std::string("Картинки карты записаны:"_cp));
  for (const std::string& f : o.written) AddNoticeText(lines, f);
  if (!o.error.empty()) {
    lines.push_back(std::string("Картинка не записана:"_cp));
    AddNoticeText(lines, o.error);
  }
  ShowNoticeOverGraphics(o.error.empty() ? "Сообщение"_cp : "ОШИБКА"_cp, lines);
  return o;
}

}  // namespace nv::shell
