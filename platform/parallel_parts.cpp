// Child processes for the parts, one pipe each: a child computes its whole text, writes it and
// ends without running the program's exit handlers; the parent reads the pipes in order.
#include "platform/parallel_parts.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <thread>

namespace nv::plat {

namespace {

struct Child {
  pid_t pid = -1;
  int fd = -1;
};

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Everything the child wrote, and whether it ended with status 0.
bool ReadChild(const Child& c, std::string& text) {
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(c.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(c.fd);
  int status = 0;
  while (::waitpid(c.pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Child Start(long k, const std::function<std::string(long)>& part) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return {};
  }
  if (pid == 0) {  // the child: its part, then out without flushing what the parent buffered
    ::close(fds[0]);
    const bool ok = WriteAll(fds[1], part(k));
    ::_exit(ok ? 0 : 1);
  }
  ::close(fds[1]);
  return {pid, fds[0]};
}

}  // namespace

int ProcessorCount() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

bool RunPartsInOrder(long parts, int workers, const std::function<std::string(long)>& part,
                     const std::function<bool(const std::string&)>& sink) {
  bool go = true;
  if (workers <= 1 || parts <= 1) {
    for (long k = 0; k < parts && go; ++k) go = sink(part(k));
    return go;
  }
  // This process computes part 0 while children compute the next ones; then a window of
  // running children: part k is read while the parts after it run, workers processes in all.
  std::deque<Child> running;
  long next = 1;
  auto startMore = [&] {
    while (go && next < parts && static_cast<long>(running.size()) < workers - 1) running.push_back(Start(next++, part));
  };
  startMore();
  go = sink(part(0));
  for (long k = 1; k < parts; ++k) {
    startMore();
    const Child c = running.front();
    running.pop_front();
    std::string text;
    const bool clean = c.pid > 0 && ReadChild(c, text);
    if (!go) continue;  // the children started are reaped all the same
    if (!clean) text = part(k);
    go = sink(text);
  }
  return go;
}

}  // namespace nv::plat
