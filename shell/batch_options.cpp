// Reading the options of the batch command line.
#include "shell/batch_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace nv::shell {

namespace {

// Accepts the text only when strtod consumes all of it: "1.5" passes, "1.5d" stops at the d and is
// refused. The empty text needs its own test, because strtod would leave end on the terminating
// zero and look successful with 0. On failure value may already be overwritten.
bool ReadNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod reports a range error only through errno and never clears it, so an old error would
  // otherwise refuse a good number.
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  // strtod also reads "inf" and "nan" without an error; isfinite keeps them out of the step
  // arithmetic.
  return errno == 0 && end && *end == '\0' && std::isfinite(value);
}

bool ReadWhole(const std::string& text, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  // Base 10 is fixed, so "010" is 10, while "0x10" stops at the x and "2.5" at the point, and both
  // are refused.
  value = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

}  // namespace

bool IsBatchCommand(const std::vector<std::string>& args) {
  for (const auto& a : args)
    if (a == "--chart" || a == "--ephemeris") return true;
  return false;
}

// Stops at the first fault, leaving out partly filled, so its fields count only when nullopt is
// returned. Options may come in any order, hence rules that join several of them wait until the
// loop has ended. A repeated setting replaces the earlier one; a repeated command is an error.
std::optional<std::string> ParseBatchOptions(const std::vector<std::string>& args, BatchOptions& out) {
  out = BatchOptions{};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances the loop's own index, so the value is not read again as an option. A leading dash
    // is not examined, which lets "--step -7" through. The reference a still names the option
    // afterwards, as the messages need.
    auto value = [&](std::string& v) -> bool {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--chart" || a == "--ephemeris") {
      if (out.command != BatchCommand::None) return "give either --chart or --ephemeris, once";
      out.command = a == "--chart" ? BatchCommand::Chart : BatchCommand::Ephemeris;
      if (!value(out.record)) return a + " needs a record, e.g. \"Name 12.3.1973.21:4324(55.45,37.35)\"";
    } else if (a == "--json") {
      out.format = BatchFormat::Json;
    } else if (a == "--format") {
      if (!value(v)) return "--format needs text, csv or json";
      if (v == "text") out.format = BatchFormat::Text;
      else if (v == "csv") out.format = BatchFormat::Csv;
      else if (v == "json") out.format = BatchFormat::Json;
      else return "--format takes text, csv or json, not \"" + v + "\"";
    } else if (a == "--step") {
      // The tests run left to right: a value must exist before it is read, and be read before it
      // is compared. Zero would put every row at the same moment; a negative step goes back in
      // time.
      if (!value(v) || !ReadNumber(v, out.stepDays) || out.stepDays == 0)
        return "--step needs a number of days other than 0 (e.g. 1 or 0.5 or -7)";
      // The default step of 1.0 looks like a typed 1, so only this flag shows that the option was
      // given.
      out.haveStep = true;
    } else if (a == "--count") {
      if (!value(v) || !ReadWhole(v, out.count) || out.count < 1 || out.count > kMaxEphemerisRows)
        return "--count needs a whole number from 1 to " + std::to_string(kMaxEphemerisRows);
      out.haveCount = true;
    } else if (a == "--house-system") {
      long n = 0;
      // The range is tested while n is still long, so the narrowing to int below cannot change the
      // number.
      if (!value(v) || !ReadWhole(v, n) || n < 0 || n > 7)
        return "--house-system takes 0..7 (0 topocentric, 1 Placidus, 2 Regiomontanus, 3 Campanus, "
               "4 Koch, 5 equal from the Ascendant, 6 equal from the Midheaven, 7 solar)";
      out.houseSystem = static_cast<int>(n);
    } else if (a == "--ellipsoid") {
      out.ellipsoid = true;
    } else if (a == "--parallax") {
      out.parallax = true;
    } else if (a == "--pluto-table") {
      out.plutoTable = true;
    } else if (a == "--node-planet") {
      long n = 0;
      if (!value(v) || !ReadWhole(v, n) || n < 0 || n > 9 || n == 1)
        return "--node-planet takes 0 (none) or the object of a planet, 2 (Mercury) .. 9 (Pluto)";
      out.nodePlanet = static_cast<int>(n);
    } else if (a == "--objects") {
      if (!value(v) || v.size() != 31) return "--objects needs a row of 31 digits, one per object 0..30";
      // Filled apart from out.objects, which is set only after all 31 characters have passed.
      // Digits keep their value, and any nonzero one switches its object on. The message counts
      // from 1: a bad v[2] is character 3.
      std::array<std::uint8_t, 31> row{};
      for (std::size_t k = 0; k < 31; ++k) {
        if (v[k] < '0' || v[k] > '9') return "--objects: character " + std::to_string(k + 1) + " is not a digit";
        row[k] = static_cast<std::uint8_t>(v[k] - '0');
      }
      out.objects = row;
    } else if (a == "--table-dir" || a == "/O" || a == "/o") {
      if (!value(v)) return a + " needs a directory";
      out.tableDir = v;
    } else {
      return "unknown option \"" + a + "\" (see --help)";
    }
  }
  if (out.command == BatchCommand::None) return "give --chart RECORD or --ephemeris RECORD";
  if (out.command == BatchCommand::Chart) {
    if (out.haveStep || out.haveCount) return "--step and --count belong to --ephemeris";
    // RunBatch writes text for any chart format other than JSON, so CSV has to be refused here.
    if (out.format == BatchFormat::Csv) return "--chart writes text or --json";
  } else if (!out.haveStep || !out.haveCount) {
    return "--ephemeris needs --step DAYS and --count N";
  }
  return std::nullopt;
}

// The ranges and the object count are plain text here, not built from the checks in
// ParseBatchOptions, so a change there must be repeated by hand.
std::string BatchHelp() {
  return "Batch use (no screen; the moment of RECORD is Greenwich time):\n"
         "  nuvestra --chart \"RECORD\" [--json]\n"
         "      all 31 objects: longitude, latitude, right ascension, declination, distance,\n"
         "      the twelve cusps, the house of each object and whether it is a day chart\n"
         "  nuvestra --ephemeris \"RECORD\" --step DAYS --count N [--format text|csv|json]\n"
         "      the longitudes of the chosen objects from the record's moment on, one row per step\n"
         "  RECORD is a line of the birth database: \"Name day.month.year.hh:mmss(lat,lon)\",\n"
         "      e.g. \"Petrov_Ivan 12.3.1973.21:4324(55.45,37.35)\" (place d.mmss, north and east +;\n"
         "      no time means noon, no place means 0,0)\n"
         "  Settings of both commands:\n"
         "    --house-system 0..7   0 topocentric (default), 1 Placidus, 2 Regiomontanus, 3 Campanus,\n"
         "                          4 Koch, 5 equal from Asc, 6 equal from MC, 7 solar\n"
         "    --ellipsoid           the Earth's ellipsoid in the houses\n"
         "    --parallax            topocentric positions of the Sun, Moon and planets\n"
         "    --pluto-table         Pluto from Pl.dat (1901-1998)\n"
         "    --node-planet N       object 30 is the node of planet N (2 Mercury .. 9 Pluto; 0 none)\n"
         "    --objects ROW         31 digits, one per object 0..30: 0 leaves it out (default: all)\n"
         "    --table-dir DIR, /O DIR  where chiron.dat and Pl.dat are looked for after the current\n"
         "                          directory (then the installed data directory)\n"
         "  Exit status: 0 done, 1 the output cannot be written, 2 bad options or record.\n";
}

}  // namespace nv::shell
