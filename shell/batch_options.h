// The options of the batch command line: `--chart RECORD` and `--ephemeris RECORD` with the
// engine settings they may change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nv::shell {

enum class BatchCommand { None, Chart, Ephemeris };
enum class BatchFormat { Text, Csv, Json };

struct BatchOptions {
  BatchCommand command = BatchCommand::None;
  std::string record;               // the birth record line as typed (UTF-8)
  BatchFormat format = BatchFormat::Text;
  double stepDays = 1.0;            // --step
  long count = 1;                   // --count
  bool haveStep = false, haveCount = false;
  std::optional<int> houseSystem;   // --house-system 0..7
  bool ellipsoid = false;           // --ellipsoid
  bool parallax = false;            // --parallax
  bool plutoTable = false;          // --pluto-table
  int nodePlanet = 0;               // --node-planet 0 or 2..9
  std::optional<std::array<std::uint8_t, 31>> objects;  // --objects ROW
  std::optional<std::string> tableDir;                  // --table-dir DIR
};

inline constexpr long kMaxEphemerisRows = 1000000;

// Whether the arguments ask for a batch command at all.
bool IsBatchCommand(const std::vector<std::string>& args);
// Reads the batch options; an error text for the user when something is wrong.
std::optional<std::string> ParseBatchOptions(const std::vector<std::string>& args, BatchOptions& out);
// The help text of the two commands.
std::string BatchHelp();

}  // namespace nv::shell
