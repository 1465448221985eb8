// A small ESC/P decoder for the printing tests: the byte stream back into printer commands,
// and the bit-image rows of a picture back into a dot image.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace nv::test {

// Turns a printer byte stream into a list of operations that tests can compare, search or draw.
// DecodeEscp makes the list, and PictureDots then takes the picture rows out of it and stacks them
// into a dot grid. The small builders at the end make expected operations; equality covers every
// field, so those a kind does not use must keep their default values. A malformed stream is
// recorded as a test failure, without an exception.
struct EscpOp {
  enum Kind { Text, Image, LineEnd, Reset, Spacing216, SpacingSixth } kind;
  std::string text;                  // Text: the characters
  int mode = 0;                      // Image: 'K' for ESC K, else the m of ESC * m
  std::vector<std::uint8_t> columns; // Image
  int n = 0;                         // Spacing216: n/216 inch
  bool operator==(const EscpOp&) const = default;
};

inline std::vector<EscpOp> DecodeEscp(std::span<const std::uint8_t> s) {
  std::vector<EscpOp> ops;
  std::size_t i = 0;
  // Checks that k more bytes remain, without consuming them; the caller has to stop reading when
  // it gets false.
  auto need = [&](std::size_t k) {
    if (i + k > s.size()) {
      ADD_FAILURE() << "stream ends inside a command at byte " << i;
      return false;
    }
    return true;
  };
  auto image = [&](int mode) {
    if (!need(2)) return;
    // The count comes low byte first: 0 and 3 mean 768 columns.
    const std::size_t n = s[i] + 256u * s[i + 1];
    i += 2;
    if (!need(n)) return;
    // Column bytes are taken over unread, so a 27 or 13 among them is not mistaken for a command.
    ops.push_back({EscpOp::Image, "", mode, {s.begin() + static_cast<std::ptrdiff_t>(i), s.begin() + static_cast<std::ptrdiff_t>(i + n)}, 0});
    i += n;
  };
  while (i < s.size()) {
    const std::uint8_t b = s[i++];
    if (b == 27) {
      if (!need(1)) break;
      const std::uint8_t c = s[i++];
      if (c == '@') ops.push_back({EscpOp::Reset, "", 0, {}, 0});
      else if (c == '2') ops.push_back({EscpOp::SpacingSixth, "", 0, {}, 0});
      else if (c == '3' && need(1)) ops.push_back({EscpOp::Spacing216, "", 0, {}, s[i++]});
      else if (c == 'K') image('K');
      else if (c == '*' && need(1)) image(s[i++]);
      else ADD_FAILURE() << "unknown command ESC " << int(c) << " at byte " << i - 2;
    } else if (b == 13) {
      // CR and LF become one operation. An LF without its CR ends up among the unexpected bytes
      // below.
      if (i < s.size() && s[i] == 10) {
        ++i;
        ops.push_back({EscpOp::LineEnd, "", 0, {}, 0});
      } else {
        ADD_FAILURE() << "CR without LF at byte " << i - 1;
      }
    } else if (b >= 32 && b < 127) {
      // Neighbouring characters join into one operation, and any command between them starts a new
      // one.
      if (ops.empty() || ops.back().kind != EscpOp::Text) ops.push_back({EscpOp::Text, "", 0, {}, 0});
      ops.back().text += static_cast<char>(b);
    } else {
      ADD_FAILURE() << "unexpected byte " << int(b) << " at byte " << i - 1;
    }
  }
  return ops;
}

// The picture: every ESC * 6 row followed by its line end stacks 8 dot rows (bit 7 on top).
struct DotImage {
  int rows = 0, columns = 0;
  std::vector<std::vector<bool>> dots;  // [dot row][column]
  bool At(int r, int c) const { return dots[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
};

inline DotImage PictureDots(const std::vector<EscpOp>& ops) {
  DotImage img;
  for (std::size_t k = 0; k < ops.size(); ++k) {
    // Glyphs sent with ESC K carry mode 'K' and are passed over, so only the picture is collected.
    if (ops[k].kind != EscpOp::Image || ops[k].mode != 6) continue;
    EXPECT_TRUE(k + 1 < ops.size() && ops[k + 1].kind == EscpOp::LineEnd) << "picture row without line end";
    const auto& cols = ops[k].columns;
    // The last row sets the width, so At relies on all picture rows being equally long.
    img.columns = static_cast<int>(cols.size());
    for (int pin = 0; pin < 8; ++pin) {
      std::vector<bool> row(cols.size());
      // Pin 0 reads bit 7, so a column byte of 0x80 gives a dot in the top row of its eight.
      for (std::size_t c = 0; c < cols.size(); ++c) row[c] = (cols[c] >> (7 - pin)) & 1;
      img.dots.push_back(std::move(row));
    }
  }
  img.rows = static_cast<int>(img.dots.size());
  return img;
}

inline EscpOp ImageOp(std::vector<std::uint8_t> columns) { return {EscpOp::Image, "", 'K', std::move(columns), 0}; }
// Blank columns move the print position by n columns without leaving ink.
inline EscpOp EmptyColumnsOp(int n) { return ImageOp(std::vector<std::uint8_t>(static_cast<std::size_t>(n), 0)); }
inline EscpOp TextOp(std::string t) { return {EscpOp::Text, std::move(t), 0, {}, 0}; }
inline EscpOp LineEndOp() { return {EscpOp::LineEnd, "", 0, {}, 0}; }

}  // namespace nv::test
