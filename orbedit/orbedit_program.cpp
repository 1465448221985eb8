// The orbedit run: the command line, the front end, Orb.dat, and the aspect menu that leads
// to the grid of each aspect. The program ends only with F3 in the grid (or when Orb.dat cannot
// be read).
#include "orbedit/orbedit_program.h"

#include <cstdio>
#include <string>

#include "orbedit/orb_file.h"
#include "orbedit/orb_grid.h"
#include "orbedit/orb_names.h"
#include "platform/backend.h"
#include "platform/files/checked_output.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/files/file_stamp.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/process_signals.h"
#include "platform/text_screen.h"
#include "platform/widgets/pulldown_menu.h"
#include "platform/window/window_close.h"

namespace nv::orbedit {

namespace {

constexpr int kExitFileError = 1;
constexpr int kMenuCol = 46, kMenuRow = 5;
constexpr int kNoticeRow = 25;
constexpr std::uint8_t kTitleAttr = plat::palette::kWhiteOnBlue, kNoticeAttr = plat::palette::kWarningLine;

void PrintHelp() {
  std::printf(
      "usage: orbedit [front-end options]\n"
      "Edits the aspect orb table Orb.dat in the current directory (read by nuvestra at its start).\n"
      "Without one there it starts from the shipped Orb.dat, the one nuvestra then reads\n"
      "($NUVESTRA_DATA or the build's data directory), and F2 writes the edited copy here.\n"
      "Menu: Up, Down, Home, End move the bar; Enter or Esc opens the grid of the aspect.\n"
      "Grid: arrows move the cursor; Enter sets the orb of one pair of objects; the keypad \"+\"\n"
      "      (or the main keyboard's \"+\") sets one orb for the cursor object's whole row and\n"
      "      column; F2 writes Orb.dat (when that fails, the edits stay and F2 can be tried\n"
      "      again); Esc goes back to the menu; F3 ends without writing.\n"
      "Orbs are typed as degrees.minutes, 0 to 12.50.\n"
      "  --help     this text\n"
      "  --version  the program's version\n"
      "%s"
      "Exit status: 0 after F3, 1 when Orb.dat cannot be read or the last F2 failed, 2 for a wrong\n"
      "command line, 3 when a headless key script ran out while the program waited for a key.\n",
      plat::FrontEndHelp().c_str());
}

// A file error: the message on a new line of the screen, and again after the terminal is back.
[[noreturn]] void FileErrorExit(std::string_view message) {
  plat::FullWindow();
  plat::SetTextAttr(plat::palette::kPlain);
  plat::GotoXY(1, plat::kRows);
  plat::WriteLine("");
  plat::WriteText(message);
  plat::Refresh();
  plat::ShutdownBackend();
  std::fprintf(stderr, "%s\n", cp866::ToUtf8(message).c_str());
  plat::ExitProgram(kExitFileError);
}

// The line under the menu that says what the start found in Orb.dat.
std::string StartNotice(const OrbFileState& state) {
  switch (state.result) {
    case OrbReadResult::Missing:
      return std::string("Нет файла Orb.dat: все орбисы 2.00, файл будет создан по F2"_cp);
    case OrbReadResult::Shipped:
      return std::string("Нет файла Orb.dat: орбисы из поставки, файл будет создан по F2"_cp);
    case OrbReadResult::WrongLength:
      return std::string("Длина Orb.dat "_cp) + std::to_string(state.length) +
             std::string(state.length < kOrbFileSize ? " байт вместо 6727: недостающие орбисы 3.00"_cp
                                                     : " байт вместо 6727: лишние байты не читаются"_cp);
    default:
      return "";
  }
}

void DrawMenuScreen(const std::string& notice) {
  plat::FullWindow();
  plat::SetTextAttr(plat::palette::kPlain);
  plat::ClearWindow();
  plat::HideCursor();
  plat::FastWrite(" ORBEDIT - орбисы аспектов (Orb.dat) "_cp, 1, 1, kTitleAttr);
  if (!notice.empty()) plat::FastWrite(notice, kNoticeRow, 1, kNoticeAttr);
}

}  // namespace

int RunOrbedit(std::vector<std::string> args) {
  plat::FailWritesPastFileSizeLimit();
  plat::FrontEndOptions fe;
  if (auto err = plat::TakeFrontEndOptions(args, fe)) {
    std::fprintf(stderr, "orbedit: %s\n", err->c_str());
    return plat::kExitUsage;
  }
  for (const auto& a : args) {
    if (a == "--help" || a == "-h") {
      PrintHelp();
      return plat::FinishStandardOutput("orbedit");
    }
    if (a == "--version") {
      std::printf("orbedit 3.00\n");
      return plat::FinishStandardOutput("orbedit");
    }
    std::fprintf(stderr, "orbedit: unknown option %s (see --help)\n", a.c_str());
    return plat::kExitUsage;
  }
  std::string error;
  auto backend = plat::CreateBackend(fe, error);
  if (!backend) {
    std::fprintf(stderr, "orbedit: %s\n", error.c_str());
    return plat::kExitNoFrontEnd;
  }
  // Closing the window ends the editor without writing: F3 in the grid, Esc out of an entry
  // or from the menu into the grid.
  plat::SetCloseKeys({nv::key::F(3), nv::key::Esc});
  plat::InstallBackend(std::move(backend));

  OrbTable table;
  plat::FileStamp orbFile = plat::StampFile(kOrbFileName);  // before the read: a change in between is noticed
  OrbFileState state = ReadOrbFile(kOrbFileName, table);
  if (state.result == OrbReadResult::Error) FileErrorExit("Ошибка чтения"_cp);
  if (state.result == OrbReadResult::Missing) {
    // nuvestra then reads the shipped table: edit that one, so that F2 writes it here with the
    // user's changes instead of 2.00 everywhere.
    OrbTable shipped;
    if (ReadOrbFile(ShippedOrbFile(), shipped).result == OrbReadResult::Read) {
      table = shipped;
      state.result = OrbReadResult::Shipped;
    }
  }
  std::string notice = StartNotice(state);

  plat::PullDownMenu menu;
  for (int k = 1; k <= kColumns; ++k) menu.items.emplace_back(kAspectMenuItems[static_cast<std::size_t>(k)]);
  menu.col = kMenuCol;
  menu.row = kMenuRow;
  menu.escChooses = true;  // the menu has no way out
  GridResult last;
  for (;;) {
    DrawMenuScreen(notice);
    const int k = plat::RunPullDownMenu(menu);
    if (k == 0) continue;
    last = RunGrid(table, k, last, orbFile);
    switch (last.exit) {
      case GridExit::Saved:
        notice.clear();  // the file is whole now
        break;
      case GridExit::Quit:
        // The edits were not written: the exit code says so.
        if (last.lastWriteFailed) FileErrorExit(WriteErrorText(last.reason));
        plat::FullWindow();
        plat::SetTextAttr(plat::palette::kPlain);
        plat::ClearWindow();
        plat::ExitProgram(0);
      case GridExit::Menu:
        break;
    }
  }
}

}  // namespace nv::orbedit
