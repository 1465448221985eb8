// The symbols of the objects, signs and aspects.
#include "graphics/glyph_symbols.h"

#include <array>

#include "engine/chart_slot.h"

using nv::engine::kObjectCount;

namespace nv::gfx {

namespace {
// Every symbol is one that DejaVu Sans Mono (the font Debian installs) has, and no two look
// alike: the White and Black Moon are an empty and a full circle (not a second crescent),
// Proserpina "Pr" (not Pluto's P), Chiron "K" and the sextile ✶ (the font has no ⚷ or ⚹), the
// Part of Fortune "F" (not a second circle beside the Sun's), the Point of Saturn "Ṡ" (not the
// septile's S) and the planet's node "Nd" (not the binovile's n).
// Sun .. Pluto, Ascendant, Descendant, IC, MC, the nodes, the cusps 2 3 5 6 8 9 11 12, the
// White and Black Moon, Proserpina, Chiron, the Part of Fortune, the Point of Saturn and the
// planet's node.
constexpr std::array<const char32_t*, kObjectCount> kObjects = {
    U"☉", U"☽", U"☿", U"♀", U"♂", U"♃", U"♄", U"♅", U"♆", U"♇", U"AS", U"DS", U"IC", U"MC", U"☊", U"☋",
    U"2", U"3", U"5", U"6", U"8", U"9", U"11", U"12", U"○", U"●", U"Pr", U"K", U"F", U"Ṡ", U"Nd"};
// Conjunction, sextile, square, trine, opposition, semisextile, quincunx, semisquare,
// sesquiquadrate, quintile, semiquintile, biquintile, sesquiquintile, septile, novile,
// binovile, semi-novile, centagon, antiscion, contra-antiscion, vigintile.
constexpr std::array<char32_t, 22> kAspects = {
    U'?', U'☌', U'✶', U'□', U'△', U'☍', U'∨', U'∧', U'∠', U'⊡', U'Q', U'q',
    U'b', U's', U'S', U'N', U'n', U'v', U'C', U'A', U'a', U'D'};
constexpr char32_t kAries = U'♈';
constexpr char32_t kOther = U'•';
}  // namespace

std::u32string ObjectSymbol(int object) {
  return object >= 0 && object < kObjectCount ? kObjects[static_cast<std::size_t>(object)] : std::u32string(1, kOther);
}

std::u32string SignSymbol(int sign) {
  return std::u32string(1, sign >= 1 && sign <= 12 ? kAries + static_cast<char32_t>(sign - 1) : kOther);
}

std::u32string AspectSymbol(int kind) {
  return std::u32string(1, kind >= 1 && kind < static_cast<int>(kAspects.size()) ? kAspects[static_cast<std::size_t>(kind)]
                                                                                  : kOther);
}

}  // namespace nv::gfx
