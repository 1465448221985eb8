// Orb.dat on disk.
#include "orbedit/orb_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace nv::orbedit {

OrbFileState ReadOrbFile(const std::string& path, OrbTable& table) {
  OrbFileState state;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    table.bytes.fill(kEditorDefaultOrb);
    state.result = OrbReadResult::Missing;
    return state;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    state.result = OrbReadResult::Error;
    return state;
  }
  table.bytes.fill(kMainDefaultOrb);
  state.length = std::fread(table.bytes.data(), 1, table.bytes.size(), f);
  const bool failed = std::ferror(f) != 0;
  if (!failed && state.length == kOrbFileSize && std::fgetc(f) != EOF) state.length = kOrbFileSize + 1;
  std::fclose(f);
  if (failed) {
    state.result = OrbReadResult::Error;
    return state;
  }
  if (state.length != kOrbFileSize) {
    state.length = static_cast<std::size_t>(std::filesystem::file_size(path, ec));
    state.result = OrbReadResult::WrongLength;
  }
  return state;
}

bool WriteOrbFile(const std::string& path, const OrbTable& table) {
  const std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(table.bytes.data(), 1, table.bytes.size(), f) == table.bytes.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

}  // namespace nv::orbedit
