// Code page 866: the one-byte character set of every text the program shows, reads and writes.
// Source files are UTF-8; `"Текст"_cp` turns a literal into CP866 bytes at compile time, and
// the front ends convert CP866 to Unicode only when they display a screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nv::cp866 {

// Unicode code point shown for each CP866 byte (the control range as the PC glyphs).
extern const std::array<char32_t, 256> kToUnicode;

// The CP866 byte of a code point, or nothing when the code page has no such character.
// Constexpr so that literals are converted by the compiler.
constexpr std::optional<std::uint8_t> FromUnicode(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<std::uint8_t>(c);
  if (c >= 0x0410 && c <= 0x042F) return static_cast<std::uint8_t>(0x80 + (c - 0x0410));  // А..Я
  if (c >= 0x0430 && c <= 0x043F) return static_cast<std::uint8_t>(0xA0 + (c - 0x0430));  // а..п
  if (c >= 0x0440 && c <= 0x044F) return static_cast<std::uint8_t>(0xE0 + (c - 0x0440));  // р..я
  constexpr char32_t kHigh[] = {
      // 0xB0..0xDF: shades, box drawing and blocks, as on the PC
      0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551,
      0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
      0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568,
      0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588,
      0x2584, 0x258C, 0x2590, 0x2580};
  for (std::size_t i = 0; i < sizeof kHigh / sizeof kHigh[0]; ++i)
    if (kHigh[i] == c) return static_cast<std::uint8_t>(0xB0 + i);
  constexpr char32_t kTop[] = {0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
                               0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};
  for (std::size_t i = 0; i < sizeof kTop / sizeof kTop[0]; ++i)
    if (kTop[i] == c) return static_cast<std::uint8_t>(0xF0 + i);
  constexpr char32_t kLow[] = {
      // 0x00..0x1F shown as the PC glyphs; 0x00 itself stays a blank
      0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
      0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
      0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  for (std::size_t i = 1; i < sizeof kLow / sizeof kLow[0]; ++i)
    if (kLow[i] == c) return static_cast<std::uint8_t>(i);
  if (c == 0x2302) return 0x7F;  // ⌂
  if (c < 0x20) return static_cast<std::uint8_t>(c);  // CR, LF and other controls pass through
  return std::nullopt;
}

// Decodes one UTF-8 sequence at s[i], advancing i; a broken sequence gives U+FFFD.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC0) ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t c = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return c;
}

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t c);
// UTF-8 text to CP866; characters the code page lacks become '?'.
std::string FromUtf8(std::string_view utf8);
// CP866 text to UTF-8 as the screen shows it (control bytes as the PC glyphs).
std::string ToUtf8(std::string_view cp866);
// One CP866 byte to UTF-8 as the screen shows it.
std::string ByteToUtf8(std::uint8_t b);
// CP866 text to UTF-8 for files and the batch output: CR, LF and TAB stay controls.
std::string TextToUtf8(std::string_view cp866);

// Upper case of a CP866 letter (Latin and Cyrillic), as DOS compared names.
constexpr std::uint8_t ToUpper(std::uint8_t b) {
  if (b >= 'a' && b <= 'z') return static_cast<std::uint8_t>(b - 32);
  if (b >= 0xA0 && b <= 0xAF) return static_cast<std::uint8_t>(b - 0x20);
  if (b >= 0xE0 && b <= 0xEF) return static_cast<std::uint8_t>(b - 0x50);
  if (b == 0xF1) return 0xF0;
  return b;
}

// ---- compile-time literals -------------------------------------------------------------

template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

template <Utf8Literal L>
consteval std::size_t EncodedLength() {
  std::string_view s = L.view();
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size();) {
    DecodeUtf8(s, i);
    ++n;
  }
  return n;
}

template <Utf8Literal L>
struct Encoded {
  static constexpr std::size_t kSize = EncodedLength<L>();
  static consteval std::array<char, kSize + 1> Make() {
    std::array<char, kSize + 1> out{};
    std::string_view s = L.view();
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
      char32_t c = DecodeUtf8(s, i);
      auto b = FromUnicode(c);
      if (!b) throw "character not in code page 866";  // stops the compilation
      out[n++] = static_cast<char>(*b);
    }
    return out;
  }
  static constexpr std::array<char, kSize + 1> kBytes = Make();
};

}  // namespace nv::cp866

namespace nv {
// "Текст"_cp is the CP866 form of a UTF-8 literal, converted by the compiler.
template <cp866::Utf8Literal L>
constexpr std::string_view operator""_cp() {
  return {cp866::Encoded<L>::kBytes.data(), cp866::Encoded<L>::kSize};
}
}  // namespace nv
