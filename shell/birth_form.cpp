// The birth-data form and the zone-correction dialog.
#include "shell/birth_form.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/calendar.h"
#include "engine/packed.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/entry_form.h"
#include "platform/widgets/message_box.h"
#include "settings/settings.h"
#include "shell/atlas_pick.h"
#include "shell/program.h"

using nv::engine::CalendarFields, nv::engine::CalendarMoment, nv::engine::CalendarOf,
      nv::engine::DecimalToPacked, nv::engine::JulianCenturies, nv::engine::OneDay,
      nv::engine::PackedToDecimal, nv::engine::SetCalendar;

using nv::plat::MessageBox;

namespace nv::shell {

namespace {

constexpr double kPolarLatitude = 66.1;   // 66° 10' as typed, packed: beyond it most systems fail
constexpr std::uint8_t kPolarHouseSystem = 6;  // "РАВНОДОМНАЯ ОТНОСИТЕЛЬНО - MC"
constexpr std::uint8_t kLastPolarFailingSystem = 5;
constexpr int kFormWidth = 69;             // the frame spans x .. x + 69
constexpr std::size_t kTitleLength = 60;

constexpr std::uint8_t kFormBackground = plat::palette::kCyanOnBlue, kFrameAttr = plat::palette::kRedOnGrey;
constexpr plat::EntryColours kFormColours{plat::palette::kFormPrompt, plat::palette::kFormField,
                                          plat::palette::kWhiteOnGreen};
constexpr plat::EntryColours kZoneColours{plat::palette::kWhiteOnGreen, plat::palette::kWhiteOnGreen,
                                          plat::palette::kWhiteOnCyan};
constexpr std::uint8_t kZoneFrameAttr = plat::palette::kWhiteOnGreen;
// The box of the zone correction (key F2): its one field on the middle row.
constexpr int kZoneBoxLeft = 20, kZoneBoxTop = 11, kZoneBoxRight = 57, kZoneBoxBottom = 13, kZoneValueCol = 49;

void ShowMessage(std::string_view text) { MessageBox(text,
           {.x = 20, .y = 12, .boxAttr = plat::palette::kYellowOnRed, .titleAttr = plat::palette::kLightGreenOnRed, .title = "Сообщение"_cp}); }

bool HasBlank(const std::string& s) { return s.find(' ') != std::string::npos; }

// The form's fields moved by `zoneHours` (+ZoneHours from Greenwich to local time, −ZoneHours
// back), read again from the moment as every chart's fields are.
void ShiftFields(std::int32_t& year, std::int32_t& month, std::int32_t& day, double& hours, double zoneHours) {
  const CalendarMoment m = CalendarFields(JulianCenturies(year, month, day, hours) + zoneHours / 24.0 * OneDay);
  year = m.year, month = m.month, day = m.day, hours = m.hours;
}

// The caller's moment, shown as local time when the hour is shown.
void GreenwichToLocal(double zoneHours, std::int32_t& year, std::int32_t& month, std::int32_t& day, double& hours) {
  ShiftFields(year, month, day, hours, zoneHours);
}

void LocalToGreenwich(double zoneHours, std::int32_t& year, std::int32_t& month, std::int32_t& day, double& hours) {
  ShiftFields(year, month, day, hours, -zoneHours);
}

}  // namespace

std::string BirthFormTitle(const Settings& settings, std::string_view title) {
  char zone[32];
  std::snprintf(zone, sizeof zone, "%8.4f", DecimalToPacked(settings.ZoneHours));
  std::string text = std::string(title) + std::string("  ПОПРАВКА НА ГРИНВИЧ="_cp) + zone +
                     std::string(" ЧАС.МИН/СЕК"_cp);
  if (text.size() > kTitleLength) text.resize(kTitleLength);
  return text;
}

void EnterZoneCorrection(Settings& settings) {
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return;
  plat::FillRect(kZoneBoxLeft, kZoneBoxTop, kZoneBoxRight, kZoneBoxBottom, ' ', kZoneFrameAttr);
  plat::DrawFrame(kZoneBoxLeft, kZoneBoxTop, kZoneBoxRight, kZoneBoxBottom, kZoneFrameAttr, kZoneFrameAttr,
                  "Enter-ВВОД Esc-ВЫХОД"_cp);
  double packed = DecimalToPacked(settings.ZoneHours);
  plat::EntryForm form;
  form.colours = kZoneColours;
  plat::AddRealField(form, {.prompt = "ВВЕДИТЕ ПОПРАВКУ НА ГРИНВИЧ "_cp, .row = kZoneBoxTop + 1,
                            .promptCol = kZoneBoxLeft + 1, .col = kZoneValueCol, .picture = "##9.9999", .low = -24,
                            .high = 24}, packed);
  plat::EditForm(form, 0);  // only Esc leaves it; Enter stays in the one field
  settings.ZoneHours = PackedToDecimal(packed);
  plat::RestoreRect(*saved);
}

BirthData BirthDataOf(const engine::BirthMoment& slot) {
  BirthData d;
  d.name = slot.Name;
  const CalendarMoment at = CalendarOf(slot);
  d.year = at.year;
  d.month = at.month;
  d.day = at.day;
  d.hours = at.hours;
  d.latitude = slot.Latitude;
  d.longitude = slot.Longitude;
  return d;
}

void SetBirthData(engine::BirthMoment& slot, const BirthData& data) {
  slot.Name = data.name;
  SetCalendar(slot, {data.year, data.month, data.day, data.hours});
  slot.Latitude = data.latitude;
  slot.Longitude = data.longitude;
}

BirthData EditBirthData(Program& program, const BirthFormView& view, BirthData data) {
  Settings& settings = program.settings;
  const int x = view.x, y = view.y;
  const std::string_view title = view.title;
  auto shows = [&view](unsigned field) { return (view.shown & field) != 0; };
  const bool showName = shows(birth_field::Name), showHour = shows(birth_field::Hour);
  const bool showLatitude = shows(birth_field::Latitude), showLongitude = shows(birth_field::Longitude);
  const bool showAngle = shows(birth_field::Angle);
  std::string& name = data.name;
  std::int32_t &year = data.year, &month = data.month, &day = data.day;
  double& hours = data.hours;

  // The whole screen is put back at the end.
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) {
    MessageBox("Не хватает памяти "_cp,
               {.x = 20, .y = 10, .boxAttr = plat::palette::kYellowOnRed, .titleAttr = plat::palette::kLightGreenOnRed, .title = "Сообщение"_cp});
    return data;
  }
  const std::uint8_t oldAttr = plat::TextAttr();
  plat::SetTextAttr(kFormBackground);

  // What the fields show: local time, packed hours and coordinates, the angle in parts. At a
  // picked place the correction is that place's for this chart's own moment.
  double packedLatitude = DecimalToPacked(data.latitude);
  double packedLongitude = DecimalToPacked(data.longitude);
  const bool showPlace = showLatitude && showLongitude;
  if (showHour && showPlace)
    ZoneOfFormOpening(program.picks, year, month, day, hours, RoundToField(packedLatitude),
                      RoundToField(packedLongitude), settings.ZoneHours);
  if (showHour) GreenwichToLocal(settings.ZoneHours, year, month, day, hours);
  double packedHours = showHour ? DecimalToPacked(hours) : hours;
  std::int32_t degrees = 0, minutes = 0, seconds = 0;
  if (showAngle) {
    // Whole seconds of arc, rounded: cutting them, as the parts were once taken, shows an angle
    // typed as 30° 15' 7" as 30° 15' 6" when its decimal value falls a hair short.
    auto total = static_cast<std::int32_t>(std::lround(std::fabs(data.angle) * 3600.0));
    if (data.angle < 0) total = -total;
    degrees = total / 3600;
    minutes = total / 60 % 60;
    seconds = total % 60;
  }
  std::string escField;

  plat::EntryForm form;
  form.colours = kFormColours;
  form.exitKeys = {key::F2, key::F3};
  if (showPlace) form.exitKeys.push_back(key::F4);  // the atlas
  int row = y + 1;
  if (showName)
    plat::AddTextField(form, {.prompt = " Имя......."_cp, .row = row++, .promptCol = x + 1, .col = x + 12, .width = 54,
                              .maxLength = 255}, name);
  if (shows(birth_field::Year))
    plat::AddIntegerField(form, {.prompt = " Год......."_cp, .row = row++, .promptCol = x + 1, .col = x + 12,
                                 .picture = "#9999", .low = -3000, .high = 3000}, year);
  if (shows(birth_field::Month))
    plat::AddIntegerField(form, {.prompt = " Месяц....."_cp, .row = row++, .promptCol = x + 1, .col = x + 12,
                                 .picture = "99", .low = 1, .high = 12}, month);
  if (shows(birth_field::Day))
    plat::AddIntegerField(form, {.prompt = " День......"_cp, .row = row++, .promptCol = x + 1, .col = x + 12,
                                 .picture = "99", .low = 1, .high = 31}, day);
  if (showHour)
    plat::AddRealField(form, {.prompt = " Час.......         часов.минут/секунд"_cp, .row = row++, .promptCol = x + 1,
                              .col = x + 13, .picture = "#99.9999", .low = -10, .high = 24}, packedHours);
  if (showLatitude)
    plat::AddRealField(form, {.prompt = " Широта....           Град.минут/секунд"_cp, .row = row++, .promptCol = x + 1,
                              .col = x + 14, .picture = "##9.9999", .low = -90, .high = 90}, packedLatitude);
  if (showLongitude)
    plat::AddRealField(form, {.prompt = " Долгота...           Град.минут/секунд"_cp, .row = row++, .promptCol = x + 1,
                              .col = x + 13, .picture = "###9.9999", .low = -180, .high = 180}, packedLongitude);
  if (showAngle) {
    plat::AddIntegerField(form, {.prompt = "Град."_cp, .row = row, .promptCol = x + 4, .col = x + 1, .picture = "999",
                                 .low = 0, .high = 360}, degrees);
    plat::AddIntegerField(form, {.prompt = "Мин."_cp, .row = row, .promptCol = x + 11, .col = x + 9, .picture = "99",
                                 .low = 0, .high = 60}, minutes);
    plat::AddIntegerField(form, {.prompt = "Сек."_cp, .row = row, .promptCol = x + 18, .col = x + 15, .picture = "99",
                                 .low = 0, .high = 60}, seconds);
    ++row;
  }
  plat::AddTextField(form, {.prompt = "Окончив редактирование войдите в это поле и нажмите клавишу ESC"_cp, .row = row,
                            .promptCol = x + 1, .col = x + 65, .width = 4}, escField);
  const int lastRow = row + 1;

  // The area and its frame.
  auto drawFrame = [&] {
    plat::DrawFrame(x, y, x + kFormWidth, lastRow, kFrameAttr, kFrameAttr,
                    showHour ? BirthFormTitle(settings, title) : std::string(title));
    if (showPlace) plat::FastWrite(kAtlasKeyText, lastRow, x + kAtlasKeyColumn, kFrameAttr);
  };
  // The correction of the place picked from the atlas, for the local moment in the fields.
  auto followPickedZone = [&](bool tellMeanTime) {
    if (!showHour || !showPlace) return false;
    return FollowPickedZone(program.picks, year, month, day, PackedToDecimal(packedHours), packedLatitude,
                            packedLongitude, settings.ZoneHours, tellMeanTime);
  };
  plat::FillRect(x, y, x + kFormWidth, lastRow, ' ', kFormBackground);
  drawFrame();

  // Edit until Esc with a name the database can take.
  int start = 0;
  for (;;) {
    plat::FormExit exit = plat::EditForm(form, start);
    start = exit.field;
    bool again = exit.key == key::F2 || exit.key == key::F3 || exit.key == key::F4;
    if (exit.key == key::F2 && showHour) {
      ForgetPlace(program.picks, packedLatitude, packedLongitude);  // the user sets the correction
      EnterZoneCorrection(settings);
      drawFrame();
    }
    if (exit.key == key::F3 && showHour) {
      ForgetPlace(program.picks, packedLatitude, packedLongitude);
      settings.ZoneHours = PackedToDecimal(packedLongitude) / 15.0;  // local mean time
      drawFrame();
    }
    if (exit.key == key::F4 && showPlace) {
      // Coordinates typed that are no picked place's: the towns near them are offered first.
      std::optional<std::pair<double, double>> around;
      if ((packedLatitude != 0 || packedLongitude != 0) && !PickedPlaceAt(program.picks, packedLatitude, packedLongitude))
        around = std::make_pair(PackedToDecimal(packedLatitude), PackedToDecimal(packedLongitude));
      if (auto choice = PickAtlasPlace(around)) {
        AtlasPlace place = choice->place;
        if (choice->zoneOnly) {
          // The town's zone at the coordinates typed: their own mean time where no zone was kept.
          place.Longitude = PackedToDecimal(packedLongitude);
        } else {
          packedLatitude = RoundToField(DecimalToPacked(place.Latitude));
          packedLongitude = RoundToField(DecimalToPacked(place.Longitude));
        }
        RememberPlace(program.picks, place, packedLatitude, packedLongitude);
        followPickedZone(true);
      }
      drawFrame();
      plat::DrawForm(form);
    } else if (exit.key != key::F2 && exit.key != key::F3 && followPickedZone(false)) {
      drawFrame();  // the date or time changed under the place picked
    }
    if (showName && HasBlank(name)) {
      ShowMessage("Имя не должно содержать пробелов\r\nИспользуйте знак \"_\"\r\nНапример: Светлов_Иван"_cp);
      again = true;
      start = 0;  // back to the name, which is the first field
    }
    if (showLatitude && settings.HouseSystem <= kLastPolarFailingSystem &&
        std::fabs(packedLatitude) > kPolarLatitude) {
      ShowMessage("За полярным кругом применимы только\r\nСолнечная система домов\r\nи равномерная относительно MC"_cp);
      settings.HouseSystem = kPolarHouseSystem;
    }
    if (!again) break;
  }

  // Back to Greenwich time and decimal values. A field that was not shown keeps its value.
  if (showHour) {
    hours = PackedToDecimal(packedHours);
    LocalToGreenwich(settings.ZoneHours, year, month, day, hours);
  }
  if (showLatitude) data.latitude = PackedToDecimal(packedLatitude);
  if (showLongitude) data.longitude = PackedToDecimal(packedLongitude);
  if (showAngle) data.angle = degrees + minutes / 60.0 + seconds / 3600.0;

  // A name left empty, and the screen as it was.
  if (showName && name.empty()) name = "NonName";
  plat::FullWindow();
  plat::SetTextAttr(oldAttr);
  plat::RestoreRect(*saved);
  return data;
}

}  // namespace nv::shell
