// Row texts and file lines of the Hoff table.
#include "chart/hoff_text.h"

#include <array>

#include "chart/text_lines.h"
#include "platform/files/cp866.h"

namespace nv::chart {

namespace {

// These widths line the rows up with the fixed text of HoffColumnHeader, so a change here needs
// the same change there.
constexpr std::size_t kNumberWidth = 4, kLabelWidth = 5, kCellWidth = 4;
constexpr std::size_t kSumWidth = 4, kZeroSixWidth = 3, kCtWidth = 5, kTallyWidth = 2;
constexpr std::size_t kSeparatorIndent = 49, kSeparatorDashes = 20, kTotalIndent = 48;
constexpr std::string_view kFileIndent = "  ";

std::string Number(int n) { return std::to_string(n); }

}  // namespace

std::string_view HoffTitle(int scheme) {
  static constexpr std::array<std::string_view, 3> titles = {"Зодиакальная схема"_cp, "Земная схема"_cp,
                                                             "Транзитная схема"_cp};
  return scheme >= 1 && scheme <= 3 ? titles[static_cast<std::size_t>(scheme - 1)] : std::string_view();
}

std::string_view HoffAbbrev(int row) {
  // The order is that of the table rows, with the zodiac row at 10 and the node at 11. The row is
  // not checked and must be 0..11.
  static constexpr std::array<std::string_view, kHoffRows> labels = {
      "Лун"_cp, "Сол"_cp, "Мер"_cp, "Вен"_cp, "Мар"_cp, "Юпи"_cp,
      "Сат"_cp, "Ура"_cp, "Неп"_cp, "Плу"_cp, "Зод"_cp, "Л/У"_cp};
  return labels[static_cast<std::size_t>(row)];
}

std::string HoffHeading(int scheme, std::string_view radixMoment, std::string_view transitMoment) {
  std::string h = std::string(HoffTitle(scheme)) + " " + std::string(radixMoment) + std::string(" радикс "_cp);
  if (scheme == kHoffTransit) h += "- " + std::string(transitMoment) + std::string(" транзит "_cp);
  // CP866 uses one byte per letter, so cutting by bytes cannot split a letter.
  if (h.size() > kHoffHeadingMax) h.resize(kHoffHeadingMax);
  return h;
}

std::string_view HoffColumnHeader(int scheme) {
  if (scheme == kHoffTransit)
    return " Трз.Рад. Пл. Лун.Сол.Мер.Вен.Мар.Юпи.Сат.Ура.Неп.Плу.Зод.Л/Уз.Сум.Мах ЦТ Экс"_cp;
  return " Рад.Дом. Пл. Лун.Сол.Мер.Вен.Мар.Юпи.Сат.Ура.Неп.Плу.Зод.Л/Уз.Сум.Мах ЦТ Экс"_cp;
}

std::string HoffRowText(const HoffWork& work, int row) {
  const HoffRow& r = work.Rows[static_cast<std::size_t>(row)];
  std::string t = PadRight(Number(r.NumberA), kNumberWidth) + PadRight(Number(r.NumberB), kNumberWidth);
  // The star marks a body that is not direct in the first chart; in the transit scheme the second
  // chart's direction is not shown.
  t += PadRight(std::string(HoffAbbrev(row)) + (r.DirectA ? "" : "*"), kLabelWidth);
  for (int j = 0; j < kHoffRows; ++j) {
    const bool marked = r.AspectMarks[static_cast<std::size_t>(j)] == 1;
    std::string cell;
    // The cells are symmetric, so those left of the diagonal stay blank. RowSum still counts all
    // twelve: row 11 shows one cell, but its sum covers the whole row.
    if (j >= row) cell = Number(r.Cells[static_cast<std::size_t>(j)]) + (marked ? "A" : "");
    // The markers go outside the padding and also surround a marked blank cell, so the string can
    // be longer than its columns are wide.
    if (marked) t += kHoffMarker;
    t += PadRight(cell, kCellWidth);
    if (marked) t += kHoffMarker;
  }
  t += "=" + PadRight(Number(r.RowSum), kSumWidth) + PadRight(Number(r.ZeroSixCount), kZeroSixWidth) +
       PadRight(r.CtMark ? "0" : "", kCtWidth) + PadRight(Number(r.AspectTally), kTallyWidth);
  return t;
}

std::string HoffSeparator() { return std::string(kSeparatorIndent, ' ') + std::string(kSeparatorDashes, '-'); }

std::string HoffTotalText(const HoffWork& work) {
  // The printed row sums need not add up to this total: a raw zodiac sum of 30 shows as 20 in its
  // row but counts as 30 here.
  return std::string(kTotalIndent, ' ') + std::string("Итоговая сумма="_cp) + Number(work.Total);
}

// Gives 16 lines: the heading, the column header, twelve rows, the separator and the total. The
// column header follows work.Scheme, so the heading should be made for the same scheme.
std::vector<std::string> HoffFileLines(const HoffWork& work, std::string_view heading) {
  std::vector<std::string> lines;
  lines.push_back(RuleLine(heading));
  lines.emplace_back(HoffColumnHeader(work.Scheme));
  for (int i = 0; i < kHoffRows; ++i) {
    std::string text;
    // The cast in the test matters: Cyrillic letters in CP866 lie above 127, and where char is
    // signed they would compare as negative and be dropped with the controls.
    for (char c : HoffRowText(work, i))
      if (static_cast<unsigned char>(c) > 30) text += c;  // the markers and other controls go
    lines.push_back(std::string(kFileIndent) + text);
  }
  lines.push_back(std::string(kFileIndent) + HoffSeparator());
  lines.push_back(std::string(kFileIndent) + HoffTotalText(work));
  return lines;
}

}  // namespace nv::chart
