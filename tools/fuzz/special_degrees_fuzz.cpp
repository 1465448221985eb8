// Fuzz target: Degrees.psv, as text and as the file, and the lookup of the degree a position
// falls on.
#include "chart/special_degrees.h"
#include "settings/settings.h"
#include "shell/program_bridge.h"
#include "tools/fuzz/fuzz_support.h"

using nv::chart::LoadSpecialDegrees, nv::chart::LoadSpecialDegreesFromText,
      nv::chart::ResetSpecialDegrees, nv::chart::SpecialDegree, nv::chart::SpecialDegreeEntry,
      nv::chart::SpecialDegreeState, nv::chart::SpecialDegreeText, nv::chart::TheSpecialDegrees,
      nv::chart::kDegreesFileLimit, nv::chart::kDegreesFileName, nv::chart::kSpecialDegreeEntries;

namespace nv::fuzz::special_degrees {

void CheckTable(std::size_t textSize) {
  const SpecialDegreeState& s = TheSpecialDegrees();
  NV_FUZZ_CHECK(s.FileText.size() <= kDegreesFileLimit && s.FileText.size() <= textSize);
  for (int e = 1; e <= kSpecialDegreeEntries; ++e) {
    const SpecialDegreeEntry& entry = s.Table[static_cast<std::size_t>(e)];
    if (!entry.Present) continue;
    NV_FUZZ_CHECK(entry.LongitudeHundredths < 36000 && entry.Offset < s.FileText.size());
    std::string text = SpecialDegreeText(TheSpecialDegrees(), e);
    NV_FUZZ_CHECK(!text.empty() && text.find_first_of(" \r\n") == std::string::npos);
    // The degree of an entry finds an entry within the orb.
    int found = SpecialDegree(TheSpecialDegrees(), entry.LongitudeHundredths / 100.0, TheSettings().TableDir);
    NV_FUZZ_CHECK(found >= 1 && found <= e);
  }
  for (int e : {0, -1, kSpecialDegreeEntries + 1}) NV_FUZZ_CHECK(SpecialDegreeText(TheSpecialDegrees(), e).empty());
}

}  // namespace nv::fuzz::special_degrees

NV_FUZZ_TARGET(special_degrees) {
  using namespace nv;
  std::string_view text = fuzz::AsText(data, size);
  ResetSpecialDegrees();
  int count = LoadSpecialDegreesFromText(TheSpecialDegrees(), text);
  NV_FUZZ_CHECK(count >= 0 && count <= kSpecialDegreeEntries);
  fuzz::special_degrees::CheckTable(size);
  for (double lon : {0.0, 359.999, 180.0, size ? data[0] * 1.41 : 1.0})
    NV_FUZZ_CHECK(SpecialDegree(TheSpecialDegrees(), lon, TheSettings().TableDir) >= 0 && SpecialDegree(TheSpecialDegrees(), lon, TheSettings().TableDir) <= kSpecialDegreeEntries);

  // The same bytes as the file in the current directory: the same table.
  {
    fuzz::InScratchDirectory here;
    fuzz::InScratchDirectory::Write(kDegreesFileName, text);
    auto before = TheSpecialDegrees().Table;
    ResetSpecialDegrees();
    NV_FUZZ_CHECK(LoadSpecialDegrees(TheSpecialDegrees(), TheSettings().TableDir) == count);
    for (std::size_t e = 0; e < before.size(); ++e)
      NV_FUZZ_CHECK(before[e].Present == TheSpecialDegrees().Table[e].Present &&
                    before[e].LongitudeHundredths == TheSpecialDegrees().Table[e].LongitudeHundredths);
    fuzz::InScratchDirectory::Remove(kDegreesFileName);
  }
  ResetSpecialDegrees();
  return 0;
}
