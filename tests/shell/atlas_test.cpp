// The atlas: the shipped towns found by the first letters of their names, and the user's own
// places read with every bad line named and skipped.
#include "shell/atlas.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/files/text_fold.h"

namespace nv::shell {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(NV_SOURCE_DIR) / "data" / "atlas.tsv";
const std::filesystem::path kFormer = std::filesystem::path(NV_SOURCE_DIR) / "data" / "former_names.tsv";

// A directory of this test process alone: test programs of other builds may run at the same time.
std::filesystem::path ScratchDir(const std::string& name) {
  // The name keeps tests within one process apart. The path is only composed here: the caller
  // creates the directory and removes it.
  return std::filesystem::temp_directory_path() / ("nv_atlas_" + name + "_" + std::to_string(::getpid()));
}

const Atlas& World() {
  // Loaded once, on the first call, and kept until the process ends, so the returned reference
  // stays valid.
  static const Atlas::Loaded loaded = Atlas::Load(kShipped, std::nullopt);
  return loaded.atlas;
}

TEST(Atlas, ShippedFileHoldsTheWorldsTowns) {
  const auto loaded = Atlas::Load(kShipped, std::nullopt);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(loaded.Problems.empty()) << loaded.Problems.front();
  EXPECT_GE(loaded.atlas.size(), 24000u);
  std::size_t russian = 0;
  for (std::size_t i = 0; i < loaded.atlas.size(); ++i) russian += loaded.atlas[i].Code == "RU";
  EXPECT_GE(russian, 950u);
}

TEST(Atlas, TypedLettersFindTheTownWhateverTheirCaseAndAccents) {
  struct Typed {
    const char* typed;
    const char* first;  // Latin name of the first match
  };
  const Typed cases[] = {
      {"Новос", "Novosibirsk"}, {"новосИБ", "Novosibirsk"}, {"novos", "Novosibirsk"},
      {"Москва", "Moscow"},     {"krakow", "Krakow"},       {"Kraków", "Krakow"},
      {"Новгород", "Nizhny Novgorod"},  // a later word of the name
      {"Королёв", "Korolyov"},   {"королев", "Korolyov"},
  };
  for (const Typed& t : cases) {
    const auto m = World().Match(t.typed, 20);
    ASSERT_FALSE(m.empty()) << t.typed;
    EXPECT_EQ(World()[m.front()].Name, t.first) << t.typed;
  }
  const auto novos = World().Match("Новос", 50);
  for (std::size_t i : novos) {
    // Folded the same way as typed letters, hence the lower-case needle below.
    const std::string folded = plat::FoldForSearch(World()[i].ShownName());
    EXPECT_TRUE(folded.find("новос") != std::string::npos) << World()[i].Name;
  }
  EXPECT_TRUE(World().Match("Qqqxz", 20).empty());
  // Empty input matches nothing rather than the whole atlas.
  EXPECT_TRUE(World().Match("", 20).empty());
  EXPECT_LE(World().Match("а", 30).size(), 30u);
}

// Russian towns typed as Latin transliterations spell them: the search key of the Russian name
// finds them whatever the scheme ("iy", "yy", "ij"; "ye" or "e"; "kh" or "h"; a soft sign as
// an apostrophe or nothing), also where the atlas's Latin name is an English one.
TEST(Atlas, RussianTownsAreFoundByTheirLatinTransliteration) {
  struct Typed {
    const char* typed;
    const char* first;  // Latin name of the first match
  };
  const Typed cases[] = {
      {"Moskva", "Moscow"},
      {"moskwa", "Moscow"},
      {"Nizhniy Novgorod", "Nizhny Novgorod"},
      {"Nizhnij Novgorod", "Nizhny Novgorod"},
      {"Nizhny Novgorod", "Nizhny Novgorod"},
      {"Sankt-Peterburg", "Saint Petersburg"},
      {"Rostov-na-Donu", "Rostov-on-Don"},
      {"Orel", "Oryol"},
      {"Habarovsk", "Khabarovsk"},
      {"Ekaterinburg", "Yekaterinburg"},
      {"Naberezhnyye Chelny", "Naberezhnye Chelny"},
      {"Tol'yatti", "Tolyatti"},
      {"Jaroslavl", "Yaroslavl"},
      {"Kazan", "Kazan’"},
      {"Nalchik", "Nal'chik"},
      {"Velikiy Novgorod", "Veliky Novgorod"},
      {"Petropavlovsk-Kamchatskij", "Petropavlovsk-Kamchatskiy"},
      {"Shchyolkovo", "Shchelkovo"},
      {"Novgorod", "Nizhny Novgorod"},  // a later word, transliterated too
  };
  for (const Typed& t : cases) {
    const auto m = World().Match(t.typed, 20);
    ASSERT_FALSE(m.empty()) << t.typed;
    EXPECT_EQ(World()[m.front()].Name, t.first) << t.typed;
  }
  // The whole transliterated name is an exact name, as the batch needs it.
  const auto moskva = World().Exact("Moskva");
  ASSERT_FALSE(moskva.empty());
  EXPECT_EQ(World()[moskva.front()].Name, "Moscow");
  EXPECT_TRUE(World().Exact("Moskv").empty());
}

TEST(TextFold, LatinSearchKeysOfOneNameAgree) {
  struct Spelling {
    const char* folded;
    const char* key;
  };
  const Spelling cases[] = {
      {"нижний новгород", "nizhny novgorod"}, {"nizhniy novgorod", "nizhny novgorod"},
      {"nizhnij novgorod", "nizhny novgorod"}, {"набережные челны", "naberezhne chelny"},
      {"naberezhnyye chelny", "naberezhne chelny"}, {"щелково", "shchelkovo"},
      {"хабаровск", "habarovsk"}, {"тольятти", "tolyatti"}, {"tol'yatti", "tolyatti"},
      {"москва", "moskva"}, {"paris", "paris"},
  };
  for (const Spelling& c : cases) EXPECT_EQ(plat::LatinSearchKey(c.folded), c.key) << c.folded;
}

// The former names of towns find the towns: a place of its own in the list, with the town's
// coordinates and zone, and the town's name now beside it.
TEST(Atlas, FormerNamesAreListedWithTheTownsNameNow) {
  const auto loaded = Atlas::Load(kShipped, std::nullopt, kFormer);
  EXPECT_TRUE(loaded.Problems.empty()) << loaded.Problems.front();
  const auto m = loaded.atlas.Match("Ленинг", 10);
  ASSERT_GE(m.size(), 2u);
  const AtlasPlace& leningrad = loaded.atlas[m.front()];
  EXPECT_EQ(leningrad.ListedName(), "Ленинград (Санкт-Петербург)");
  EXPECT_EQ(leningrad.Zone, "Europe/Moscow");
  EXPECT_NEAR(leningrad.Latitude, 59.9386, 1e-4);
  const auto peter = loaded.atlas.Exact("Saint Petersburg");
  ASSERT_EQ(peter.size(), 1u);
  EXPECT_TRUE(loaded.atlas[peter.front()].SameTown(leningrad));
  EXPECT_EQ(loaded.atlas[peter.front()].ListedName(), "Санкт-Петербург");
  // The Latin former name too, and no former name among the towns near a point.
  ASSERT_FALSE(loaded.atlas.Exact("Leningrad").empty());
  for (const NearbyTown& t : loaded.atlas.Near(59.9386, 30.3141, 30)) EXPECT_TRUE(loaded.atlas[t.index].FormerOf.empty());
}

TEST(Atlas, AFormerNameOfNoTownIsNamed) {
  const auto dir = ScratchDir("former");
  std::filesystem::create_directories(dir);
  const auto former = dir / "former_names.tsv";
  std::ofstream(former, std::ios::binary) << "# test\n"
                                             "Ленинград\tLeningrad\t1924–1991\tSaint Petersburg\tRU\n"
                                             "Нигде\tNowhere\t1900\tAtlantis\tRU\n"
                                             "Сталино\tStalino\t1924–1961\tDonetsk\tUA\n"
                                             "two columns\tonly\n";
  const auto loaded = Atlas::Load(kShipped, std::nullopt, former);
  ASSERT_EQ(loaded.Problems.size(), 2u) << ::testing::PrintToString(loaded.Problems);
  EXPECT_NE(loaded.Problems[0].find("line 5"), std::string::npos) << loaded.Problems[0];
  EXPECT_NE(loaded.Problems[1].find("line 3: no town \"Atlantis\""), std::string::npos) << loaded.Problems[1];
  // Donetsk of the country named, not the town of that name in Rostov oblast.
  const auto stalino = loaded.atlas.Exact("Сталино");
  ASSERT_EQ(stalino.size(), 1u);
  EXPECT_EQ(loaded.atlas[stalino.front()].Code, "UA");
  EXPECT_EQ(loaded.atlas.size(), World().size() + 2);
  std::filesystem::remove_all(dir);
}

TEST(Atlas, ExactNameListsEveryPlaceOfThatName) {
  const auto same = World().Exact("Kirov");
  ASSERT_GE(same.size(), 2u);  // the regional centre and the town in Kaluga oblast
  // Places sharing a name come larger population first.
  EXPECT_GT(World()[same[0]].Population, World()[same[1]].Population);
  EXPECT_EQ(World().Exact("Новосибирск").size(), 1u);
}

TEST(Atlas, OwnPlacesComeFirstAndBadLinesAreNamed) {
  const auto dir = ScratchDir("own");
  std::filesystem::create_directories(dir);
  const auto own = dir / "Places.txt";
  {
    std::ofstream f(own, std::ios::binary);
    f << "# my places\n"
         "Малиновка; 55.4530; 37.35; Europe/Moscow\n"
         "Novosibirsk dacha; 54.50; 83.05; +7\n"
         "Broken; 95.00; 37.35; Europe/Moscow\n"
         "Nowhere; 55.75; 37.35; Europe/Moscow\n"
         "Only two; 55.45\n"
         "Odd zone; 55.45; 37.35; Moscow\n";
  }
  const auto loaded = Atlas::Load(kShipped, own);
  // Stops the test here on a wrong count, since the entries are indexed below.
  ASSERT_EQ(loaded.Problems.size(), 4u) << ::testing::PrintToString(loaded.Problems);
  EXPECT_NE(loaded.Problems[0].find("line 4"), std::string::npos) << loaded.Problems[0];
  EXPECT_NE(loaded.Problems[1].find("line 5"), std::string::npos) << loaded.Problems[1];  // 75 minutes
  EXPECT_NE(loaded.Problems[2].find("line 6"), std::string::npos) << loaded.Problems[2];
  EXPECT_NE(loaded.Problems[3].find("line 7"), std::string::npos) << loaded.Problems[3];
  const auto m = loaded.atlas.Match("малин", 5);
  ASSERT_FALSE(m.empty());
  const AtlasPlace& p = loaded.atlas[m.front()];
  EXPECT_TRUE(p.Own);
  EXPECT_EQ(p.ShownName(), "Малиновка");
  EXPECT_NEAR(p.Latitude, 55 + 45.0 / 60 + 30.0 / 3600, 1e-9);
  EXPECT_NEAR(p.Longitude, 37 + 35.0 / 60, 1e-9);
  const auto dacha = loaded.atlas.Match("novosib", 5);
  ASSERT_FALSE(dacha.empty());
  EXPECT_TRUE(loaded.atlas[dacha.front()].Own);  // the user's own place before the city
  // "+7" in the zone field gives a fixed offset in hours instead of a named zone.
  ASSERT_TRUE(loaded.atlas[dacha.front()].FixedHours.has_value());
  EXPECT_DOUBLE_EQ(*loaded.atlas[dacha.front()].FixedHours, 7);
  std::filesystem::remove_all(dir);
}

TEST(Atlas, MissingOrDamagedAtlasIsSaidAndTheRestWorks) {
  const auto dir = ScratchDir("bad");
  std::filesystem::create_directories(dir);
  const auto bad = dir / "atlas.tsv";
  {
    // The inner block closes the stream, so the text is on disk before Load reads it.
    std::ofstream f(bad, std::ios::binary);
    f << "Город\tTown\tR\tR\tC\tC\tXX\t10.5\t20.5\tEurope/Moscow\t100\n"
         "garbage line\n";
  }
  const auto loaded = Atlas::Load(bad, std::nullopt);
  EXPECT_EQ(loaded.atlas.size(), 1u);
  ASSERT_EQ(loaded.Problems.size(), 1u);
  // Damaged atlas rows are reported as a count, not by line number as own places are.
  EXPECT_NE(loaded.Problems[0].find("1 damaged"), std::string::npos);
  const auto missing = Atlas::Load(dir / "none.tsv", std::nullopt);
  EXPECT_TRUE(missing.AtlasMissing);
  EXPECT_TRUE(missing.atlas.empty());
  EXPECT_TRUE(missing.atlas.Match("Town", 5).empty());
  std::filesystem::remove_all(dir);
}

TEST(TextFold, NearestCodePageLetters) {
  EXPECT_EQ(plat::NearestCp866("Kraków"), "Krakow");
  EXPECT_EQ(plat::NearestCp866("Kochenëvo"), "Kochenevo");
  // Ł has no Unicode decomposition, so stripping accents alone would not give L.
  EXPECT_EQ(plat::NearestCp866("Łódź"), "Lodz");
  EXPECT_EQ(plat::NearestCp866("Київ"), "\x8A\xA8\xF5\xA2");  // ї is in the code page
  EXPECT_EQ(plat::NearestCp866("Іван"), "I\xA2\xA0\xAD");     // І is not: the Latin I
  // One question mark per character, not per UTF-8 byte: two characters, six bytes, two marks.
  EXPECT_EQ(plat::NearestCp866("東京"), "??");
}

}  // namespace
}  // namespace nv::shell
