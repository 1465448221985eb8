// The window's typed text after a key that gave its own code: a key that types no character
// (F3, Home, Enter, ...) must not swallow the next text, which can come without a key press of
// its own (an input method, a key the system mapped for the moment, as xdotool does).
#include <gtest/gtest.h>

#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/window/window_keys.h"

namespace nv::plat {
namespace {

TEST(WindowKeysAfterCode, TextAfterAKeyThatTypesNothingIsKept) {
  struct Case { const char* what; int scancode; KeyMods mods; };
  const Case cases[] = {
      {"F3", hid::F1 + 2, {}},
      {"Home", hid::Home, {}},
      {"Enter", hid::Enter, {}},
      {"Esc", hid::Escape, {}},
      {"Backspace", hid::Backspace, {}},
      {"Tab", hid::Tab, {}},
      {"keypad 8 without NumLock (Up)", hid::Kp1 + 7, {}},
  };
  const auto pe = key::OfChar(U'П');
  ASSERT_TRUE(pe);
  for (const auto& c : cases) {
    WindowKeyInput in;
    ASSERT_TRUE(in.KeyDown(c.scancode, c.mods)) << c.what;
    EXPECT_EQ(in.Text("П"), std::vector<key::Code>{*pe}) << c.what;
  }
}

TEST(WindowKeysAfterCode, TheTextOfThePressThatGaveTheCodeIsStillDropped) {
  WindowKeyInput in;
  EXPECT_EQ(in.KeyDown(hid::KpPlus, {}), key::KpPlus);
  EXPECT_TRUE(in.Text("+").empty());
  EXPECT_EQ(in.KeyDown(hid::Kp1 + 7, {.numLock = true}), key::KpDigit[8]);
  EXPECT_TRUE(in.Text("8").empty());
  EXPECT_EQ(in.KeyDown(hid::A + ('x' - 'a'), {.alt = true}), key::AltX);
  EXPECT_TRUE(in.Text("x").empty());
}

}  // namespace
}  // namespace nv::plat
