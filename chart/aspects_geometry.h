// The two aspect tests (along the ecliptic and on the sphere) and the arc helpers they use.
#pragma once

namespace nv::chart {

// x reduced into 0 <= x < 360 (floor division by 360).
double ReduceDegrees(double x);
// The distance on the circle between two longitudes, 0..180.
double ArcBetween(double lonA, double lonB);

// Whether lonA and lonB form the aspect `angle` within `orb` (strictly: orb > deviation).
// The reflection codes kAntiscionAngle / kContraAntiscionAngle reflect lonA at 0° Cancer /
// 0° Aries and test a conjunction with 1°, whatever orb is given.
bool TestAspect(double angle, double orb, double lonA, double lonB);
// The same with the pair's arc ReduceDegrees(lonA − lonB) worked out by the caller, once for
// all the kinds it tries.
bool TestAspectOnArc(double angle, double orb, double arc, double lonA, double lonB);
// The same on the sphere: the distance is acos(cos Δλ · cos Δβ) (the product rule of the
// program, not the full great-circle formula). The reflection codes never pass here.
bool TestSphericAspect(double angle, double orb, double lonA, double latA, double lonB, double latB);
// The distance on the sphere that TestSphericAspect measures, degrees 0..180.
double SphericDistance(double lonA, double latA, double lonB, double latB);

}  // namespace nv::chart
