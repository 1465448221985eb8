// What closing the window means to the program: the keys it then types, one each time the
// program waits for a key, over and over until the program ends. nuvestra's default backs out
// of whatever is open with Esc and then ends with Alt-X; a program that ends with another key
// (orbedit: F3 in its grid) sets its own.
#pragma once

#include <cstdint>
#include <vector>

namespace nv::plat {

void SetCloseKeys(std::vector<std::uint16_t> keys);
const std::vector<std::uint16_t>& CloseKeys();

}  // namespace nv::plat
