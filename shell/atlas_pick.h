// The atlas in the birth form (key F4): a list of places that narrows as the first letters of
// a name are typed, and the zone correction of the place picked, kept right while the form's
// date and time change.
//
// The form knows that its place is still the one picked by its latitude and longitude fields:
// as long as both hold the picked place's coordinates (as the fields show them), the correction
// is recomputed for the date and time in the form whenever the user leaves it or presses a
// form key; typing other coordinates, or setting the correction with F2 or F3, forgets the pick.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/files/cp866.h"
#include "shell/atlas.h"

namespace nv::shell {

// The place the user picked last, as the form's packed fields hold it.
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

// The atlas of the data directory with the user's places, read at the first use.
const Atlas::Loaded& TheAtlas();

// The pick list over the whole screen; the place chosen with Enter, nothing for Esc (and
// after the message when there is no atlas).
std::optional<AtlasPlace> PickAtlasPlace();

// The place the form remembers, if any; forgetting it.
const std::optional<PickedPlace>& RememberedPlace();
void RememberPlace(const AtlasPlace& place, double packedLatitude, double packedLongitude);
void ForgetPlace();
void ResetPickedPlace();

// When the fields still hold the remembered place: ZoneHours for the local moment typed
// (asking the user which correction is meant when the local hour was skipped or repeated;
// saying, when tellMeanTime, that the place's mean time is used where no zone was kept) and
// true; false (the pick forgotten when the coordinates changed) otherwise.
bool FollowPickedZone(int year, int month, int day, double localHours, double packedLatitude,
                      double packedLongitude, double& ZoneHours, bool tellMeanTime);

// A packed value as the form's fields of four decimals hold it.
double RoundToField(double packed);

// The key of the atlas, written into the bottom line of the form's frame.
inline constexpr std::string_view kAtlasKeyText = " F4-АТЛАС "_cp;
inline constexpr int kAtlasKeyColumn = 3;

}  // namespace nv::shell
