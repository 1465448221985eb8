// The message shown when Pluto is to be taken from Pl.dat and the file is missing.
#pragma once

namespace nv::shell {

struct Program;

// Puts the message box into the program's notice of a missing Pl.dat (at start-up).
void InstallPlutoNotice(Program& program);

}  // namespace nv::shell
