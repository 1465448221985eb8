// Writing the screens to files for the headless front end and the tests.
#include "platform/headless/screen_dump.h"

#include <cmath>
#include <fstream>
#include <vector>

#include "platform/files/cp866.h"
#include "platform/png_codec.h"
#include "platform/tty/tty_text_picture.h"

namespace nv::plat {

// Builds each dump as a string in memory and then writes it to a file. DumpScreen ties these
// together: it takes the current screens from the program's shared state, writes text and
// attributes in either mode, and adds the picture and terminal text only in graphics mode. Text
// screen cells are counted from 1, terminal grid cells from 0.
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
      // High half first, so attribute 0x1E is written as "1E": background 1, foreground 14.
      out += hex[a >> 4];
      out += hex[a & 15];
    }
    out += '\n';
  }
  return out;
}

// The vertical density is fixed at 10000 and the horizontal one follows from the aspect: pixels
// half as wide as high (0.5) give 20000 per metre.
std::string PngBytes(const Framebuffer& fb) {
  // Pixel aspect as physical pixels per unit: x per metre / y per metre.
  return EncodePng({.width = fb.width, .height = fb.height, .bitDepth = 8, .paletted = true, .palette = kEgaPalette,
                    .rows = fb.pixels, .rowBytes = static_cast<std::size_t>(fb.width),
                    .pixelsX = static_cast<std::uint32_t>(std::lround(10000.0 / fb.pixelAspect)), .pixelsY = 10000});
}

bool WritePng(const std::string& path, const Framebuffer& fb) {
  const std::string bytes = PngBytes(fb);
  // Leaving before the file is opened keeps an existing picture from being emptied when encoding
  // fails.
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  // Closing flushes the buffer, so a late write error still shows in the result.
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
    // WritePng stands first so that it runs even when an earlier file failed.
    ok = WritePng(base + ".png", Graphics()) && ok;
    std::ofstream term(base + ".term", std::ios::binary);
    term << GridDump(TextPicture(Graphics(), kCols, kRows));
    ok = static_cast<bool>(term) && ok;
  }
  return ok;
}

}  // namespace nv::plat
