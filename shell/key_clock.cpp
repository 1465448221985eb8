// ReadKeyWithClock and the text of the clock.
#include "shell/key_clock.h"

#include <cstdio>

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/palette.h"
#include "platform/text_screen.h"

namespace nv::shell {

namespace {
constexpr std::size_t kClockTextMax = 40;

std::string TwoDigits(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v % 100);
  return buf;
}

// The milliseconds from a clock reading of t to the clock's next second. The reading is cut to
// hundredths: waiting for the rest of them never wakes before the change.
int MsToNextSecond(const plat::DateTime& t) {
  constexpr int kMsPerHundredth = 10, kHundredthsPerSecond = 100;
  return (kHundredthsPerSecond - t.hundredths) * kMsPerHundredth;
}

void BlankUntilKey() {
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  plat::FillRect(1, 1, plat::kCols, plat::kRows, ' ', kBlankAttr);
  while (!plat::KeyPressed()) plat::WaitForKey(kBlankedWaitMs);
  if (saved) plat::RestoreRect(*saved);
  plat::FlushKeys();  // the key that woke the screen only restores it
}
// Writes the clock keeping the attributes on the screen; where they would hide it (black on
// black, as over the cleared work area) it is written in light grey on black.
void WriteClock(const std::string& text) {
  plat::FastWriteKeepAttr(text, kClockRow, kClockCol);
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    const plat::Cell& cell = plat::Screen().at(kClockRow, kClockCol + i);
    if (plat::ForegroundOf(cell.attr) == plat::BackgroundOf(cell.attr))
      plat::ChangeAttribute(1, kClockRow, kClockCol + i, kVisibleClockAttr);
  }
}
}  // namespace

std::string ClockText(const plat::DateTime& t) {
  char year[16];
  std::snprintf(year, sizeof year, "%04d", t.year);
  std::string s = " ";
  s += year;
  s += " г "_cp;
  s += TwoDigits(t.month);
  s += " мec "_cp;  // the e and c are Latin letters
  s += TwoDigits(t.day);
  s += " д - "_cp;
  s += TwoDigits(t.hour);
  s += " ч. "_cp;
  s += TwoDigits(t.minute);
  s += " мин. "_cp;
  s += TwoDigits(t.second);
  s += " с.  "_cp;
  if (s.size() > kClockTextMax) s.resize(kClockTextMax);
  return s;
}

std::uint16_t ReadKeyWithClock() {
  const std::int64_t start = plat::ClockMs();
  bool blanked = false;
  for (;;) {
    const plat::DateTime now = plat::LocalNow();
    WriteClock(ClockText(now));
    if (plat::KeyPressed()) break;
    plat::WaitForKey(MsToNextSecond(now));  // a key ends the wait at once
    if (!blanked && plat::ClockMs() - start >= kBlankAfterMs) {
      blanked = true;
      BlankUntilKey();
    }
  }
  return plat::ReadKey();
}

}  // namespace nv::shell
