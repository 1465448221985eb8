// The codec module: PNG files by libpng and CRC-32 by zlib, handed to the program as the table
// of platform/png_codec_module.h.
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <limits>
#include <vector>

#include "platform/png_codec_module.h"

namespace nv::plat {

namespace {

// Encode converts the palette to libpng colours, then Write drives libpng in its required order:
// header, palette, resolution, rows, end. Output reaches the caller's string through Append,
// behind any bytes already there. Crc works apart from this, on zlib. NvPngTable hands out both
// through one table.
void Append(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}
void NoFlush(png_structp) {}

// The libpng calls; a failure inside them jumps back to the setjmp, so nothing here owns memory.
bool Write(const PngPicture& p, const png_color* colours, int colourCount, std::string& bytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A later libpng error comes back to this setjmp with a nonzero value; the structures are then
  // freed and false is returned, with the bytes written so far left in the string.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, Append, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), p.bitDepth,
               p.paletted ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (p.paletted) png_set_PLTE(png, info, colours, colourCount);
  if (p.pixelsX != 0 || p.pixelsY != 0)
    png_set_pHYs(png, info, p.pixelsX, p.pixelsY, p.perMetre ? PNG_RESOLUTION_METER : PNG_RESOLUTION_UNKNOWN);
  png_write_info(png, info);
  for (int y = 0; y < p.height; ++y)
    png_write_row(png, const_cast<png_bytep>(p.rows.data() + static_cast<std::size_t>(y) * p.rowBytes));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool Encode(const PngPicture& p, std::string& bytes) {
  // Owned here, outside the frame that libpng jumps back into, so it is released after a failure
  // too.
  std::vector<png_color> colours(p.palette.size());
  // An entry of 0x102030 becomes red 0x10, green 0x20, blue 0x30; higher bits are dropped.
  for (std::size_t i = 0; i < p.palette.size(); ++i)
    colours[i] = png_color{static_cast<png_byte>(p.palette[i] >> 16), static_cast<png_byte>(p.palette[i] >> 8),
                           static_cast<png_byte>(p.palette[i])};
  return Write(p, colours.data(), static_cast<int>(colours.size()), bytes);
}

std::uint32_t Crc(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
  uLong c = crc;
  // The length zlib takes is a uInt, so longer data goes in pieces, each continuing from the last
  // value; size 0 returns crc unchanged.
  constexpr std::size_t kPiece = std::numeric_limits<uInt>::max();
  while (size > 0) {
    const std::size_t n = size < kPiece ? size : kPiece;
    c = ::crc32(c, data, static_cast<uInt>(n));
    data += n;
    size -= n;
  }
  return static_cast<std::uint32_t>(c);
}

constexpr PngTable kTable{Encode, Crc};

}  // namespace

}  // namespace nv::plat

// C linkage keeps the exported name unmangled; the table is static, so the pointer holds while the
// module is loaded.
extern "C" __attribute__((visibility("default"))) const nv::plat::PngTable* NvPngTable() { return &nv::plat::kTable; }
