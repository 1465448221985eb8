// PNG encoding and the CRC-32 checksum, through the codec module nv_png.so (libpng and zlib),
// loaded at the first picture or checksum (thread-safe), so that a run that needs neither
// never loads the two libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace nv::plat {

// A picture to encode: `height` rows of `rowBytes` bytes each, one after the other.
struct PngPicture {
  int width = 0;
  int height = 0;
  int bitDepth = 8;                        // bits a pixel: 1 or 8
  bool paletted = false;                   // the pixels index `palette`; else they are grey levels
  std::span<const std::uint32_t> palette;  // 0xRRGGBB a colour
  std::span<const std::uint8_t> rows;
  std::size_t rowBytes = 0;
  // The physical size of a pixel: pixelsX by pixelsY a metre, or (perMetre false) their
  // ratio only, the pixel aspect. Both 0: not written.
  std::uint32_t pixelsX = 0;
  std::uint32_t pixelsY = 0;
  bool perMetre = false;
};

// The PNG file of the picture; empty when it cannot be encoded (a picture whose rows do not
// fit its size, or no codec module, for the reason in *failure).
std::string EncodePng(const PngPicture& picture, std::string* failure = nullptr);

// The running CRC-32 (as zlib counts it, 0 to start) over `bytes` after `crc`; nothing when
// the codec module is missing.
std::optional<std::uint32_t> Crc32(std::uint32_t crc, std::span<const std::uint8_t> bytes);

}  // namespace nv::plat
