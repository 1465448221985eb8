// Orb.dat on disk.
#include "orbedit/orb_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/files/file_save.h"

#ifndef NV_DATA_DIR
// Loads and saves the orb table as one file of raw bytes. ReadOrbFile reports its outcome in
// OrbFileState, and ShippedOrbFile only builds a path without checking that a file is there.
#define NV_DATA_DIR "data"
#endif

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
  // Has to precede the read, which overwrites only as many cells as the file holds.
  table.bytes.fill(kMainDefaultOrb);
  state.length = std::fread(table.bytes.data(), 1, table.bytes.size(), f);
  const bool failed = std::ferror(f) != 0;
  // One more byte tells an exact file from a longer one; the extra 1 then forces the WrongLength
  // branch, which takes the real size.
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

std::string ShippedOrbFile() {
  const char* env = std::getenv("NUVESTRA_DATA");
  // An empty NUVESTRA_DATA counts as unset.
  const std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::path(NV_DATA_DIR);
  return (dir / kOrbFileName).string();
}

plat::FileWriteResult WriteOrbFile(const std::string& path, const OrbTable& table) {
  return plat::SaveFile(path, std::span<const std::uint8_t>(table.bytes));
}

}  // namespace nv::orbedit
