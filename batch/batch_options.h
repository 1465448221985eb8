// The options every batch command shares: the record after the command's name, the output
// form (--json, --format) and the engine settings (--house-system, --ellipsoid, --parallax,
// --pluto-table, --node-planet, --ephemeris-source, --objects, --table-dir), read by one parser for all commands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ephemeris_source.h"
#include "shell/place_zone.h"

namespace nv::shell {

enum class BatchFormat { Text, Csv, Json, Ics };  // Ics: an iCalendar file, for the commands that list events

struct BatchCommonOptions {
  std::string record;               // the birth record line as typed (UTF-8)
  BatchFormat format = BatchFormat::Text;
  std::optional<int> houseSystem;   // --house-system 0..7
  // The engine settings below switch on or set what the settings files left; not given, the
  // files' value (or the program's default) stands.
  bool ellipsoid = false;           // --ellipsoid
  bool parallax = false;            // --parallax
  bool plutoTable = false;          // --pluto-table
  std::optional<int> nodePlanet;    // --node-planet 0 or 2..9
  std::optional<engine::EphemerisSource> ephemeris;  // --ephemeris-source theory|precise (Nuvestra.ini)
  std::optional<std::array<std::uint8_t, 31>> objects;  // --objects ROW
  std::optional<std::string> tableDir;                  // --table-dir DIR
  std::optional<std::string> place;  // --place NAME: the place from the atlas (UTF-8)
  std::optional<std::string> local;  // --local D.M.Y.hh:mmss: the moment in local civil time
  std::optional<std::string> zone;   // --zone AREA/CITY: the time zone of --local
  std::optional<std::string> at;     // --at LAT,LON: a place by its coordinates (packed degrees)
  // --database FILE: the command runs for every record of the file in turn ("-": standard
  // input) instead of for `record` (batch_database.h).
  std::optional<std::string> database;
  // The line of the database that `record` comes from; 0 for a record of the command line.
  long databaseLine = 0;
  // The time zone --place, --zone or --local gave (set when they are resolved), in which the
  // tables of --hours and --lunar-days are written.
  using Zone = PlaceZone;
  std::optional<Zone> localZone;
  std::string placeNote;             // how the atlas options were resolved, for the error stream
  std::string placeJson;             // the same as a JSON object, for --json output
  std::string placeWarning;          // what the user should check (towns of other zones near --at)
};

// What the shared parser made of the word at an index.
enum class CommonOptionUse { NotCommon, Taken, Wrong };
struct CommonOptionRead {
  CommonOptionUse use = CommonOptionUse::NotCommon;
  std::string error;  // for the user, when Wrong
};

// Reads the common option at args[i] into `out`, moving i onto its value when it has one.
CommonOptionRead ReadCommonOption(const std::vector<std::string>& args, std::size_t& i, BatchCommonOptions& out);
// Whether `word` names a common option, and whether a value follows it.
bool IsCommonOption(const std::string& word);
bool CommonOptionTakesValue(const std::string& word);

// The help lines of the record and the common options.
std::string CommonOptionsHelp();

// A whole word as a finite number / as a whole number; false when it is not one.
bool ReadBatchNumber(const std::string& text, double& value);
bool ReadBatchWhole(const std::string& text, long& value);

// The file a command writes for the record of `common`: `file` itself for a record of the
// command line; for a record of a database, `file` with the record's line number before its
// extension ("out/chart.png" for line 12: "out/chart-12.png"), so that each record keeps its file.
std::string RecordFileName(const std::string& file, const BatchCommonOptions& common);

}  // namespace nv::shell
