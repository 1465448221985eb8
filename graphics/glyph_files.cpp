// Reading the glyph files and capturing their pictures.
#include "graphics/glyph_files.h"

#include <string>
#include <vector>

#include "graphics/glyph_symbols.h"
#include "graphics/wheel_params.h"
#include "platform/files/data_files.h"
#include "platform/files/file_head.h"
#include "state/program_reset.h"

using nv::engine::kObjectCount;

namespace nv::gfx {

namespace gr = plat::gr;

namespace {
// Object glyph colours:                      Sun Moon Mer Ven Mar Jup Sat Ura Nep Plu Asc Dsc IC  MC  nodes
constexpr std::uint8_t kObjectColours[16] = {14, 9, 13, 10, 12, 13, 15, 13, 11, 12, 12, 12, 12, 12, 14, 14};
constexpr std::uint8_t kCuspColour = 15;    // objects 16..23
constexpr std::uint8_t kPointColour = 14;   // objects 24..30
constexpr std::uint8_t kSignColour = 14;

// The stand-in of a record the file does not hold: a 10×10 box outline in the middle.
std::vector<std::uint8_t> MissingRecord() {
  std::vector<std::uint8_t> rec(kGlyphRecordBytes, 0);
  for (int k = 3; k <= 12; ++k) {
    std::uint16_t word = (k == 3 || k == 12) ? 0x1FF8 : 0x1008;  // rows 4..13, or rows 4 and 13
    rec[static_cast<std::size_t>(2 * k)] = static_cast<std::uint8_t>(word & 0xFF);
    rec[static_cast<std::size_t>(2 * k + 1)] = static_cast<std::uint8_t>(word >> 8);
  }
  return rec;
}

// The records of a file, padded with stand-ins up to count records; only those are read, and
// when the file holds more, the text that says so goes to notices.
std::vector<std::uint8_t> ReadRecords(std::string_view name, std::string_view tableDir, int count,
                                      std::vector<std::string>& notices) {
  const auto full = static_cast<std::size_t>(count * kGlyphRecordBytes);
  std::vector<std::uint8_t> data;
  if (auto path = plat::FindDataFile(name, tableDir)) {
    const plat::FileHead head = plat::ReadFileHead(*path, full);
    data.assign(head.bytes.begin(), head.bytes.end());
    if (head.cut) notices.push_back(plat::CutFileText(name, head.size, full));
  }
  data.resize(data.size() / kGlyphRecordBytes * kGlyphRecordBytes);
  const std::vector<std::uint8_t> missing = MissingRecord();
  while (data.size() < full) data.insert(data.end(), missing.begin(), missing.end());
  return data;
}

template <std::size_t N>
void CaptureFile(std::string_view name, std::string_view tableDir, std::array<gr::Image, N>& images, int first,
                 int count, std::uint8_t (*colourOf)(int), std::u32string (*symbolOf)(int),
                 std::vector<std::string>& notices) {
  const std::vector<std::uint8_t> records = ReadRecords(name, tableDir, count, notices);
  gr::ClearDevice();
  for (int n = 0; n < count; ++n) {
    gr::Image& image = images[static_cast<std::size_t>(first + n)];
    image = CaptureGlyphRecord(&records[static_cast<std::size_t>(n * kGlyphRecordBytes)], colourOf(first + n));
    image.symbol = symbolOf(first + n);
  }
}

std::uint8_t SignColour(int) { return kSignColour; }
std::uint8_t AspectGlyphColour(int kind) { return AspectColour(kind, false); }
}  // namespace

GlyphImages& Glyphs() {
  static GlyphImages glyphs;
  return glyphs;
}
const gr::Image& ObjectGlyph(int object) { return Glyphs().objects[static_cast<std::size_t>(object)]; }
const gr::Image& SignGlyph(int sign) { return Glyphs().signs[static_cast<std::size_t>(sign)]; }
const gr::Image& AspectGlyph(int kind) { return Glyphs().aspects[static_cast<std::size_t>(kind)]; }

std::uint8_t ObjectGlyphColour(int object) {
  if (object < 16) return kObjectColours[object];
  return object <= 23 ? kCuspColour : kPointColour;
}

gr::Image CaptureGlyphRecord(const std::uint8_t* record, int colour) {
  for (int k = 1; k <= kGlyphSize; ++k) {
    const auto word = static_cast<std::uint16_t>(record[2 * (k - 1)] | (record[2 * (k - 1) + 1] << 8));
    for (int y = 1; y <= kGlyphSize; ++y)
      if (word & (1u << (16 - y))) gr::PutPixel(k, y, colour);
  }
  gr::Image image = gr::GetImage(1, 1, kGlyphSize, kGlyphSize);
  gr::PutImage(1, 1, image, gr::XorPut);  // erases the picture before the next one
  return image;
}

std::vector<std::string> LoadGlyphs(std::string_view tableDir) {
  std::vector<std::string> notices;
  CaptureFile("Z.img", tableDir, Glyphs().signs, 1, kSignCount, SignColour, SignSymbol, notices);
  CaptureFile("P.img", tableDir, Glyphs().objects, 0, kObjectCount, ObjectGlyphColour, ObjectSymbol, notices);
  CaptureFile("Asp.img", tableDir, Glyphs().aspects, 1, kAspectGlyphCount, AspectGlyphColour, AspectSymbol, notices);
  return notices;
}

namespace {
const state::ResetRegistration kStateReset{"glyphs", [] { Glyphs() = GlyphImages{}; }};
}  // namespace

}  // namespace nv::gfx
