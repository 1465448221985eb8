// Access to the generated CP866 font tables (platform/vga_font_data.cpp).
#include "platform/vga_font.h"

namespace nv::plat {

const std::uint8_t* VgaGlyph16(std::uint8_t cp866) { return &font_data::kVga16[cp866 * kGlyph16Height]; }
const std::uint8_t* VgaGlyph8(std::uint8_t cp866) { return &font_data::kVga8[cp866 * kGlyph8Height]; }

}  // namespace nv::plat
