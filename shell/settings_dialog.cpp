// The settings form of F6: its fields, their places, and the steps of the choice fields.
#include "shell/settings_dialog.h"

#include <array>

#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/entry_form.h"
#include "settings/settings.h"
#include "shell/command_line.h"
#include "shell/ephemeris_choice.h"
#include "shell/program_bridge.h"

using nv::engine::EphemerisSource;

namespace nv::shell {

namespace {

constexpr std::uint8_t kBackground = plat::palette::kGreenOnBlue, kTitleAttr = plat::palette::kBlackOnCyan,
                       kHeadingAttr = plat::palette::kWhiteOnCyan;
constexpr plat::EntryColours kColours{plat::palette::kFormPrompt, plat::palette::kFormField,
                                      plat::palette::kYellowOnMagenta};
constexpr int kPromptCol = 4;
constexpr int kEphemerisTextWidth = 12;  // up to "Ecs-Выход" on the same row

// Field numbers of the choice fields, which Enter steps.
constexpr int kPrintField = 3, kEncodingField = 5, kOrientField = 8, kColourField = 9, kHouseField = 11,
              kEphemerisField = 18;

constexpr std::array<std::string_view, 3> kPrintModes = {"ТОЛЬКО КРУГ"_cp, "КРУГ И АСПЕКТЫ"_cp,
                                                         "ТОЛЬКО АСПЕКТЫ"_cp};
constexpr std::array<std::string_view, 8> kHouseSystems = {
    "ТОПОЦЕНТРИЧЕСКАЯ"_cp, "ПЛАЦИДУС"_cp, "РЕГИМОНТАНУС"_cp, "КАМПАНУС"_cp, "КОХ"_cp,
    "РАВНОДОМНАЯ ОТНОСИТЕЛЬНО - ASC"_cp, "РАВНОДОМНАЯ ОТНОСИТЕЛЬНО - MC"_cp, "СОЛНЕЧНАЯ"_cp};

void DrawFixedTexts() {
  plat::FillRect(2, 2, 79, 24, ' ', kBackground);
  plat::DrawFrame(1, 1, 80, 25, kBackground, kTitleAttr, " Установка параметров "_cp);
  plat::FastWrite("Общие параметры"_cp, 2, 9, kHeadingAttr);
  plat::FastWrite("Графическое изображение карты"_cp, 9, 9, kHeadingAttr);
  plat::FastWrite("Прочее"_cp, 15, 15, kHeadingAttr);
  plat::FastWriteKeepAttr("Ecs-Выход"_cp, 24, 48);
}

void BuildFields(plat::EntryForm& form, Settings& s) {
  using namespace plat;
  AddTextField(form, "Буферная директория...."_cp, 3, kPromptCol, 28, 30, s.BufferDir, 79);
  AddYesNoField(form, " ПЛУТОН из Б.Д.........."_cp, 4, kPromptCol, 28, s.PlutoFromFile);
  AddTextField(form, "Собственная Б.Д......."_cp, 5, kPromptCol, 28, 12, s.DatabaseFile, 79);
  AddChoiceField(form, " ПЕЧАТЬ..............."_cp, 6, kPromptCol, 28, 37, PrintModeText(s.PrintMode));
  AddYesNoField(form, "Проверка принтера......"_cp, 7, kPromptCol, 28, s.PrinterCheck);
  AddChoiceField(form, " Кодировка отчета......"_cp, 8, kPromptCol, 28, 12, ReportEncodingText(s.ReportUtf8));
  AddRealField(form, " Угол РАЗДВИЖКИ.....    гр."_cp, 10, kPromptCol, 24, "9.9", -1, 10, s.SpreadStep);
  AddYesNoField(form, "Выделение стихий......."_cp, 11, kPromptCol, 28, s.ElementHighlight);
  AddChoiceField(form, " КАРТА ИЗОБРАЖАЕТСЯ ОТНОСИТЕЛЬНО...."_cp, 12, kPromptCol, 40, 35,
                 OrientationText(s.OrientOnAsc));
  AddChoiceField(form, " ЦВЕТ АСПЕКТОВ......................"_cp, 13, kPromptCol, 40, 31,
                 ColourSchemeText(s.AspectColourScheme));
  AddRealField(form, "Планета в последних     гр. принадлежит след. дому"_cp, 16, kPromptCol, 24, "9.9",
               -1, 10, s.NextHouseDegrees);
  AddChoiceField(form, "СИСТЕМА ДОМОВ "_cp, 17, kPromptCol, 18, 37, HouseSystemText(s.HouseSystem));
  AddYesNoField(form, "Сфер. геометрия......."_cp, 18, kPromptCol, 28, s.SphericAspects);
  AddByteField(form, "Количество вычисляемых циклов "_cp, 19, kPromptCol, 34, "9", 1, 9, s.SearchCycles);
  AddYesNoField(form, "Дирекциии в информ. файле...."_cp, 20, kPromptCol, 33, s.DirectionsInReport);
  AddYesNoField(form, "Прогрессивный формат таблицы."_cp, 21, kPromptCol, 33, s.ProgressiveTable);
  AddYesNoField(form, " Учет эллипсоидности Земли..."_cp, 22, kPromptCol, 33, s.EarthEllipsoid);
  AddYesNoField(form, " Учет параллакса для Планет.."_cp, 23, kPromptCol, 33, s.PlanetParallax);
  AddChoiceField(form, " Эфемериды..................."_cp, 24, kPromptCol, 33, kEphemerisTextWidth,
                 EphemerisSourceText(s.Ephemeris));
}

// Enter on a choice field: the next value (wrapping round) and its text. False for the
// fields that are no choice.
bool StepChoice(int field, Settings& s, std::string& text) {
  switch (field) {
    case kPrintField:
      s.PrintMode = s.PrintMode >= 2 ? 0 : static_cast<std::uint8_t>(s.PrintMode + 1);
      text = std::string(PrintModeText(s.PrintMode));
      return true;
    case kEncodingField:
      s.ReportUtf8 = !s.ReportUtf8;
      text = std::string(ReportEncodingText(s.ReportUtf8));
      return true;
    case kOrientField:
      s.OrientOnAsc = !s.OrientOnAsc;
      text = std::string(OrientationText(s.OrientOnAsc));
      return true;
    case kColourField:
      s.AspectColourScheme = s.AspectColourScheme == 1 ? 0 : 1;
      text = std::string(ColourSchemeText(s.AspectColourScheme));
      return true;
    case kHouseField:
      s.HouseSystem = s.HouseSystem >= 7 ? 0 : static_cast<std::uint8_t>(s.HouseSystem + 1);
      text = std::string(HouseSystemText(s.HouseSystem));
      return true;
    case kEphemerisField:
      s.Ephemeris = s.Ephemeris == EphemerisSource::Precise ? EphemerisSource::Theory : EphemerisSource::Precise;
      text = std::string(EphemerisSourceText(s.Ephemeris));
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string_view PrintModeText(int mode) {
  return mode >= 0 && mode < 3 ? kPrintModes[static_cast<std::size_t>(mode)] : std::string_view("?");
}
std::string_view ReportEncodingText(bool utf8) { return utf8 ? "UTF-8, LF" : "CP866, CR LF"; }
std::string_view OrientationText(bool onAsc) { return onAsc ? " ASC"_cp : " 0 ГР. ОВНА"_cp; }
std::string_view ColourSchemeText(int scheme) { return scheme == 1 ? "ТИП 1"_cp : "ТИП 2"_cp; }
std::string_view EphemerisSourceText(EphemerisSource source) {
  return source == EphemerisSource::Precise ? "SWISSEPH"_cp : "ТЕОРИЯ"_cp;
}
std::string_view HouseSystemText(int system) {
  return system >= 0 && system < 8 ? kHouseSystems[static_cast<std::size_t>(system)] : std::string_view("?");
}

void SettingsDialog() {
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return;
  const std::uint8_t oldAttr = plat::TextAttr();
  plat::SetTextAttr(kBackground);
  DrawFixedTexts();

  Settings& s = TheSettings();
  plat::EntryForm form;
  form.colours = kColours;
  form.exitKeys = {key::Enter};
  BuildFields(form, s);
  const int count = static_cast<int>(form.fields.size());

  int start = 0;
  for (;;) {
    plat::FormExit exit = plat::EditForm(form, start);
    if (exit.key == key::Esc) break;
    std::string& text = form.fields[static_cast<std::size_t>(exit.field)].choiceText;
    // Enter steps a choice field and stays on it; on any other field it goes on to the next.
    start = StepChoice(exit.field, s, text) ? exit.field : (exit.field + 1) % count;
  }

  plat::RestoreRect(*saved);
  plat::SetTextAttr(oldAttr);
  s.TableDir = DirectoryWithSeparator(s.TableDir);
  s.BufferDir = DirectoryWithSeparator(s.BufferDir);
  // The module of the precise source is loaded when it is chosen; where it cannot run, the next
  // chart says so once and is computed with the theory.
  ResolveEphemerisSource(s);
}

}  // namespace nv::shell
