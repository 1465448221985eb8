// Choosing the series of a planet and giving it the mean anomalies of the moment.
#include "engine/planet_perturbations.h"

#include "engine/planet_elements.h"
#include "engine/planet_series.h"

namespace nv::engine {

// Gathers the mean anomalies of Mercury to Saturn from el and runs the one series that belongs to
// the body, which receives p by reference. A body without a case gets p back with its zero
// defaults.
Perturbations PlanetPerturbations(double T, int body, const ElementSet& el, AngleTrigMemo* memo) {
  Perturbations p;
  series::BaseValues bases{};
  bases[series::kMe] = el[kBodyMercury].M;
  bases[series::kVe] = el[kBodyVenus].M;
  bases[series::kEa] = el[kBodyEarth].M;
  bases[series::kMa] = el[kBodyMars].M;
  bases[series::kJu] = el[kBodyJupiter].M;
  bases[series::kSa] = el[kBodySaturn].M;
  switch (body) {
    case kBodyMercury: MercuryPerturbations(bases, p, memo); break;
    case kBodyVenus: VenusPerturbations(T, bases, p, memo); break;
    case kBodyMars: MarsPerturbations(bases, p, memo); break;
    // From Jupiter outward the series get T and this body's own eccentricity instead of bases, so
    // el must still hold the unperturbed eccentricity of that row.
    case kBodyJupiter: JupiterPerturbations(T, el[kBodyJupiter].e, p, memo); break;
    case kBodySaturn: SaturnPerturbations(T, el[kBodySaturn].e, p, memo); break;
    case kBodyUranus: UranusPerturbations(T, el[kBodyUranus].e, p, memo); break;
    case kBodyNeptune: NeptunePerturbations(T, el[kBodyNeptune].e, p, memo); break;
    default: break;  // Earth and Pluto: no perturbation
  }
  return p;
}

}  // namespace nv::engine
