// The kit's pull-down menu and one-line real entry.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/widgets/pulldown_menu.h"
#include "platform/widgets/real_entry.h"

namespace nv::plat {
namespace {

// Keys from a list; the tones it was asked for.
class ListBackend : public Backend {
 public:
  explicit ListBackend(std::vector<std::uint16_t> keys) : keys_(std::move(keys)) {}
  std::vector<int> tones;
  std::vector<TextScreen> screens;
  void Present() override {}
  // Each key handed out is preceded by a copy of the screen, so screens[0] shows the widget as
  // first drawn, before any key has acted. Past the end of the list no copy is taken.
  std::optional<std::uint16_t> PollKey() override {
    if (next_ >= keys_.size()) return std::nullopt;
    screens.push_back(Screen());
    return keys_[next_++];
  }
  // Throwing ends a widget that wants more keys than the list holds, so a wrong case stops instead
  // of waiting forever.
  void WaitForInput(int) override { throw NoMoreKeys(); }
  void Pause(int) override {}
  void Tone(int hz, int) override { tones.push_back(hz); }
  bool CanShowGraphics() const override { return false; }
  void Shutdown() override {}
  std::string Name() const override { return "list"; }

 private:
  std::vector<std::uint16_t> keys_;
  std::size_t next_ = 0;
};

class KitEntryTest : public ::testing::Test {
 protected:
  // The reference is taken before the move because the pointer b is empty afterwards, while the
  // object stays at its address. The installed backend belongs to the console, so the tests read
  // tones and screens before they call ResetConsole.
  ListBackend& Keys(std::vector<std::uint16_t> keys) {
    auto b = std::make_unique<ListBackend>(std::move(keys));
    ListBackend& ref = *b;
    InstallBackend(std::move(b));
    return ref;
  }
  void SetUp() override { ResetScreen(); }
  void TearDown() override {
    ResetConsole();
    ResetScreen();
  }
};

// One code per character, then the closing key: "1.30" becomes 1, ., 3, 0, Enter. The result of
// OfChar is used unchecked, so s may hold only characters that have a key.
std::vector<std::uint16_t> Typed(const std::string& s, std::uint16_t last = key::Enter) {
  std::vector<std::uint16_t> keys;
  for (char c : s) keys.push_back(*key::OfChar(static_cast<unsigned char>(c)));
  keys.push_back(last);
  return keys;
}

TEST_F(KitEntryTest, ParsesFieldTexts) {
  EXPECT_EQ(ParseRealField("1.30"), 1.30);
  EXPECT_EQ(ParseRealField(" 12,5 "), 12.5);
  EXPECT_EQ(ParseRealField("-0.5"), -0.5);
  EXPECT_EQ(ParseRealField("7"), 7.0);
  EXPECT_FALSE(ParseRealField(""));
  EXPECT_FALSE(ParseRealField("1.2.3"));
  EXPECT_FALSE(ParseRealField("abc"));
  EXPECT_FALSE(ParseRealField("."));
  EXPECT_FALSE(ParseRealField("1 2"));
}

TEST_F(KitEntryTest, RealEntryTakesANumberInRangeAndRefusesOthersWithABeep) {
  RealEntry e;
  e.row = 24;
  e.col = 10;
  e.prompt = "Enter ";
  e.max = 12.5;
  // An Enter on 12.51 exceeds the maximum of 12.5: it beeps once and leaves the field open, so
  // Backspace and 0 make 12.50, which equals the maximum and is accepted. With Esc the typed text
  // is not judged at all, hence no beep.
  struct Case {
    std::vector<std::uint16_t> keys;
    double result;
    std::size_t beeps;
  } cases[] = {
      {Typed("1.30"), 1.30, 0},
      {{key::Enter}, 2.3, 0},                           // the default accepted as it is
      {{key::Esc}, 2.3, 0},
      {Typed("12.51", key::Esc), 2.3, 0},               // Esc: the default
      {[] { auto k = Typed("12.51"); k.push_back(key::Backspace); k.push_back(key::OfChar('0').value()); k.push_back(key::Enter); return k; }(), 12.50, 1},
      {[] { auto k = Typed("x"); auto more = Typed("4"); k.push_back(key::Backspace); k.insert(k.end(), more.begin(), more.end()); return k; }(), 4.0, 1},
      {{key::End, key::Backspace, key::Backspace, key::Backspace, key::Enter}, 2.0, 0},  // "2.30" edited to "2."
  };
  for (auto& c : cases) {
    ListBackend& b = Keys(c.keys);
    EXPECT_DOUBLE_EQ(ReadReal(e, 2.3), c.result);
    EXPECT_EQ(b.tones.size(), c.beeps);
    ResetConsole();
  }
}

TEST_F(KitEntryTest, RealEntryShowsThePromptAndTheDefaultInItsColours) {
  RealEntry e;
  e.row = 24;
  e.col = 10;
  e.prompt = "Enter ";
  e.max = 12.5;
  ListBackend& b = Keys({key::Esc});
  ReadReal(e, 2.3);
  // The prompt "Enter " takes six cells from column 10, so the field starts at 16. The default
  // stands there as "2.30", with its last digit at 19, and the field colour runs for ten cells, 16
  // to 25.
  const TextScreen& s = b.screens[0];
  EXPECT_EQ(s.at(24, 10).ch, 'E');
  EXPECT_EQ(s.at(24, 10).attr, 0x20);
  EXPECT_EQ(s.at(24, 16).ch, '2');
  EXPECT_EQ(s.at(24, 19).ch, '0');
  for (int c = 16; c < 26; ++c) EXPECT_EQ(s.at(24, c).attr, 0x4E) << c;
  EXPECT_EQ(s.at(24, 26).attr, 0x07);
}

TEST_F(KitEntryTest, PullDownMenuMovesWrapsAndRemembersItsBar) {
  PullDownMenu m;
  m.items = {"One", "Two", "Three"};
  m.col = 46;
  m.row = 5;
  // Items count from 1, and 0 means nothing was chosen. Up from 1 wraps to 3, and three Downs go
  // 2, 3, 1. Esc returns the item under the bar only when escChooses is set.
  struct Case {
    std::vector<std::uint16_t> keys;
    bool escChooses;
    int chosen;
  } cases[] = {
      {{key::Down, key::Enter}, false, 2},
      {{key::Up, key::Enter}, false, 3},
      {{key::Down, key::Down, key::Down, key::Enter}, false, 1},
      {{key::End, key::Home, key::Down, key::Esc}, true, 2},
      {{key::Down, key::Esc}, false, 0},
  };
  for (const auto& c : cases) {
    // One menu serves all the cases and a run moves current, so it is set back before each.
    m.current = 1;
    m.escChooses = c.escChooses;
    Keys(c.keys);
    EXPECT_EQ(RunPullDownMenu(m), c.chosen);
    ResetConsole();
  }
  // The bar opens where it was left.
  m.current = 1;
  m.escChooses = true;
  Keys({key::Down, key::Down, key::Enter});
  EXPECT_EQ(RunPullDownMenu(m), 3);
  ResetConsole();
  ListBackend& b = Keys({key::Enter});
  EXPECT_EQ(RunPullDownMenu(m), 3);
  const TextScreen& s = b.screens[0];
  EXPECT_EQ(s.at(5, 46).ch, 0xC9);  // ╔ at the corner (46, 5)
  // The frame takes row 5, so the three items stand on rows 6 to 8 and their text begins one
  // column inside the corner.
  EXPECT_EQ(s.at(8, 47).ch, 'T');
  EXPECT_EQ(s.at(8, 47).attr, m.barAttr);
  EXPECT_EQ(s.at(6, 47).attr, m.itemAttr);
  EXPECT_EQ(Screen().at(5, 46).ch, ' ');  // the screen under it is back
}

}  // namespace
}  // namespace nv::plat
