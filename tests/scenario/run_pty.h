// Scenario helper: runs a program of the build in the terminal front end on a pseudo-terminal
// of a chosen size, in a fresh temporary directory; the test types bytes, resizes the
// terminal and reads what the program sent, which a terminal model turns into cells. The
// device-attributes query is answered as a terminal without pictures answers it (or as kitty).
//
//   test::PtyRun run(NV_NUVESTRA_EXE, 80, 25, {{"NUVESTRA_GRAPHICS", "text"}});
//   run.Type("\x1b");            // Esc
//   std::string bytes = run.Settle();   // everything sent until the program is quiet
//   run.Settle(400, 400);               // a key that is expected to change nothing
#pragma once

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace nv::test {

class PtyRun {
 public:
  PtyRun(const std::string& exe, int cols, int rows, const std::map<std::string, std::string>& env = {},
         const std::string& clock = "2026-03-01 12:00:00") {
    std::string pattern = (std::filesystem::temp_directory_path() / "nv_pty_XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    dir = pattern;
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(120);
      setenv("TERM", "xterm-256color", 1);
      setenv("TZ", "Europe/Moscow", 1);  // the zone whose civil time the clock is
      unsetenv("TERM_PROGRAM");
      unsetenv("NUVESTRA_WINDOW");
      for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
      execl(exe.c_str(), exe.c_str(), "--backend", "tty", "--clock", clock.c_str(), static_cast<char*>(nullptr));
      _exit(121);
    }
  }
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;
  ~PtyRun() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }

  bool Started() const { return pid_ > 0 && master_ >= 0; }
  pid_t Pid() const { return pid_; }
  void Type(const std::string& bytes) {
    if (write(master_, bytes.data(), bytes.size()) < 0) return;
  }
  void Resize(int cols, int rows) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &ws);
  }
  // What the program sends: the first bytes awaited up to firstMs (a loaded machine may be
  // slow to start the program), then until it has been quiet for quietMs, at most maxMs in all.
  std::string Settle(int quietMs = 400, int firstMs = 5000, int maxMs = 15000) {
    std::string out;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    char buf[8192];
    while (std::chrono::steady_clock::now() < end) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, out.empty() ? firstMs : quietMs) <= 0) break;
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
      // Answered as a terminal without pictures answers the device-attributes query (and, as
      // kitty, its graphics query first when kittyAnswers).
      for (std::size_t at = 0; (at = out.find("\x1b[c", at)) != std::string::npos; at += 3)
        if (at >= answered_) {
          if (kittyAnswers && out.find("\x1b_Gi=31,", answered_) < at) Type("\x1b_Gi=31;OK\x1b\\");
          Type("\x1b[?62;22c");
          answered_ = at + 3;
        }
    }
    answered_ = 0;
    return out;
  }
  // Waits for the program to end; its exit status, -1 when it did not end within ms.
  int Wait(int ms = 15000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      Settle(0, 0, 50);  // what it still writes (a terminal gone away reads as an end at once)
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

  std::filesystem::path dir;
  bool kittyAnswers = false;  // set before the first Settle

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  std::size_t answered_ = 0;  // the queries of this Settle's output answered so far
};

}  // namespace nv::test
