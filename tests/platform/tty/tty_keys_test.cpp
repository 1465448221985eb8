// The terminal key decoder: what xterm, rxvt, tmux and the Linux console send, as BIOS codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/tty/tty_keys.h"

namespace nv::plat {
namespace {

using key::Code;

// Decodes a string the way a terminal would deliver it in one read. Expire runs well past the Esc
// timeout to bring out what the decoder still holds, such as a trailing lone Esc, and those keys
// go after the ones Feed returned, so the result keeps the order of the bytes.
std::vector<Code> DecodeAll(const std::string& bytes) {
  TtyKeyDecoder d;
  auto out = d.Feed(bytes, 0);
  auto rest = d.Expire(1000);
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

struct KeyCase {
  const char* what;
  // Built from a literal, so it would end at a zero byte. A hex escape also takes in every hex
  // digit after it: Alt-F has to be written "\x1b" "f", since "\x1bf" would be read as one escape,
  // while "\x1bx" needs no split.
  std::string bytes;
  std::vector<Code> codes;
};

// The modifier in the xterm forms is 1 plus a bit sum of Shift 1, Alt 2 and Ctrl 4: "1;2R" is
// Shift-F3, "18;5~" Ctrl-F7, and 6 = 1 + 1 + 4 is Ctrl-Shift, expected as plain Ctrl. Eight-bit
// meta adds 0x80 to the letter: 'x' 0x78 becomes U+00F8, which arrives as the UTF-8 bytes C3 B8.
// Rows with several sequences also check that each one ends at the right byte.
const KeyCase kCases[] = {
    // Function keys: SS3 and CSI forms, xterm modifiers, rxvt and Linux-console forms.
    {"F1 SS3", "\x1bOP", {key::F1}},
    {"F4 SS3", "\x1bOS", {key::F4}},
    {"F1 CSI 11~", "\x1b[11~", {key::F1}},
    {"F1 Linux console", "\x1b[[A", {key::F1}},
    {"F5 Linux console", "\x1b[[E", {key::F5}},
    {"F5..F12", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
     {key::F(5), key::F(6), key::F(7), key::F(8), key::F(9), key::F(10), key::F(11), key::F(12)}},
    {"Shift-F3 xterm", "\x1b[1;2R", {key::ShiftF(3)}},
    {"Shift-F3 old xterm SS3", "\x1bO2R", {key::ShiftF(3)}},
    {"Shift-F3 rxvt and Linux console", "\x1b[25~", {key::ShiftF(3)}},
    {"Shift-F5 rxvt and Linux console", "\x1b[28~", {key::ShiftF(5)}},
    {"Shift-F12", "\x1b[24;2~", {key::ShiftF(12)}},
    {"Alt-F1 xterm", "\x1b[1;3P", {key::AltF(1)}},
    {"Alt-F3 xterm", "\x1b[1;3R", {key::AltF(3)}},
    {"Alt-F7", "\x1b[18;3~", {key::AltF(7)}},
    {"Alt-F3 rxvt Esc prefix", "\x1b\x1b[13~", {key::AltF(3)}},
    {"Alt-F1 Esc prefix SS3", "\x1b\x1bOP", {key::AltF(1)}},
    {"Ctrl-F7", "\x1b[18;5~", {key::CtrlF(7)}},
    {"Ctrl-F1 rxvt", "\x1b[11^", {key::CtrlF(1)}},
    {"Ctrl-F11", "\x1b[23;5~", {key::CtrlF(11)}},
    {"Ctrl-Shift-F2 counts as Ctrl", "\x1b[1;6Q", {key::CtrlF(2)}},
    // Grey keys.
    {"arrows CSI", "\x1b[A\x1b[B\x1b[C\x1b[D", {key::Up, key::Down, key::Right, key::Left}},
    {"arrows SS3", "\x1bOA\x1bOB\x1bOC\x1bOD", {key::Up, key::Down, key::Right, key::Left}},
    {"Home End CSI H F", "\x1b[H\x1b[F", {key::Home, key::End}},
    {"Home End ~ forms", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {key::Home, key::End, key::Home, key::End}},
    {"Ins Del PgUp PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {key::Ins, key::Del, key::PgUp, key::PgDn}},
    {"Ctrl-Left Ctrl-Right", "\x1b[1;5D\x1b[1;5C", {key::CtrlLeft, key::CtrlRight}},
    {"Ctrl-PgUp Ctrl-PgDn", "\x1b[5;5~\x1b[6;5~", {key::CtrlPgUp, key::CtrlPgDn}},
    {"Ctrl-Home Ctrl-End", "\x1b[1;5H\x1b[1;5F", {key::CtrlHome, key::CtrlEnd}},
    {"Shift-Up is Up", "\x1b[1;2A", {key::Up}},
    {"rxvt Shift-Up, Ctrl-Up", "\x1b[a\x1bOa", {key::Up, key::CtrlUp}},
    {"Alt-Down", "\x1b[1;3B", {key::AltDown}},
    {"Shift-Del rxvt", "\x1b[3$", {key::Del}},
    // Enter, Ctrl-Enter, Tab, Backspace, Esc-like controls.
    {"Enter is CR", "\r", {key::Enter}},
    {"Ctrl-Enter is LF", "\n", {key::CtrlEnter}},
    {"Ctrl-Enter modifyOtherKeys", "\x1b[27;5;13~", {key::CtrlEnter}},
    {"Ctrl-Enter CSI u", "\x1b[13;5u", {key::CtrlEnter}},
    {"Tab, Shift-Tab", "\t\x1b[Z", {key::Tab, key::ShiftTab}},
    {"Backspace DEL and BS", "\x7f\x08", {key::Backspace, key::Backspace}},
    {"Ctrl-A", "\x01", {*key::CtrlOf('a')}},
    // Alt as an Esc prefix, and xterm's eight-bit meta.
    {"Alt-X", "\x1bx", {key::AltX}},
    {"Alt-Shift-X", "\x1bX", {key::AltX}},
    {"Alt-F", "\x1b" "f", {key::AltLetterF}},
    {"Alt-1", "\x1b" "1", {*key::AltOf('1')}},
    {"Alt-X Russian layout (ч)", "\x1b\xd1\x87", {key::AltX}},
    {"Alt-X xterm eight-bit meta", "\xc3\xb8", {key::AltX}},
    {"Alt-X modifyOtherKeys", "\x1b[27;3;120~", {key::AltX}},
    {"Esc Esc", "\x1b\x1b", {key::Esc, key::Esc}},
    // The keypad in application mode.
    {"KP+ KP- KP*", "\x1bOk\x1bOm\x1bOj", {key::KpPlus, key::KpMinus, key::KpStar}},
    {"KP Enter", "\x1bOM", {key::Enter}},
    {"KP 8 with NumLock", "\x1bOx", {key::KpDigit[8]}},
    {"main + and -", "+-", {key::MainPlus, key::MainMinus}},
    // Typed characters, Cyrillic with the Russian-layout scan codes.
    {"Latin letters", "aZ ", {key::Typed(U'a'), key::Typed(U'Z'), key::Space}},
    {"h H р Р", "hH\xd1\x80\xd0\xa0", {key::Typed(U'h'), key::Typed(U'H'), key::Typed(U'р'), key::Typed(U'Р')}},
    {"l L д Д", "lL\xd0\xb4\xd0\x94", {key::Typed(U'l'), key::Typed(U'L'), key::Typed(U'д'), key::Typed(U'Д')}},
    {"ё Ё", "\xd1\x91\xd0\x81", {key::Typed(U'ё'), key::Typed(U'Ё')}},
    {"digits", "09", {key::Typed(U'0'), key::Typed(U'9')}},
    // What is not a key gives nothing, and does not swallow the next key.
    {"device attributes reply", "\x1b[?62;4;22c" "a", {key::Typed(U'a')}},
    {"window size reply", "\x1b[4;384;640t" "a", {key::Typed(U'a')}},
    {"unknown CSI", "\x1b[99~" "a", {key::Typed(U'a')}},
    {"character outside the code page", "\xe2\x82\xac" "a", {key::Typed(U'a')}},
    {"broken UTF-8", "\xff" "a", {key::Typed(U'a')}},
};

// Runs each row twice, since a read may end anywhere: the second pass fails if a partial sequence
// or half a UTF-8 character is lost between two calls of Feed.
TEST(TtyKeys, DecodesTheSequencesOfTheCommonTerminals) {
  for (const auto& c : kCases) {
    EXPECT_EQ(DecodeAll(c.bytes), c.codes) << c.what;
    // The same bytes one at a time, each within the Esc timeout of the last.
    TtyKeyDecoder d;
    std::vector<Code> out;
    std::int64_t t = 0;
    for (char b : c.bytes) {
      auto got = d.Feed(std::string(1, b), t);
      out.insert(out.end(), got.begin(), got.end());
      // The step has to stay below the Esc timeout, or the first byte of "\x1b[A" would expire as
      // a lone Esc before the '[' came.
      t += 5;
    }
    auto rest = d.Expire(t + 1000);
    out.insert(out.end(), rest.begin(), rest.end());
    EXPECT_EQ(out, c.codes) << c.what << " (byte by byte)";
  }
}

// Pins the limit to the millisecond: one before the deadline Expire gives nothing and keeps the
// Esc, at the deadline it gives it.
TEST(TtyKeys, LoneEscWaitsForTheTimeout) {
  TtyKeyDecoder d;
  EXPECT_TRUE(d.Feed("\x1b", 100).empty());
  EXPECT_TRUE(d.Pending());
  // The Esc comes at 100 and not at 0, so that a deadline counted from the wrong moment would
  // show.
  EXPECT_EQ(d.Deadline(), 100 + TtyKeyDecoder::kEscTimeoutMs);
  EXPECT_TRUE(d.Expire(100 + TtyKeyDecoder::kEscTimeoutMs - 1).empty());
  EXPECT_EQ(d.Expire(100 + TtyKeyDecoder::kEscTimeoutMs), std::vector<Code>{key::Esc});
  EXPECT_FALSE(d.Pending());
}

// Expire is not called here, so Feed has to compare its own time with that of the held Esc before
// it joins the new byte to it.
TEST(TtyKeys, ALetterAfterTheTimeoutIsEscThenTheLetter) {
  TtyKeyDecoder d;
  EXPECT_TRUE(d.Feed("\x1b", 0).empty());
  // The program did not look in time; the late letter must not become Alt-X.
  EXPECT_EQ(d.Feed("x", 200), (std::vector<Code>{key::Esc, key::Typed(U'x')}));
}

// An early Expire must leave the held "\x1b[1;" alone. The times 10 and 20 rely on a timeout
// longer than that.
TEST(TtyKeys, ASequenceSplitAcrossReadsStaysOneKey) {
  TtyKeyDecoder d;
  EXPECT_TRUE(d.Feed("\x1b[1;", 0).empty());
  EXPECT_TRUE(d.Expire(10).empty());
  EXPECT_EQ(d.Feed("2R", 20), std::vector<Code>{key::ShiftF(3)});
}

// After the timeout the held bytes are read as typed keys: "\x1b[" becomes two keys, but Esc and a
// letter become one Alt key, with capital O giving the same code as 'o'.
TEST(TtyKeys, ACutOffSequenceGivesEscAndTheRest) {
  TtyKeyDecoder d;
  EXPECT_TRUE(d.Feed("\x1b[", 0).empty());
  EXPECT_EQ(d.Expire(100), (std::vector<Code>{key::Esc, key::Typed(U'[')}));
  EXPECT_TRUE(d.Feed("\x1bO", 200).empty());
  EXPECT_EQ(d.Expire(300), std::vector<Code>{*key::AltOf('o')});  // Alt-Shift-O
}

// A reply is stored without its leading Esc [ but with its final letter, which tells a size (t)
// from device attributes (c). Taking the replies empties the list.
TEST(TtyKeys, RepliesAreKeptApartFromKeys) {
  TtyKeyDecoder d;
  auto keys = d.Feed("\x1b[4;350;640t\x1b[?62;4;9c\x1bOP", 0);
  EXPECT_EQ(keys, std::vector<Code>{key::F1});
  auto replies = d.TakeReplies();
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0], "4;350;640t");
  EXPECT_EQ(replies[1], "?62;4;9c");
  EXPECT_TRUE(d.TakeReplies().empty());
}

TEST(TtyKeys, StringRepliesAreKeptApartAndAltLettersStayKeys) {
  TtyKeyDecoder d;
  // The kitty graphics answer and the terminal's name, split across two reads.
  auto keys = d.Feed("\x1b_Gi=31;OK\x1b\\\x1bP>|WezTerm 2024", 0);
  auto more = d.Feed("\x1b\\\x1b[?62;4c\x1bOP", 5);
  keys.insert(keys.end(), more.begin(), more.end());
  EXPECT_EQ(keys, std::vector<Code>{key::F1});
  EXPECT_EQ(d.TakeReplies(), (std::vector<std::string>{"_Gi=31;OK", "P>|WezTerm 2024", "?62;4c"}));
  // Esc P and Esc _ typed alone are Alt-P and Alt-_ once the wait is over.
  TtyKeyDecoder typed;
  // Esc P could still open a string reply, so nothing comes out until the timeout decides.
  EXPECT_TRUE(typed.Feed("\x1bP", 0).empty());
  EXPECT_EQ(typed.Expire(100), std::vector<Code>{AltOfChar('P')});
  EXPECT_TRUE(typed.TakeReplies().empty());
}

// The letter 'a' is itself a valid final byte of a CSI sequence, so it comes out as typed text
// only if the decoder gives up on the sequence before reaching it.
TEST(TtyKeys, GarbageWithoutAFinalByteIsDropped) {
  TtyKeyDecoder d;
  std::string junk = "\x1b[" + std::string(60, '1') + "a";
  auto keys = d.Feed(junk, 0);
  auto rest = d.Expire(100);
  keys.insert(keys.end(), rest.begin(), rest.end());
  // The 60 digits are not a key; what follows the cut is typed text again.
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back(), key::Typed(U'a'));
  // Some digits after the cut may come out as typed text; the bound allows for that without fixing
  // the exact length at which the decoder gives up.
  EXPECT_LT(keys.size(), 30u);
}

}  // namespace
}  // namespace nv::plat
