// The one settings record and the chart options it gives.
#include "settings/settings.h"


using nv::engine::ChartDetail, nv::engine::ChartOptions, nv::engine::EphemerisSource,
      nv::engine::HouseOptions;

namespace nv {

// Copies the settings the engine needs into a fresh options record.
ChartOptions ChartOptionsOf(const Settings& s, ChartDetail detail) {
  ChartOptions o;
  o.houses = HouseOptions{s.HouseSystem, s.EarthEllipsoid};
  o.nextHouseDegrees = s.NextHouseDegrees;
  o.parallax = s.PlanetParallax;
  o.plutoFromTable = s.PlutoFromFile;
  o.nodePlanet = s.NodePlanet;
  o.tableDir = s.TableDir;
  o.detail = detail;
  o.source = s.Ephemeris;
  // With Theory the module pointer is withheld even if one is loaded; with Precise a null passes
  // through unchanged.
  o.precise = s.Ephemeris == EphemerisSource::Precise ? s.PreciseModule : nullptr;
  return o;
}

}  // namespace nv
