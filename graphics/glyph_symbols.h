// The Unicode symbols of the glyphs, for screens shown as terminal text: the planets and nodes
// by their astronomical symbols, the signs ♈..♓, the angles and cusps by letters and numbers
// as the glyphs show them, the other points and the aspects by a symbol the usual fonts have
// or letters of their name; each one different from every other.
#pragma once

#include <string>

namespace nv::gfx {

std::u32string ObjectSymbol(int object);  // 0..30
std::u32string SignSymbol(int sign);      // 1..12
std::u32string AspectSymbol(int kind);    // 1..30

}  // namespace nv::gfx
