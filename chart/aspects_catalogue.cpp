// The catalogue of the 21 aspect kinds, one row per kind.
#include "chart/aspects_catalogue.h"

#include "platform/files/cp866.h"

namespace nv::chart {

namespace {
// Label, long name, angle, orb column, orb factor. The septile is 360/7 to six decimals.
constexpr std::array<AspectKind, kAspectKinds + 1> kCatalogue = {{
    {"", "", 0, 1, 0.0},                                         // no kind 0
    {"0-Гр. "_cp, "Соединение"_cp, 0, 1, 1.0},                   // 1 conjunction
    {"60-Гр."_cp, "Секстиль"_cp, 60, 2, 1.0},                    // 2 sextile
    {"90-Гр."_cp, "Квадрат"_cp, 90, 3, 1.0},                     // 3 square
    {"120-Гр."_cp, "Тригон"_cp, 120, 4, 1.0},                    // 4 trine
    {"180-Гр."_cp, "Оппозиция"_cp, 180, 5, 1.0},                 // 5 opposition
    {"30-Гр."_cp, "ПолуСекст"_cp, 30, 2, 0.3},                   // 6 semisextile
    {"150-Гр."_cp, "Квинконс"_cp, 150, 6, 1.0},                  // 7 quincunx
    {"45-Гр."_cp, "ПолуКвадр"_cp, 45, 3, 0.3},                   // 8 semisquare
    {"135-Гр."_cp, "ПолутКвадр"_cp, 135, 3, 0.5},                // 9 sesquiquadrate
    {"72-Гр."_cp, "Квинтиль"_cp, 72, 7, 1.0},                    // 10 quintile
    {"36-Гр."_cp, "ПолуКвинт"_cp, 36, 7, 0.5},                   // 11 semiquintile
    {"144-Гр."_cp, "БиКвинтиль"_cp, 144, 7, 0.5},                // 12 biquintile
    {"108-Гр."_cp, "ПолутКвинт"_cp, 108, 7, 0.3},                // 13 sesquiquintile
    {"51-Гр."_cp, "Септиль"_cp, 51.428571, 1, 0.1},              // 14 septile
    {"40-Гр."_cp, "Нонаген"_cp, 40, 1, 0.2},                     // 15 novile
    {"80-Гр."_cp, "БиНонаген"_cp, 80, 1, 0.2},                   // 16 binovile
    {"20-Гр."_cp, "ПолуНон."_cp, 20, 1, 0.1},                    // 17 semi-novile
    {"100-Гр."_cp, "Сентагон"_cp, 100, 1, 0.2},                  // 18 centagon
    {"Антис"_cp, "Антис"_cp, kAntiscionAngle, 1, 0.2},           // 19 antiscion
    {"КтрАнт"_cp, "КонтрАнтис"_cp, kContraAntiscionAngle, 1, 0.2},  // 20 contra-antiscion
    {"18-Гр. "_cp, "Дециль"_cp, 18, 7, 0.3},                     // 21 vigintile
}};
}  // namespace

const std::array<AspectKind, kAspectKinds + 1>& AspectCatalogue() { return kCatalogue; }


}  // namespace nv::chart
