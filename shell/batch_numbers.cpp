// Decimal numbers for the batch output through std::to_chars, which rounds exactly as printf.
#include "shell/batch_numbers.h"

#include <charconv>

namespace nv::shell {

namespace {
constexpr int kLongest = 400;  // "%.Nf" of the largest double with N ≤ 60 fits
}

void AppendFixed(std::string& out, double x, int precision) { AppendFixed(out, x, 0, precision); }

void AppendFixed(std::string& out, double x, int width, int precision) {
  char buf[kLongest];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, precision);
  const auto length = static_cast<int>(r.ptr - buf);
  if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
  out.append(buf, r.ptr);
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

}  // namespace nv::shell
