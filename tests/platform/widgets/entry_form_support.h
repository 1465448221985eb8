// What the entry-form tests share: a front end without keys of its own (when the pushed keys
// are used up the form stops with NoMoreKeys) and the characters a row shows.
#pragma once

#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/text_screen.h"

namespace nv::plat::test {

class NoKeys : public Backend {
 public:
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override { return std::nullopt; }
  void WaitForInput(int) override { throw NoMoreKeys(); }
  void Pause(int) override {}
  void Tone(int, int) override {}
  bool CanShowGraphics() const override { return false; }
  void Shutdown() override {}
  std::string Name() const override { return "no keys"; }
};

// The n characters from (row, col) as UTF-8.
inline std::string Cells(int row, int col, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>(Screen().at(row, col + i).ch);
  return cp866::ToUtf8(s);
}

}  // namespace nv::plat::test
