// AspectingWindow: three rows rebuilt after every key, bright when the switch is on.
#include "shell/aspecting_window.h"

#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/program.h"

namespace nv::shell {

namespace {

// Shows three aspect switches in a framed window and inverts them by key until Esc. kRows ties
// each label and key text to a member of Settings, so drawing and switching both go through the
// same table; changes are made in the settings directly and stay after Esc. The frame leaves rows
// 8 to 10 and 30 columns inside, just what the three row texts fill.
constexpr int kX1 = 20, kY1 = 7, kX2 = 51, kY2 = 11;  // the frame
constexpr std::uint8_t kFrameAttr = plat::palette::kBlackOnCyan, kTitleAttr = plat::palette::kWhiteOnCyan,
                       kInsideAttr = plat::palette::kBlueOnCyan;
constexpr std::uint8_t kOffAttr = plat::palette::kBlueOnCyan, kOnAttr = plat::palette::kWhiteOnRed;

struct SwitchRow {
  std::string_view label;
  std::string_view key;
  bool Settings::*flag;
};
constexpr SwitchRow kRows[3] = {
    {"Транзит_Транзит - "_cp, " (Alt-F1)", &Settings::TransitTransit},
    {"Радикс_ Радикс  - "_cp, " (Alt-F2)", &Settings::RadixRadix},
    {"Транзит_ Радикс - "_cp, " (Alt-F3)", &Settings::TransitRadix},
};

void DrawRows(const Settings& settings) {
  for (int r = 1; r <= 3; ++r) {
    bool on = settings.*kRows[r - 1].flag;
    plat::FastWrite(AspectingRowText(settings, r), kY1 + r, kX1 + 1, on ? kOnAttr : kOffAttr);
  }
}

}  // namespace

std::string AspectingRowText(const Settings& settings, int row) {
  const SwitchRow& r = kRows[row - 1];
  std::string s(r.label);
  // Both words take three characters, so a redraw covers the old one fully and the row keeps its
  // 30 columns: 18, 3 and 9.
  s += settings.*r.flag ? "ДА "_cp : "НЕТ"_cp;
  s += r.key;
  return s;
}

void AspectingWindow(Settings& settings) {
  auto saved = plat::SaveRect(kX1, kY1, kX2, kY2);
  if (!saved) return;
  plat::FillRect(kX1 + 1, kY1 + 1, kX2 - 1, kY2 - 1, ' ', kInsideAttr);
  plat::DrawFrame(kX1, kY1, kX2, kY2, kFrameAttr, kTitleAttr, " АСПЕКТИРОВАНИЕ "_cp, plat::FrameStyle::Double);
  for (;;) {
    // Drawn before each key is read, so a switch changed below shows on the next pass.
    DrawRows(settings);
    std::uint16_t k = plat::ReadKey();
    if (k == key::Esc) break;
    for (int r = 1; r <= 3; ++r)
      if (k == key::AltF(r)) {
        bool& flag = settings.*kRows[r - 1].flag;
        flag = !flag;
      }
  }
  plat::RestoreRect(*saved);
}

}  // namespace nv::shell
