// Conversion between doubles and the 6-byte real.
#include "engine/real6.h"

#include <cmath>

namespace nv::engine {

// Packs and unpacks the 6-byte real through a 40-bit integer: sign in bit 39, below it the
// fraction without its leading 1. RoundToReal6 chains both directions.
double Real6ToDouble(const Real6Bytes& b) {
  if (b[0] == 0) return 0.0;
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | b[static_cast<std::size_t>(i)];
  bool negative = (fraction >> 39) & 1;
  fraction &= (std::uint64_t{1} << 39) - 1;
  double mantissa = 1.0 + static_cast<double>(fraction) / static_cast<double>(std::uint64_t{1} << 39);
  double v = std::ldexp(mantissa, static_cast<int>(b[0]) - 129);
  return negative ? -v : v;
}

std::optional<Real6Bytes> DoubleToReal6(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  Real6Bytes out{};
  if (value == 0.0) return out;
  bool negative = value < 0;
  int exp = 0;
  double m = std::frexp(std::fabs(value), &exp);  // m in [0.5, 1)
  // 40 significant bits: m × 2^40 in [2^39, 2^40), rounded half away from zero.
  auto scaled = static_cast<std::uint64_t>(std::floor(std::ldexp(m, 40) + 0.5));
  // Rounding can carry a mantissa just under 1 up to 2^40. Halving it and raising the exponent
  // keeps the value; otherwise the mask below would leave half of it.
  if (scaled == (std::uint64_t{1} << 40)) {
    scaled >>= 1;
    ++exp;
  }
  // For 1.0, frexp gives m = 0.5 and exp = 1, so e = 129 and the fraction is 0.
  int e = exp - 1 + 129;  // value = 1.f × 2^(exp − 1)
  // Byte 0 is reserved for zero, so magnitudes under 2^-128 end here, losing their sign too.
  if (e <= 0) return out;  // below the range: stored as 0
  if (e > 255) return std::nullopt;
  std::uint64_t fraction = scaled & ((std::uint64_t{1} << 39) - 1);
  if (negative) fraction |= std::uint64_t{1} << 39;
  out[0] = static_cast<std::uint8_t>(e);
  for (std::size_t i = 1; i <= 5; ++i) {
    out[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  return out;
}

double RoundToReal6(double value) {
  auto bytes = DoubleToReal6(value);
  return bytes ? Real6ToDouble(*bytes) : value;
}

}  // namespace nv::engine
