// Reading the part of a data file its format can hold: at most `limit` bytes, however long the
// file is, and whether there was more (which the reader then tells the user it ignored). Only
// a regular file is read: a pipe, a device or a directory under the name is refused at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace nv::plat {

struct FileHead {
  bool read = false;        // the file was there and could be read
  std::string bytes;        // its first bytes, at most the limit
  bool cut = false;         // the file holds more than the limit
  std::uintmax_t size = 0;  // the whole file's length
  std::string refused;      // why a name that is there is not read (no regular file), CP866
};

FileHead ReadFileHead(const std::filesystem::path& path, std::size_t limit);

// "Файл NAME: SIZE байт," CR LF "прочитаны первые USED, остальные не читаются" (CP866).
std::string CutFileText(std::string_view name, std::uintmax_t size, std::size_t used);

}  // namespace nv::plat
