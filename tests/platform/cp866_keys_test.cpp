// Code page 866 conversions and the key codes of typed characters and key names.
#include <gtest/gtest.h>

#include "platform/files/cp866.h"
#include "platform/keys.h"

using namespace nv;

TEST(Cp866, LiteralsAreConvertedByTheCompiler) {
  // constexpr forces the conversion to happen during compilation. The letter pairs lie on both
  // sides of the gap in the lower-case alphabet: п is 0xAF, but р goes on at 0xE0 after the
  // box-drawing characters.
  constexpr std::string_view s = "Аа Пп Рр Яя Ёё ═║▓"_cp;
  EXPECT_EQ(s, std::string_view("\x80\xA0 \x8F\xAF \x90\xE0 \x9F\xEF \xF0\xF1 \xCD\xBA\xB2", 18));
}

TEST(Cp866, EveryByteRoundTripsThroughUnicode) {
  // Byte 0 is left out. The control codes are included, so a picture such as ↑ has to lead back to
  // its byte 0x18.
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(cp866::FromUtf8(cp866::ToUtf8(one)), one) << "byte " << b;
  }
}

// Text mixing printable ASCII with letters, controls, unknown characters and broken sequences:
// each character as the one-character conversion gives it, wherever it stands.
TEST(Cp866, MixedTextConvertsCharacterByCharacter) {
  // The euro and per mille signs have no place in the code page, "z\xC3" ends in the middle of a
  // sequence, and 0xFF and 0xFE can never begin one.
  const char* cases[] = {"Петров N1 12.3.1973.21:4324(55.45,37.35)", "abc", "", "Я", "a\tb\x7F~ \x1F!",
                         "€ x ‰", "z\xC3", "\xFF\xFEok", "12:00 Ёж ═"};
  for (const char* text : cases) {
    const std::string_view utf8(text);
    std::string want;
    for (std::size_t i = 0; i < utf8.size();) {
      // DecodeUtf8 moves i on itself; the loop has no other step. It must therefore consume at
      // least one byte of a broken sequence, or the loop would not end.
      const auto b = cp866::FromUnicode(cp866::DecodeUtf8(utf8, i));
      want += static_cast<char>(b ? *b : '?');
    }
    EXPECT_EQ(cp866::FromUtf8(utf8), want) << text;
  }
}

// A text's bytes as UTF-8: CR, LF and TAB stay themselves, every other byte turns into its
// character as alone, wherever it stands among stretches of ASCII.
TEST(Cp866, TextConvertsByteByByteWhereverTheBytesStand) {
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  // The string with a zero byte needs its explicit length, since a plain literal would end at the
  // zero.
  const std::string cases[] = {"Bench  1973-03-12 21:43:24 UT", "", "\r\n", "a\tb\r\nc", "\x80",
                               "12\xF8 \x8F\xA5\xE2\xE0\xAE\xA2 34", std::string("x\0y", 3), "\x7F~\x1F!", every};
  for (const std::string& text : cases) {
    std::string want;
    // This is where TextToUtf8 differs from ToUtf8, which would turn these three controls into
    // pictures as well.
    for (char ch : text) want += ch == '\r' || ch == '\n' || ch == '\t' ? std::string(1, ch) : cp866::ToUtf8(std::string(1, ch));
    EXPECT_EQ(cp866::TextToUtf8(text), want) << text;
  }
  // A fixed result, independent of ToUtf8, from which the loop above builds its expectations.
  EXPECT_EQ(cp866::TextToUtf8("\x8F\xA5\xE2\xE0\xAE\xA2 12\xF8"), "Петров 12°");
}

// In this code page the PC shows pictures for the control codes, so ToUtf8 returns arrows here and
// not control characters.
TEST(Cp866, ControlRangeShowsThePcGlyphs) {
  EXPECT_EQ(cp866::ToUtf8("\x18\x19\x1A\x1B\x10"), "↑↓→←►");
  EXPECT_EQ(cp866::ToUtf8("\xB0\xB1\xB2\xDB"), "░▒▓█");
}

// The high byte is the scan code of the key and the low byte the character in code page 866. 'l'
// is 0x266C and 'д' is 0x26A4: one key, 0x26, in two layouts. The small 'р' is the exception: its
// scan byte is 0, while the capital has 0x23.
TEST(Keys, TypedCharactersCarryTheScanCodeOfTheirKey) {
  struct Case {
    char32_t c;
    key::Code code;
  } cases[] = {{U'h', 0x2368}, {U'H', 0x2348}, {U'р', 0x00E0}, {U'Р', 0x2390}, {U'д', 0x26A4},
               {U'Д', 0x2684}, {U'l', 0x266C}, {U'a', 0x1E61}, {U'A', 0x1E41}, {U' ', 0x3920},
               {U'p', 0x1970}, {U'1', 0x0231}, {U'.', 0x342E}, {U'Z', 0x2C5A}, {U'0', 0x0B30},
               {U'9', 0x0A39}, {U'ё', 0x29F1}, {U'Ё', 0x29F0}, {U'[', 0x1A5B}, {U'+', 0x0D2B}};
  for (const auto& c : cases) EXPECT_EQ(key::OfChar(c.c), c.code) << static_cast<unsigned>(c.c);
}

// The decoders and the screens use the names; these are the codes the BIOS gave those keys.
TEST(Keys, NamedKeysHaveTheirBiosCodes) {
  // Keys that type no character have a low byte of 0. Keypad digits share the character with the
  // main row and differ in the scan code: KP9 is 0x4939, the main 9 is 0x0A39.
  struct Case {
    const char* what;
    key::Code named, bios;
  } cases[] = {
      {"Ctrl-Up", key::CtrlUp, 0x8D00},          {"Ctrl-Down", key::CtrlDown, 0x9100},
      {"Ctrl-Ins", key::CtrlIns, 0x9200},        {"Ctrl-Del", key::CtrlDel, 0x9300},
      {"Alt-Up", key::AltUp, 0x9800},            {"Alt-Down", key::AltDown, 0xA000},
      {"Alt-Left", key::AltLeft, 0x9B00},        {"Alt-Right", key::AltRight, 0x9D00},
      {"Alt-Home", key::AltHome, 0x9700},        {"Alt-End", key::AltEnd, 0x9F00},
      {"Alt-PgUp", key::AltPgUp, 0x9900},        {"Alt-PgDn", key::AltPgDn, 0xA100},
      {"Alt-Ins", key::AltIns, 0xA200},          {"Alt-Del", key::AltDel, 0xA300},
      {"Alt-Enter", key::AltEnter, 0x1C00},      {"Ctrl-Tab", key::CtrlTab, 0x9400},
      {"Alt-Tab", key::AltTab, 0xA500},          {"Ctrl-Backspace", key::CtrlBackspace, 0x0E7F},
      {"Alt-Backspace", key::AltBackspace, 0x0E00}, {"Alt-Esc", key::AltEsc, 0x0100},
      {"Alt--", key::AltMinus, 0x8200},          {"Alt-=", key::AltEquals, 0x8300},
      {"Ctrl-@", key::CtrlAt, 0x0300},           {"Ctrl-\\", key::CtrlBackslash, 0x2B1C},
      {"Ctrl-]", key::CtrlRightBracket, 0x1B1D}, {"Ctrl-^", key::CtrlCaret, 0x071E},
      {"Ctrl-_", key::CtrlUnderscore, 0x0C1F},   {"KP/", key::KpSlash, 0x352F},
      {"KP point", key::KpPoint, 0x532E},        {"KP=", key::KpEquals, 0x0D3D},
      {"KP0", key::KpDigit[0], 0x5230},          {"KP5", key::KpDigit[5], 0x4C35},
      {"KP8", key::KpDigit[8], 0x4838},          {"KP9", key::KpDigit[9], 0x4939},
      {"main -", key::MainMinus, 0x0C2D},        {"F11", key::F11, 0x8500},
      {"Alt-1", *key::AltOf('1'), 0x7800},       {"Alt-0", *key::AltOf('0'), 0x8100},
      {"Alt-O", *key::AltOf('o'), 0x1800},       {"Ctrl-Z", *key::CtrlOf('Z'), 0x2C1A},
  };
  for (const auto& c : cases) EXPECT_EQ(c.named, c.bios) << c.what;
  EXPECT_EQ(key::CharOf(key::Enter), 0x0D);
  // Enter is 0x1C0D, so CharOf gives the low byte and ScanOf the high one.
  EXPECT_EQ(key::ScanOf(key::Enter), 0x1C);
}

// F1 to F10 run on from 0x3B, so F8 is 0x3B + 7 = 0x42, but F12 lies outside that run at 0x86. The
// prefixed keys have runs of their own: Alt-F1 is 0x68 and Alt-F7 is 0x6E. "alt-f" shows that case
// does not matter.
TEST(Keys, ScriptNames) {
  struct Case {
    const char* name;
    key::Code code;
  } cases[] = {{"F1", 0x3B00},      {"F8", 0x4200},     {"F10", 0x4400},   {"F12", 0x8600},
               {"Shift-F3", 0x5600}, {"Ctrl-F7", 0x6400}, {"Alt-F1", 0x6800}, {"Alt-F7", 0x6E00},
               {"Alt-X", 0x2D00},   {"alt-f", 0x2100},  {"Enter", 0x1C0D}, {"Ctrl-Enter", 0x1C0A},
               {"Esc", 0x011B},     {"KP+", 0x4E2B},    {"Del", 0x5300},   {"Ctrl-A", 0x1E01}};
  for (const auto& c : cases) EXPECT_EQ(key::FromName(c.name), c.code) << c.name;
  // The function keys end at F12, so the next number is refused and not mapped to a neighbouring
  // code.
  EXPECT_FALSE(key::FromName("F13"));
  EXPECT_FALSE(key::FromName("Hyper-Q"));
  // A long run of digits once overflowed the F number (signed overflow) before it was refused.
  for (const char* name : {"F4444444444444444444444", "Alt-F99999999999", "F0"}) EXPECT_FALSE(key::FromName(name)) << name;
  // A leading zero is accepted and the number is still read as decimal; read as octal, 012 would
  // be F10.
  EXPECT_EQ(key::FromName("F012"), key::F(12));
}
