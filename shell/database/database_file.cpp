// Birth database files: the line index, reading into the record list, appending a record.
#include "shell/database/database_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/files/data_files.h"
#include "platform/files/file_save.h"
#include "platform/files/regular_file.h"
#include "platform/files/text_fold.h"
#include "shell/database/record_list.h"

namespace nv::shell {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 1 << 16;  // bytes read at a time while indexing
constexpr std::size_t kMaxUtf8Bytes = 4;  // of one character

// At most one LF and then one CR are removed, so "a\r\n", "a\n" and "a\r" all give "a", while a
// second line break before the last stays.
std::string WithoutLineBreak(std::string s) {
  if (!s.empty() && s.back() == '\n') s.pop_back();
  if (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

}  // namespace

// The exact name wins over an entry that differs only in letter case. When neither is found the
// name comes back as given, so a caller can still create or report it.
fs::path DatabasePath(std::string_view name) {
  fs::path given = plat::DirectoryPath(name);
  std::error_code ec;
  if (fs::exists(given, ec)) return given;
  if (auto found = plat::FindInDirectory(given.parent_path(), given.filename().string())) return *found;
  return given;
}

DatabaseLines::~DatabaseLines() {
  if (file_) std::fclose(file_);
}

// The old state is dropped before anything can fail, so every false return leaves file_ null and
// starts_ empty: Count() is then 0 and the line readers give "".
bool DatabaseLines::Open(const fs::path& path) {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  starts_.clear();
  size_ = 0;
  form_ = {};
  refused_.clear();
  plat::OpenedFile opened = plat::OpenRegularFile(path, kDatabaseFileLimit);
  refused_ = opened.refused;
  if (!opened.Ok()) return false;
  // After fdopen succeeds the stream owns the descriptor and fclose closes both; only when it
  // fails must the descriptor be closed by hand.
  file_ = ::fdopen(opened.fd, "rb");
  if (!file_) {
    ::close(opened.fd);
    return false;
  }
  // One pass over the file: a line starts at 0 and after every LF that is not the last byte.
  std::vector<char> buf(kChunk);
  std::uint64_t offset = 0;
  plat::TextFormScan scan;
  // Example: "a\nb\n" has 4 bytes and gives the starts 0, 2, 4; the 4 is removed below, which
  // leaves two lines. An empty file keeps the single start 0.
  starts_.push_back(0);
  for (;;) {
    std::size_t n = std::fread(buf.data(), 1, buf.size(), file_);
    scan.Feed({buf.data(), n});
    for (const char* p = buf.data(), *end = buf.data() + n;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
         ++p)
      starts_.push_back(offset + static_cast<std::uint64_t>(p - buf.data()) + 1);
    // Starts are computed from the offset of the current chunk, so it may advance only after the
    // chunk has been searched.
    offset += n;
    if (n < buf.size()) break;
  }
  // A short read ends the loop both at the end of the file and on an error; an index built from
  // part of a file is thrown away.
  if (std::ferror(file_)) {
    std::fclose(file_);
    file_ = nullptr;
    starts_.clear();
    return false;
  }
  size_ = offset;
  form_ = scan.Result();
  if (form_.encoding == plat::TextEncoding::Utf8 && form_.bom) starts_.front() = plat::kUtf8Bom.size();
  if (starts_.size() > 1 && starts_.back() == size_) starts_.pop_back();  // the final line break
  return true;
}

int DatabaseLines::Count() const { return static_cast<int>(starts_.size()); }

// The result may be up to two bytes longer than maxBytes, so callers cut it again. Example:
// "abc\r\nde" with n 1 and maxBytes 2 reads 4 bytes, "abc\r", and returns "abc".
std::string DatabaseLines::Raw(int n, std::size_t maxBytes) const {
  if (!file_ || n < 1 || n > Count()) return {};
  std::uint64_t start = starts_[static_cast<std::size_t>(n - 1)];
  std::uint64_t end = static_cast<std::size_t>(n) < starts_.size() ? starts_[static_cast<std::size_t>(n)] : size_;
  // The inner min keeps the unsigned difference from wrapping if a start lies beyond the end.
  std::uint64_t want = std::min<std::uint64_t>(end - std::min(start, end), maxBytes + 2);  // room for CR LF
  std::string s(static_cast<std::size_t>(want), '\0');
  if (fseeko(file_, static_cast<off_t>(start), SEEK_SET) != 0) return {};
  s.resize(std::fread(s.data(), 1, s.size(), file_));
  if (auto lf = s.find('\n'); lf != std::string::npos) s.resize(lf + 1);
  return WithoutLineBreak(std::move(s));
}

std::string DatabaseLines::Line(int n, std::size_t maxChars) const {
  // The cut is made on UTF-8 characters before the conversion; a CP866 line below is cut by bytes,
  // one for each character.
  if (form_.encoding == plat::TextEncoding::Utf8) return plat::NearestCp866(Utf8Line(n, maxChars));
  std::string s = Raw(n, maxChars);
  if (s.size() > maxChars) s.resize(maxChars);
  return s;
}

std::string DatabaseLines::Utf8Line(int n, std::size_t maxChars) const {
  if (form_.encoding != plat::TextEncoding::Utf8) return {};
  // A character takes up to 4 bytes, so for 10 characters Raw is asked for 40 bytes, and CutUtf8
  // then counts the characters.
  return std::string(plat::CutUtf8(Raw(n, maxChars * kMaxUtf8Bytes), maxChars));
}

void LoadWholeDatabase(RecordListState& list, std::string_view fileName) {
  fs::path path = DatabasePath(fileName);
  std::error_code ec;
  if (!fs::exists(path, ec)) return;
  bool room = false;
  for (int i = 1; i < kRecordEntries && !room; ++i) room = !list[i].filled;
  if (!room) return;
  DatabaseLines lines;
  if (!lines.Open(path) || lines.Empty()) return;
  // The file name and line number go with each entry, so that a line that later fails to parse can
  // be reported by its place in the file.
  for (int n = 1; n <= lines.Count() && !list[kRecordEntries].filled; ++n)
    AddEntryText(list, lines.Line(n, kEntryTextLimit), fileName, n, lines.Utf8Line(n, kEntryTextLimit));
}

RecordAppendResult AppendRecordLine(const fs::path& path, std::string_view lineUtf8, plat::FileAppend::Links links) {
  RecordAppendResult result;
  // This test comes first because fs::exists follows links: a link whose target is gone would
  // otherwise pass for a missing file.
  if (links == plat::FileAppend::Links::NotFollowed && fs::is_symlink(path)) {
    result.ok = false;
    result.error = ELOOP;
    result.reason = std::strerror(ELOOP);
    return result;
  }
  // A missing file is new: CP866 with CR LF. An existing one keeps its own form.
  plat::TextForm form;
  bool needBreak = false;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    // Only a regular file of a length a database can have is scanned and added to; the scan and
    // the look at its last byte read the one file that was opened.
    plat::OpenedFile opened = plat::OpenRegularFile(path, kDatabaseFileLimit);
    std::FILE* f = opened.Ok() ? ::fdopen(opened.fd, "rb") : nullptr;
    if (!f) {
      if (opened.Ok()) ::close(opened.fd);
      result.ok = false;
      result.refused = opened.refused;
      // A refusal leaves error at 0 and reason empty, so the caller can tell it from a system
      // error.
      result.error = opened.refused.empty() ? (opened.error ? opened.error : errno) : 0;
      if (result.error) result.reason = std::strerror(result.error);
      return result;
    }
    plat::TextFormScan scan;
    std::vector<char> buf(kChunk);
    std::uint64_t size = 0;
    char last = '\n';
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), f)) > 0; size += n) {
      scan.Feed({buf.data(), n});
      last = buf[n - 1];
    }
    const bool failed = std::ferror(f) != 0;
    // errno is saved before fclose, which may change it.
    const int readError = errno;
    std::fclose(f);
    if (failed) {
      result.ok = false;
      result.error = readError;
      result.reason = std::strerror(result.error);
      return result;
    }
    form = scan.Result();
    // Does the file end in the middle of a line (a byte-order mark alone is no line)?
    const std::uint64_t empty = form.bom ? plat::kUtf8Bom.size() : 0;
    // "a" has size 1 and last byte 'a', so it needs a break first; a mark alone has size 3, which
    // is not above 3, and needs none.
    needBreak = size > empty && last != '\n';
  }
  result.encoding = form.encoding;
  plat::EncodedText line = plat::EncodeText(form.encoding, lineUtf8);
  // The line is encoded before any write, so a character the encoding lacks leaves the file
  // untouched.
  if (line.missing) {
    result.ok = false;
    result.missing = line.missing;
    return result;
  }
  const std::string_view lineBreak = form.ending == plat::LineEnding::Lf ? "\n" : "\r\n";
  // The missing break and the new line go out in one append, not as two separate writes.
  std::string bytes = needBreak ? std::string(lineBreak) : std::string();
  bytes.append(line.bytes).append(lineBreak);
  // Only the base part is assigned, so the encoding set above stays in the result.
  static_cast<plat::FileWriteResult&>(result) = plat::AppendToFile(path, bytes, links);
  return result;
}

}  // namespace nv::shell
