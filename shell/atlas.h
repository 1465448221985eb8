// The atlas of places: the shipped list of the world's towns (data/atlas.tsv, from GeoNames)
// and the user's own places (Places.txt beside it), searched by the first letters of a name.
//
// The user's file is plain text, UTF-8 (or CP866), one place a line:
//     name; latitude; longitude; zone
// with latitude and longitude in packed degrees as everywhere in the program (55.45 is 55°45′,
// north and east positive) and the zone an IANA name ("Europe/Moscow") or a fixed offset in
// hours east of Greenwich ("+3", "5.5"). Lines starting with "#" and empty lines are skipped.
//
// The former names of towns (former_names.tsv beside the atlas: Ленинград, Свердловск, ...) are
// names that find the town too: each is a place of its own in the list, with the town's
// coordinates and zone, shown as "Ленинград (Санкт-Петербург)".
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nv::shell {

inline constexpr std::string_view kAtlasFile = "atlas.tsv";
inline constexpr std::string_view kOwnPlacesFile = "Places.txt";
inline constexpr std::string_view kFormerNamesFile = "former_names.tsv";

struct AtlasPlace {
  std::string_view NameRu, Name;  // UTF-8; NameRu empty when the place has no Russian name
  std::string_view RegionRu, Region, CountryRu, Country, Code;
  std::string_view Zone;          // IANA name, or empty with FixedHours set
  double Latitude = 0, Longitude = 0;  // decimal degrees, north and east positive
  std::optional<double> FixedHours;    // a user's place with a fixed offset instead of a zone
  std::uint32_t Population = 0;
  bool Own = false;                    // from the user's file
  std::string_view FormerOf;           // for a former name: the town's name now (empty otherwise)
  std::string_view FormerYears;        // and the years the name was borne ("1924–1991")

  // The name shown first: the Russian one where there is one.
  std::string_view ShownName() const { return NameRu.empty() ? Name : NameRu; }
  // The name in a list: "Ленинград (Санкт-Петербург)" for a former name, else the shown one.
  std::string ListedName() const {
    return FormerOf.empty() ? std::string(ShownName()) : std::string(ShownName()) + " (" + std::string(FormerOf) + ")";
  }
  // Whether two entries are the one town (a former name and the town, say).
  bool SameTown(const AtlasPlace& o) const {
    return Latitude == o.Latitude && Longitude == o.Longitude && Zone == o.Zone;
  }
};

// A town of the shipped atlas near a point, and its distance.
struct NearbyTown {
  std::size_t index = 0;
  double Km = 0;
};

class Atlas {
 public:
  struct Loaded;
  // Reads the shipped atlas and then the user's places; a missing or damaged file is said in
  // Problems (in English for the batch; the shell words its own messages) and the rest kept.
  // The former names (formerFile) are added to the towns they belong to; a line naming no town
  // of the atlas is said in Problems too.
  static Loaded Load(const std::optional<std::filesystem::path>& atlasFile,
                     const std::optional<std::filesystem::path>& ownFile,
                     const std::optional<std::filesystem::path>& formerFile = std::nullopt);

  std::size_t size() const { return places_.size(); }
  bool empty() const { return places_.empty(); }
  const AtlasPlace& operator[](std::size_t i) const { return places_[i]; }

  // The places whose name (Russian or Latin) or one of its words begins with the typed text
  // (UTF-8; letter case and accents ignored; a Russian name also in Latin transliteration,
  // "Moskva"), at most limit of them: the user's own first, then names that begin with the text
  // before names with a word that does, each by population.
  std::vector<std::size_t> Match(std::string_view typed, std::size_t limit) const;
  // The places whose name is exactly the typed one (case and accents ignored, a Russian name
  // also in transliteration), in Match's order.
  std::vector<std::size_t> Exact(std::string_view typed) const;
  // The towns of the shipped atlas (no former names, no own places) within radiusKm of the
  // point (decimal degrees, north and east positive), nearest first, on the sphere of the
  // Earth's mean radius; the one nearest town when none is so near. Empty only without towns.
  std::vector<NearbyTown> Near(double latitude, double longitude, double radiusKm) const;

 private:
  std::vector<std::unique_ptr<const std::string>> text_;  // the files, which the places point into
  std::vector<AtlasPlace> places_;
  // per place: "\nfolded Russian name\nfolded Latin name\nLatin search key of the Russian name"
  std::string folded_;
  std::vector<std::uint32_t> foldedAt_; // where each place's part of folded_ begins (and size())
};

struct Atlas::Loaded {
  Atlas atlas;
  std::vector<std::string> Problems;
  bool AtlasMissing = false;
};

}  // namespace nv::shell
