// What a 9-pin ESC/P printer puts on paper for a byte stream: the page as a picture of 90 dots
// per inch across and 72 down (one pixel per dot of the 8-dot bit images), ink colour 0 on
// paper colour 15. Understands reset, the line spacings (ESC 3 n, ESC 2), bit images
// (ESC * m, ESC K), CR, LF and printed characters (10 per inch); a line longer than the
// paper (8.53 inches, so that the chart print's 768 columns of 90 dpi fit) goes on at the start
// of the next line.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"

namespace nv::plat {

Framebuffer RenderEscpPage(const std::vector<std::uint8_t>& bytes);

}  // namespace nv::plat
