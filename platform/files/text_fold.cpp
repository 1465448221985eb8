// Folding letters to their base letter, for the screen and for searching.
#include "platform/files/text_fold.h"

#include <utility>

#include "platform/files/cp866.h"

namespace nv::plat {

namespace {

// Base letters of U+00C0..U+00FF and U+0100..U+017F, one character each ('?' where none).
constexpr std::string_view kLatin1 =
    "AAAAAAACEEEEIIII"   // À..Ï
    "DNOOOOO?OUUUUYTs"   // Ð..ß
    "aaaaaaaceeeeiiii"   // à..ï
    "dnooooo?ouuuuyty";  // ð..ÿ
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDd"   // Ā..ď
    "DdEeEeEeEeEeGgGg"   // Đ..ğ
    "GgGgHhHhIiIiIiIi"   // Ġ..į
    "IiJjJjKkkLlLlLlL"   // İ..Ŀ
    "lLlNnNnNnnNnOoOo"   // ŀ..ŏ
    "OoOoRrRrRrSsSsSs"   // Ő..ş
    "SsTtTtTtUuUuUuUu"   // Š..ů
    "UuUuWwYyYZzZzZzs";  // Ű..ſ
static_assert(kLatin1.size() == 0x40 && kLatinExtendedA.size() == 0x80);

}  // namespace

char32_t BaseLetter(char32_t c) {
  if (c >= 0xC0 && c <= 0xFF && kLatin1[c - 0xC0] != '?') return static_cast<unsigned char>(kLatin1[c - 0xC0]);
  if (c >= 0x100 && c <= 0x17F) return static_cast<unsigned char>(kLatinExtendedA[c - 0x100]);
  switch (c) {
    case 0x0406: return 'I';     // І
    case 0x0456: return 'i';     // і
    case 0x0490: return 0x0413;  // Ґ → Г
    case 0x0491: return 0x0433;  // ґ → г
    case 0x0218: return 'S';     // Ș
    case 0x0219: return 's';     // ș
    case 0x021A: return 'T';     // Ț
    case 0x021B: return 't';     // ț
    case 0x02BC: case 0x2019: case 0x02BB: return '\'';  // the apostrophes of transliterations
    default: return c;
  }
}

std::string NearestCp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = cp866::DecodeUtf8(utf8, i);
    auto b = cp866::FromUnicode(c);
    if (!b) b = cp866::FromUnicode(BaseLetter(c));
    out.push_back(static_cast<char>(b ? *b : '?'));
  }
  return out;
}

std::string FoldForSearch(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    if (const auto b = static_cast<unsigned char>(utf8[i]); b < 0x80) {  // ASCII: most of the Latin names
      out.push_back(static_cast<char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b));
      ++i;
      continue;
    }
    char32_t c = BaseLetter(cp866::DecodeUtf8(utf8, i));
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    else if (c >= 0x0410 && c <= 0x042F) c += 0x20;   // А..Я
    else if (c >= 0x0400 && c <= 0x040F) c += 0x50;   // Ѐ..Џ
    if (c == 0x0451) c = 0x0435;                      // ё → е
    cp866::AppendUtf8(out, c);
  }
  return out;
}

std::string LatinSearchKey(std::string_view folded) {
  // The Russian letters а..я (U+0430..U+044F) in the scheme of the published transliteration
  // of Russian names (BGN/PCGN without its marks for the soft and hard signs).
  static constexpr std::string_view kRussian[32] = {
      "a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p",
      "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya"};
  std::string latin;
  latin.reserve(folded.size());
  for (std::size_t i = 0; i < folded.size();) {
    const char32_t c = cp866::DecodeUtf8(folded, i);
    if (c >= 0x0430 && c <= 0x044F) latin += kRussian[c - 0x0430];
    else if (c == 0x0451) latin += 'e';          // ё
    else if (c == 0x0456) latin += 'i';          // і
    else if (c == 0x0457) latin += "yi";         // ї
    else if (c == 0x0454) latin += "ye";         // є
    else if (c == '\'' || c == '`') continue;   // the soft sign as some write it
    else if (c == 'j') latin += 'y';             // "Nizhnij", "Jaroslavl"
    else if (c == 'w') latin += 'v';             // "Moskwa"
    else cp866::AppendUtf8(latin, c);
  }
  // Spellings that transliterations disagree on: "iy"/"yy" endings, "ye" and "yo" for е and ё,
  // "kh" and "h" for х.
  static constexpr std::pair<std::string_view, std::string_view> kOne[] = {
      {"iy", "y"}, {"yy", "y"}, {"ye", "e"}, {"yo", "e"}, {"kh", "h"}};
  // Made one until nothing changes: "naberezhnyye" → "naberezhnye" → "naberezhne".
  for (bool changed = true; changed;) {
    changed = false;
    std::string out;
    out.reserve(latin.size());
    for (std::size_t i = 0; i < latin.size();) {
      bool replaced = false;
      for (const auto& [two, one] : kOne) {
        if (latin.compare(i, two.size(), two) == 0) {
          out += one;
          i += two.size();
          replaced = changed = true;
          break;
        }
      }
      if (!replaced) out += latin[i++];
    }
    latin = std::move(out);
  }
  return latin;
}

}  // namespace nv::plat
