// Looking up data files in the current, the table and the shipped data directory.
#include "platform/files/data_files.h"

#include <cstdlib>
#include <system_error>

#include "platform/files/cp866.h"

#ifndef NV_DATA_DIR
#define NV_DATA_DIR "data"
#endif

namespace nv::plat {

namespace fs = std::filesystem;

namespace {
bool SameNameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x < 0x80 && y < 0x80) {
      if (cp866::ToUpper(x) != cp866::ToUpper(y)) return false;
    } else if (x != y) {
      return false;
    }
  }
  return true;
}
}  // namespace

fs::path DirectoryPath(std::string_view dir) {
  std::string s = cp866::TextToUtf8(dir);
  for (char& c : s)
    if (c == '\\') c = '/';
  return fs::path(s);
}

std::string FullPathName(const fs::path& p) {
  std::error_code ec;
  const fs::path full = fs::absolute(p, ec);
  return (ec ? p : full.lexically_normal()).string();
}

std::optional<fs::path> FindInDirectory(const fs::path& dir, std::string_view name) {
  std::error_code ec;
  fs::path exact = dir / fs::path(std::string(name));
  if (fs::is_regular_file(exact, ec)) return exact;
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (SameNameNoCase(entry, name) && it->is_regular_file(ec)) return it->path();
  }
  return std::nullopt;
}

fs::path ShippedDataDir() {
  if (const char* env = std::getenv("NUVESTRA_DATA"); env && *env) return fs::path(env);
  return fs::path(NV_DATA_DIR);
}

std::optional<fs::path> FindDataFile(std::string_view name, std::string_view tableDir) {
  fs::path given = DirectoryPath(name);
  std::string leaf = given.filename().string();
  if (given.has_parent_path()) return FindInDirectory(given.parent_path(), leaf);
  if (auto p = FindInDirectory(fs::path("."), leaf)) return p;
  if (!tableDir.empty())
    if (auto p = FindInDirectory(DirectoryPath(tableDir), leaf)) return p;
  return FindInDirectory(ShippedDataDir(), leaf);
}

}  // namespace nv::plat
