// Text appended to a std::string through a cursor: the string is grown ahead in chunks, so
// that a writer of many short pieces (the numbers and keys of a JSON line) checks a bound for
// each instead of growing the string each time. The string's size runs ahead of the text while
// the appender writes; it is cut back to the text when the appender is done.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "shell/number_text.h"

namespace nv::shell {

class TextAppender {
 public:
  explicit TextAppender(std::string& text) : text_(text), at_(text.data() + text.size()), end_(at_) {}
  TextAppender(const TextAppender&) = delete;
  TextAppender& operator=(const TextAppender&) = delete;
  ~TextAppender() { text_.resize(Size()); }

  // At least n characters that may be written from the returned cursor on; MoveTo then takes
  // the cursor past what was written.
  char* Room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - at_) < n) Grow(n);
    return at_;
  }
  void MoveTo(char* end) { at_ = end; }

  void Put(char c) { *Room(1) = c; ++at_; }
  void Put(std::string_view s) {
    std::memcpy(Room(s.size()), s.data(), s.size());
    at_ += s.size();
  }
  // A literal, copied with its length known to the compiler.
  template <std::size_t N>
  void Put(const char (&literal)[N]) {
    std::memcpy(Room(N - 1), literal, N - 1);
    at_ += N - 1;
  }
  void Fixed(double x, int precision) { at_ = PutFixed(Room(kFixedRoom), x, precision); }
  void Integer(long n) { at_ = PutInteger(Room(kIntegerRoom), n); }

  // The text so far: what the string held before and what was appended since.
  std::size_t Size() const { return static_cast<std::size_t>(at_ - text_.data()); }
  char* Data() { return text_.data(); }
  // Takes the text back to its first `size` characters.
  void CutTo(std::size_t size) { at_ = text_.data() + size; }

 private:
  // Room for n more characters (out of line, so that the check stays small where it is used).
  void Grow(std::size_t n);

  std::string& text_;
  char* at_;
  char* end_;
};

}  // namespace nv::shell
