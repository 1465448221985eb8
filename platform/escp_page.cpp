// Rendering an ESC/P stream to a page picture.
#include "platform/escp_page.h"

#include <algorithm>

#include "platform/vga_font.h"

namespace nv::plat {

namespace {
constexpr int kUnitsPerInch = 180;        // horizontal position unit
constexpr int kDotsPerInchAcross = 90;    // picture columns
constexpr int kLineUnitsPerInch = 216;    // vertical position unit
constexpr int kDotsPerInchDown = 72;      // picture rows: one per pin
constexpr int kPageWidthUnits = 1536;     // 8.53 inches: the 768 columns of 90 dpi of the chart print fit
constexpr int kCharUnits = 18;            // 10 characters per inch
constexpr int kDefaultSpacing = 36;       // 1/6 inch
constexpr std::uint8_t kPaper = 15, kInk = 0;

// Horizontal units per column of the bit-image densities (ESC * m).
int ColumnUnits2(int mode) {  // in half units, so that 120 dpi columns are whole numbers
  switch (mode) {
    case 0: return 6;   // 60 dpi
    case 1: case 2: return 3;   // 120 dpi
    case 3: return 2;   // 240 dpi (rounded up)
    case 4: return 5;   // 80 dpi (rounded up)
    default: return 4;  // 6: 90 dpi
  }
}

struct Page {
  int width = kPageWidthUnits * kDotsPerInchAcross / kUnitsPerInch;
  std::vector<std::vector<std::uint8_t>> rows;  // ink marks, grown as the paper moves on
  void Dot(int x, int y) {
    if (x < 0 || x >= width || y < 0) return;
    while (static_cast<int>(rows.size()) <= y) rows.emplace_back(static_cast<std::size_t>(width), 0);
    rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 1;
  }
};
}  // namespace

Framebuffer RenderEscpPage(const std::vector<std::uint8_t>& b) {
  Page page;
  int x2 = 0;  // horizontal position in half units
  int y = 0;   // vertical position in 1/216 inch
  int spacing = kDefaultSpacing;
  // Past the right margin the printer goes on at the start of the next line.
  auto wrapAt = [&](int units2) {
    if ((x2 + units2) / 2 * kDotsPerInchAcross / kUnitsPerInch > page.width) {
      x2 = 0;
      y += spacing;
    }
  };
  auto column = [&](std::uint8_t bits) {
    const int px = x2 / 2 * kDotsPerInchAcross / kUnitsPerInch, py = y * kDotsPerInchDown / kLineUnitsPerInch;
    for (int k = 0; k < 8; ++k)
      if (bits & (0x80 >> k)) page.Dot(px, py + k);
  };
  auto image = [&](std::size_t at, int count, int units2) {
    for (int c = 0; c < count && at + static_cast<std::size_t>(c) < b.size(); ++c) {
      wrapAt(units2);
      column(b[at + static_cast<std::size_t>(c)]);
      x2 += units2;
    }
  };
  for (std::size_t i = 0; i < b.size();) {
    const std::uint8_t c = b[i];
    if (c == 27 && i + 1 < b.size()) {
      const std::uint8_t cmd = b[i + 1];
      if (cmd == '@') {
        spacing = kDefaultSpacing;
        i += 2;
      } else if (cmd == '2') {
        spacing = kDefaultSpacing;
        i += 2;
      } else if (cmd == '3' && i + 2 < b.size()) {
        spacing = b[i + 2];
        i += 3;
      } else if (cmd == '*' && i + 4 < b.size()) {
        const int n = b[i + 3] | (b[i + 4] << 8);
        image(i + 5, n, ColumnUnits2(b[i + 2]));
        i += 5 + static_cast<std::size_t>(n);
      } else if (cmd == 'K' && i + 3 < b.size()) {
        const int n = b[i + 2] | (b[i + 3] << 8);
        image(i + 4, n, ColumnUnits2(0));
        i += 4 + static_cast<std::size_t>(n);
      } else {
        i += 2;  // a command this page does not need
      }
      continue;
    }
    if (c == '\r') {
      x2 = 0;
    } else if (c == '\n') {
      y += spacing;
    } else if (c >= 0x20) {
      wrapAt(2 * kCharUnits);
      const std::uint8_t* glyph = VgaGlyph8(c);
      const int px = x2 / 2 * kDotsPerInchAcross / kUnitsPerInch, py = y * kDotsPerInchDown / kLineUnitsPerInch;
      for (int gy = 0; gy < kGlyph8Height; ++gy)
        for (int gx = 0; gx < kGlyphWidth; ++gx)
          if (GlyphPixel(glyph, gx, gy)) page.Dot(px + gx, py + gy);
      x2 += 2 * kCharUnits;
    }
    ++i;
  }
  Framebuffer fb;
  const int height = std::max(1, static_cast<int>(page.rows.size()) + 8);
  fb.Resize(page.width, height);
  fb.pixelAspect = static_cast<double>(kDotsPerInchDown) / kDotsPerInchAcross;  // a dot is 1/90" by 1/72"
  std::fill(fb.pixels.begin(), fb.pixels.end(), kPaper);
  for (std::size_t r = 0; r < page.rows.size(); ++r)
    for (std::size_t x = 0; x < page.rows[r].size(); ++x)
      if (page.rows[r][x]) fb.pixels[r * static_cast<std::size_t>(fb.width) + x] = kInk;
  return fb;
}

}  // namespace nv::plat
