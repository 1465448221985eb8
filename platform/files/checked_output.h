// An output stream buffer over a file descriptor that checks every write: the batch commands
// write through it so that a full disk, a closed pipe or /dev/full is noticed and reported
// instead of being lost at the exit.
#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>

namespace nv::plat {

class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(int fd, std::size_t bufferSize = 1u << 16);
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;
  ~CheckedOutput() override;

  // Writes what is buffered and closes the descriptor; the errno of the first failure of any
  // write, of the flush or of the close, 0 when everything reached its destination. After a
  // failure the rest of the output is dropped (the stream writing to it goes bad).
  int Finish();
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  int error_ = 0;
  bool finished_ = false;
  // Left uninitialised: the pages of a large buffer cost nothing until output reaches them.
  std::unique_ptr<char[]> buffer_;
  std::size_t size_;
};

// Puts what printf wrote (--help, --version) out; when that fails (> /dev/full) it says so on
// the error stream as "PROGRAM: cannot write the output: REASON" and gives exit status 1,
// else 0.
int FinishStandardOutput(const char* program);

}  // namespace nv::plat
