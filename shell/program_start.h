// The one start-up step every front end takes, the screens and the batch alike: the settings
// files and the tables read into a fresh program state, in one order, so that the two front
// doors cannot disagree about which files were read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "shell/config_file.h"

namespace nv::shell {

// What the start-up could not read; each front end tells it its own way (message boxes on the
// screens, the error stream in the batch).
struct StartUpProblems {
  std::vector<std::string> settingsFile;  // Nuvestra.ini lines not taken (CP866)
  bool orbFileUnreadable = false;         // Orb.dat could not be opened: 3° orbs everywhere
  ConfigurationRead configuration;        // Nuvestra.cfg damaged, or values not taken
};

// The front end's own parts of the start-up.
struct FrontEndStart {
  // Its command line, read after Nuvestra.ini (which it overrides) and before the tables (so
  // that a table directory given there is searched).
  std::function<void(Settings&)> commandLine;
  // Its own start-up before Nuvestra.cfg is read: on the screens the notices, the graphics and
  // the glyphs, and the message about Orb.dat.
  std::function<void(const StartUpProblems& sofar)> beforeConfiguration;
  // Whether F8 may write the settings files in this run: then their stamps are taken as they are
  // read, so that it can tell a later change by another program. Taking one reads the whole
  // file and loads the checksum's module; the batch, which never writes them, goes without.
  bool stampSettingsFiles = true;
};

struct Program;

// Into the program, in order (both settings files found with one look at the directory):
// Nuvestra.ini, the command line, the ephemeris tables forgotten, no aspect list, the
// aspecting switches, slots 1 and 2 at the clock's moment at the default place with their
// object sets, the orb table (Orb.dat when OrbFileSwitch is on), the front end's own step, slots
// 1..5 without positions, Nuvestra.cfg (without one, the zone correction of the system's zone).
// Starts from the program as it is: a fresh object at the program's start.
StartUpProblems StartProgramState(Program& program, const FrontEndStart& frontEnd);

}  // namespace nv::shell
