// The events of a period: each moving object's longitude sampled once over the period, its
// turns found, and every crossing of an aspect point, an orb's edge, a sign or a radix cusp
// bracketed on the pieces between the turns.
#include "techniques/period_events.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "chart/aspects_catalogue.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/object_at.h"
#include "engine/solver_arcs.h"
#include "engine/solver_evaluation.h"
#include "engine/theory_fits.h"
#include "techniques/sampled_track.h"
#include "techniques/unfolding.h"
#include "techniques/unfolding_angles.h"

using nv::engine::BlackMoon, nv::engine::ChartOptions, nv::engine::ChartSlot, nv::engine::Chiron,
      nv::engine::CuspHouse, nv::engine::CuspObject, nv::engine::GeoPlace,
      nv::engine::IsMovingObject, nv::engine::Jupiter, nv::engine::Mars, nv::engine::Mercury,
      nv::engine::Moon, nv::engine::Neptune, nv::engine::NormalizeAngle, nv::engine::NorthNode,
      nv::engine::NotComputed, nv::engine::ObjectLongitudeAt, nv::engine::OneDay,
      nv::engine::PlanetNode, nv::engine::Pluto, nv::engine::Proserpina, nv::engine::Saturn,
      nv::engine::SignedArc, nv::engine::SouthNode, nv::engine::Sun, nv::engine::Uranus,
      nv::engine::Venus, nv::engine::WhiteMoon, nv::engine::YearDays, nv::engine::kObjectCount,
      nv::engine::kOn;

using nv::chart::AspectKind, nv::chart::AspectKindOf, nv::chart::InAspectSet, nv::chart::OrbTable,
      nv::chart::kAntiscionAngle, nv::chart::kAspectKinds, nv::chart::kContraAntiscionAngle;

namespace nv::techniques {

namespace {

constexpr double kReflectionOrb = 1.0;      // antiscia always come within 1°
constexpr double kSignWidth = 30;           // degrees
constexpr double kMaxStepDays = 30;         // no sample step is longer, whatever the kind's pace
constexpr double kFitMomentsPerDay = 4;     // the Moon's samples; the others' and the corrections add to them
constexpr double kDuplicateT = 0.05 / 86400.0 / 36525.0;  // crossings this close are one (50 ms)

// The sample step of an object in days of its own chart's time: short enough that four-point
// interpolation stays within a millionth of a degree and no retrograde loop falls between samples.
double ChartStepDays(int object) {
  switch (object) {
    case Moon: return 0.25;
    case Sun: case Mercury: case Venus: case Mars: return 1;
    case Jupiter: case Saturn: case Uranus: case Neptune: case Pluto: case Chiron: return 2;
    case NorthNode: case SouthNode: case WhiteMoon: case BlackMoon: return 0.5;
    case Proserpina: case PlanetNode: return 10;
    default: return 1.0 / 48;  // angles, cusps and the lots turn with the Earth
  }
}

bool IsTransitKind(int kind) { return kind == KindTransit || kind == KindConverseTransit || kind == kMundaneKind; }
bool MovesRadix(int kind) { return !RecomputesChart(kind); }
bool HasStations(int object) { return (object >= Mercury && object <= Pluto) || object == Chiron; }
bool IsCusp(int object) { return CuspHouse(object) != 0; }

// Whether the kind's own time runs with the target moment (false: against it, as the converse
// transit and the regression run back from the birth).
bool RunsForward(int kind) { return kind != KindConverseTransit && kind != KindRegression; }
// How many chart days pass in one day of the target moment.
double ChartDaysPerDay(int kind) {
  switch (kind) {
    case KindProgression: case KindRegression: return 1.0 / YearDays;
    case KindPrimaryDirection: return UnfoldedMoment(kind, 0, 1);
    default: return 1;
  }
}

double TargetStep(int kind, int object) {
  const double days = MovesRadix(kind) ? kMaxStepDays : ChartStepDays(object) / ChartDaysPerDay(kind);
  return std::min(days, kMaxStepDays) * OneDay;
}

// One object's longitude over the period and the pieces on which it does not turn.
struct Track {
  int object = 0;
  SampledTrack samples;
  std::vector<double> turns;
  std::vector<MonotonicPiece> pieces;
};

struct Lister {
  const ChartSlot& radix;
  const EventRequest& request;
  const OrbTable& orbs;
  const ChartOptions& options;
  const EventProgress& progress;
  std::vector<PeriodEvent> events;
  bool failed = false, abandoned = false;
  int stepsDone = 0;

  double Longitude(int object, double T2) const {
    return MovingLongitude(request.kind == kMundaneKind ? KindTransit : request.kind, radix, object, T2,
                           request.place, options);
  }

  Track Sample(int object) const {
    Track t;
    t.object = object;
    t.samples = SampleTrack(request.from, request.to, TargetStep(request.kind, object),
                            [&](double T) { return Longitude(object, T); });
    if (!t.samples.complete) return t;
    t.turns = TurningMoments(t.samples);
    t.pieces = MonotonicPieces(t.samples, request.from, request.to, t.turns);
    return t;
  }

  // Whether the object goes backwards in its own chart's time while the track rises or falls.
  bool Retrograde(bool rising) const { return rising != RunsForward(request.kind); }

  PeriodEvent Event(const Track& t, double T, EventType type, int other, int aspect) const {
    PeriodEvent e;
    e.T = T;
    e.type = type;
    e.kind = request.kind;
    e.moving = t.object;
    e.other = other;
    e.aspect = aspect;
    e.longitude = NormalizeAngle(t.samples.At(T));
    e.retrograde = Retrograde(t.samples.Rate(T) >= 0);
    return e;
  }

  // Every moment at which `track` passes value + period·k on one of `pieces`; `fn(T, value, rising)`.
  // `truth(T)` is the angle the theory gives (degrees, any turn): one Newton step from the
  // interpolated crossing with it removes what the interpolation left.
  template <class Truth, class Fn>
  void Crossings(const SampledTrack& track, const std::vector<MonotonicPiece>& pieces, double value, double period,
                 const Truth& truth, const Fn& fn) const {
    for (const MonotonicPiece& p : pieces) {
      const double k0 = std::ceil((p.low - value) / period), k1 = std::floor((p.high - value) / period);
      for (double k = k0; k <= k1; ++k) {
        const double v = value + period * k;
        double T = CrossingMoment(track, p, v);
        const double rate = track.Rate(T);
        if (rate != 0) {
          const double corrected = T - SignedArc(v, truth(T)) / rate;
          if (corrected >= p.from && corrected <= p.to && std::fabs(corrected - T) < track.step) T = corrected;
        }
        fn(T, v, p.rising);
      }
    }
  }

  // The aspect points of radix longitude λ for a kind: its centres and the orb around them.
  static std::vector<double> Centres(int aspect, double lambda) {
    const double angle = AspectKindOf(aspect).Angle;
    if (angle == kAntiscionAngle) return {180 - lambda};
    if (angle == kContraAntiscionAngle) return {-lambda};
    if (angle == 0 || angle == 180) return {lambda + angle};
    return {lambda + angle, lambda - angle};
  }

  // The exact hits and the orb's edges of one aspect point (or of one angle between two
  // transiting objects) on a track; truth as for Crossings.
  template <class Truth>
  void AspectCrossings(const Track& t, const SampledTrack& track, const std::vector<MonotonicPiece>& pieces,
                       double centre, double orb, int other, int aspect, const Truth& truth) {
    Crossings(track, pieces, centre, 360, truth, [&](double T, double, bool) {
      events.push_back(Event(t, T, EventType::Exact, other, aspect));
    });
    // At the lower edge a rising angle comes into orb; at the upper one it leaves.
    for (int edge : {-1, 1})
      Crossings(track, pieces, centre + edge * orb, 360, truth, [&](double T, double, bool rising) {
        const bool entering = (edge < 0) == rising;
        events.push_back(Event(t, T, entering ? EventType::OrbEntry : EventType::OrbExit, other, aspect));
      });
  }

  void RadixAspects(const Track& t) {
    const auto truth = [&](double T) { return Longitude(t.object, T); };
    for (int r = 0; r < kObjectCount; ++r) {
      const double lambda = radix.Position[static_cast<std::size_t>(r)];
      if (radix.ObjectOn[static_cast<std::size_t>(r)] != kOn || lambda >= NotComputed) continue;
      if (IsCusp(t.object) && IsCusp(r)) continue;
      for (int s = 1; s <= kAspectKinds; ++s) {
        if (!InAspectSet(request.aspectSet, s)) continue;
        const double orb = EventOrb(orbs, s, t.object, r);
        if (!(orb > 0)) continue;
        for (double c : Centres(s, lambda)) AspectCrossings(t, t.samples, t.pieces, c, orb, r, s, truth);
      }
    }
  }

  void MundaneAspects(const Track& a, const Track& b) {
    const double step = std::min(a.samples.step, b.samples.step);
    SampledTrack angle = SampleTrack(request.from, request.to, step,
                                     [&](double T) { return a.samples.At(T) - b.samples.At(T); });
    const std::vector<MonotonicPiece> pieces =
        MonotonicPieces(angle, request.from, request.to, TurningMoments(angle));
    const auto truth = [&](double T) { return Longitude(a.object, T) - Longitude(b.object, T); };
    for (int s = 1; s <= kAspectKinds; ++s) {
      if (!InAspectSet(request.aspectSet, s)) continue;
      const double A = AspectKindOf(s).Angle;
      if (A == kAntiscionAngle || A == kContraAntiscionAngle) continue;  // no angle between the two
      const double orb = EventOrb(orbs, s, a.object, b.object);
      if (!(orb > 0)) continue;
      for (double c : Centres(s, 0)) AspectCrossings(a, angle, pieces, c, orb, b.object, s, truth);
    }
  }

  void Ingresses(const Track& t) {
    const auto truth = [&](double T) { return Longitude(t.object, T); };
    Crossings(t.samples, t.pieces, 0, kSignWidth, truth, [&](double T, double v, bool rising) {
      const int sign = static_cast<int>(std::lround(NormalizeAngle(v) / kSignWidth)) % 12;
      events.push_back(Event(t, T, EventType::SignIngress, rising ? sign : (sign + 11) % 12, 0));
    });
    if (request.kind == kMundaneKind || IsCusp(t.object)) return;
    for (int h = 1; h <= 12; ++h) {
      const double cusp = radix.Position[static_cast<std::size_t>(CuspObject(h))];
      if (cusp >= NotComputed) continue;
      Crossings(t.samples, t.pieces, cusp, 360, truth, [&](double T, double, bool rising) {
        events.push_back(Event(t, T, EventType::HouseIngress, rising ? h : (h + 10) % 12 + 1, 0));
      });
    }
  }

  void Stations(const Track& t) {
    if (!HasStations(t.object) || MovesRadix(request.kind)) return;
    for (double T : t.turns) {
      if (T < request.from || T > request.to) continue;
      // Going backwards just after the turn: it turns retrograde.
      const bool risingAfter = t.samples.At(T + t.samples.step / 4) > t.samples.At(T);
      PeriodEvent e = Event(t, T, Retrograde(risingAfter) ? EventType::StationRetrograde : EventType::StationDirect, -1, 0);
      e.retrograde = Retrograde(risingAfter);
      events.push_back(e);
    }
  }

  bool Takes(int object) const {
    if (request.moving[static_cast<std::size_t>(object)] != kOn) return false;
    if (IsTransitKind(request.kind)) return IsMovingObject(object);
    if (MovesRadix(request.kind)) return radix.Position[static_cast<std::size_t>(object)] < NotComputed;
    return true;
  }

  // After each step: whether the caller lets the listing go on.
  bool StepDone(int total) {
    if (!progress || progress(++stepsDone, total)) return true;
    abandoned = true;
    return false;
  }

  void Run() {
    std::vector<int> objects;
    for (int o = 0; o < kObjectCount; ++o)
      if (Takes(o)) objects.push_back(o);
    const bool mundane = request.kind == kMundaneKind;
    const int total = static_cast<int>(objects.size()) * (mundane ? 2 : 1);
    std::vector<Track> tracks;
    for (int o : objects) {
      tracks.push_back(Sample(o));
      const Track& t = tracks.back();
      if (!t.samples.complete) {
        failed = true;
        return;
      }
      if (!mundane) RadixAspects(t);
      if (request.ingresses) Ingresses(t);
      if (request.stations) Stations(t);
      if (!StepDone(total)) return;
    }
    if (!mundane) return;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      for (std::size_t j = i + 1; j < tracks.size(); ++j)
        if (!(IsCusp(tracks[i].object) && IsCusp(tracks[j].object))) MundaneAspects(tracks[i], tracks[j]);
      if (!StepDone(total)) return;
    }
  }
};

auto Key(const PeriodEvent& e) { return std::tuple(e.type, e.moving, e.other, e.aspect); }

// Sorted by time; one crossing found from both pieces that meet at a turn is kept once, and
// what lies outside the period (a correction may move a crossing just past an end) is dropped.
void SortAndClean(std::vector<PeriodEvent>& events, double from, double to) {
  std::erase_if(events, [&](const PeriodEvent& e) { return e.T < from || e.T > to; });
  std::sort(events.begin(), events.end(),
            [](const PeriodEvent& a, const PeriodEvent& b) { return std::tuple(Key(a), a.T) < std::tuple(Key(b), b.T); });
  auto same = [](const PeriodEvent& a, const PeriodEvent& b) { return Key(a) == Key(b) && b.T - a.T < kDuplicateT; };
  events.erase(std::unique(events.begin(), events.end(), same), events.end());
  std::stable_sort(events.begin(), events.end(), [](const PeriodEvent& a, const PeriodEvent& b) {
    return std::tuple(a.T, a.type) < std::tuple(b.T, b.type);
  });
}

}  // namespace

double EventOrb(const OrbTable& orbs, int aspect, int moving, int radixObject) {
  if (aspect < 1 || aspect > kAspectKinds || moving < 0 || moving >= kObjectCount || radixObject < 0 ||
      radixObject >= kObjectCount)
    return 0;
  const AspectKind& k = AspectKindOf(aspect);
  if (k.Angle == kAntiscionAngle || k.Angle == kContraAntiscionAngle) return kReflectionOrb;
  return orbs(moving, radixObject, k.OrbColumn) * k.OrbFactor / 10.0;
}

KindMoment MovingChartMoment(int kind, double T1, double T2, GeoPlace place) {
  if (kind == KindProgression) {
    const ProgressedResult p = ProgressedMoment(T1, T2, place.longitude);
    return {p.converged, p.T};
  }
  if (!RecomputesChart(kind)) return {true, T1};
  return {true, UnfoldedMoment(kind, T1, T2)};
}

double MovingLongitude(int kind, const ChartSlot& radix, int object, double T2, GeoPlace place,
                       const ChartOptions& options) {
  if (object < 0 || object >= kObjectCount) return NotComputed;
  if (!RecomputesChart(kind)) {
    const double lambda = radix.Position[static_cast<std::size_t>(object)];
    if (lambda >= NotComputed) return NotComputed;
    return MovedLongitude(kind, lambda, AgeInYears(radix.EpochT, T2));
  }
  const KindMoment m = MovingChartMoment(kind, radix.EpochT, T2, place);
  if (!m.ok) return NotComputed;
  return ObjectLongitudeAt(m.T, place, object, options);
}

EventList ListPeriodEvents(const ChartSlot& radix, const EventRequest& request, const OrbTable& orbs,
                           const ChartOptions& options, const EventProgress& progress) {
  EventList out;
  if (request.kind < kMundaneKind || request.kind > kUnfoldKindCount) {
    out.status = EventStatus::BadKind;
    return out;
  }
  if (!std::isfinite(request.from) || !std::isfinite(request.to) || !(request.to > request.from) ||
      request.to - request.from > kMaxEventYears * YearDays * OneDay) {
    out.status = EventStatus::BadPeriod;
    return out;
  }
  if (request.kind == KindProgression) {
    for (double T : {request.from, request.to})
      if (!MovingChartMoment(request.kind, radix.EpochT, T, request.place).ok) {
        out.status = EventStatus::ProgressionNotFound;
        return out;
      }
  }
  // The list samples every body through the period and corrects each crossing by the theory at
  // moments close to the samples: the bodies come from fits over the period (kept for this
  // list alone), unless the caller gave fits of its own.
  engine::TheoryFitCache fitCache(kFitMomentsPerDay);
  engine::TheoryFits fits(fitCache);
  ChartOptions listOptions = options;
  if (!listOptions.fits) listOptions.fits = &fits;
  Lister lister{radix, request, orbs, listOptions, progress, {}, false, false, 0};
  lister.Run();
  if (lister.failed || lister.abandoned) {
    out.status = lister.failed ? EventStatus::NotComputable : EventStatus::Abandoned;
    return out;
  }
  out.events = std::move(lister.events);
  SortAndClean(out.events, request.from, request.to);
  return out;
}

}  // namespace nv::techniques
