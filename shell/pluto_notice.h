// The message shown when Pluto is to be taken from Pl.dat and the file is missing.
#pragma once

namespace nv::shell {

// Puts the message box into the notice of a missing Pl.dat (at start-up).
void InstallPlutoNotice();

}  // namespace nv::shell
