// Fuzz target: the glyph files Z.img, P.img and Asp.img of any length and content (the input
// cut into the three at the places its first two bytes choose). Every glyph is 16 × 16 in its
// colour and shows the bits of its record, or the stand-in box where the file lacks it.
#include "graphics/glyph_files.h"
#include "graphics/wheel_geometry.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "tools/fuzz/fuzz_support.h"

using nv::engine::kObjectCount;

using nv::gfx::AspectGlyph, nv::gfx::LoadGlyphs, nv::gfx::ObjectGlyph, nv::gfx::ObjectGlyphColour,
      nv::gfx::SignGlyph, nv::gfx::TryInitGraphics, nv::gfx::kAspectGlyphCount,
      nv::gfx::kGlyphRecordBytes, nv::gfx::kGlyphSize, nv::gfx::kSignCount;

namespace nv::fuzz::glyph_files {

// The pixel (x, y) (from 0) of a record: word x, bit 15 − y.
bool RecordBit(std::string_view file, int record, int x, int y) {
  std::size_t at = static_cast<std::size_t>(record * kGlyphRecordBytes + 2 * x);
  if (file.size() < static_cast<std::size_t>((record + 1) * kGlyphRecordBytes)) {
    bool edge = x == 3 || x == 12;  // the stand-in: a box over rows 4..13 of columns 4..13
    return x >= 3 && x <= 12 && y >= 3 && y <= 12 && (edge || y == 3 || y == 12);
  }
  unsigned word = static_cast<unsigned char>(file[at]) | (static_cast<unsigned char>(file[at + 1]) << 8);
  return (word >> (15 - y)) & 1u;
}

void CheckGlyph(const plat::gr::Image& image, std::string_view file, int record, int colour) {
  NV_FUZZ_CHECK(image.width == kGlyphSize && image.height == kGlyphSize);
  NV_FUZZ_CHECK(image.pixels.size() == static_cast<std::size_t>(kGlyphSize * kGlyphSize));
  for (int y = 0; y < kGlyphSize; ++y)
    for (int x = 0; x < kGlyphSize; ++x)
      NV_FUZZ_CHECK(image.pixels[static_cast<std::size_t>(y * kGlyphSize + x)] ==
                    (RecordBit(file, record, x, y) ? colour : 0));
}

}  // namespace nv::fuzz::glyph_files

NV_FUZZ_TARGET(glyph_files) {
  using namespace nv;
  using fuzz::glyph_files::CheckGlyph;
  if (size < 2) return 0;
  std::string_view rest = fuzz::AsText(data + 2, size - 2);
  std::size_t cut1 = std::min<std::size_t>(rest.size(), data[0] * 4u);
  std::size_t cut2 = std::min<std::size_t>(rest.size(), cut1 + data[1] * 8u);
  std::string_view signs = rest.substr(0, cut1), objects = rest.substr(cut1, cut2 - cut1), aspects = rest.substr(cut2);

  const Settings settings;
  if (!plat::gr::GraphicsReady()) NV_FUZZ_CHECK(TryInitGraphics(settings.VgaScreen));
  {
    fuzz::InScratchDirectory here;
    fuzz::InScratchDirectory::Write("Z.img", signs);
    fuzz::InScratchDirectory::Write("P.img", objects);
    fuzz::InScratchDirectory::Write("Asp.img", aspects);
    LoadGlyphs(settings.TableDir);
  }
  for (int s = 1; s <= kSignCount; ++s) CheckGlyph(SignGlyph(s), signs, s - 1, 14);
  for (int o = 0; o < kObjectCount; ++o) CheckGlyph(ObjectGlyph(o), objects, o, ObjectGlyphColour(o));
  for (int k = 1; k <= kAspectGlyphCount; ++k)
    NV_FUZZ_CHECK(AspectGlyph(k).width == kGlyphSize && AspectGlyph(k).height == kGlyphSize);
  // Capturing leaves the place it draws in clear.
  for (int y = 0; y <= kGlyphSize + 1; ++y)
    for (int x = 0; x <= kGlyphSize + 1; ++x) NV_FUZZ_CHECK(plat::Graphics().Get(x, y) == 0);
  return 0;
}
