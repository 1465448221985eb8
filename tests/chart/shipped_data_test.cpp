// The shipped data files are what their readable sources in tools/ say: a change to a source
// without running its generator shows here.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chart/aspects_catalogue.h"
#include "chart/orb_table.h"
#include "platform/files/cp866.h"

using nv::engine::kObjectCount;

using nv::chart::OrbTable, nv::chart::kOrbColumns, nv::chart::kOrbFileSize;

namespace nv {
namespace {

// Binary mode keeps CR LF pairs as they are on every platform, which the byte comparisons need. An
// unreadable file is recorded as a failure, but reading goes on and yields an empty string.
std::string ReadFile(const std::string& relative) {
  std::ifstream in(std::string(NV_SOURCE_DIR) + "/" + relative, std::ios::binary);
  EXPECT_TRUE(in) << relative;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ShippedData, OrbDatIsTheMeanOfTheListedOrbs) {
  std::vector<std::vector<int>> tenths(kObjectCount);
  std::istringstream src(ReadFile("tools/orbs/orbs.txt"));
  for (std::string line; std::getline(src, line);) {
    // Without a '#', find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    int index;
    std::string name;
    // Blank and comment-only lines have no index and name and are skipped.
    if (!(words >> index >> name)) continue;
    ASSERT_GE(index, 0);
    ASSERT_LT(index, kObjectCount);
    // Orbs are kept as whole tenths of a degree; lround keeps a product just below a whole number
    // from being cut down by one.
    for (double orb; words >> orb;) tenths[static_cast<std::size_t>(index)].push_back(static_cast<int>(std::lround(orb * 10)));
    ASSERT_EQ(tenths[static_cast<std::size_t>(index)].size(), static_cast<std::size_t>(kOrbColumns)) << line;
  }
  std::string bytes = ReadFile("data/Orb.dat");
  ASSERT_EQ(bytes.size(), kOrbFileSize);
  for (int i = 0; i < kObjectCount; ++i)
    for (int j = 0; j < kObjectCount; ++j)
      for (int k = 1; k <= kOrbColumns; ++k) {
        int a = tenths[static_cast<std::size_t>(i)][static_cast<std::size_t>(k - 1)];
        int b = tenths[static_cast<std::size_t>(j)][static_cast<std::size_t>(k - 1)];
        // Adding 1 before halving rounds a half upwards: 80 and 75 give 156 / 2 = 78. The cast
        // makes bytes above 127 compare as positive numbers where char is signed.
        ASSERT_EQ(static_cast<unsigned char>(bytes[OrbTable::Index(i, j, k)]), (a + b + 1) / 2) << i << "," << j << "," << k;
      }
}

TEST(ShippedData, TextFilesAreTheirSourcesInCodePage866WithCrLf) {
  for (auto [source, target] : {std::pair{"tools/text_data/Pars.prs.txt", "data/Pars.prs"},
                                std::pair{"tools/text_data/Degrees.psv.txt", "data/Degrees.psv"}}) {
    std::istringstream src(ReadFile(source));
    std::string expected;
    for (std::string line; std::getline(src, line);) {
      while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
      // Each line gets CR LF, the last one included, whether or not the source ends with a
      // newline.
      expected += cp866::FromUtf8(line) + "\r\n";
    }
    EXPECT_EQ(ReadFile(target), expected) << target;
  }
}

}  // namespace
}  // namespace nv
