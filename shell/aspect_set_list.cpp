// The aspect list of Alt-F2 and its built-in aspect sets.
#include "shell/aspect_set_list.h"

#include <initializer_list>

#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/menu_box.h"
#include "platform/widgets/pick_list.h"
#include "settings/settings.h"
#include "shell/error_log.h"
#include "shell/program.h"

using nv::plat::MenuBox;

namespace nv::shell {

namespace {

// Keeps the aspect kinds as bits of one number, bit n for kind n, and lets the user edit it in a
// list. The presets are built as such bit sets; AspectSetList flips single bits with Space, or
// replaces the set with a preset chosen behind Ins. The edits go straight to the settings, so Esc
// closes the list without undoing them.
constexpr std::uint32_t Kinds(std::initializer_list<int> kinds) {
  std::uint32_t set = 0;
  for (int k : kinds) set |= std::uint32_t{1} << k;
  return set;
}
// Both ends count: KindRange(1, 5) sets bits 1 to 5, which is 62.
constexpr std::uint32_t KindRange(int first, int last) {
  std::uint32_t set = 0;
  for (int k = first; k <= last; ++k) set |= std::uint32_t{1} << k;
  return set;
}

constexpr int kColumns = 4;

}  // namespace

const std::array<std::string, kAspectKinds>& AspectKindNames() {
  static const std::array<std::string, kAspectKinds> names = {
      std::string("0-Гр. "_cp),  std::string("60-Гр."_cp),  std::string("90-Гр."_cp),
      std::string("120-Гр."_cp), std::string("180-Гр."_cp), std::string("30-Гр."_cp),
      std::string("150-Гр."_cp), std::string("45-Гр."_cp),  std::string("135-Гр."_cp),
      std::string("72-Гр."_cp),  std::string("36-Гр."_cp),  std::string("144-Гр."_cp),
      std::string("108-Гр."_cp), std::string("51-Гр."_cp),  std::string("40-Гр."_cp),
      std::string("80-Гр."_cp),  std::string("20-Гр."_cp),  std::string("100-Гр."_cp),
      std::string("Антис"_cp),   std::string("КтрАнт"_cp),  std::string("18-Гр. "_cp)};
  return names;
}

const std::array<AspectPreset, kAspectPresetCount>& AspectPresets() {
  static const std::array<AspectPreset, kAspectPresetCount> presets = {{
      {"Мажорные"_cp, KindRange(1, 5)},
      {"Минорные  "_cp, KindRange(6, 9)},
      {"Квинтильные"_cp, KindRange(10, 13)},
      {"Септиль Нонаген"_cp, Kinds({14, 15})},
      {"Маж+Минорные  "_cp, KindRange(1, 9)},
      {"Маж+Квинтильные"_cp, KindRange(1, 5) | KindRange(10, 13)},
      {"Maж+Септиль Нонаген"_cp, KindRange(1, 5) | Kinds({14, 15})},  // a Latin "Ma"
      {"Маж+Кармические"_cp, KindRange(1, 5) | KindRange(15, 18)},
      {"Квинт+Септ+Нон"_cp, KindRange(10, 18)},
      {"Кармические"_cp, KindRange(15, 18)},
      {"Все-Мажорные"_cp, KindRange(6, 18) | Kinds({21})},
      {"Соед.+Оппозиция+Антисы"_cp, Kinds({1, 5, 19, 20})},
      {"Все"_cp, KindRange(1, 21)},
      {"Очистка"_cp, 0},
  }};
  return presets;
}


void AspectSetList(Program& program) {
  auto saved = plat::SaveRect(18, 9, 65, 16);
  // Without the saved rectangle the list still opens; only the restoring at the end is left out.
  if (!saved) LogError("Не хватает памяти для SaveWindow"_cp);
  std::uint32_t& set = program.settings.AspectSet;

  plat::PickList list;
  list.x1 = 18, list.y1 = 9, list.x2 = 65, list.y2 = 16;
  list.title = std::string("АСПЕКТЫ (Ins-Набор Space-Инверсия)"_cp);
  list.windowAttr = plat::palette::kBlackOnGrey;
  list.frameAttr = list.titleAttr = plat::palette::kYellowOnGrey;
  list.colours = {plat::palette::kBlackOnGrey, plat::palette::kMenuBar, plat::palette::kBlueOnCyan,
                  plat::palette::kWhiteOnGreen};
  list.columns = kColumns;
  list.count = kAspectKinds;
  list.itemText = [](int n) { return " " + AspectKindNames()[static_cast<std::size_t>(n - 1)]; };
  // Reads the live set through the reference, so a flipped bit or a new preset shows when the list
  // is drawn again.
  list.marked = [&](int n) { return ((set >> n) & 1u) != 0; };
  list.commandKeys = {key::Space, key::Ins};

  std::string menu;
  for (const auto& p : AspectPresets()) menu += std::string(p.menuName) + "&";
  // Each name was followed by "&"; the last one becomes the "@" that ends a menu text.
  menu.back() = '@';

  // Declared outside the loop so that the position outlives each command key.
  plat::PickPosition pos;
  for (;;) {
    std::uint16_t k = plat::RunPickList(list, pos);
    if (k == key::Esc) break;
    if (k == key::Space) {
      // Items count from 1 like the kinds, so no shift is needed: item 4 flips the bit of value
      // 16.
      set ^= std::uint32_t{1} << pos.item;
    } else if (k == key::Ins) {
      int& last = program.aspectSets.LastPreset;
      int choice = MenuBox(menu, {.x = 56, .y = 10, .initial = last});
      // Any other choice leaves both the set and the remembered preset as they are. A valid one
      // replaces the whole set, so the last preset, whose kinds are 0, empties it.
      if (choice >= 1 && choice <= kAspectPresetCount) {
        last = choice;
        set = AspectPresets()[static_cast<std::size_t>(choice - 1)].kinds;
      }
    }
  }
  if (saved) plat::RestoreRect(*saved);
}

}  // namespace nv::shell
