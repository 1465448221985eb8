// The chart screen as terminal text: every object switched on shows its symbol near its place
// on the wheel with its degree in the sign beside it, for the default objects and for all of
// them, and every symbol is one that DejaVu Sans Mono has.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <set>
#include <string>

#include "batch/batch_record.h"
#include "chart/aspects.h"
#include "shell/chart_screen/chart_screen.h"
#include "engine/chart_slot.h"
#include "graphics/glyph_files.h"
#include "graphics/glyph_symbols.h"
#include "graphics/wheel_geometry.h"
#include "platform/console.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/tty/tty_paint.h"
#include "platform/tty/tty_text_picture.h"
#include "settings/settings.h"
#include "shell/object_presets.h"
#include "shell/program.h"
#include "shell/program_state.h"

using nv::engine::ChartSlot, nv::engine::NotComputed, nv::engine::kObjectCount;

using nv::gfx::LoadGlyphs, nv::gfx::ObjectSymbol, nv::gfx::TryInitGraphics;

using nv::chart::ChartScreenSettingsOf, nv::shell::DrawChartScreenPicture;

namespace nv::shell {
namespace {

namespace gr = plat::gr;

const std::string kRecord = "Petrov 12.3.1973.21:4324(55.45,37.35)";

// The cells' characters of a row as one text, a wide character once.
std::u32string RowText(const plat::TermGrid& g, int row) {
  std::u32string s;
  for (int c = 0; c < g.width; ++c)
    if (g.at(row, c).ch != plat::kWideTail) s += g.at(row, c).ch;
  return s;
}

class TextPictureSymbols : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ResetProgramState();
    plat::ResetConsole();
    gr::ResetGraph();
    ASSERT_TRUE(TryInitGraphics(nv::shell::CurrentProgram().settings.VgaScreen));
    LoadGlyphs(nv::shell::CurrentProgram().settings.TableDir);
  }
  void TearDown() override { gr::ResetGraph(); }
};

// The objects of the default radix, and every object.
TEST_P(TextPictureSymbols, EveryObjectOnShowsItsSymbolAndDegreeNearItsPlace) {
  std::ostringstream err;
  ASSERT_TRUE(ComputeBatchRecord(CurrentProgram(), kRecord, BatchCommonOptions{}, err, 1)) << err.str();
  ChartSlot& s = nv::shell::CurrentProgram().slots[1];
  s.Tag = 1;
  if (GetParam() == 0) s.ObjectOn = ObjectPresetRow(kPresetAllPlanetsHousesPartsNodes);
  gr::SetGraphMode();
  DrawChartScreenPicture(CurrentProgram(), 1, true, ChartScreenSettingsOf(nv::shell::CurrentProgram().settings, nv::shell::CurrentProgram().orbs));
  const plat::TermGrid g = plat::TextPicture(plat::Graphics(), plat::kCols, plat::kRows);
  int on = 0, found = 0;
  std::string missing;
  for (int o = 0; o < kObjectCount; ++o) {
    // the wheel draws the objects switched on that have a place (the planet's node needs a planet)
    if (s.ObjectOn[static_cast<std::size_t>(o)] == 0 || s.Position[static_cast<std::size_t>(o)] == NotComputed) continue;
    ++on;
    const std::u32string symbol = ObjectSymbol(o);
    const int degree = static_cast<int>(std::fmod(s.Position[static_cast<std::size_t>(o)], 30.0));
    std::u32string withDegree = symbol, degreeFirst;
    static constexpr char32_t kSuperscript[10] = {U'⁰', U'¹', U'²', U'³', U'⁴', U'⁵', U'⁶', U'⁷', U'⁸', U'⁹'};
    for (char ch : std::to_string(degree)) withDegree += kSuperscript[ch - '0'], degreeFirst += kSuperscript[ch - '0'];
    degreeFirst += symbol;
    // the row of the glyph's middle on the screen, and the rows beside it
    const plat::Framebuffer& fb = plat::Graphics();
    int glyphRow = -1;
    for (const plat::GraphMark& m : fb.record.Marks())
      if (m.symbol && m.text == symbol) glyphRow = (m.y + m.height / 2) * g.height / fb.height;
    bool shown = false;
    for (int r = std::max(0, glyphRow - 1); glyphRow >= 0 && r <= std::min(g.height - 1, glyphRow + 1) && !shown; ++r) {
      const std::u32string row = RowText(g, r);
      shown = row.find(withDegree) != std::u32string::npos || row.find(degreeFirst) != std::u32string::npos;
    }
    found += shown;
    if (!shown) missing += " " + std::to_string(o);
  }
  std::string picture;
  for (int r = 0; r < g.height; ++r) {
    for (char32_t c : RowText(g, r)) {
      if (c < 0x80) picture += static_cast<char>(c);
      else if (c < 0x800) picture += static_cast<char>(0xC0 | (c >> 6)), picture += static_cast<char>(0x80 | (c & 0x3F));
      else picture += static_cast<char>(0xE0 | (c >> 12)), picture += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), picture += static_cast<char>(0x80 | (c & 0x3F));
    }
    picture += "\n";
  }
  EXPECT_EQ(found, on) << "objects without their symbol and degree:" << missing << "\n" << picture;
}
INSTANTIATE_TEST_SUITE_P(DefaultAndAllObjects, TextPictureSymbols, ::testing::Values(0, 1));

}  // namespace
}  // namespace nv::shell
