// Deciding a text file's encoding and line ending, and converting its lines for the screen
// and names for the file.
#include "platform/files/text_encoding.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files/cp866.h"
#include "platform/files/regular_file.h"
#include "platform/files/text_fold.h"

namespace nv::plat {

namespace {

constexpr std::size_t kReadPiece = 1 << 16;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Eight bytes (the first at the lowest address) that start at a character's first byte: how
// many of them are whole ASCII and two-byte characters (8, or 7 when the last byte starts a
// character), or 0 when they hold anything else, valid or not, for the byte-wise check.
std::size_t TwoByteRun(std::uint64_t word) {
  if constexpr (std::endian::native != std::endian::little) return 0;
  const std::uint64_t top = word & kHighBits;                  // 1xxxxxxx
  const std::uint64_t bit6 = (word << 1) & kHighBits;
  const std::uint64_t bit5 = (word << 2) & kHighBits;
  const std::uint64_t continuation = top & ~bit6;              // 10xxxxxx
  const std::uint64_t lead = top & bit6;                       // 11xxxxxx
  if (lead & bit5) return 0;                                   // 111xxxxx: three or four bytes
  // C0 and C1 would be overlong: a lead must have one of its bits 1..4 set.
  const std::uint64_t payload = word & 0x1E1E1E1E1E1E1E1Eull;
  const std::uint64_t nonZero = (payload + 0x7F7F7F7F7F7F7F7Full) & kHighBits;
  if (lead & ~nonZero) return 0;
  const std::uint64_t lastLead = lead & (0x80ull << 56);
  if (((lead & ~lastLead) << 8) != continuation) return 0;  // each lead followed by one continuation
  return lastLead ? 7 : 8;
}

}  // namespace

void TextFormScan::Feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size() && seen_ + i < sizeof head_; ++i) head_[seen_ + i] = bytes[i];
  if (!endingSeen_ && !bytes.empty()) {
    if (const void* lf = std::memchr(bytes.data(), '\n', bytes.size())) {
      const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data());
      const bool cr = at > 0 ? bytes[at - 1] == '\r' : lastWasCr_;
      ending_ = cr ? LineEnding::CrLf : LineEnding::Lf;
      endingSeen_ = true;
    }
    lastWasCr_ = bytes.back() == '\r';
  }
  seen_ += bytes.size();

  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* end = p + bytes.size();
  // First the rest of a sequence that the last piece cut.
  for (; valid_ && pending_ > 0 && p < end; ++p) {
    if (*p < low_ || *p > high_) valid_ = false;
    --pending_;
    low_ = 0x80, high_ = 0xBF;
  }
  bool nonAscii = nonAscii_;
  while (valid_ && p < end) {
    // Eight bytes at a time while they are ASCII and two-byte characters (Cyrillic, accents).
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      if (!(word & kHighBits)) {
        p += 8;
        continue;
      }
      const std::size_t step = TwoByteRun(word);
      if (step == 0) break;
      nonAscii = true;
      p += step;
    }
    if (p == end) break;
    const unsigned char b = *p;
    if (b < 0x80) {
      ++p;
      continue;
    }
    nonAscii = true;
    std::uint8_t low = 0x80, high = 0xBF;
    int length;
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) low = 0xA0;   // no overlong forms
      if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
      valid_ = false;
      break;
    }
    const std::ptrdiff_t have = end - p;
    if (have < length) {  // the next piece holds the rest
      pending_ = length - 1;
      low_ = low, high_ = high;
      for (++p; valid_ && p < end; ++p) {
        if (*p < low_ || *p > high_) valid_ = false;
        --pending_;
        low_ = 0x80, high_ = 0xBF;
      }
      break;
    }
    bool ok = p[1] >= low && p[1] <= high;
    for (int k = 2; k < length; ++k) ok = ok && (p[k] & 0xC0) == 0x80;
    if (!ok) valid_ = false;
    p += length;
  }
  nonAscii_ = nonAscii;
}

TextForm TextFormScan::Result() const {
  TextForm form;
  form.bom = seen_ >= kUtf8Bom.size() && std::string_view(head_, sizeof head_) == kUtf8Bom;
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
  // A pipe or a device under the name would block or never end: only a regular file is read.
  OpenedFile opened = OpenRegularFile(path, kNoSizeLimit);
  if (!opened.Ok()) {
    errno = opened.error ? opened.error : EINVAL;
    return std::nullopt;
  }
  std::FILE* f = ::fdopen(opened.fd, "rb");
  if (!f) {
    ::close(opened.fd);
    return std::nullopt;
  }
  TextFormScan scan;
  std::vector<char> buf(kReadPiece);
  for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), f)) > 0;) scan.Feed({buf.data(), n});
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  return scan.Result();
}

std::string ScreenText(TextEncoding encoding, std::string_view line) {
  if (encoding == TextEncoding::Cp866) return std::string(line);
  return NearestCp866(line);
}

std::string_view CutUtf8(std::string_view utf8, std::size_t chars) {
  std::size_t i = 0;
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
