// The terminal is put back on every way out: a child process takes a pseudo-terminal into
// the program's mode and then ends in one of the ways a run can end; the terminal must be in
// cooked mode with echo again and must have received the sequences that undo the mode.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/tty/tty_terminal.h"

namespace nv::plat {
namespace {

struct Ending {
  const char* what;
  std::function<void()> end;  // runs in the child, in the program's mode
  int signal;                 // the signal the child dies of, 0 for an exit
  int exitCode;
};

[[maybe_unused]] void Crash() {
  volatile int* nowhere = nullptr;
  *nowhere = 1;  // a real invalid write, not a raised signal
}

const Ending kEndings[] = {
    {"leaving normally", [] { tty::LeaveProgramMode(); _exit(0); }, 0, 0},
    {"exit() without leaving", [] { std::exit(0); }, 0, 0},
    {"Ctrl-C", [] { raise(SIGINT); }, SIGINT, 0},
    {"SIGTERM", [] { raise(SIGTERM); }, SIGTERM, 0},
    {"SIGHUP", [] { raise(SIGHUP); }, SIGHUP, 0},
    {"abort", [] { std::abort(); }, SIGABRT, 0},
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer reports invalid accesses itself and exits
    {"invalid memory access", [] { Crash(); }, SIGSEGV, 0},
#endif
};

TEST(TtyRestore, EveryWayOutPutsTheTerminalBack) {
  for (const auto& e : kEndings) {
    int master = -1;
    pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0) << "forkpty";
    if (child == 0) {
      std::string error;
      if (!tty::EnterProgramMode(STDIN_FILENO, STDOUT_FILENO, error)) _exit(99);
      termios now{};
      tcgetattr(STDIN_FILENO, &now);
      if (now.c_lflag & (ICANON | ECHO)) _exit(98);  // not raw at all
      e.end();
      _exit(97);  // the ending did not end the process
    }
    // Everything the child writes, until it is gone.
    std::string out;
    char buf[4096];
    for (;;) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 5000) <= 0) break;
      ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (e.signal) {
      ASSERT_TRUE(WIFSIGNALED(status)) << e.what << ": status " << status;
      EXPECT_EQ(WTERMSIG(status), e.signal) << e.what;
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << e.what;
      EXPECT_EQ(WEXITSTATUS(status), e.exitCode) << e.what;
    }
    std::size_t entered = out.find(tty::EnterSequence());
    ASSERT_NE(entered, std::string::npos) << e.what;
    EXPECT_NE(out.find(tty::LeaveSequence(), entered), std::string::npos) << e.what;
    termios after{};
    ASSERT_EQ(tcgetattr(master, &after), 0);
    EXPECT_TRUE(after.c_lflag & ICANON) << e.what;
    EXPECT_TRUE(after.c_lflag & ECHO) << e.what;
    EXPECT_TRUE(after.c_iflag & ICRNL) << e.what;
    close(master);
  }
}

TEST(TtyRestore, LeavingUndoesEveryModeThatEnteringSets) {
  std::string enter(tty::EnterSequence()), leave(tty::LeaveSequence());
  // Private modes set with h are reset with l; the alternate screen is left last.
  for (std::size_t at = enter.find("\x1b[?"); at != std::string::npos; at = enter.find("\x1b[?", at + 1)) {
    std::size_t end = enter.find_first_of("hl", at);
    std::string mode = enter.substr(at, end - at);
    char undo = enter[end] == 'h' ? 'l' : 'h';
    EXPECT_NE(leave.find(mode + undo), std::string::npos) << mode;
  }
  EXPECT_NE(enter.find("\x1b="), std::string::npos);   // keypad in application mode...
  EXPECT_NE(leave.find("\x1b>"), std::string::npos);   // ...and back to numbers
  EXPECT_NE(leave.find("\x1b[0m"), std::string::npos); // colours reset
  EXPECT_NE(leave.find("\x1b[?25h"), std::string::npos);
  EXPECT_EQ(leave.rfind("\x1b[?1049l"), leave.size() - 8);
}

}  // namespace
}  // namespace nv::plat
