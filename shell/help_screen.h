// The help screen of F1.
#pragma once

namespace nv::shell {


// Saves the screen, shows the help until Esc, restores the screen; nothing when the screen
// cannot be saved.
void HelpScreen();

}  // namespace nv::shell
