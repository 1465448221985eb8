// Raw mode, the alternate screen and their restoration on every exit path.
#include "platform/tty/tty_terminal.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace nv::plat::tty {

namespace {

// Entering: alternate screen, no autowrap (a write into the last cell must not scroll),
// application keypad (KP+ and KP- as SS3 k / SS3 m), xterm's modifyOtherKeys level 1 (so that
// Ctrl-Enter can be told from Enter), cursor hidden.
constexpr char kEnter[] = "\x1b[?1049h\x1b[?7l\x1b=\x1b[>4;1m\x1b[?25l";
// Leaving: colours reset, modifyOtherKeys back to its default, numeric keypad, autowrap,
// cursor shown, main screen (which brings back what the shell showed).
constexpr char kLeave[] = "\x1b[0m\x1b[>4m\x1b>\x1b[?7h\x1b[?25h\x1b[?1049l";

// Plain globals: the signal handlers read them.
volatile sig_atomic_t gActive = 0;
volatile sig_atomic_t gResized = 0;
int gInFd = 0, gOutFd = 1;
termios gSaved{};
termios gRaw{};

// The signals that end the program at once and the fatal ones; both restore the terminal and
// then let the signal do what it does by default (so a shell sees "ended by SIGINT", 130).
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE,
                                  SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
struct sigaction gOldActions[sizeof kEndingSignals / sizeof kEndingSignals[0]];
struct sigaction gOldWinch, gOldTstp;

void WriteRaw(const char* s, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(gOutFd, s, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;  // the terminal is gone: nothing more to do
    }
    s += w;
    n -= static_cast<std::size_t>(w);
  }
}

// Async-signal-safe: write() and tcsetattr() only.
void RestoreNow() {
  if (!gActive) return;
  gActive = 0;
  WriteRaw(kLeave, sizeof kLeave - 1);
  tcsetattr(gInFd, TCSANOW, &gSaved);
}

void OnEndingSignal(int sig) {
  int saved = errno;
  RestoreNow();
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  errno = saved;  // reached for signals whose default is to be ignored
}

void OnResize(int) { gResized = 1; }

// Ctrl-Z: give the shell its terminal back, stop, and take the terminal again on resume.
void OnStop(int) {
  int saved = errno;
  bool wasActive = gActive;
  RestoreNow();
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT
  struct sigaction sa{};
  sa.sa_handler = OnStop;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTSTP, &sa, nullptr);
  if (wasActive) {
    tcsetattr(gInFd, TCSANOW, &gRaw);
    WriteRaw(kEnter, sizeof kEnter - 1);
    gActive = 1;
    gResized = 1;  // everything is drawn again
  }
  errno = saved;
}

void InstallHandlers() {
  static char altStack[64 * 1024];  // the fatal handlers must run even on a stack overflow
  stack_t ss{};
  ss.ss_sp = altStack;
  ss.ss_size = sizeof altStack;
  sigaltstack(&ss, nullptr);
  struct sigaction sa{};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = OnEndingSignal;
  sa.sa_flags = SA_ONSTACK;
  for (std::size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; ++i)
    sigaction(kEndingSignals[i], &sa, &gOldActions[i]);
  sa.sa_flags = 0;  // no SA_RESTART: a resize wakes the wait for keys
  sa.sa_handler = OnResize;
  sigaction(SIGWINCH, &sa, &gOldWinch);
  sa.sa_handler = OnStop;
  sigaction(SIGTSTP, &sa, &gOldTstp);
}

void RemoveHandlers() {
  for (std::size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; ++i)
    sigaction(kEndingSignals[i], &gOldActions[i], nullptr);
  sigaction(SIGWINCH, &gOldWinch, nullptr);
  sigaction(SIGTSTP, &gOldTstp, nullptr);
}

void LeaveAtExit() { LeaveProgramMode(); }

}  // namespace

bool EnterProgramMode(int inFd, int outFd, std::string& error) {
  if (gActive) return true;
  if (!isatty(inFd) || !isatty(outFd)) {
    error = "the terminal front end needs a terminal on standard input and output";
    return false;
  }
  if (tcgetattr(inFd, &gSaved) != 0) {
    error = "cannot read the terminal's settings";
    return false;
  }
  gInFd = inFd;
  gOutFd = outFd;
  // Raw keys: no echo, no line editing, no CR→LF, no flow control (Ctrl-S and Ctrl-Q are
  // keys), eight bits; reads return at once. Ctrl-C and Ctrl-Z keep their signals.
  gRaw = gSaved;
  gRaw.c_iflag &= static_cast<tcflag_t>(~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON | IXOFF));
  gRaw.c_oflag &= static_cast<tcflag_t>(~OPOST);
  gRaw.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON | IEXTEN));
  gRaw.c_cflag |= CS8;
  gRaw.c_cc[VMIN] = 0;
  gRaw.c_cc[VTIME] = 0;
  if (tcsetattr(inFd, TCSAFLUSH, &gRaw) != 0) {
    error = "cannot switch the terminal to raw mode";
    return false;
  }
  static bool atExitRegistered = false;
  if (!atExitRegistered) {
    std::atexit(LeaveAtExit);
    atExitRegistered = true;
  }
  InstallHandlers();
  gActive = 1;
  gResized = 0;
  WriteRaw(kEnter, sizeof kEnter - 1);
  return true;
}

void LeaveProgramMode() {
  if (!gActive) return;
  // Undo in order: the sequences first (drained), then the settings, then the handlers.
  gActive = 0;
  WriteRaw(kLeave, sizeof kLeave - 1);
  tcsetattr(gInFd, TCSADRAIN, &gSaved);
  RemoveHandlers();
}

bool InProgramMode() { return gActive != 0; }

bool TakeResize() {
  if (!gResized) return false;
  gResized = 0;
  return true;
}

TermSize QuerySize() {
  TermSize s;
  winsize ws{};
  if (ioctl(gOutFd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    s.cols = ws.ws_col;
    s.rows = ws.ws_row;
    s.xPixels = ws.ws_xpixel;
    s.yPixels = ws.ws_ypixel;
  }
  return s;
}

void WriteAll(std::string_view bytes) { WriteRaw(bytes.data(), bytes.size()); }

std::string_view EnterSequence() { return {kEnter, sizeof kEnter - 1}; }
std::string_view LeaveSequence() { return {kLeave, sizeof kLeave - 1}; }

}  // namespace nv::plat::tty
