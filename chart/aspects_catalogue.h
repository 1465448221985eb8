// The fixed catalogue of the 21 aspect kinds and the user's set of searched kinds.
// The kind number (1..21) is the aspect's number everywhere: in AspectSet, in the cells of the
// aspect matrix, in the aspect records, in the colour tables and in the glyph file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nv::chart {

inline constexpr int kAspectKinds = 21;     // kinds 1..21
inline constexpr int kOrbColumns = 7;       // orb columns 1..7 of the orb table
// Angle codes of the two reflection kinds (they have no angle of their own).
inline constexpr double kAntiscionAngle = 1000;
inline constexpr double kContraAntiscionAngle = 2000;

// Kind numbers used by name.
enum AspectKindNumber : int {
  kConjunction = 1, kSextile = 2, kSquare = 3, kTrine = 4, kOpposition = 5, kSemisextile = 6,
  kQuincunx = 7, kSemisquare = 8, kSesquiquadrate = 9, kQuintile = 10, kDecile36 = 11,
  kBiquintile = 12, kTredecile = 13, kSeptile = 14, kNonagon = 15, kBinonagon = 16,
  kVigintile = 17, kCentagon = 18, kAntiscion = 19, kContraAntiscion = 20, kDecile18 = 21
};

struct AspectKind {
  std::string_view Label;     // CP866, at most 10 characters: lists and windows
  std::string_view LongName;  // CP866, at most 11 characters: the report file
  double Angle;               // degrees; kAntiscionAngle / kContraAntiscionAngle for the reflections
  int OrbColumn;              // 1..7: the column of the orb table that gives the base orb
  double OrbFactor;           // the base orb is multiplied by this
};

// Entry n (1..21) of the catalogue; entry 0 is an empty placeholder.
const std::array<AspectKind, kAspectKinds + 1>& AspectCatalogue();
inline const AspectKind& AspectKindOf(int kind) { return AspectCatalogue()[static_cast<std::size_t>(kind)]; }

// AspectSet: bit n set = kind n searched (bits 0, 22 and 23 are never set).
inline constexpr std::uint32_t kDefaultAspectSet = 0x3Eu;  // kinds 1..5
inline constexpr std::uint32_t kAllAspectKinds = 0x3FFFFEu;  // kinds 1..21
constexpr bool InAspectSet(std::uint32_t set, int kind) {
  return kind >= 1 && kind <= kAspectKinds && ((set >> kind) & 1u) != 0;
}

}  // namespace nv::chart
