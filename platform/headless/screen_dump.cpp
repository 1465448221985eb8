// Writing the screens to files for the headless front end and the tests.
#include "platform/headless/screen_dump.h"

#include <png.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "platform/files/cp866.h"
#include "platform/tty/tty_text_picture.h"

namespace nv::plat {

std::string TextDump(const TextScreen& screen) {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) out += cp866::ByteToUtf8(screen.at(r, c).ch);
    out += '\n';
  }
  return out;
}

std::string AttrDump(const TextScreen& screen) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      std::uint8_t a = screen.at(r, c).attr;
      out += hex[a >> 4];
      out += hex[a & 15];
    }
    out += '\n';
  }
  return out;
}

std::string PngBytes(const Framebuffer& fb) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(
      png, &bytes,
      [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(fb.width), static_cast<png_uint_32>(fb.height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = static_cast<png_byte>(kEgaPalette[i] >> 16);
    palette[i].green = static_cast<png_byte>(kEgaPalette[i] >> 8);
    palette[i].blue = static_cast<png_byte>(kEgaPalette[i]);
  }
  png_set_PLTE(png, info, palette, 16);
  // Pixel aspect as physical pixels per unit: x per metre / y per metre.
  png_set_pHYs(png, info, static_cast<png_uint_32>(std::lround(10000.0 / fb.pixelAspect)), 10000,
               PNG_RESOLUTION_UNKNOWN);
  png_write_info(png, info);
  for (int y = 0; y < fb.height; ++y)
    png_write_row(png, const_cast<png_bytep>(fb.pixels.data() + static_cast<std::size_t>(y * fb.width)));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

bool WritePng(const std::string& path, const Framebuffer& fb) {
  const std::string bytes = PngBytes(fb);
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  out.close();
  return static_cast<bool>(out);
}

std::string GridDump(const TermGrid& grid) {
  std::string out;
  for (int r = 0; r < grid.height; ++r) {
    for (int c = 0; c < grid.width; ++c)
      if (grid.at(r, c).ch != kWideTail) cp866::AppendUtf8(out, grid.at(r, c).ch);
    out += '\n';
  }
  return out;
}

bool DumpScreen(const std::string& dir, const std::string& name) {
  std::string base = dir.empty() ? name : dir + "/" + name;
  std::ofstream txt(base + ".txt", std::ios::binary);
  txt << TextDump(Screen());
  std::ofstream attr(base + ".attr", std::ios::binary);
  attr << AttrDump(Screen());
  bool ok = static_cast<bool>(txt) && static_cast<bool>(attr);
  if (CurrentMode() == DisplayMode::Graphics) {
    ok = WritePng(base + ".png", Graphics()) && ok;
    std::ofstream term(base + ".term", std::ios::binary);
    term << GridDump(TextPicture(Graphics(), kCols, kRows));
    ok = static_cast<bool>(term) && ok;
  }
  return ok;
}

}  // namespace nv::plat
