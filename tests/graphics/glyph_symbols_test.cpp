// The symbols of the glyphs on terminal text: every one is in DejaVu Sans Mono, as fontconfig
// reports the font's characters, and no two objects or aspects share a symbol.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/chart_slot.h"
#include "graphics/glyph_symbols.h"

using nv::engine::Fortune, nv::engine::Moon, nv::engine::PlanetNode, nv::engine::Pluto,
      nv::engine::Proserpina, nv::engine::SaturnPoint, nv::engine::Sun, nv::engine::WhiteMoon,
      nv::engine::kObjectCount;

using nv::gfx::AspectSymbol, nv::gfx::ObjectSymbol, nv::gfx::SignSymbol;

namespace nv {
namespace {

std::string Output(const std::string& command) {
  std::string out;
  if (std::FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

// The characters of the font file as fontconfig's ranges of hexadecimal code points.
std::vector<std::pair<char32_t, char32_t>> Charset(const std::string& file) {
  std::vector<std::pair<char32_t, char32_t>> ranges;
  const std::string text = Output("fc-query --format='%{charset}' '" + file + "'");
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string part = text.substr(at, end - at);
    if (!part.empty()) {
      const std::size_t dash = part.find('-');
      const auto first = static_cast<char32_t>(std::stoul(part.substr(0, dash), nullptr, 16));
      const auto last = dash == std::string::npos ? first : static_cast<char32_t>(std::stoul(part.substr(dash + 1), nullptr, 16));
      ranges.emplace_back(first, last);
    }
    at = end + 1;
  }
  return ranges;
}

TEST(GlyphSymbols, EverySymbolIsInDejaVuSansMono) {
  std::string file = Output("fc-match -f '%{file}' 'DejaVu Sans Mono'");
  ASSERT_NE(file.find("DejaVuSansMono"), std::string::npos) << "fonts-dejavu-core is needed: " << file;
  const auto ranges = Charset(file);
  ASSERT_GT(ranges.size(), 50u);
  auto has = [&](char32_t c) {
    for (auto [a, b] : ranges)
      if (c >= a && c <= b) return true;
    return false;
  };
  ASSERT_FALSE(has(U'⚹'));  // the check can fail: the font has no such sextile
  struct Case {
    const char* what;
    std::u32string symbol;
  };
  std::vector<Case> cases;
  for (int o = 0; o < kObjectCount; ++o) cases.push_back({"object", ObjectSymbol(o)});
  for (int s = 1; s <= 12; ++s) cases.push_back({"sign", SignSymbol(s)});
  for (int k = 1; k <= 21; ++k) cases.push_back({"aspect", AspectSymbol(k)});
  cases.push_back({"degree digits", U"⁰¹²³⁴⁵⁶⁷⁸⁹"});
  for (const Case& c : cases)
    for (char32_t ch : c.symbol) EXPECT_TRUE(has(ch)) << c.what << " U+" << std::hex << static_cast<unsigned>(ch);
}

TEST(GlyphSymbols, NoTwoObjectsOrAspectsShareASymbol) {
  std::set<std::u32string> seen;
  for (int o = 0; o < kObjectCount; ++o) EXPECT_TRUE(seen.insert(ObjectSymbol(o)).second) << "object " << o;
  for (int k = 1; k <= 21; ++k) EXPECT_TRUE(seen.insert(AspectSymbol(k)).second) << "aspect " << k;
  // the pairs that used to look alike
  const std::vector<std::pair<std::u32string, std::u32string>> apart = {
      {ObjectSymbol(Moon), ObjectSymbol(WhiteMoon)},     {ObjectSymbol(Pluto), ObjectSymbol(Proserpina)},
      {ObjectSymbol(SaturnPoint), AspectSymbol(14)},     {ObjectSymbol(PlanetNode), AspectSymbol(16)},
      {ObjectSymbol(Sun), ObjectSymbol(Fortune)},
  };
  for (const auto& [a, b] : apart) {
    EXPECT_NE(a, b);
    EXPECT_NE(a.substr(0, 1), b.substr(0, 1));  // not even the first character
  }
}

}  // namespace
}  // namespace nv
