// The derivation of a second chart of one kind: the moment of the recomputed kinds and the
// moved longitudes of the directions and the profection.
#include "techniques/unfolding.h"

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "platform/files/cp866.h"
#include "techniques/unfolding_angles.h"

using nv::engine::ChartOptions, nv::engine::ChartSlot, nv::engine::ClearPositions,
      nv::engine::ComputeChartObjects, nv::engine::EclipticToEquatorial, nv::engine::Equatorial,
      nv::engine::GeoPlace, nv::engine::NormalizeAngle, nv::engine::NotComputed,
      nv::engine::ObliquityTrig, nv::engine::OneDay, nv::engine::TrueObliquityTrig,
      nv::engine::YearDays, nv::engine::kBodyCount, nv::engine::kObjectCount, nv::engine::kOff;

namespace nv::techniques {

namespace {

constexpr double kProfectionPerYear = 30.0;  // a sign a year
// Four sidereal minutes of time per year of age: one degree of the Midheaven's turn.
constexpr double kPrimaryDirectionRate = 4.0 * kSiderealPerSolarDay / (YearDays * 24.0 * 60.0);

const std::array<UnfoldKindText, kUnfoldKindCount> kKindTexts = {{
    {'+', "Транзит"_cp},
    {'!', "Прогрессия 1 день=1 год"_cp},
    {'#', "Экваториальная дирекция"_cp},
    {'#', "Символическая дирекция"_cp},
    {'^', "Профекция"_cp},
    {'/', "Первичная дирекция 1 град. MC=1 год"_cp},
    {'-', "Транзит назад"_cp},
    {'?', "Регрессия"_cp},
}};

}  // namespace

const UnfoldKindText& UnfoldKindTexts(int kind) { return kKindTexts[static_cast<std::size_t>(kind - 1)]; }

double AgeInYears(double T1, double T2) { return (T2 - T1) / (YearDays * OneDay); }

bool RecomputesChart(int kind) {
  return kind != KindEquatorialDirection && kind != KindSymbolicDirection && kind != KindProfection;
}

double UnfoldedMoment(int kind, double T1, double T2) {
  switch (kind) {
    case KindPrimaryDirection: return T1 + (T2 - T1) * kPrimaryDirectionRate;
    case KindConverseTransit: return T1 - (T2 - T1);      // mirrored before birth
    case KindRegression: return T1 - (T2 - T1) / YearDays;  // a day before birth per year
    case KindTransit:
    default: return T2;
  }
}

double MovedLongitude(int kind, double lambda, double ageYears) {
  switch (kind) {
    case KindEquatorialDirection: return RAToEclipticFixed(EclipticToRAFixed(lambda) + ageYears);
    case KindSymbolicDirection: return NormalizeAngle(lambda + ageYears);
    case KindProfection: return NormalizeAngle(lambda + kProfectionPerYear * ageYears);
    default: return lambda;
  }
}

UnfoldingResult ComputeUnfolding(const ChartSlot& radix, int kind, double T2, GeoPlace place2,
                                 const std::array<std::uint8_t, kObjectCount>& kindObjects,
                                 const ChartOptions& options, UnfoldingBuffer& buffer) {
  const double T1 = radix.EpochT;
  UnfoldingResult out;
  out.chartT = T1;
  if (RecomputesChart(kind)) {
    if (kind == KindProgression) {
      const ProgressedResult p = ProgressedMoment(T1, T2, place2.longitude);
      if (!p.converged) return {UnfoldingStatus::ProgressionNotFound, p.T, {}};
      out.chartT = p.T;
    } else {
      out.chartT = UnfoldedMoment(kind, T1, T2);
    }
  }

  ChartSlot& work = out.chart;
  work = radix;
  work.Latitude = place2.latitude;
  work.Longitude = place2.longitude;
  work.ObjectOn = kindObjects;
  if (RecomputesChart(kind)) {
    work.EpochT = out.chartT;
    ClearPositions(work);
    ComputeChartObjects(work, options);
  } else {
    const double age = AgeInYears(T1, T2);
    const ObliquityTrig eps = TrueObliquityTrig(T1);
    for (int i = 0; i < kObjectCount; ++i) {
      // An object the radix does not hold stays not computed rather than moved from 1e9.
      if (work.ObjectOn[i] == kOff || work.Position[i] == NotComputed) continue;
      work.Position[i] = MovedLongitude(kind, work.Position[i], age);
      // A moved body keeps its latitude; its equatorial place follows the new longitude.
      if (i < kBodyCount) {
        const Equatorial q = EclipticToEquatorial(work.Position[i], work.EclLatitude[i], eps);
        work.RightAscension[i] = q.rightAscension;
        work.Declination[i] = q.declination;
      }
    }
  }
  buffer[kind] = work.Position;
  return out;
}

}  // namespace nv::techniques
