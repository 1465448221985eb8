// The texts of the rectification screens: numbers in fixed fields, the directed aspects, the
// bank's records, the radix lines and the results of the criteria (CP866).
#pragma once

#include <string>

#include "engine/chart_slot.h"
#include "shell/number_text.h"
#include "shell/rectification/rectification_state.h"
#include "techniques/directed_situations.h"
#include "techniques/rectification_criteria.h"

namespace nv::shell {

// An arc in degrees as degrees.minutes rounded to the minute, in a field of 6: " 1.30" for 1°30'.
std::string ArcMinutesText(double degrees);
// s padded with blanks (or cut) to n characters.
std::string PadTo(std::string s, std::size_t n);

// "MC -  1.30- СОЛНЦЕ ": the directed angle, its actual distance from the object, the object.
std::string SituationText(const engine::ChartSlot& radix, const techniques::Situation& s, double mc, double asc);
// SituationText, a blank and the object's house and ruled houses.
std::string SituationLine(const engine::ChartSlot& radix, const techniques::HouseRulershipTable& table,
                          const techniques::Situation& s, double mc, double asc);
// "MC -90  - СОЛНЦЕ *12.03.1973 21:43;24": a record of the bank.
std::string BankLine(const BankRecord& r);

// The three result texts of the criteria ("" for a test that does not hold).
struct CriteriaTexts {
  std::string trutina, bonati, gerich;
};
CriteriaTexts CriteriaTextsOf(const techniques::CriteriaResult& r);

// Row i (1..22) of the Trutina table for moment T, cut to 70 characters with its ">" or blank.
std::string TrutinaTableLine(int i, double T, const techniques::TrutinaResult& r);

}  // namespace nv::shell
