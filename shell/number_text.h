// Numbers written the way printf writes them ("%.6f", "%10.4f", "%02d"), appended to a text
// without a format string to parse or a buffer to allocate: the batch ephemeris writes
// millions of them.
#pragma once

#include <cstddef>
#include <string>

namespace nv::shell {

// x with `precision` digits after the point, as "%.*f" gives it (correctly rounded).
void AppendFixed(std::string& out, double x, int precision);
// The same right-aligned in `width` characters, as "%*.*f".
void AppendFixed(std::string& out, double x, int width, int precision);
// The same as a text of its own, as "%*.*f" (width 0: no padding).
std::string FixedText(double x, int width, int precision);
// The room PutFixed and PutInteger may write into, whatever the number.
inline constexpr std::size_t kFixedRoom = 400;
inline constexpr std::size_t kIntegerRoom = 24;
// x as AppendFixed writes it, put at `at`, which has kFixedRoom characters of room (beyond
// the text's end some of them may be overwritten); returns the end of the text.
char* PutFixed(char* at, double x, int precision);
// n in decimal at `at` (room for kIntegerRoom characters); returns the end of the text.
char* PutInteger(char* at, long n);
// n in decimal with at least `digits` digits (zeros in front), as "%0*ld" for n ≥ 0.
void AppendInteger(std::string& out, long n, int digits = 1);

}  // namespace nv::shell
