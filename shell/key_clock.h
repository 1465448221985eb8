// The key wait of the main screen: the running date and time at row 2, column 31, and the
// screen blanking after about 100 seconds without a key.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/palette.h"

namespace nv::shell {

inline constexpr int kClockRow = 2, kClockCol = 31;
inline constexpr int kBlankAfterMs = 100000;  // about 100 seconds without a key
inline constexpr int kBlankedWaitMs = 1000;    // the longest wait for a key while blanked
inline constexpr std::uint8_t kBlankAttr = plat::palette::kCyanOnBlack;
inline constexpr std::uint8_t kVisibleClockAttr = plat::palette::kGreyOnBlack;  // where the screen's own would hide it

// " yyyy г MM мec dd д - HH ч. mm мин. ss с.  " cut to 40 characters (CP866).
std::string ClockText(const plat::DateTime& t);

// Waits for a key while writing the clock text (keeping the attributes on the screen) each time
// its second changes, sleeping in between; after 100 seconds without a key the screen is blanked
// until a key, then restored and the waiting keys discarded (once per call). Returns the key read.
std::uint16_t ReadKeyWithClock();

}  // namespace nv::shell
