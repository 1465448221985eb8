// ReadFileHead: one read of the bytes wanted, never of the whole file.
#include "platform/file_head.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/cp866.h"
#include "platform/regular_file.h"

namespace nv::plat {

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
  head.bytes.resize(limit);
  const std::size_t n = std::fread(head.bytes.data(), 1, limit, f);
  head.bytes.resize(n);
  const bool failed = std::ferror(f) != 0;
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
