// Deciding a text file's encoding and line ending, and converting its lines for the screen
// and names for the file.
#include "platform/text_encoding.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/cp866.h"
#include "platform/text_fold.h"

namespace nv::plat {

namespace {

// Works out the byte order mark, encoding and line ending of a text in one pass. Feed takes the
// bytes in pieces of any length and carries its state from one piece to the next; Result then
// turns that state into a TextForm. ScanText and ScanTextFile are two ways of feeding the same
// scan. The remaining functions convert lines for the screen and names for the file.
constexpr std::size_t kReadPiece = 1 << 16;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

}  // namespace

void TextFormScan::Feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size() && seen_ + i < sizeof head_; ++i) head_[seen_ + i] = bytes[i];
  if (!endingSeen_ && !bytes.empty()) {
    if (const void* lf = std::memchr(bytes.data(), '\n', bytes.size())) {
      const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data());
      // A CR LF pair may be split between two pieces: after "ab\r", a piece that starts with "\n"
      // has no byte before the LF, so the CR is remembered from the last piece.
      const bool cr = at > 0 ? bytes[at - 1] == '\r' : lastWasCr_;
      ending_ = cr ? LineEnding::CrLf : LineEnding::Lf;
      endingSeen_ = true;
    }
    lastWasCr_ = bytes.back() == '\r';
  }
  seen_ += bytes.size();

  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* end = p + bytes.size();
  while (valid_ && p < end) {
    if (pending_ == 0) {
      // Runs of ASCII eight bytes at a time.
      while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        // A byte of 0x80 or more sets a high bit in the word; the bytes before it are then stepped
        // over one by one below.
        if (word & kHighBits) break;
        p += 8;
      }
      if (p == end) break;
      const unsigned char b = *p++;
      if (b < 0x80) continue;
      nonAscii_ = true;
      // Bounds for the next byte. Only the first continuation byte can have narrower ones, so they
      // are widened again after it: E0 80 fails because 80 is below A0.
      low_ = 0x80, high_ = 0xBF;
      if (b >= 0xC2 && b <= 0xDF) {
        pending_ = 1;
      } else if (b >= 0xE0 && b <= 0xEF) {
        pending_ = 2;
        if (b == 0xE0) low_ = 0xA0;   // no overlong forms
        if (b == 0xED) high_ = 0x9F;  // no surrogates
      } else if (b >= 0xF0 && b <= 0xF4) {
        pending_ = 3;
        if (b == 0xF0) low_ = 0x90;
        if (b == 0xF4) high_ = 0x8F;  // nothing beyond U+10FFFF
      } else {
        valid_ = false;
      }
    } else {
      const unsigned char b = *p++;
      if (b < low_ || b > high_) {
        valid_ = false;
      } else {
        --pending_;
        low_ = 0x80, high_ = 0xBF;
      }
    }
  }
}

TextForm TextFormScan::Result() const {
  TextForm form;
  form.bom = seen_ >= kUtf8Bom.size() && std::string_view(head_, sizeof head_) == kUtf8Bom;
  // A sequence cut off at the end leaves pending_ above 0 and rules out UTF-8. Pure ASCII is
  // reported as Cp866 too.
  form.encoding = valid_ && pending_ == 0 && nonAscii_ ? TextEncoding::Utf8 : TextEncoding::Cp866;
  form.ending = ending_;
  return form;
}

TextForm ScanText(std::string_view bytes) {
  TextFormScan scan;
  scan.Feed(bytes);
  return scan.Result();
}

std::optional<TextForm> ScanTextFile(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  TextFormScan scan;
  std::vector<char> buf(kReadPiece);
  for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), f)) > 0;) scan.Feed({buf.data(), n});
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  // After a read error the scan has seen only part of the file, so no form is given.
  if (failed) return std::nullopt;
  return scan.Result();
}

std::string ScreenText(TextEncoding encoding, std::string_view line) {
  if (encoding == TextEncoding::Cp866) return std::string(line);
  return NearestCp866(line);
}

std::string_view CutUtf8(std::string_view utf8, std::size_t chars) {
  std::size_t i = 0;
  // DecodeUtf8 moves i past the character it reads, so the cut falls between characters.
  for (std::size_t n = 0; n < chars && i < utf8.size(); ++n) cp866::DecodeUtf8(utf8, i);
  return utf8.substr(0, i);
}

EncodedText EncodeText(TextEncoding encoding, std::string_view utf8) {
  if (encoding == TextEncoding::Utf8) return {std::string(utf8), std::nullopt};
  EncodedText out;
  out.bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = cp866::DecodeUtf8(utf8, i);
    const auto b = cp866::FromUnicode(c);
    // All or nothing: the first character without a CP866 byte is returned and the bytes converted
    // so far are dropped.
    if (!b) return {std::string(), c};
    out.bytes.push_back(static_cast<char>(*b));
  }
  return out;
}

std::string CodePointName(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

}  // namespace nv::plat
