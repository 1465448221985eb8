// The texts of the Hoff table: its heading, the column header, the row texts with their
// highlight markers, and the lines it writes into a text file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/hoff_table.h"

namespace nv::chart {

// Character 1 stands before and after every cell of a pair in aspect: the screen shows the
// text between two markers highlighted, a file drops the markers.
inline constexpr char kHoffMarker = '\x01';
inline constexpr std::size_t kHoffHeadingMax = 100;

// "Зодиакальная схема" … for schemes 1..3.
std::string_view HoffTitle(int scheme);
// Row labels "Лун" … "Л/У".
std::string_view HoffAbbrev(int row);
// Title + " " + the radix moment + " радикс " (+ "- " + the transit moment + " транзит " in
// scheme 3), cut to 100 characters. The moments are given as the texts the program shows.
std::string HoffHeading(int scheme, std::string_view radixMoment, std::string_view transitMoment);
// The column header of the scheme (" Рад.Дом. Пл. …" or " Трз.Рад. Пл. …").
std::string_view HoffColumnHeader(int scheme);
// One row: the two numbers, the label, the twelve cells (blank left of the diagonal) and the
// columns "Сум", "Мах", "ЦТ", "Экс".
std::string HoffRowText(const HoffWork& work, int row);
// 49 blanks and 20 "-"; 48 blanks, "Итоговая сумма=" and the total.
std::string HoffSeparator();
std::string HoffTotalText(const HoffWork& work);
// The table as the lines of a text file: the heading in a rule, the column header, the twelve
// rows without markers, the separator and the total (each after two blanks).
std::vector<std::string> HoffFileLines(const HoffWork& work, std::string_view heading);

}  // namespace nv::chart
