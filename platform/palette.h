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
// The same attribute with its blink bit (bit 7) set.
constexpr std::uint8_t Blinking(std::uint8_t attribute) { return static_cast<std::uint8_t>(attribute | 0x80); }
// The colours of an attribute: the foreground (0..15) and the background without the blink bit (0..7).
constexpr int ForegroundOf(std::uint8_t attribute) { return attribute & 0x0F; }
constexpr int BackgroundOf(std::uint8_t attribute) { return (attribute >> 4) & 0x07; }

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
inline constexpr std::uint8_t kBlackOnBlack = Attribute(Colour::Black, Colour::Black);        // 0x00
inline constexpr std::uint8_t kBlueOnBlack = Attribute(Colour::Blue, Colour::Black);          // 0x01
inline constexpr std::uint8_t kCyanOnBlack = Attribute(Colour::Cyan, Colour::Black);          // 0x03
inline constexpr std::uint8_t kGreyOnBlack = Attribute(Colour::LightGrey, Colour::Black);     // 0x07
inline constexpr std::uint8_t kYellowOnBlack = Attribute(Colour::Yellow, Colour::Black);      // 0x0E
inline constexpr std::uint8_t kGreenOnBlue = Attribute(Colour::Green, Colour::Blue);          // 0x12
inline constexpr std::uint8_t kCyanOnBlue = Attribute(Colour::Cyan, Colour::Blue);            // 0x13
inline constexpr std::uint8_t kLightCyanOnBlue = Attribute(Colour::LightCyan, Colour::Blue);  // 0x1B
inline constexpr std::uint8_t kBlueOnGreen = Attribute(Colour::Blue, Colour::Green);          // 0x21
inline constexpr std::uint8_t kCyanOnCyan = Attribute(Colour::Cyan, Colour::Cyan);            // 0x33
inline constexpr std::uint8_t kRedOnCyan = Attribute(Colour::Red, Colour::Cyan);              // 0x34
inline constexpr std::uint8_t kDarkGreyOnCyan = Attribute(Colour::DarkGrey, Colour::Cyan);    // 0x38
inline constexpr std::uint8_t kYellowOnCyan = Attribute(Colour::Yellow, Colour::Cyan);        // 0x3E
inline constexpr std::uint8_t kYellowOnMagenta = Attribute(Colour::Yellow, Colour::Magenta);  // 0x5E
inline constexpr std::uint8_t kRedOnGrey = Attribute(Colour::Red, Colour::LightGrey);         // 0x74
inline constexpr std::uint8_t kLightBlueOnGrey = Attribute(Colour::LightBlue, Colour::LightGrey);  // 0x79

// What the message box of an error or a refusal shows: its frame and text, and its title.
inline constexpr std::uint8_t kMessage = kYellowOnRed;
// The menu box's rows and its bar, the highlighted line of a menu or a list.
inline constexpr std::uint8_t kMenu = kBlackOnCyan;
inline constexpr std::uint8_t kMenuBar = kGreyOnRed;
// A line that warns or refuses below a screen's work (a notice, a failure, a refusal).
inline constexpr std::uint8_t kWarningLine = kYellowOnRed;
// The forms: a field's prompt and its value.
inline constexpr std::uint8_t kFormPrompt = kBlackOnGrey;
inline constexpr std::uint8_t kFormField = kYellowOnBlue;
// The key lines at the top and the bottom of a screen: the text, and the keys named in it.
inline constexpr std::uint8_t kKeyLineText = kBlackOnGrey;
inline constexpr std::uint8_t kKeyLineKey = kRedOnGrey;
// The record lists (the database, the events found): a line, the cursor, a marked line and the
// cursor on a marked line; and the hint below a list.
inline constexpr std::uint8_t kListLine = kYellowOnBlue;
inline constexpr std::uint8_t kListCursor = kWhiteOnRed;
inline constexpr std::uint8_t kListMarked = kWhiteOnCyan;
inline constexpr std::uint8_t kListMarkedCursor = kYellowOnMagenta;
inline constexpr std::uint8_t kHint = kYellowOnBlue;
// The screen as the terminal leaves it: light grey on black.
inline constexpr std::uint8_t kPlain = kGreyOnBlack;

}  // namespace palette

}  // namespace nv::plat
