// Splitting text into words at a set of delimiter characters, as the program's file formats
// and formulas do: runs of delimiters count as one, and empty words do not exist.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace nv::chart {

struct Word {
  std::size_t Start;      // position of the word's first character in the text
  std::string_view Text;  // never empty
};

// The words of text between any of the characters in delimiters.
std::vector<Word> SplitWords(std::string_view text, std::string_view delimiters);
// The words of text between blanks and other control characters (bytes 0x00..0x20).
std::vector<Word> SplitAtBlanks(std::string_view text);

}  // namespace nv::chart
