// The atlas pick list of the birth form and the zone of the place picked.
#include "shell/atlas_pick.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/packed.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/files/data_files.h"
#include "platform/files/text_fold.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/menu_box.h"
#include "platform/widgets/message_box.h"
#include "shell/coordinate_zone.h"
#include "shell/place_zone.h"

using nv::engine::DecimalToPacked;

using nv::plat::MenuBox, nv::plat::MessageBox;

namespace nv::shell {

namespace {


// The window of the list: the whole screen but the status lines.
constexpr int kLeft = 1, kTop = 2, kRight = 80, kBottom = 24;
constexpr int kTypedRow = kTop + 1;                  // the letters typed so far
// With the frame at rows 2 and 24 the places take rows 5 to 22, which makes 18 rows; row 4 between
// them and the typed letters holds the column headings.
constexpr int kFirstRow = kTop + 3, kLastRow = kBottom - 2;  // the places
constexpr int kHelpRow = kBottom - 1;
constexpr int kShownRows = kLastRow - kFirstRow + 1;
constexpr std::size_t kMatchLimit = 500;
constexpr std::size_t kTypedLimit = 40;
constexpr std::uint8_t kWindowAttr = plat::palette::kBlackOnGrey, kFrameAttr = plat::palette::kYellowOnGrey,
                       kBarAttr = plat::palette::kMenuBar, kTypedAttr = plat::palette::kYellowOnBlue,
                       kHeadAttr = plat::palette::kBlueOnGrey, kMessageAttr = plat::palette::kMessage,
                       kMessageTitleAttr = plat::palette::kLightGreenOnRed;
// Columns of a row: name, region, country, latitude, longitude, zone.
constexpr int kNameCol = 2, kRegionCol = 24, kCountryCol = 43, kLatCol = 55, kLonCol = 62, kZoneCol = 70;
// Each width must end before the next column starts, because DrawRow writes the fields side by
// side: a name of 21 from column 2 ends at 22 and the region starts at 24. Moving a column means
// checking the width before it.
constexpr int kNameWidth = 21, kRegionWidth = 18, kCountryWidth = 11, kZoneWidth = 10;

constexpr std::size_t kRememberedPicks = 8;  // more than the charts a user keeps at once
// One less than kShownRows, so the last row stays free for the warning about several zones.
constexpr std::size_t kNearestShown = 17;     // towns offered around coordinates: the rows but the warning's


// The coordinates compared as the form's fields of four decimals show them, so that a chart
// stored in decimal degrees and shown again still finds its pick.
bool SamePlace(const PickedPlace& p, double packedLatitude, double packedLongitude) {
  // Only the argument is rounded here: RememberPlace has already rounded the stored pair by the
  // same formula, which is what makes an exact comparison of doubles work. A typed 55.45004 rounds
  // to 55.45 and finds the pick stored as 55.45.
  return p.PackedLatitude == std::round(packedLatitude * 1e4) / 1e4 &&
         p.PackedLongitude == std::round(packedLongitude * 1e4) / 1e4;
}

// The pointer leads into state.picks, so use it before RememberPlace or ForgetPlace changes that
// list. It is not const because FollowPickedZone records the user's answer in the pick.
PickedPlace* FindPick(PickState& state, double packedLatitude, double packedLongitude) {
  for (PickedPlace& p : state.picks)
    if (SamePlace(p, packedLatitude, packedLongitude)) return &p;
  return nullptr;
}

// The correction of a pick put in force, the user's own kept aside.
void TakePickedZone(PickState& state, double hours, double& ZoneHours) {
  // The user's correction is saved only on the first take-over. With 3 typed by the user, then a
  // pick giving 5 and another giving 7, userZoneHours stays 3; saving each time would keep 5 as if
  // the user had typed it.
  if (!state.zoneFromPick) state.userZoneHours = ZoneHours;
  state.zoneFromPick = true;
  ZoneHours = hours;
}

// Builds just enough of a place for the correction functions: the zone or fixed offset, and the
// town's own longitude in decimal degrees. The Zone is a view into picked, so the result must not
// outlive it.
AtlasPlace ZoneOfPick(const PickedPlace& picked) {
  AtlasPlace place;
  place.Zone = picked.Zone;
  place.FixedHours = picked.FixedHours;
  place.Longitude = picked.Longitude;
  return place;
}

// The text is converted before it is cut: in CP866 one byte is one screen cell, while cutting
// UTF-8 by bytes could split a Russian letter and would miscount the width.
std::string Cut(std::string_view utf8, int width) {
  std::string s = plat::NearestCp866(utf8);
  if (static_cast<int>(s.size()) > width) s.resize(static_cast<std::size_t>(width));
  return s;
}

// 55°02' N as "55.02N", in the field of six.
std::string Coordinate(double degrees, char plus, char minus) {
  const double a = std::abs(degrees);
  int whole = static_cast<int>(a), minutes = static_cast<int>(std::lround((a - whole) * 60));
  // Rounding can give 60 minutes, which has to carry into the degrees: 54.9999 splits into 54 and
  // 59.994, rounds to 60 and becomes 55.00 instead of 54.60.
  if (minutes == 60) ++whole, minutes = 0;
  char b[16];
  std::snprintf(b, sizeof b, "%3d.%02d%c", whole, minutes, degrees < 0 ? minus : plus);
  return b;
}

std::string_view Either(std::string_view ru, std::string_view latin) { return ru.empty() ? latin : ru; }

// "Новосибирская область" as "Новосибирская обл.", so that regions fit their column.
std::string ShortRegion(std::string_view region) {
  std::string s(region);
  // Each pair is applied once, in this order, to the first match, so a name can be shortened
  // twice: "автономная область" becomes "авт. обл.".
  const std::pair<std::string_view, std::string_view> kShort[] = {
      {"область", "обл."}, {"Республика", "Респ."}, {"автономный округ", "АО"}, {"автономная", "авт."}};
  for (const auto& [longer, shorter] : kShort)
    if (auto p = s.find(longer); p != std::string::npos) s.replace(p, longer.size(), shorter);
  return s;
}

std::string KmText(double km) {
  char b[32];
  // Tenths are shown only below 10 km: 9.4 gives "9.4 км", 12.6 gives "13 км".
  std::snprintf(b, sizeof b, km < 10 ? "%.1f км" : "%.0f км", km);
  return b;  // UTF-8, as the other columns before they are cut
}

// A row of the list; with km, the distance from the coordinates typed in the region's column.
void DrawRow(const AtlasPlace& p, int row, std::uint8_t attr, std::optional<double> km = std::nullopt) {
  // The row is cleared first because the texts are usually shorter than their columns; the fill
  // also carries the bar's colour across the gaps.
  plat::FillRect(kLeft + 1, row, kRight - 1, row, ' ', attr);
  if (km) {
    plat::FastWrite(Cut(p.ShownName(), kNameWidth), row, kNameCol, attr);
    plat::FastWrite(Cut(KmText(*km), kRegionWidth), row, kRegionCol, attr);
  } else if (!p.FormerOf.empty()) {
    // A former name with the town's name now, over the region's column: "Ленинград (Санкт-Петербург)".
    plat::FastWrite(Cut(p.ListedName(), kRegionCol + kRegionWidth - kNameCol), row, kNameCol, attr);
  } else {
    plat::FastWrite(Cut(p.ShownName(), kNameWidth), row, kNameCol, attr);
    std::string_view region = Either(p.RegionRu, p.Region);
    // A town that bears its region's name leaves the region blank instead of repeating it.
    if (region == p.ShownName()) region = {};
    plat::FastWrite(Cut(p.Own ? std::string("свое место") : ShortRegion(region), kRegionWidth), row, kRegionCol, attr);
  }
  plat::FastWrite(Cut(Either(p.CountryRu, p.Country), kCountryWidth), row, kCountryCol, attr);
  plat::FastWrite(Coordinate(p.Latitude, 'N', 'S'), row, kLatCol, attr);
  plat::FastWrite(Coordinate(p.Longitude, 'E', 'W'), row, kLonCol, attr);
  std::string zone(p.Zone);
  if (p.FixedHours) {
    char b[16];
    // The sign is always printed, so 5.5 hours shows as "+5.50" and cannot be taken for a zone
    // name.
    std::snprintf(b, sizeof b, "%+.2f", *p.FixedHours);
    zone = b;
  } else if (auto slash = zone.rfind('/'); slash != std::string::npos) {
    zone = zone.substr(slash + 1);  // the city of "Asia/Novosibirsk"
  }
  plat::FastWrite(Cut(zone, kZoneWidth), row, kZoneCol, attr);
}

// The towns offered around coordinates typed, nearest first, and whether they keep more than
// one zone.
struct Around {
  // In decimal degrees, as Atlas::Near expects, not in the packed form the picks are stored in.
  double latitude = 0, longitude = 0;
  std::vector<NearbyTown> towns;
  std::vector<std::string_view> zones;  // the zones of the towns within kZoneCheckKm, nearest first
};

// Redraws everything between the frame's top line and its bottom line for each key read. The
// argument typed is already CP866 and is written as it is; bar and top index the towns of around
// or the entries of shown, whichever list is on view.
void DrawList(const Atlas& atlas, const std::string& typed, const std::vector<std::size_t>& shown, int bar, int top,
              const std::optional<Around>& around) {
  plat::FillRect(kLeft + 1, kTypedRow, kRight - 1, kHelpRow, ' ', kWindowAttr);
  plat::FastWrite("Место: "_cp, kTypedRow, kNameCol, kWindowAttr);
  plat::FillRect(kNameCol + 7, kTypedRow, kNameCol + 7 + static_cast<int>(kTypedLimit), kTypedRow, ' ', kTypedAttr);
  plat::FastWrite(typed, kTypedRow, kNameCol + 7, kTypedAttr);
  // The same condition as in PickAtlasPlace, and the two must stay alike: otherwise the bar would
  // be drawn on one list while Enter takes the place from the other. The first typed letter
  // switches to the search by name, and erasing the last one brings the towns back.
  const bool nearest = typed.empty() && around;
  plat::FastWrite(nearest ? " Ближайшие города     Расстояние         Страна      Широта Долгота Зона      "_cp
                          : " Название             Область            Страна      Широта Долгота Зона      "_cp,
                  kFirstRow - 1, kLeft + 1, kHeadAttr);
  if (nearest) {
    const std::string at = "к " + Coordinate(around->latitude, 'N', 'S') + Coordinate(around->longitude, 'E', 'W');
    plat::FastWrite(cp866::FromUtf8(at), kTypedRow, kNameCol + 9 + static_cast<int>(kTypedLimit), kWindowAttr);
    // PickAtlasPlace keeps at most 17 towns, so this loop never reaches kLastRow, where the
    // warning goes.
    for (int r = 0; r < kShownRows && top + r < static_cast<int>(around->towns.size()); ++r) {
      const NearbyTown& t = around->towns[static_cast<std::size_t>(top + r)];
      DrawRow(atlas[t.index], kFirstRow + r, top + r == bar ? kBarAttr : kWindowAttr, t.Km);
    }
    if (around->zones.size() > 1) {
      // Towns of more than one zone near the place: the user should know which is right.
      std::string zones;
      for (std::string_view z : around->zones) zones += (zones.empty() ? "" : ", ") + std::string(z);
      const std::string warning = cp866::FromUtf8("Внимание: в 100 км разные зоны: ") + plat::NearestCp866(zones);
      plat::FillRect(kLeft + 1, kLastRow, kRight - 1, kLastRow, ' ', kMessageAttr);
      // Cut after conversion to CP866, so the 77 bytes are 77 cells and a long list of zones
      // cannot run over the frame.
      plat::FastWrite(warning.substr(0, kRight - kNameCol - 1), kLastRow, kNameCol, kMessageAttr);
    }
    plat::FastWrite(" Enter-город  F2-только зона города (координаты остаются)  Esc-выход"_cp, kHelpRow, kNameCol,
                    kWindowAttr);
    return;
  }
  if (typed.empty()) {
    plat::FastWrite("Наберите первые буквы названия (русскими или латинскими буквами)"_cp, kFirstRow + 1, kNameCol, kWindowAttr);
  } else if (shown.empty()) {
    plat::FastWrite("В атласе нет места с таким названием"_cp, kFirstRow + 1, kNameCol, kWindowAttr);
  }
  for (int r = 0; r < kShownRows && top + r < static_cast<int>(shown.size()); ++r)
    DrawRow(atlas[shown[static_cast<std::size_t>(top + r)]], kFirstRow + r, top + r == bar ? kBarAttr : kWindowAttr);
  plat::FastWrite(" Enter-выбор  Esc-выход  \x18\x19 PgUp PgDn-выбор строки  Backspace-стереть букву"_cp,
                  kHelpRow, kNameCol, kWindowAttr);
}

// Leaves out control codes, DEL and 0xB0 to 0xDF, which are the box-drawing characters of CP866;
// the Russian letters lie on both sides of that range.
bool Typeable(std::uint8_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0xB0 && c <= 0xDF); }

}  // namespace

// The files are read on the first call and kept until the program ends, so references to the
// places stay valid, and a change to Places.txt shows only after a restart.
const Atlas::Loaded& TheAtlas() {
  static const Atlas::Loaded loaded = Atlas::Load(plat::FindDataFile(kAtlasFile), plat::FindDataFile(kOwnPlacesFile),
                                                  plat::FindDataFile(kFormerNamesFile));
  return loaded;
}

// Runs the list until a place is chosen. The point, if given, is latitude and longitude in decimal
// degrees. The result is empty after Esc, when the atlas has no places at all, or when the screen
// could not be saved; the flag in the choice is true when F2 asked for the zone alone.
std::optional<AtlasChoice> PickAtlasPlace(std::optional<std::pair<double, double>> aroundPoint) {
  const Atlas::Loaded& loaded = TheAtlas();
  if (!loaded.Problems.empty()) {
    std::string text(loaded.AtlasMissing ? "Атлас мест не найден (atlas.tsv);\r\nкоординаты можно ввести вручную"_cp
                                           : "Не все строки атласа прочитаны:"_cp);
    // At most five problems of 74 characters each, to keep the message box within the screen.
    for (std::size_t k = 0; k < loaded.Problems.size() && k < 5; ++k)
      text += "\r\n" + plat::NearestCp866(loaded.Problems[k]).substr(0, 74);
    MessageBox(text,
               {.x = 2, .y = 8, .boxAttr = kMessageAttr, .titleAttr = kMessageTitleAttr, .title = "Сообщение"_cp});
    // A missing shipped atlas does not end the matter by itself: the user's own places may still
    // have been read, and they can be searched.
    if (loaded.atlas.empty()) return std::nullopt;
  }
  const Atlas& atlas = loaded.atlas;
  std::optional<Around> around;
  if (aroundPoint) {
    around = Around{aroundPoint->first, aroundPoint->second, {}, {}};
    const CoordinateZone zone = ZoneOfCoordinates(atlas, around->latitude, around->longitude);
    for (const CoordinateZone::Town& z : zone.zones) around->zones.push_back(z.place->Zone);
    // Near gives the one nearest town when none lies within the radius, so there is something to
    // offer as long as the atlas has towns. The zones above are gathered separately, so cutting
    // the towns to 17 does not shorten them.
    around->towns = atlas.Near(around->latitude, around->longitude, kZoneCheckKm);
    if (around->towns.size() > kNearestShown) around->towns.resize(kNearestShown);
  }
  // Saved before anything of the window is drawn; past this point every way out leads through
  // RestoreRect at the end.
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return std::nullopt;
  plat::FillRect(kLeft, kTop, kRight, kBottom, ' ', kWindowAttr);
  plat::DrawFrame(kLeft, kTop, kRight, kBottom, kFrameAttr, kFrameAttr, " АТЛАС "_cp);
  plat::HideCursor();

  std::string typed;  // CP866
  std::vector<std::size_t> shown;
  int bar = 0, top = 0;
  std::optional<AtlasChoice> chosen;
  for (;;) {
    const bool nearest = typed.empty() && around;
    const int rows = static_cast<int>(nearest ? around->towns.size() : shown.size());
    // The keys below move bar and top freely, and these two lines bring them back into range. The
    // bar goes first because top is bounded by it: with bar at 20 and 18 rows shown, top must be
    // from 3 to 20. An empty list gives 0 for both.
    bar = std::clamp(bar, 0, std::max(0, rows - 1));
    top = std::clamp(top, std::max(0, bar - kShownRows + 1), bar);
    DrawList(atlas, typed, shown, bar, top, around);
    const std::uint16_t k = plat::ReadKey();
    const auto c = static_cast<std::uint8_t>(k & 0xFF);
    if (k == key::Esc) break;
    if (k == key::Enter || (k == key::F2 && nearest)) {
      // Enter on an empty list is ignored and the window stays open.
      if (rows > 0) {
        const auto at = static_cast<std::size_t>(bar);
        chosen = AtlasChoice{atlas[nearest ? around->towns[at].index : shown[at]], k == key::F2};
        break;
      }
      continue;
    }
    // PgUp and PgDn move top along with bar, so the bar keeps its row on the screen: from bar 5,
    // top 0 a PgDn in a long list gives 23 and 18.
    if (k == key::Up) --bar;
    else if (k == key::Down) ++bar;
    else if (k == key::PgUp) bar -= kShownRows, top -= kShownRows;
    else if (k == key::PgDn) bar += kShownRows, top += kShownRows;
    else if (k == key::Home) bar = 0;
    else if (k == key::End) bar = rows - 1;
    else if (k == key::Backspace || (c != 0 && Typeable(c))) {
      if (k == key::Backspace) {
        // One byte is one letter, since typed is CP866; in UTF-8 this would leave half a Russian
        // letter.
        if (!typed.empty()) typed.pop_back();
      } else if (typed.size() < kTypedLimit) {
        typed.push_back(static_cast<char>(c));
      }
      shown = atlas.Match(cp866::TextToUtf8(typed), kMatchLimit);
      // The old position would point at an unrelated place in the new list, so the bar returns to
      // the best match.
      bar = top = 0;
    }
  }
  plat::RestoreRect(*saved);
  return chosen;
}

const PickedPlace* PickedPlaceAt(const PickState& state, double packedLatitude, double packedLongitude) {
  // The const_cast only lets both callers share one search: FindPick changes nothing, and the
  // result is const again.
  return FindPick(const_cast<PickState&>(state), packedLatitude, packedLongitude);
}

bool AnyPlacePicked(const PickState& state) { return !state.picks.empty(); }

// Puts the pick at the front under the form's coordinates, which after F2 are not the town's. The
// zone name is copied and the town's longitude kept. An earlier pick at the same coordinates is
// removed first, and with it any answer about a clock change, so picking again asks again.
void RememberPlace(PickState& state, const AtlasPlace& place, double packedLatitude, double packedLongitude) {
  std::erase_if(state.picks, [&](const PickedPlace& p) { return SamePlace(p, packedLatitude, packedLongitude); });
  state.picks.insert(state.picks.begin(), PickedPlace{std::string(place.Zone), place.FixedHours,
                                                      RoundToField(packedLatitude), RoundToField(packedLongitude),
                                                      place.Longitude, std::nullopt, 0});
  // The list is newest first, so a ninth pick drops the oldest.
  if (state.picks.size() > kRememberedPicks) state.picks.pop_back();
}

// Leaves the correction itself alone. Clearing the flag and the saved value matters: otherwise
// ZoneOfFormOpening could later put an older correction over the one the user has just set.
void ForgetPlace(PickState& state, double packedLatitude, double packedLongitude) {
  std::erase_if(state.picks, [&](const PickedPlace& p) { return SamePlace(p, packedLatitude, packedLongitude); });
  state.zoneFromPick = false;  // the correction the user sets is his own
  state.userZoneHours.reset();
}


// Sets the correction for a chart whose moment is known in UT. Such a moment has one local time,
// so nothing needs asking here, unlike in FollowPickedZone. An unknown zone leaves ZoneHours as it
// came.
void ZoneOfFormOpening(PickState& state, int year, int month, int day, double UtHours, double packedLatitude,
                       double packedLongitude, double& ZoneHours) {
  if (const PickedPlace* picked = FindPick(state, packedLatitude, packedLongitude)) {
    const PlaceCorrection c = CorrectionAtUtc(ZoneOfPick(*picked), year, month, day, UtHours);
    if (c.answer != plat::ZoneAnswer::UnknownZone) TakePickedZone(state, c.ZoneHours, ZoneHours);
  } else if (state.zoneFromPick) {
    // The correction in force is a picked place's for another chart: this one has the user's.
    if (state.userZoneHours) ZoneHours = *state.userZoneHours;
    state.zoneFromPick = false;
    state.userZoneHours.reset();
  }
}

double RoundToField(double packed) { return std::round(packed * 1e4) / 1e4; }

// Sets ZoneHours from the pick at these coordinates for a local date and time, asking the user
// where the clocks make that time doubtful. Returns true when the correction was taken from the
// pick; false means ZoneHours is untouched, because nothing was picked there or the system does
// not know the zone.
bool FollowPickedZone(PickState& state, int year, int month, int day, double localHours, double packedLatitude,
                      double packedLongitude, double& ZoneHours, bool tellMeanTime) {
  PickedPlace* picked = FindPick(state, packedLatitude, packedLongitude);
  if (!picked) return false;  // other coordinates: no place picked there
  const PlaceCorrection c = CorrectionAt(ZoneOfPick(*picked), year, month, day, localHours);
  using plat::ZoneAnswer;
  switch (c.answer) {
    case ZoneAnswer::UnknownZone:
      MessageBox("Зоны этого места нет в базе часовых поясов\r\nсистемы; поправка не изменена"_cp,
                 {.x = 20, .y = 10, .boxAttr = kMessageAttr, .titleAttr = kMessageTitleAttr, .title = "Сообщение"_cp});
      return false;
    case ZoneAnswer::Skipped:
    case ZoneAnswer::Repeated: {
      const auto moment = std::make_tuple(year, month, day, localHours);
      // The question is put once for each moment: a repeated call with the same date and time
      // reuses ChosenHours, while any change of them asks anew.
      if (picked->AskedMoment != moment) {
        char a[16], b[16];
        std::snprintf(a, sizeof a, "%8.4f", DecimalToPacked(c.ZoneHours));
        std::snprintf(b, sizeof b, "%8.4f", DecimalToPacked(c.OtherHours));
        const bool skipped = c.answer == ZoneAnswer::Skipped;
        // The clocks were put forward over the hour, or back so that it came twice.
        const std::string items = std::string(" Поправка ") + a + (skipped ? " - до перевода часов " : " - в первый раз ") +
                                  "&" + " Поправка " + b + (skipped ? " - после перевода часов " : " - во второй раз ") +
                                  "@";
        const std::string title(skipped ? "ЧАСЫ ПЕРЕВОДИЛИ: ЭТОГО ВРЕМЕНИ НЕ БЫЛО"_cp
                                        : "ЧАСЫ ПЕРЕВОДИЛИ: ЭТО ВРЕМЯ БЫЛО ДВАЖДЫ"_cp);
        const int choice = MenuBox(cp866::FromUtf8(items),
                                   {.x = 16, .y = 10, .normalAttr = plat::palette::kBlackOnGrey, .selectedAttr = plat::palette::kWhiteOnBlue, .title = title});
        picked->AskedMoment = moment;
        // Only the second item selects OtherHours; any other result of the menu falls back to the
        // first correction.
        picked->ChosenHours = choice == 2 ? c.OtherHours : c.ZoneHours;
      }
      TakePickedZone(state, picked->ChosenHours, ZoneHours);
      return true;
    }
    case ZoneAnswer::LocalMeanTime:
      // The flag silences only the message; the mean-time correction is taken either way.
      if (tellMeanTime)
        MessageBox("В это время место жило по своему среднему\r\nвремени: поправка взята по долготе"_cp,
                   {.x = 20, .y = 10, .boxAttr = kMessageAttr, .titleAttr = kMessageTitleAttr, .title = "Сообщение"_cp});
      TakePickedZone(state, c.ZoneHours, ZoneHours);
      return true;
    case ZoneAnswer::Unique:
      TakePickedZone(state, c.ZoneHours, ZoneHours);
      return true;
  }
  return false;
}

}  // namespace nv::shell
