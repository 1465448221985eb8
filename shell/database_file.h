// Birth database files: finding the current file, an index of its line positions for the pick
// list, reading the whole file into the record list, and appending a record line safely.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_save.h"

namespace nv::shell {

// The file a database name (CP866, as DatabaseFile holds it) stands for: the name itself when
// it exists, else an entry of its directory equal to it without regard to letter case.
std::filesystem::path DatabasePath(std::string_view name);

// The lines of a database file, indexed once when opened: line n (1..Count) is read from its
// position without reading the lines before it.
class DatabaseLines {
 public:
  DatabaseLines() = default;
  DatabaseLines(const DatabaseLines&) = delete;
  DatabaseLines& operator=(const DatabaseLines&) = delete;
  ~DatabaseLines();

  // Opens and indexes the file; false when it cannot be read.
  bool Open(const std::filesystem::path& path);
  // The number of lines; an empty file has one empty line.
  int Count() const;
  // Line n without its line break, cut to maxChars; "" for lines beyond the file.
  std::string Line(int n, std::size_t maxChars) const;

 private:
  std::FILE* file_ = nullptr;
  std::vector<std::uint64_t> starts_;  // the position of each line
  std::uint64_t size_ = 0;
};

// Appends the lines of the file to the record list from its first empty entry, until the end
// of the file or until entry 1000 is filled. Nothing when the file does not exist.
void LoadWholeDatabase(std::string_view fileName);

// Appends line + CR LF to the file (created when missing), first ending a last line that has
// no line break; on the disk when it succeeds, and when it fails the file is as it was.
plat::FileWriteResult AppendRecordLine(const std::filesystem::path& path, std::string_view line);

}  // namespace nv::shell
