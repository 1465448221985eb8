// Words of a text between delimiter characters.
#include "chart/text_words.h"

namespace nv::chart {

namespace {
// One scanner serves both public splitters, which differ only in the delimiter test. The words are
// views into the caller's text, which must outlive them.
template <typename IsDelimiter>
std::vector<Word> Split(std::string_view text, IsDelimiter isDelimiter) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isDelimiter(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t start = i;
    while (i < text.size() && !isDelimiter(static_cast<unsigned char>(text[i]))) ++i;
    // After trailing delimiters start is the end of the text; without this test an empty word
    // would be added.
    if (i > start) words.push_back({start, text.substr(start, i - start)});
  }
  return words;
}
}  // namespace

std::vector<Word> SplitWords(std::string_view text, std::string_view delimiters) {
  return Split(text, [delimiters](unsigned char c) { return delimiters.find(static_cast<char>(c)) != std::string_view::npos; });
}

std::vector<Word> SplitAtBlanks(std::string_view text) {
  return Split(text, [](unsigned char c) { return c <= 0x20; });
}

}  // namespace nv::chart
