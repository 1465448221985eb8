// The keys a closed window types.
#include "platform/window/window_close.h"

#include "platform/keys.h"

namespace nv::plat {

namespace {
std::vector<std::uint16_t>& Keys() {
  // Eight Esc leave the deepest menu, form or chart screen of nuvestra (Esc does nothing on
  // its main screen); Alt-X then ends it.
  static std::vector<std::uint16_t> keys = {key::Esc, key::Esc, key::Esc, key::Esc, key::Esc,
                                            key::Esc, key::Esc, key::Esc, key::AltX};
  return keys;
}
}  // namespace

void SetCloseKeys(std::vector<std::uint16_t> keys) {
  if (!keys.empty()) Keys() = std::move(keys);
}
const std::vector<std::uint16_t>& CloseKeys() { return Keys(); }

}  // namespace nv::plat
