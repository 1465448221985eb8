// Captured images of the graphics driver: their size, capture and display.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/graph/graph_state.h"

namespace nv::plat::gr {

unsigned ImageSize(int x1, int y1, int x2, int y2) {
  const int w = std::abs(x2 - x1) + 1, h = std::abs(y2 - y1) + 1;
  constexpr int kHeader = 6;  // width, height and a reserved word
  constexpr int kPlanes = 4;  // 16 colours: four bit planes of whole bytes per row
  return static_cast<unsigned>(kHeader + kPlanes * h * ((w + 7) / 8));
}

Image GetImage(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Image img;
  img.width = x2 - x1 + 1;
  img.height = y2 - y1 + 1;
  img.pixels.resize(static_cast<std::size_t>(img.width * img.height));
  const Framebuffer& fb = Graphics();
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      img.pixels[static_cast<std::size_t>(y * img.width + x)] = fb.Get(x1 + x, y1 + y);
  if (!State().initialised) State().lastError = grNoInitGraph;
  return img;
}

namespace {
// Eight pixels at a time as one word (each byte a pixel), the colour bits of each kept.
constexpr std::uint64_t kColourBits = 0x0F0F0F0F0F0F0F0Full;
std::uint64_t Word(const std::uint8_t* at) {
  std::uint64_t w;
  std::memcpy(&w, at, sizeof w);
  return w;
}
void SetWord(std::uint8_t* at, std::uint64_t w) { std::memcpy(at, &w, sizeof w); }

// A row of `n` image pixels combined with a row of the screen by the write mode, a word of
// eight pixels at a time.
void PutRow(std::uint8_t* to, const std::uint8_t* from, int n, int op) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t c = Word(from + i) & kColourBits, p = Word(to + i);
    switch (op) {
      case XorPut: SetWord(to + i, p ^ c); break;
      case OrPut: SetWord(to + i, p | c); break;
      case AndPut: SetWord(to + i, p & c); break;
      case NotPut: SetWord(to + i, ~c & kColourBits); break;
      default: SetWord(to + i, c); break;
    }
  }
  for (; i < n; ++i) Combine(to[i], from[i], op);
}

// The screen offsets of a glyph's inked pixels and their colours before it was put, the
// first `count` of each; kept between calls so that a glyph costs no allocation but its mark's.
struct InkScratch {
  std::vector<std::uint32_t> at;
  std::vector<std::uint8_t> before;
  std::size_t count = 0;
  // Room for `pixels` more.
  void Start(std::size_t pixels) {
    count = 0;
    if (at.size() < pixels) at.resize(pixels);
    if (before.size() < pixels) before.resize(pixels);
  }
  void Add(std::size_t offset, std::uint8_t colour) {
    at[count] = static_cast<std::uint32_t>(offset);
    before[count++] = colour;
  }
};
InkScratch& Scratch() {
  thread_local InkScratch scratch;
  return scratch;
}

// Adds the non-zero pixels of a row: a word at a time, the bytes of ink found by their top bits.
void CollectInk(const std::uint8_t* from, const std::uint8_t* to, std::size_t row, int left, int right,
                InkScratch& ink) {
  int ix = left;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full, kTop = 0x8080808080808080ull;
    for (; ix + 8 <= right; ix += 8) {
      const std::uint64_t w = Word(from + ix);
      std::uint64_t inked = (((w & kLow7) + kLow7) | w) & kTop;  // the top bit of each non-zero byte
      while (inked != 0) {
        const int at = ix + std::countr_zero(inked) / 8;
        ink.Add(row + static_cast<std::size_t>(at), to[at]);
        inked &= inked - 1;
      }
    }
  }
  for (; ix < right; ++ix)
    if (from[ix] != 0) ink.Add(row + static_cast<std::size_t>(ix), to[ix]);
}
}  // namespace

void PutImage(int x, int y, const Image& image, int op) {
  if (!NeedGraphics()) return;
  Framebuffer& fb = Graphics();
  RecordImage(x, y, image, op);
  // The rows and columns of the image that fall on the screen.
  const int left = std::max(0, -x), right = std::min(image.width, fb.width - x);
  const int top = std::max(0, -y), bottom = std::min(image.height, fb.height - y);
  const bool symbol = !image.symbol.empty();
  InkScratch& ink = Scratch();
  ink.count = 0;
  if (symbol && left < right && top < bottom) ink.Start(static_cast<std::size_t>((right - left) * (bottom - top)));
  for (int iy = top; iy < bottom && left < right; ++iy) {
    const std::uint8_t* from = image.pixels.data() + static_cast<std::size_t>(iy * image.width);
    const auto row = static_cast<std::size_t>((y + iy) * fb.width + x);
    std::uint8_t* to = fb.pixels.data() + row;
    if (symbol) CollectInk(from, to, row, left, right, ink);
    PutRow(to + left, from + left, right - left, op);
  }
  if (!symbol) return;
  GraphMark mark;
  mark.x = x;
  mark.y = y;
  mark.width = image.width;
  mark.height = image.height;
  mark.symbol = true;
  mark.text = image.symbol;
  mark.note = image.note;
  mark.inkAt.assign(ink.at.begin(), ink.at.begin() + static_cast<std::ptrdiff_t>(ink.count));
  ink.before.resize(ink.count);  // the colours compared with a mark's are exactly those of its pixels
  RecordMark(std::move(mark), ink.before, op);
}

void RecordMark(GraphMark mark, const std::vector<std::uint8_t>& before, int mode) {
  Framebuffer& fb = Graphics();
  if (mode == XorPut && fb.record.RemoveCovered(mark, before)) return;
  mark.inkColour.reserve(mark.inkAt.size());
  for (auto at : mark.inkAt) mark.inkColour.push_back(fb.pixels[at]);
  fb.record.Add(std::move(mark), fb.pixels);
}

}  // namespace nv::plat::gr
