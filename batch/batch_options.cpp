// Reading the options all batch commands share.
#include "batch/batch_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "shell/ephemeris_choice.h"

namespace nv::shell {

namespace {

// Reads the command-line options that batch commands share into a BatchCommonOptions. One table
// names the words and tells whether a value follows; the two query functions answer from it, and
// ReadCommonOption uses it to turn away other words before its chain of branches. ReadCommonOption
// leaves the caller's index on the last word it used, so the caller's own step reaches the next
// option. Numbers pass through two strict parsers and are range-checked here, while place, time,
// zone and coordinates are kept as typed.
struct CommonOptionName {
  std::string_view name;
  bool takesValue;
};

// The flag must agree with the branch in ReadCommonOption: true exactly where that branch calls
// value(). A word added here without its own branch would fall into the last else and be read as a
// directory option.
constexpr CommonOptionName kCommonOptions[] = {
    {"--json", false},        {"--format", true},     {"--house-system", true}, {"--ellipsoid", false},
    {"--parallax", false},    {"--pluto-table", false}, {"--node-planet", true}, {"--objects", true},
    {"--table-dir", true},    {"/O", true},           {"/o", true},           {"--place", true},
    {"--local", true},        {"--zone", true},       {"--ephemeris-source", true}, {"--at", true},
};

const CommonOptionName* FindCommon(const std::string& word) {
  // The match is exact and case-sensitive, which is why /O and /o are separate entries. The
  // pointer returned stays valid because the table is static.
  for (const auto& o : kCommonOptions)
    if (o.name == word) return &o;
  return nullptr;
}

}  // namespace

bool ReadBatchNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but does not reset it on success, so an old error would
  // otherwise refuse a good number.
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  // The end check demands that the whole word was used: "12abc" stops at the a and is refused.
  // isfinite turns away "inf" and "nan", which strtod accepts. On failure value may already have
  // been overwritten.
  return errno == 0 && end && *end == '\0' && std::isfinite(value);
}

bool ReadBatchWhole(const std::string& text, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  // Base 10 is fixed, so "010" is 10 and "0x10" is refused at the x.
  value = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

bool IsCommonOption(const std::string& word) { return FindCommon(word) != nullptr; }

bool CommonOptionTakesValue(const std::string& word) {
  const CommonOptionName* o = FindCommon(word);
  return o && o->takesValue;
}

CommonOptionRead ReadCommonOption(const std::vector<std::string>& args, std::size_t& i, BatchCommonOptions& out) {
  // Refers to the option word itself, so it still names the option after value() has moved i.
  const std::string& a = args[i];
  if (!IsCommonOption(a)) return {};
  // Takes the next word whatever it looks like, even one starting with "--". When there is none, i
  // stays where it was.
  auto value = [&](std::string& v) -> bool {
    if (i + 1 >= args.size()) return false;
    v = args[++i];
    return true;
  };
  auto wrong = [](std::string text) { return CommonOptionRead{CommonOptionUse::Wrong, std::move(text)}; };
  std::string v;
  if (a == "--json") {
    out.format = BatchFormat::Json;
  } else if (a == "--format") {
    if (!value(v)) return wrong("--format needs text, csv, json or ics");
    if (v == "text") out.format = BatchFormat::Text;
    else if (v == "csv") out.format = BatchFormat::Csv;
    else if (v == "json") out.format = BatchFormat::Json;
    else if (v == "ics") out.format = BatchFormat::Ics;
    else return wrong("--format takes text, csv, json or ics, not \"" + v + "\"");
  } else if (a == "--house-system") {
    long n = 0;
    // The order of the tests matters: n is compared only after it has been parsed. The range is
    // checked on the long, before the narrowing to int, so a huge number cannot wrap into 0..7.
    if (!value(v) || !ReadBatchWhole(v, n) || n < 0 || n > 7)
      return wrong("--house-system takes 0..7 (0 topocentric, 1 Placidus, 2 Regiomontanus, 3 Campanus, "
                   "4 Koch, 5 equal from the Ascendant, 6 equal from the Midheaven, 7 solar)");
    out.houseSystem = static_cast<int>(n);
  } else if (a == "--ephemeris-source") {
    const bool given = value(v);
    // A missing value and an unknown name both end as an empty source and share one message.
    const auto source = given ? EphemerisSourceNamed(v) : std::nullopt;
    if (!source) return wrong("--ephemeris-source takes theory or precise");
    out.ephemeris = *source;
  } else if (a == "--ellipsoid") {
    out.ellipsoid = true;
  } else if (a == "--parallax") {
    out.parallax = true;
  } else if (a == "--pluto-table") {
    out.plutoTable = true;
  } else if (a == "--node-planet") {
    long n = 0;
    // 0 passes as "none" and 2..9 as planets; 1 lies inside the range and needs its own test.
    if (!value(v) || !ReadBatchWhole(v, n) || n < 0 || n > 9 || n == 1)
      return wrong("--node-planet takes 0 (none) or the object of a planet, 2 (Mercury) .. 9 (Pluto)");
    out.nodePlanet = static_cast<int>(n);
  } else if (a == "--objects") {
    // The length is counted in bytes, so a non-ASCII character counts more than once; the digit
    // test below then refuses it.
    if (!value(v) || v.size() != 31) return wrong("--objects needs a row of 31 digits, one per object 0..30");
    std::array<std::uint8_t, 31> row{};
    for (std::size_t k = 0; k < 31; ++k) {
      if (v[k] < '0' || v[k] > '9') return wrong("--objects: character " + std::to_string(k + 1) + " is not a digit");
      row[k] = static_cast<std::uint8_t>(v[k] - '0');
    }
    // Stored only after the whole row has passed, so a bad character leaves the earlier setting
    // alone. Digits keep their value: '3' is stored as 3, not as 1.
    out.objects = row;
  } else if (a == "--place") {
    if (!value(v) || v.empty()) return wrong("--place needs the name of a place, e.g. --place Новосибирск");
    out.place = v;
  } else if (a == "--local") {
    if (!value(v) || v.empty()) return wrong("--local needs a local date and time, e.g. --local 12.3.1973.21:4324");
    out.local = v;
  } else if (a == "--at") {
    if (!value(v) || v.empty()) return wrong("--at needs a latitude and longitude, e.g. --at 59.57,30.19");
    out.at = v;
  } else if (a == "--zone") {
    if (!value(v) || v.empty()) return wrong("--zone needs a time zone, e.g. --zone Europe/Moscow");
    out.zone = v;
  } else {  // --table-dir, /O
    if (!value(v)) return wrong(a + " needs a directory");
    out.tableDir = v;
  }
  // A repeated option simply overwrites the earlier value, so the last one wins.
  return {CommonOptionUse::Taken, {}};
}

// The ranges and defaults are plain text here and must be kept in step with the checks in
// ReadCommonOption.
std::string CommonOptionsHelp() {
  return "  RECORD is a line of the birth database: \"Name day.month.year.hh:mmss(lat,lon)\",\n"
         "      e.g. \"Petrov_Ivan 12.3.1973.21:4324(55.45,37.35)\" (place d.mmss, north and east +;\n"
         "      no time means noon, no place means 0,0)\n"
         "  Settings of every command:\n"
         "    --house-system 0..7   0 topocentric (default), 1 Placidus, 2 Regiomontanus, 3 Campanus,\n"
         "                          4 Koch, 5 equal from Asc, 6 equal from MC, 7 solar\n"
         "    --ellipsoid           the Earth's ellipsoid in the houses\n"
         "    --parallax            topocentric positions of the Sun, Moon and planets\n"
         "    --pluto-table         Pluto from Pl.dat (1901-1998)\n"
         "    --ephemeris-source theory|precise  the bodies from the program's theory (default) or\n"
         "                          from the precise ephemeris (Swiss Ephemeris, 1800-2399 from\n"
         "                          its files, its analytic theory outside)\n"
         "    --node-planet N       object 30 is the node of planet N (2 Mercury .. 9 Pluto; 0 none)\n"
         "    --objects ROW         31 digits, one per object 0..30: 0 leaves it out (default: all)\n"
         "    --table-dir DIR, /O DIR  where chiron.dat and Pl.dat are looked for after the current\n"
         "                          directory (then the installed data directory)\n"
         "  Places and local time (from the atlas and the system's time zones):\n"
         "    --place NAME          the place of the atlas (or of Places.txt) with that name, in\n"
         "                          Russian or Latin letters; replaces the record's place\n"
         "    --local D.M.Y.hh:mmss the moment in the local civil time of the place's time zone,\n"
         "                          summer time included (then RECORD may be left out)\n"
         "    --at LAT,LON          the place by its coordinates (d.mmss, north and east +) instead\n"
         "                          of --place; --local then takes the zone of the nearest town of\n"
         "                          the atlas (said with its distance; a warning when towns within\n"
         "                          100 km keep other zones)\n"
         "    --zone AREA/CITY      the time zone of --local (default: that of --place or --at)\n";
}

std::string RecordFileName(const std::string& file, const BatchCommonOptions& common) {
  if (common.databaseLine == 0) return file;
  const std::filesystem::path path(file);
  std::filesystem::path numbered = path;
  numbered.replace_filename(path.stem().string() + "-" + std::to_string(common.databaseLine) + path.extension().string());
  return numbered.string();
}

}  // namespace nv::shell
