// Reading the atlas files and finding places by the first letters of their names.
#include "shell/atlas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "engine/packed.h"
#include "platform/files/cp866.h"
#include "platform/files/file_head.h"
#include "platform/files/text_encoding.h"
#include "platform/files/text_fold.h"

using nv::engine::PackedToDecimal;

namespace nv::shell {

namespace {

constexpr std::size_t kAtlasColumns = 11;
constexpr std::size_t kFormerColumns = 5;  // former name in Russian, in Latin, years, town, country code
constexpr double kEarthRadiusKm = 6371.0;  // the mean radius
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;  // far above the 2.7 MB of the world's towns

// The whole file, or nothing when it cannot be read or is longer than an atlas can be.
std::optional<std::string> ReadWhole(const std::filesystem::path& p) {
  plat::FileHead head = plat::ReadFileHead(p, kMaxFileBytes);
  if (!head.read || head.cut) return std::nullopt;
  return std::move(head.bytes);
}

// Empty fields are kept, so n separators give n + 1 fields, and an empty line gives one empty
// field. The column counts checked in Load rely on this. The fields are views into line and live
// no longer than its text.
std::vector<std::string_view> Split(std::string_view line, char sep) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0;;) {
    const auto p = line.find(sep, start);
    out.push_back(line.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) return out;
    start = p + 1;
  }
}

// The columns of an atlas line, without allocating: false unless there are exactly kAtlasColumns.
bool SplitColumns(std::string_view line, std::array<std::string_view, kAtlasColumns>& f) {
  std::size_t n = 0;
  for (std::size_t start = 0;;) {
    const auto p = line.find('\t', start);
    if (n == kAtlasColumns) return false;
    f[n++] = line.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start);
    if (p == std::string_view::npos) return n == kAtlasColumns;
    start = p + 1;
  }
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Calls f(line, number) for each line of a file that is not empty and not a "#" comment, the
// line without its CR; trimmed of blanks when `trim` (the atlas's own first column may be empty).
template <class F>
void ForEachDataLine(std::string_view all, bool trim, F f) {
  std::size_t lineNo = 0;
  for (std::size_t start = 0; start < all.size();) {
    auto end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (trim) line = Trim(line);
    start = end + 1;
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    f(line, lineNo);
  }
}

bool ReadDouble(std::string_view s, double& v) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.find(',') == std::string_view::npos) {  // the atlas's own numbers: no copy
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(v);
  }
  std::string t(s);
  for (char& c : t)
    if (c == ',') c = '.';  // a decimal comma as Russian users write it
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  return !t.empty() && r.ec == std::errc{} && r.ptr == t.data() + t.size() && std::isfinite(v);
}

// A packed angle d.mmss whose minutes and seconds are below 60, within ±limit degrees.
bool ReadPackedAngle(std::string_view s, double limit, double& degrees) {
  double packed = 0;
  if (!ReadDouble(s, packed)) return false;
  const double a = std::abs(packed);
  // The rounding removes the binary error of the subtraction. For 8.20 the fraction comes out just
  // below 0.2, which would read as 19 minutes and nearly 100 seconds and be refused; rounded, it
  // gives 2000, or 20 minutes.
  const double mmss = std::round((a - std::floor(a)) * 1e7) / 1e3;  // 45.30 → 4530
  const double minutes = std::floor(mmss / 100), seconds = mmss - minutes * 100;
  // This catches decimal degrees typed by mistake, such as 55.75, but 55.45 passes as 55°45′.
  if (minutes >= 60 || seconds >= 60) return false;
  degrees = PackedToDecimal(packed);
  // The limit applies to the converted value, so 90.00 passes for a latitude and 90.0001, one
  // second more, does not.
  return std::abs(degrees) <= limit;
}

}  // namespace

Atlas::Loaded Atlas::Load(const std::optional<std::filesystem::path>& atlasFile,
                          const std::optional<std::filesystem::path>& ownFile,
                          const std::optional<std::filesystem::path>& formerFile) {
  Loaded out;
  Atlas& a = out.atlas;

  auto shipped = atlasFile ? ReadWhole(*atlasFile) : std::nullopt;
  const bool ownThere = ownFile && std::filesystem::exists(*ownFile);
  auto own = ownThere ? ReadWhole(*ownFile) : std::nullopt;
  auto former = formerFile && shipped ? ReadWhole(*formerFile) : std::nullopt;
  // Room for a place a line of every file at once: the places are the largest part of the atlas
  // in memory, and a second allocation while the first is full would double it.
  std::size_t lines = 0;
  for (const auto* text : {&shipped, &own, &former})
    if (*text) lines += static_cast<std::size_t>(std::count((*text)->begin(), (*text)->end(), '\n')) + 1;
  a.places_.reserve(lines);
  if (!shipped) {
    out.AtlasMissing = true;
    out.Problems.push_back(atlasFile ? "the atlas " + atlasFile->string() + " cannot be read"
                                     : std::string("the atlas ") + std::string(kAtlasFile) + " is missing");
  } else {
    a.text_.push_back(std::make_unique<const std::string>(std::move(*shipped)));
    std::string_view all = *a.text_.back();
    std::size_t damaged = 0;
    ForEachDataLine(all, false, [&](std::string_view line, std::size_t) {
      std::array<std::string_view, kAtlasColumns> f;
      AtlasPlace p;
      if (!SplitColumns(line, f) || !ReadDouble(f[7], p.Latitude) || !ReadDouble(f[8], p.Longitude) ||
          std::abs(p.Latitude) > 90 || std::abs(p.Longitude) > 180 || f[1].empty() || f[9].empty()) {
        ++damaged;
        return;
      }
      p.NameRu = f[0], p.Name = f[1], p.RegionRu = f[2], p.Region = f[3], p.CountryRu = f[4], p.Country = f[5];
      p.Code = f[6], p.Zone = f[9];
      double population = 0;
      if (ReadDouble(f[10], population) && population >= 0 && population < 4e9)
        p.Population = static_cast<std::uint32_t>(population);
      a.places_.push_back(p);
    });
    if (damaged > 0)
      out.Problems.push_back("the atlas " + atlasFile->string() + " has " + std::to_string(damaged) +
                             " damaged lines, skipped");
  }

  if (ownThere) {
    if (!own) {
      out.Problems.push_back("the places file " + ownFile->string() + " cannot be read");
    } else {
      if (plat::ScanText(*own).encoding == plat::TextEncoding::Cp866) *own = cp866::TextToUtf8(*own);
      a.text_.push_back(std::make_unique<const std::string>(std::move(*own)));
      std::string_view all = *a.text_.back();
      if (all.substr(0, plat::kUtf8Bom.size()) == plat::kUtf8Bom) all.remove_prefix(plat::kUtf8Bom.size());
      ForEachDataLine(all, true, [&](std::string_view line, std::size_t lineNo) {
        auto f = Split(line, line.find(';') != std::string_view::npos ? ';' : '\t');
        AtlasPlace p;
        p.Own = true;
        std::string why;
        if (f.size() != 4 || Trim(f[0]).empty()) {
          why = "expected: name; latitude; longitude; zone";
        } else if (!ReadPackedAngle(f[1], 90, p.Latitude)) {
          why = "the latitude \"" + std::string(Trim(f[1])) + "\" is not packed degrees d.mmss within ±90";
        } else if (!ReadPackedAngle(f[2], 180, p.Longitude)) {
          why = "the longitude \"" + std::string(Trim(f[2])) + "\" is not packed degrees d.mmss within ±180";
        } else {
          double hours = 0;
          const std::string_view zone = Trim(f[3]);
          if (ReadDouble(zone, hours)) {
            if (std::abs(hours) > 14) why = "the offset \"" + std::string(zone) + "\" is beyond ±14 hours";
            else p.FixedHours = hours;
          } else if (zone.find('/') == std::string_view::npos && zone != "UTC") {
            why = "the zone \"" + std::string(zone) + "\" is neither an area/city name nor hours";
          } else {
            p.Zone = zone;
          }
        }
        if (!why.empty()) {
          out.Problems.push_back(ownFile->string() + ", line " + std::to_string(lineNo) + ": " + why + "; skipped");
          return;
        }
        const std::string_view name = Trim(f[0]);
        bool cyrillic = false;
        for (unsigned char c : name) cyrillic = cyrillic || c == 0xD0 || c == 0xD1;
        (cyrillic ? p.NameRu : p.Name) = name;
        if (p.Name.empty()) p.Name = name;
        a.places_.push_back(p);
      });
    }
  }

  // The former names, each a place of its own beside the town it belongs to.
  if (formerFile && !a.places_.empty()) {
    if (!former) {
      out.Problems.push_back("the former names " + formerFile->string() + " cannot be read");
    } else {
      a.text_.push_back(std::make_unique<const std::string>(std::move(*former)));
      std::string_view all = *a.text_.back();
      struct Former {
        std::vector<std::string_view> f;
        std::size_t town = SIZE_MAX;
        std::size_t lineNo = 0;
      };
      std::vector<Former> names;
      ForEachDataLine(all, true, [&](std::string_view line, std::size_t lineNo) {
        auto f = Split(line, '\t');
        if (f.size() != kFormerColumns || f[0].empty() || f[3].empty() || f[4].empty()) {
          out.Problems.push_back(formerFile->string() + ", line " + std::to_string(lineNo) +
                                 ": expected former name, Latin, years, town, country code; skipped");
          return;
        }
        names.push_back({std::move(f), SIZE_MAX, lineNo});
      });
      // The most populous town of the name in the country, found in one pass over the atlas.
      std::unordered_map<std::string_view, std::vector<std::size_t>> wanted;
      for (std::size_t k = 0; k < names.size(); ++k) wanted[names[k].f[3]].push_back(k);
      const std::size_t towns = a.places_.size();
      for (std::size_t i = 0; i < towns; ++i) {
        const AtlasPlace& p = a.places_[i];
        if (p.Own) continue;
        const auto it = wanted.find(p.Name);
        if (it == wanted.end()) continue;
        for (std::size_t k : it->second)
          if (p.Code == names[k].f[4] &&
              (names[k].town == SIZE_MAX || a.places_[names[k].town].Population < p.Population))
            names[k].town = i;
      }
      for (const Former& n : names) {
        if (n.town == SIZE_MAX) {
          out.Problems.push_back(formerFile->string() + ", line " + std::to_string(n.lineNo) + ": no town \"" +
                                 std::string(n.f[3]) + "\" in " + std::string(n.f[4]) + " in the atlas; skipped");
          continue;
        }
        AtlasPlace p = a.places_[n.town];
        p.FormerOf = p.ShownName();
        p.NameRu = n.f[0];
        p.Name = n.f[1].empty() ? n.f[0] : n.f[1];
        p.FormerYears = n.f[2];
        a.places_.push_back(p);
      }
    }
  }

  // The order of matches: the user's places first, then by population, then as read. Sorted
  // through the indices and put in place, without a second copy of the places.
  // One 64-bit key a place: not own (1 bit), population from the largest (32 bits), index (31 bits).
  std::vector<std::uint64_t> keys(a.places_.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const AtlasPlace& p = a.places_[i];
    keys[i] = (std::uint64_t{!p.Own} << 63) | (std::uint64_t{~p.Population} << 31) | i;
  }
  std::sort(keys.begin(), keys.end());
  std::vector<std::uint32_t> order(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) order[i] = static_cast<std::uint32_t>(keys[i] & 0x7FFFFFFF);
  std::vector<std::uint64_t>().swap(keys);
  for (std::size_t i = 0; i < order.size(); ++i) {  // follow each cycle of the permutation
    if (order[i] == i) continue;
    AtlasPlace held = std::move(a.places_[i]);
    std::size_t j = i;
    while (order[j] != i) {
      a.places_[j] = std::move(a.places_[order[j]]);
      const std::size_t next = order[j];
      order[j] = static_cast<std::uint32_t>(j);
      j = next;
    }
    a.places_[j] = std::move(held);
    order[j] = static_cast<std::uint32_t>(j);
  }

  // The search keys.
  std::size_t keyBytes = 0;
  for (const AtlasPlace& p : a.places_) keyBytes += 3 * p.NameRu.size() / 2 + p.Name.size() + 3;
  a.folded_.reserve(keyBytes);
  a.foldedAt_.reserve(a.places_.size() + 1);
  for (const AtlasPlace& p : a.places_) {
    a.foldedAt_.push_back(static_cast<std::uint32_t>(a.folded_.size()));
    const std::string ru = plat::FoldForSearch(p.NameRu);
    a.folded_ += '\n';
    a.folded_ += ru;
    a.folded_ += '\n';
    a.folded_ += plat::FoldForSearch(p.Name);
    a.folded_ += '\n';
    if (!ru.empty()) a.folded_ += plat::LatinSearchKey(ru);
  }
  a.foldedAt_.push_back(static_cast<std::uint32_t>(a.folded_.size()));
  return out;
}

namespace {

// A name's search part begins a line of it (lineKey is "\n" and the key), or a word of a line
// (a blank or a hyphen before: "Великий Новгород", "Ростов-на-Дону").
bool BeginsALine(std::string_view names, std::string_view lineKey) { return names.find(lineKey) != std::string_view::npos; }
bool BeginsAWord(std::string_view names, std::string_view key) {
  for (auto p = names.find(key); p != std::string_view::npos; p = names.find(key, p + 1))
    if (p > 0 && (names[p - 1] == ' ' || names[p - 1] == '-')) return true;
  return false;
}
bool IsALine(std::string_view names, std::string_view key) {
  for (auto p = names.find(key); p != std::string_view::npos; p = names.find(key, p + 1))
    if (p > 0 && names[p - 1] == '\n' && (p + key.size() == names.size() || names[p + key.size()] == '\n'))
      return true;
  return false;
}

// The typed text folded, and its Latin search key when that differs (for Latin letters only:
// Cyrillic text is found through the Cyrillic names themselves).
struct SearchKeys {
  std::string folded, latin;
  std::string foldedLine, latinLine;  // the same after a "\n": the beginning of a line
};
SearchKeys KeysOf(std::string_view typed) {
  SearchKeys k{plat::FoldForSearch(typed), {}, {}, {}};
  bool ascii = true;
  for (unsigned char c : k.folded) ascii = ascii && c < 0x80;
  if (ascii) {
    k.latin = plat::LatinSearchKey(k.folded);
    if (k.latin == k.folded) k.latin.clear();
  }
  k.foldedLine = "\n" + k.folded;
  if (!k.latin.empty()) k.latinLine = "\n" + k.latin;
  return k;
}

}  // namespace

std::vector<std::size_t> Atlas::Match(std::string_view typed, std::size_t limit) const {
  const SearchKeys key = KeysOf(Trim(typed));
  std::vector<std::size_t> first, words;
  if (key.folded.empty() || limit == 0) return first;
  for (std::size_t i = 0; i < places_.size() && first.size() < limit; ++i) {
    const std::string_view names(folded_.data() + foldedAt_[i], foldedAt_[i + 1] - foldedAt_[i]);
    if (BeginsALine(names, key.foldedLine) || (!key.latin.empty() && BeginsALine(names, key.latinLine))) {
      first.push_back(i);
      continue;
    }
    if (words.size() >= limit) continue;
    if (BeginsAWord(names, key.folded) || (!key.latin.empty() && BeginsAWord(names, key.latin))) words.push_back(i);
  }
  for (std::size_t w : words) {
    if (first.size() >= limit) break;
    first.push_back(w);
  }
  return first;
}

std::vector<std::size_t> Atlas::Exact(std::string_view typed) const {
  const SearchKeys key = KeysOf(Trim(typed));
  std::vector<std::size_t> out;
  if (key.folded.empty()) return out;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const std::string_view names(folded_.data() + foldedAt_[i], foldedAt_[i + 1] - foldedAt_[i]);
    if (IsALine(names, key.folded) || (!key.latin.empty() && IsALine(names, key.latin))) out.push_back(i);
  }
  return out;
}

std::vector<NearbyTown> Atlas::Near(double latitude, double longitude, double radiusKm) const {
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  const double phi = latitude * kRad, cosPhi = std::cos(phi);
  std::vector<NearbyTown> out;
  NearbyTown nearest{SIZE_MAX, 0};
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const AtlasPlace& p = places_[i];
    if (p.Own || !p.FormerOf.empty()) continue;
    // The haversine formula, good at every distance.
    const double dPhi = (p.Latitude - latitude) * kRad, dLambda = (p.Longitude - longitude) * kRad;
    const double h = std::pow(std::sin(dPhi / 2), 2) + cosPhi * std::cos(p.Latitude * kRad) * std::pow(std::sin(dLambda / 2), 2);
    const double km = 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
    if (km <= radiusKm) out.push_back({i, km});
    if (nearest.index == SIZE_MAX || km < nearest.Km) nearest = {i, km};
  }
  std::sort(out.begin(), out.end(), [](const NearbyTown& x, const NearbyTown& y) { return x.Km < y.Km; });
  if (out.empty() && nearest.index != SIZE_MAX) out.push_back(nearest);
  return out;
}

}  // namespace nv::shell
