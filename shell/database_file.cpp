// Birth database files: the line index, reading into the record list, appending a record.
#include "shell/database_file.h"

#include <cstring>
#include <system_error>

#include "platform/data_files.h"
#include "platform/file_save.h"
#include "shell/record_list.h"

namespace nv::shell {

namespace fs = std::filesystem;

namespace {

// Reads birth database files in two ways and adds records to them. A DatabaseLines object keeps
// its file open with the start of each line, so that a line can be fetched by number, while
// LoadWholeDatabase reads a file once from front to back into the record list. LoadWholeDatabase
// finds its file through DatabasePath; Open and AppendRecordLine use the path they are given.
constexpr std::size_t kChunk = 1 << 16;  // bytes read at a time while indexing

std::string WithoutLineBreak(std::string s) {
  if (!s.empty() && s.back() == '\n') s.pop_back();
  if (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

}  // namespace

fs::path DatabasePath(std::string_view name) {
  fs::path given = plat::DirectoryPath(name);
  std::error_code ec;
  if (fs::exists(given, ec)) return given;
  // When this search finds nothing either, the given path comes back, so a caller can still create
  // the file.
  if (auto found = plat::FindInDirectory(given.parent_path(), given.filename().string())) return *found;
  return given;
}

DatabaseLines::~DatabaseLines() {
  if (file_) std::fclose(file_);
}

bool DatabaseLines::Open(const fs::path& path) {
  if (file_) std::fclose(file_);
  starts_.clear();
  size_ = 0;
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) return false;
  // One pass over the file: a line starts at 0 and after every LF that is not the last byte.
  std::vector<char> buf(kChunk);
  std::uint64_t offset = 0;
  starts_.push_back(0);
  for (;;) {
    std::size_t n = std::fread(buf.data(), 1, buf.size(), file_);
    for (const char* p = buf.data(), *end = buf.data() + n;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
         ++p)
      starts_.push_back(offset + static_cast<std::uint64_t>(p - buf.data()) + 1);
    offset += n;
    // A short read means the end of the file or an error; ferror below tells them apart.
    if (n < buf.size()) break;
  }
  if (std::ferror(file_)) {
    std::fclose(file_);
    file_ = nullptr;
    starts_.clear();
    return false;
  }
  size_ = offset;
  // For "a\nb\n" the scan leaves 0, 2 and 4 with a size of 4; dropping the 4 gives two lines. The
  // count test keeps the single 0 of an empty file.
  if (starts_.size() > 1 && starts_.back() == size_) starts_.pop_back();  // the final line break
  return true;
}

int DatabaseLines::Count() const { return static_cast<int>(starts_.size()); }

std::string DatabaseLines::Line(int n, std::size_t maxChars) const {
  if (!file_ || n < 1 || n > Count()) return {};
  std::uint64_t start = starts_[static_cast<std::size_t>(n - 1)];
  std::uint64_t end = static_cast<std::size_t>(n) < starts_.size() ? starts_[static_cast<std::size_t>(n)] : size_;
  std::uint64_t want = std::min<std::uint64_t>(end - start, maxChars + 2);  // room for CR LF
  std::string s(static_cast<std::size_t>(want), '\0');
  if (fseeko(file_, static_cast<off_t>(start), SEEK_SET) != 0) return {};
  s.resize(std::fread(s.data(), 1, s.size(), file_));
  if (auto lf = s.find('\n'); lf != std::string::npos) s.resize(lf + 1);
  s = WithoutLineBreak(std::move(s));
  if (s.size() > maxChars) s.resize(maxChars);
  return s;
}

void LoadWholeDatabase(std::string_view fileName) {
  fs::path path = DatabasePath(fileName);
  std::error_code ec;
  if (!fs::exists(path, ec)) return;
  bool room = false;
  for (int i = 1; i < kRecordEntries && !room; ++i) room = !TheRecordList()[i].filled;
  if (!room) return;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  std::string line;
  int lineNo = 0;
  bool full = false;
  for (int c = 0; !full && c != EOF;) {
    // Keeps up to 307 characters, one over the limit of 306, so that a full line's CR still fits
    // and can be taken off. The rest is read and dropped, so the next line starts in its place.
    line.clear();
    while ((c = std::fgetc(f)) != EOF && c != '\n')
      if (line.size() <= kEntryTextLimit) line += static_cast<char>(c);
    // A final line break makes no extra entry, but a blank line inside the file still counts in
    // lineNo.
    if (c == EOF && line.empty()) break;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    AddEntryText(line, fileName, lineNo);
    full = TheRecordList()[kRecordEntries].filled;
  }
  std::fclose(f);
}

plat::FileWriteResult AppendRecordLine(const fs::path& path, std::string_view line) {
  // Does the file end in the middle of a line?
  bool needBreak = false;
  if (std::FILE* r = std::fopen(path.c_str(), "rb")) {
    // In an empty file the seek to the last byte fails, so no break is put before the first
    // record.
    if (fseeko(r, -1, SEEK_END) == 0) needBreak = std::fgetc(r) != '\n';
    std::fclose(r);
  }
  std::string bytes = needBreak ? "\r\n" : "";
  bytes.append(line).append("\r\n");
  return plat::AppendToFile(path, bytes);
}

}  // namespace nv::shell
