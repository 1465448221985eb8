// Fuzz target: the Arabic parts file and its formulas. The first byte chooses day or night and
// which objects are off in the radix; the rest is the text of a parts file (or one formula).
#include <cmath>

#include "chart/arabic_parts.h"
#include "chart/arabic_parts_formula.h"
#include "engine/chart_slot.h"
#include "settings/settings.h"
#include "tools/fuzz/fuzz_support.h"

using nv::engine::ChartSlot,
      nv::engine::kObjectCount, nv::engine::kOff, nv::engine::kOn;

using nv::chart::ArabicPartTable, nv::chart::EvaluatePartIn, nv::chart::LoadParsText, nv::chart::LoadedPart,
      nv::chart::LoadedParts, nv::chart::PartValue, nv::chart::ReleaseParsEntries,
      nv::chart::kArabicPartEntries, nv::chart::kPartBadBrackets, nv::chart::kPartBadFunction,
      nv::chart::kPartBadSign, nv::chart::kPartNameLength, nv::chart::kPartObjectOff,
      nv::chart::kPartOk, nv::chart::kPartUnknownName;

namespace nv::fuzz::arabic_parts {

// A radix with every object computed; every seventh object from a chosen one is off.
ChartSlot Radix(std::uint8_t choice) {
  ChartSlot radix;
  for (int o = 0; o < kObjectCount; ++o) {
    radix.ObjectOn[static_cast<std::size_t>(o)] = (o % 7 == choice % 7) ? kOff : kOn;
    radix.Position[static_cast<std::size_t>(o)] = std::fmod(13.7 * o + choice, 360.0);
  }
  return radix;
}

}  // namespace nv::fuzz::arabic_parts

NV_FUZZ_TARGET(arabic_parts) {
  using namespace nv;
  if (size == 0) return 0;
  const ChartSlot radix = fuzz::arabic_parts::Radix(data[0]);
  ArabicPartTable table;
  std::string_view text = fuzz::AsText(data + 1, size - 1);

  PartValue v = EvaluatePartIn(text, radix, (data[0] & 0x80) != 0);
  if (v.Error == kPartOk) NV_FUZZ_CHECK(v.Longitude >= 0.0 && v.Longitude < 360.0);
  else NV_FUZZ_CHECK(v.Error == kPartUnknownName || v.Error == kPartBadFunction || v.Error == kPartBadSign ||
                     v.Error == kPartBadBrackets || (v.Error >= kPartObjectOff && v.Error < kPartObjectOff + kObjectCount));

  int parts = LoadParsText(table, text, radix, Settings{}.NextHouseDegrees);
  NV_FUZZ_CHECK(parts >= 0 && parts <= kArabicPartEntries);
  std::vector<LoadedPart> loaded = LoadedParts(table);
  NV_FUZZ_CHECK(static_cast<int>(loaded.size()) == parts);
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    NV_FUZZ_CHECK(loaded[i].Entry == static_cast<int>(i));  // no gaps: a bad line takes no entry
    NV_FUZZ_CHECK(!loaded[i].Name.empty() && loaded[i].Name.size() <= kPartNameLength);
    NV_FUZZ_CHECK(loaded[i].Longitude >= 0.0 && loaded[i].Longitude < 360.0);
  }
  ReleaseParsEntries(table);
  NV_FUZZ_CHECK(LoadedParts(table).empty());
  return 0;
}
