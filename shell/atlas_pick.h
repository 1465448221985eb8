// The atlas in the birth form (key F4): a list of places that narrows as the first letters of
// a name are typed, and the zone correction of the place picked, kept right while the form's
// date and time change. Opened on coordinates typed without a pick, the list first offers the
// towns nearest to them, with their distance, to take a town or only its zone.
//
// Each chart keeps its own zone: the places picked are remembered by their coordinates (as the
// form's fields hold them), so that a form whose fields hold a picked place's coordinates
// computes the correction for its own date and time: when it opens, from its Greenwich moment,
// and whenever the user leaves it or presses a form key, from the local moment typed. A form at
// other coordinates, opened while the correction is one a pick set for another chart, gets the
// correction the user had before the pick. F2 or F3 in the form forgets the pick of its place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/files/cp866.h"
#include "shell/atlas.h"

namespace nv::shell {

// A place the user picked, as the form's packed fields hold it.
struct PickedPlace {
  std::string Zone;                  // IANA name; empty with FixedHours
  std::optional<double> FixedHours;  // a user's place with a fixed offset
  double PackedLatitude = 0, PackedLongitude = 0;
  double Longitude = 0;              // decimal, for the mean time of the place
  // The answer of the user for a local hour that was skipped or repeated, so that the same
  // moment is not asked again: the moment (year, month, day, hours) and the correction chosen.
  std::optional<std::tuple<int, int, int, double>> AskedMoment;
  double ChosenHours = 0;
};

// The places picked in this run, most recent first, and the zone correction they replaced.
struct PickState {
  std::vector<PickedPlace> picks;
  std::optional<double> userZoneHours;   // the correction before a pick replaced it
  bool zoneFromPick = false;             // the correction in force was set by a pick
};

// The atlas of the data directory with the user's places and the former names of towns, read
// at the first use.
const Atlas::Loaded& TheAtlas();

// What the user took from the list: a place, or only the zone of a town near the coordinates
// typed (which then stay as they are).
struct AtlasChoice {
  AtlasPlace place;
  bool zoneOnly = false;
};

// The pick list over the whole screen; the choice made with Enter (or F2 for the zone only),
// nothing for Esc (and after the message when there is no atlas). With `around` (decimal
// latitude and longitude of coordinates typed), the towns nearest to it are offered before a
// letter is typed.
std::optional<AtlasChoice> PickAtlasPlace(std::optional<std::pair<double, double>> around = std::nullopt);

// The pick remembered for the coordinates (packed, as the fields hold them), if any.
const PickedPlace* PickedPlaceAt(const PickState& state, double packedLatitude, double packedLongitude);
bool AnyPlacePicked(const PickState& state);
// Remembers the place picked for the coordinates; the correction of the form follows it (and
// the correction in force before is kept as the user's own).
void RememberPlace(PickState& state, const AtlasPlace& place, double packedLatitude, double packedLongitude);
// The user sets the correction of the form at these coordinates himself (F2, F3).
void ForgetPlace(PickState& state, double packedLatitude, double packedLongitude);

// When the fields hold a picked place: ZoneHours for the local moment typed (asking the user
// which correction is meant when the local hour was skipped or repeated; saying, when
// tellMeanTime, that the place's mean time is used where no zone was kept) and true; false
// otherwise.
bool FollowPickedZone(PickState& state, int year, int month, int day, double localHours, double packedLatitude,
                      double packedLongitude, double& ZoneHours, bool tellMeanTime);

// The correction of a form as it opens on a Greenwich moment (UtHours 0..24) at the packed
// coordinates: the picked place's for that moment; the user's own when the correction in force
// was set by a pick for other coordinates; ZoneHours as it is otherwise.
void ZoneOfFormOpening(PickState& state, int year, int month, int day, double UtHours, double packedLatitude,
                       double packedLongitude, double& ZoneHours);

// A packed value as the form's fields of four decimals hold it.
double RoundToField(double packed);

// The key of the atlas, written into the bottom line of the form's frame.
inline constexpr std::string_view kAtlasKeyText = " F4-АТЛАС "_cp;
inline constexpr int kAtlasKeyColumn = 3;

}  // namespace nv::shell
