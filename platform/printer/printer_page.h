// What a 9-pin dot-matrix printer puts on paper for an ESC/P byte stream, as a picture of the
// page at 360 dots per inch: text in the draft font at 10 characters per inch, bit images,
// line spacing, carriage return and line feed. For users without such a printer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace nv::plat {

inline constexpr int kPageDpi = 360;

struct PrinterPage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> ink;  // one byte per pixel, row by row: 1 ink, 0 paper
  bool Ink(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && ink[static_cast<std::size_t>(y * width + x)] != 0;
  }
};

// The page the stream prints: it starts at the top left of the printable area, with a margin of
// paper around what was printed. The commands understood are ESC @ (reset), ESC 2 (1/6 inch
// line spacing), ESC 3 n (n/216 inch), ESC K and ESC * (bit images of 8 dots a column), CR and
// LF; other control bytes are skipped. A line longer than a wide carriage (13.6 inches) goes
// on at the start of the next line.
PrinterPage RenderPrinterPage(std::span<const std::uint8_t> stream);

// A 1-bit grey PNG (black ink on white) with its resolution recorded, saved whole (SaveFile);
// false, with an older picture left as it was and the reason in *reason when asked, when it
// cannot be written.
bool WritePrinterPagePng(const std::string& path, const PrinterPage& page, std::string* reason = nullptr);

}  // namespace nv::plat
