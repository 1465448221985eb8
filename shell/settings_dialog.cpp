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
#include "shell/program.h"

using nv::engine::EphemerisSource;

namespace nv::shell {

namespace {

// Runs the full-screen form in which the user edits the program settings. SettingsDialog saves the
// screen, draws the fixed texts, builds the fields and then loops on EditForm until Esc. Text,
// number and yes/no fields are tied to their settings when the form is built, while choice fields
// hold only a display text, so StepChoice changes the setting and the text together. Field numbers
// are places in the order of BuildFields, which ties that function to the constants used by
// StepChoice. Directory names and the ephemeris source are settled after the loop.
constexpr std::uint8_t kBackground = plat::palette::kGreenOnBlue, kTitleAttr = plat::palette::kBlackOnCyan,
                       kHeadingAttr = plat::palette::kWhiteOnCyan;
constexpr plat::EntryColours kColours{plat::palette::kFormPrompt, plat::palette::kFormField,
                                      plat::palette::kYellowOnMagenta};
constexpr int kPromptCol = 4;
// The field starts at column 33 of row 24, so twelve characters end at column 44 and leave the
// exit hint at column 48 untouched.
constexpr int kEphemerisTextWidth = 12;  // up to "Ecs-Выход" on the same row

// Field numbers of the choice fields, which Enter steps.
constexpr int kPrintField = 3, kEncodingField = 5, kOrientField = 8, kColourField = 9, kHouseField = 11,
              kEphemerisField = 18;

// The order is the stored value: PrintMode 0 is the first text, so reordering this list would
// change what saved settings mean.
constexpr std::array<std::string_view, 3> kPrintModes = {"ТОЛЬКО КРУГ"_cp, "КРУГ И АСПЕКТЫ"_cp,
                                                         "ТОЛЬКО АСПЕКТЫ"_cp};
// Indexed by the stored HouseSystem, 0 to 7. A new entry also needs the limits in StepChoice and
// HouseSystemText raised.
constexpr std::array<std::string_view, 8> kHouseSystems = {
    "ТОПОЦЕНТРИЧЕСКАЯ"_cp, "ПЛАЦИДУС"_cp, "РЕГИМОНТАНУС"_cp, "КАМПАНУС"_cp, "КОХ"_cp,
    "РАВНОДОМНАЯ ОТНОСИТЕЛЬНО - ASC"_cp, "РАВНОДОМНАЯ ОТНОСИТЕЛЬНО - MC"_cp, "СОЛНЕЧНАЯ"_cp};

void DrawFixedTexts() {
  // The fill covers the inside, columns 2 to 79 and rows 2 to 24, and the frame takes the
  // outermost cells. It has to come before the texts or it would wipe them.
  plat::FillRect(2, 2, 79, 24, ' ', kBackground);
  plat::DrawFrame(1, 1, 80, 25, kBackground, kTitleAttr, " Установка параметров "_cp);
  plat::FastWrite("Общие параметры"_cp, 2, 9, kHeadingAttr);
  plat::FastWrite("Графическое изображение карты"_cp, 9, 9, kHeadingAttr);
  plat::FastWrite("Прочее"_cp, 15, 15, kHeadingAttr);
  plat::FastWriteKeepAttr("Ecs-Выход"_cp, 24, 48);
}

// The order of these calls numbers the fields from 0: the buffer directory is 0, the print mode 3
// and the ephemeris 18. Inserting or moving a field means renumbering the choice constants above,
// or Enter would step the wrong setting.
void BuildFields(plat::EntryForm& form, Settings& s) {
  using namespace plat;
  // The text may be longer than the part on screen: up to 79 characters are accepted in a field 30
  // wide.
  AddTextField(form, {.prompt = "Буферная директория...."_cp, .row = 3, .promptCol = kPromptCol, .col = 28, .width = 30,
                      .maxLength = 79}, s.BufferDir);
  AddYesNoField(form, {.prompt = " ПЛУТОН из Б.Д.........."_cp, .row = 4, .promptCol = kPromptCol,
                       .col = 28}, s.PlutoFromFile);
  AddTextField(form, {.prompt = "Собственная Б.Д......."_cp, .row = 5, .promptCol = kPromptCol, .col = 28, .width = 12,
                      .maxLength = 79}, s.DatabaseFile);
  // The field receives the text of the current value, not the setting itself, so it has to be
  // refreshed whenever the value is stepped.
  AddChoiceField(form, {.prompt = " ПЕЧАТЬ..............."_cp, .row = 6, .promptCol = kPromptCol, .col = 28,
                        .width = 37}, PrintModeText(s.PrintMode));
  AddYesNoField(form, {.prompt = "Проверка принтера......"_cp, .row = 7, .promptCol = kPromptCol,
                       .col = 28}, s.PrinterCheck);
  AddChoiceField(form, {.prompt = " Кодировка отчета......"_cp, .row = 8, .promptCol = kPromptCol, .col = 28,
                        .width = 12}, ReportEncodingText(s.ReportUtf8));
  // Column 24 lies in the gap the prompt leaves before its unit: the prompt starts at column 4,
  // its dots end at 23 and the unit begins at 28.
  AddRealField(form, {.prompt = " Угол РАЗДВИЖКИ.....    гр."_cp, .row = 10, .promptCol = kPromptCol, .col = 24,
                      .picture = "9.9", .low = -1, .high = 10}, s.SpreadStep);
  AddYesNoField(form, {.prompt = "Выделение стихий......."_cp, .row = 11, .promptCol = kPromptCol,
                       .col = 28}, s.ElementHighlight);
  AddChoiceField(form, {.prompt = " КАРТА ИЗОБРАЖАЕТСЯ ОТНОСИТЕЛЬНО...."_cp, .row = 12, .promptCol = kPromptCol,
                        .col = 40, .width = 35}, OrientationText(s.OrientOnAsc));
  AddChoiceField(form, {.prompt = " ЦВЕТ АСПЕКТОВ......................"_cp, .row = 13, .promptCol = kPromptCol,
                        .col = 40, .width = 31}, ColourSchemeText(s.AspectColourScheme));
  // As with the spread angle, the number is entered inside the prompt, in the blanks before the
  // unit.
  AddRealField(form, {.prompt = "Планета в последних     гр. принадлежит след. дому"_cp, .row = 16,
                      .promptCol = kPromptCol, .col = 24, .picture = "9.9", .low = -1, .high = 10}, s.NextHouseDegrees);
  AddChoiceField(form, {.prompt = "СИСТЕМА ДОМОВ "_cp, .row = 17, .promptCol = kPromptCol, .col = 18,
                        .width = 37}, HouseSystemText(s.HouseSystem));
  AddYesNoField(form, {.prompt = "Сфер. геометрия......."_cp, .row = 18, .promptCol = kPromptCol,
                       .col = 28}, s.SphericAspects);
  // The picture has a single digit, which matches the permitted range of 1 to 9.
  AddByteField(form, {.prompt = "Количество вычисляемых циклов "_cp, .row = 19, .promptCol = kPromptCol, .col = 34,
                      .picture = "9", .low = 1, .high = 9}, s.SearchCycles);
  AddYesNoField(form, {.prompt = "Дирекциии в информ. файле...."_cp, .row = 20, .promptCol = kPromptCol,
                       .col = 33}, s.DirectionsInReport);
  AddYesNoField(form, {.prompt = "Прогрессивный формат таблицы."_cp, .row = 21, .promptCol = kPromptCol,
                       .col = 33}, s.ProgressiveTable);
  AddYesNoField(form, {.prompt = " Учет эллипсоидности Земли..."_cp, .row = 22, .promptCol = kPromptCol,
                       .col = 33}, s.EarthEllipsoid);
  AddYesNoField(form, {.prompt = " Учет параллакса для Планет.."_cp, .row = 23, .promptCol = kPromptCol,
                       .col = 33}, s.PlanetParallax);
  AddChoiceField(form, {.prompt = " Эфемериды..................."_cp, .row = 24, .promptCol = kPromptCol, .col = 33,
                        .width = kEphemerisTextWidth}, EphemerisSourceText(s.Ephemeris));
}

// Enter on a choice field: the next value (wrapping round) and its text. False for the
// fields that are no choice.
bool StepChoice(int field, Settings& s, std::string& text) {
  switch (field) {
    case kPrintField:
      // Steps 0, 1, 2 and back to 0. Testing for 2 or more also brings an out-of-range stored
      // value back to 0.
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
      // Switches between 1 and 0; a value other than 1 becomes 1, in line with ColourSchemeText,
      // which treats everything but 1 as the second type.
      s.AspectColourScheme = s.AspectColourScheme == 1 ? 0 : 1;
      text = std::string(ColourSchemeText(s.AspectColourScheme));
      return true;
    case kHouseField:
      // Runs through 0 to 7, so 6 becomes 7 and 7 returns to 0. The cast is needed because adding
      // 1 promotes the byte to int.
      s.HouseSystem = s.HouseSystem >= 7 ? 0 : static_cast<std::uint8_t>(s.HouseSystem + 1);
      text = std::string(HouseSystemText(s.HouseSystem));
      return true;
    case kEphemerisField:
      // Only the setting and its text change here; the source is resolved once, after the form is
      // closed.
      s.Ephemeris = s.Ephemeris == EphemerisSource::Precise ? EphemerisSource::Theory : EphemerisSource::Precise;
      text = std::string(EphemerisSourceText(s.Ephemeris));
      return true;
    default:
      // Neither the settings nor the text has been touched, and the caller takes false as the
      // signal to move to the next field.
      return false;
  }
}

}  // namespace

std::string_view PrintModeText(int mode) {
  // A mode outside the table shows a question mark instead of reading beyond the array.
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

void SettingsDialog(Settings& s) {
  // Without a saved copy the screen could not be put back, so the dialog then returns before
  // drawing or changing anything.
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return;
  // The current text attribute is shared screen state, so it is remembered here and put back after
  // the form closes.
  const std::uint8_t oldAttr = plat::TextAttr();
  plat::SetTextAttr(kBackground);
  DrawFixedTexts();

  plat::EntryForm form;
  form.colours = kColours;
  // Enter ends EditForm so that the loop can decide what it means for the current field; Esc is
  // tested separately below.
  form.exitKeys = {key::Enter};
  BuildFields(form, s);
  const int count = static_cast<int>(form.fields.size());

  int start = 0;
  for (;;) {
    plat::FormExit exit = plat::EditForm(form, start);
    // Esc closes the form but undoes nothing: choices already stepped were written to the settings
    // at once.
    if (exit.key == key::Esc) break;
    // A reference, so that StepChoice replaces the text inside the form and the next EditForm call
    // shows it. For example, Enter on field 2 goes on to 3, while Enter on field 3 steps the print
    // mode and stays there.
    std::string& text = form.fields[static_cast<std::size_t>(exit.field)].choiceText;
    // Enter steps a choice field and stays on it; on any other field it goes on to the next.
    start = StepChoice(exit.field, s, text) ? exit.field : (exit.field + 1) % count;
  }

  plat::RestoreRect(*saved);
  plat::SetTextAttr(oldAttr);
  // The table directory has no field in this form, but it is given its closing separator here
  // along with the buffer directory.
  s.TableDir = DirectoryWithSeparator(s.TableDir);
  s.BufferDir = DirectoryWithSeparator(s.BufferDir);
  // The module of the precise source is loaded when it is chosen; where it cannot run, the next
  // chart says so once and is computed with the theory.
  ResolveEphemerisSource(s);
}

}  // namespace nv::shell
