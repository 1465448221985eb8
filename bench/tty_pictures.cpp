// The graphics screen for a terminal: the text picture (marks, Braille, shades) of a screen
// like the chart screen, and the bytes a window opened over it costs, against the half-block
// picture and the sixel picture of the same screen as peers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/console.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/headless/screen_dump.h"
#include "platform/text_screen.h"
#include "platform/tty/tty_paint.h"
#include "platform/tty/tty_picture.h"
#include "platform/tty/tty_text_picture.h"

namespace {

using namespace nv::plat;

// A 16×16 glyph standing for a symbol.
gr::Image Glyph(const std::u32string& symbol, std::uint8_t colour) {
  gr::Image img{16, 16, std::vector<std::uint8_t>(256, 0), symbol, {}};
  for (int k = 2; k < 14; ++k) {
    img.pixels[static_cast<std::size_t>(k * 16 + 8)] = colour;
    img.pixels[static_cast<std::size_t>(8 * 16 + k)] = colour;
  }
  return img;
}

// Rings, twelve hatched sectors with their signs, 31 glyphs, 60 aspect lines and the labels.
void DrawChartLikeScreen() {
  gr::ResetGraph();
  gr::InitGraph(false);
  constexpr int cx = 320, cy = 175;
  gr::SetColor(15);
  for (int r : {160, 200, 260}) gr::Ellipse(cx, cy, r, static_cast<int>(r * 0.73));
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    gr::Line(cx + static_cast<int>(200 * std::cos(a)), cy + static_cast<int>(146 * std::sin(a)),
             cx + static_cast<int>(260 * std::cos(a)), cy + static_cast<int>(190 * std::sin(a)));
  }
  for (int k = 0; k < 12; ++k) {
    const double a = (k + 0.5) * M_PI / 6;
    gr::SetFillPattern({0x00, 0x20, 0x00, 0x82, 0x00, 0x10, 0x04, 0x00}, 9 + k % 4);
    gr::FloodFill(cx + static_cast<int>(245 * std::cos(a)), cy + static_cast<int>(179 * std::sin(a)), 15);
    gr::PutImage(cx + static_cast<int>(230 * std::cos(a)) - 8, cy + static_cast<int>(168 * std::sin(a)) - 8,
                 Glyph(std::u32string(1, U'♈' + static_cast<char32_t>(k)), 14), gr::CopyPut);
  }
  for (int k = 0; k < 31; ++k) {
    const double a = k * 0.2;
    gr::PutImage(cx + static_cast<int>(180 * std::cos(a)) - 8, cy + static_cast<int>(131 * std::sin(a)) - 8,
                 Glyph(U"☉", static_cast<std::uint8_t>(9 + k % 7)), gr::XorPut);
  }
  for (int k = 0; k < 60; ++k) {
    gr::SetColor(9 + k % 6);
    const double a = k * 0.37, b = k * 1.13;
    gr::Line(cx + static_cast<int>(155 * std::cos(a)), cy + static_cast<int>(113 * std::sin(a)),
             cx + static_cast<int>(155 * std::cos(b)), cy + static_cast<int>(113 * std::sin(b)));
  }
  gr::SetColor(14);
  gr::OutTextXY(410, 0, " 1.3.2026 9h0m0s GMT");
  gr::OutTextXY(480, 15, "55.3000 Lt");
}

// The positions window: a framed black box with 16 lines of text and glyphs.
void OpenWindow() {
  gr::SetColor(10);
  gr::Rectangle(6, 6, 214, 329);
  gr::SetFillStyle(gr::FillStyle::Solid, 0);
  gr::Bar(7, 7, 213, 328);
  gr::SetColor(14);
  for (int row = 2; row <= 17; ++row) {
    gr::PutImage(9, 5 + 18 * row - 5, Glyph(U"☉", 14), gr::XorPut);
    gr::PutImage(43, 5 + 18 * row - 5, Glyph(U"♓", 14), gr::XorPut);
    gr::OutTextXY(73, 5 + 18 * row, "10gr46'53\" D-F");
  }
}

void BM_TextPicture(benchmark::State& state) {
  DrawChartLikeScreen();
  for (auto _ : state) benchmark::DoNotOptimize(TextPicture(Graphics(), kCols, kRows));
  state.counters["marks"] = static_cast<double>(Graphics().record.Marks().size());
}
BENCHMARK(BM_TextPicture)->Unit(benchmark::kMicrosecond);

void BM_HalfBlockPicture(benchmark::State& state) {
  DrawChartLikeScreen();
  for (auto _ : state) benchmark::DoNotOptimize(BlockPicture(Graphics(), kCols, kRows, 0.5));
}
BENCHMARK(BM_HalfBlockPicture)->Unit(benchmark::kMicrosecond);

void BM_SixelPicture(benchmark::State& state) {
  DrawChartLikeScreen();
  for (auto _ : state) benchmark::DoNotOptimize(SixelImage(Resample(Graphics(), 800, 594)));
}
BENCHMARK(BM_SixelPicture)->Unit(benchmark::kMicrosecond);

// The whole screen in text, then the window opened over it: the bytes of each.
void BM_TextPictureWindowRedraw(benchmark::State& state) {
  std::size_t first = 0, redraw = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DrawChartLikeScreen();
    TtyPainter painter;
    first = painter.Paint(TextPicture(Graphics(), kCols, kRows), 1, 1).size();
    OpenWindow();
    state.ResumeTiming();
    redraw = painter.Paint(TextPicture(Graphics(), kCols, kRows), 1, 1).size();
  }
  state.counters["screen_bytes"] = static_cast<double>(first);
  state.counters["window_bytes"] = static_cast<double>(redraw);
}
BENCHMARK(BM_TextPictureWindowRedraw)->Unit(benchmark::kMicrosecond);

void BM_KittyPicture(benchmark::State& state) {
  DrawChartLikeScreen();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = KittyImage(PngBytes(Graphics()), 80, 24).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_KittyPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
