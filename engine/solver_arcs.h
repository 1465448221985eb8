// Arcs on the circle of longitudes used by the solver and the techniques: whether an angle
// lies on the shorter arc between two others, the signed shorter arc, the short-arc midpoint.
#pragma once

namespace nv::engine {

// Whether Target lies on the shorter arc between A and B, both ends included.
bool ArcContains(double A, double Target, double B);
// B − A brought to (−180, +180].
double SignedArc(double A, double B);
// The midpoint of A and B on the shorter arc between them.
double ShortArcMidpoint(double A, double B);

}  // namespace nv::engine
