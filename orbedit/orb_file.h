// Reading and writing Orb.dat. Writing is a save of the whole file (platform/files/file_save.h), so
// the old file stays whole when anything fails.
#pragma once

#include <cstddef>
#include <string>

#include "orbedit/orb_table.h"
#include "platform/files/file_save.h"

namespace nv::orbedit {

inline constexpr const char* kOrbFileName = "Orb.dat";

enum class OrbReadResult {
  Read,         // the whole table was read
  Missing,      // no file: the table is 2.0° everywhere
  Shipped,      // no file here: the table is the shipped one (ShippedOrbFile)
  WrongLength,  // read what there was; cells after the end of a short file are 3.0°
  Error         // the file is there but cannot be read
};

struct OrbFileState {
  OrbReadResult result = OrbReadResult::Read;
  std::size_t length = 0;  // bytes in the file
};

OrbFileState ReadOrbFile(const std::string& path, OrbTable& table);
// The Orb.dat shipped with the programs ($NUVESTRA_DATA, else the data directory of the build):
// the table nuvestra reads when its directory holds none.
std::string ShippedOrbFile();
// Saves all 6727 bytes over path; on a failure the old file is unchanged and the result says why.
plat::FileWriteResult WriteOrbFile(const std::string& path, const OrbTable& table);

}  // namespace nv::orbedit
