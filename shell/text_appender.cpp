// Growing the string of a TextAppender ahead of its cursor.
#include "shell/text_appender.h"

namespace nv::shell {

namespace {
constexpr std::size_t kChunk = 2048;  // about a chart's JSON line
}  // namespace

void TextAppender::Grow(std::size_t n) {
  const std::size_t size = Size();
  text_.resize(size + (n > kChunk ? n : kChunk));
  at_ = text_.data() + size;
  end_ = text_.data() + text_.size();
}

}  // namespace nv::shell
