// Half-block and sixel pictures of the graphics screen for the terminal front end.
#include "platform/tty/tty_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nv::plat {

Size FitPicture(const Framebuffer& fb, Size room, double unitAspect) {
  // The picture's width over its height as it should look, and the same in room units.
  double shape = fb.width * fb.pixelAspect / fb.height;
  double shapeInUnits = shape / unitAspect;
  Size s{room.width, static_cast<int>(std::floor(room.width / shapeInUnits))};
  if (s.height > room.height) s = {static_cast<int>(std::floor(room.height * shapeInUnits)), room.height};
  s.width = std::clamp(s.width, 1, std::max(1, room.width));
  s.height = std::clamp(s.height, 1, std::max(1, room.height));
  return s;
}

IndexedImage Resample(const Framebuffer& fb, int w, int h) {
  IndexedImage out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), 0)};
  // The background: the colour of most pixels.
  std::array<std::size_t, 16> total{};
  for (auto p : fb.pixels) ++total[p & 15];
  auto background = static_cast<std::uint8_t>(std::max_element(total.begin(), total.end()) - total.begin());
  for (int y = 0; y < h; ++y) {
    // Source rows [y0, y1) and columns [x0, x1) under the target pixel (at least one).
    int y0 = static_cast<int>(static_cast<long long>(y) * fb.height / h);
    int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * fb.height / h));
    for (int x = 0; x < w; ++x) {
      int x0 = static_cast<int>(static_cast<long long>(x) * fb.width / w);
      int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * fb.width / w));
      std::array<int, 16> count{};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) ++count[fb.Get(sx, sy)];
      count[background] = 0;
      auto ink = std::max_element(count.begin(), count.end());
      out.pixels[static_cast<std::size_t>(y * w + x)] =
          *ink > 0 ? static_cast<std::uint8_t>(ink - count.begin()) : background;
    }
  }
  return out;
}

TermGrid BlockPicture(const Framebuffer& fb, int cols, int rows, double cellAspect) {
  // A half block is a unit twice as wide (relative to its height) as the cell.
  Size size = FitPicture(fb, {cols, rows * 2}, cellAspect * 2.0);
  size.height &= ~1;  // whole cells
  if (size.height < 2) size.height = 2;
  IndexedImage img = Resample(fb, size.width, size.height);
  TermGrid g(size.width, size.height / 2);
  for (int r = 0; r < g.height; ++r)
    for (int c = 0; c < g.width; ++c) {
      std::uint8_t upper = img.at(c, 2 * r), lower = img.at(c, 2 * r + 1);
      // One colour: a blank in that colour; two: the upper half block over the lower colour.
      g.at(r, c) = upper == lower ? TermCell{U' ', upper, upper} : TermCell{U'▀', upper, lower};
    }
  return g;
}

std::string SixelImage(const IndexedImage& image) {
  std::string out = "\x1bP0;1;0q";  // DCS: pixel aspect 1:1 (P1 0 with raster attributes), 0 bits leave pixels
  out += "\"1;1;" + std::to_string(image.width) + ";" + std::to_string(image.height);
  for (int c = 0; c < 16; ++c) {
    std::uint32_t rgb = kEgaPalette[static_cast<std::size_t>(c)];
    auto percent = [&](int shift) { return std::to_string((((rgb >> shift) & 0xFF) * 100 + 127) / 255); };
    out += "#" + std::to_string(c) + ";2;" + percent(16) + ";" + percent(8) + ";" + percent(0);
  }
  // Runs of one sixel character are written as "!count char" when that is shorter.
  auto emitRun = [&](char ch, int n) {
    if (n >= 4) {
      out += "!" + std::to_string(n) + ch;
    } else {
      out.append(static_cast<std::size_t>(n), ch);
    }
  };
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(image.width));
  for (int band = 0; band * 6 < image.height; ++band) {
    bool firstColour = true;
    for (int colour = 0; colour < 16; ++colour) {
      // The six-pixel columns of this colour in this band; the colour is skipped when unused.
      int last = -1;
      for (int x = 0; x < image.width; ++x) {
        std::uint8_t b = 0;
        for (int k = 0; k < 6; ++k) {
          int y = band * 6 + k;
          if (y < image.height && image.at(x, y) == colour) b = static_cast<std::uint8_t>(b | (1 << k));
        }
        bits[static_cast<std::size_t>(x)] = b;
        if (b) last = x;
      }
      if (last < 0) continue;
      if (!firstColour) out += "$";  // back to the start of the band for the next colour
      firstColour = false;
      out += "#" + std::to_string(colour);
      char run = 0;
      int n = 0;
      for (int x = 0; x <= last; ++x) {
        char ch = static_cast<char>(63 + bits[static_cast<std::size_t>(x)]);
        if (ch == run) {
          ++n;
          continue;
        }
        if (n) emitRun(run, n);
        run = ch;
        n = 1;
      }
      emitRun(run, n);
    }
    if ((band + 1) * 6 < image.height) out += "-";  // next band
  }
  out += "\x1b\\";
  return out;
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 3; ++k)
      v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

std::string KittyImage(std::string_view png, int cols, int rows) {
  constexpr std::size_t kChunk = 4096;
  const std::string data = Base64(png);
  std::string out;
  for (std::size_t at = 0; at < data.size() || at == 0; at += kChunk) {
    const bool more = at + kChunk < data.size();
    out += "\x1b_G";
    // The first chunk carries the command: transmit and show a PNG, no replies, cursor kept.
    if (at == 0)
      out += "a=T,f=100,q=2,C=1,c=" + std::to_string(cols) + ",r=" + std::to_string(rows) + ",";
    out += more ? "m=1;" : "m=0;";
    out += data.substr(at, kChunk);
    out += "\x1b\\";
  }
  return out;
}

std::string KittyDeleteAll() { return "\x1b_Ga=d,d=A,q=2\x1b\\"; }

std::string ItermImage(std::string_view png, int cols, int rows) {
  return "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) + ";width=" + std::to_string(cols) +
         ";height=" + std::to_string(rows) + ";preserveAspectRatio=1:" + Base64(png) + "\a";
}

PixelSpan ChangedArea(const IndexedImage& before, const IndexedImage& after, int cellW, int cellH) {
  PixelSpan span{after.width, after.height, 0, 0};
  for (int y = 0; y < after.height; ++y)
    for (int x = 0; x < after.width; ++x)
      if (before.at(x, y) != after.at(x, y)) {
        span.x0 = std::min(span.x0, x);
        span.y0 = std::min(span.y0, y);
        span.x1 = std::max(span.x1, x + 1);
        span.y1 = std::max(span.y1, y + 1);
      }
  if (span.empty()) return {};
  span.x0 -= span.x0 % cellW;
  span.y0 -= span.y0 % cellH;
  span.x1 = std::min(after.width, (span.x1 + cellW - 1) / cellW * cellW);
  span.y1 = std::min(after.height, (span.y1 + cellH - 1) / cellH * cellH);
  return span;
}

IndexedImage ImagePart(const IndexedImage& image, const PixelSpan& span) {
  IndexedImage part{span.x1 - span.x0, span.y1 - span.y0, {}};
  part.pixels.reserve(static_cast<std::size_t>(part.width * part.height));
  for (int y = span.y0; y < span.y1; ++y)
    for (int x = span.x0; x < span.x1; ++x) part.pixels.push_back(image.at(x, y));
  return part;
}

}  // namespace nv::plat
