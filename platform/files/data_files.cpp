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

std::vector<std::optional<fs::path>> FindEachInDirectory(const fs::path& dir, std::span<const std::string_view> names) {
  std::vector<std::optional<fs::path>> found(names.size());
  std::error_code ec;
  std::size_t missing = 0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    fs::path exact = dir / fs::path(std::string(names[k]));
    if (fs::is_regular_file(exact, ec))
      found[k] = std::move(exact);
    else
      ++missing;
  }
  if (missing == 0) return found;
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; missing > 0 && !ec && it != end;
       it.increment(ec)) {
    // The entry's name: what follows the last separator of its path (no path taken apart).
    const std::string& full = it->path().native();
    const std::string_view entry = std::string_view(full).substr(full.rfind('/') + 1);
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (found[k] || !SameNameNoCase(entry, names[k]) || !it->is_regular_file(ec)) continue;
      found[k] = it->path();
      --missing;
    }
  }
  return found;
}

std::optional<fs::path> FindInDirectory(const fs::path& dir, std::string_view name) {
  return std::move(FindEachInDirectory(dir, std::span<const std::string_view>(&name, 1)).front());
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
