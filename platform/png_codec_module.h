// What the codec module (nv_png.so) hands the program: its entry point returns the table of
// the operations of png_codec.h. Only the module links libpng and zlib.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/png_codec.h"

namespace nv::plat {

inline constexpr const char* kPngModuleName = "nv_png.so";
inline constexpr const char* kPngTableName = "NvPngTable";

struct PngTable {
  // Appends the encoded file to `bytes`; false when libpng refused the picture.
  bool (*encode)(const PngPicture& picture, std::string& bytes);
  std::uint32_t (*crc32)(std::uint32_t crc, const std::uint8_t* data, std::size_t size);
};

}  // namespace nv::plat
