// Deciding a text file's encoding and line ending, whole or fed in pieces; names encoded for
// a file.
#include "platform/files/text_encoding.h"

#include <gtest/gtest.h>

namespace nv::plat {
namespace {

TEST(TextEncoding, FormOfTheBytesWholeAndInPieces) {
  struct Case {
    const char* what;
    std::string bytes;
    TextEncoding encoding;
    LineEnding ending;
    bool bom;
  };
  const std::string petrovUtf8 = "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2";  // Петров
  const std::string petrovCp866 = "\x8F\xA5\xE2\xE0\xAE\xA2";
  const Case cases[] = {
      {"ASCII alone stays CP866", "Ivanov 1.1.2000\r\n", TextEncoding::Cp866, LineEnding::CrLf, false},
      {"CP866 Cyrillic", petrovCp866 + " 1.1.2000\r\n", TextEncoding::Cp866, LineEnding::CrLf, false},
      {"UTF-8 Cyrillic with LF", petrovUtf8 + " 1.1.2000\nB 2.2.2000\r\n", TextEncoding::Utf8, LineEnding::Lf, false},
      {"byte-order mark and ASCII", std::string(kUtf8Bom) + "A 1.1.2000\r\n", TextEncoding::Utf8, LineEnding::CrLf, true},
      {"no line break at all", petrovUtf8, TextEncoding::Utf8, LineEnding::CrLf, false},
      {"UTF-8 then a CP866 line", petrovUtf8 + "\n" + petrovCp866 + "\n", TextEncoding::Cp866, LineEnding::Lf, false},
      {"overlong form of '/'", "a\xC0\xAF", TextEncoding::Cp866, LineEnding::CrLf, false},
      {"three-byte overlong", "a\xE0\x80\xAF", TextEncoding::Cp866, LineEnding::CrLf, false},
      {"surrogate", "a\xED\xA0\x80", TextEncoding::Cp866, LineEnding::CrLf, false},
      {"beyond U+10FFFF", "a\xF4\x90\x80\x80", TextEncoding::Cp866, LineEnding::CrLf, false},
      {"cut off at the end", petrovUtf8 + "\xD0", TextEncoding::Cp866, LineEnding::CrLf, false},
      {"four-byte character", "\xF0\x9F\x8C\x99 1.1.2000\n", TextEncoding::Utf8, LineEnding::Lf, false},
      {"a mark alone", std::string(kUtf8Bom), TextEncoding::Utf8, LineEnding::CrLf, true},
      {"empty", "", TextEncoding::Cp866, LineEnding::CrLf, false},
  };
  for (const auto& c : cases) {
    const TextForm whole = ScanText(c.bytes);
    EXPECT_EQ(whole.encoding, c.encoding) << c.what;
    EXPECT_EQ(whole.ending, c.ending) << c.what;
    EXPECT_EQ(whole.bom, c.bom) << c.what;
    // Piece borders anywhere (inside a character, between CR and LF) change nothing.
    for (std::size_t piece : {1u, 2u, 3u, 7u, 9u}) {
      TextFormScan scan;
      for (std::size_t i = 0; i < c.bytes.size(); i += piece) scan.Feed(std::string_view(c.bytes).substr(i, piece));
      const TextForm fed = scan.Result();
      EXPECT_EQ(fed.encoding, c.encoding) << c.what << ", pieces of " << piece;
      EXPECT_EQ(fed.ending, c.ending) << c.what << ", pieces of " << piece;
      EXPECT_EQ(fed.bom, c.bom) << c.what << ", pieces of " << piece;
    }
  }
}

TEST(TextEncoding, EverySequenceIsCheckedWhereverItStandsInALongRun) {
  // The check steps over ASCII and two-byte characters eight bytes at a time: a sequence at
  // any position of such a step must still be judged.
  struct Case {
    const char* bytes;
    TextEncoding encoding;
  };
  const Case cases[] = {
      {"\xD0\x96", TextEncoding::Utf8},              // Ж
      {"\xD0\x96\xD1\x8F", TextEncoding::Utf8},      // Жя
      {"\xE2\x82\xAC", TextEncoding::Utf8},          // €
      {"\xF0\x9F\x8C\x99", TextEncoding::Utf8},      // a four-byte character
      {"\xD0", TextEncoding::Cp866},                  // a lead without its continuation
      {"\x96", TextEncoding::Cp866},                  // a continuation without its lead
      {"\xD0\xD0\x96", TextEncoding::Cp866},          // two leads
      {"\xD0\x96\x96", TextEncoding::Cp866},          // two continuations
      {"\xC0\xAF", TextEncoding::Cp866},              // overlong
      {"\xC1\xBF", TextEncoding::Cp866},              // overlong
      {"\xE2\x82", TextEncoding::Cp866},              // three bytes cut short
      {"\xED\xA0\x80", TextEncoding::Cp866},          // surrogate
      {"\xF8\x88\x80\x80\x80", TextEncoding::Cp866},  // five bytes
  };
  for (const auto& c : cases) {
    for (std::size_t at = 0; at < 24; ++at) {
      std::string bytes = "a\xD0\x96" "bcdefghijklmnopqrstuvwxyz";  // a Ж at the start, then ASCII
      bytes.insert(at + 3, c.bytes);
      EXPECT_EQ(ScanText(bytes).encoding, c.encoding) << "at " << at << ": " << testing::PrintToString(c.bytes);
    }
  }
}

TEST(TextEncoding, EncodeForTheFile) {
  struct Case {
    TextEncoding encoding;
    std::string utf8;
    std::string bytes;
    std::optional<char32_t> missing;
  };
  const Case cases[] = {
      {TextEncoding::Cp866, "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB8\xD0\xBD", "\xF0\xAB\xAA\xA8\xAD", std::nullopt},  // Ёлкин
      {TextEncoding::Cp866, "Krak\xC3\xB3w_Jan", "", U'\u00F3'},
      {TextEncoding::Cp866, "\xE4\xB8\x80", "", U'\u4E00'},
      {TextEncoding::Utf8, "Krak\xC3\xB3w_Jan", "Krak\xC3\xB3w_Jan", std::nullopt},
  };
  for (const auto& c : cases) {
    const EncodedText e = EncodeText(c.encoding, c.utf8);
    EXPECT_EQ(e.bytes, c.bytes) << c.utf8;
    EXPECT_EQ(e.missing, c.missing) << c.utf8;
  }
  EXPECT_EQ(CodePointName(U'\u00F3'), "U+00F3");
  EXPECT_EQ(CodePointName(U'\U0001F319'), "U+1F319");
}

TEST(TextEncoding, CutUtf8NeverSplitsACharacter) {
  const std::string s = "\xD0\x96\xC3\xB3z\xF0\x9F\x8C\x99";  // Ж ó z 🌙
  EXPECT_EQ(CutUtf8(s, 0), "");
  EXPECT_EQ(CutUtf8(s, 2), "\xD0\x96\xC3\xB3");
  EXPECT_EQ(CutUtf8(s, 4), s);
  EXPECT_EQ(CutUtf8(s, 9), s);
}

}  // namespace
}  // namespace nv::plat
