// The Hoff table command: over the whole text screen with the cells of aspected pairs
// highlighted, or as lines of the report file.
#include "shell/techniques/hoff_command.h"

#include <cstdint>

#include "chart/hoff_text.h"
#include "chart/text_lines.h"
#include "engine/angles.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "engine/object_at.h"
#include "engine/solver_motion.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/message_box.h"
#include "settings/settings.h"
#include "shell/moment_text.h"
#include "shell/program.h"

using nv::engine::ChartOptions, nv::engine::ChartSlot,
      nv::engine::DailyMotionAt, nv::engine::GeoPlace, nv::engine::HouseOfPosition,
      nv::engine::NormalizeAngle, nv::engine::NorthNode, nv::engine::NotComputed,
      nv::engine::ObjectLongitudeAt, nv::engine::ObjectNameTable, nv::engine::SouthNode,
      nv::engine::kObjectCount;

using nv::chart::ComputeHoff, nv::chart::HoffColumnHeader, nv::chart::HoffFileLines,
      nv::chart::HoffHeading, nv::chart::HoffPass, nv::chart::HoffPassFromChart,
      nv::chart::HoffRowText, nv::chart::HoffSeparator, nv::chart::HoffTotalText,
      nv::chart::HoffWork, nv::chart::RuleLine, nv::chart::kHoffEarthly, nv::chart::kHoffNodeRow,
      nv::chart::kHoffRowObjects, nv::chart::kHoffRows, nv::chart::kHoffTransit,
      nv::chart::kHoffZodiacRow;

using nv::plat::MessageBox;

namespace nv::shell {

namespace {

constexpr std::uint8_t kTableAttr = plat::palette::kBlackOnCyan, kHighlightAttr = plat::palette::kRedOnCyan;
constexpr int kHeaderRow = 4, kHeaderCol = 2;
constexpr int kFirstRow = 5, kRowCol = 3;
// The layout leaves rows 5 to 16, twelve lines, between the column header and the separator, so
// kHoffRows must not exceed twelve while kFirstRow and kSeparatorRow stay as they are.
constexpr int kSeparatorRow = 17, kTotalRow = 18, kFooterCol = 2;
constexpr int kScreenDestination = 1;
constexpr int kNodeObjects[] = {NorthNode, SouthNode};

constexpr int kMessageX = 15, kMessageY = 10;
constexpr std::uint8_t kMessageAttr = plat::palette::kMessage;

// Scans the rows in order and returns the object number of the first one without a position, or −1
// when each has one. Any value at or above NotComputed counts as absent, not just the exact
// constant.
int MissingIn(const HoffPass& pass) {
  for (int i = 0; i < kHoffRows; ++i) {
    if (i == kHoffZodiacRow || pass.Position[i] < NotComputed) continue;
    // The row index is not an object number: other rows are translated through kHoffRowObjects,
    // while the node row is answered for separately, by its north node.
    return i == kHoffNodeRow ? NorthNode : kHoffRowObjects[static_cast<std::size_t>(i)];
  }
  return -1;
}

void ShowOnScreen(const Program& program, int scheme) {
  // The check comes before the screen is saved and cleared, so the message appears over the screen
  // the user came from and nothing has to be put back.
  if (const int missing = HoffMissingObject(program, scheme); missing >= 0) {
    MessageBox(HoffMissingText(program.objectNames, missing),
               {.x = kMessageX, .y = kMessageY, .boxAttr = kMessageAttr, .titleAttr = kMessageAttr});
    return;
  }
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  if (!saved) return;  // no memory for the screen: nothing is shown
  plat::DrawFrame(1, 1, plat::kCols, plat::kRows, kTableAttr, kTableAttr, HoffHeadingOfSlots(program, scheme));
  // The window is narrowed to the inside of the frame just for the clearing, so the border drawn
  // before it survives, and it is widened again before the table is written.
  plat::SetWindow(2, 2, plat::kCols - 1, plat::kRows - 1);
  plat::SetTextAttr(kTableAttr);
  plat::ClearWindow();
  plat::FullWindow();
  const HoffWork w = HoffOfSlots(program, scheme);
  plat::FastWrite(HoffColumnHeader(scheme), kHeaderRow, kHeaderCol, kTableAttr);
  for (int i = 0; i < kHoffRows; ++i) plat::FlexWrite(HoffRowText(w, i), kFirstRow + i, kRowCol, kTableAttr, kHighlightAttr);
  plat::FastWrite(HoffSeparator(), kSeparatorRow, kFooterCol, kTableAttr);
  plat::FastWrite(HoffTotalText(w), kTotalRow, kFooterCol, kTableAttr);
  while (plat::ReadKey() != key::Esc) {
  }
  plat::RestoreRect(*saved);
}

}  // namespace

HoffPass HoffPassOfChart(const ChartSlot& s, const ChartOptions& options, bool withHouses) {
  const GeoPlace place{s.Latitude, s.Longitude};
  std::array<double, kObjectCount> position = s.Position;
  // Indexed by object number and not by row, so each object in kHoffRowObjects must have a number
  // below 10.
  std::array<double, 10> motion{};
  auto take = [&](int object) {
    double& p = position[static_cast<std::size_t>(object)];
    // Works on the local copy of the positions. A longitude that still comes back at or above
    // NotComputed is left unnormalized, because wrapping it into the circle would make it look
    // like a real position and MissingIn would no longer find it.
    if (p >= NotComputed) p = ObjectLongitudeAt(s.EpochT, place, object, options);
    if (p < NotComputed) p = NormalizeAngle(p);
    return p;
  };
  // The call to take is an argument of DailyMotionAt, so the same pass over the objects fills in
  // the position and then gets the motion that belongs to it.
  for (int object : kHoffRowObjects) motion[static_cast<std::size_t>(object)] = DailyMotionAt(object, s.EpochT, place, take(object), options);
  // The nodes are completed for their positions alone; the returned value is dropped and no motion
  // is computed for them.
  for (int object : kNodeObjects) take(object);
  HoffPass pass = HoffPassFromChart(position, motion);
  if (withHouses)
    for (int i = 0; i < kHoffRows; ++i)
      if (i != kHoffZodiacRow) pass.House[i] = HouseOfPosition(s, pass.Position[i], options.nextHouseDegrees);
  return pass;
}

HoffWork HoffOfSlots(const Program& program, int scheme) {
  const ChartOptions options = ChartOptionsOf(program.settings);
  const ChartSlot& radix = program.slots[1];
  // The order of the arguments matters: the second chart's pass goes first and the radix second.
  // The other schemes have a single chart and hand over an empty second pass, with houses numbered
  // for kHoffEarthly only.
  if (scheme == kHoffTransit)
    return ComputeHoff(HoffPassOfChart(program.slots[2], options, false), HoffPassOfChart(radix, options, false), scheme);
  return ComputeHoff(HoffPassOfChart(radix, options, scheme == kHoffEarthly), HoffPass{}, scheme);
}

int HoffMissingObject(const Program& program, int scheme) {
  const ChartOptions options = ChartOptionsOf(program.settings);
  // In the transit scheme slot 2 is examined first, so when both charts lack a body the one named
  // is from slot 2. Houses are left out because only the positions are tested.
  const int missing = MissingIn(HoffPassOfChart(program.slots[scheme == kHoffTransit ? 2 : 1], options, false));
  if (missing >= 0 || scheme != kHoffTransit) return missing;
  return MissingIn(HoffPassOfChart(program.slots[1], options, false));
}

std::string HoffMissingText(const ObjectNameTable& names, int object) {
  return std::string("Таблица Хофа не строится: "_cp) + names[static_cast<std::size_t>(object)] +
         std::string(" не вычисляется для этой даты"_cp);
}

std::string HoffHeadingOfSlots(const Program& program, int scheme) {
  return HoffHeading(scheme, MomentText(program.slots[1].EpochT), MomentText(program.slots[2].EpochT));
}

void HoffTable(const Program& program, int scheme, int destination, std::vector<std::string>* file) {
  if (destination == kScreenDestination) {
    ShowOnScreen(program, scheme);
    return;
  }
  // A null file is accepted for any destination but the screen, and then nothing is computed.
  if (!file) return;
  // A table that cannot be made still leaves its heading and an indented reason in the file, so
  // the reader sees which table is absent and why.
  if (const int missing = HoffMissingObject(program, scheme); missing >= 0) {
    file->push_back(RuleLine(HoffHeadingOfSlots(program, scheme)));
    file->push_back("  " + HoffMissingText(program.objectNames, missing));
    return;
  }
  // The lines belong to a temporary vector that lives until the loop ends, so they can be moved
  // out instead of copied.
  for (std::string& line : HoffFileLines(HoffOfSlots(program, scheme), HoffHeadingOfSlots(program, scheme)))
    file->push_back(std::move(line));
}

}  // namespace nv::shell
