// Texts of the rectification screens.
#include "shell/rectification/rectification_texts.h"

#include <cstdio>

#include "chart/aspects_catalogue.h"
#include "engine/angles.h"
#include "engine/packed.h"
#include "platform/files/cp866.h"
#include "shell/moment_text.h"
#include "shell/position_text.h"

using nv::engine::ChartSlot, nv::engine::DecimalToPacked, nv::engine::Fold,
      nv::engine::ObjectShortNames, nv::engine::RoundPackedToMinutes, nv::engine::SolveOutcome;

using nv::chart::AspectKindOf;

namespace nv::shell {

namespace {
// Turns the rectification's numbers into CP866 text: a directed angle with its distance from an
// object, a bank record, the three criteria results and a row of the Trutina table. The functions
// keep no state and draw nothing; they return strings for the caller to show. SituationLine builds
// on SituationText, and the angle name and arc format are shared helpers, so a change to either
// shifts the columns of several texts at once.
constexpr std::size_t kTrutinaLineWidth = 70;
constexpr int kArcField = 6, kArcDecimals = 2;
constexpr std::size_t kAngleField = 4;

std::string AngleName(int kind) {
  // The blank after MC makes both names three characters wide, so what follows starts in the same
  // column.
  return std::string(kind == techniques::kMidheavenSituation ? "MC " : "ASC");
}
}  // namespace

std::string ArcMinutesText(double degrees) {
  return FixedText(RoundPackedToMinutes(DecimalToPacked(degrees)), kArcField, kArcDecimals);
}

std::string PadTo(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

std::string SituationText(const ChartSlot& radix, const techniques::Situation& s, double mc, double asc) {
  // The angle is worked out from the mc and asc passed in, while the object's position comes from
  // the radix.
  const double p = techniques::SituationAngle(s, mc, asc);
  return AngleName(s.Kind) + "-" + ArcMinutesText(Fold(radix.Position[s.Object] - p)) + "-" +
         ObjectShortNames()[s.Object];
}

std::string SituationLine(const ChartSlot& radix, const techniques::HouseRulershipTable& table,
                          const techniques::Situation& s, double mc, double asc) {
  return SituationText(radix, s, mc, asc) + " " + techniques::HouseRulerText(radix, table, s.Object);
}

std::string BankLine(const BankRecord& r) {
  // Indexed by BankStatus: 0 gives a blank, 1 a star, 2 an exclamation mark. A status above 2
  // falls back to the blank below.
  static const char kStatusMark[] = {' ', '*', '!'};
  const auto angle = static_cast<int>(AspectKindOf(r.Aspect).Angle);
  return AngleName(r.Kind) + "-" + PadTo(std::to_string(angle), kAngleField) + "-" + ObjectShortNames()[r.Object] +
         kStatusMark[r.Status <= kCriterionHolds ? r.Status : 0] + MomentTextSeconds(r.BirthMoment);
}

CriteriaTexts CriteriaTextsOf(const techniques::CriteriaResult& r) {
  CriteriaTexts t;
  // Three cases: a text with the conception when the test holds, a "not found" text when the
  // search gave no result, and an empty text when a conception was found but the test fails.
  if (r.trutina.holds)
    t.trutina = std::string("Зачатие-"_cp) + MomentText(r.trutina.conception);
  else if (r.trutina.outcome != SolveOutcome::Found)
    t.trutina = std::string("Зачатие не найдено"_cp);
  t.bonati = techniques::BonatiText(r.bonati);
  if (r.gerich.holds) t.gerich = std::string("Точка Гериха - "_cp) + SignDegText(r.gerich.point);
  return t;
}

std::string TrutinaTableLine(int i, double T, const techniques::TrutinaResult& r) {
  std::string line = MomentTextSeconds(T) + "   ";
  if (r.outcome != SolveOutcome::Found) {
    // The conception's Moon was not found (or the search was stopped): there is no orb.
    line += std::string(r.outcome == SolveOutcome::Abandoned ? "  ПРЕРВАНО    "_cp : "  НЕ НАЙДЕНО  "_cp);
  } else {
    line += std::string(r.holds ? " ВЫПОЛНЯЕТСЯ  "_cp : "НЕ ВЫПОЛНЯЕТСЯ"_cp) + "     " + ArcMinutesText(r.orb);
    if (r.holds) line += "   " + MomentTextMinutes(r.conception);
  }
  // The cut comes before the marker is put in front, so 70 characters of text become a row of 71.
  // CP866 uses one byte per character, so the byte size is the width.
  if (line.size() > kTrutinaLineWidth) line.resize(kTrutinaLineWidth);
  return (i == techniques::kTrutinaTableCentre ? ">" : " ") + line;
}

}  // namespace nv::shell
