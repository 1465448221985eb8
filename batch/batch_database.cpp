// Reading a database as a stream of records and running a batch command for each: one after
// the other, or side by side in parts of records when the command has a run for one record
// that threads may share.
#include "batch/batch_database.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/files/cp866.h"
#include "platform/parallel_parts.h"
#include "platform/files/text_encoding.h"
#include "batch/batch_output.h"
#include "shell/number_text.h"

namespace nv::shell {

namespace {

// A part's text (about 100 KB of charts) stays below the size from which the allocator hands
// freed memory back to the system, so that the next part does not fault its pages in anew.
constexpr long kRecordsPerPart = 64;  // records a thread computes at a time
constexpr long kPartsAtOnce = 16;     // parts read ahead per thread: what the stream holds at once

// Blank apart from blanks, tabs and the DOS end-of-file mark.
bool Blank(std::string_view line) { return line.find_first_not_of(" \t\x1A") == std::string_view::npos; }

bool Ascii(std::string_view line) {
  for (char c : line)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// A record line of the input: its number, the record in UTF-8, or why the line cannot be read.
struct RecordLine {
  long number = 0;
  std::string record;
  std::string problem;
};

// The record lines of a stream one by one, blank lines left out; the encoding is decided by the
// first line beyond ASCII (or a byte-order mark) and holds for the rest.
class RecordLines {
 public:
  explicit RecordLines(std::istream& in) : in_(in) {}
  bool Next(RecordLine& line) {
    for (std::string raw; std::getline(in_, raw);) {
      ++number_;
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      if (number_ == 1 && raw.rfind(plat::kUtf8Bom, 0) == 0) {
        raw.erase(0, plat::kUtf8Bom.size());
        encoding_ = plat::TextEncoding::Utf8;
      }
      if (Blank(raw)) continue;
      line.number = number_;
      line.problem.clear();
      if (Ascii(raw)) {
        line.record = std::move(raw);
        return true;
      }
      const plat::TextEncoding own = plat::ScanText(raw).encoding;
      if (!encoding_) encoding_ = own;
      if (*encoding_ == plat::TextEncoding::Cp866) {
        line.record = cp866::TextToUtf8(raw);
      } else if (own == plat::TextEncoding::Utf8) {
        line.record = std::move(raw);
      } else {
        line.record.clear();
        line.problem = "nuvestra: the line is not UTF-8 as the lines before it are\n";
      }
      return true;
    }
    return false;
  }

 private:
  std::istream& in_;
  long number_ = 0;
  std::optional<plat::TextEncoding> encoding_;
};

// What the command said to `err`, without the program's prefix, its lines joined by "; ".
std::string Complaint(const std::string& said) {
  constexpr std::string_view kPrefix = "nuvestra: ";
  std::string text;
  std::istringstream lines(said);
  for (std::string l; std::getline(lines, l);) {
    if (l.rfind(kPrefix, 0) == 0) l.erase(0, kPrefix.size());
    if (l.empty()) continue;
    text += (text.empty() ? "" : "; ") + l;
  }
  return text.empty() ? "the record gave no result" : text;
}

// `text` without its line breaks (a command's JSON has them at its end, if anywhere).
void AppendWithoutBreaks(std::string& out, std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  const std::size_t from = out.size();
  out.append(text);
  if (text.find('\n') == std::string_view::npos && text.find('\r') == std::string_view::npos) return;
  out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
                           [](char c) { return c == '\n' || c == '\r'; }),
            out.end());
}

// The command's JSON as one line with the record's line number first. The JSON holds no line
// break inside a string (those are escaped), so the breaks between its parts can go.
void AppendNumberedJson(std::string& out, std::string_view json, long line) {
  constexpr std::string_view kSpace = " \t\r\n";
  std::string number = "\"line\":";
  AppendInteger(number, line);
  const std::size_t open = json.find_first_not_of(kSpace);
  if (open == std::string_view::npos || json[open] != '{') {
    out += "{" + number + ",\"result\":";
    AppendWithoutBreaks(out, json);
    out += "}\n";
    return;
  }
  const std::size_t next = json.find_first_not_of(kSpace, open + 1);
  const bool empty = next != std::string_view::npos && json[next] == '}';
  AppendWithoutBreaks(out, json.substr(0, open + 1));
  out += number;
  if (!empty) out += ',';
  AppendWithoutBreaks(out, json.substr(open + 1));
  out += '\n';
}

// What a record gave, as the output and the error stream are to have it.
void AppendResult(const RecordLine& line, int code, std::string result, const std::string& said, bool json,
                  std::string& out, std::string& err, bool& failed) {
  if (code == 0) {
    if (json)
      AppendNumberedJson(out, result, line.number);
    else
      out += result;
    err += said;  // the notes of a record that was computed
    return;
  }
  failed = true;
  if (json)
    out += "{\"line\":" + std::to_string(line.number) + ",\"error\":" + JsonString(Complaint(said)) + "}\n";
  else
    err += "nuvestra: line " + std::to_string(line.number) + ": " + Complaint(said) + "\n";
}

// The command's answer for one record: `run` (the run for one record or the command's own
// run) writes the result into `result`; a line that could not be read is refused unrun.
template <class Run>
void RunRecord(BatchCommonOptions& one, const RecordLine& line, std::string& out, std::string& err, bool& failed,
               Run run) {
  std::ostringstream said;
  std::string result;
  int code = plat::kExitUsage;
  if (line.problem.empty()) {
    one.record = line.record;
    one.databaseLine = line.number;
    code = run(one, result, said);
  } else {
    said << line.problem;
  }
  AppendResult(line, code, std::move(result), said.str(), one.format == BatchFormat::Json, out, err, failed);
}

// One record through the command's run for one record.
void RunOne(const Program& program, const BatchReader& reader, BatchCommonOptions& one, const RecordLine& line,
            std::string& out, std::string& err, bool& failed) {
  RunRecord(one, line, out, err, failed, [&](const BatchCommonOptions& o, std::string& result, std::ostream& said) {
    return reader.runOne(program, o, result, said);
  });
}

// One record through the command's own run, written at once; false when the output failed.
bool RunInTurnOne(Program& program, const BatchReader& reader, BatchCommonOptions& one, const RecordLine& line,
                  std::ostream& out, std::ostream& err, bool& failed) {
  std::string text, notes;
  RunRecord(one, line, text, notes, failed, [&](const BatchCommonOptions& o, std::string& result, std::ostream& said) {
    std::ostringstream written;
    const int code = reader.run(program, o, written, said);
    result = written.str();
    return code;
  });
  out << text;
  err << notes;
  return out.good();
}

// The records side by side: read a stretch of them, compute it in parts on the processors,
// write the parts in order, read the next stretch. The first record goes through the
// command's own run first, so that the tables are read and their notices given (a missing
// Pl.dat is told once and the theory's Pluto taken from then on) before the threads start.
int RunSideBySide(Program& program, const BatchReader& reader, const BatchCommonOptions& common, RecordLines& lines,
                  std::ostream& out, std::ostream& err) {
  bool firstFailed = false;
  {
    RecordLine first;
    if (!lines.Next(first)) return 0;
    BatchCommonOptions one = common;
    one.database.reset();
    if (!RunInTurnOne(program, reader, one, first, out, err, firstFailed)) return 1;
  }
  const int workers = plat::ProcessorCount();
  const std::size_t stretch = static_cast<std::size_t>(kRecordsPerPart * kPartsAtOnce * workers);
  std::vector<RecordLine> records;
  std::atomic<bool> failed = firstFailed;
  for (bool more = true; more;) {
    records.clear();
    RecordLine line;
    while (records.size() < stretch && (more = lines.Next(line))) records.push_back(line);
    if (records.empty()) break;
    const long parts = (static_cast<long>(records.size()) + kRecordsPerPart - 1) / kRecordsPerPart;
    std::vector<std::string> said(static_cast<std::size_t>(parts));
    const auto part = [&](long p) {
      BatchCommonOptions one = common;
      one.database.reset();
      std::string text;
      bool partFailed = false;
      const auto first = static_cast<std::size_t>(p * kRecordsPerPart);
      const std::size_t end = std::min(records.size(), first + kRecordsPerPart);
      for (std::size_t k = first; k < end; ++k)
        RunOne(program, reader, one, records[k], text, said[static_cast<std::size_t>(p)], partFailed);
      if (partFailed) failed = true;
      return text;
    };
    long written = 0;
    const bool good = plat::RunPartsInOrder(parts, workers, part, [&](const std::string& text) {
      out << text;
      err << said[static_cast<std::size_t>(written++)];
      return out.good();
    });
    if (!good || !out.good()) return 1;
  }
  return failed ? 1 : 0;
}

// The records one after the other through the command's own run.
int RunInTurn(Program& program, const BatchReader& reader, const BatchCommonOptions& common, RecordLines& lines,
              std::ostream& out, std::ostream& err) {
  BatchCommonOptions one = common;
  one.database.reset();
  bool failed = false;
  for (RecordLine line; lines.Next(line);)
    if (!RunInTurnOne(program, reader, one, line, out, err, failed)) return 1;
  return failed ? 1 : 0;
}

}  // namespace

int RunOverRecords(Program& program, const BatchReader& reader, const BatchCommonOptions& common, std::istream& in,
                   std::ostream& out, std::ostream& err) {
  RecordLines lines(in);
  return reader.runOne ? RunSideBySide(program, reader, common, lines, out, err)
                       : RunInTurn(program, reader, common, lines, out, err);
}

int RunOverDatabase(Program& program, const BatchReader& reader, const BatchCommonOptions& common, std::ostream& out,
                    std::ostream& err) {
  const std::string& name = *common.database;
  if (name == "-") return RunOverRecords(program, reader, common, std::cin, out, err);
  std::ifstream file(name, std::ios::binary);
  if (!file) {
    err << "nuvestra: the database file \"" << name << "\" cannot be read\n";
    return plat::kExitUsage;
  }
  return RunOverRecords(program, reader, common, file, out, err);
}

}  // namespace nv::shell
