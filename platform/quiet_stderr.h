// Keeps what libraries print on standard error off the user's terminal while they probe for
// a display or a sound device: standard error goes to /dev/null for the life of the object
// and comes back after it. The program says itself what the user needs to know.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace nv::plat {

class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace nv::plat
