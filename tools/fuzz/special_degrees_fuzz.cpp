// Fuzz target: Degrees.psv, as text and as the file, and the lookup of the degree a position
// falls on.
#include "chart/special_degrees.h"
#include "tools/fuzz/fuzz_support.h"

using nv::chart::LoadSpecialDegrees, nv::chart::LoadSpecialDegreesFromText,
      nv::chart::SpecialDegree, nv::chart::SpecialDegreeEntry,
      nv::chart::SpecialDegreeState, nv::chart::SpecialDegreeText,
      nv::chart::kDegreesFileLimit, nv::chart::kDegreesFileName, nv::chart::kSpecialDegreeEntries;

namespace nv::fuzz::special_degrees {

void CheckTable(SpecialDegreeState& s, std::size_t textSize) {
  NV_FUZZ_CHECK(s.FileText.size() <= kDegreesFileLimit && s.FileText.size() <= textSize);
  for (int e = 1; e <= kSpecialDegreeEntries; ++e) {
    const SpecialDegreeEntry& entry = s.Table[static_cast<std::size_t>(e)];
    if (!entry.Present) continue;
    NV_FUZZ_CHECK(entry.LongitudeHundredths < 36000 && entry.Offset < s.FileText.size());
    std::string text = SpecialDegreeText(s, e);
    NV_FUZZ_CHECK(!text.empty() && text.find_first_of(" \r\n") == std::string::npos);
    // The degree of an entry finds an entry within the orb.
    int found = SpecialDegree(s, entry.LongitudeHundredths / 100.0, "");
    NV_FUZZ_CHECK(found >= 1 && found <= e);
  }
  for (int e : {0, -1, kSpecialDegreeEntries + 1}) NV_FUZZ_CHECK(SpecialDegreeText(s, e).empty());
}

}  // namespace nv::fuzz::special_degrees

NV_FUZZ_TARGET(special_degrees) {
  using namespace nv;
  std::string_view text = fuzz::AsText(data, size);
  chart::SpecialDegreeState degrees;
  int count = LoadSpecialDegreesFromText(degrees, text);
  NV_FUZZ_CHECK(count >= 0 && count <= kSpecialDegreeEntries);
  fuzz::special_degrees::CheckTable(degrees, size);
  for (double lon : {0.0, 359.999, 180.0, size ? data[0] * 1.41 : 1.0})
    NV_FUZZ_CHECK(SpecialDegree(degrees, lon, "") >= 0 && SpecialDegree(degrees, lon, "") <= kSpecialDegreeEntries);

  // The same bytes as the file in the current directory: the same table.
  {
    fuzz::InScratchDirectory here;
    fuzz::InScratchDirectory::Write(kDegreesFileName, text);
    auto before = degrees.Table;
    chart::SpecialDegreeState fromFile;
    NV_FUZZ_CHECK(LoadSpecialDegrees(fromFile, "") == count);
    for (std::size_t e = 0; e < before.size(); ++e)
      NV_FUZZ_CHECK(before[e].Present == fromFile.Table[e].Present &&
                    before[e].LongitudeHundredths == fromFile.Table[e].LongitudeHundredths);
    fuzz::InScratchDirectory::Remove(kDegreesFileName);
  }
  return 0;
}
