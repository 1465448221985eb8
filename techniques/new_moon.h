// The moment of a new moon near a given moment, from the mean lunation and its periodic terms.
#pragma once

namespace nv::techniques {

// The new moon `shift` lunations from the one that follows the lunation count of T: shift 0 is
// the first new moon after the start of the lunation T lies in (usually the next one), −1 the
// one before it, and so on. T and the result are Julian centuries from JD 2415020.0.
double NewMoonNear(double T, int shift);

}  // namespace nv::techniques
