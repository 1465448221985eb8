// The perturbations of Mercury, Venus and Mars by the other planets: arguments made of the
// mean anomalies Me, Ve, Ea (the Sun's), Ma, Ju, Sa with a phase; longitudes in degrees,
// radius vectors in 10⁻⁶ AU.
#include <array>

#include "engine/angles.h"
#include "engine/planet_series.h"

namespace nv::engine {

using namespace series;

namespace {

constexpr double kDegree = 1.0;
constexpr double kMicroAu = 1e-6;  // the radius-vector series are in millionths of an AU

// Mercury: mean longitude, 31 terms (degrees).
constexpr Series<31> kMercuryL = {{{
    {{0.0001975564}, Sin(Ve - Me, 54.49978267)},
    {{0.0000661111}, Sin(Ve, 90)},
    {{0.0001531984}, Sin(2 * Ve - 3 * Me, -71.17082038)},
    {{0.0005835439}, Sin(2 * Ve - 2 * Me, -71.14243455)},
    {{0.0010342722}, Sin(2 * Ve - Me, -70.69397716)},
    {{0.0002024846}, Sin(2 * Ve, -69.77514057)},
    {{0.0001155556}, Sin(3 * Ve - 3 * Me)},
    {{0.0003688882}, Sin(3 * Ve - 2 * Me, -14.78967878)},
    {{0.0001477778}, Sin(2 * Ve - Me, 180)},
    {{0.000081686}, Sin(4 * Ve - 3 * Me, -138.722431)},
    {{0.0001345881}, Sin(4 * Ve - 2 * Me, -136.4216472)},
    {{0.0000505556}, Sin(5 * Ve - 5 * Me, 90)},
    {{0.0001872222}, Sin(5 * Ve - 4 * Me, 90)},
    {{0.0007804909}, Sin(5 * Ve - 3 * Me, 100.1261055)},
    {{0.0020435148}, Sin(5 * Ve - 2 * Me, 102.2187796)},
    {{0.0004085258}, Sin(5 * Ve - Me, 102.2879463)},
    {{0.0001016667}, Sin(5 * Ve, 90)},
    {{0.0000544444}, Sin(Ea - Me)},
    {{0.0000552778}, Sin(2 * Ea - 2 * Me, -90)},
    {{0.0001231609}, Sin(2 * Ea - Me, -128.4983553)},
    {{0.0000916667}, Sin(4 * Ea - 2 * Me, -90)},
    {{0.0002244283}, Sin(4 * Ea - Me, -55.89689076)},
    {{0.0000497222}, Sin(Ju - 2 * Me, -90)},
    {{0.0001936111}, Sin(Ju - Me, -90)},
    {{0.0001594805}, Sin(Ju, -146.725112)},
    {{0.0000561111}, Sin(2 * Ju - 3 * Me, 90)},
    {{0.0002604449}, Sin(2 * Ju - 2 * Me, 53.02010633)},
    {{0.0008804244}, Sin(2 * Ju - Me, 55.59295787)},
    {{0.0001387421}, Sin(2 * Ju, 58.09189306)},
    {{0.0000883333}, Sin(3 * Ju - Me, 90)},
    {{0.0001056732}, Sin(2 * Sa - Me, -149.8628159)},
}}, kDegree};

// Mercury: radius vector, 4 terms (10⁻⁶ AU).
constexpr Series<4> kMercuryR = {{{
    {{7.525}, Cos(2 * Ju - Me, 53.013)},
    {{6.802}, Cos(5 * Ve - 3 * Me, -259.918)},
    {{5.457}, Cos(2 * Ve - 2 * Me, -71.188)},
    {{3.569}, Cos(5 * Ve - Me, -77.75)},
}}, kMicroAu};

// Venus: heliocentric longitude, 5 terms besides the common term (degrees).
constexpr Series<5> kVenusLambda = {{{
    {{0.00313}, Cos(2 * Ea - 2 * Ve, -148.225)},
    {{0.00198}, Cos(3 * Ea - 3 * Ve, 2.565)},
    {{0.00136}, Cos(Ea - Ve, -119.107)},
    {{0.00096}, Cos(3 * Ea - 2 * Ve, -135.912)},
    {{0.00082}, Cos(Ju - Ve, -208.087)},
}}, kDegree};

// Venus: radius vector, 7 terms (10⁻⁶ AU).
constexpr Series<7> kVenusR = {{{
    {{22.501}, Cos(2 * Ea - 2 * Ve, -58.208)},
    {{19.045}, Cos(3 * Ea - 3 * Ve, 92.577)},
    {{6.887}, Cos(Ju - Ve, -118.09)},
    {{5.172}, Cos(Ea - Ve, -29.11)},
    {{3.62}, Cos(5 * Ea - 4 * Ve, -104.208)},
    {{3.283}, Cos(4 * Ea - 4 * Ve, 63.513)},
    {{3.074}, Cos(2 * Ju - 2 * Ve, -55.167)},
}}, kMicroAu};

// Mars: the common term of L and M, the long-period inequality with Jupiter (degrees).
constexpr Series<2> kMarsLM = {{{
    {{-0.01133}, Sin(3 * Ju - 8 * Ma + 4 * Ea)},
    {{-0.00933}, Cos(3 * Ju - 8 * Ma + 4 * Ea)},
}}, kDegree};

// Mars: heliocentric longitude, 9 terms (degrees).
constexpr Series<9> kMarsLambda = {{{
    {{0.00705}, Cos(Ju - Ma, -48.958)},
    {{0.00607}, Cos(2 * Ju - Ma, -188.35)},
    {{0.00445}, Cos(2 * Ju - 2 * Ma, -191.897)},
    {{0.00388}, Cos(Ea - 2 * Ma, 20.495)},
    {{0.00238}, Cos(Ea - Ma, 35.097)},
    {{0.00204}, Cos(2 * Ea - 3 * Ma, 158.638)},
    {{0.00177}, Cos(3 * Ma - Ve, -57.602)},
    {{0.00136}, Cos(2 * Ea - 4 * Ma, 154.093)},
    {{0.00104}, Cos(Ju, 17.618)},
}}, kDegree};

// Mars: radius vector, 13 terms (10⁻⁶ AU).
constexpr Series<13> kMarsR = {{{
    {{53.227}, Cos(Ju - Ma, 41.1306)},
    {{50.989}, Cos(2 * Ju - 2 * Ma, -101.9847)},
    {{38.278}, Cos(2 * Ju - Ma, -98.3292)},
    {{15.996}, Cos(Ea - Ma, -55.555)},
    {{14.764}, Cos(2 * Ea - 3 * Ma, 68.622)},
    {{8.966}, Cos(Ju - 2 * Ma, 43.615)},
    {{7.914}, Cos(3 * Ju - 2 * Ma, -139.737)},
    {{7.004}, Cos(2 * Ju - 3 * Ma, -102.888)},
    {{6.62}, Cos(Ea - 2 * Ma, 113.202)},
    {{4.93}, Cos(3 * Ju - 3 * Ma, -76.243)},
    {{4.693}, Cos(3 * Ea - 5 * Ma, 190.603)},
    {{4.571}, Cos(2 * Ea - 4 * Ma, 244.702)},
    {{4.409}, Cos(3 * Ju - Ma, -115.828)},
}}, kMicroAu};

constexpr Layout kMercuryLayout = LayoutOf({kMercuryL.terms, kMercuryR.terms});
constexpr Layout kVenusLayout = LayoutOf({kVenusLambda.terms, kVenusR.terms});
constexpr Layout kMarsLayout = LayoutOf({kMarsLM.terms, kMarsLambda.terms, kMarsR.terms});
const Products<kMercuryL, kMercuryLayout> kMercuryLProducts;
const Products<kMercuryR, kMercuryLayout> kMercuryRProducts;
const Products<kVenusLambda, kVenusLayout> kVenusLambdaProducts;
const Products<kVenusR, kVenusLayout> kVenusRProducts;
const Products<kMarsLM, kMarsLayout> kMarsLMProducts;
const Products<kMarsLambda, kMarsLayout> kMarsLambdaProducts;
const Products<kMarsR, kMarsLayout> kMarsRProducts;

}  // namespace

void MercuryPerturbations(const BaseValues& bases, Perturbations& p, AngleTrigMemo* memo) {
  const TrigValues<kMercuryLayout> v(TrigOfBases(bases, kMercuryLayout, memo));
  p.dL = Sum(kMercuryLProducts, v);
  p.dr = Sum(kMercuryRProducts, v);
}

void VenusPerturbations(double T, const BaseValues& bases, Perturbations& p, AngleTrigMemo* memo) {
  // The common term goes into L and M, and once more into the heliocentric longitude.
  p.dLM = 0.00077 * SinDeg(237.24 + 150.27 * T);
  const TrigValues<kVenusLayout> v(TrigOfBases(bases, kVenusLayout, memo));
  p.dLambda = p.dLM + Sum(kVenusLambdaProducts, v);
  p.dr = Sum(kVenusRProducts, v);
}

void MarsPerturbations(const BaseValues& bases, Perturbations& p, AngleTrigMemo* memo) {
  const TrigValues<kMarsLayout> v(TrigOfBases(bases, kMarsLayout, memo));
  p.dLM = Sum(kMarsLMProducts, v);
  p.dLambda = Sum(kMarsLambdaProducts, v);
  p.dr = Sum(kMarsRProducts, v);
}

}  // namespace nv::engine
