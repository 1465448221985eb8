// Robustness of the readers of outside input in the chart data: the Arabic parts file and its
// formulas, Degrees.psv and Orb.dat. ChartTextFuzzOne is the body of a fuzz target; built with
// -DNV_LIBFUZZER it is also the libFuzzer entry point. The tests below drive it with random
// inputs made of the grammar's own characters, so the sanitizer build checks every path.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "chart/arabic_parts.h"
#include "chart/arabic_parts_formula.h"
#include "chart/orb_table.h"
#include "chart/special_degrees.h"
#include "engine/chart_slot.h"
#include "settings/settings.h"

using nv::engine::kObjectCount,
      nv::engine::kOff, nv::engine::kOn;

using nv::chart::EvaluatePartIn, nv::chart::LoadParsText, nv::chart::LoadSpecialDegreesFromText,
      nv::chart::LoadedPart, nv::chart::LoadedParts, nv::chart::OrbTable, nv::chart::PartValue,
      nv::chart::ReleaseParsEntries,
      nv::chart::SetOrbTableFromBytes, nv::chart::SpecialDegree, nv::chart::SpecialDegreeText,
      nv::chart::kArabicPartEntries, nv::chart::kPartNameLength, nv::chart::kPartOk,
      nv::chart::kSpecialDegreeEntries;

namespace nv {

// Feeds one input to every reader and checks what they promise.
inline void ChartTextFuzzOne(const engine::ChartSlot& radix, const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  chart::ArabicPartTable table;
  chart::SpecialDegreeState special;

  PartValue v = EvaluatePartIn(text, radix, size % 2 == 0);
  if (v.Error == kPartOk && !(v.Longitude >= 0.0 && v.Longitude < 360.0)) __builtin_trap();

  int parts = LoadParsText(table, text, radix, Settings{}.NextHouseDegrees);
  if (parts < 0 || parts > kArabicPartEntries) __builtin_trap();
  for (const LoadedPart& p : LoadedParts(table))
    if (p.Name.size() > kPartNameLength || !(p.Longitude >= 0.0 && p.Longitude < 360.0)) __builtin_trap();
  ReleaseParsEntries(table);

  int degrees = LoadSpecialDegreesFromText(special, text);
  if (degrees < 0 || degrees > kSpecialDegreeEntries) __builtin_trap();
  for (int e = 0; e <= kSpecialDegreeEntries + 1; ++e) (void)SpecialDegreeText(special, e);
  (void)SpecialDegree(special, static_cast<double>(size % 360), "");

  OrbTable orbs;
  SetOrbTableFromBytes(orbs, std::span<const std::uint8_t>(data, size));
}

}  // namespace nv

#ifdef NV_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::ChartTextFuzzOne(nv::engine::ChartSlot{}, data, size);
  return 0;
}
#endif

namespace nv {
namespace {

// A radix with every object computed, so that formulas reach the arithmetic.
engine::ChartSlot ComputedRadix() {
  engine::ChartSlot radix;
  for (int o = 0; o < kObjectCount; ++o) {
    radix.ObjectOn[o] = (o % 7 == 3) ? kOff : kOn;
    radix.Position[o] = 13.7 * o;
  }
  return radix;
}

std::string RandomText(std::mt19937& rng, std::size_t maxLength) {
  static constexpr std::string_view kPieces[] = {
      "Sol", "Sel", "P1", "P10", "Nod1", "Obj7", "D(", ")", "(", "[", "]", "+", "-", " ", "\t",
      "\r\n", "\n", "13.50", ".", "359.999", "x", "\xA0\xE0", "\x00", "D", "Ven", "Mar", "360"};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<std::size_t> length(0, maxLength);
  std::string s;
  for (std::size_t n = length(rng); s.size() < n;) {
    std::string_view piece = kPieces[pick(rng)];
    if (piece.empty()) piece = std::string_view("\0", 1);
    s += piece;
  }
  return s;
}

TEST(ChartTextFuzz, GrammarPiecesInAnyOrder) {
  const engine::ChartSlot radix = ComputedRadix();
  std::mt19937 rng(20261222);
  for (int i = 0; i < 3000; ++i) {
    std::string s = RandomText(rng, i % 10 == 0 ? 2000 : 60);
    ChartTextFuzzOne(radix, reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  }
}

TEST(ChartTextFuzz, RandomBytes) {
  const engine::ChartSlot radix = ComputedRadix();
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 500; ++i) {
    std::string s(static_cast<std::size_t>(i * 17 % 8000), '\0');
    for (char& c : s) c = static_cast<char>(byte(rng));
    ChartTextFuzzOne(radix, reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  }
}

TEST(ChartTextFuzz, EdgeInputs) {
  const engine::ChartSlot radix = ComputedRadix();
  for (std::string_view s : {std::string_view(""), std::string_view("["), std::string_view("]"),
                             std::string_view("+[]"), std::string_view("D()"), std::string_view("D(D(Sol))"),
                             std::string_view("x -"), std::string_view("\n\n\n"), std::string_view("0 0 0")})
    ChartTextFuzzOne(radix, reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  std::string huge(200000, '+');
  ChartTextFuzzOne(radix, reinterpret_cast<const std::uint8_t*>(huge.data()), huge.size());
}

}  // namespace
}  // namespace nv
