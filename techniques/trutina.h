// The Trutina of Hermes: the conception is sought about nine months before birth, at the
// Moon's passage through the birth Ascendant (waxing Moon) or Descendant (waning Moon), and the
// test holds when the Ascendant (or Descendant) of the conception comes onto the birth Moon
// within two hours of that passage.
#pragma once

#include <array>

#include "engine/solver.h"

namespace nv::techniques {

inline constexpr double kConceptionOffsetDays = 273;  // the Moon search starts this long before birth
inline constexpr double kConceptionWindowHours = 2;   // the conception's Ascendant is swept ± this
inline constexpr double kAscendantDegreesPerHour = 45;  // the assumed rate of the correction
inline constexpr double kTrutinaTolerance = 1.0;      // degrees
inline constexpr int kTrutinaCorrections = 200;       // a slowly rising sign may take a few dozen
inline constexpr double kTrutinaTableStepMinutes = 2;
inline constexpr int kTrutinaTableRows = 22;
inline constexpr int kTrutinaTableCentre = 11;        // the row of the given moment

// Where a longitude x (the Moon) stands at moment T against the Sun and the horizon:
// 1 above the horizon and waxing, 2 above and waning, 3 below and waxing, 4 below and waning.
// earthEllipsoid: the Ascendant of the geocentric latitude (the setting of the same name).
int BirthSituation(double T, double latitude, double longitude, double x, bool earthEllipsoid);

struct TrutinaResult {
  // Found: the conception's passage was found (holds tells the test); otherwise the search
  // found nothing or was abandoned and neither orb nor conception mean anything.
  engine::SolveOutcome outcome = engine::SolveOutcome::NoCrossing;
  bool holds = false;
  double orb = 0;         // degrees from the birth Moon to the conception's angle
  double conception = 0;  // the moment of conception (holds only)
  int situation = 0;      // BirthSituation of the birth Moon
};

TrutinaResult TrutinaHermetis(double T, double latitude, double longitude, bool earthEllipsoid);

// The 22 moments of the table, two minutes apart, row 11 (index 10) being T itself.
std::array<double, kTrutinaTableRows> TrutinaTableMoments(double T);

}  // namespace nv::techniques
