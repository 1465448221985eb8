// Fuzz target: the terminal's bytes to key codes. The input is a run of chunks, each a header
// byte (its low 3 bits the length 0..7, the high 5 the milliseconds since the chunk before)
// and its bytes. Bytes that arrive together decode the same whether they come at once or one
// at a time; after the timeout nothing is left waiting.
#include "platform/tty/tty_keys.h"
#include "tools/fuzz/fuzz_support.h"

NV_FUZZ_TARGET(tty_keys) {
  using namespace nv;
  plat::TtyKeyDecoder timed, whole, byByte;
  std::vector<key::Code> timedKeys;
  std::int64_t now = 1000;
  std::string all;
  for (std::size_t i = 0; i < size;) {
    std::uint8_t header = data[i++];
    std::size_t length = std::min<std::size_t>(header & 7u, size - i);
    now += header >> 3;
    std::string_view chunk = fuzz::AsText(data + i, length);
    i += length;
    all += chunk;
    for (key::Code k : timed.Feed(chunk, now)) timedKeys.push_back(k);
    if (timed.Pending()) NV_FUZZ_CHECK(timed.Deadline() >= now);
  }
  for (key::Code k : timed.Expire(now + plat::TtyKeyDecoder::kEscTimeoutMs)) timedKeys.push_back(k);
  NV_FUZZ_CHECK(!timed.Pending());
  for (key::Code k : timedKeys) NV_FUZZ_CHECK(k != 0);

  // Everything at one moment: the split does not matter.
  std::vector<key::Code> wholeKeys = whole.Feed(all, 5), byteKeys;
  for (char c : all)
    for (key::Code k : byByte.Feed(std::string_view(&c, 1), 5)) byteKeys.push_back(k);
  NV_FUZZ_CHECK(wholeKeys == byteKeys);
  NV_FUZZ_CHECK(whole.Pending() == byByte.Pending());
  NV_FUZZ_CHECK(whole.TakeReplies() == byByte.TakeReplies());
  std::vector<key::Code> a = whole.Expire(5 + plat::TtyKeyDecoder::kEscTimeoutMs),
                         b = byByte.Expire(5 + plat::TtyKeyDecoder::kEscTimeoutMs);
  NV_FUZZ_CHECK(a == b && !whole.Pending() && !byByte.Pending());
  return 0;
}
