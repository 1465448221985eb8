// A small model of an xterm-compatible terminal for the tests of the terminal front end: it
// reads the cursor moves, colours, clears and UTF-8 text the painter sends and keeps the
// character cells they leave on the screen (every character one cell wide); strings (ESC _,
// ESC P, ESC ] up to their end) are passed over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/cp866.h"

namespace nv::plat::testing {

struct ModelCell {
  char32_t ch = U' ';
  int fg = -1, bg = -1;  // ANSI colours 0..15 (8..15 bright); -1 the terminal's default
};

class TerminalModel {
 public:
  TerminalModel(int w, int h) : w_(w), h_(h), cells_(static_cast<std::size_t>(w * h)) {}

  void Feed(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
      if (s[i] == '\x1b' && i + 1 < s.size() && s[i + 1] == '[') {
        std::size_t j = i + 2;
        while (j < s.size() && !(s[j] >= 0x40 && s[j] <= 0x7E)) ++j;
        Csi(s.substr(i + 2, j - i - 2), s[j]);
        i = j + 1;
        continue;
      }
      if (s[i] == '\x1b' && i + 1 < s.size() && (s[i + 1] == '_' || s[i + 1] == 'P' || s[i + 1] == ']')) {
        // A string (picture, query): up to ESC \\ or BEL, no effect on cells.
        std::size_t j = i + 2;
        while (j < s.size() && s[j] != '\a' && !(s[j] == '\x1b' && j + 1 < s.size() && s[j + 1] == '\\')) ++j;
        i = j < s.size() && s[j] == '\a' ? j + 1 : j + 2;
        continue;
      }
      if (s[i] == '\x1b') {  // ESC = / ESC > and the like: no effect on cells
        i += 2;
        continue;
      }
      char32_t c = cp866::DecodeUtf8(s, i);
      if (row_ < h_ && col_ < w_) cells_[static_cast<std::size_t>(row_ * w_ + col_)] = {c, fg_, bg_};
      if (col_ < w_ - 1) ++col_;  // no autowrap: the last column is written over
    }
  }
  const ModelCell& at(int row, int col) const { return cells_[static_cast<std::size_t>(row * w_ + col)]; }
  bool cursorVisible() const { return cursorVisible_; }
  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }

 private:
  void Csi(std::string_view params, char final) {
    std::vector<int> p;
    int v = 0;
    bool priv = !params.empty() && params[0] == '?';
    for (char c : params.substr(priv ? 1 : 0)) {
      if (c == ';') {
        p.push_back(v);
        v = 0;
      } else {
        v = v * 10 + (c - '0');
      }
    }
    p.push_back(v);
    if (final == 'H') {
      row_ = (p.size() > 0 && p[0] ? p[0] : 1) - 1;
      col_ = (p.size() > 1 && p[1] ? p[1] : 1) - 1;
    } else if (final == 'J' && p[0] == 2) {
      for (auto& c : cells_) c = {U' ', fg_, bg_};
    } else if (final == 'm') {
      for (int x : p) {
        if (x == 0) fg_ = bg_ = -1;
        else if (x >= 30 && x <= 37) fg_ = x - 30;
        else if (x >= 90 && x <= 97) fg_ = x - 90 + 8;
        else if (x >= 40 && x <= 47) bg_ = x - 40;
        else if (x >= 100 && x <= 107) bg_ = x - 100 + 8;
      }
    } else if (priv && p[0] == 25 && (final == 'h' || final == 'l')) {
      cursorVisible_ = final == 'h';
    }
  }
  int w_, h_;
  std::vector<ModelCell> cells_;
  int row_ = 0, col_ = 0, fg_ = -1, bg_ = -1;
  bool cursorVisible_ = true;
};

// The ANSI colour of a PC colour.
inline int AnsiOfPc(int pc) {
  constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[pc & 7] + (pc & 8);
}

}  // namespace nv::plat::testing
