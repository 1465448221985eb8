// The rectification's costs beside a peer measured in the same run, one chart computed: the
// Trutina table of 22 moments, one birth-time search (two cusp searches), the criteria of one
// moment, and the rectification screen's redraw after a key.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/solver_progress.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/rectification/rectification_screen.h"
#include "techniques/birth_time_search.h"
#include "techniques/directed_situations.h"
#include "techniques/house_rulership.h"
#include "techniques/rectification_criteria.h"
#include "techniques/trutina.h"

namespace {

namespace tq = nv::techniques;

constexpr double kLatitude = 59.95, kLongitude = 30.3167;
const double kBirth = nv::engine::JulianCenturies(1973, 3, 12, 18.7233);
const double kEvent = nv::engine::JulianCenturies(1997, 3, 1, 0);

// The radix in slot 1, every object on, computed in the topocentric houses.
void Radix() {
  nv::shell::ResetProgramState();
  nv::engine::ChartSlot& r = nv::shell::CurrentProgram().slots[1];
  r.Latitude = kLatitude, r.Longitude = kLongitude, r.EpochT = kBirth;
  r.ObjectOn.fill(nv::engine::kOn);
  nv::engine::ClearPositions(nv::shell::CurrentProgram().slots[1]);
  nv::shell::ComputeSlot(nv::shell::CurrentProgram(), 1);
}

// The peer: one chart of all objects.
void BM_ChartObjects(benchmark::State& state) {
  Radix();
  long n = 0;
  for (auto _ : state) {
    nv::shell::CurrentProgram().slots[1].EpochT = kBirth + static_cast<double>(n++ % 100) * nv::engine::OneMinute;
    nv::engine::ClearPositions(nv::shell::CurrentProgram().slots[1]);
    nv::shell::ComputeSlot(nv::shell::CurrentProgram(), 1);
  }
}
BENCHMARK(BM_ChartObjects);

void BM_TrutinaTable22(benchmark::State& state) {
  Radix();
  for (auto _ : state)
    for (double T : tq::TrutinaTableMoments(kBirth))
      benchmark::DoNotOptimize(tq::TrutinaHermetis(T, kLatitude, kLongitude, false));
}
BENCHMARK(BM_TrutinaTable22)->Unit(benchmark::kMillisecond);

// The search of the screen's F4 for Uranus sextile the directed Midheaven.
void BM_BirthTimeSearch(benchmark::State& state) {
  Radix();
  const nv::engine::ChartSlot radix = nv::shell::CurrentProgram().slots[1];
  const nv::engine::HouseOptions houses = tq::RectificationHouses(false);
  const auto directional = tq::DirectionalMomentOfAge(radix, tq::AgeYears(kBirth, kEvent), houses);
  const auto d = tq::DirectedAngles(directional.T, kLatitude, kLongitude, houses);
  const tq::Situation uranus{tq::kMidheavenSituation, 2, nv::engine::Uranus};
  for (auto _ : state) benchmark::DoNotOptimize(tq::SearchBirthTime(radix, uranus, d.mc, d.asc, kEvent, houses));
}
BENCHMARK(BM_BirthTimeSearch)->Unit(benchmark::kMicrosecond);

void BM_CriteriaOfOneMoment(benchmark::State& state) {
  Radix();
  for (auto _ : state) benchmark::DoNotOptimize(tq::EvaluateCriteria(nv::shell::CurrentProgram().slots[1], nv::shell::CurrentProgram().orbs, false, nv::shell::CurrentProgram().settings.AspectSet));
}
BENCHMARK(BM_CriteriaOfOneMoment)->Unit(benchmark::kMicrosecond);

// The screen opened, 500 Up keys each followed by the display update, Esc and the exit menu:
// the time per key (the opening spread over 500 keys).
void BM_ScreenRedrawAfterAKey(benchmark::State& state) {
  constexpr int kKeys = 500;
  Radix();
  for (auto _ : state) {
    for (int i = 0; i < kKeys; ++i) nv::plat::PushKey(nv::key::Up);
    nv::plat::PushKeys({nv::key::Esc, nv::key::Enter});
    nv::shell::Rectification(nv::shell::CurrentProgram());
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_ScreenRedrawAfterAKey)->Unit(benchmark::kMillisecond);

}  // namespace
