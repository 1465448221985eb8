// ResetProgramState: every part of the program object and every piece of program-wide state
// (devices, hooks, caches), dirtied, comes back to its start-up value, and no registered state
// goes without a case here.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "chart/arabic_parts.h"
#include "chart/aspects.h"
#include "chart/aspects_list.h"
#include "shell/chart_screen/chart_screen.h"
#include "chart/chart_texts.h"
#include "chart/orb_table.h"
#include "chart/special_degrees.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "engine/solver_progress.h"
#include "graphics/glyph_files.h"
#include "graphics/graph_window.h"
#include "graphics/user_notice.h"
#include "graphics/wheel_geometry.h"
#include "graphics/wheel_params.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/keys.h"
#include "platform/printer/printer.h"
#include "platform/text_screen.h"
#include "settings/settings.h"
#include "shell/aspect_set_list.h"
#include "shell/atlas_pick.h"
#include "shell/chart_compute.h"
#include "shell/config_file.h"
#include "shell/database/record_list.h"
#include "shell/loop_state.h"
#include "shell/object_presets.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/rectification/rectification_state.h"
#include "state/program_reset.h"

using nv::engine::SolverWindow, nv::engine::Sun,
      nv::engine::TheEphemerisTables, nv::engine::TheSolverProgress, nv::engine::kOff,
      nv::engine::kOn;

using nv::gfx::CloseGraphWindow, nv::gfx::Glyphs, nv::gfx::GraphWindow, nv::gfx::ObjectGlyph,
      nv::gfx::OpenGraphWindow, nv::gfx::SetNoticeHandler, nv::gfx::ShowNotice,
      nv::gfx::SimulateWindowMemoryShortage, nv::gfx::TheWheelGeometry,
      nv::gfx::WheelGeometry;

using nv::chart::ArabicPart, nv::chart::BuildAspectList,
      nv::chart::ChartMomentText, nv::shell::ChartScreenState, nv::chart::FillOrbTable,
      nv::chart::ReleaseAspectList, nv::chart::SetChartMomentText,
      nv::chart::SimulateAspectListFailure, nv::chart::SpecialDegreeState, nv::chart::kDefaultOrbTenths;

namespace nv::shell {
namespace {

namespace gr = plat::gr;

// Two tables describe the state to be reset: kStates for what is program-wide and kProgramParts
// for what belongs to a Program. Each entry can dirty its state and tell whether it is at its
// start-up value, and the tests run whole tables through these functions around ResetProgramState.
// The names in kStates are also compared with the registered resets, so a reset added without a
// case fails. This flag is set by RecordNotice and tells the notice handler's check whether that
// handler was called.
bool noticeShown = false;
void RecordNotice(std::string_view, const std::vector<std::string>&) { noticeShown = true; }

// One piece of state: how to dirty it, and whether it holds its start-up value.
struct StateCase {
  // Names are compared as text with those of the registered resets, so in kStates the spelling
  // must match exactly.
  std::string_view what;  // the name it is registered under
  // It has to change something that fresh looks at, or EveryStateComesBack reports that dirtying
  // does not show.
  std::function<void()> dirty;
  // A check may act on the program to find its answer, by opening a window or reading a key, and
  // so may disturb its own state or that of another entry.
  std::function<bool()> fresh;
};

// The order matters: the display mode is checked before the window memory entry, whose check
// switches the graphics on. The other way round, the mode would no longer be text when its turn
// came.
const StateCase kStates[] = {
    {"text screen", [] { plat::FillRect(1, 1, 80, 25, 'x', 0x12); }, [] { return plat::Screen().at(1, 1).ch == ' '; }},
    {"console", [] { plat::PushKeys({key::Enter}); }, [] { return !plat::KeyPressed(); }},
    {"clock", [] { plat::FixClock({2026, 3, 1, 12, 0, 0, 0}, true); }, [] { return !plat::ClockIsVirtual(); }},
    {"printer destination", [] { plat::SetPrinterDestination("reset-test.prn"); },
     [] { return plat::ChosenPrinterDestination() != "reset-test.prn"; }},
    {"graphics driver", [] { gr::State().colour = 3; }, [] { return gr::State().colour == gr::GraphState{}.colour; }},
    {"display mode and graphics screen",
     [] {
       // Both the mode and the size are changed, and the check wants both back: text mode and a
       // height of 350, not 480.
       plat::SetDisplayMode(plat::DisplayMode::Graphics);
       plat::Graphics().Resize(640, 480);
     },
     [] { return plat::CurrentMode() == plat::DisplayMode::Text && plat::Graphics().height == 350; }},
    {"glyphs", [] { Glyphs().objects[0].width = 3; }, [] { return ObjectGlyph(0).width == 0; }},
    {"wheel geometry", [] { TheWheelGeometry().CX = 1; }, [] { return TheWheelGeometry().CX == WheelGeometry{}.CX; }},
    {"window memory failures", [] { SimulateWindowMemoryShortage(3); },
     [] {
       // The last check: it switches the graphics on to open a window.
       gr::InitGraph(false);
       GraphWindow w;
       w.Left = 10, w.Top = 10, w.Right = 50, w.Bottom = 30;
       // Simulated shortages that are still pending make the opening fail, so a window that opens
       // shows that none are left. Only an opened window is closed.
       const bool opened = OpenGraphWindow(w);
       if (opened) CloseGraphWindow(w);
       return opened;
     }},
    {"notice handler", [] { SetNoticeHandler(RecordNotice); },
     [] {
       // The flag may still be set from an earlier check, so it is cleared before the notice is
       // shown.
       noticeShown = false;
       plat::PushKeys({key::Esc});  // the plain notice waits for a key
       ShowNotice("reset", {"test"});
       // RecordNotice reads no key, so with the handler in place the Esc would stay queued. The
       // flush also drops keys pushed by others, such as the Enter of the "console" entry.
       plat::FlushKeys();
       return !noticeShown;
     }},
    {"moment text hook", [] { SetChartMomentText([](double) { return std::string("hooked"); }); },
     [] { return ChartMomentText(1.0) != "hooked"; }},
    {"ephemeris tables", [] { TheEphemerisTables().chironName = "chiron.dat"; },
     [] { return TheEphemerisTables().chironName.empty(); }},
    {"search progress", [] { TheSolverProgress().begin = [](SolverWindow) {}; }, [] { return !TheSolverProgress().begin; }},
};

// The parts of the program object: a fresh object has them at their start-up values.
const StateCase kProgramParts[] = {
    {"orb table", [] { FillOrbTable(CurrentProgram().orbs, 77); },
     [] { return CurrentProgram().orbs.bytes[0] == kDefaultOrbTenths; }},
    {"aspect matrix", [] { CurrentProgram().aspectMatrix[1][2] = 4; }, [] { return CurrentProgram().aspectMatrix[1][2] == 0; }},
    {"aspect list", [] { SimulateAspectListFailure(CurrentProgram().aspectList, true); },
     [] {
       Program& p = CurrentProgram();
       // The simulated failure is seen only by building a list. The list is released straight away
       // so that the check leaves none behind in the program.
       const bool built = BuildAspectList(p.aspectList, p.slots, p.orbs, 1, 1, true, false, false, p.settings.AspectSet);
       ReleaseAspectList(p.aspectList);
       return built;
     }},
    {"special degrees", [] { CurrentProgram().specialDegrees.SpecialDegreeOrb = 2; },
     [] { return CurrentProgram().specialDegrees.SpecialDegreeOrb == SpecialDegreeState{}.SpecialDegreeOrb; }},
    {"Arabic parts", [] { CurrentProgram().parts[0] = ArabicPart{"X", 10}; }, [] { return !CurrentProgram().parts[0]; }},
    {"chart screen", [] { CurrentProgram().chartScreen.Rotation = 7; },
     [] { return CurrentProgram().chartScreen.Rotation == ChartScreenState{}.Rotation; }},
    {"main loop", [] { CurrentProgram().loop.AnalysisChoice = 4; }, [] { return CurrentProgram().loop.AnalysisChoice == 0; }},
    {"unfolding object rows", [] { UnfoldRow(CurrentProgram().unfold, 6)[Sun] = kOn; },
     [] { return UnfoldRow(CurrentProgram().unfold, 6)[Sun] == kOff; }},
    {"configuration file", [] { CurrentProgram().configuration.ReservedByte = 7; },
     [] { return CurrentProgram().configuration.ReservedByte == 0; }},
    {"record list", [] { CurrentProgram().records.FilePickPosition = 9; },
     [] { return CurrentProgram().records.FilePickPosition == 1; }},
    {"aspect sets menu", [] { CurrentProgram().aspectSets.LastPreset = 4; },
     [] { return CurrentProgram().aspectSets.LastPreset == 1; }},
    {"rectification", [] { CurrentProgram().rectification.BankCount = 3; },
     [] { return CurrentProgram().rectification.BankCount == 0; }},
    {"atlas place picked", [] { RememberPlace(CurrentProgram().picks, AtlasPlace{}, 55.45, 37.35); },
     [] { return !AnyPlacePicked(CurrentProgram().picks); }},
    {"chart computation", [] { PlutoMissingNotice(CurrentProgram()) = [](std::string_view) {}; },
     [] { return !PlutoMissingNotice(CurrentProgram()); }},
    {"settings", [] { CurrentProgram().settings.ZoneHours = 5; },
     [] { return CurrentProgram().settings.ZoneHours == Settings{}.ZoneHours; }},
    {"chart slots",
     [] {
       // Two separate members are dirtied here, the slots and the object names, and the check
       // passes only when both are back.
       CurrentProgram().slots[1].Name = "x";
       CurrentProgram().objectNames[0] = "x";
     },
     [] { return CurrentProgram().slots[1].Name.empty() && CurrentProgram().objectNames[0] != "x"; }},
};

// The reset before each test removes what earlier tests left, and the one after it lets a test end
// with everything dirty, as the last one here does.
class ProgramResetTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
  void TearDown() override { ResetProgramState(); }
};

// The names are compared in both directions: a registered reset without an entry in kStates fails,
// and so does an entry without a reset. A set's insert returns false in second for a name it
// already holds, which exposes duplicates on either side.
TEST_F(ProgramResetTest, EveryRegisteredStateHasACase) {
  std::set<std::string_view> known;
  for (const StateCase& c : kStates) EXPECT_TRUE(known.insert(c.what).second) << "twice: " << c.what;
  std::set<std::string_view> registered;
  for (const state::ResetEntry& e : state::RegisteredResets()) {
    EXPECT_TRUE(registered.insert(e.what).second) << "registered twice: " << e.what;
    EXPECT_TRUE(known.count(e.what)) << "no case dirties \"" << e.what << "\": add one to kStates";
  }
  for (const StateCase& c : kStates) EXPECT_TRUE(registered.count(c.what)) << "\"" << c.what << "\" has no reset";
}

// The phases build on each other: fresh at the start, visibly dirty after dirtying, fresh again
// after the reset. Without the middle phase, an entry whose dirty function did nothing would pass
// unnoticed.
TEST_F(ProgramResetTest, EveryStateComesBack) {
  std::vector<const StateCase*> all;
  for (const StateCase& c : kStates) all.push_back(&c);
  for (const StateCase& c : kProgramParts) all.push_back(&c);
  for (const StateCase* c : all) EXPECT_TRUE(c->fresh()) << "not fresh at the start: " << c->what;
  // The checks just made have side effects, such as the graphics being switched on, so the
  // dirtying starts from a reset state.
  ResetProgramState();
  for (const StateCase* c : all) c->dirty();
  for (const StateCase* c : all) EXPECT_FALSE(c->fresh()) << "dirtying does not show: " << c->what;
  // For example, the notice check flushes the key queue and thereby cleans "console"; without a
  // second round the reset would have nothing to undo there.
  for (const StateCase* c : all) c->dirty();  // a check may have used up what it dirtied
  ResetProgramState();
  for (const StateCase* c : all) EXPECT_TRUE(c->fresh()) << "not reset: " << c->what;
}

// Parts of a Program start fresh with each new object, so they need no program-wide entry. The
// comparison is by name alone; a part registered under some other name is caught by
// EveryRegisteredStateHasACase, since kStates does not know it.
TEST_F(ProgramResetTest, NoPartOfTheProgramIsRegisteredAsProgramWide) {
  std::set<std::string_view> registered;
  for (const state::ResetEntry& e : state::RegisteredResets()) registered.insert(e.what);
  for (const StateCase& c : kProgramParts) EXPECT_FALSE(registered.count(c.what)) << c.what;
}

// The functions in kProgramParts go through CurrentProgram(), so the same entries act on whichever
// program is current at the time.
TEST_F(ProgramResetTest, AProgramOfItsOwnIsFreshAndLeavesTheFormerOneAlone) {
  // The former program is dirtied first, so that a part shared between the two would show as not
  // fresh in the new one.
  for (const StateCase& c : kProgramParts) c.dirty();
  {
    Program own;
    // Declared after own, the scope ends before it, so the former program is current again by the
    // time own is destroyed.
    const CurrentProgramScope scope(own);
    for (const StateCase& c : kProgramParts) EXPECT_TRUE(c.fresh()) << "a new program is not fresh: " << c.what;
    for (const StateCase& c : kProgramParts) c.dirty();
  }
  // The former program keeps what was done to it, whatever was done to the other one.
  for (const StateCase& c : kProgramParts) EXPECT_FALSE(c.fresh()) << "the former program lost its state: " << c.what;
}

}  // namespace
}  // namespace nv::shell
