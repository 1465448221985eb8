// The midpoint table (F4 → Средние Точки): the midpoints of one chart near its own objects, or
// of each of two charts near the other's, one line per hit in a scrolling window.
#include <string>

#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "shell/position_text.h"
#include "shell/program.h"
#include "shell/techniques/aspect_table_texts.h"
#include "shell/techniques/midpoints_screen.h"
#include "shell/techniques/rise_set_texts.h"
#include "techniques/midpoints.h"

namespace nv::shell {

namespace {

constexpr std::uint8_t kAttr = plat::palette::kWhiteOnBlack, kHeadAttr = plat::palette::kWhiteOnCyan;
constexpr int kHeadACol = 14, kHeadBCol = 44, kOrbCol = 68;
constexpr std::size_t kPartWidth = 30;

std::string_view SlotHead(int slot) { return slot == 1 ? "РАДИКС"_cp : "ТРАНЗИТ"_cp; }

std::string Part(const std::string& name, double position) { return PadRight(name + " " + ShortSignDegText(position), kPartWidth); }

}  // namespace

// One line: the pair with its midpoint on the left when the pair's slot comes first, the
// third object on the left otherwise.
std::string MidpointLine(const techniques::MidpointHit& h, bool pairFirst) {
  const std::string pair = Part(TrimmedShortName(h.a) + "*" + TrimmedShortName(h.b), h.midpoint);
  const std::string third = Part(TrimmedShortName(h.third), h.thirdPosition);
  return (pairFirst ? pair : third) + " - " + (pairFirst ? third : pair) + "  " + DegreesMinutesText(h.distance);
}

void MidpointTable(const Program& program, int slotA, int slotB) {
  ShowTableUntilEsc([&] {
    plat::DrawFrame(1, 1, plat::kCols, plat::kRows, kAttr, kAttr, "");
    plat::SetWindow(2, 2, plat::kCols - 1, plat::kRows - 1);
    plat::SetTextAttr(kAttr);
    plat::ClearWindow();
    plat::FastWrite(SlotHead(slotA), 1, kHeadACol, kHeadAttr);
    plat::FastWrite(SlotHead(slotB), 1, kHeadBCol, kHeadAttr);
    plat::FastWrite("ОРБИС"_cp, 1, kOrbCol, kHeadAttr);
    auto listing = [&program](int pairs, int thirds) {
      for (const techniques::MidpointHit& h : techniques::FindMidpoints(program.slots[pairs], program.slots[thirds]))
        plat::WriteLine(MidpointLine(h, pairs <= thirds));
    };
    listing(slotA, slotB);
    if (slotA != slotB) listing(slotB, slotA);
  });
}

}  // namespace nv::shell
