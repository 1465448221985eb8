// Numbers, cells, critical degrees, aspect marks and the "ЦТ" mark of the Hoff table.
#include "chart/hoff_table.h"

#include <cmath>
#include <cstdlib>

#include "chart/aspects_geometry.h"

using nv::engine::Moon, nv::engine::NorthNode, nv::engine::SouthNode, nv::engine::kObjectCount;

namespace nv::chart {

namespace {

// Rows of HomeNumbers, indexed by table row.
constexpr std::array<int, kHoffRows> kNaturalHouses = {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3};
constexpr std::array<int, kHoffRows> kHomeSignsRetrograde = {4, 5, 3, 2, 1, 12, 11, 10, 9, 8, 2, 3};
constexpr std::array<int, kHoffRows> kHomeSignsDirect = {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3};

constexpr int kZodiacNumberA = 0, kZodiacNumberB = 2;
constexpr int kFirstPlanetRow = 2, kLastPlanetRow = 9;  // Mercury .. Pluto
constexpr int kSunRow = 1;

// Degrees 28, 29 and 30 of a sign (the first degree counted as 1) are critical.
constexpr int kFirstCriticalDegree = 28;
// A shifted number is kept only when the row then counts this many cells of 0 or 6.
constexpr int kKeepShiftZeroSix = 4;
// Below this many cells of 0 or 6 a row gets no "ЦТ" mark.
constexpr int kCtZeroSixMinimum = 3;
constexpr int kCtTotalOffset = 100;

// The aspects of the table, tried in this order, and their orb.
constexpr std::array<double, 5> kHoffAspectAngles = {0, 60, 90, 120, 180};
constexpr double kHoffAspectOrb = 3.0;

struct CtRange {
  int tLow, tHigh, sLow, sHigh;
};
constexpr std::array<CtRange, 9> kCtRanges = {{
    {36, 69, 11, 13},
    {160, 175, 19, 21},
    {177, 180, 22, 24},
    {176, 179, 21, 23},
    {180, 185, 22, 24},
    {186, 190, 23, 25},
    {191, 195, 24, 26},
    {196, 204, 26, 28},
    {205, 210, 28, 30},
}};

int SignOfLongitude(double x) { return static_cast<int>(std::trunc(ReduceDegrees(x) / 30.0)) + 1; }
// 1→8, 2→7, …, 8→1, 9→12, …, 12→9.
int MirrorSign(int n) { return ((8 - n) % 12 + 12) % 12 + 1; }
int NextNumber(int n) { return n % 12 + 1; }
int PreviousNumber(int n) { return n <= 1 ? 12 : n - 1; }
bool IsZeroOrSix(int cell) { return cell == 0 || cell == 6; }

bool Critical(double x) {
  const int degree = static_cast<int>(std::trunc(ReduceDegrees(x))) % 30 + 1;
  return degree >= kFirstCriticalDegree;
}

void FillPasses(HoffWork& w, const HoffPass& a, const HoffPass& b) {
  for (int i = 0; i < kHoffRows; ++i) {
    HoffRow& r = w.Rows[i];
    r.PosA = a.Position[i];
    r.DirectA = i == kHoffZodiacRow || a.Direct[i];
    if (w.Scheme == kHoffTransit) {
      r.PosB = b.Position[i];
      r.DirectB = i == kHoffZodiacRow || b.Direct[i];
    }
  }
}

void AssignNumbers(HoffWork& w, const HoffPass& a) {
  for (int i = 0; i < kHoffRows; ++i) {
    HoffRow& r = w.Rows[i];
    if (i == kHoffZodiacRow) continue;
    switch (w.Scheme) {
      case kHoffZodiacal:
        r.NumberA = SignOfLongitude(r.PosA);
        r.NumberB = r.DirectA ? kHomeSignsDirect[i] : kHomeSignsRetrograde[i];
        break;
      case kHoffEarthly:
        r.NumberA = a.House[i];
        r.NumberB = kNaturalHouses[i];
        break;
      default:
        r.NumberA = SignOfLongitude(r.PosA);
        r.NumberB = SignOfLongitude(r.PosB);
        if (r.DirectA != r.DirectB) r.NumberB = MirrorSign(r.NumberB);
        break;
    }
  }
  // With the Sun in the fourth or the tenth sign the retrograde planets are mirrored.
  const int sun = w.Rows[kSunRow].NumberA;
  if (w.Scheme != kHoffEarthly && (sun == 4 || sun == 10)) {
    for (int i = kFirstPlanetRow; i <= kLastPlanetRow; ++i) {
      HoffRow& r = w.Rows[i];
      if (r.DirectA) continue;
      r.NumberA = MirrorSign(r.NumberA);
      if (w.Scheme == kHoffZodiacal) r.NumberB = MirrorSign(r.NumberB);
    }
  }
  w.Rows[kHoffZodiacRow].NumberA = kZodiacNumberA;
  w.Rows[kHoffZodiacRow].NumberB = kZodiacNumberB;
}

int Cell(const HoffWork& w, int i, int j) {
  if (i == j) return 0;
  if (i == kHoffZodiacRow || j == kHoffZodiacRow) {
    const HoffRow& k = w.Rows[i == kHoffZodiacRow ? j : i];
    return SignDistance(k.NumberA, k.NumberB);
  }
  const HoffRow& ri = w.Rows[i];
  const HoffRow& rj = w.Rows[j];
  return std::abs(SignDistance(ri.NumberA, rj.NumberA) - SignDistance(ri.NumberB, rj.NumberB));
}

void ComputeHoffCells(HoffWork& w) {
  w.Total = 0;
  for (int i = 0; i < kHoffRows; ++i) {
    HoffRow& r = w.Rows[i];
    r.RowSum = 0;
    r.ZeroSixCount = 0;
    for (int j = 0; j < kHoffRows; ++j) {
      const int c = Cell(w, i, j);
      r.Cells[j] = static_cast<std::uint8_t>(c);
      r.RowSum += c;
      if (IsZeroOrSix(c)) r.ZeroSixCount += (i != kHoffZodiacRow && j == kHoffZodiacRow) ? 2 : 1;
    }
    if (i == kHoffZodiacRow) r.ZeroSixCount += 1 + (IsZeroOrSix(r.Cells[kHoffNodeRow]) ? 1 : 0);
    w.Total += r.RowSum;
  }
  // The zodiac row shows two thirds of its sum; the total keeps the raw one.
  HoffRow& z = w.Rows[kHoffZodiacRow];
  z.RowSum = static_cast<int>(std::lround(2.0 * z.RowSum / 3.0));
}

bool RowIsCritical(const HoffWork& w, int i) {
  const HoffRow& r = w.Rows[i];
  if (w.Scheme == kHoffZodiacal) return Critical(r.PosA);
  if (w.Scheme == kHoffTransit) return Critical(r.PosA) || Critical(r.PosB);
  return false;
}

// A body in the last three degrees of its sign is tried with the next number; the shift stays
// when the row then has enough cells of 0 or 6.
void ShiftCriticalRows(HoffWork& w) {
  for (int i = 0; i < kHoffRows; ++i) {
    if (i == kHoffZodiacRow || !RowIsCritical(w, i)) continue;
    HoffRow& r = w.Rows[i];
    r.NumberA = NextNumber(r.NumberA);
    ComputeHoffCells(w);
    if (r.ZeroSixCount < kKeepShiftZeroSix) {
      r.NumberA = PreviousNumber(r.NumberA);
      ComputeHoffCells(w);
    }
  }
}

bool InHoffAspect(double a, double b) {
  for (double angle : kHoffAspectAngles)
    if (TestAspect(angle, kHoffAspectOrb, a, b)) return true;
  return false;
}

void MarkAspects(HoffWork& w) {
  for (int i = 0; i < kHoffRows; ++i) {
    HoffRow& r = w.Rows[i];
    r.AspectMarks.fill(0);
    r.AspectTally = 0;
    if (i == kHoffZodiacRow) continue;
    for (int j = 0; j < kHoffRows; ++j) {
      if (j == i || j == kHoffZodiacRow) continue;
      if (InHoffAspect(r.PosA, w.Rows[j].PosA)) {
        r.AspectMarks[j] = 1;
        ++r.AspectTally;
      }
    }
  }
}

void MarkCt(HoffWork& w) {
  for (int i = 0; i < kHoffRows; ++i) {
    HoffRow& r = w.Rows[i];
    r.CtMark = i != kHoffZodiacRow && HoffCtMark(w.Total, r.RowSum, r.ZeroSixCount);
  }
}

}  // namespace

int SignDistance(int a, int b) {
  const int d = std::abs(a - b);
  return std::min(d, 12 - d);
}

int HoffNodeObject(double moon, double northNode, double southNode) {
  const double a = ArcBetween(moon, northNode), b = ArcBetween(moon, southNode);
  return b > a ? NorthNode : SouthNode;
}

HoffPass HoffPassFromChart(const std::array<double, kObjectCount>& position, const std::array<double, 10>& dailyMotion) {
  HoffPass pass;
  for (int i = 0; i < kHoffZodiacRow; ++i) {
    const int object = kHoffRowObjects[static_cast<std::size_t>(i)];
    pass.Position[i] = position[static_cast<std::size_t>(object)];
    pass.Direct[i] = i < kFirstPlanetRow || dailyMotion[static_cast<std::size_t>(object)] > 0;
  }
  pass.Direct[kHoffZodiacRow] = true;
  const int node = HoffNodeObject(position[Moon], position[NorthNode], position[SouthNode]);
  pass.Position[kHoffNodeRow] = position[static_cast<std::size_t>(node)];
  pass.Direct[kHoffNodeRow] = true;
  return pass;
}

bool HoffCtMark(int total, int rowSum, int zeroSixCount) {
  if (zeroSixCount < kCtZeroSixMinimum) return false;
  const int t = ((total - kCtTotalOffset) % 256 + 256) % 256;  // a byte, as the total wraps
  for (const CtRange& range : kCtRanges)
    if (t >= range.tLow && t <= range.tHigh && rowSum >= range.sLow && rowSum <= range.sHigh) return true;
  return false;
}

HoffWork ComputeHoff(const HoffPass& a, const HoffPass& b, int scheme) {
  HoffWork w;
  w.Scheme = scheme;
  FillPasses(w, a, b);
  AssignNumbers(w, a);
  ComputeHoffCells(w);
  ShiftCriticalRows(w);
  MarkAspects(w);
  MarkCt(w);
  return w;
}

}  // namespace nv::chart
