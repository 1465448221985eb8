// Reading a database as a stream of records and running a batch command for each.
#include "shell/batch_database.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/cp866.h"
#include "platform/text_encoding.h"
#include "shell/batch_output.h"

namespace nv::shell {

namespace {

// Blank apart from blanks, tabs and the DOS end-of-file mark.
bool Blank(std::string_view line) { return line.find_first_not_of(" \t\x1A") == std::string_view::npos; }

bool Ascii(std::string_view line) {
  for (char c : line)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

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

// The command's JSON as one line with the record's line number first. The JSON holds no line
// break inside a string (those are escaped), so the breaks between its parts can go.
std::string NumberedJson(const std::string& json, long line) {
  std::string flat;
  flat.reserve(json.size() + 16);
  for (char c : json)
    if (c != '\n' && c != '\r') flat += c;
  const std::string number = "\"line\":" + std::to_string(line);
  const std::size_t open = flat.find_first_not_of(" \t");
  if (open == std::string::npos || flat[open] != '{') return "{" + number + ",\"result\":" + flat + "}\n";
  const std::size_t next = flat.find_first_not_of(" \t", open + 1);
  const bool empty = next != std::string::npos && flat[next] == '}';
  flat.insert(open + 1, empty ? number : number + ",");
  return flat + "\n";
}

}  // namespace

int RunOverRecords(const BatchReader& reader, const BatchCommonOptions& common, std::istream& in,
                   std::ostream& out, std::ostream& err) {
  const bool json = common.format == BatchFormat::Json;
  std::optional<plat::TextEncoding> encoding;  // decided by the first line beyond ASCII
  bool failed = false;
  long number = 0;
  BatchCommonOptions one = common;
  one.database.reset();
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (number == 1 && raw.rfind(plat::kUtf8Bom, 0) == 0) {
      raw.erase(0, plat::kUtf8Bom.size());
      encoding = plat::TextEncoding::Utf8;
    }
    if (Blank(raw)) continue;
    if (!encoding && !Ascii(raw)) encoding = plat::ScanText(raw).encoding;
    std::ostringstream result, said;
    int code = plat::kExitUsage;
    if (encoding == plat::TextEncoding::Utf8 && plat::ScanText(raw).encoding != plat::TextEncoding::Utf8 && !Ascii(raw)) {
      said << "nuvestra: the line is not UTF-8 as the lines before it are\n";
    } else {
      one.record = encoding == plat::TextEncoding::Cp866 ? cp866::TextToUtf8(raw) : raw;
      code = reader.run(one, result, said);
    }
    if (code == 0) {
      out << (json ? NumberedJson(result.str(), number) : result.str());
      err << said.str();  // the notes of a record that was computed
    } else {
      failed = true;
      if (json)
        out << "{\"line\":" << number << ",\"error\":" << JsonString(Complaint(said.str())) << "}\n";
      else
        err << "nuvestra: line " << number << ": " << Complaint(said.str()) << "\n";
    }
    if (!out.good()) return 1;
  }
  return failed ? 1 : 0;
}

int RunOverDatabase(const BatchReader& reader, const BatchCommonOptions& common, std::ostream& out,
                    std::ostream& err) {
  const std::string& name = *common.database;
  if (name == "-") return RunOverRecords(reader, common, std::cin, out, err);
  std::ifstream file(name, std::ios::binary);
  if (!file) {
    err << "nuvestra: the database file \"" << name << "\" cannot be read\n";
    return plat::kExitUsage;
  }
  return RunOverRecords(reader, common, file, out, err);
}

}  // namespace nv::shell
