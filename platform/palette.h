// The text screen's attributes by name: a cell's attribute is its background colour times 16
// plus its foreground colour (the PC's 16 colours; bit 7 blinks). The names the widgets and
// screens share are here; a screen's own shades stay beside its drawing.
#pragma once

#include <cstdint>

namespace nv::plat {

enum class Colour : std::uint8_t {
  Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGrey,
  DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White
};

// The attribute of foreground on background.
constexpr std::uint8_t Attribute(Colour foreground, Colour background) {
  return static_cast<std::uint8_t>(static_cast<int>(background) * 16 + static_cast<int>(foreground));
}

namespace palette {

inline constexpr std::uint8_t kYellowOnRed = Attribute(Colour::Yellow, Colour::Red);          // 0x4E
inline constexpr std::uint8_t kCyanOnRed = Attribute(Colour::Cyan, Colour::Red);              // 0x43
inline constexpr std::uint8_t kLightGreenOnRed = Attribute(Colour::LightGreen, Colour::Red);  // 0x4A
inline constexpr std::uint8_t kWhiteOnRed = Attribute(Colour::White, Colour::Red);            // 0x4F
inline constexpr std::uint8_t kBlackOnRed = Attribute(Colour::Black, Colour::Red);            // 0x40
inline constexpr std::uint8_t kBlackOnCyan = Attribute(Colour::Black, Colour::Cyan);          // 0x30
inline constexpr std::uint8_t kWhiteOnBlue = Attribute(Colour::White, Colour::Blue);          // 0x1F
inline constexpr std::uint8_t kBlackOnGrey = Attribute(Colour::Black, Colour::LightGrey);     // 0x70
inline constexpr std::uint8_t kYellowOnGrey = Attribute(Colour::Yellow, Colour::LightGrey);   // 0x7E
inline constexpr std::uint8_t kGreyOnRed = Attribute(Colour::LightGrey, Colour::Red);         // 0x47
inline constexpr std::uint8_t kBlueOnCyan = Attribute(Colour::Blue, Colour::Cyan);            // 0x31
inline constexpr std::uint8_t kWhiteOnGreen = Attribute(Colour::White, Colour::Green);        // 0x2F
inline constexpr std::uint8_t kBlackOnGreen = Attribute(Colour::Black, Colour::Green);        // 0x20
inline constexpr std::uint8_t kYellowOnBlue = Attribute(Colour::Yellow, Colour::Blue);        // 0x1E
inline constexpr std::uint8_t kWhiteOnCyan = Attribute(Colour::White, Colour::Cyan);          // 0x3F
inline constexpr std::uint8_t kWhiteOnGrey = Attribute(Colour::White, Colour::LightGrey);     // 0x7F
inline constexpr std::uint8_t kBlueOnGrey = Attribute(Colour::Blue, Colour::LightGrey);       // 0x71
inline constexpr std::uint8_t kWhiteOnBlack = Attribute(Colour::White, Colour::Black);        // 0x0F

// What the message box of an error or a refusal shows: its frame and text, and its title.
inline constexpr std::uint8_t kMessage = kYellowOnRed;
// The menu box's rows and its bar.
inline constexpr std::uint8_t kMenu = kBlackOnCyan;
inline constexpr std::uint8_t kMenuBar = kGreyOnRed;

}  // namespace palette

}  // namespace nv::plat
