// The computation of a whole chart slot: the Sun, the Moon group, the planets, the observer's
// parallax, the equatorial coordinates, Chiron and Pluto from their tables, Proserpina, the
// twelve house cusps, the Part of Fortune and the Point of Saturn.
#include "engine/chart_objects.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_precise.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "engine/moon.h"
#include "engine/planet_elements.h"
#include "engine/planet_perturbations.h"
#include "engine/planets.h"
#include "engine/sun.h"
#include "engine/theory_fits.h"
#include "engine/topocentric.h"

namespace nv::engine {

namespace {

constexpr double kPlutoEarliestT = -34;  // before the year −1500 Pluto's elements are useless

// ComputeProserpina on the date of T.
double ProserpinaOnDate(const CalendarMoment& date);

// NormalizeAngle, which gives a longitude already within 0..360 back as it is (zero and −0
// aside, which it makes +0).
double Normalised(double longitude) { return longitude > 0 && longitude < 360 ? longitude : NormalizeAngle(longitude); }
void Normalise(double& longitude) { longitude = Normalised(longitude); }

// The moment's calendar date and true obliquity, each worked out on first use and shared by
// the parts of a chart that take them.
class ChartMoment {
 public:
  explicit ChartMoment(double T) : T_(T) {}
  double T() const { return T_; }
  const CalendarMoment& Date() {
    if (!date_) date_ = CalendarFromCenturies(T_);
    return *date_;
  }
  // TrueObliquity(T) and TrueObliquityTrig(T) in houses_.
  const ObliquityTrig& Obliquity() {
    if (!houses_) houses_ = HouseMomentAt(T_, 0);  // the hours are set with the houses
    return houses_->obliquityTrig;
  }
  // The sidereal time of the houses takes the time of day as T gives it, unrounded, as every
  // moment's houses do.
  const HouseMoment& Houses() {
    Obliquity();
    houses_->hours = Date().hours;
    return *houses_;
  }

 private:
  double T_;
  std::optional<CalendarMoment> date_;
  std::optional<HouseMoment> houses_;
};

bool Requested(const ChartSlot& s, int object) { return s.ObjectOn[object] != 0; }

void Request(ChartSlot& s, int object) {
  if (s.ObjectOn[object] == 0) s.ObjectOn[object] = kOn;
}

bool AnyRequested(const ChartSlot& s, std::initializer_list<int> objects) {
  for (int o : objects)
    if (Requested(s, o)) return true;
  return false;
}

void ComputeSunObject(ChartSlot& s, const SunPosition& sun, bool heliocentric) {
  s.Position[Sun] = sun.longitude;
  s.EclLatitude[Sun] = 0;
  s.Distance[Sun] = sun.radius;
  if (heliocentric) s.Position[Sun] += 180;  // the Earth seen from the Sun
  Normalise(s.Position[Sun]);
}

void StoreMoonGroup(ChartSlot& s, const MoonPosition& moon) {
  s.Position[Moon] = moon.longitude;
  s.EclLatitude[Moon] = moon.latitude;
  s.Distance[Moon] = moon.distance;
  s.Position[BlackMoon] = moon.blackMoon;
  s.Position[NorthNode] = moon.node;
  s.Position[WhiteMoon] = s.Position[BlackMoon] + 180;
  Normalise(s.Position[Moon]);
  Normalise(s.Position[NorthNode]);
  Normalise(s.Position[WhiteMoon]);
  Normalise(s.Position[BlackMoon]);
  s.Position[SouthNode] = s.Position[NorthNode] + 180;
  Normalise(s.Position[SouthNode]);
}

// With `longitudeOnly` the Moon's latitude and distance are not computed.
void ComputeMoonGroup(ChartSlot& s, double T, TheoryFits* fits, bool longitudeOnly) {
  FittedBody f;
  if (fits && fits->ObjectAt(Moon, T, f)) {
    StoreMoonGroup(s, MoonPosition{f.longitude, f.latitude, f.distance, BlackMoonLongitude(T), f.node});
    return;
  }
  StoreMoonGroup(s, ComputeMoon(T, longitudeOnly));
  if (longitudeOnly) {
    s.EclLatitude[Moon] = NotComputed;
    s.Distance[Moon] = NotComputed;
  }
}

// A planet from the fits: its position (the longitude alone with `longitudeOnly`), and its
// orbit's node (the unperturbed polynomial).
bool FittedPlanetObject(ChartSlot& s, int i, double T, const SunPosition& sun, TheoryFits& fits, const ChartOptions& options,
                        bool longitudeOnly) {
  if (longitudeOnly) {
    if (!fits.LongitudeAt(i, T, sun, s.Position[i])) return false;
    s.EclLatitude[i] = NotComputed;
    s.Distance[i] = NotComputed;
  } else {
    FittedBody f;
    if (!fits.ObjectAt(i, T, sun, f)) return false;
    s.Position[i] = f.longitude;
    s.EclLatitude[i] = f.latitude;
    s.Distance[i] = f.distance;
  }
  Normalise(s.Position[i]);
  if (i == options.nodePlanet) {
    s.Position[PlanetNode] = PlanetNodeLongitude(PlanetBodyOfObject(i), T);
    Normalise(s.Position[PlanetNode]);
  }
  return true;
}

// Returns whether the planet got a position (its elements may fail far from 1900). The
// planet's perturbed elements go back into the moment for the planets after it. With
// `longitudeOnly` (geocentric) its latitude and distance are not computed.
bool ComputePlanetObject(ChartSlot& s, int i, PlanetMoment& moment, const ChartOptions& options, bool heliocentric,
                         bool longitudeOnly) {
  const int body = PlanetBodyOfObject(i);
  PlanetPosition p = longitudeOnly ? ComputeHeliocentricPlanet(body, moment) : ComputePlanet(body, moment);
  moment.elements[static_cast<std::size_t>(body)] = p.elements;
  if (!p.valid) return false;
  if (longitudeOnly) {
    p.longitude = GeocentricLongitude(p.heliocentric, moment.sun);
    p.latitude = NotComputed;
    p.distance = NotComputed;
  }
  s.Position[i] = heliocentric ? p.meanLongitude : p.longitude;
  s.EclLatitude[i] = p.latitude;
  s.Distance[i] = p.distance;
  Normalise(s.Position[i]);
  if (i == options.nodePlanet) {
    s.Position[PlanetNode] = p.node;
    Normalise(s.Position[PlanetNode]);
  }
  return true;
}

void StoreEquatorial(ChartSlot& s, int i, const ObliquityTrig& eps) {
  const Equatorial q = EclipticToEquatorial(s.Position[i], s.EclLatitude[i], eps);
  s.RightAscension[i] = q.rightAscension;
  s.Declination[i] = q.declination;
}

HouseStatus ComputeHouseObjects(ChartSlot& s, ChartMoment& moment, const HouseOptions& options) {
  const HouseCusps c = ComputeHouseCusps(moment.Houses(), GeoPlace{s.Latitude, s.Longitude}, s.Position[Sun], options);
  for (int house = 1; house <= 12; ++house)
    s.Position[CuspObject(house)] = c.cusp[house] == NotComputed ? NotComputed : Normalised(c.cusp[house]);
  return c.status;
}

// The lots: by day Ascendant + a − b, by night Ascendant − a + b.
double Lot(const ChartSlot& s, int a, int b, bool day) {
  double p = day ? s.Position[Ascendant] + s.Position[a] - s.Position[b]
                 : s.Position[Ascendant] - s.Position[a] + s.Position[b];
  Normalise(p);
  return p;
}

// Whether a chart's requests need the Sun: itself, the planets seen from it, the lots (by day or
// night) and the solar houses.
bool SunNeeded(const ChartSlot& s, const ChartOptions& options) {
  return AnyRequested(s, {Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Fortune, SaturnPoint}) ||
         options.houses.system == HousesSolar;
}

// The Sun (where `sunAlways` or the requests need it), the Moon group, the planets, their
// parallax and equatorial coordinates, Chiron and Pluto from their tables by the theory.
// Returns whether Pluto's table was asked for and missing.
bool ComputeTheoryBodies(ChartSlot& s, ChartMoment& chartMoment, const ChartOptions& options, bool heliocentric,
                         ChartDetail detail, bool sunAlways) {
  bool plutoTableMissing = false;
  // The moment: the Sun and the elements of the planets.
  const double T = chartMoment.T();
  // The fits serve the geocentric view; the moment is prepared only for the planets computed
  // directly, with the chart's own Sun (the fitted one where the fits gave it).
  TheoryFits* fits = heliocentric ? nullptr : options.fits;
  SunPosition sun;
  std::optional<PlanetMoment> prepared;
  const auto moment = [&]() -> PlanetMoment& {
    if (!prepared) prepared.emplace(T, ComputeMeanElements(T), sun);
    return *prepared;
  };
  // Nothing needs the planets' latitudes and distances where the longitudes alone are shown.
  const bool longitudeOnly = detail == ChartDetail::LongitudesOnly && !heliocentric && !options.parallax;
  // Pluto's elements do not reach back before the year −1500.
  if (T < kPlutoEarliestT) s.ObjectOn[Pluto] = 0;

  // Which bodies get their position from this call (the others keep what they hold).
  std::array<bool, 10> fresh{};

  // The Sun; the planets are seen from it.
  if (sunAlways || SunNeeded(s, options)) {
    FittedBody fittedSun;
    if (fits && fits->ObjectAt(Sun, T, fittedSun))
      sun = SunPosition{fittedSun.longitude, fittedSun.distance};
    else
      sun = ComputeSun(T);
    ComputeSunObject(s, sun, heliocentric);
    fresh[Sun] = true;
  }

  // The Moon group.
  if (AnyRequested(s, {Moon, NorthNode, SouthNode, WhiteMoon, BlackMoon, Fortune}) && s.Position[Moon] == NotComputed) {
    ComputeMoonGroup(s, T, fits, longitudeOnly);
    fresh[Moon] = true;
  }

  // The planets still missing. A planet computed here puts its perturbed elements into the
  // moment for the planets after it; one taken from the fits does so only when a later one whose
  // perturbations read them is computed directly. Mars's fit holds for a moment where Venus is computed too.
  std::array<bool, kPlanetBodyCount> computedHere{}, elementsStored{};
  for (int i = Mercury; i <= Pluto; ++i) {
    if (!Requested(s, i) || s.Position[i] != NotComputed) continue;
    const int body = PlanetBodyOfObject(i);
    computedHere[static_cast<std::size_t>(body)] = true;
    if (fits && (i != Mars || computedHere[kBodyVenus]) && FittedPlanetObject(s, i, T, sun, *fits, options, longitudeOnly)) {
      fresh[static_cast<std::size_t>(i)] = true;
      continue;
    }
    for (int earlier = 0; earlier < body && PerturbationsReadOtherPlanets(body); ++earlier) {
      const auto k = static_cast<std::size_t>(earlier);
      if (!computedHere[k] || elementsStored[k]) continue;
      moment().elements[k] = ComputePlanet(earlier, moment()).elements;
      elementsStored[k] = true;
    }
    fresh[static_cast<std::size_t>(i)] = ComputePlanetObject(s, i, moment(), options, heliocentric, longitudeOnly);
    elementsStored[static_cast<std::size_t>(body)] = true;
  }

  // The observer's parallax, for the bodies computed now (a position kept from an earlier
  // call has had its correction already).
  if (options.parallax) {
    const ObserverFrame frame = ObserverFrameAt(GeoPlace{s.Latitude, s.Longitude}, T);
    for (int i = Sun; i <= Pluto; ++i) {
      if (!Requested(s, i) || !fresh[static_cast<std::size_t>(i)]) continue;
      if (i == Pluto && options.plutoFromTable) continue;
      const EclipticPosition p = TopocentricCorrection(s.Position[i], s.EclLatitude[i], s.Distance[i], frame);
      s.Position[i] = p.longitude;
      s.EclLatitude[i] = p.latitude;
    }
  }

  // Equatorial coordinates (one obliquity for all the bodies of the moment).
  const bool equatorial = detail == ChartDetail::Full;
  const ObliquityTrig eps = equatorial ? chartMoment.Obliquity() : ObliquityTrig{};
  for (int i = Sun; i <= Pluto && equatorial; ++i) {
    if (!Requested(s, i) || s.Position[i] == NotComputed) continue;
    StoreEquatorial(s, i, eps);
  }

  // Chiron from its table; outside the table it is left out of this computation.
  if (Requested(s, Chiron)) {
    const TableValue chiron = ChironFromTable("chiron.dat", T, chartMoment.Date(), options.tableDir);
    if (chiron.found()) {
      s.Position[Chiron] = chiron.longitude;
    } else {
      s.Position[Chiron] = NotComputed;
      s.ObjectOn[Chiron] = 0;
    }
  }

  // Pluto from its table replaces the theory's longitude; its right ascension and
  // declination follow the longitude finally stored.
  if (Requested(s, Pluto) && options.plutoFromTable) {
    const TableValue pluto = PlutoFromTable(T, options.tableDir);
    if (pluto.found()) {
      s.Position[Pluto] = pluto.longitude;
      Normalise(s.Position[Pluto]);
      if (equatorial) StoreEquatorial(s, Pluto, eps);
    }
    plutoTableMissing = pluto.status == TableLookup::FileMissing;
  }

  return plutoTableMissing;
}

// The orbital node of a planet by the theory (the planets before it perturb its elements).
double TheoryPlanetNode(double T, int planet) {
  PlanetMoment moment = PrepareMoment(T);
  double node = NotComputed;
  for (int i = Mercury; i <= planet; ++i) {
    const int body = PlanetBodyOfObject(i);
    const PlanetPosition p = ComputePlanet(body, moment);
    moment.elements[static_cast<std::size_t>(body)] = p.elements;
    if (i == planet && p.valid) node = NormalizeAngle(p.node);
  }
  return node;
}

// The chart with the view and the detail given apart from the other options, so that an
// evaluation need not copy them; the Sun at every call with `sunAlways`, else where needed.
ChartOutcome ComputeChart(ChartSlot& s, const ChartOptions& options, bool heliocentric, ChartDetail detail,
                          bool sunAlways) {
  ChartOutcome outcome;
  // The requests are changed below for this computation only.
  const auto requests = s.ObjectOn;

  // What the points need.
  if (Requested(s, Fortune)) {
    Request(s, Ascendant);
    Request(s, Moon);
  }
  if (Requested(s, SaturnPoint)) {
    Request(s, Mars);
    Request(s, Saturn);
    Request(s, Ascendant);
  }
  // A planet's node comes with the planet: asked for alone it would never be written.
  if (Requested(s, PlanetNode) && options.nodePlanet >= Mercury && options.nodePlanet <= Pluto)
    Request(s, options.nodePlanet);

  const bool precise = SourceInUse(options) == EphemerisSource::Precise;
  outcome.preciseUnavailable = options.source == EphemerisSource::Precise && !precise;
  const double T = s.EpochT;
  ChartMoment moment(T);
  if (precise) {
    ComputePreciseBodies(s, *options.precise, options.parallax, heliocentric, detail == ChartDetail::Full, s.ObjectOn);
    if (Requested(s, Chiron) && s.Position[Chiron] == NotComputed) s.ObjectOn[Chiron] = 0;
    if (Requested(s, PlanetNode) && options.nodePlanet >= Mercury && options.nodePlanet <= Pluto)
      s.Position[PlanetNode] = TheoryPlanetNode(T, options.nodePlanet);
  } else {
    outcome.plutoTableMissing = ComputeTheoryBodies(s, moment, options, heliocentric, detail, sunAlways);
  }

  // Proserpina.
  if (Requested(s, Proserpina)) {
    s.Position[Proserpina] = ProserpinaOnDate(moment.Date());
    Normalise(s.Position[Proserpina]);
  }

  // The houses.
  if (AnyRequested(s, {Ascendant, Descendant, Nadir, Zenith, House2, House3, House5, House6, House8, House9,
                       House11, House12, Fortune, SaturnPoint}))
    outcome.houses = ComputeHouseObjects(s, moment, options.houses);

  // Day or night from the Sun and the cusps, for both lots.
  const bool day = AnyRequested(s, {Fortune, SaturnPoint}) && IsDayChart(s, options.nextHouseDegrees);
  // Part of Fortune: Ascendant + Moon − Sun by day, Ascendant − Moon + Sun by night.
  if (Requested(s, Fortune)) s.Position[Fortune] = Lot(s, Moon, Sun, day);
  // Point of Saturn: Ascendant + Mars − Saturn by day, Ascendant − Mars + Saturn by night.
  if (Requested(s, SaturnPoint)) {
    s.Position[SaturnPoint] = s.Position[Mars] == NotComputed || s.Position[Saturn] == NotComputed
                                  ? NotComputed
                                  : Lot(s, Mars, Saturn, day);
  }

  s.ObjectOn = requests;
  return outcome;
}

}  // namespace

EphemerisSource SourceInUse(const ChartOptions& options) {
  return options.source == EphemerisSource::Precise && options.precise ? EphemerisSource::Precise
                                                                        : EphemerisSource::Theory;
}

void ClearPositions(ChartSlot& s) { s.Position.fill(NotComputed); }

double ComputeProserpina(double T) { return ProserpinaOnDate(CalendarFromCenturies(T)); }

namespace {
double ProserpinaOnDate(const CalendarMoment& m) {  // the hours are not used
  const double months = (m.year - 1900) * 12.0 + (m.month - 1);
  const double dayPart = m.day / 30.5;
  return 0.0384 * (months + dayPart) - 8.64 +
         0.35 * std::sin(0.523 * (m.month - 1 + dayPart + 3.23 - (m.year - 2009) / 65.0)) + 180;
}
}  // namespace

ChartOutcome ComputeChartObjects(ChartSlot& s, const ChartOptions& options) {
  return ComputeChart(s, options, options.heliocentric, options.detail, true);
}

ChartOutcome ComputeGeocentricPositions(ChartSlot& s, const ChartOptions& options) {
  return ComputeChart(s, options, false, ChartDetail::PositionsOnly, false);
}

ComputedChart ComputeChartAt(double T, GeoPlace place, const std::array<std::uint8_t, kObjectCount>& on,
                             const ChartOptions& options) {
  ComputedChart c;
  ChartSlot& s = c.chart;
  s.EpochT = T;
  s.Latitude = place.latitude;
  s.Longitude = place.longitude;
  s.ObjectOn = on;
  ClearPositions(s);
  c.outcome = ComputeChartObjects(s, options);
  return c;
}

ChartSlot ChartAt(double T, GeoPlace place, const std::array<std::uint8_t, kObjectCount>& on,
                  const ChartOptions& options) {
  return ComputeChartAt(T, place, on, options).chart;
}

}  // namespace nv::engine
