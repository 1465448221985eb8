// ReadFileHead: one read of the bytes wanted, never of the whole file.
#include "platform/files/file_head.h"

#include <cstdio>

#include "platform/files/cp866.h"

namespace nv::plat {

FileHead ReadFileHead(const std::filesystem::path& path, std::size_t limit) {
  FileHead head;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return head;
  head.bytes.resize(limit);
  const std::size_t n = std::fread(head.bytes.data(), 1, limit, f);
  head.bytes.resize(n);
  const bool failed = std::ferror(f) != 0;
  head.cut = !failed && n == limit && std::fgetc(f) != EOF;
  std::fclose(f);
  if (failed) return FileHead{};
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  head.size = ec ? n : size;
  head.read = true;
  return head;
}

std::string CutFileText(std::string_view name, std::uintmax_t size, std::size_t used) {
  return std::string("Файл "_cp) + std::string(name) + ": " + std::to_string(size) +
         std::string(" байт,\r\nпрочитаны первые "_cp) + std::to_string(used) + std::string(", остальные не читаются"_cp);
}

}  // namespace nv::plat
