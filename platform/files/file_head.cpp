// ReadFileHead: the bytes wanted, never the whole of a longer file, in a buffer sized to what
// the file holds rather than to the limit.
#include "platform/files/file_head.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/files/cp866.h"
#include "platform/files/regular_file.h"

namespace nv::plat {

namespace {
// The least a buffer grows by when the file turns out longer than it said.
constexpr std::size_t kGrowthStart = std::size_t{64} << 10;

// Reads into buffer[at, size) until it is full or the file ends; the bytes now in the buffer,
// or nothing when a read fails.
std::optional<std::size_t> ReadInto(int fd, std::string& buffer, std::size_t at) {
  while (at < buffer.size()) {
    const ssize_t got = ::read(fd, buffer.data() + at, buffer.size() - at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    at += static_cast<std::size_t>(got);
  }
  return at;
}
}  // namespace

FileHead ReadFileHead(const std::filesystem::path& path, std::size_t limit) {
  FileHead head;
  // Only a regular file: a pipe or a device under the name would block or never end.
  OpenedFile opened = OpenRegularFile(path, kNoSizeLimit);
  head.refused = opened.refused;
  if (!opened.Ok()) return head;
  // The length the file says it has, one byte more, so that the end is seen in the first read;
  // more when the file grows while it is read.
  std::size_t capacity = std::min<std::uintmax_t>(limit, opened.size + 1);
  std::size_t n = 0;
  bool failed = false;
  for (;;) {
    head.bytes.resize(capacity);
    const std::optional<std::size_t> got = ReadInto(opened.fd, head.bytes, n);
    if (!got) {
      failed = true;
      break;
    }
    n = *got;
    if (n < capacity || capacity == limit) break;  // the end, or all that may be read
    capacity = std::min(limit, std::max(capacity * 2, kGrowthStart));
  }
  head.bytes.resize(n);
  if (head.bytes.capacity() - n > n / 8 + 64) head.bytes.shrink_to_fit();  // grown past the end
  if (!failed && n == limit) {
    std::string next(1, '\0');
    const std::optional<std::size_t> more = ReadInto(opened.fd, next, 0);
    head.cut = more && *more == 1;
  }
  ::close(opened.fd);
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
