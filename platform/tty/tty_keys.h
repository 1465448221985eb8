// Decoding of what a terminal sends for the keys (xterm, rxvt and Linux-console escape
// sequences, UTF-8 characters) into the BIOS key codes of keys.h. Pure: bytes and the time
// they arrived go in, codes come out, so that a lone Esc can be told from the start of a
// sequence by the time that passes after it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace nv::plat {

// Modifier bits as xterm counts them (its modifier parameter minus 1).
inline constexpr int kModShift = 1, kModAlt = 2, kModCtrl = 4, kModMeta = 8;

// The grey keys; their codes plain, with Ctrl and with Alt (Shift gives the plain code).
enum class GreyKey { Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del };
key::Code GreyKeyCode(GreyKey k, int mods);
// F1..F12 with the modifiers (Alt before Ctrl before Shift, as the BIOS has no mixed codes).
key::Code FunctionKeyCode(int n, int mods);
// Alt with a typed character (Cyrillic letters by the key they sit on in the Russian layout).
key::Code AltOfChar(char32_t c);

class TtyKeyDecoder {
 public:
  // How long an unfinished sequence (a lone Esc above all) waits after its last byte for the
  // rest before it is taken as it stands: a lone Esc is then the Esc key.
  static constexpr std::int64_t kEscTimeoutMs = 40;

  // Takes the bytes read at nowMs and returns the keys they complete. An Esc older than the
  // timeout is given out as Esc before the new bytes are read.
  std::vector<key::Code> Feed(std::string_view bytes, std::int64_t nowMs);
  // Returns the keys that the passing of time completes (a lone Esc, a cut-off sequence).
  std::vector<key::Code> Expire(std::int64_t nowMs);
  // Whether bytes wait for more; then Deadline() is when Expire will give them out.
  bool Pending() const { return !pending_.empty(); }
  std::int64_t Deadline() const { return lastByteAt_ + kEscTimeoutMs; }

  // Replies of the terminal to queries (device attributes "ESC [ ? ... c", window sizes
  // "ESC [ 4 ; h ; w t"), without their leading "ESC [", in the order they came; string
  // replies (kitty's graphics answer "ESC _ G ... ESC \\", the version "ESC P > | ... ESC \\")
  // without the ESC and the terminator ("_Gi=31;OK", "P>|kitty(0.26)").
  std::vector<std::string> TakeReplies();

 private:
  void Drain(std::vector<key::Code>& out, bool force);
  std::string pending_;
  std::int64_t lastByteAt_ = 0;
  std::vector<std::string> replies_;
};

}  // namespace nv::plat
