// Birth database files: finding the current file, an index of its line positions for the pick
// list, reading the whole file into the record list, and appending a record line safely.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_save.h"
#include "platform/files/text_encoding.h"

namespace nv::shell {

struct RecordListState;

// The longest database file read or added to: about 200 000 records. A longer file, and any
// name that is no regular file (a pipe, a device), is refused with the reason.
inline constexpr std::uintmax_t kDatabaseFileLimit = 16u << 20;

// The file a database name (CP866, as DatabaseFile holds it) stands for: the name itself when
// it exists, else an entry of its directory equal to it without regard to letter case.
std::filesystem::path DatabasePath(std::string_view name);

// The lines of a database file, indexed once when opened: line n (1..Count) is read from its
// position without reading the lines before it. The same pass decides the file's encoding;
// a byte-order mark is not part of line 1.
class DatabaseLines {
 public:
  DatabaseLines() = default;
  DatabaseLines(const DatabaseLines&) = delete;
  DatabaseLines& operator=(const DatabaseLines&) = delete;
  ~DatabaseLines();

  // Opens and indexes the file; false when it cannot be read, with the reason in Refused()
  // when the name is no regular file or the file is longer than kDatabaseFileLimit.
  bool Open(const std::filesystem::path& path);
  const std::string& Refused() const { return refused_; }
  // The number of lines; an empty file has one empty line.
  int Count() const;
  // Line n without its line break, cut to maxChars characters, in the screen's CP866; ""
  // for lines beyond the file.
  std::string Line(int n, std::size_t maxChars) const;
  // The same line as the file holds it when the file is UTF-8; "" for a CP866 file.
  std::string Utf8Line(int n, std::size_t maxChars) const;
  const plat::TextForm& Form() const { return form_; }
  // No bytes beyond a byte-order mark.
  bool Empty() const { return starts_.empty() || starts_.front() >= size_; }

 private:
  std::string Raw(int n, std::size_t maxBytes) const;

  plat::TextForm form_;
  std::string refused_;
  std::FILE* file_ = nullptr;
  std::vector<std::uint64_t> starts_;  // the position of each line
  std::uint64_t size_ = 0;
};

// Appends the lines of the file to the record list from its first empty entry, until the end
// of the file or until entry 1000 is filled. Nothing when the file does not exist.
void LoadWholeDatabase(RecordListState& list, std::string_view fileName);

// How an append of a record went: a failed write (the file as it was), or a character of the
// line that the file's encoding lacks (nothing written).
struct RecordAppendResult : plat::FileWriteResult {
  std::optional<char32_t> missing;
  std::string refused;  // the file is not added to: why (CP866), as DatabaseLines::Refused
  plat::TextEncoding encoding = plat::TextEncoding::Cp866;  // the file's
};

// Appends a record line (UTF-8) to the file in the file's own encoding and line ending, first
// ending a last line that has no line break; a missing file is created in CP866 with CR LF.
// On the disk when it succeeds; when it fails the file is as it was.
// With Links::NotFollowed a symbolic link under the name is refused ("Too many levels of
// symbolic links") instead of being followed.
RecordAppendResult AppendRecordLine(const std::filesystem::path& path, std::string_view lineUtf8,
                                    plat::FileAppend::Links links = plat::FileAppend::Links::Followed);

}  // namespace nv::shell
