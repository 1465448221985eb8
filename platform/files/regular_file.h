// Opening a data file for reading: only a regular file is read, and only up to the length its
// format can hold. The open never blocks (a pipe or a device under the name is opened without
// waiting for a writer and then refused), so an endless or special file can neither hang the
// program nor fill its memory, and the user is told why a file is not read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace nv::plat {

struct OpenedFile {
  int fd = -1;              // open for reading (blocking reads), -1 when not
  int error = 0;            // the errno of an open that failed (ENOENT: no such file)
  std::string refused;      // why a file that is there is not read (CP866); empty when it is
  std::uintmax_t size = 0;  // the file's length
  bool Ok() const { return fd >= 0; }
};

// Opens path for reading when it is a regular file no longer than sizeLimit bytes; pass
// kNoSizeLimit where the reader itself stops at what the format holds.
inline constexpr std::uintmax_t kNoSizeLimit = UINTMAX_MAX;
OpenedFile OpenRegularFile(const std::filesystem::path& path, std::uintmax_t sizeLimit);

// "не обычный файл (канал, устройство или каталог)", "длина N байт, больше M": the reason of a
// refusal, CP866.
std::string NotRegularText();
std::string TooLongText(std::uintmax_t size, std::uintmax_t limit);
// "Файл NAME не читается:" CR LF "REASON" (CP866; name as the user knows it).
std::string RefusedFileText(std::string_view name, std::string_view refused);

}  // namespace nv::plat
