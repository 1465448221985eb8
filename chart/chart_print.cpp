// The ESC/P stream of a print of the chart screen.
#include "chart/chart_print.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "chart/aspects.h"
#include "chart/fixed_stars.h"
#include "engine/packed.h"
#include "engine/solver_motion.h"
#include "engine/settings.h"
#include "platform/console.h"
#include "platform/escp_page.h"
#include "platform/framebuffer.h"
#include "platform/printer.h"
#include "platform/screen_dump.h"

namespace nv {

namespace {
// Builds a print job as one byte vector: the picture, the position listing or both, sent to the
// printer and then rendered as a page image from the same bytes. The picture samples the
// framebuffer in bands of eight dot rows. The listing reads slot 1 and the matrix handed to it, so
// the matrix must already have been built from that slot for the aspects to match the positions.
constexpr std::uint8_t ESC = 27;
constexpr int kPictureColumns = 768;  // ESC * 6 with nL = 0, nH = 3
constexpr int kPictureDots = 495, kPictureDotsRaised = 500;  // rows printed; the second when c < 0
constexpr int kGlyphColumns = 9, kMarkColumns = 7;

using Column9 = std::array<std::uint8_t, kGlyphColumns>;
constexpr Column9 kPrinterGlyphs[] = {
#include "chart/printer_glyph_table.inc"
};
constexpr int kObjectAndSignGlyphs = 29;

// Exactness marks by exactness 1..3: separating, applying.
constexpr std::uint8_t kMarks[3][2][kMarkColumns] = {
    {{0x00, 0x04, 0x02, 0xFF, 0x02, 0x04, 0x00}, {0x00, 0x20, 0x40, 0xFF, 0x40, 0x20, 0x00}},
    {{0x00, 0x14, 0x12, 0xFF, 0x12, 0x14, 0x00}, {0x00, 0x28, 0x48, 0xFF, 0x48, 0x28, 0x00}},
    {{0x00, 0x54, 0x52, 0xFF, 0x52, 0x54, 0x00}, {0x00, 0x2A, 0x4A, 0xFF, 0x4A, 0x2A, 0x00}},
};

// The printer glyph number of each listed object (0 for objects that are not listed).
constexpr int kGlyphOfObject[kObjectCount] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10,  // Sun .. Pluto
    11, 0, 14, 0,                   // ascendant, (descendant), IC as IV, (MC)
    17, 0,                          // ascending node, (descending node)
    12, 13, 15, 16,                 // cusps of houses 2, 3, 5, 6 as II, III, V, VI
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

void Append(PrinterBytes& out, std::initializer_list<std::uint8_t> bytes) { out.insert(out.end(), bytes); }
void LineEnd(PrinterBytes& out) { Append(out, {'\r', '\n'}); }
void Text(PrinterBytes& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }
// The high byte of the column count is fixed at 0, so n must stay below 256.
void BitImage(PrinterBytes& out, const std::uint8_t* columns, int n) {
  Append(out, {ESC, 'K', static_cast<std::uint8_t>(n), 0});
  out.insert(out.end(), columns, columns + n);
}
void EmptyColumns(PrinterBytes& out, int n) {
  Append(out, {ESC, 'K', static_cast<std::uint8_t>(n), 0});
  out.insert(out.end(), static_cast<std::size_t>(n), 0);
}
void Put(PrinterBytes& out, const PrinterBytes& part) { out.insert(out.end(), part.begin(), part.end()); }

// The screen row printed as dot row d.
int ScreenRow(int d, int c) {
  // With c = 5, dots 4 and 5 both read row 4, which stretches the picture; with c = -5, dot 4
  // reads row 4 and dot 5 reads row 6, so row 5 is skipped.
  if (c > 0) return d - d / c;
  if (c < 0) return d + d / (-c);
  return d;
}

bool Listed(int object) { return object < kObjectCount && kGlyphOfObject[object] != 0; }
}  // namespace

PrinterBytes PrinterGlyph(int n) {
  PrinterBytes out;
  // A number outside the table leaves the result empty, so the caller adds nothing to the stream.
  if (n >= 1 && n <= kObjectAndSignGlyphs) BitImage(out, kPrinterGlyphs[n - 1].data(), kGlyphColumns);
  return out;
}

PrinterBytes PrinterAspectGlyph(int kind) {
  PrinterBytes out;
  // Aspect glyphs follow the 29 object and sign glyphs in the table: kind 1 is at index 29, kind
  // 21 at index 49.
  if (kind >= 1 && kind <= kAspectKinds) BitImage(out, kPrinterGlyphs[kObjectAndSignGlyphs + kind - 1].data(), kGlyphColumns);
  return out;
}

PrinterBytes ExactnessMark(int exactness, bool applying) {
  PrinterBytes out;
  if (exactness >= 1 && exactness <= 3) BitImage(out, kMarks[exactness - 1][applying ? 1 : 0], kMarkColumns);
  return out;
}

// Does not test whether the aspect holds: a deviation beyond the orb still gives 1. With an angle
// of 120, an orb of 8 and longitudes 10 and 131, the deviation is 1, under 8/4 but not under 8/16,
// so the result is 2.
int AspectExactness(int kind, double lonA, double lonB, double orb) {
  const double angle = AspectKindOf(kind).Angle;
  double dev = 0;
  if (angle == kAntiscionAngle) {
    // The reflection compares the mirrored first longitude with the second: 100 mirrors to 80. The
    // orb passed in is replaced by 1°, so the limits become 1/16° and 1/4°.
    dev = ArcBetween(180.0 - lonA, lonB);
    orb = 1.0;
  } else if (angle == kContraAntiscionAngle) {
    dev = ArcBetween(-lonA, lonB);
    orb = 1.0;
  } else {
    dev = std::fabs(ArcBetween(lonA, lonB) - angle);
  }
  if (dev < orb / 16) return 3;
  if (dev < orb / 4) return 2;
  return 1;
}

PrinterBytes ScreenPictureBytes(const plat::Framebuffer& screen, int c) {
  PrinterBytes out;
  // Eight dots at 1/72 inch are exactly 24/216 inch, so the bands join without gaps.
  Append(out, {ESC, '@', ESC, '3', 24});
  const int height = c < 0 ? kPictureDotsRaised : kPictureDots;
  // Whole bands are printed, so 495 rows become 62 bands (496 rows) and 500 become 63 (504 rows).
  for (int y = 0; y < height; y += 8) {
    Append(out, {ESC, '*', 6, 0, 3});
    for (int i = 0; i < kPictureColumns; ++i) {
      const int x = i - i / 5;  // 5 dots for 4 pixels across
      std::uint8_t byte = 0;
      // Bit 7 is the top dot of the band; every nonzero colour prints as a dot.
      for (int k = 0; k < 8; ++k)
        if (screen.Get(x, ScreenRow(y + k, c)) != 0) byte = static_cast<std::uint8_t>(byte | (0x80 >> k));
      out.push_back(byte);
    }
    LineEnd(out);
  }
  return out;
}

PrinterBytes PositionListingBytes(const AspectMatrix& m) {
  PrinterBytes out;
  for (int n = 0; n < 4; ++n) LineEnd(out);
  // The line ends above come before this change to 1/6 inch spacing, so after a picture they still
  // feed by its 24/216 inch.
  Append(out, {ESC, '2'});
  const ChartSlot& s = ChartSlots()[1];
  for (int i = 0; i < kObjectCount - 1; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    // An object whose ObjectOn is neither 0 nor 1 still gets an entry, but the matrix builders
    // give it no aspects.
    if (s.ObjectOn[ii] == 0 || !Listed(i) || s.Position[ii] == NotComputed) continue;
    Text(out, "     ");
    EmptyColumns(out, 3);
    Put(out, PrinterGlyph(kGlyphOfObject[i]));
    EmptyColumns(out, 3);
    plat::Delay(100);
    Text(out, "-");
    char pos[16];
    std::snprintf(pos, sizeof pos, "%5.2f", DecimalToPacked(std::fmod(s.Position[ii], 30.0)));
    Text(out, pos);
    std::uint8_t state = 0;
    bool retrograde = false;
    if (i >= Mercury && i <= Pluto && MotionState(i, 1, state, retrograde) && retrograde) Text(out, "R");
    if (StarConjunction(1, s.Position[ii]).Star != 0) Text(out, "*");
    // Glyph 18 is the first sign: longitude 45.5 gives 18 + 1 = 19, the second sign.
    Put(out, PrinterGlyph(18 + static_cast<int>(s.Position[ii] / 30.0)));
    EmptyColumns(out, 15);
    for (int j = 0; j < kObjectCount; ++j) {
      const auto jj = static_cast<std::size_t>(j);
      const int kind = m[ii][jj];
      if (kind == 0 || s.ObjectOn[jj] == 0 || !Listed(j)) continue;
      Put(out, PrinterAspectGlyph(kind));
      bool applying = false;
      // When the phase cannot be told, a blank of the mark's width keeps the following glyphs in
      // line.
      if (AspectPhase(1, i, j, AspectKindOf(kind).Angle, applying))
        Put(out, ExactnessMark(AspectExactness(kind, s.Position[ii], s.Position[jj], PairOrb(kind, i, j)), applying));
      else
        EmptyColumns(out, kMarkColumns);
      Put(out, PrinterGlyph(kGlyphOfObject[j]));
      EmptyColumns(out, 15);
    }
    // Planets take a line each. The ascendant and IC run on to the node's line, and the cusps
    // after House2 share the line closed after the loop.
    if (i <= Pluto || i == NorthNode || i == House2) LineEnd(out);
  }
  LineEnd(out);
  plat::FlushKeys();
  return out;
}

void PrintChartScreen() {
  const Settings& set = TheSettings();
  if (set.PrinterCheck && !plat::PrinterReady()) {
    plat::Tone(1000, 1000);
    return;
  }
  PrinterBytes out;
  if (set.PrintMode == 0 || set.PrintMode == 1) Put(out, ScreenPictureBytes(plat::Graphics(), set.PrintOffset));
  if (set.PrintMode == 1 || set.PrintMode == 2) Put(out, PositionListingBytes(TheAspectMatrix()));
  if (!plat::SendToPrinter(out)) plat::Tone(1000, 1000);
  // The page image is written even when sending failed, but not after the early return above.
  plat::WritePng(plat::PrinterPagePath(), plat::RenderEscpPage(out));
}

}  // namespace nv
