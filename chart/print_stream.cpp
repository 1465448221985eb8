// The ESC/P stream of a printout: the bit-image rows of the screen picture and the position
// listing with its glyphs, built as bytes without any output.
#include "chart/print_stream.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "chart/aspects_catalogue.h"
#include "chart/fixed_stars.h"
#include "chart/orb_table.h"
#include "chart/print_glyphs.h"
#include "engine/angles.h"
#include "engine/chart_slot.h"
#include "engine/solver_motion.h"

using nv::engine::Ascendant, nv::engine::AspectPhase, nv::engine::AspectPhaseResult,
      nv::engine::ChartOptions, nv::engine::ChartSlot, nv::engine::Fold,
      nv::engine::House2, nv::engine::House3, nv::engine::House5, nv::engine::House6,
      nv::engine::Jupiter, nv::engine::Mars, nv::engine::Mercury, nv::engine::Moon,
      nv::engine::MotionState, nv::engine::Nadir, nv::engine::Neptune, nv::engine::NormalizeAngle,
      nv::engine::NorthNode, nv::engine::NotComputed, nv::engine::Pluto, nv::engine::Saturn,
      nv::engine::Sun, nv::engine::Uranus, nv::engine::Venus, nv::engine::kObjectCount;

namespace nv::chart {

namespace {

constexpr std::uint8_t kEsc = 27;
constexpr std::string_view kLineEnd = "\r\n";

// The screen picture.
constexpr int kPictureColumns = 768;            // ESC * 6 0 3: 768 columns of mode 6 (90 dpi)
constexpr std::uint8_t kPictureMode = 6;
constexpr int kPictureDots = 495;               // dot rows of the picture
constexpr int kPictureDotsStretched = 500;      // ... when the correction is negative
constexpr int kPinsPerRow = 8;                  // one bit-image row prints 8 dot rows
constexpr std::uint8_t kPictureLineSpacing = 24;  // 24/216 inch = 8 dots of 1/72 inch

// The listing.
constexpr int kLeadingBlanks = 5;
constexpr int kGlyphGap = 3;                    // empty columns around the object's glyph
constexpr int kAfterItem = 15;                  // empty columns after a position or an aspect
constexpr int kLeadingLineEnds = 4;
constexpr int kMinutesPerSign = 30 * 60;
constexpr int kMinutesPerCircle = 360 * 60;

// The listed objects in the order of the listing, and the line each one is printed on: the
// planets one per line, the ascendant, the IC and the node together, the cusp of house 2 alone,
// the cusps of houses 3, 5 and 6 together.
struct ListedRow {
  int object;
  int line;
};
constexpr ListedRow kListed[] = {
    {Sun, 0},    {Moon, 1},    {Mercury, 2}, {Venus, 3},      {Mars, 4},    {Jupiter, 5},
    {Saturn, 6}, {Uranus, 7},  {Neptune, 8}, {Pluto, 9},      {Ascendant, 10}, {Nadir, 10},
    {NorthNode, 10}, {House2, 11}, {House3, 12}, {House5, 12}, {House6, 12},
};
constexpr int kLastLine = 12;  // its line end is the final one of the listing

void Put(PrintJob& job, std::initializer_list<std::uint8_t> bytes) { job.bytes.insert(job.bytes.end(), bytes); }
void Put(PrintJob& job, std::string_view text) { job.bytes.insert(job.bytes.end(), text.begin(), text.end()); }

// ESC K n 0 and the n columns.
template <std::size_t N>
void PutColumns(PrintJob& job, const std::array<std::uint8_t, N>& columns) {
  Put(job, {kEsc, 'K', static_cast<std::uint8_t>(N), 0});
  job.bytes.insert(job.bytes.end(), columns.begin(), columns.end());
}
void PutEmptyColumns(PrintJob& job, int n) {
  Put(job, {kEsc, 'K', static_cast<std::uint8_t>(n), 0});
  job.bytes.insert(job.bytes.end(), static_cast<std::size_t>(n), std::uint8_t{0});
}

// Degrees and minutes within the sign, 5 wide ("25.07", " 5.07"), and the sign; rounded to the
// whole minute, 29°59'40" becomes 0.00 of the next sign.
std::string PositionText(double longitude, int& sign) {
  const long total = std::lround(NormalizeAngle(longitude) * 60.0) % kMinutesPerCircle;
  sign = static_cast<int>(total / kMinutesPerSign);
  const long inSign = total % kMinutesPerSign;
  char text[16];
  std::snprintf(text, sizeof text, "%2ld.%02ld", inSign / 60, inSign % 60);
  return text;
}

void PutListedObject(PrintJob& job, const ListedObject& o) {
  Put(job, std::string(kLeadingBlanks, ' '));
  PutEmptyColumns(job, kGlyphGap);
  PutColumns(job, PrinterGlyphColumns(ObjectPrinterGlyphNumber(o.object)));
  PutEmptyColumns(job, kGlyphGap);
  job.pauses.push_back(job.bytes.size());
  Put(job, "-");
  int sign = 0;
  Put(job, PositionText(o.longitude, sign));
  if (o.retrograde) Put(job, "R");
  if (o.star) Put(job, "*");
  PutColumns(job, PrinterGlyphColumns(SignPrinterGlyphNumber(sign)));
  PutEmptyColumns(job, kAfterItem);
  for (const ListedAspect& a : o.aspects) {
    PutColumns(job, AspectPrinterGlyph(a.kind));
    if (a.phaseKnown)
      PutColumns(job, ExactnessMarkColumns(a.exactness, a.applying));
    else
      PutEmptyColumns(job, kExactnessMarkWidth);
    PutColumns(job, PrinterGlyphColumns(ObjectPrinterGlyphNumber(a.object)));
    PutEmptyColumns(job, kAfterItem);
  }
}

int LineOf(int object) {
  for (const ListedRow& r : kListed)
    if (r.object == object) return r.line;
  return kLastLine;
}

}  // namespace

bool IsListedObject(int object) { return ObjectPrinterGlyphNumber(object) != 0; }

int AspectExactness(double lonA, double lonB, double angle, double orb) {
  double dev = 0;
  if (angle == kAntiscionAngle) {
    dev = Fold(180.0 - lonA - lonB);
    orb = 1.0;
  } else if (angle == kContraAntiscionAngle) {
    dev = Fold(-lonA - lonB);
    orb = 1.0;
  } else {
    dev = std::fabs(Fold(lonA - lonB) - angle);
  }
  if (dev < orb / 16) return 3;
  if (dev < orb / 4) return 2;
  return 1;
}

std::vector<ListedObject> CollectListing(const ChartSlot& s, const AspectMatrix& matrix, const OrbTable& orbs,
                                         const ChartOptions& options) {
  auto listed = [&](int o) {
    const auto i = static_cast<std::size_t>(o);
    return IsListedObject(o) && s.ObjectOn[i] != 0 && s.Position[i] != NotComputed;
  };
  std::vector<ListedObject> listing;
  for (const ListedRow& row : kListed) {
    const int i = row.object;
    if (!listed(i)) continue;
    ListedObject o;
    o.object = i;
    o.longitude = s.Position[static_cast<std::size_t>(i)];
    if (i >= Mercury && i <= Pluto) o.retrograde = MotionState(i, s, options).retrograde;
    o.star = StarConjunction(s.EpochT, o.longitude).Star != 0;
    for (int j = 0; j < kObjectCount; ++j) {
      const int kind = matrix[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      if (kind < 1 || kind > kAspectKinds || !listed(j)) continue;
      const double angle = AspectKindOf(kind).Angle;
      ListedAspect a;
      a.kind = kind;
      a.object = j;
      const AspectPhaseResult phase = AspectPhase(s, i, j, angle, options);
      a.phaseKnown = phase.moving;
      a.applying = phase.applying;
      a.exactness = AspectExactness(o.longitude, s.Position[static_cast<std::size_t>(j)], angle, PairOrb(orbs, kind, i, j));
      o.aspects.push_back(a);
    }
    listing.push_back(std::move(o));
  }
  return listing;
}

int ScreenRowOfDot(int dot, int correction) {
  if (correction > 0) return dot - dot / correction;
  if (correction < 0) return dot + dot / -correction;
  return dot;
}

void AppendScreenPicture(PrintJob& job, const plat::Framebuffer& screen, int correction) {
  Put(job, {kEsc, '@'});
  Put(job, {kEsc, '3', kPictureLineSpacing});
  const int height = correction < 0 ? kPictureDotsStretched : kPictureDots;
  for (int y = 0; y < height; y += kPinsPerRow) {
    Put(job, {kEsc, '*', kPictureMode, kPictureColumns % 256, kPictureColumns / 256});
    for (int i = 0; i < kPictureColumns; ++i) {
      std::uint8_t column = 0;
      for (int k = 0; k < kPinsPerRow; ++k)
        if (screen.Get(ScreenColumnOfDot(i), ScreenRowOfDot(y + k, correction)) != 0)
          column = static_cast<std::uint8_t>(column | (0x80 >> k));
      job.bytes.push_back(column);
    }
    Put(job, kLineEnd);
  }
}

void AppendPositionListing(PrintJob& job, const std::vector<ListedObject>& listing) {
  for (int n = 0; n < kLeadingLineEnds; ++n) Put(job, kLineEnd);
  Put(job, {kEsc, '2'});
  for (std::size_t n = 0; n < listing.size(); ++n) {
    PutListedObject(job, listing[n]);
    // A line ends after the last object of its line (the last line ends with the listing).
    const int line = LineOf(listing[n].object);
    const bool lineDone = n + 1 == listing.size() || LineOf(listing[n + 1].object) != line;
    if (lineDone && line != kLastLine) Put(job, kLineEnd);
  }
  Put(job, kLineEnd);
}

PrintJob BuildPrintJob(const plat::Framebuffer& screen, const ChartSlot& chart, const AspectMatrix& matrix,
                       const OrbTable& orbs, const PrintSettings& print, const ChartOptions& options) {
  PrintJob job;
  const int mode = print.Mode;
  if (mode == 0 || mode == 1) AppendScreenPicture(job, screen, print.Offset);
  if (mode == 1 || mode == 2) AppendPositionListing(job, CollectListing(chart, matrix, orbs, options));
  return job;
}

}  // namespace nv::chart
