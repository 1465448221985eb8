// Code page 866 conversions and the key codes of typed characters and key names.
#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "platform/keys.h"

using namespace nv;

TEST(Cp866, LiteralsAreConvertedByTheCompiler) {
  constexpr std::string_view s = "Аа Пп Рр Яя Ёё ═║▓"_cp;
  EXPECT_EQ(s, std::string_view("\x80\xA0 \x8F\xAF \x90\xE0 \x9F\xEF \xF0\xF1 \xCD\xBA\xB2", 18));
}

TEST(Cp866, EveryByteRoundTripsThroughUnicode) {
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(cp866::FromUtf8(cp866::ToUtf8(one)), one) << "byte " << b;
  }
}

TEST(Cp866, ControlRangeShowsThePcGlyphs) {
  EXPECT_EQ(cp866::ToUtf8("\x18\x19\x1A\x1B\x10"), "↑↓→←►");
  EXPECT_EQ(cp866::ToUtf8("\xB0\xB1\xB2\xDB"), "░▒▓█");
}

TEST(Keys, TypedCharactersCarryTheScanCodeOfTheirKey) {
  struct Case {
    char32_t c;
    key::Code code;
  } cases[] = {{U'h', 0x2368}, {U'H', 0x2348}, {U'р', 0x00E0}, {U'Р', 0x2390}, {U'д', 0x26A4},
               {U'Д', 0x2684}, {U'l', 0x266C}, {U'a', 0x1E61}, {U'A', 0x1E41}, {U' ', 0x3920},
               {U'p', 0x1970}, {U'1', 0x0231}, {U'.', 0x342E}};
  for (const auto& c : cases) EXPECT_EQ(key::OfChar(c.c), c.code) << static_cast<unsigned>(c.c);
}

TEST(Keys, ScriptNames) {
  struct Case {
    const char* name;
    key::Code code;
  } cases[] = {{"F1", 0x3B00},      {"F8", 0x4200},     {"F10", 0x4400},   {"F12", 0x8600},
               {"Shift-F3", 0x5600}, {"Ctrl-F7", 0x6400}, {"Alt-F1", 0x6800}, {"Alt-F7", 0x6E00},
               {"Alt-X", 0x2D00},   {"alt-f", 0x2100},  {"Enter", 0x1C0D}, {"Ctrl-Enter", 0x1C0A},
               {"Esc", 0x011B},     {"KP+", 0x4E2B},    {"Del", 0x5300},   {"Ctrl-A", 0x1E01}};
  for (const auto& c : cases) EXPECT_EQ(key::FromName(c.name), c.code) << c.name;
  EXPECT_FALSE(key::FromName("F13"));
  EXPECT_FALSE(key::FromName("Hyper-Q"));
  // A long run of digits once overflowed the F number (signed overflow) before it was refused.
  for (const char* name : {"F4444444444444444444444", "Alt-F99999999999", "F0"}) EXPECT_FALSE(key::FromName(name)) << name;
  EXPECT_EQ(key::FromName("F012"), key::F(12));
}
