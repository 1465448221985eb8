// A chart place's zone from the picks remembered and the nearest atlas town.
#include "shell/chart_place_zone.h"

#include "engine/packed.h"
#include "shell/atlas_pick.h"
#include "shell/coordinate_zone.h"

namespace nv::shell {

double LocalZone::HoursAt(double T) const {
  if (!place) return otherwiseHours;
  const PlaceCorrection c = CorrectionAtMoment(*place, T);
  return c.answer == plat::ZoneAnswer::UnknownZone ? otherwiseHours : c.ZoneHours;
}

LocalZone ZoneOfChartPlace(const PickState& picks, double latitude, double longitude, double otherwiseHours) {
  LocalZone out{.place = std::nullopt, .otherwiseHours = otherwiseHours};
  // The picks are remembered by the packed coordinates the form's fields hold.
  if (const PickedPlace* picked = PickedPlaceAt(picks, engine::DecimalToPacked(latitude), engine::DecimalToPacked(longitude))) {
    out.place = PlaceZone{picked->Zone, picked->FixedHours, picked->Longitude};
    return out;
  }
  const CoordinateZone near = ZoneOfCoordinates(TheAtlas().atlas, latitude, longitude);
  if (near.found) out.place = PlaceZone{std::string(near.nearest.place->Zone), near.nearest.place->FixedHours, longitude};
  return out;
}

}  // namespace nv::shell
