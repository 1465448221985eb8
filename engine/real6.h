// Real6: the 6-byte real of every stored number in the program's files (exponent byte biased
// by 129, then a 39-bit fraction little-endian with the sign in the top bit of the last byte).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace nv::engine {

using Real6Bytes = std::array<std::uint8_t, 6>;

// The value of six stored bytes; an exponent byte of 0 reads as 0 whatever follows.
double Real6ToDouble(const Real6Bytes& bytes);
// The six bytes of a value, its mantissa rounded to 40 significant bits (halves away from
// zero); values below the range store as 0. Nothing for values too large for the exponent
// byte (and for NaN and infinities): the 6-byte format cannot hold them, so the caller must refuse
// the value rather than store a wrong one.
std::optional<Real6Bytes> DoubleToReal6(double value);
// The value as the 6-byte real holds it (rounded), or the value itself when it cannot be held.
double RoundToReal6(double value);

}  // namespace nv::engine
