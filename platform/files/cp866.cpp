// Code page 866 tables and the conversions between CP866 and UTF-8.
#include "platform/files/cp866.h"

namespace nv::cp866 {

namespace {
constexpr std::array<char32_t, 256> BuildTable() {
  std::array<char32_t, 256> t{};
  for (char32_t c = 0; c < 0x2700; ++c) {
    auto b = FromUnicode(c);
    if (b && (c >= 0x20 || *b == 0)) t[*b] = c;
  }
  t[0] = U' ';
  return t;
}
}  // namespace

const std::array<char32_t, 256> kToUnicode = BuildTable();

void AppendUtf8(std::string& out, char32_t c) {
  char bytes[4];
  std::size_t n = 0;
  if (c < 0x80) {
    bytes[n++] = static_cast<char>(c);
  } else if (c < 0x800) {
    bytes[n++] = static_cast<char>(0xC0 | (c >> 6));
    bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes[n++] = static_cast<char>(0xE0 | (c >> 12));
    bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    bytes[n++] = static_cast<char>(0xF0 | (c >> 18));
    bytes[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
  }
  out.append(bytes, n);
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // A stretch of printable ASCII is the same bytes in CP866: copied in one piece.
    std::size_t end = i;
    while (end < utf8.size() && utf8[end] >= 0x20 && utf8[end] < 0x7F) ++end;
    if (end > i) {
      out.append(utf8.substr(i, end - i));
      i = end;
      continue;
    }
    auto b = FromUnicode(DecodeUtf8(utf8, i));
    out += static_cast<char>(b ? *b : '?');
  }
  return out;
}

std::string ByteToUtf8(std::uint8_t b) {
  std::string out;
  AppendUtf8(out, kToUnicode[b]);
  return out;
}

std::string ToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (char ch : cp866) AppendUtf8(out, kToUnicode[static_cast<std::uint8_t>(ch)]);
  return out;
}

std::string TextToUtf8(std::string_view cp866) {
  // Printable ASCII, CR, LF and TAB are the same bytes in UTF-8: a stretch of them is copied in
  // one piece (a chart's text is mostly digits and blanks).
  const auto same = [](std::uint8_t b) { return (b >= 0x20 && b < 0x7F) || b == '\r' || b == '\n' || b == '\t'; };
  std::string out;
  out.reserve(cp866.size() * 2);
  for (std::size_t i = 0; i < cp866.size();) {
    std::size_t end = i;
    while (end < cp866.size() && same(static_cast<std::uint8_t>(cp866[end]))) ++end;
    if (end > i) {
      out.append(cp866.substr(i, end - i));
      i = end;
      continue;
    }
    AppendUtf8(out, kToUnicode[static_cast<std::uint8_t>(cp866[i++])]);
  }
  return out;
}

}  // namespace nv::cp866
