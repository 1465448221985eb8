// The terminal itself: the program's mode (raw keys, alternate screen, no cursor, keypad in
// application mode) and its undoing on every way out — a normal end, exit(), Ctrl-C and the
// other ending signals, and fatal signals (the restore then uses only async-signal-safe calls).
#pragma once

#include <string>
#include <string_view>

namespace nv::plat::tty {

// Switches the terminal of inFd/outFd into the program's mode and installs the handlers that
// put it back; false and an error text when inFd is not a terminal.
bool EnterProgramMode(int inFd, int outFd, std::string& error);
// Puts the terminal back as it was (cooked mode, main screen, cursor, keypad, colours).
// Harmless when it is already back.
void LeaveProgramMode();
bool InProgramMode();

// Whether the terminal changed size (or the program came back from a stop) since last asked.
bool TakeResize();

struct TermSize {
  int cols = 80;
  int rows = 25;
  int xPixels = 0;  // the text area in pixels, 0 when the terminal does not say
  int yPixels = 0;
};
TermSize QuerySize();

// Writes all bytes to the terminal (retrying short writes and interruptions).
void WriteAll(std::string_view bytes);

// The sequences that enter and leave the program's mode (for the tests and the report).
std::string_view EnterSequence();
std::string_view LeaveSequence();

}  // namespace nv::plat::tty
