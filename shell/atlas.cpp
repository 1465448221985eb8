// Reading the atlas files and finding places by the first letters of their names.
#include "shell/atlas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/packed.h"
#include "platform/files/cp866.h"
#include "platform/files/file_head.h"
#include "platform/files/text_encoding.h"
#include "platform/files/text_fold.h"

namespace nv::shell {

namespace {

constexpr std::size_t kAtlasColumns = 11;
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;  // far above the 2.7 MB of the world's towns

// The whole file, or nothing when it cannot be read or is longer than an atlas can be.
std::optional<std::string> ReadWhole(const std::filesystem::path& p) {
  plat::FileHead head = plat::ReadFileHead(p, kMaxFileBytes);
  if (!head.read || head.cut) return std::nullopt;
  return std::move(head.bytes);
}

std::vector<std::string_view> Split(std::string_view line, char sep) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0;;) {
    const auto p = line.find(sep, start);
    out.push_back(line.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) return out;
    start = p + 1;
  }
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool ReadDouble(std::string_view s, double& v) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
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
  const double mmss = std::round((a - std::floor(a)) * 1e7) / 1e3;  // 45.30 → 4530
  const double minutes = std::floor(mmss / 100), seconds = mmss - minutes * 100;
  if (minutes >= 60 || seconds >= 60) return false;
  degrees = PackedToDecimal(packed);
  return std::abs(degrees) <= limit;
}

}  // namespace

Atlas::Loaded Atlas::Load(const std::optional<std::filesystem::path>& atlasFile,
                          const std::optional<std::filesystem::path>& ownFile) {
  Loaded out;
  Atlas& a = out.atlas;

  auto shipped = atlasFile ? ReadWhole(*atlasFile) : std::nullopt;
  if (!shipped) {
    out.AtlasMissing = true;
    out.Problems.push_back(atlasFile ? "the atlas " + atlasFile->string() + " cannot be read"
                                     : std::string("the atlas ") + std::string(kAtlasFile) + " is missing");
  } else {
    a.text_.push_back(std::make_unique<const std::string>(std::move(*shipped)));
    std::string_view all = *a.text_.back();
    std::size_t damaged = 0;
    for (std::size_t start = 0; start < all.size();) {
      auto end = all.find('\n', start);
      if (end == std::string_view::npos) end = all.size();
      std::string_view line = all.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // the first column may be empty
      start = end + 1;
      if (line.empty() || line.front() == '#') continue;
      const auto f = Split(line, '\t');
      AtlasPlace p;
      if (f.size() != kAtlasColumns || !ReadDouble(f[7], p.Latitude) || !ReadDouble(f[8], p.Longitude) ||
          std::abs(p.Latitude) > 90 || std::abs(p.Longitude) > 180 || f[1].empty() || f[9].empty()) {
        ++damaged;
        continue;
      }
      p.NameRu = f[0], p.Name = f[1], p.RegionRu = f[2], p.Region = f[3], p.CountryRu = f[4], p.Country = f[5];
      p.Code = f[6], p.Zone = f[9];
      double population = 0;
      if (ReadDouble(f[10], population) && population >= 0 && population < 4e9)
        p.Population = static_cast<std::uint32_t>(population);
      a.places_.push_back(p);
    }
    if (damaged > 0)
      out.Problems.push_back("the atlas " + atlasFile->string() + " has " + std::to_string(damaged) +
                             " damaged lines, skipped");
  }

  if (ownFile && std::filesystem::exists(*ownFile)) {
    auto own = ReadWhole(*ownFile);
    if (!own) {
      out.Problems.push_back("the places file " + ownFile->string() + " cannot be read");
    } else {
      if (plat::ScanText(*own).encoding == plat::TextEncoding::Cp866) *own = cp866::TextToUtf8(*own);
      a.text_.push_back(std::make_unique<const std::string>(std::move(*own)));
      std::string_view all = *a.text_.back();
      if (all.substr(0, plat::kUtf8Bom.size()) == plat::kUtf8Bom) all.remove_prefix(plat::kUtf8Bom.size());
      std::size_t lineNo = 0;
      for (std::size_t start = 0; start < all.size();) {
        auto end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        const std::string_view line = Trim(all.substr(start, end - start));
        start = end + 1;
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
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
          continue;
        }
        const std::string_view name = Trim(f[0]);
        bool cyrillic = false;
        for (unsigned char c : name) cyrillic = cyrillic || c == 0xD0 || c == 0xD1;
        (cyrillic ? p.NameRu : p.Name) = name;
        if (p.Name.empty()) p.Name = name;
        a.places_.push_back(p);
      }
    }
  }

  // The search keys, and the order of matches: the user's places first, then by population.
  std::stable_sort(a.places_.begin(), a.places_.end(), [](const AtlasPlace& x, const AtlasPlace& y) {
    if (x.Own != y.Own) return x.Own;
    return x.Population > y.Population;
  });
  a.foldedAt_.reserve(a.places_.size() + 1);
  for (const AtlasPlace& p : a.places_) {
    a.foldedAt_.push_back(static_cast<std::uint32_t>(a.folded_.size()));
    a.folded_ += '\n';
    a.folded_ += plat::FoldForSearch(p.NameRu);
    a.folded_ += '\n';
    a.folded_ += plat::FoldForSearch(p.Name);
  }
  a.foldedAt_.push_back(static_cast<std::uint32_t>(a.folded_.size()));
  return out;
}

std::vector<std::size_t> Atlas::Match(std::string_view typed, std::size_t limit) const {
  const std::string key = plat::FoldForSearch(Trim(typed));
  std::vector<std::size_t> first, words;
  if (key.empty() || limit == 0) return first;
  const std::string whole = "\n" + key;
  for (std::size_t i = 0; i < places_.size() && first.size() < limit; ++i) {
    const std::string_view names(folded_.data() + foldedAt_[i], foldedAt_[i + 1] - foldedAt_[i]);
    if (names.find(whole) != std::string_view::npos) {
      first.push_back(i);
      continue;
    }
    if (words.size() >= limit) continue;
    // A later word of the name: after a blank or a hyphen ("Великий Новгород", "Ростов-на-Дону").
    for (auto p = names.find(key); p != std::string_view::npos; p = names.find(key, p + 1)) {
      if (p > 0 && (names[p - 1] == ' ' || names[p - 1] == '-')) {
        words.push_back(i);
        break;
      }
    }
  }
  for (std::size_t w : words) {
    if (first.size() >= limit) break;
    first.push_back(w);
  }
  return first;
}

std::vector<std::size_t> Atlas::Exact(std::string_view typed) const {
  const std::string key = plat::FoldForSearch(Trim(typed));
  std::vector<std::size_t> out;
  if (key.empty()) return out;
  const std::string a = "\n" + key + "\n", b = "\n" + key;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const std::string_view names(folded_.data() + foldedAt_[i], foldedAt_[i + 1] - foldedAt_[i]);
    // The Russian name is followed by "\n", the Latin one ends the part.
    if (names.find(a) != std::string_view::npos ||
        (names.size() >= b.size() && names.substr(names.size() - b.size()) == b))
      out.push_back(i);
  }
  return out;
}

}  // namespace nv::shell
