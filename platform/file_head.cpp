// ReadFileHead: one read of the bytes wanted, never of the whole file.
#include "platform/file_head.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp866.h"

namespace nv::plat {

namespace {
constexpr std::size_t kFirstRead = 1 << 16;  // where the file's length is not known
}  // namespace

FileHead ReadFileHead(const std::filesystem::path& path, std::size_t limit) {
  FileHead head;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return head;
  // The buffer starts at the file's own length and grows only while there is more: a small
  // file in a format of a large limit costs its length, not the limit (a file whose length
  // the system does not tell, or that grows, is read on in doubling steps).
  std::error_code sizeError;
  const std::uintmax_t told = std::filesystem::file_size(path, sizeError);
  std::size_t want = std::min<std::size_t>(limit, sizeError ? kFirstRead : std::max<std::uintmax_t>(told, 1));
  head.bytes.resize(want);
  std::size_t n = std::fread(head.bytes.data(), 1, want, f);
  while (n == want && want < limit && std::ferror(f) == 0) {
    const int c = std::fgetc(f);
    if (c == EOF) break;
    want = std::min(limit, want * 2);
    head.bytes.resize(want);
    head.bytes[n++] = static_cast<char>(c);
    n += std::fread(head.bytes.data() + n, 1, want - n, f);
  }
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
