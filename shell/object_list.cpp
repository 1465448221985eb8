// The object list of F2, of the transit objects and of the kinds of second chart.
#include "shell/object_list.h"

#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/widgets/menu_box.h"
#include "platform/widgets/pick_list.h"
#include "settings/settings.h"
#include "shell/error_log.h"
#include "shell/object_presets.h"
#include "shell/program.h"

using nv::engine::ObjectNameTable, nv::engine::ObjectShortNames, nv::engine::PlanetNode,
      nv::engine::kConjunctionOnly, nv::engine::kNotAspected, nv::engine::kObjectCount,
      nv::engine::kOff, nv::engine::kOn;

using nv::plat::MenuBox;

namespace nv::shell {

namespace palette = plat::palette;

namespace {

constexpr std::size_t kNamePad = 13;  // object names padded to this in multi-state mode
constexpr std::size_t kNodeNameLength = 13;

// The node menu: item k is the planet k + 1 (Mercury is object 2).
constexpr int kNodeMenuItems = 8;

// A text longer than n is cut to n, a shorter one is filled with spaces, so the result has exactly
// n characters either way.
std::string Padded(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

// In multi-state mode any of the three values that take part counts as marked; an unknown value
// does not. In plain mode 9 or 17 reads as unmarked, since just kOn counts.
bool Marked(bool multiState, std::uint8_t v) {
  return multiState ? (v == kOn || v == kNotAspected || v == kConjunctionOnly) : v == kOn;
}

// Joins the names with '&' and turns the last '&' into the closing '@', the form the planet menu
// below spells out by hand. At least one preset must exist, because back() of an empty string is
// undefined.
std::string PresetMenu() {
  std::string items;
  for (const auto& p : ObjectPresets()) items += std::string(p.menuName) + "&";
  items.back() = '@';
  return items;
}

}  // namespace

std::string ObjectItemText(const ObjectNameTable& names, bool multiState, int object, std::uint8_t value) {
  const std::string& name = names[static_cast<std::size_t>(object)];
  if (!multiState) return name;
  std::string_view label;
  switch (value) {
    case kOff: label = "-нет "_cp; break;
    case kOn: label = "-учит."_cp; break;
    case kNotAspected: label = "-не асп. "_cp; break;
    case kConjunctionOnly: label = "-соед."_cp; break;
    default: label = "-?"; break;
  }
  return Padded(name, kNamePad) + std::string(label);
}

// Plain mode turns any value but kOn into kOn, so a leftover 9 becomes 1 and then 0. In
// multi-state mode an unknown value falls to kOff and so rejoins the cycle.
std::uint8_t NextObjectValue(bool multiState, std::uint8_t value) {
  if (!multiState) return value != kOn ? kOn : kOff;
  switch (value) {
    case kOff: return kOn;
    case kOn: return kNotAspected;
    case kNotAspected: return kConjunctionOnly;
    default: return kOff;
  }
}

void ChooseNodePlanet(Program& program, int planet) {
  program.settings.NodePlanet = static_cast<std::uint8_t>(planet);
  // The prefix takes 7 of the 13 characters in CP866, so at most 6 of the short name remain.
  std::string name = std::string("Восх У "_cp) + ObjectShortNames()[static_cast<std::size_t>(planet)];
  program.objectNames[PlanetNode] = Padded(name, kNodeNameLength);
}

void ObjectList(Program& program, const ObjectListOptions& options, std::array<std::uint8_t, kObjectCount>& objectOn) {
  const bool multiState = options.multiState;
  const int x1 = options.x1, y1 = options.y1, x2 = options.x2, y2 = options.y2;
  auto saved = plat::SaveRect(x1, y1, x2, y2);
  if (!saved) LogError("Не хватает памяти для SaveWindow"_cp);
  // The keys edit this copy, which the two callbacks below read by reference, so a change shows
  // without rebuilding the list.
  std::array<std::uint8_t, kObjectCount> work = objectOn;

  plat::PickList list;
  list.x1 = x1, list.y1 = y1, list.x2 = x2, list.y2 = y2;
  list.title = std::string(options.title);
  list.windowAttr = palette::kBlackOnGrey;
  list.frameAttr = list.titleAttr = palette::kYellowOnGrey;
  list.colours = {palette::kBlackOnGrey, palette::kGreyOnRed, palette::kBlueOnCyan, palette::kWhiteOnGreen};
  list.columns = options.columns;
  list.count = kObjectCount;
  // The list counts items from 1 and the arrays from 0, hence n - 1: item 1 is work[0].
  list.itemText = [&](int n) { return " " + ObjectItemText(program.objectNames, multiState, n - 1, work[static_cast<std::size_t>(n - 1)]); };
  list.marked = [&](int n) { return Marked(multiState, work[static_cast<std::size_t>(n - 1)]); };
  list.commandKeys = {key::Space, key::Del, key::F2};
  if (options.insertKey) list.commandKeys.push_back(key::Ins);

  // Declared outside the loop so that the position outlasts each return of RunPickList.
  plat::PickPosition pos;
  for (;;) {
    std::uint16_t k = plat::RunPickList(list, pos);
    if (k == key::Esc) break;
    if (k == key::Enter) continue;  // the list stays open until Esc
    int object = pos.item - 1;
    std::uint8_t& value = work[static_cast<std::size_t>(object)];
    if (k == key::Space) {
      // With no planet chosen (NodePlanet 0) Space leaves the node as it is in multi-state mode;
      // F2 has to name one first. Plain mode switches it regardless.
      bool nodeWithoutPlanet = multiState && object == PlanetNode && program.settings.NodePlanet == 0;
      if (!nodeWithoutPlanet) value = NextObjectValue(multiState, value);
    } else if (k == key::Del) {
      if (multiState) value = kOff;
    } else if (k == key::Ins) {
      int row = MenuBox(PresetMenu(),
                        {.x = 20, .y = 10, .normalAttr = palette::kBlackOnGreen, .selectedAttr = palette::kCyanOnRed, .title = "Набор объектов"_cp});
      // A preset replaces the whole row, including values set by hand; a result outside
      // 1..kObjectPresetCount changes nothing.
      if (row >= 1 && row <= kObjectPresetCount) work = ObjectPresetRow(row);
    } else if (k == key::F2) {
      int choice = MenuBox("Меркурия&Венеры&Марса&Юпитера&Сатурна&Урана&Нептуна&Плутона@"_cp,
                           {.x = 20, .y = 10, .normalAttr = palette::kYellowOnBlue, .selectedAttr = palette::kWhiteOnRed, .title = " УЗЛЫ "_cp});
      // Choice 1 gives planet 2 and choice 8 planet 9. The settings and the name change at once,
      // while the node's own value in work stays.
      if (choice >= 1 && choice <= kNodeMenuItems) ChooseNodePlanet(program, choice + 1);
    }
    // Copied back after each command, so Esc closes the list and keeps the edits rather than
    // cancelling them.
    objectOn = work;
  }
  objectOn = work;
  if (saved) plat::RestoreRect(*saved);
}

}  // namespace nv::shell
