// The name tables of the orb editor.
#include "orbedit/orb_names.h"

#include "platform/files/cp866.h"

namespace nv::orbedit {

// These CP866 texts are looked up by the numbers the orb table uses, aspects 1..7 and objects
// 1..31. The empty entry at 0 lets a number serve as index unchanged.
const std::array<std::string_view, kColumns + 1> kAspectHeadings = {
    "", "Коньюнк "_cp, "Секстиль"_cp, "Квадрат "_cp, "Тригон  "_cp, "Оппоз   "_cp, "Квинконс"_cp, "Квинтиль"_cp};

// RunOrbedit passes the menu's answer to RunGrid as the orb column, so the order must be that of
// the columns.
const std::array<std::string_view, kColumns + 1> kAspectMenuItems = {
    "", "Коньюнк"_cp, "Секстиль"_cp, "Квадрат"_cp, "Тригон"_cp, "Оппозиция"_cp, "Квинконс"_cp, "Квинтиль"_cp};

const std::array<std::string_view, kObjects + 1> kObjectHeadings = {
    "",
    " СОЛНЦЕ "_cp, " ЛУНА   "_cp, " МЕРК.  "_cp, " ВЕНЕРА "_cp, " МАРС   "_cp, " ЮПИТЕР "_cp,
    " САТУРН "_cp, " УРАН   "_cp, " НЕПТУН "_cp, " ПЛУТОН "_cp, " АСЦ.   "_cp, " ДЕС.   "_cp,
    " НАДИР  "_cp, " ЗЕНИТ  "_cp, " ВОСХ У "_cp, " НИСХ У "_cp, " 2-ДОМ  "_cp, " 3-ДОМ  "_cp,
    " 5-ДОМ  "_cp, " 6-ДОМ  "_cp, " 8-ДОМ  "_cp, " 9-ДОМ  "_cp, " 11-ДОМ "_cp, " 12-ДОМ "_cp,
    " Б-ЛУНА "_cp, " Ч-ЛУНА "_cp, " ПРОЗЕР "_cp, " ХИРОН  "_cp, " ФОРТ.  "_cp, " Т-САТ. "_cp,
    " Восх-У "_cp};

}  // namespace nv::orbedit
