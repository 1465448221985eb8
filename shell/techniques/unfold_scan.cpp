// The scan of "Сканирование": the second chart of one kind over the radix wheel, moved in time
// with Up and Down (the target moment) and Right and Left (the radix moment). Slot 4 keeps
// slot 2 for the time of the scan, slot 3 the state of the last frame, slot 5 is the derivation's
// work slot.
#include <algorithm>
#include <cmath>
#include <string>

#include "shell/chart_screen/chart_screen.h"
#include "chart/chart_texts.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/theory_fits.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/message_box.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/object_presets.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/techniques/unfold_commands.h"
#include "techniques/unfolding.h"

using nv::engine::ChartSlot;

using nv::chart::ChartMomentText, nv::chart::ChartScreenSettings, nv::chart::ChartScreenSettingsOf;

using nv::plat::MessageBox;

namespace nv::shell {

namespace {

namespace gr = plat::gr;

constexpr int kDerivationSlot = 5;  // the last derived chart, as the unfolding screens leave it
constexpr int kSecondFrame = 2, kPreviousFrame = 3;  // ScanScreen: slot 2 awaiting a key / slot 3
// The radix moment after Right and Left, top right of the picture.
constexpr int kRadixBoxX1 = 440, kRadixBoxY1 = 0, kRadixBoxX2 = 638, kRadixBoxY2 = 10;
constexpr int kRadixTextX = 442, kRadixTextY = 2;
constexpr int kRadixBoxOutline = 3, kRadixTextColour = 15;
constexpr std::uint8_t kFailureAttr = plat::palette::kMessage;
constexpr int kFailureX = 15, kFailureY = 10;

// Slot 2 := the chart of the kind for its own moment and place; false (and the user told) when
// the progressed moment could not be found.
bool Derive(Program& p, int kind, const engine::ChartOptions& options, techniques::UnfoldingBuffer& buffer) {
  ChartSlot& second = p.slots[2];
  const techniques::UnfoldingResult r =
      techniques::ComputeUnfolding(p.slots[1], kind, second.EpochT, {second.Latitude, second.Longitude}, UnfoldRow(p.unfold, kind),
                                   options, buffer);
  if (r.status != techniques::UnfoldingStatus::Ok) {
    const bool graphics = plat::CurrentMode() == plat::DisplayMode::Graphics;
    if (graphics) plat::SetDisplayMode(plat::DisplayMode::Text);
    MessageBox("Момент прогрессии не найден: сканирование прервано"_cp,
               {.x = kFailureX, .y = kFailureY, .boxAttr = kFailureAttr, .titleAttr = kFailureAttr});
    if (graphics) plat::SetDisplayMode(plat::DisplayMode::Graphics);
    return false;
  }
  p.slots[kDerivationSlot] = r.chart;
  second.Position = buffer[kind];
  return true;
}

void ShowRadixMoment(const ChartSlot& radix) {
  gr::SetWriteMode(gr::CopyPut);
  gr::SetFillStyle(gr::FillStyle::Solid, 0);
  gr::Bar(kRadixBoxX1, kRadixBoxY1, kRadixBoxX2, kRadixBoxY2);
  gr::SetLineStyle(gr::LineStyle::Solid);
  gr::SetColor(kRadixBoxOutline);
  gr::Rectangle(kRadixBoxX1, kRadixBoxY1, kRadixBoxX2, kRadixBoxY2);
  gr::SetColor(kRadixTextColour);
  gr::OutTextXY(kRadixTextX, kRadixTextY, ChartMomentText(radix.EpochT) + " GMT");
}

void RecomputeRadixAtItsMoment(Program& p) {
  engine::ClearPositions(p.slots[1]);
  ComputeSlot(p, 1);
}

// The frames until Esc (or a failed derivation).
void ScanFrames(Program& p, int kind, double transitStep, double radixStep, const engine::ChartOptions& options,
                techniques::UnfoldingBuffer& buffer) {
  const ChartScreenSettings screen = ChartScreenSettingsOf(p.settings, p.orbs);
  ScanScreenFirst(p, screen);
  for (;;) {
    const std::uint16_t k = ScanScreen(p, kSecondFrame, kind, screen);
    p.slots[3] = p.slots[2];
    if (k == key::Up) p.slots[2].EpochT += transitStep;
    if (k == key::Down) p.slots[2].EpochT -= transitStep;
    if (k == key::Right) p.slots[1].EpochT += radixStep;
    if (k == key::Left) p.slots[1].EpochT -= radixStep;
    if (k == key::Esc) return;
    ScanScreen(p, kPreviousFrame, kind, screen);  // erases the last frame
    if (k == key::Right || k == key::Left) {
      RecomputeRadixAtItsMoment(p);
      ShowRadixMoment(p.slots[1]);
    }
    if (!Derive(p, kind, options, buffer)) return;
    plat::FlushKeys();
  }
}

}  // namespace

void UnfoldScan(Program& p, int kind, double transitStep, double radixStep) {
  if (kind < 1 || kind > techniques::kUnfoldKindCount) return;
  const auto savedText = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!savedText) return;
  techniques::UnfoldingBuffer buffer;
  p.slots[4] = p.slots[2];

  ChartSlot& second = p.slots[2];
  second.ObjectOn = UnfoldRow(p.unfold, kind);
  p.slots[1].Tag = 1;
  second.Tag = 2;
  // The frames step through moments close together: the bodies come from fits, as dense as a
  // frame's step makes them (a derived chart moves no faster than its target moment).
  engine::TheoryFitCache fitCache(engine::OneDay / std::max(std::fabs(transitStep), 1e-12));
  engine::TheoryFits fits(fitCache);
  engine::ChartOptions options = ChartOptionsOf(p.settings);
  options.fits = &fits;
  if (Derive(p, kind, options, buffer)) {
    ScanFrames(p, kind, transitStep, radixStep, options, buffer);
    gr::RestoreCrtMode();
  }

  p.slots[2] = p.slots[4];
  plat::RestoreRect(*savedText);
}

}  // namespace nv::shell
