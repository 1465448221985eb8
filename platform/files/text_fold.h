// Letters that the code page lacks, folded to the nearest letter it has: "Kochenëvo" is shown
// as "Kochenevo", "Kraków" as "Krakow"; and names folded for searching, so that typed letters
// find a name whatever their case and accents ("новос" finds "Новосибирск", "krako" "Kraków").
#pragma once

#include <string>
#include <string_view>

namespace nv::plat {

// The base letter of a Latin letter with accents (U+00C0..U+017F) or of a Cyrillic letter
// outside CP866 (і, ґ, ...); the code point itself when it has none.
char32_t BaseLetter(char32_t c);

// UTF-8 text to CP866: what the code page has as it is, other letters as their base letter,
// anything else as '?'.
std::string NearestCp866(std::string_view utf8);

// UTF-8 text folded for searching, as UTF-8: lower case, accents dropped, ё as е.
std::string FoldForSearch(std::string_view utf8);

// Text folded for searching, spelt in Latin letters as a Russian name is transliterated, with
// the spellings that transliterations disagree on made one: "Нижний Новгород", "Nizhniy
// Novgorod", "Nizhny Novgorod" and "Nizhnij Novgorod" all give "nizhny novgorod"; "Москва" and
// "Moskva" give "moskva". Latin text comes out with the same spellings made one.
std::string LatinSearchKey(std::string_view folded);

}  // namespace nv::plat
