// Reading a database as a stream of records and running a batch command for each: one after
// the other, or side by side in parts of records when the command has a run for one record
// that threads may share.
#include "batch/batch_database.h"

#include <algorithm>
#include <cctype>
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
#include "shell/text_appender.h"

namespace nv::shell {

namespace {

// A part's text (about 100 KB of charts) stays below the size from which the allocator hands
// freed memory back to the system, so that the next part does not fault its pages in anew.
constexpr long kRecordsPerPart = 64;  // records a thread computes at a time
constexpr long kPartsAtOnce = 4;      // parts taken ahead per thread: what the stream and the texts hold at once

// Blank apart from blanks, tabs and the DOS end-of-file mark.
bool Blank(std::string_view line) { return line.find_first_not_of(" \t\x1A") == std::string_view::npos; }

bool Ascii(std::string_view line) {
  for (char c : line)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

constexpr std::string_view kNotUtf8 = "nuvestra: the line is not UTF-8 as the lines before it are\n";

// A record line of the input: its number, the record in UTF-8, or why the line cannot be read.
struct RecordLine {
  long number = 0;
  std::string_view record;
  std::string_view problem;
};

// The lines of a stream one by one into one text kept from line to line; a line is valid until
// the next one is asked for. Each line is handed on as soon as it is complete, so that records
// typed or piped in slowly are answered as they come.
class StreamLines {
 public:
  explicit StreamLines(std::istream& in) : in_(in) {}
  bool Next(std::string_view& line) {
    if (!std::getline(in_, text_)) return false;
    line = text_;
    return true;
  }

 private:
  std::istream& in_;
  std::string text_;
};

// The record lines of a stream one by one, blank lines left out; the encoding is decided by the
// first line beyond ASCII (or a byte-order mark) and holds for the rest. A record is valid until
// the next one is asked for.
class RecordLines {
 public:
  explicit RecordLines(std::istream& in) : lines_(in) {}
  bool Next(RecordLine& line) {
    for (std::string_view raw; lines_.Next(raw);) {
      ++number_;
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      if (number_ == 1 && raw.starts_with(plat::kUtf8Bom)) {
        raw.remove_prefix(plat::kUtf8Bom.size());
        encoding_ = plat::TextEncoding::Utf8;
      }
      if (Blank(raw)) continue;
      line.number = number_;
      line.problem = {};
      line.record = raw;
      if (Ascii(raw)) return true;
      const plat::TextEncoding own = plat::ScanText(raw).encoding;
      if (!encoding_) encoding_ = own;
      if (*encoding_ == plat::TextEncoding::Cp866) {
        converted_ = cp866::TextToUtf8(raw);
        line.record = converted_;
      } else if (own != plat::TextEncoding::Utf8) {
        line.record = {};
        line.problem = kNotUtf8;
      }
      return true;
    }
    return false;
  }

 private:
  StreamLines lines_;
  long number_ = 0;
  std::optional<plat::TextEncoding> encoding_;
  std::string converted_;
};

// Up to kRecordsPerPart records of the input, their texts one after the other in one string.
struct RecordPart {
  struct Record {
    long number = 0;
    std::size_t from = 0, size = 0;
    std::string_view problem;
  };
  std::string text;
  std::vector<Record> records;
  // What the records gave: the output and what they said to the error stream, in their order.
  // Kept from part to part, so that their memory is not asked for anew each time.
  std::string output, notes;

  // The next records of `lines`, at most `most`; false when there were none.
  bool Take(RecordLines& lines, long most = kRecordsPerPart) {
    text.clear();
    records.clear();
    output.clear();
    notes.clear();
    for (RecordLine line; static_cast<long>(records.size()) < most && lines.Next(line);) {
      records.push_back({line.number, text.size(), line.record.size(), line.problem});
      text.append(line.record);
    }
    return !records.empty();
  }
  RecordLine Line(const Record& r) const { return {r.number, std::string_view(text).substr(r.from, r.size), r.problem}; }
};

// What the command said to `err`, without the program's prefix, its lines joined by "; ".
std::string Complaint(std::string_view said) {
  constexpr std::string_view kPrefix = "nuvestra: ";
  std::string text;
  while (!said.empty()) {
    const std::size_t end = said.find('\n');
    std::string_view l = said.substr(0, end);
    said = end == std::string_view::npos ? std::string_view() : said.substr(end + 1);
    if (l.starts_with(kPrefix)) l.remove_prefix(kPrefix.size());
    if (l.empty()) continue;
    if (!text.empty()) text += "; ";
    text += l;
  }
  return text.empty() ? "the record gave no result" : text;
}

// Each break searched for on its own: find_first_of would look each character up in the set.
bool HasBreak(std::string_view text) {
  return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

// `text` without its line breaks (a command's JSON has them at its end, if anywhere).
void AppendWithoutBreaks(std::string& out, std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  const std::size_t from = out.size();
  out.append(text);
  if (!HasBreak(text)) return;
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

// What the run for one record appends to a part's text with --json: "{"line":N" first, then the
// record's JSON as it comes, its opening brace turned into the comma after the number. A JSON
// that is no object on one line is made one afterwards, as AppendNumberedJson makes it.
class NumberedJson {
 public:
  NumberedJson(TextAppender& out, long line) : out_(out), line_(line), start_(out.Size()) {
    out.Put("{\"line\":");
    out.Integer(line);
    body_ = out.Size();
  }
  // The record's JSON is complete.
  void Finish() {
    std::size_t end = out_.Size();
    const char* text = out_.Data();
    while (end > body_ && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
    const std::string_view json(text + body_, end - body_);
    if (json.size() >= 2 && json.front() == '{' && json[1] != '}' && !std::isspace(static_cast<unsigned char>(json[1])) &&
        !HasBreak(json)) {
      out_.Data()[body_] = ',';
      out_.CutTo(end);
      out_.Put('\n');
      return;
    }
    std::string numbered;
    AppendNumberedJson(numbered, json, line_);
    out_.CutTo(start_);
    out_.Put(numbered);
  }
  // The record gave no result: what was written for it goes.
  void Drop() { out_.CutTo(start_); }

 private:
  TextAppender& out_;
  const long line_;
  const std::size_t start_;
  std::size_t body_ = 0;
};

// The line for a record that gave no result, on the output with --json, on `notes` otherwise.
void AppendFailure(long line, std::string_view said, bool json, TextAppender& out, std::string& notes) {
  const std::string complaint = Complaint(said);
  if (json) {
    out.Put("{\"line\":");
    out.Integer(line);
    out.Put(",\"error\":");
    AppendJsonString(out, complaint);
    out.Put("}\n");
  } else {
    notes += "nuvestra: line ";
    AppendInteger(notes, line);
    notes += ": ";
    notes += complaint;
    notes += '\n';
  }
}

// Runs the records of a part one after the other: `run(one, out, said)` (the run for one record
// or the command's own run) appends a record's result to `out` and tells `said` its notes; a
// line that could not be read is refused unrun. The part's text is `text`, the notes of the
// records that gave their results and the lines of those that did not (without --json) go to
// `notes`; false when a record failed.
template <class Run>
bool RunRecords(const BatchCommonOptions& common, const RecordPart& part, std::string& text, std::string& notes,
                Run run) {
  BatchCommonOptions one = common;
  one.database.reset();
  const bool json = one.format == BatchFormat::Json;
  bool failed = false;
  TextAppender out(text);
  std::ostringstream said;
  for (const RecordPart::Record& r : part.records) {
    const RecordLine line = part.Line(r);
    said.str(std::string());
    int code = plat::kExitUsage;
    std::optional<NumberedJson> numbered;
    if (line.problem.empty()) {
      one.record.assign(line.record);
      one.databaseLine = line.number;
      if (json) numbered.emplace(out, line.number);
      code = run(static_cast<const BatchCommonOptions&>(one), out, static_cast<std::ostream&>(said));
    } else {
      said << line.problem;
    }
    if (code == 0) {
      if (numbered) numbered->Finish();
      notes += said.view();  // the notes of a record that was computed
      continue;
    }
    failed = true;
    if (numbered) numbered->Drop();
    AppendFailure(line.number, said.view(), json, out, notes);
  }
  return !failed;
}

// The records of a part through the command's own run, one after the other, each result
// written at once; false when the output failed.
bool RunInTurn(Program& program, const BatchReader& reader, const BatchCommonOptions& common, const RecordPart& part,
               std::ostream& out, std::ostream& err, bool& failed) {
  for (const RecordPart::Record& r : part.records) {
    RecordPart one;
    one.records.push_back({r.number, 0, r.size, r.problem});
    one.text = part.text.substr(r.from, r.size);
    std::string text, notes;
    const bool good = RunRecords(common, one, text, notes, [&](const BatchCommonOptions& o, TextAppender& result, std::ostream& said) {
      std::ostringstream written;
      const int code = reader.run(program, o, written, said);
      result.Put(written.view());
      return code;
    });
    if (!good) failed = true;
    out << text;
    err << notes;
    if (!out.good()) return false;
  }
  return true;
}

// The records side by side: parts of them read from the stream as the threads compute the
// parts read before, written in order. The first record goes through the command's own run
// first, so that the tables are read and their notices given (a missing Pl.dat is told once and
// the theory's Pluto taken from then on) before the threads start.
int RunSideBySide(Program& program, const BatchReader& reader, const BatchCommonOptions& common, RecordLines& lines,
                  std::ostream& out, std::ostream& err) {
  bool firstFailed = false;
  {
    RecordPart first;
    RecordLine line;
    if (!lines.Next(line)) return 0;
    first.records.push_back({line.number, 0, line.record.size(), line.problem});
    first.text.assign(line.record);
    if (!RunInTurn(program, reader, common, first, out, err, firstFailed)) return 1;
  }
  const int workers = plat::ProcessorCount();
  const long window = kPartsAtOnce * workers;
  std::vector<RecordPart> ring(static_cast<std::size_t>(window));
  const auto slot = [&](long k) -> RecordPart& { return ring[static_cast<std::size_t>(k % window)]; };
  std::atomic<bool> failed = firstFailed;
  const auto take = [&](long k) { return slot(k).Take(lines); };
  const auto part = [&](long k) {
    RecordPart& p = slot(k);
    if (!RunRecords(common, p, p.output, p.notes, [&](const BatchCommonOptions& o, TextAppender& result, std::ostream& said) {
          return reader.runOne(program, o, result, said);
        }))
      failed = true;
  };
  const bool good = plat::RunTakenPartsInOrder(workers, window, take, part, [&](long k) {
    const RecordPart& p = slot(k);
    out << p.output;
    err << p.notes;
    return out.good();
  });
  if (!good || !out.good()) return 1;
  return failed ? 1 : 0;
}

// The records one after the other through the command's own run, each answered as soon as it
// is read.
int RunInTurn(Program& program, const BatchReader& reader, const BatchCommonOptions& common, RecordLines& lines,
              std::ostream& out, std::ostream& err) {
  bool failed = false;
  for (RecordPart part; part.Take(lines, 1);)
    if (!RunInTurn(program, reader, common, part, out, err, failed)) return 1;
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
