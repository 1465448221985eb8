// PNG encoding and CRC-32 through the codec module, loaded at the first call.
#include "platform/png_codec.h"

#include "platform/module_file.h"
#include "platform/png_codec_module.h"

namespace nv::plat {

namespace {

// Checks a picture's geometry, then encodes it through a table of function pointers that a
// separately loaded module supplies. Encoding and checksum fetch that table through one accessor
// and test it before use, so a module that did not load gives an empty string or an empty
// optional.
const ModuleTable<PngTable>& Module() { return OpenModuleTable<PngTable>(kPngModuleName, kPngTableName); }

bool RowsFit(const PngPicture& p) {
  if (p.width <= 0 || p.height <= 0 || (p.bitDepth != 1 && p.bitDepth != 8)) return false;
  // Bits round up to whole bytes: 10 pixels at 1 bit need (10 + 7) / 8 = 2 bytes, at 8 bits 10.
  const std::size_t least = (static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.bitDepth) + 7) / 8;
  return p.rowBytes >= least && p.rows.size() >= p.rowBytes * static_cast<std::size_t>(p.height) &&
         (!p.paletted || !p.palette.empty());
}

}  // namespace

std::string EncodePng(const PngPicture& picture, std::string* failure) {
  const auto fail = [failure](std::string why) {
    if (failure) *failure = std::move(why);
    return std::string{};
  };
  if (!RowsFit(picture)) return fail("the picture's rows do not fit its size");
  const ModuleTable<PngTable>& m = Module();
  if (!m.table) return fail("no codec module " + std::string(kPngModuleName) + ": " + m.failure);
  std::string bytes;
  if (!m.table->encode(picture, bytes)) return fail("the picture cannot be encoded");
  return bytes;
}

std::optional<std::uint32_t> Crc32(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  const ModuleTable<PngTable>& m = Module();
  if (!m.table) return std::nullopt;
  return m.table->crc32(crc, bytes.data(), bytes.size());
}

}  // namespace nv::plat
