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
#include <type_traits>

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
  if (!(scaled < kFastProductLimit)) return std::nullopt;  // NaN too
  // Signed conversions, one instruction each: the values are below 2^50.
  const double lifted = scaled + 0.5;
  const auto n = static_cast<std::int64_t>(lifted);
  if (lifted == static_cast<double>(n)) return std::nullopt;  // the product is a half
  return static_cast<std::uint64_t>(n);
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

// " 000", " 001", … " 999": three digits at a time, after a pad byte.
constexpr auto kDigitTriples = [] {
  std::array<char, 4000> t{};
  for (int i = 0; i < 1000; ++i) {
    t[static_cast<std::size_t>(4 * i)] = ' ';
    t[static_cast<std::size_t>(4 * i + 1)] = static_cast<char>('0' + i / 100);
    t[static_cast<std::size_t>(4 * i + 2)] = static_cast<char>('0' + i / 10 % 10);
    t[static_cast<std::size_t>(4 * i + 3)] = static_cast<char>('0' + i % 10);
  }
  return t;
}();

// The decimal digits of v written back from `end`; returns where they begin.
char* DigitsBefore(char* end, std::uint64_t v) {
  char* q = end;
  while (v >= 100) {
    const auto pair = static_cast<std::size_t>(2 * (v % 100));
    v /= 100;
    q -= 2;
    std::memcpy(q, &kDigitPairs[pair], 2);
  }
  if (v >= 10) {
    q -= 2;
    std::memcpy(q, &kDigitPairs[static_cast<std::size_t>(2 * v)], 2);
  } else {
    *--q = static_cast<char>('0' + v);
  }
  return q;
}

// The digits of a whole part below 2^64 written back from `end`; returns where they begin.
// Most whole parts of the batch are degrees, below 1000.
inline char* WholeBefore(char* end, std::uint64_t v) {
  if (v < 10) {
    end[-1] = static_cast<char>('0' + v);
    return end - 1;
  }
  if (v < 100) {
    std::memcpy(end - 2, &kDigitPairs[static_cast<std::size_t>(2 * v)], 2);
    return end - 2;
  }
  if (v < 1000) {  // the pad goes before the digits
    std::memcpy(end - 4, &kDigitTriples[static_cast<std::size_t>(4 * v)], 4);
    return end - 3;
  }
  return DigitsBefore(end, v);
}

// n · 10^-P in fixed notation with P places, written back from `end`; returns where it
// begins. The count of places is a constant of each instance, so that the divisions by powers
// of ten become multiplications (a division by a variable costs some forty cycles, and the
// batch writes millions of numbers) and the places are written two at a time without a loop
// to count them.
template <int P>
char* FixedBefore(char* end, std::uint64_t n, bool negative) {
  std::uint64_t whole = n;
  char* q = end;
  if constexpr (P > 0) {
    whole = n / kPowersOfTen[P];
    // Up to nine places fit 32 bits, whose arithmetic is cheaper.
    using Places = std::conditional_t<(P <= 9), std::uint32_t, std::uint64_t>;
    auto places = static_cast<Places>(n - whole * kPowersOfTen[P]);
    // Three at a time from the last: each group's four bytes end at the group, their first one
    // (a pad) is written over by the group or the point before.
#pragma GCC unroll 4
    for (int i = 0; i + 2 < P; i += 3) {
      const Places rest = places / 1000;
      std::memcpy(q - 4, &kDigitTriples[static_cast<std::size_t>(4 * (places - rest * 1000))], 4);
      places = rest;
      q -= 3;
    }
    if constexpr (P % 3 == 2) {
      q -= 2;
      std::memcpy(q, &kDigitPairs[static_cast<std::size_t>(2 * places)], 2);
    }
    if constexpr (P % 3 == 1) *--q = static_cast<char>('0' + places);
    *--q = '.';
  }
  q = WholeBefore(q, whole);
  if (negative) *--q = '-';
  return q;
}

// The usual number with P places (its product by 10^P below 2^50 and no half) written back
// from `end`; nullptr for the others. Kept apart from FixedDigits, whose wide integers would
// make every call save and restore registers.
template <int P>
char* ShortFixedBefore(char* end, double x) {
  const std::optional<std::uint64_t> n = RoundedFromProduct(x, P);
  return n ? FixedBefore<P>(end, *n, std::signbit(x)) : nullptr;
}

char* ShortFixed(char* end, double x, int precision) {
  switch (precision) {
    case 0: return ShortFixedBefore<0>(end, x);
    case 1: return ShortFixedBefore<1>(end, x);
    case 2: return ShortFixedBefore<2>(end, x);
    case 3: return ShortFixedBefore<3>(end, x);
    case 4: return ShortFixedBefore<4>(end, x);
    case 5: return ShortFixedBefore<5>(end, x);
    case 6: return ShortFixedBefore<6>(end, x);
    case 7: return ShortFixedBefore<7>(end, x);
    case 8: return ShortFixedBefore<8>(end, x);
    case 9: return ShortFixedBefore<9>(end, x);
    case 10: return ShortFixedBefore<10>(end, x);
    default: return nullptr;
  }
}

// The text of `precision`-place fixed notation of x, somewhere in first..last (kLongest
// characters); a number below 2^53 ends at last. ShortFixed has written most numbers before.
std::string_view FixedDigits(char* const first, char* const last, double x, int precision) {
  if (precision > kExactPrecision || !(std::fabs(x) < 9007199254740992.0))  // 2^53, NaN, infinity
    return {first, std::to_chars(first, last, x, std::chars_format::fixed, precision).ptr};
  const bool negative = std::signbit(x);  // as printf: −0.0 and small negatives keep their sign
  Wide n = ScaledAndRounded(x, precision);
  if (n <= UINT64_MAX) {  // the usual case: the digits of n, the point among them
    char digits[24];
    char* const end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(n)).ptr;
    const int count = static_cast<int>(end - digits);
    char* q = last;
    for (int i = 0; i < precision; ++i) *--q = i < count ? digits[count - 1 - i] : '0';
    if (precision > 0) *--q = '.';
    if (count <= precision)
      *--q = '0';
    else
      for (int i = precision; i < count; ++i) *--q = digits[count - 1 - i];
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
  char* const last = buf.data() + buf.size();
  char* const start = ShortFixed(last, x, precision);
  const std::string_view text = start ? std::string_view(start, static_cast<std::size_t>(last - start))
                                      : FixedDigits(buf.data(), last, x, precision);
  if (static_cast<int>(text.size()) < width) out.append(static_cast<std::size_t>(width) - text.size(), ' ');
  out.append(text);
}

char* PutFixed(char* at, double x, int precision) {
  // A short text is moved as a whole block of kShortCopy characters, which the compiler does in
  // two moves; the block may reach past the text's end into the unused end of buf.
  constexpr std::size_t kShortCopy = 32;
  static_assert(kFixedRoom >= kLongest && kFixedRoom >= kShortCopy);
  std::array<char, kLongest + kShortCopy> buf;
  char* const last = buf.data() + kLongest;
  if (char* const start = ShortFixed(last, x, precision)) {
    std::memcpy(at, start, kShortCopy);
    return at + (last - start);
  }
  const std::string_view text = FixedDigits(buf.data(), last, x, precision);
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
