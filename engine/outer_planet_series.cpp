// The perturbations of Jupiter, Saturn, Uranus and Neptune by one another: series in the
// long-period arguments V, W, Q, S, G, H and the differences ζ, η, θ of each planet, with
// coefficients that are polynomials in ν = T/5 + 0.1. Each table is in the scale named beside
// it. The mean anomaly gets ΔM = ΔL − B/e, B being the perturbation of the longitude of
// perihelion and e the eccentricity before perturbation.
#include <array>
#include <initializer_list>

#include "engine/angles.h"

#include "engine/planet_series.h"

namespace nv::engine {

using namespace series;

namespace {

// The scale is stored in each table and applied once by Sum, after the terms have been added, so
// coefficients stay in the unit named beside their table. Saturn's −814.181 in thousandths of a
// degree thus contributes an amplitude of −0.814181°. A table given the wrong scale still compiles
// and is wrong by a power of ten.
constexpr double kDegree = 1.0, kMilliDegree = 1e-3, kMicroDegree = 1e-6;
// Distances follow the same scheme: Saturn's largest semi-major axis coefficient, 33629, becomes
// 0.033629 AU, while the single Uranus term is already written in AU and is multiplied by 1.
constexpr double kAu = 1.0, kMicroAu = 1e-6;
// The eccentricity has no unit, so this is a plain factor: Saturn's coefficient 12415 stands for
// 0.0012415.
constexpr double kTenMillionth = 1e-7;  // the eccentricity series

// Jupiter: mean longitude, 23 terms (degrees).
constexpr Series<23> kJupiterL = {{{
    {{0.331364, -0.010281, -0.004692}, Sin(V)},
    {{0.003228, -0.064436, 0.002075}, Cos(V)},
    {{-0.003083, -0.000275, 0.000489}, Sin(2 * V)},
    {{0.002472}, Sin(W)},
    {{0.013619}, Sin(Zeta)},
    {{0.018472}, Sin(2 * Zeta)},
    {{0.006717}, Sin(3 * Zeta)},
    {{0.002775}, Sin(4 * Zeta)},
    {{0.007275, -0.001253}, Sin(Zeta), Sin(Q)},
    {{0.006417}, Sin(2 * Zeta), Sin(Q)},
    {{0.002439}, Sin(3 * Zeta), Sin(Q)},
    {{-0.033839, -0.001125}, Cos(Zeta), Sin(Q)},
    {{-0.003767}, Cos(2 * Zeta), Sin(Q)},
    {{-0.035681, -0.001208}, Sin(Zeta), Cos(Q)},
    {{-0.004261}, Sin(2 * Zeta), Cos(Q)},
    {{0.002178}, Cos(Q)},
    {{-0.006333, 0.001161}, Cos(Zeta), Cos(Q)},
    {{-0.006675}, Cos(2 * Zeta), Cos(Q)},
    {{-0.002664}, Cos(3 * Zeta), Cos(Q)},
    {{-0.002572}, Sin(Zeta), Sin(2 * Q)},
    {{-0.003567}, Sin(2 * Zeta), Sin(2 * Q)},
    {{0.002094}, Cos(Zeta), Cos(2 * Q)},
    {{0.003342}, Cos(2 * Zeta), Cos(2 * Q)},
}}, kDegree};
// Jupiter: eccentricity, 29 terms (10⁻⁷).
constexpr Series<29> kJupiterE = {{{
    {{3606.0, 130.0, -43.0}, Sin(V)},
    {{1289.0, -580.0}, Cos(V)},
    {{-6764.0}, Sin(Zeta), Sin(Q)},
    {{-1110.0}, Sin(2 * Zeta), Sin(Q)},
    {{-224.0}, Sin(3 * Zeta), Sin(Q)},
    {{-204.0}, Sin(Q)},
    {{1284.0, 116.0}, Cos(Zeta), Sin(Q)},
    {{188.0}, Cos(2 * Zeta), Sin(Q)},
    {{1460.0, 130.0}, Sin(Zeta), Cos(Q)},
    {{224.0}, Sin(2 * Zeta), Cos(Q)},
    {{-817.0}, Cos(Q)},
    {{6074.0}, Cos(Zeta), Cos(Q)},
    {{992.0}, Cos(2 * Zeta), Cos(Q)},
    {{508.0}, Cos(3 * Zeta), Cos(Q)},
    {{230.0}, Cos(4 * Zeta), Cos(Q)},
    {{108.0}, Cos(5 * Zeta), Cos(Q)},
    {{-956.0, -73.0}, Sin(Zeta), Sin(2 * Q)},
    {{448.0}, Sin(2 * Zeta), Sin(2 * Q)},
    {{137.0}, Sin(3 * Zeta), Sin(2 * Q)},
    {{-997.0, 108.0}, Cos(Zeta), Sin(2 * Q)},
    {{480.0}, Cos(2 * Zeta), Sin(2 * Q)},
    {{148.0}, Cos(3 * Zeta), Sin(2 * Q)},
    {{-956.0, 99.0}, Sin(Zeta), Cos(2 * Q)},
    {{490.0}, Sin(2 * Zeta), Cos(2 * Q)},
    {{158.0}, Sin(3 * Zeta), Cos(2 * Q)},
    {{179.0}, Cos(2 * Q)},
    {{1024.0, 75.0}, Cos(Zeta), Cos(2 * Q)},
    {{-437.0}, Cos(2 * Zeta), Cos(2 * Q)},
    {{-132.0}, Cos(3 * Zeta), Cos(2 * Q)},
}}, kTenMillionth};
// Jupiter: longitude of perihelion, 18 terms (0.001°).
constexpr Series<18> kJupiterB = {{{
    {{7.192, -3.147}, Sin(V)},
    {{-20.428, -0.675, 0.197}, Cos(V)},
    {{7.269, 0.672}, Sin(Zeta), Sin(Q)},
    {{-4.344}, Sin(Q)},
    {{34.036}, Cos(Zeta), Sin(Q)},
    {{5.614}, Cos(2 * Zeta), Sin(Q)},
    {{2.964}, Cos(3 * Zeta), Sin(Q)},
    {{37.761}, Sin(Zeta), Cos(Q)},
    {{6.158}, Sin(2 * Zeta), Cos(Q)},
    {{-6.603}, Cos(Zeta), Cos(Q)},
    {{-5.356}, Sin(Zeta), Sin(2 * Q)},
    {{2.722}, Sin(2 * Zeta), Sin(2 * Q)},
    {{4.483}, Cos(Zeta), Sin(2 * Q)},
    {{-2.642}, Cos(2 * Zeta), Sin(2 * Q)},
    {{4.403}, Sin(Zeta), Cos(2 * Q)},
    {{-2.536}, Sin(2 * Zeta), Cos(2 * Q)},
    {{5.547}, Cos(Zeta), Cos(2 * Q)},
    {{-2.689}, Cos(2 * Zeta), Cos(2 * Q)},
}}, kMilliDegree};
// Jupiter: semi-major axis, 11 terms (10⁻⁶ AU).
constexpr Series<11> kJupiterA = {{{
    {{-263.0}, Cos(V)},
    {{205.0}, Cos(Zeta)},
    {{693.0}, Cos(2 * Zeta)},
    {{312.0}, Cos(3 * Zeta)},
    {{147.0}, Cos(4 * Zeta)},
    {{299.0}, Sin(Zeta), Sin(Q)},
    {{181.0}, Cos(2 * Zeta), Sin(Q)},
    {{204.0}, Sin(2 * Zeta), Cos(Q)},
    {{111.0}, Sin(3 * Zeta), Cos(Q)},
    {{-337.0}, Cos(Zeta), Cos(Q)},
    {{-111.0}, Cos(2 * Zeta), Cos(Q)},
}}, kMicroAu};
// Saturn: mean longitude, 24 terms (0.001°).
constexpr Series<24> kSaturnL = {{{
    {{-814.181, 18.15, 16.714}, Sin(V)},
    {{-10.497, 160.906, -4.1}, Cos(V)},
    {{7.581}, Sin(2 * V)},
    {{-7.986}, Sin(W)},
    {{-148.811}, Sin(Zeta)},
    {{-40.786}, Sin(2 * Zeta)},
    {{-15.208}, Sin(3 * Zeta)},
    {{-6.339}, Sin(4 * Zeta)},
    {{-6.244}, Sin(Q)},
    {{8.931, 2.728}, Sin(Zeta), Sin(Q)},
    {{-16.5}, Sin(2 * Zeta), Sin(Q)},
    {{-5.775}, Sin(3 * Zeta), Sin(Q)},
    {{81.344, 3.206}, Cos(Zeta), Sin(Q)},
    {{15.019}, Cos(2 * Zeta), Sin(Q)},
    {{85.581, 2.494}, Sin(Zeta), Cos(Q)},
    {{25.328, -3.117}, Cos(Zeta), Cos(Q)},
    {{14.394}, Cos(2 * Zeta), Cos(Q)},
    {{6.319}, Cos(3 * Zeta), Cos(Q)},
    {{6.369}, Sin(Zeta), Sin(2 * Q)},
    {{9.156}, Sin(2 * Zeta), Sin(2 * Q)},
    {{7.525}, Sin(3 * Theta), Sin(2 * Q)},
    {{-5.236}, Cos(Zeta), Cos(2 * Q)},
    {{-7.736}, Cos(2 * Zeta), Cos(2 * Q)},
    {{-7.528}, Cos(3 * Theta), Cos(2 * Q)},
}}, kMilliDegree};
// Saturn: eccentricity, 49 terms (10⁻⁷).
constexpr Series<49> kSaturnE = {{{
    {{-7927.0, 2548.0, 91.0}, Sin(V)},
    {{13381.0, 1226.0, -253.0}, Cos(V)},
    {{248.0, -121.0}, Sin(2 * V)},
    {{-305.0, -91.0}, Cos(2 * V)},
    {{412.0}, Sin(2 * Zeta)},
    {{12415.0}, Sin(Q)},
    {{390.0, -617.0}, Sin(Zeta), Sin(Q)},
    {{165.0, -204.0}, Sin(2 * Zeta), Sin(Q)},
    {{26599.0}, Cos(Zeta), Sin(Q)},
    {{-4687.0}, Cos(2 * Zeta), Sin(Q)},
    {{-1870.0}, Cos(3 * Zeta), Sin(Q)},
    {{-821.0}, Cos(4 * Zeta), Sin(Q)},
    {{-377.0}, Cos(5 * Zeta), Sin(Q)},
    {{497.0}, Cos(2 * Theta), Sin(Q)},
    {{163.0, -611.0}, Cos(Q)},
    {{-12696.0}, Sin(Zeta), Cos(Q)},
    {{-4200.0}, Sin(2 * Zeta), Cos(Q)},
    {{-1503.0}, Sin(3 * Zeta), Cos(Q)},
    {{-619.0}, Sin(4 * Zeta), Cos(Q)},
    {{-268.0}, Sin(5 * Zeta), Cos(Q)},
    {{-282.0, -1306.0}, Cos(Zeta), Cos(Q)},
    {{-86.0, 230.0}, Cos(2 * Zeta), Cos(Q)},
    {{461.0}, Sin(2 * Theta), Cos(Q)},
    {{-350.0}, Sin(2 * Q)},
    {{2211.0, -286.0}, Sin(Zeta), Sin(2 * Q)},
    {{-2208.0}, Sin(2 * Zeta), Sin(2 * Q)},
    {{-568.0}, Sin(3 * Zeta), Sin(2 * Q)},
    {{-346.0}, Sin(4 * Zeta), Sin(2 * Q)},
    {{-2780.0, -222.0}, Cos(Zeta), Sin(2 * Q)},
    {{2022.0, 263.0}, Cos(2 * Zeta), Sin(2 * Q)},
    {{248.0}, Cos(3 * Zeta), Sin(2 * Q)},
    {{242.0}, Sin(3 * Theta), Sin(2 * Q)},
    {{467.0}, Cos(3 * Theta), Sin(2 * Q)},
    {{-490.0}, Cos(2 * Q)},
    {{-2842.0, -279.0}, Sin(Zeta), Cos(2 * Q)},
    {{128.0, 226.0}, Sin(2 * Zeta), Cos(2 * Q)},
    {{224.0}, Sin(3 * Zeta), Cos(2 * Q)},
    {{-1594.0, 282.0}, Cos(Zeta), Cos(2 * Q)},
    {{2162.0, -207.0}, Cos(2 * Zeta), Cos(2 * Q)},
    {{561.0}, Cos(3 * Zeta), Cos(2 * Q)},
    {{343.0}, Cos(4 * Zeta), Cos(2 * Q)},
    {{469.0}, Sin(3 * Theta), Cos(2 * Q)},
    {{-242.0}, Cos(3 * Theta), Cos(2 * Q)},
    {{-205.0}, Sin(Zeta), Sin(3 * Q)},
    {{262.0}, Sin(3 * Zeta), Sin(3 * Q)},
    {{208.0}, Cos(Zeta), Cos(3 * Q)},
    {{-271.0}, Cos(3 * Zeta), Cos(3 * Q)},
    {{-382.0}, Cos(3 * Zeta), Sin(4 * Q)},
    {{-376.0}, Sin(3 * Zeta), Cos(4 * Q)},
}}, kTenMillionth};
// Saturn: longitude of perihelion, 17 terms (0.001°).
constexpr Series<17> kSaturnB = {{{
    {{77.108, 7.186, -1.533}, Sin(V)},
    {{45.803, -14.766, -0.536}, Cos(V)},
    {{-7.075}, Sin(Zeta)},
    {{-75.825}, Sin(Zeta), Sin(Q)},
    {{-24.839}, Sin(2 * Zeta), Sin(Q)},
    {{-8.631}, Sin(3 * Zeta), Sin(Q)},
    {{-72.586}, Cos(Q)},
    {{-150.383}, Cos(Zeta), Cos(Q)},
    {{26.897}, Cos(2 * Zeta), Cos(Q)},
    {{10.053}, Cos(3 * Zeta), Cos(Q)},
    {{-13.597, -1.719}, Sin(Zeta), Sin(2 * Q)},
    {{-7.742, 1.517}, Cos(Zeta), Sin(2 * Q)},
    {{13.586, -1.375}, Cos(2 * Zeta), Sin(2 * Q)},
    {{-13.667, 1.239}, Sin(Zeta), Cos(2 * Q)},
    {{11.981}, Sin(2 * Zeta), Cos(2 * Q)},
    {{14.861, 1.136}, Cos(Zeta), Cos(2 * Q)},
    {{-13.064, -1.628}, Cos(2 * Zeta), Cos(2 * Q)},
}}, kMilliDegree};
// Saturn: semi-major axis, 36 terms (10⁻⁶ AU).
constexpr Series<36> kSaturnA = {{{
    {{0.0, 572.0}, Sin(V)},
    {{2933.0}, Cos(V)},
    {{33629.0}, Cos(Zeta)},
    {{-3081.0}, Cos(2 * Zeta)},
    {{-1423.0}, Cos(3 * Zeta)},
    {{-671.0}, Cos(4 * Zeta)},
    {{-320.0}, Cos(5 * Zeta)},
    {{1098.0}, Sin(Q)},
    {{-2812.0}, Sin(Zeta), Sin(Q)},
    {{688.0}, Sin(2 * Zeta), Sin(Q)},
    {{-393.0}, Sin(3 * Zeta), Sin(Q)},
    {{-228.0}, Sin(4 * Zeta), Sin(Q)},
    {{2138.0}, Cos(Zeta), Sin(Q)},
    {{-999.0}, Cos(2 * Zeta), Sin(Q)},
    {{-642.0}, Cos(3 * Zeta), Sin(Q)},
    {{-325.0}, Cos(4 * Zeta), Sin(Q)},
    {{-890.0}, Cos(Q)},
    {{2206.0}, Sin(Zeta), Cos(Q)},
    {{-1590.0}, Sin(2 * Zeta), Cos(Q)},
    {{-647.0}, Sin(3 * Zeta), Cos(Q)},
    {{-344.0}, Sin(4 * Zeta), Cos(Q)},
    {{2885.0}, Cos(Zeta), Cos(Q)},
    {{2172.0, 102.0}, Cos(2 * Zeta), Cos(Q)},
    {{296.0}, Cos(3 * Zeta), Cos(Q)},
    {{-267.0}, Sin(2 * Zeta), Sin(2 * Q)},
    {{-778.0}, Cos(Zeta), Sin(2 * Q)},
    {{495.0}, Cos(2 * Zeta), Sin(2 * Q)},
    {{250.0}, Cos(3 * Zeta), Sin(2 * Q)},
    {{-856.0}, Sin(Zeta), Cos(2 * Q)},
    {{441.0}, Sin(2 * Zeta), Cos(2 * Q)},
    {{296.0}, Cos(2 * Zeta), Cos(2 * Q)},
    {{211.0}, Cos(3 * Zeta), Cos(2 * Q)},
    {{-427.0}, Sin(Zeta), Sin(3 * Q)},
    {{398.0}, Sin(3 * Zeta), Sin(3 * Q)},
    {{344.0}, Cos(Zeta), Cos(3 * Q)},
    {{-427.0}, Cos(3 * Zeta), Cos(3 * Q)},
}}, kMicroAu};
// Uranus: mean longitude, 5 terms (0.001°).
constexpr Series<5> kUranusL = {{{
    {{864.319, -1.583}, Sin(H)},
    {{82.222, -6.833}, Cos(H)},
    {{36.017}, Sin(2 * H)},
    {{-3.019}, Cos(2 * H)},
    {{8.122}, Sin(W)},
}}, kMilliDegree};
// Uranus: longitude of perihelion, 3 terms (degrees).
constexpr Series<3> kUranusB = {{{
    {{0.120303}, Sin(H)},
    {{0.019472, -0.000947}, Cos(H)},
    {{0.006197}, Sin(2 * H)},
}}, kDegree};
// Uranus: eccentricity, 3 terms (10⁻⁷).
constexpr Series<3> kUranusE = {{{
    {{-3349.0, 163.0}, Sin(H)},
    {{20981.0}, Cos(H)},
    {{1311.0}, Cos(2 * H)},
}}, kTenMillionth};
// Uranus: semi-major axis, 1 term (AU).
constexpr Series<1> kUranusA = {{{
    {{-0.003825}, Cos(H)},
}}, kAu};
// Uranus: heliocentric longitude, 10 terms (0.001°).
constexpr Series<10> kUranusLambda = {{{
    {{10.122, -0.988}, Sin(S + Eta)},
    {{-38.581, 2.031, -1.91}, Cos(S + Eta)},
    {{34.964, -1.038, 0.868}, Cos(2 * S + Eta)},
    {{5.594}, Sin(S + 3 * Theta)},
    {{-14.808}, Sin(Zeta)},
    {{-5.794}, Sin(Eta)},
    {{2.347}, Cos(Eta)},
    {{9.872}, Sin(Theta)},
    {{8.803}, Sin(2 * Theta)},
    {{-4.308}, Sin(3 * Theta)},
}}, kMilliDegree};
// Uranus: heliocentric latitude, three groups multiplied out (10⁻⁶ degree):
// (458 sin η − 642 cos η − 517 cos 4θ) sin S − (347 sin η + 853 cos η + 517 sin 4η) cos S
// + 403 (cos 2θ sin 2S + sin 2θ cos 2S).
constexpr Series<8> kUranusBeta = {{{
    {{458.0}, Sin(Eta), Sin(S)},
    {{-642.0}, Cos(Eta), Sin(S)},
    {{-517.0}, Cos(4 * Theta), Sin(S)},
    {{-347.0}, Sin(Eta), Cos(S)},
    {{-853.0}, Cos(Eta), Cos(S)},
    {{-517.0}, Sin(4 * Eta), Cos(S)},
    {{403.0}, Cos(2 * Theta), Sin(2 * S)},
    {{403.0}, Sin(2 * Theta), Cos(2 * S)},
}}, kMicroDegree};
// Uranus: radius vector, 8 terms with the brackets multiplied out (10⁻⁶ AU).
constexpr Series<13> kUranusR = {{{
    {{-25948.0}},  // constant part
    {{4985.0}, Cos(Zeta)},
    {{-1230.0}, Cos(S)},
    {{3354.0}, Cos(Eta)},
    {{5795.0}, Cos(S), Sin(Eta)},  // (5795 cos S − 1165 sin S + 1388 cos 2S) · sin η
    {{-1165.0}, Sin(S), Sin(Eta)},
    {{1388.0}, Cos(2 * S), Sin(Eta)},
    {{1351.0}, Cos(S), Cos(Eta)},  // (1351 cos S + 5702 sin S + 1388 sin 2S) · cos η
    {{5702.0}, Sin(S), Cos(Eta)},
    {{1388.0}, Sin(2 * S), Cos(Eta)},
    {{904.0}, Cos(2 * Theta)},
    {{894.0}, Cos(Theta)},  // 894 (cos θ − cos 3θ)
    {{-894.0}, Cos(3 * Theta)},
}}, kMicroAu};
// Neptune: mean longitude, 3 terms (degrees).
constexpr Series<3> kNeptuneL = {{{
    {{-0.589833, 0.001089}, Sin(H)},
    {{-0.056094, 0.004658}, Cos(H)},
    {{-0.024286}, Sin(2 * H)},
}}, kDegree};
// Neptune: longitude of perihelion, 4 terms (0.001°).
constexpr Series<4> kNeptuneB = {{{
    {{24.039}, Sin(H)},
    {{-25.303}, Cos(H)},
    {{6.206}, Sin(2 * H)},
    {{-5.992}, Cos(2 * H)},
}}, kMilliDegree};
// Neptune: eccentricity, 4 terms (10⁻⁷).
constexpr Series<4> kNeptuneE = {{{
    {{4389.0}, Sin(H)},
    {{4262.0}, Cos(H)},
    {{1129.0}, Sin(2 * H)},
    {{1089.0}, Cos(2 * H)},
}}, kTenMillionth};
// Neptune: semi-major axis, 3 terms (10⁻⁶ AU).
constexpr Series<3> kNeptuneA = {{{
    {{-817.0}, Sin(H)},
    {{8189.0}, Cos(H)},
    {{781.0}, Cos(2 * H)},
}}, kMicroAu};
// Neptune: heliocentric longitude, 5 terms (0.001°).
constexpr Series<5> kNeptuneLambda = {{{
    {{-9.556}, Sin(Zeta)},
    {{-5.178}, Sin(Eta)},
    {{2.572}, Sin(2 * Theta)},
    {{-2.972}, Cos(2 * Theta), Sin(G)},
    {{-2.833}, Sin(2 * Theta), Cos(G)},
}}, kMilliDegree};
// Neptune: heliocentric latitude, 2 terms (degrees).
constexpr Series<2> kNeptuneBeta = {{{
    {{0.000336}, Cos(2 * Theta), Sin(G)},
    {{0.000364}, Sin(2 * Theta), Cos(G)},
}}, kDegree};
// Neptune: radius vector, 5 terms (10⁻⁶ AU).
constexpr Series<5> kNeptuneR = {{{
    {{-40596.0}},  // constant part
    {{4992.0}, Cos(Zeta)},
    {{2744.0}, Cos(Eta)},
    {{2044.0}, Cos(Theta)},
    {{1051.0}, Cos(2 * Theta)},
}}, kMicroAu};
constexpr Layout kJupiterLayout = LayoutOf({kJupiterL.terms, kJupiterE.terms, kJupiterB.terms, kJupiterA.terms});
constexpr Layout kSaturnLayout = LayoutOf({kSaturnL.terms, kSaturnE.terms, kSaturnB.terms, kSaturnA.terms});
constexpr Layout kUranusLayout = LayoutOf({kUranusL.terms, kUranusB.terms, kUranusE.terms, kUranusA.terms,
                                           kUranusLambda.terms, kUranusBeta.terms, kUranusR.terms});
constexpr Layout kNeptuneLayout = LayoutOf({kNeptuneL.terms, kNeptuneB.terms, kNeptuneE.terms, kNeptuneA.terms,
                                            kNeptuneLambda.terms, kNeptuneBeta.terms, kNeptuneR.terms});
const Products<kJupiterL, kJupiterLayout> kJupiterLProducts;
const Products<kJupiterE, kJupiterLayout> kJupiterEProducts;
const Products<kJupiterB, kJupiterLayout> kJupiterBProducts;
const Products<kJupiterA, kJupiterLayout> kJupiterAProducts;
const Products<kSaturnL, kSaturnLayout> kSaturnLProducts;
const Products<kSaturnE, kSaturnLayout> kSaturnEProducts;
const Products<kSaturnB, kSaturnLayout> kSaturnBProducts;
const Products<kSaturnA, kSaturnLayout> kSaturnAProducts;
const Products<kUranusL, kUranusLayout> kUranusLProducts;
const Products<kUranusB, kUranusLayout> kUranusBProducts;
const Products<kUranusE, kUranusLayout> kUranusEProducts;
const Products<kUranusA, kUranusLayout> kUranusAProducts;
const Products<kUranusLambda, kUranusLayout> kUranusLambdaProducts;
const Products<kUranusBeta, kUranusLayout> kUranusBetaProducts;
const Products<kUranusR, kUranusLayout> kUranusRProducts;
const Products<kNeptuneL, kNeptuneLayout> kNeptuneLProducts;
const Products<kNeptuneB, kNeptuneLayout> kNeptuneBProducts;
const Products<kNeptuneE, kNeptuneLayout> kNeptuneEProducts;
const Products<kNeptuneA, kNeptuneLayout> kNeptuneAProducts;
const Products<kNeptuneLambda, kNeptuneLayout> kNeptuneLambdaProducts;
const Products<kNeptuneBeta, kNeptuneLayout> kNeptuneBetaProducts;
const Products<kNeptuneR, kNeptuneLayout> kNeptuneRProducts;

// The arguments shared by the four planets at T.
struct OuterArguments {
  // nu is a pure number; the others are degrees and are not reduced to one turn. P has no slot
  // among the base angles: it reaches the series only through V, W and the ζ of each planet.
  double nu, P, Q, S, V, W, G, H;
};
// Each planet's function calls this for itself, so nothing is shared between them and they can run
// in any order. T is in Julian centuries from 1900 January 0.5, as for the mean elements.
OuterArguments ArgumentsAt(double T) {
  OuterArguments a{};
  // ν is 0 at T = −0.5, 0.1 at T = 0 and 0.3 at T = 1. It enters only the coefficients, never an
  // angle.
  a.nu = T / 5 + 0.1;
  // P, Q, S and G must be set before V, W and H, which are combinations of them; read earlier they
  // would still hold the zeros of the initialisation.
  a.P = 237.47555 + 3034.9061 * T;  // Jupiter's mean anomaly, smoothed
  a.Q = 265.9165 + 1222.1139 * T;   // Saturn's
  a.S = 243.51721 + 428.4677 * T;   // Uranus's
  // The fast motions nearly cancel: 5 · 1222.1139 − 2 · 3034.9061 leaves 40.7573° a century, a
  // period of about 883 years. At T = 0 the value is 854.6314°, the same direction as 134.6314°.
  a.V = 5 * a.Q - 2 * a.P;          // the great inequality of Jupiter and Saturn
  // Again a small remainder, 22.5319° a century, so a turn takes about 1,600 years. Small changes
  // to the rates above would shift this period noticeably.
  a.W = 2 * a.P - 6 * a.Q + 3 * a.S;
  a.G = 83.76922 + 218.4901 * T;    // Neptune's
  // The rate is 2 · 218.4901 − 428.4677 = 8.5125° a century, a period of about 4,200 years. At T =
  // 0 the value is −75.97877°; a negative angle is fine, as only sines and cosines are taken of
  // it.
  a.H = 2 * a.G - a.S;              // the near resonance of Uranus and Neptune
  return a;
}

// The memo keeps P beside the bases kMe..kH.
constexpr std::size_t kPlaceOfP = kZeta;
static_assert(kPlaceOfP < AngleTrigMemo::kPlaces);

// The sines and cosines of the arguments at T: V, W, Q, S, G, H as bases, and P for the
// differences ζ, η, θ, which each planet takes by the addition theorem (sin(x − y) =
// sin x cos y − cos x sin y) instead of a sine and cosine of its own.
struct OuterTrig {
  double nu = 0;
  BaseTrig base;
  double sinP = 0, cosP = 1;
};
// The bases of V..H a planet reads: those of its layout and those its differences are made of.
using BaseSet = std::array<bool, kBaseAngleCount>;
constexpr BaseSet Reads(const Layout& layout, std::initializer_list<BaseAngle> operands) {
  BaseSet reads{};
  for (std::size_t b = 0; b < kBaseAngleCount; ++b) reads[b] = layout.top[b] > 0;
  for (BaseAngle b : operands) reads[b] = true;
  return reads;
}
constexpr BaseSet kJupiterReads = Reads(kJupiterLayout, {kQ});
constexpr BaseSet kSaturnReads = Reads(kSaturnLayout, {kQ, kS});
constexpr BaseSet kUranusReads = Reads(kUranusLayout, {kS, kQ, kG});
constexpr BaseSet kNeptuneReads = Reads(kNeptuneLayout, {kG, kQ, kS});

OuterTrig TrigAt(double T, AngleTrigMemo* memo, const BaseSet& reads) {
  const OuterArguments a = ArgumentsAt(T);
  OuterTrig t;
  t.nu = a.nu;
  const auto of = [memo](std::size_t place, double degrees, double& sin, double& cos) {
    if (memo) {
      memo->Of(place, degrees, sin, cos);
    } else {
      sin = SinDeg(degrees);
      cos = CosDeg(degrees);
    }
  };
  const auto base = [&](BaseAngle b, double degrees) {
    if (reads[b]) of(b, degrees, t.base.sin[b], t.base.cos[b]);
  };
  base(kV, a.V);
  base(kW, a.W);
  base(kQ, a.Q);
  base(kS, a.S);
  base(kG, a.G);
  base(kH, a.H);
  of(kPlaceOfP, a.P, t.sinP, t.cosP);  // every planet's ζ
  return t;
}

// The base `into` (ζ, η or θ) as x − y, x and y given by their sines and cosines.
void Difference(BaseTrig& t, BaseAngle into, double sinX, double cosX, double sinY, double cosY) {
  t.sin[into] = sinX * cosY - cosX * sinY;
  t.cos[into] = cosX * cosY + sinX * sinY;
}
void Difference(BaseTrig& t, BaseAngle into, BaseAngle x, BaseAngle y) {
  Difference(t, into, t.sin[x], t.cos[x], t.sin[y], t.cos[y]);
}

// ΔM = ΔL − B/e; an eccentricity of 0 would leave the perihelion undefined: no B then.
double MeanAnomalyCorrection(double dL, double B, double e) { return e != 0 ? dL - B / e : dL; }

// What the four planets' tables give alike: the mean longitude L, the eccentricity e, the
// semi-major axis a and the mean anomaly through the perihelion B; e0 is the eccentricity
// before perturbation.
template <class LT, class ET, class AT, class BT, class Values>
void ElementPerturbations(const LT& L, const ET& e, const AT& a, const BT& B, const Values& v, double nu, double e0,
                          Perturbations& p) {
  p.dL = Sum(L, v, nu);
  p.de = Sum(e, v, nu);
  p.da = Sum(a, v, nu);
  p.dM = MeanAnomalyCorrection(p.dL, Sum(B, v, nu), e0);
}
// What Uranus's and Neptune's give besides: the heliocentric longitude, latitude and radius.
template <class LambdaT, class BetaT, class RT, class Values>
void HeliocentricPerturbations(const LambdaT& lambda, const BetaT& beta, const RT& r, const Values& v, double nu,
                               Perturbations& p) {
  p.dLambda = Sum(lambda, v, nu);
  p.dBeta = Sum(beta, v, nu);
  p.dr = Sum(r, v, nu);
}

}  // namespace

void JupiterPerturbations(double T, double e, Perturbations& p, AngleTrigMemo* memo) {
  OuterTrig t = TrigAt(T, memo, kJupiterReads);
  Difference(t.base, kZeta, t.base.sin[kQ], t.base.cos[kQ], t.sinP, t.cosP);  // ζ = Q − P
  const TrigValues<kJupiterLayout> v(t.base);
  ElementPerturbations(kJupiterLProducts, kJupiterEProducts, kJupiterAProducts, kJupiterBProducts, v, t.nu, e, p);
}

void SaturnPerturbations(double T, double e, Perturbations& p, AngleTrigMemo* memo) {
  OuterTrig t = TrigAt(T, memo, kSaturnReads);
  Difference(t.base, kZeta, t.base.sin[kQ], t.base.cos[kQ], t.sinP, t.cosP);  // ζ = Q − P
  Difference(t.base, kTheta, kS, kQ);                                         // θ = S − Q
  const TrigValues<kSaturnLayout> v(t.base);
  ElementPerturbations(kSaturnLProducts, kSaturnEProducts, kSaturnAProducts, kSaturnBProducts, v, t.nu, e, p);
}

void UranusPerturbations(double T, double e, Perturbations& p, AngleTrigMemo* memo) {
  OuterTrig t = TrigAt(T, memo, kUranusReads);
  Difference(t.base, kZeta, t.base.sin[kS], t.base.cos[kS], t.sinP, t.cosP);  // ζ = S − P
  Difference(t.base, kEta, kS, kQ);                                           // η = S − Q
  Difference(t.base, kTheta, kG, kS);                                         // θ = G − S
  const TrigValues<kUranusLayout> v(t.base);
  ElementPerturbations(kUranusLProducts, kUranusEProducts, kUranusAProducts, kUranusBProducts, v, t.nu, e, p);
  HeliocentricPerturbations(kUranusLambdaProducts, kUranusBetaProducts, kUranusRProducts, v, t.nu, p);
}

void NeptunePerturbations(double T, double e, Perturbations& p, AngleTrigMemo* memo) {
  OuterTrig t = TrigAt(T, memo, kNeptuneReads);
  Difference(t.base, kZeta, t.base.sin[kG], t.base.cos[kG], t.sinP, t.cosP);  // ζ = G − P
  Difference(t.base, kEta, kG, kQ);                                           // η = G − Q
  Difference(t.base, kTheta, kG, kS);                                         // θ = G − S
  const TrigValues<kNeptuneLayout> v(t.base);
  ElementPerturbations(kNeptuneLProducts, kNeptuneEProducts, kNeptuneAProducts, kNeptuneBProducts, v, t.nu, e, p);
  HeliocentricPerturbations(kNeptuneLambdaProducts, kNeptuneBetaProducts, kNeptuneRProducts, v, t.nu, p);
}

}  // namespace nv::engine
