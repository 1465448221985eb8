// `nuvestra --report "RECORD" [-o FILE] [--utf8] [--directions]`: the report file of a record,
// as Shift-F3 writes it, to standard output or into FILE.
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_record.h"
#include "batch/batch_registry.h"
#include "platform/backend.h"
#include "platform/files/file_save.h"
#include "settings/ephemeris_mark.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/report/report_text.h"


namespace nv::shell {

namespace {

// Writes one record's report as bytes, to standard output or into a named file. The readers fill
// this struct from the switches, CheckReport refuses other output formats, and RunReport computes
// the record's chart, turns it into report lines and encodes them. The chart has to be in the
// shared Program before the lines are built, because ReportLines gets nothing but the Program and
// the options.
struct ReportBatchOptions {
  std::optional<std::string> file;  // -o FILE (UTF-8 path)
  bool utf8 = false;                // --utf8: UTF-8 with LF instead of CP866 with CR LF
  bool directions = false;          // --directions
};

std::optional<std::string> ReadFile(ReportBatchOptions& o, const std::string& v) {
  if (v.empty()) return "-o needs a file name";
  o.file = v;
  return std::nullopt;
}
std::optional<std::string> ReadUtf8(ReportBatchOptions& o, const std::string&) {
  o.utf8 = true;
  return std::nullopt;
}
std::optional<std::string> ReadDirections(ReportBatchOptions& o, const std::string&) {
  o.directions = true;
  return std::nullopt;
}

std::optional<std::string> CheckReport(const BatchCommonOptions& common, const ReportBatchOptions&) {
  if (common.format != BatchFormat::Text) return "--report writes the text of the report file only";
  return std::nullopt;
}

int RunReport(Program& program, const BatchCommonOptions& common, const ReportBatchOptions& own, std::ostream& out, std::ostream& err) {
  // The radix's objects of the start-up (its preset, or Nuvestra.cfg's row), as Shift-F3
  // reports them, unless --objects names others.
  BatchCommonOptions withRadixObjects = common;
  // The row is taken from the batch slot before ComputeBatchRecord runs, and goes into a copy
  // because common is const.
  if (!withRadixObjects.objects) withRadixObjects.objects = program.slots[kBatchSlot].ObjectOn;
  if (!ComputeBatchRecord(program, common.record, withRadixObjects, err)) return plat::kExitUsage;
  const Settings& s = program.settings;
  ReportOptions options;
  options.houseSystem = s.HouseSystem;
  // The switch can only add: without --directions the setting still decides, and no switch turns
  // it off.
  options.directions = own.directions || s.DirectionsInReport;
  options.parsFile = s.ParsFile;
  options.sourceMark = PreciseSourceMark(s);
  // The || binds tighter than ?:, so either the switch or the setting is enough for UTF-8; CP866
  // remains when both are false.
  const std::string bytes =
      ReportBytes(ReportLines(program, options), own.utf8 || s.ReportUtf8 ? ReportEncoding::Utf8Lf : ReportEncoding::Cp866CrLf);
  if (!own.file) {
    out << bytes;
    return out.good() ? 0 : 1;
  }
  const std::string file = RecordFileName(*own.file, common);
  const plat::FileWriteResult saved = plat::SaveFile(file, bytes);
  if (!saved.ok) {
    err << "nuvestra: cannot write " << file << ": " << saved.reason << "\n";
    return 1;
  }
  return 0;
}

const BatchRegistration kReport{BatchCommand<ReportBatchOptions>{
    .name = "--report",
    .perRecord = true,
    .options = {{"-o", "FILE", ReadFile}, {"--utf8", "", ReadUtf8}, {"--directions", "", ReadDirections}},
    .usage = "  nuvestra --report \"RECORD\" [-o FILE] [--utf8] [--directions]\n"
             "      the report file of Shift-F3 (CP866 with CR LF; UTF-8 with LF with --utf8 or with\n"
             "      report-encoding = utf-8 in Nuvestra.ini) to standard\n"
             "      output or into FILE; --directions adds the most important directions; over a\n"
             "      --database each record's report goes into FILE with its line number (r-12.txt)\n",
    .check = CheckReport,
    .run = RunReport}};

}  // namespace

}  // namespace nv::shell
