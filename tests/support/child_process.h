// Test support: runs a piece of a test in a child process, if asked under a limit on the size of
// the files it writes. The limit stands in for a full disk: a write past it fails with EFBIG
// (the child ignores SIGXFSZ), as a write to a full disk fails with ENOSPC.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>

namespace nv::test {

inline constexpr int kChildCrashed = 255;

// The body's return value as the child's exit status (0..254), kChildCrashed when it died.
inline int InChild(const std::function<int()>& body, std::optional<rlim_t> fileSizeLimit = std::nullopt) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return kChildCrashed;
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    if (fileSizeLimit) {
      const rlimit limit{*fileSizeLimit, *fileSizeLimit};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(kChildCrashed);
    }
    const int code = body();
    std::fflush(nullptr);
    ::_exit(code);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : kChildCrashed;
}

}  // namespace nv::test
