// A try-out program for the front ends: shows every CP866 character and every colour, echoes
// the code of each key pressed, draws a test picture on the graphics screen (G), rings a tone
// (T) and ends with Alt-X. Build and run with tools/front-end-demo.sh [--backend tty|window].
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/graph/framebuffer.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/vga_font.h"

using namespace nv;

namespace {

// Rectangles and frames are given column first, while at() and the write calls take row first, so
// the rows run 3..10 for characters, 13..20 for colours and 21..24 for the key frame.
void DrawText() {
  plat::FillRect(1, 1, plat::kCols, plat::kRows, 0xB2, 0x00);
  // The literals are split after \x01 because a hex escape takes in every hex digit that follows:
  // "\x01F2" would be one number.
  plat::FlexWrite(" \x01" "F2\x01-Включение \x01" "G\x01-Графика \x01" "T\x01-Тон \x01" "Alt-X\x01-Выход"_cp, 1, 1, 0x70, 0x74);
  for (int b = 0; b < 256; ++b)
    plat::Screen().at(3 + b / 32, 3 + (b % 32) * 2) = {static_cast<std::uint8_t>(b), 0x1E};
  for (int attr = 0; attr < 256; ++attr) {
    // Two cells per attribute, a letter and a solid block: attribute 0x1E (30) lands in row 13,
    // columns 63 and 64.
    plat::Screen().at(13 + attr / 32, 3 + (attr % 32) * 2) = {'A', static_cast<std::uint8_t>(attr)};
    plat::Screen().at(13 + attr / 32, 4 + (attr % 32) * 2) = {0xDB, static_cast<std::uint8_t>(attr)};
  }
  plat::DrawFrame(10, 21, 70, 24, 0x1F, 0x1E, " Клавиша "_cp);
  plat::FillRect(11, 22, 69, 23, ' ', 0x1F);
}

void DrawPicture() {
  plat::Framebuffer& fb = plat::Graphics();
  std::fill(fb.pixels.begin(), fb.pixels.end(), 0);
  // Circles that are round on a 4:3 screen: x radius = y radius / pixelAspect.
  for (int r = 40; r <= 160; r += 40) {
    double ry = r * fb.height / 480.0, rx = ry / fb.pixelAspect;
    // Steps of a tenth of a degree move at most about 0.28 pixel at radius 160 on 480 lines, so
    // the outline has no gaps.
    for (int a = 0; a < 3600; ++a) {
      double t = a * M_PI / 1800.0;
      fb.Set(fb.width / 2 + static_cast<int>(std::lround(rx * std::cos(t))),
             fb.height / 2 + static_cast<int>(std::lround(ry * std::sin(t))), static_cast<std::uint8_t>(9 + r / 40));
    }
  }
  for (int x = 0; x < fb.width; ++x) {
    fb.Set(x, 0, 15);
    fb.Set(x, fb.height - 1, 15);
  }
  for (int y = 0; y < fb.height; ++y) {
    fb.Set(0, y, 15);
    fb.Set(fb.width - 1, y, 15);
  }
  for (int c = 0; c < 16; ++c)
    for (int y = 10; y < 40; ++y)
      for (int x = 10 + c * 20; x < 28 + c * 20; ++x) fb.Set(x, y, static_cast<std::uint8_t>(c));
  std::string_view text = "Радикс: Солнце 10°15' Овен"_cp;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The text is already CP866, one byte per character, so the byte index also gives the glyph's
    // column, 8 pixels apart.
    const std::uint8_t* g = plat::VgaGlyph8(static_cast<std::uint8_t>(text[i]));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (plat::GlyphPixel(g, x, y)) fb.Set(10 + static_cast<int>(i) * 8 + x, fb.height - 20 + y, 14);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  plat::FrontEndOptions fe;
  if (auto err = plat::TakeFrontEndOptions(args, fe)) {
    std::fprintf(stderr, "demo: %s\n", err->c_str());
    return 2;
  }
  // Looked for only after the front end's options have been taken, and only as the first word left
  // in args.
  bool vga = !args.empty() && args[0] == "--vga";
  std::string error;
  auto backend = plat::CreateBackend(fe, error);
  if (!backend) {
    std::fprintf(stderr, "demo: %s\n", error.c_str());
    return 1;
  }
  plat::InstallBackend(std::move(backend));
  if (vga) plat::Graphics().Resize(640, 480);
  DrawText();
  plat::HideCursor();
  for (;;) {
    // The clock of the main screen: rewritten every 10 ms while no key is waiting.
    while (plat::CurrentMode() == plat::DisplayMode::Text && !plat::KeyPressed()) {
      plat::DateTime t = plat::LocalNow();
      char clock[64];
      // Always 21 characters for a four-digit year, so each write covers the one before it.
      std::snprintf(clock, sizeof clock, " %04d-%02d-%02d %02d:%02d:%02d ", t.year, t.month, t.day, t.hour, t.minute,
                    t.second);
      plat::FastWriteKeepAttr(clock, 2, 31);
      plat::WaitForKey(10);
    }
    std::uint16_t k = plat::ReadKey();
    // The clock loop is skipped in graphics mode, so ReadKey waits here. Whatever key comes, Alt-X
    // included, only brings back the text screen and is not echoed.
    if (plat::CurrentMode() == plat::DisplayMode::Graphics) {
      plat::SetDisplayMode(plat::DisplayMode::Text);
      continue;
    }
    if (k == key::AltX) {
      plat::FillRect(1, 1, plat::kCols, plat::kRows, ' ', 0x07);
      plat::ExitProgram(0);
    }
    if (k == key::Typed(U'g') || k == key::Typed(U'G')) {
      // Drawn before the switch, so the picture is complete when the mode changes.
      DrawPicture();
      plat::SetDisplayMode(plat::DisplayMode::Graphics);
      continue;
    }
    // No continue here: unlike G, the key is still echoed below.
    if (k == key::Typed(U't') || k == key::Typed(U'T')) plat::Tone(880, 200);
    char text[80];
    // The name is padded to 20 characters so that a short one wipes out the rest of a longer one
    // shown before.
    std::snprintf(text, sizeof text, "0x%04X  %-20s", k, key::Name(k).c_str());
    plat::FastWrite(text, 22, 13, 0x1F);
  }
}
