// CheckedOutput: a buffer drained with write(2), each result looked at.
#include "platform/files/checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace nv::plat {

// A size of 0 becomes 1, because overflow stores its character right after a drain and needs room
// for it.
CheckedOutput::CheckedOutput(int fd, std::size_t bufferSize)
    : fd_(fd), buffer_(new char[bufferSize == 0 ? 1 : bufferSize]), size_(bufferSize == 0 ? 1 : bufferSize) {
  setp(buffer_.get(), buffer_.get() + size_);
}

CheckedOutput::~CheckedOutput() { Finish(); }

bool CheckedOutput::Drain() {
  const char* at = pbase();
  const char* end = pptr();
  // After a short write only the rest is offered again: 10 bytes pending and 4 taken leave 6. Once
  // error_ is set, nothing more is written.
  while (error_ == 0 && at < end) {
    const ssize_t n = ::write(fd_, at, static_cast<std::size_t>(end - at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    else if (n == 0) error_ = ENOSPC;
    else at += n;
  }
  // Emptied after a failure too, so the unwritten bytes are dropped.
  setp(buffer_.get(), buffer_.get() + size_);
  return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (!Drain() || finished_) return traits_type::eof();
  // An eof argument asks only for the drain; not_eof turns it into a value that means success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize CheckedOutput::xsputn(const char* s, std::streamsize n) {
  std::streamsize done = 0;
  while (done < n) {
    if (error_ != 0 || finished_) return done;
    if (pptr() == epptr() && !Drain()) return done;
    const std::streamsize room = epptr() - pptr();
    // With room for 6 and 10 bytes given, 6 are copied, the buffer is drained, then 4 follow.
    const std::streamsize piece = room < n - done ? room : n - done;
    std::memcpy(pptr(), s + done, static_cast<std::size_t>(piece));
    pbump(static_cast<int>(piece));
    done += piece;
  }
  return done;
}

int CheckedOutput::sync() { return Drain() ? 0 : -1; }

int FinishStandardOutput(const char* program) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  const int error = errno;
  std::fprintf(stderr, "%s: cannot write the output: %s\n", program, std::strerror(error));
  return 1;
}

int CheckedOutput::Finish() {
  if (finished_) return error_;
  Drain();
  // Set so that the destructor's call after an explicit Finish does not close the descriptor
  // twice.
  finished_ = true;
  if (::close(fd_) != 0 && error_ == 0 && errno != EINTR) error_ = errno;
  return error_;
}

}  // namespace nv::plat
