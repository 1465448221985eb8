// The picture of a printed page: the ESC/P stream is followed as a 9-pin printer follows it,
// every dot and every pixel of the draft font becoming ink on a 360 dpi page.
#include "platform/printer/printer_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/file_save.h"
#include "platform/png_codec.h"
#include "platform/vga_font.h"

namespace nv::plat {

namespace {

constexpr std::uint8_t kEsc = 27, kCr = 13, kLf = 10;

// Vertical positions are counted in 1/1080 inch, a unit both 1/216 and 1/360 inch divide.
constexpr int kUnitsPerPixel = 1080 / kPageDpi;   // 3
constexpr int kUnitsPer216 = 1080 / 216;          // 5: ESC 3 n spaces lines by n/216 inch
constexpr int kSixthInch = 1080 / 6;              // ESC 2 and the spacing after a reset
constexpr int kPinPitch = kPageDpi / 72;          // 5 pixels from one pin to the next (1/72 inch)
constexpr int kDotSize = kPinPitch;               // a dot is as wide as the pins are apart
constexpr int kCharPitch = kPageDpi / 10;         // 36 pixels: 10 characters per inch
constexpr int kFontScaleX = 4, kFontScaleY = 3;   // the 8×16 font cell to 32×48 pixels
constexpr int kFontRaise = 2 * kFontScaleY;       // font row 2 (the capitals' top) on the top pin
constexpr int kMargin = kPageDpi / 4;             // paper left around the print
constexpr int kLineWidth = kPageDpi * 136 / 10;   // a wide carriage: 13.6 inches, 136 characters

// Pixels from one bit-image column to the next for the densities of ESC * m.
int ColumnPitch(int mode) {
  switch (mode) {
    case 0: return kPageDpi / 60;  // single density, 60 dpi
    case 1:
    case 2: return kPageDpi / 120;  // double density, 120 dpi
    case 5: return kPageDpi / 72;   // plotter, 72 dpi
    case 6: return kPageDpi / 90;   // CRT II, 90 dpi
    default: return kPageDpi / 60;
  }
}

struct Mark {
  int x, y, w, h;  // pixels from the top left of the printable area (y may be above it)
};

// Follows the stream and collects the inked rectangles.
class PrintHead {
 public:
  explicit PrintHead(std::span<const std::uint8_t> s) : s_(s) {}

  std::vector<Mark> Run() {
    while (at_ < s_.size()) {
      const std::uint8_t b = s_[at_++];
      if (b == kEsc) Command();
      else if (b == kCr) x_ = 0;
      else if (b == kLf) y_ += spacing_;
      else if (b >= 32 && b != 127) Character(b);
    }
    return std::move(marks_);
  }

 private:
  int Next() { return at_ < s_.size() ? s_[at_++] : 0; }

  void Command() {
    switch (Next()) {
      case '@': spacing_ = kSixthInch; break;
      case '2': spacing_ = kSixthInch; break;
      case '3': spacing_ = kUnitsPer216 * Next(); break;
      case 'K': BitImage(ColumnPitch(0)); break;
      case 'L': BitImage(ColumnPitch(1)); break;
      case '*': BitImage(ColumnPitch(Next())); break;
      default: break;
    }
  }

  void BitImage(int pitch) {
    const int lo = Next(), hi = Next();
    const int n = lo + 256 * hi;
    for (int c = 0; c < n && at_ < s_.size(); ++c) {
      const std::uint8_t column = s_[at_++];
      Advance(pitch);
      const int top = y_ / kUnitsPerPixel;
      for (int k = 0; k < 8; ++k)
        if (column & (0x80 >> k)) marks_.push_back({x_, top + k * kPinPitch, kDotSize, kDotSize});
      x_ += pitch;
    }
  }

  // What does not fit on the line any more goes on at the start of the next one.
  void Advance(int width) {
    if (x_ + width <= kLineWidth) return;
    x_ = 0;
    y_ += spacing_;
  }

  void Character(std::uint8_t ch) {
    const std::uint8_t* glyph = VgaGlyph16(ch);
    Advance(kCharPitch);
    const int top = y_ / kUnitsPerPixel - kFontRaise;
    for (int gy = 0; gy < kGlyph16Height; ++gy)
      for (int gx = 0; gx < kGlyphWidth; ++gx)
        if (GlyphPixel(glyph, gx, gy))
          marks_.push_back({x_ + gx * kFontScaleX, top + gy * kFontScaleY, kFontScaleX, kFontScaleY});
    x_ += kCharPitch;
  }

  std::span<const std::uint8_t> s_;
  std::size_t at_ = 0;
  int x_ = 0;                 // pixels
  int y_ = 0;                 // 1/1080 inch
  int spacing_ = kSixthInch;  // 1/1080 inch
  std::vector<Mark> marks_;
};

}  // namespace

PrinterPage RenderPrinterPage(std::span<const std::uint8_t> stream) {
  const std::vector<Mark> marks = PrintHead(stream).Run();
  int minY = 0, maxX = 0, maxY = 0;
  for (const Mark& m : marks) {
    minY = std::min(minY, m.y);
    maxX = std::max(maxX, m.x + m.w);
    maxY = std::max(maxY, m.y + m.h);
  }
  PrinterPage page;
  page.width = maxX + 2 * kMargin;
  page.height = maxY - minY + 2 * kMargin;
  page.ink.assign(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height), 0);
  for (const Mark& m : marks)
    for (int y = m.y; y < m.y + m.h; ++y)
      for (int x = m.x; x < m.x + m.w; ++x)
        page.ink[static_cast<std::size_t>((y - minY + kMargin) * page.width + x + kMargin)] = 1;
  return page;
}

bool WritePrinterPagePng(const std::string& path, const PrinterPage& page, std::string* reason) {
  const auto fail = [reason](std::string why) {
    if (reason) *reason = std::move(why);
    return false;
  };
  if (page.width <= 0 || page.height <= 0) return fail("the page is empty");
  // One bit a pixel, 1 white paper, the rows packed from the top bit.
  const std::size_t rowBytes = static_cast<std::size_t>((page.width + 7) / 8);
  std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(page.height), 0xFF);
  for (int y = 0; y < page.height; ++y) {
    std::uint8_t* row = rows.data() + static_cast<std::size_t>(y) * rowBytes;
    for (int x = 0; x < page.width; ++x)
      if (page.ink[static_cast<std::size_t>(y * page.width + x)])
        row[x / 8] = static_cast<std::uint8_t>(row[x / 8] & ~(0x80 >> (x % 8)));
  }
  constexpr std::uint32_t kPixelsPerMetre = 14173;  // 360 dpi
  const PngPicture picture{.width = page.width, .height = page.height, .bitDepth = 1, .paletted = false,
                           .palette = {}, .rows = rows, .rowBytes = rowBytes, .pixelsX = kPixelsPerMetre,
                           .pixelsY = kPixelsPerMetre, .perMetre = true};
  std::string failure;
  const std::string encoded = EncodePng(picture, &failure);
  if (encoded.empty()) return fail("the picture cannot be encoded: " + failure);
  const FileWriteResult saved = SaveFile(path, std::string_view(encoded));
  return saved.ok || fail(saved.reason);
}

}  // namespace nv::plat
