// The two encodings of the text files a user keeps: CP866 as the program has always written,
// and UTF-8 as modern editors write. A file is UTF-8 when all of it is valid UTF-8 and it
// holds characters beyond ASCII (a byte-order mark counts); otherwise it is CP866. One choice
// holds for the whole file, so that a file never mixes the two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nv::plat {

enum class TextEncoding { Cp866, Utf8 };
enum class LineEnding { CrLf, Lf };

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// What a file's bytes say about their encoding and line ending.
struct TextForm {
  TextEncoding encoding = TextEncoding::Cp866;
  LineEnding ending = LineEnding::CrLf;  // of the first line break; CR LF when there is none
  bool bom = false;                      // the file starts with the UTF-8 byte-order mark
};

// Reads a file's bytes in pieces of any size and decides its form at the end.
class TextFormScan {
 public:
  void Feed(std::string_view bytes);
  TextForm Result() const;

 private:
  std::uint64_t seen_ = 0;
  bool valid_ = true;       // no broken UTF-8 so far
  bool nonAscii_ = false;
  int pending_ = 0;         // continuation bytes still owed by the current sequence
  std::uint8_t low_ = 0x80, high_ = 0xBF;  // the range of the next continuation byte
  char head_[3]{};          // the first bytes, for the byte-order mark
  bool endingSeen_ = false;
  bool lastWasCr_ = false;
  LineEnding ending_ = LineEnding::CrLf;
};

TextForm ScanText(std::string_view bytes);
// The form of a file read to its end; nothing when it cannot be read. A missing file has
// nothing either (the caller knows a new file is CP866 with CR LF).
std::optional<TextForm> ScanTextFile(const std::filesystem::path& path);

// A line of a file in the form the screen shows (CP866): a UTF-8 line with what the code page
// lacks as the nearest letter or '?'.
std::string ScreenText(TextEncoding encoding, std::string_view line);

// UTF-8 text cut to at most `chars` characters (never inside a character).
std::string_view CutUtf8(std::string_view utf8, std::size_t chars);

// UTF-8 text in a file's encoding; for CP866 the first character the code page lacks is
// given instead and nothing is converted.
struct EncodedText {
  std::string bytes;
  std::optional<char32_t> missing;
};
EncodedText EncodeText(TextEncoding encoding, std::string_view utf8);

// "U+00F3" for a code point.
std::string CodePointName(char32_t c);

}  // namespace nv::plat
