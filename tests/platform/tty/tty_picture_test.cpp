// The graphics screen in the terminal: fitting with the true aspect, scaling that keeps thin
// lines, the half-block cells and the sixel encoding (decoded back here).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/graph/framebuffer.h"
#include "platform/tty/tty_picture.h"

namespace nv::plat {
namespace {

Framebuffer Fb(int w, int h) {
  Framebuffer fb;
  fb.Resize(w, h);
  return fb;
}

TEST(TtyPicture, FitKeepsTheScreensShape) {
  struct Case {
    int fbW, fbH;
    Size room;
    double unitAspect;
    Size want;
  };
  const Case cases[] = {
      {640, 350, {800, 600}, 1.0, {800, 600}},   // EGA on square pixels: 4:3
      {640, 350, {1000, 600}, 1.0, {800, 600}},  // wide room: limited by the height
      {640, 350, {800, 900}, 1.0, {800, 600}},   // tall room: limited by the width
      {640, 480, {640, 480}, 1.0, {640, 480}},   // VGA
      {640, 350, {80, 48}, 1.0, {64, 48}},       // half blocks of 80×24 cells 1:2
      {640, 350, {80, 48}, 0.9, {71, 48}},       // cells a little wider than half their height
  };
  for (const auto& c : cases) {
    Framebuffer fb = Fb(c.fbW, c.fbH);
    EXPECT_EQ(FitPicture(fb, c.room, c.unitAspect), c.want) << c.fbW << "x" << c.fbH << " in " << c.room.width << "x"
                                                             << c.room.height;
  }
}

TEST(TtyPicture, ScalingDownKeepsOnePixelLinesAndAreas) {
  Framebuffer fb = Fb(64, 64);
  for (int y = 0; y < 64; ++y) fb.Set(10, y, 14);       // a one-pixel yellow line
  for (int y = 32; y < 64; ++y)
    for (int x = 32; x < 64; ++x) fb.Set(x, y, 4);      // a red quarter
  IndexedImage img = Resample(fb, 16, 16);
  ASSERT_EQ(img.width, 16);
  ASSERT_EQ(img.height, 16);
  for (int y = 0; y < 16; ++y) {
    EXPECT_EQ(img.at(2, y), 14) << y;  // the line survives at a quarter of the width
    EXPECT_EQ(img.at(5, y), 0) << y;
  }
  EXPECT_EQ(img.at(12, 12), 4);
  EXPECT_EQ(img.at(12, 3), 0);
  // The background is the most common colour, not colour 0: a blue screen with black text.
  Framebuffer blue = Fb(8, 8);
  for (auto& p : blue.pixels) p = 1;
  blue.Set(0, 0, 0);
  IndexedImage small = Resample(blue, 2, 2);
  EXPECT_EQ(small.at(0, 0), 0);
  EXPECT_EQ(small.at(1, 1), 1);
}

TEST(TtyPicture, HalfBlocksPairTwoPixelsACell) {
  Framebuffer fb = Fb(8, 6);  // square pixels
  for (int x = 0; x < 8; ++x) {
    fb.Set(x, 0, 12);  // row 0 light red over row 1 black
    fb.Set(x, 2, 9);   // rows 2 and 3 light blue
    fb.Set(x, 3, 9);
  }
  TermGrid g = BlockPicture(fb, 8, 3, 0.5);
  ASSERT_EQ(g.width, 8);
  ASSERT_EQ(g.height, 3);
  EXPECT_EQ(g.at(0, 0), (TermCell{U'▀', 12, 0}));
  EXPECT_EQ(g.at(1, 5), (TermCell{U' ', 9, 9}));
  EXPECT_EQ(g.at(2, 7), (TermCell{U' ', 0, 0}));
  // An EGA screen in a 100×30 terminal of 1:2 cells: 4:3 in the 60 rows of half blocks.
  TermGrid ega = BlockPicture(Fb(640, 350), 100, 30, 0.5);
  EXPECT_EQ(ega.width, 80);
  EXPECT_EQ(ega.height, 30);
}

// Reads a sixel sequence back into colour indices (255 where no pixel was set).
IndexedImage DecodeSixel(const std::string& s, int& paletteEntries) {
  IndexedImage img;
  std::size_t i = s.find('q');
  EXPECT_EQ(s.rfind("\x1bP", 0), 0u);
  EXPECT_EQ(s.substr(s.size() - 2), "\x1b\\");
  auto number = [&]() {
    int v = 0;
    while (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
    return v;
  };
  ++i;
  int x = 0, band = 0, colour = 0;
  paletteEntries = 0;
  while (i < s.size() - 2) {
    char c = s[i];
    if (c == '"') {
      ++i;
      number(); ++i; number(); ++i;
      img.width = number(); ++i;
      img.height = number();
      img.pixels.assign(static_cast<std::size_t>(img.width * img.height), 255);
    } else if (c == '#') {
      ++i;
      colour = number();
      if (s[i] == ';') {  // a palette entry: ;2;r;g;b
        ++i; number(); ++i; number(); ++i; number(); ++i; number();
        ++paletteEntries;
      }
    } else if (c == '$') {
      x = 0; ++i;
    } else if (c == '-') {
      x = 0; ++band; ++i;
    } else {
      int repeat = 1;
      if (c == '!') {
        ++i;
        repeat = number();
        c = s[i];
      }
      int bits = c - 63;
      EXPECT_TRUE(bits >= 0 && bits < 64) << "byte " << i;
      for (int r = 0; r < repeat; ++r, ++x)
        for (int k = 0; k < 6; ++k)
          if (bits & (1 << k)) {
            int y = band * 6 + k;
            EXPECT_TRUE(x < img.width && y < img.height) << x << "," << y;
            if (x < img.width && y < img.height) img.pixels[static_cast<std::size_t>(y * img.width + x)] = static_cast<std::uint8_t>(colour);
          }
      ++i;
    }
  }
  return img;
}

TEST(TtyPicture, SixelDecodesBackToThePicture) {
  std::mt19937 rng(350);
  IndexedImage img{37, 20, {}};  // 20 rows: the last band is cut at 2 rows
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      img.pixels.push_back(static_cast<std::uint8_t>(x > 25 ? 3 : rng() % 16));  // random, then a long run
  std::string sixel = SixelImage(img);
  int palette = 0;
  IndexedImage back = DecodeSixel(sixel, palette);
  EXPECT_EQ(palette, 16);
  ASSERT_EQ(back.width, img.width);
  ASSERT_EQ(back.height, img.height);
  EXPECT_EQ(back.pixels, img.pixels);
  EXPECT_NE(sixel.find("!11"), std::string::npos);  // the run of 11 columns is packed
}

TEST(TtyPicture, AnEmptyScreenIsASmallSixel) {
  IndexedImage img{640, 480, std::vector<std::uint8_t>(640 * 480, 0)};
  std::string sixel = SixelImage(img);
  int palette = 0;
  EXPECT_EQ(DecodeSixel(sixel, palette).pixels, img.pixels);
  // 80 bands of one run each, and the palette.
  EXPECT_LT(sixel.size(), 1500u);
}

TEST(TtyPicture, OnlyTheChangedCellsAreSentAgain) {
  IndexedImage before{40, 50, std::vector<std::uint8_t>(2000, 0)};
  IndexedImage after = before;
  EXPECT_TRUE(ChangedArea(before, after, 8, 20).empty());
  after.pixels[23 * 40 + 12] = 7;  // in the cell of columns 8..15, rows 20..39
  after.pixels[25 * 40 + 17] = 7;  // and in the next cell to the right
  EXPECT_EQ(ChangedArea(before, after, 8, 20), (PixelSpan{8, 20, 24, 40}));
  after.pixels[49 * 40 + 39] = 1;  // the last pixel: the patch ends with the image
  EXPECT_EQ(ChangedArea(before, after, 8, 20), (PixelSpan{8, 20, 40, 50}));
  IndexedImage part = ImagePart(after, {8, 20, 24, 40});
  ASSERT_EQ(part.width, 16);
  ASSERT_EQ(part.height, 20);
  EXPECT_EQ(part.at(4, 3), 7);
  EXPECT_EQ(part.at(9, 5), 7);
  EXPECT_EQ(part.at(0, 0), 0);
}

}  // namespace
}  // namespace nv::plat

namespace nv::plat {
namespace {

TEST(TtyPicture, KittyAndItermPicturesCarryThePngInBase64) {
  EXPECT_EQ(Base64("Man"), "TWFu");
  EXPECT_EQ(Base64("Ma"), "TWE=");
  EXPECT_EQ(Base64("M"), "TQ==");
  EXPECT_EQ(Base64(""), "");
  std::string png(10000, '\0');
  for (std::size_t i = 0; i < png.size(); ++i) png[i] = static_cast<char>(i * 7);
  const std::string kitty = KittyImage(png, 60, 24);
  // Chunks of at most 4096 characters; the first carries the command, the last m=0.
  std::string data;
  int chunks = 0;
  for (std::size_t at = 0; (at = kitty.find("\x1b_G", at)) != std::string::npos; ++chunks) {
    const std::size_t semi = kitty.find(';', at), end = kitty.find("\x1b\\", at);
    const std::string keys = kitty.substr(at + 3, semi - at - 3);
    EXPECT_LE(end - semi - 1, 4096u);
    if (chunks == 0) {
      EXPECT_EQ(keys.rfind("a=T,f=100,q=2,C=1,c=60,r=24,", 0), 0u) << keys;
    }
    const bool last = end + 2 == kitty.size();
    EXPECT_NE(keys.find(last ? "m=0" : "m=1"), std::string::npos) << keys;
    data += kitty.substr(semi + 1, end - semi - 1);
    at = end;
  }
  EXPECT_EQ(chunks, 4);
  EXPECT_EQ(data, Base64(png));
  const std::string iterm = ItermImage(png, 60, 24);
  EXPECT_EQ(iterm.rfind("\x1b]1337;File=inline=1;size=10000;width=60;height=24;preserveAspectRatio=1:", 0), 0u);
  EXPECT_EQ(iterm.substr(iterm.find(':') + 1), Base64(png) + "\a");
}

}  // namespace
}  // namespace nv::plat
