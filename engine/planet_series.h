// The per-planet series behind PlanetPerturbations (inner planets: Mercury, Venus, Mars;
// outer planets: Jupiter, Saturn, Uranus, Neptune).
#pragma once

#include "engine/planet_perturbations.h"
#include "engine/perturbation_terms.h"

namespace nv::engine {

// The mean anomalies Me, Ve, Ea, Ma, Ju, Sa must be set in the base values.
void MercuryPerturbations(const series::BaseValues& bases, Perturbations& p, AngleTrigMemo* memo = nullptr);
void VenusPerturbations(double T, const series::BaseValues& bases, Perturbations& p, AngleTrigMemo* memo = nullptr);
void MarsPerturbations(const series::BaseValues& bases, Perturbations& p, AngleTrigMemo* memo = nullptr);
// e: the planet's eccentricity before perturbation (ΔM = ΔL − B/e).
void JupiterPerturbations(double T, double e, Perturbations& p, AngleTrigMemo* memo = nullptr);
void SaturnPerturbations(double T, double e, Perturbations& p, AngleTrigMemo* memo = nullptr);
void UranusPerturbations(double T, double e, Perturbations& p, AngleTrigMemo* memo = nullptr);
void NeptunePerturbations(double T, double e, Perturbations& p, AngleTrigMemo* memo = nullptr);

}  // namespace nv::engine
