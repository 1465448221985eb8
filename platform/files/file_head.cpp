// ReadFileHead: the bytes wanted, never the whole of a longer file, in a buffer sized to what
// the file holds rather than to the limit.
#include "platform/files/file_head.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/files/cp866.h"
#include "platform/files/regular_file.h"

namespace nv::plat {

namespace {
// The first buffer of a file whose length is not known beforehand (a pipe, a device).
constexpr std::size_t kUnknownLengthStart = std::size_t{64} << 10;
}  // namespace

FileHead ReadFileHead(const std::filesystem::path& path, std::size_t limit) {
  FileHead head;
  // Only a regular file: a pipe or a device under the name would block or never end.
  OpenedFile opened = OpenRegularFile(path, kNoSizeLimit);
  head.refused = opened.refused;
  if (!opened.Ok()) return head;
  std::FILE* f = ::fdopen(opened.fd, "rb");
  if (!f) {
    ::close(opened.fd);
    return head;
  }
  // The length the file says it has; one byte more, so that the end is seen in the first read.
  struct stat st {};
  const bool sized = ::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode);
  std::size_t capacity =
      std::min(limit, sized ? static_cast<std::size_t>(st.st_size) + 1 : std::min(limit, kUnknownLengthStart));
  std::size_t n = 0;
  bool failed = false;
  for (;;) {
    head.bytes.resize(capacity);
    n += std::fread(head.bytes.data() + n, 1, capacity - n, f);
    if (std::ferror(f)) {
      failed = true;
      break;
    }
    if (n < capacity || capacity == limit) break;  // the end, or all that may be read
    capacity = std::min(limit, std::max(capacity * 2, kUnknownLengthStart));  // the file grew, or says no length
  }
  head.bytes.resize(n);
  head.bytes.shrink_to_fit();
  head.cut = !failed && n == limit && std::fgetc(f) != EOF;
  std::fclose(f);
  if (failed) return FileHead{};
  head.size = std::max<std::uintmax_t>(opened.size, n);
  head.read = true;
  return head;
}

std::string CutFileText(std::string_view name, std::uintmax_t size, std::size_t used) {
  return std::string("Файл "_cp) + std::string(name) + ": " + std::to_string(size) +
         std::string(" байт,\r\nпрочитаны первые "_cp) + std::to_string(used) + std::string(", остальные не читаются"_cp);
}

}  // namespace nv::plat
