// Looking up data files in the current, the table and the shipped data directory.
#include "platform/files/data_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

#include "platform/files/cp866.h"

#ifndef NV_DATA_DIR
#define NV_DATA_DIR "data"
#endif

namespace nv::plat {

namespace fs = std::filesystem;

namespace {
// Whether the name (a link followed) is a regular file.
bool IsRegularFile(const char* name) {
  struct stat st {};
  return ::stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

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
  std::size_t missing = 0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    fs::path exact = dir / fs::path(std::string(names[k]));
    if (IsRegularFile(exact.c_str()))
      found[k] = std::move(exact);
    else
      ++missing;
  }
  if (missing == 0) return found;
  // One pass over the entries with the system's own calls: no path is made of an entry until
  // its name is one looked for.
  const fs::path listed = dir.empty() ? fs::path(".") : dir;
  DIR* entries = ::opendir(listed.c_str());
  if (!entries) return found;
  while (missing > 0) {
    const dirent* entry = ::readdir(entries);
    if (!entry) break;
    const std::string_view name(entry->d_name);
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (found[k] || !SameNameNoCase(name, names[k])) continue;
      fs::path path = listed / fs::path(std::string(name));
      // A link counts by what it points to, as a file named as written does.
      if (entry->d_type == DT_REG || ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) && IsRegularFile(path.c_str()))) {
        found[k] = std::move(path);
        --missing;
      }
    }
  }
  ::closedir(entries);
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
