// `nuvestra --wheel "RECORD" [--with "RECORD2"] -o FILE.png|svg|pdf [--size PIXELS]`: the chart
// screen's picture of the record (with the second record's chart around it) as a picture file.
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "shell/chart_screen/chart_picture_file.h"
#include "chart/chart_screen_settings.h"
#include "graphics/glyph_files.h"
#include "graphics/wheel_geometry.h"
#include "platform/backend.h"
#include "platform/graph/picture_file.h"
#include "settings/settings.h"
#include "shell/object_presets.h"
#include "shell/program.h"

using nv::engine::ChartSlot;

using nv::gfx::LoadGlyphs, nv::gfx::SetUpWheelGeometry;

using nv::chart::ChartScreenSettingsOf, nv::shell::RecordChartPicture;

namespace nv::shell {

namespace {

// Draws a record's chart, optionally with a second record's chart around it, and saves the picture
// as a PNG, SVG or PDF file. The readers and CheckWheel make sure of a file name with a known
// ending; RunWheel computes the charts into slots 1 and 2 of the shared Program, records the
// drawing as a vector picture and writes it at the wanted width. The slots must be filled and
// tagged before the drawing starts, because the picture is made from the Program.
constexpr int kDefaultWidth = 640;  // the screen's own width

struct WheelOptions {
  std::optional<std::string> with;  // --with RECORD2: the second chart
  std::optional<std::string> file;  // -o FILE (UTF-8 path)
  long size = kDefaultWidth;        // --size PIXELS: the width
};

std::optional<std::string> ReadWith(WheelOptions& o, const std::string& v) {
  if (v.empty()) return "--with needs a second record";
  o.with = v;
  return std::nullopt;
}
std::optional<std::string> ReadFile(WheelOptions& o, const std::string& v) {
  if (v.empty()) return "-o needs a file name ending in .png, .svg or .pdf";
  // Refused here, before any chart is computed; RunWheel relies on this test when it dereferences
  // the format.
  if (!plat::PictureFormatOf(v)) return "-o needs a file name ending in .png, .svg or .pdf";
  o.file = v;
  return std::nullopt;
}
std::optional<std::string> ReadSize(WheelOptions& o, const std::string& v) {
  const std::string range = std::to_string(plat::kMinPictureWidth) + ".." + std::to_string(plat::kMaxPictureWidth);
  // Both limits are allowed. The height is not asked for: it is 3/4 of the width, so the default
  // 640 gives 480.
  if (!ReadBatchWhole(v, o.size) || o.size < plat::kMinPictureWidth || o.size > plat::kMaxPictureWidth)
    return "--size needs the picture's width in pixels, " + range;
  return std::nullopt;
}

std::optional<std::string> CheckWheel(const BatchCommonOptions& common, const WheelOptions& o) {
  if (common.format != BatchFormat::Text) return "--wheel writes a picture file, no --json or --format";
  if (!o.file) return "--wheel needs -o FILE.png, FILE.svg or FILE.pdf";
  return std::nullopt;
}

int RunWheel(Program& program, const BatchCommonOptions& common, const WheelOptions& own, std::ostream&, std::ostream& err) {
  if (!ComputeBatchRecord(program, common.record, common, err, 1)) return plat::kExitUsage;
  program.slots[1].Tag = 1;
  // The number of charts to draw, raised to 2 only once the second record has been computed.
  int shown = 1;
  if (own.with) {
    if (!ComputeBatchRecord(program, *own.with, common, err, 2)) return plat::kExitUsage;
    ChartSlot& second = program.slots[2];
    second.Tag = 2;
    // Set after the computation, so that this row is the one the drawing sees. A given --objects
    // list applies to both charts and is kept.
    if (!common.objects) second.ObjectOn = ObjectPresetRow(kPresetAllPlanets);  // as the screen's second chart
    shown = 2;
  }
  const Settings& set = program.settings;
  plat::VectorPicture picture;
  {
    // The capture ends with this block, before the file is written; the picture is declared
    // outside so that it outlives it.
    plat::gr::PictureCapture capture(set.VgaScreen);
    SetUpWheelGeometry(set.VgaScreen);
    LoadGlyphs(set.TableDir);
    picture = RecordChartPicture(capture, program, shown, set.ElementHighlight, ChartScreenSettingsOf(set, program.orbs));
  }
  // The format comes from the name as given, while the file written may carry the record's line
  // number (w.png becomes w-12.png).
  const plat::PictureFormat format = *plat::PictureFormatOf(*own.file);
  const std::string file = RecordFileName(*own.file, common);
  const std::string error = plat::WritePictureFile(picture, file, format, static_cast<int>(own.size));
  // An empty text means success; otherwise it holds the reason, and the run ends with 1.
  if (!error.empty()) {
    err << "nuvestra: cannot write " << file << ": " << error << "\n";
    return 1;
  }
  return 0;
}

const BatchRegistration kWheel{BatchCommand<WheelOptions>{
    .name = "--wheel",
    .perRecord = true,
    .options = {{"--with", "RECORD2", ReadWith}, {"-o", "FILE", ReadFile}, {"--size", "PIXELS", ReadSize}},
    .usage = "  nuvestra --wheel \"RECORD\" [--with \"RECORD2\"] -o FILE.png|svg|pdf [--size PIXELS]\n"
             "      the chart screen's picture (the wheel, with the second record's planets around it)\n"
             "      as PNG, SVG or PDF, PIXELS wide (default 640) and 3/4 as high; over a --database\n"
             "      one picture a record, FILE with the record's line number (w-12.png)\n",
    .check = CheckWheel,
    .run = RunWheel}};

}  // namespace

}  // namespace nv::shell
