// Captured images of the graphics driver: their size, capture and display.
#include <cstdlib>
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

void PutImage(int x, int y, const Image& image, int op) {
  if (!NeedGraphics()) return;
  Framebuffer& fb = Graphics();
  RecordImage(x, y, image, op);
  GraphMark mark;
  mark.x = x;
  mark.y = y;
  mark.width = image.width;
  mark.height = image.height;
  mark.symbol = true;
  std::vector<std::uint8_t> before;
  for (int iy = 0; iy < image.height; ++iy)
    for (int ix = 0; ix < image.width; ++ix) {
      const std::uint8_t c = image.pixels[static_cast<std::size_t>(iy * image.width + ix)];
      if (!image.symbol.empty() && c != 0 && fb.Inside(x + ix, y + iy)) {
        mark.inkAt.push_back(static_cast<std::uint32_t>((y + iy) * fb.width + x + ix));
        before.push_back(fb.Get(x + ix, y + iy));
      }
      Plot(fb, x + ix, y + iy, c, op);
    }
  if (image.symbol.empty()) return;
  mark.text = image.symbol;
  mark.note = image.note;
  RecordMark(std::move(mark), before, op);
}

void RecordMark(GraphMark mark, const std::vector<std::uint8_t>& before, int mode) {
  Framebuffer& fb = Graphics();
  if (mode == XorPut && fb.record.RemoveCovered(mark, before)) return;
  mark.inkColour.reserve(mark.inkAt.size());
  for (auto at : mark.inkAt) mark.inkColour.push_back(fb.pixels[at]);
  fb.record.Add(std::move(mark), fb.pixels);
}

}  // namespace nv::plat::gr
