// The result box of the criteria and the Trutina table.
#include "shell/rectification/criteria_screens.h"

#include <string>

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "shell/rectification/rectification_texts.h"
#include "techniques/rectification_criteria.h"
#include "techniques/trutina.h"

using nv::engine::SolveOutcome;


namespace nv::shell {

namespace {

// The result box: a text window at the bottom right, its three text rows.
constexpr int kBoxX1 = 20, kBoxY1 = 17, kBoxX2 = 80, kBoxY2 = 25;
// FastWrite takes screen coordinates, not window ones. These rows are the blank lines of the box:
// its seven lines start at screen row 17, so the blanks fall on 18, 20 and 22, and column 21 is
// the first inside the left border at 20.
constexpr int kTextCol = 21, kTrutinaRow = 18, kBonatiRow = 20, kGerichRow = 22;
constexpr std::uint8_t kBoxAttr = plat::palette::kLightBlueOnGrey, kBoxTextAttr = plat::palette::kWhiteOnGrey;
constexpr int kToneHz = 1000, kToneMs = 20;

// The table: a frame over the whole screen, the header on row 2, the rows from row 3.
constexpr std::uint8_t kTableAttr = plat::palette::kWhiteOnCyan, kTableFrameAttr = plat::palette::kBlackOnCyan,
                       kHeldAttr = plat::palette::kWhiteOnRed, kNotHeldAttr = plat::palette::kBlackOnCyan;
constexpr int kHeaderRow = 2, kHeaderCol = 7, kFirstRow = 3, kLineCol = 5;

// Draws the empty box through a text window, then puts each non-empty result text on its blank
// row. It blocks until a key is pressed, whichever it is, and the full window is set again before
// the screen is restored.
void ShowCriteriaBox(const CriteriaTexts& t) {
  plat::Tone(kToneHz, kToneMs);
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  plat::SetWindow(kBoxX1, kBoxY1, kBoxX2, kBoxY2);
  plat::SetTextAttr(kBoxAttr);
  // The cp866 text has one byte per character, so 44 spaces between two borders give a line of 46
  // columns, the width the bottom line is built to as well. The box thus covers columns 20..65 and
  // rows 17..23, staying clear of the window's right and bottom edges.
  const std::string blank = std::string("║"_cp) + std::string(44, ' ') + std::string("║"_cp);
  std::string bottom("╚"_cp);
  for (int i = 0; i < 44; ++i) bottom += "═"_cp;
  bottom += "╝"_cp;
  const std::string lines[] = {
      std::string("╔══════════ ТРУТИНА ГЕРМЕСА ═════════════════╗"_cp), blank,
      std::string("╠══════════ МЕТОД БОНАТИ ════════════════════╣"_cp), blank,
      std::string("╠══════════ МЕТОД ГЕРИХА ════════════════════╣"_cp), blank, bottom};
  int y = 1;
  for (const std::string& line : lines) {
    plat::GotoXY(1, y++);
    plat::WriteText(line);
  }
  // The rows refer to the strings of t without copying them; t outlives the loop because the
  // caller's temporary lives until this function returns.
  const struct {
    const std::string& text;
    int row;
  } rows[] = {{t.trutina, kTrutinaRow}, {t.bonati, kBonatiRow}, {t.gerich, kGerichRow}};
  for (const auto& r : rows)
    if (!r.text.empty()) plat::FastWrite(r.text, r.row, kTextCol, kBoxTextAttr);
  plat::ReadKey();
  plat::FullWindow();
  if (saved) plat::RestoreRect(*saved);
}

}  // namespace

CriteriaCheck CheckCriteria(const Program& program, bool earthEllipsoid) {
  const techniques::CriteriaResult r = techniques::EvaluateCriteria(program.slots[1], program.orbs, earthEllipsoid,
                                                                    program.settings.AspectSet);
  // A stopped search is ruled out first, so that it is not reported as a test that failed.
  if (r.abandoned()) return CriteriaCheck::Abandoned;
  // The outcome of the Trutina's search matters only when no test holds: if another test holds
  // while the conception was not found, the result is still Held and the box is shown.
  if (!r.any()) return r.trutina.outcome == SolveOutcome::Found ? CriteriaCheck::NoneHeld : CriteriaCheck::NotFound;
  ShowCriteriaBox(CriteriaTextsOf(r));
  return CriteriaCheck::Held;
}

// Each row runs its own search and is drawn as soon as that ends, so the table fills from the top.
// If the screen cannot be saved, nothing is drawn and the function returns at once.
void TrutinaTable(double T, double latitude, double longitude, bool earthEllipsoid) {
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return;
  plat::FullWindow();
  plat::SetTextAttr(kTableAttr);
  plat::ClearWindow();
  plat::DrawFrame(1, 1, plat::kCols, plat::kRows, kTableFrameAttr, kTableFrameAttr,
                  "ПРОВЕРКА ВЫПОЛНЕНИЯ ТРУТИНЫ ГЕРМЕСА"_cp);
  plat::FastWrite("РАДИКС              ТРУТИНА ГЕРМЕСА     ОРБИС     ВРЕМЯ ЗАЧАТИЯ"_cp, kHeaderRow, kHeaderCol,
                  kTableAttr);
  const auto moments = techniques::TrutinaTableMoments(T);
  for (int i = 1; i <= techniques::kTrutinaTableRows; ++i) {
    // i counts from 1 because it is also handed to the line's text, while moments is indexed from
    // 0: i = 1 takes moments[0] and goes on row 3.
    const double t = moments[static_cast<std::size_t>(i - 1)];
    const techniques::TrutinaResult r = techniques::TrutinaHermetis(t, latitude, longitude, earthEllipsoid);
    plat::FastWrite(TrutinaTableLine(i, t, r), kFirstRow + i - 1, kLineCol, r.holds ? kHeldAttr : kNotHeldAttr);
    if (r.outcome == SolveOutcome::Abandoned) break;  // Esc: the rows left stay empty
  }
  while (plat::ReadKey() != key::Esc) {
  }
  plat::RestoreRect(*saved);
}

}  // namespace nv::shell
