// The birth-time rectification screen.
#pragma once

namespace nv::shell {

// The screen for the radix in slot 1; returns after Esc.
void Rectification();

}  // namespace nv::shell
