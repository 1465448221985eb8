// Builds the CP866 glyph tables of the window front end from a Linux console font (PSF1 or
// PSF2 with a Unicode table, read uncompressed from stdin): for every CP866 byte it looks up
// the glyph of the byte's Unicode character (cp866::kToUnicode) and prints the 256 glyphs in
// CP866 order as a C++ array. Run through tools/make-vga-font.sh, which writes
// platform/vga_font_data.cpp; the output is committed, so the build never needs the font.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/cp866.h"

namespace {

struct PsfFont {
  int height = 0;                     // rows of a glyph; every glyph is 8 pixels wide
  std::vector<std::uint8_t> glyphs;   // height bytes per glyph, top row first, bit 7 = left
  std::map<char32_t, int> glyphOf;    // Unicode character -> glyph index
};

std::uint32_t Le32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<std::uint8_t>(s[at + static_cast<std::size_t>(k)]);
  return v;
}

// PSF1: 2-byte magic 36 04, mode (bit 0: 512 glyphs, bits 1-2: Unicode table), height; the
// table holds per glyph 16-bit characters, FFFE before a sequence, FFFF at the end.
bool ReadPsf1(const std::string& s, PsfFont& f) {
  int mode = static_cast<std::uint8_t>(s[2]);
  f.height = static_cast<std::uint8_t>(s[3]);
  int count = (mode & 1) ? 512 : 256;
  std::size_t bytes = static_cast<std::size_t>(count * f.height);
  if (s.size() < 4 + bytes || !(mode & 6)) return false;
  f.glyphs.assign(s.begin() + 4, s.begin() + 4 + static_cast<std::ptrdiff_t>(bytes));
  std::size_t at = 4 + bytes;
  for (int g = 0; g < count && at + 1 < s.size(); ++g) {
    bool inSequence = false;
    for (; at + 1 < s.size(); at += 2) {
      unsigned u = static_cast<std::uint8_t>(s[at]) | (static_cast<std::uint8_t>(s[at + 1]) << 8);
      if (u == 0xFFFF) { at += 2; break; }
      if (u == 0xFFFE) inSequence = true;
      else if (!inSequence && !f.glyphOf.count(u)) f.glyphOf[u] = g;
    }
  }
  return true;
}

// PSF2: 32-byte header (magic 72 B5 4A 86, version, header size, flags, count, bytes per
// glyph, height, width); the table holds per glyph UTF-8 characters, FE before a sequence,
// FF at the end.
bool ReadPsf2(const std::string& s, PsfFont& f) {
  if (s.size() < 32) return false;
  std::uint32_t header = Le32(s, 8), flags = Le32(s, 12), count = Le32(s, 16), size = Le32(s, 20);
  f.height = static_cast<int>(Le32(s, 24));
  if (Le32(s, 28) != 8 || size != static_cast<std::uint32_t>(f.height) || !(flags & 1)) return false;
  std::size_t bytes = static_cast<std::size_t>(count) * size;
  if (s.size() < header + bytes) return false;
  f.glyphs.assign(s.begin() + header, s.begin() + static_cast<std::ptrdiff_t>(header + bytes));
  std::size_t at = header + bytes;
  for (std::uint32_t g = 0; g < count && at < s.size(); ++g) {
    bool inSequence = false;
    while (at < s.size()) {
      auto b = static_cast<std::uint8_t>(s[at]);
      if (b == 0xFF) { ++at; break; }
      if (b == 0xFE) { inSequence = true; ++at; continue; }
      char32_t u = nv::cp866::DecodeUtf8(s, at);
      if (!inSequence && !f.glyphOf.count(u)) f.glyphOf[u] = static_cast<int>(g);
    }
  }
  return true;
}

// Characters the console fonts draw under a neighbouring code point.
constexpr std::pair<char32_t, char32_t> kStandIns[] = {
    {0x25BA, 0x25B6},  // ► black right-pointing pointer: the right-pointing triangle
    {0x25C4, 0x25C0},  // ◄ black left-pointing pointer: the left-pointing triangle
    {0x00A0, 0x0020},  // no-break space: the space
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_vga_font ARRAY_NAME < font.psf\n");
    return 2;
  }
  std::string s((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  PsfFont font;
  bool ok = s.size() >= 4 && static_cast<std::uint8_t>(s[0]) == 0x36 && static_cast<std::uint8_t>(s[1]) == 0x04
                ? ReadPsf1(s, font)
                : s.size() >= 4 && s.compare(0, 4, "\x72\xB5\x4A\x86") == 0 && ReadPsf2(s, font);
  if (!ok) {
    std::fprintf(stderr, "make_vga_font: not an 8-pixel-wide PSF font with a Unicode table\n");
    return 1;
  }
  std::printf("const std::uint8_t %s[256 * %d] = {\n", argv[1], font.height);
  for (int b = 0; b < 256; ++b) {
    char32_t u = nv::cp866::kToUnicode[static_cast<std::size_t>(b)];
    auto it = font.glyphOf.find(u);
    for (const auto& [wanted, standIn] : kStandIns)
      if (it == font.glyphOf.end() && u == wanted) it = font.glyphOf.find(standIn);
    if (it == font.glyphOf.end()) {
      std::fprintf(stderr, "make_vga_font: no glyph for CP866 %02X (U+%04X)\n", b, static_cast<unsigned>(u));
      return 1;
    }
    std::printf("    /* %02X U+%04X */", b, static_cast<unsigned>(u));
    for (int r = 0; r < font.height; ++r)
      std::printf(" 0x%02X,", font.glyphs[static_cast<std::size_t>(it->second * font.height + r)]);
    std::printf("\n");
  }
  std::printf("};\n");
  return 0;
}
