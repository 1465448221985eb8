// The sections of the report file, in the order the file has them.
#include "shell/report/report_text.h"

#include <cmath>
#include <cstdint>

#include "chart/arabic_parts.h"
#include "chart/aspects_catalogue.h"
#include "chart/aspects_queries.h"
#include "chart/chart_texts.h"
#include "chart/fixed_stars.h"
#include "chart/hoff_table.h"
#include "chart/rulers.h"
#include "chart/special_degrees.h"
#include "chart/text_lines.h"
#include "engine/angles.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/houses.h"
#include "engine/solver_motion.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/moment_text.h"
#include "shell/position_text.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/techniques/hoff_command.h"
#include "techniques/directions.h"

using nv::engine::AspectPhase, nv::engine::AspectPhaseResult, nv::engine::ChartSlot,
      nv::engine::HouseOfPosition, nv::engine::HouseStatus,
      nv::engine::MotionState, nv::engine::MotionStateResult, nv::engine::NotComputed,
      nv::engine::ObjectClass, nv::engine::ObjectNameTable, nv::engine::SiderealTime,
      nv::engine::Zenith, nv::engine::kObjectCount, nv::engine::kOff, nv::engine::kOn;

using nv::chart::AspectKindOf, nv::chart::DivisionRuler, nv::chart::FindAspectByTable,
      nv::chart::FixedStars, nv::chart::HouseSystemShortName, nv::chart::LoadParsFile,
      nv::chart::LoadedPart, nv::chart::LoadedParts, nv::chart::PackedField, nv::chart::PadRight,
      nv::chart::ReleasePart, nv::chart::RoyalOrDestructive, nv::chart::RuleLine,
      nv::chart::SignRuler, nv::chart::SpecialDegree, nv::chart::SpecialDegreeText,
      nv::chart::StarConjunction, nv::chart::StarHit, nv::chart::kDecanateSpan, nv::chart::kDegreeSpan,
      nv::chart::kHoffEarthly, nv::chart::kHoffZodiacal;

namespace nv::shell {

namespace {

// Builds the report of the chart in slot 1 as a list of CP866 lines, then turns such a list into
// file bytes as a separate step. ReportLines asks once whether the chart has houses and then calls
// the section helpers in file order, each appending to the same list. Without houses the house
// system line, the planets in houses, the second Hoff table and the Arabic parts are left out,
// while signs, aspects and the first Hoff table remain. The helpers read positions as they stand,
// so these must be computed beforehand.
constexpr int kRadix = 1;
constexpr int kHoffIntoFile = 2;
constexpr std::size_t kAspectPairWidth = 33, kPartNameWidth = 22, kDirectionWidth = 40;
constexpr std::uint8_t kCuspClass = 2;
// This must remain a line of its own: ReportBytes recognises it by comparing the entire line.
constexpr std::string_view kFormFeed = "\f";
const std::string kIndent(8, ' ');

using Lines = std::vector<std::string>;

std::string_view SpeedName(std::uint8_t state) {
  static constexpr std::string_view names[] = {"Стационарное"_cp, "Медленное"_cp, "Среднее"_cp, "Быстрое"_cp};
  // A state outside 0..3 gives an empty name instead of reading past the table.
  return state < 4 ? names[state] : std::string_view();
}

std::string_view PhaseName(bool applying) { return applying ? "Склад."_cp : "Распад."_cp; }

double PositionOf(const ChartSlot& r, int object) { return r.Position[static_cast<std::size_t>(object)]; }

// An object the report lists: switched on, and with a position (a cusp that the house system
// could not give at this latitude has none).
bool Listed(const ChartSlot& r, int object) {
  // NotComputed works as an upper bound here: a real position lies below it, and a missing one
  // fails the comparison.
  return r.ObjectOn[static_cast<std::size_t>(object)] != kOff && PositionOf(r, object) < NotComputed;
}

// Puts a blank line on both sides of the title rule. PositionLines writes its own title instead,
// with no blank line in front.
void Section(Lines& out, std::string_view title) {
  out.emplace_back();
  out.push_back(RuleLine(title));
  out.emplace_back();
}

// The houses flag affects just the house system line. Sidereal time needs only the moment and the
// longitude, so it is written either way.
void HeaderLines(Lines& out, const ChartSlot& r, const ReportOptions& o, bool houses) {
  out.push_back(kIndent + r.Name);
  out.push_back(kIndent + MomentText(r.EpochT) + std::string(" По Гринвичу"_cp));
  out.push_back(std::string("        Широта =  "_cp) + PackedField(r.Latitude));
  out.push_back(std::string("        Долгота = "_cp) + PackedField(r.Longitude));
  if (houses) out.push_back(std::string("  Система Домов - "_cp) + std::string(HouseSystemShortName(o.houseSystem)));
  out.push_back("  LST=" + PackedField(SiderealTime(r.EpochT, r.Longitude)));
  if (!o.sourceMark.empty()) out.push_back("  " + o.sourceMark);
}

// Adds remarks for one longitude x, and nothing when no test applies. The tests are independent,
// so one position can receive several lines. The program is not const here because the special
// degree lookup works on its stored table.
void NotableDegreeLines(Lines& out, Program& p, double x) {
  // The sign carries the meaning: above zero is royal, below zero destructive, and zero writes no
  // line.
  const int royal = RoyalOrDestructive(x);
  if (royal > 0) out.emplace_back("   Королевский Градус !"_cp);
  if (royal < 0) out.emplace_back("   Разрушительный Градус !"_cp);
  // The chart's moment goes in with the longitude, as star positions shift with time through
  // precession. Star number 0 means no conjunction.
  const StarHit star = StarConjunction(p.slots[kRadix].EpochT, x);
  if (star.Star != 0)
    out.push_back(std::string("   Соединение со Звездой "_cp) +
                  std::string(FixedStars()[static_cast<std::size_t>(star.Star)].Name) + std::string(" Орбис="_cp) +
                  DegMinText(star.Distance));
  if (p.specialDegrees.SpecialDegreesOn)
    if (const int entry = SpecialDegree(p.specialDegrees, x, p.settings.TableDir); entry != 0)
      out.push_back(std::string("Особый градус-"_cp) + SpecialDegreeText(p.specialDegrees, entry));
}

void PositionLines(Lines& out, Program& p) {
  out.push_back(RuleLine(" ПЛАНЕТЫ И КУСПИДЫ ДОМОВ В ЗНАКАХ "_cp));
  out.emplace_back();
  const ChartSlot& r = p.slots[kRadix];
  const ObjectNameTable& names = p.objectNames;
  auto name = [&names](int object) -> const std::string& { return names[static_cast<std::size_t>(object)]; };
  for (int i = 0; i < kObjectCount; ++i) {
    // Skipped objects leave no gap, and the same test is used for the houses section.
    if (!Listed(r, i)) continue;
    const double x = PositionOf(r, i);
    std::string line = ObjectSignText(names, r, i);
    // The motion text is added only when the motion is known; otherwise the line ends after the
    // position.
    if (const MotionStateResult m = MotionState(i, r, ChartOptionsOf(p.settings)); m.known)
      line += std::string("   Вид движения "_cp) + std::string(SpeedName(m.state)) + "  " +
              std::string(m.retrograde ? "Ретроградное"_cp : "Директное"_cp);
    // Objects up to Zenith take two lines: the position line is written first, then the variable
    // is reused for the rulers. Later objects have only the position line, pushed by the common
    // call below.
    if (i <= Zenith) {
      out.push_back(line);
      // One longitude gives three rulers: of its sign, of its decanate and of its degree. The last
      // two use the same function with different spans.
      line = std::string("   УПРАВИТЕЛИ:ЗНАКА-"_cp) + name(SignRuler(x)) + std::string(" ДЕКАНАТА-"_cp) +
             name(DivisionRuler(x, kDecanateSpan)) + std::string(" ГРАДУСА-"_cp) + name(DivisionRuler(x, kDegreeSpan));
    }
    out.push_back(line);
    NotableDegreeLines(out, p, x);
  }
}

void HouseLines(Lines& out, const ObjectNameTable& names, const ChartSlot& r, double nextHouseDegrees) {
  Section(out, " ПЛАНЕТЫ В ДОМАХ "_cp);
  // Cusps are left out, since they bound the houses and are not placed in them.
  for (int i = 0; i < kObjectCount; ++i)
    if (Listed(r, i) && ObjectClass(i) != kCuspClass)
      out.push_back(ObjectHouseText(names, r, i, HouseOfPosition(r, PositionOf(r, i), nextHouseDegrees)));
}

void AspectLines(Lines& out, const Program& p) {
  Section(out, " АСПЕКТЫ "_cp);
  const ChartSlot& r = p.slots[kRadix];
  // Stricter than Listed: the switch must equal kOn, not merely differ from kOff. An object in
  // some other state is therefore listed with its position but takes no part in aspects.
  auto aspected = [&](int k) { return r.ObjectOn[static_cast<std::size_t>(k)] == kOn && PositionOf(r, k) < NotComputed; };
  for (int a = 0; a < kObjectCount - 1; ++a) {
    if (!aspected(a)) continue;
    // Starting at a + 1 visits each pair once and never pairs an object with itself. With objects
    // 0, 1 and 2 the pairs are 0-1, 0-2 and 1-2.
    for (int q = a + 1; q < kObjectCount; ++q) {
      if (!aspected(q)) continue;
      // The same chart is given on both sides because these are aspects within the radix. Kind 0
      // means that no aspect was found for the pair.
      const int kind = FindAspectByTable(r, a, r, q, p.orbs, p.settings.AspectSet);
      if (kind == 0) continue;
      std::string line = PadRight(ObjectArcText(p.objectNames, r, a, q), kAspectPairWidth) + " " + std::string(AspectKindOf(kind).LongName);
      const AspectPhaseResult phase = AspectPhase(r, a, q, AspectKindOf(kind).Angle, ChartOptionsOf(p.settings));
      // Applying or separating is written only when the phase reports movement; without it the
      // line ends with the aspect's name.
      if (phase.moving) line += "  " + std::string(PhaseName(phase.applying));
      out.push_back(line);
    }
  }
}

void HoffLines(Lines& out, const Program& p, bool houses) {
  // The form feed makes a printer start a new page for the tables. Both tables are appended to
  // this same list, and the second is drawn only with houses.
  out.emplace_back(kFormFeed);
  HoffTable(p, kHoffZodiacal, kHoffIntoFile, &out);
  out.emplace_back();
  if (houses) HoffTable(p, kHoffEarthly, kHoffIntoFile, &out);
}

void PartLines(Lines& out, Program& p, const ReportOptions& o) {
  Section(out, " АРАБСКИЕ ТОЧКИ "_cp);
  const ChartSlot& r = p.slots[kRadix];
  const Settings& s = p.settings;
  // Loading fills the program's parts table, which the loop below then empties entry by entry.
  LoadParsFile(p.parts, o.parsFile, s.TableDir, r, s.NextHouseDegrees);
  for (const LoadedPart& part : LoadedParts(p.parts)) {
    const int house = HouseOfPosition(r, part.Longitude, s.NextHouseDegrees);
    // Houses count from 1 and the names from 0, so house 12 reads index 11. A number outside 1..12
    // prints a question mark.
    const std::string houseName = house >= 1 && house <= 12 ? HouseNames()[static_cast<std::size_t>(house - 1)] : "?";
    out.push_back("  " + PadRight(part.Name, kPartNameWidth) + " - " + SignDegText(part.Longitude) +
                  std::string("  в "_cp) + houseName);
    // The entry is released last, after its name and longitude have gone into the line.
    ReleasePart(p.parts, part.Entry);
  }
}

void DirectionLines(Lines& out, const ChartSlot& r) {
  Section(out, " ВАЖНЕЙШИЕ ДИРЕКЦИИ "_cp);
  out.emplace_back("                                     Возраст(Год.Месяц)   Время"_cp);
  out.emplace_back();
  // The section title and column heading are already in the list, so they stay in the report even
  // when no table could be built.
  auto table = techniques::BuildDirections(r.Position, r.ObjectOn, techniques::kAllDirectionKinds);
  if (!table) return;
  // The age is taken from the size of the arc without its sign, so arcs of -12.5 and 12.5 give the
  // same age text.
  for (const techniques::Direction& d : table->List)
    out.push_back(PadRight(techniques::DirectionText(*table, d), kDirectionWidth) +
                  techniques::DirectionAgeText(std::fabs(d.Arc), r.EpochT, YearMonthText));
  // Must follow the loop, which reads its entries straight from the table.
  techniques::FreeDirections(*table);
}

}  // namespace

// The slot's cusps are checked first; the house status is asked for only when they are available.
bool ReportHasHouses(const Program& program) {
  return HousesAvailable(program.slots[kRadix]) && HouseStatusOfSlot(program, kRadix) == HouseStatus::Ok;
}

std::vector<std::string> ReportLines(Program& program, const ReportOptions& options) {
  const bool houses = ReportHasHouses(program);
  // A reference into the program, not a copy, so the slot must stay unchanged while the sections
  // are written.
  const ChartSlot& radix = program.slots[kRadix];
  Lines out;
  HeaderLines(out, radix, options, houses);
  PositionLines(out, program);
  if (houses) HouseLines(out, program.objectNames, radix, program.settings.NextHouseDegrees);
  AspectLines(out, program);
  HoffLines(out, program, houses);
  if (houses) PartLines(out, program, options);
  if (options.directions) DirectionLines(out, radix);
  return out;
}

// Ends each line, including the last. The lines are already CP866, so that encoding copies them
// unchanged and only UTF-8 converts. The form feed line becomes 0C 0A in UTF-8 and 0C 0D 0A in
// CP866.
std::string ReportBytes(const std::vector<std::string>& lines, ReportEncoding encoding) {
  std::string bytes;
  const bool utf8 = encoding == ReportEncoding::Utf8Lf;
  for (const std::string& line : lines) {
    // The form feed stays a control in either encoding.
    bytes += utf8 && line != kFormFeed ? cp866::TextToUtf8(line) : line;
    bytes += utf8 ? "\n" : "\r\n";
  }
  return bytes;
}

}  // namespace nv::shell
