// The graphics screen: a framebuffer of 16 colours (EGA 640×350 or VGA 640×480) and the
// switch between the text screen and the graphics screen that the front ends show. Beside
// the pixels the framebuffer keeps the record of the text and glyphs drawn on it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graph/graph_record.h"

namespace nv::plat {

// The 16 standard EGA colours as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> kEgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

struct Framebuffer {
  int width = 640;
  int height = 350;
  // Width of one pixel over its height on a 4:3 screen: 640×350 gives 0.729, 640×480 gives 1.
  double pixelAspect = 350.0 * 4.0 / (640.0 * 3.0);
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(640 * 350, 0);  // colour 0..15
  GraphRecord record;  // where text and glyphs were drawn

  void Resize(int w, int h) {
    width = w;
    height = h;
    pixelAspect = static_cast<double>(h) * 4.0 / (static_cast<double>(w) * 3.0);
    pixels.assign(static_cast<std::size_t>(w * h), 0);
    record.Clear();
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint8_t Get(int x, int y) const { return Inside(x, y) ? pixels[static_cast<std::size_t>(y * width + x)] : 0; }
  void Set(int x, int y, std::uint8_t c) {
    if (Inside(x, y)) pixels[static_cast<std::size_t>(y * width + x)] = c & 15;
  }
};

// The page the graphics driver draws on: the one graphics screen of the program, or while a
// picture is drawn off the screen (graph_capture.h) that picture's page.
Framebuffer& Graphics();
// Draws on `page` from now on; null: on the screen again.
void SetActivePage(Framebuffer* page);

enum class DisplayMode { Text, Graphics };
DisplayMode CurrentMode();
void SetDisplayMode(DisplayMode mode);

}  // namespace nv::plat
