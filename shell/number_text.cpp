// Decimal numbers for the batch output, rounded exactly as printf rounds them: fixed notation
// from the exact binary value scaled to an integer, std::to_chars where that does not fit.
#include "shell/number_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace nv::shell {

namespace {
constexpr std::size_t kLongest = 400;  // "%.Nf" of the largest double with N ≤ 60 fits
constexpr int kExactPrecision = 10;  // up to 10 digits: the scaled value fits 53 + 34 bits
constexpr std::uint64_t kPowersOfTen[kExactPrecision + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000};

__extension__ typedef unsigned __int128 Wide;  // a GCC/Clang integer of 128 bits

// x · 10^precision rounded to the nearest integer, ties to even, exactly (the double is
// m · 2^e with m < 2^53, so the product m · 10^precision is an integer of at most 87 bits).
// Only for finite |x| < 2^53.
Wide ScaledAndRounded(double x, int precision) {
  // The fields of the IEEE double: |x| = m · 2^e (subnormals have no hidden bit).
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? mantissa : mantissa | (std::uint64_t{1} << 52);
  const int e = (biased == 0 ? 1 : biased) - 1075;
  const Wide product = static_cast<Wide>(m) * kPowersOfTen[precision];
  if (e >= 0) return product;      // e is 0 at most: |x| < 2^53
  if (-e >= 100) return 0;          // below half a unit of the last digit
  const int shift = -e;
  const Wide whole = product >> shift;
  const Wide rest = product - (whole << shift);
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  return rest > half || (rest == half && (whole & 1) != 0) ? whole + 1 : whole;
}

// |x| · 10^precision rounded to the nearest integer from the product in doubles. Rounding
// keeps order and the halves below the limit are doubles, so the rounded product lies on the
// same side of a half as the exact one or on the half itself: only then, and for large
// products, is the answer left to ScaledAndRounded. Most numbers take this way: a
// multiplication instead of integers of 128 bits.
constexpr double kFastProductLimit = 0x1p50;  // below it a half and the sum with 0.5 are exact
constexpr double kPowersOfTenReal[kExactPrecision + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
std::optional<std::uint64_t> RoundedFromProduct(double x, int precision) {
  const double scaled = std::fabs(x) * kPowersOfTenReal[precision];
  if (!(scaled < kFastProductLimit)) return std::nullopt;
  const double lifted = scaled + 0.5;
  const auto n = static_cast<std::uint64_t>(lifted);
  if (lifted == static_cast<double>(n)) return std::nullopt;  // the product is a half
  return n;
}

// "00", "01", … "99": two digits at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> t{};
  for (int i = 0; i < 100; ++i) {
    t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return t;
}();

// The decimal digits of v written back from `end`, at least `least` of them (zeros in front);
// returns where they begin.
char* DigitsBefore(char* end, std::uint64_t v, int least) {
  char* q = end;
  while (v >= 100) {
    const auto pair = static_cast<std::size_t>(2 * (v % 100));
    v /= 100;
    *--q = kDigitPairs[pair + 1];
    *--q = kDigitPairs[pair];
  }
  if (v >= 10) {
    *--q = kDigitPairs[static_cast<std::size_t>(2 * v + 1)];
    *--q = kDigitPairs[static_cast<std::size_t>(2 * v)];
  } else {
    *--q = static_cast<char>('0' + v);
  }
  while (end - q < least) *--q = '0';
  return q;
}

// v · 10^-precision split at the point. Each count of places divides by a constant, which the
// compiler turns into a multiplication: a division by a variable costs some forty cycles, and
// the batch ephemeris writes millions of numbers.
struct AtThePoint {
  std::uint64_t whole = 0, fraction = 0;
};
template <int P>
AtThePoint SplitAt(std::uint64_t v) {
  return {v / kPowersOfTen[P], v % kPowersOfTen[P]};
}
AtThePoint SplitAt(std::uint64_t v, int precision) {
  switch (precision) {
    case 1: return SplitAt<1>(v);
    case 2: return SplitAt<2>(v);
    case 3: return SplitAt<3>(v);
    case 4: return SplitAt<4>(v);
    case 5: return SplitAt<5>(v);
    case 6: return SplitAt<6>(v);
    case 7: return SplitAt<7>(v);
    case 8: return SplitAt<8>(v);
    case 9: return SplitAt<9>(v);
    case 10: return SplitAt<10>(v);
    default: return {v, 0};
  }
}

// The text of `precision`-place fixed notation of x, somewhere in first..last (kLongest
// characters); a number below 2^53 ends at last.
std::string_view FixedDigits(char* const first, char* const last, double x, int precision) {
  if (precision > kExactPrecision || !(std::fabs(x) < 9007199254740992.0))  // 2^53, NaN, infinity
    return {first, std::to_chars(first, last, x, std::chars_format::fixed, precision).ptr};
  const bool negative = std::signbit(x);  // as printf: −0.0 and small negatives keep their sign
  Wide n = 0;
  if (const std::optional<std::uint64_t> near = RoundedFromProduct(x, precision))
    n = *near;
  else
    n = ScaledAndRounded(x, precision);
  if (n <= UINT64_MAX) {  // the usual case: written from the last digit back, the point among them
    const AtThePoint v = SplitAt(static_cast<std::uint64_t>(n), precision);
    char* q = last;
    if (precision > 0) {
      q = DigitsBefore(q, v.fraction, precision);
      *--q = '.';
    }
    q = DigitsBefore(q, v.whole, 1);
    if (negative) *--q = '-';
    return {q, last};
  }
  // Large values with many places (beyond 64 bits): the low digits one by one.
  char digits[48];
  char low[48];
  int lows = 0;
  for (; n > UINT64_MAX; n /= 10) low[lows++] = static_cast<char>('0' + static_cast<int>(n % 10));
  int count = static_cast<int>(std::to_chars(digits, digits + 24, static_cast<std::uint64_t>(n)).ptr - digits);
  while (lows > 0) digits[count++] = low[--lows];
  char* p = first;
  if (negative) *p++ = '-';
  const int whole = count - precision;  // the digits before the point (n > 2^64 has more than 10)
  for (int i = 0; i < whole; ++i) *p++ = digits[i];
  if (precision > 0) {
    *p++ = '.';
    for (int i = whole; i < count; ++i) *p++ = digits[i];
  }
  return {first, p};
}
}  // namespace

void AppendFixed(std::string& out, double x, int precision) { AppendFixed(out, x, 0, precision); }

void AppendFixed(std::string& out, double x, int width, int precision) {
  std::array<char, kLongest> buf;
  const std::string_view text = FixedDigits(buf.data(), buf.data() + buf.size(), x, precision);
  if (static_cast<int>(text.size()) < width) out.append(static_cast<std::size_t>(width) - text.size(), ' ');
  out.append(text);
}

char* PutFixed(char* at, double x, int precision) {
  // A short text is moved as a whole block of kShortCopy characters, which the compiler does in
  // two moves; the block may reach past the text's end into the unused end of buf.
  constexpr std::size_t kShortCopy = 32;
  static_assert(kFixedRoom >= kLongest && kFixedRoom >= kShortCopy);
  std::array<char, kLongest + kShortCopy> buf;
  const std::string_view text = FixedDigits(buf.data(), buf.data() + kLongest, x, precision);
  if (text.size() <= kShortCopy)
    std::memcpy(at, text.data(), kShortCopy);
  else
    std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

std::string FixedText(double x, int width, int precision) {
  std::string out;
  AppendFixed(out, x, width, precision);
  return out;
}

void AppendInteger(std::string& out, long n, int digits) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, n);
  auto length = static_cast<int>(r.ptr - buf);
  if (n < 0) {  // the sign goes before the zeros
    out += '-';
    --length;
    if (length < digits) out.append(static_cast<std::size_t>(digits - length), '0');
    out.append(buf + 1, r.ptr);
    return;
  }
  if (length < digits) out.append(static_cast<std::size_t>(digits - length), '0');
  out.append(buf, r.ptr);
}

char* PutInteger(char* at, long n) { return std::to_chars(at, at + kIntegerRoom, n).ptr; }

}  // namespace nv::shell
