// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The optics of the program as plain formulas: the reduced eye, far and near
// points, the back vertex power of a spectacle lens for a vertex distance, the
// principal meridians of a prescription, the ranges of clear vision of each
// kind of spectacles, the order values of the near-comfort lens, and age norms
// of the amplitude of accommodation. Value types in, value types out: nothing
// here knows a widget or keeps a state.
//
// Refractions and vergences are in dpt; distances are in m from the eye's
// principal plane H, negative in front of the eye, positive behind it. A
// vergence of 0 is a point at infinity: its distance is std::nullopt, which the
// window shows as an infinity sign. No formula divides by zero or gives NaN for
// finite input.

#include <optional>

namespace lumetra::optics {

// ---- the reduced eye

// Power of the emmetropic reduced eye.
inline constexpr double kEmmetropicEyePower_dpt = 59.74;
// Refractive index of the eye's medium, n'.
inline constexpr double kEyeMediumIndex = 1.336;

// D = D_Emm − AR: the eye's power grows with myopia (AR < 0).
double eyePower_dpt(double ocularRefraction_dpt);
// f' = n' / D, the image-side focal length; none for D = 0.
std::optional<double> secondFocalLength_m(double eyePower_dpt);
// The same in mm, computed as n' / D · 1000 (the digits the window shows).
std::optional<double> secondFocalLength_mm(double eyePower_dpt);

// ---- far point, vergence and distance

// a = 1 / V; std::nullopt for V = 0, a point at infinity.
std::optional<double> distanceOfVergence_m(double vergence_dpt);
// V = 1 / a; std::nullopt for a = 0, a point on H, whose vergence is unlimited.
std::optional<double> vergenceOfDistance_dpt(double distance_m);
// The far-point distance aR = 1 / AR; std::nullopt for AR = 0 (far point at −∞).
std::optional<double> farPointDistance_m(double ocularRefraction_dpt);
// The far-point refraction AR = 1 / aR; std::nullopt for aR = 0.
std::optional<double> ocularRefraction_dpt(double farPointDistance_m);

// ---- the spectacle lens for a vertex distance

// Corneal vertex to H: the thin lens stands e + 1.5 mm in front of H.
inline constexpr double kVertexToPrincipalPlane_m = 0.0015;
// A far point within this many dpt of emmetropia (exclusive) counts as
// kDistantFarPoint_m in front of the eye for the lens; the far point itself
// stays as it is.
inline constexpr double kNearlyEmmetropic_dpt = 0.1;
inline constexpr double kDistantFarPoint_m = 1000;
// Two far points closer than this to the lens plane (m) lie in it.
inline constexpr double kInLensPlane_m = 1e-12;

// −0.1 dpt < AR < +0.1 dpt.
bool isNearlyEmmetropic(double ocularRefraction_dpt);
// The far-point distance the lens is computed for: kDistantFarPoint_m for a
// nearly emmetropic far point or an unknown one (aR = 0), else aR itself.
double lensFarPointDistance_m(double farPointDistance_m, double ocularRefraction_dpt);
// S' = 1 / (e + 1.5 mm + aR): the lens's focal point falls on the far point R
// (aR as lensFarPointDistance_m gives it). std::nullopt when R lies in the lens
// plane: a lens of unlimited power.
std::optional<double> backVertexPower_dpt(double lensFarPointDistance_m, double vertexDistance_mm);
// S' for a far-point refraction AR (aR = 1 / AR, nearly emmetropic far points as above).
std::optional<double> backVertexPowerForRefraction_dpt(double ocularRefraction_dpt, double vertexDistance_mm);

// ---- principal meridians of a prescription

struct PrincipalMeridians {
    double hs1_dpt = 0; // the more negative one
    double hs2_dpt = 0;
};
// sph and sph + cyl, in order. The sum loses the residue of its last binary
// digit (−1.99 + 2.99 gives exactly 1), so that a meridian of exactly 0 dpt or
// exactly ΔAmax is recognised as such.
PrincipalMeridians principalMeridians(double sphere_dpt, double cylinder_dpt);

// ---- ranges of clear vision

// One limit of a range: its vergence at the eye and its distance (std::nullopt:
// at infinity).
struct RangeLimit {
    double vergence_dpt = 0;
    std::optional<double> distance_m;
};
// A range of clear vision from its far limit to its near limit.
struct ClearRange {
    RangeLimit farLimit;
    RangeLimit nearLimit;
};

// Without correction, for a meridian of far-point refraction AR and an
// amplitude ΔAmax: from the far point AR to the near point AR − ΔAmax.
ClearRange uncorrectedRange(double ocularRefraction_dpt, double amplitude_dpt);
// How that range lies along the axis.
enum class UncorrectedRangeShape {
    FarPointAtInfinity,     // AR = 0: from infinity in front to the near point
    InFront,                // AR < 0: far and near point in front of the eye
    BehindTheEye,           // AR > ΔAmax: even the near point lies behind the eye
    NearPointAtInfinity,    // AR = ΔAmax: from the far point behind the eye to infinity
    ThroughInfinity,        // 0 < AR < ΔAmax: from the far point behind the eye through
                            // infinity to the near point in front
};
UncorrectedRangeShape uncorrectedRangeShape(double ocularRefraction_dpt, double amplitude_dpt);

// Through the distance correction: from infinity to −1 / ΔAmax.
ClearRange distanceCorrectionRange(double amplitude_dpt);
// Reading glasses (full correction + Add): from −1 / Add to −1 / (Add + ΔAmax).
ClearRange readingGlassesRange(double addition_dpt, double amplitude_dpt);
// The intermediate part of a trifocal lens carries half the addition.
double intermediateAddition_dpt(double addition_dpt);

struct BifocalRanges {
    ClearRange distancePart;
    ClearRange nearPart;
};
BifocalRanges bifocalRanges(double addition_dpt, double amplitude_dpt);

struct TrifocalRanges {
    ClearRange distancePart;
    ClearRange intermediatePart; // the reading range of Add / 2
    ClearRange nearPart;
};
TrifocalRanges trifocalRanges(double addition_dpt, double amplitude_dpt);

// How two ranges of one lens meet, the farther one's near limit against the
// nearer one's far limit: the eye sees on without a break where they overlap or
// touch (bifocals with Add = ΔAmax, trifocals with Add / 2 = ΔAmax), and not
// between them where a gap is left (Add > ΔAmax, Add / 2 > ΔAmax).
enum class RangeJoin { Overlap, Touch, Gap };
RangeJoin joinOfRanges(const ClearRange &farther, const ClearRange &nearer);

// Progressive lens: unbroken from infinity to −1 / (Add + ΔAmax).
ClearRange progressiveRange(double addition_dpt, double amplitude_dpt);

// ---- the near-comfort (degressive) lens

// Its far limit aEmax when none is given.
inline constexpr double kDefaultNearComfortFarLimit_m = -2.0;
// The far limit in use: a far limit of 0 (none given) is the default −2 m.
double nearComfortFarLimit_m(double farLimit_m);
// From the far limit aEmax to −1 / (Add + ΔAmax).
ClearRange nearComfortRange(double addition_dpt, double amplitude_dpt, double farLimit_m);
// Degression = Add + 1 / aEmax (computed as 1 / aEmax + Add).
double degression_dpt(double addition_dpt, double farLimit_m);

// What is ordered: the lens by its near power sph + Add, cyl and axis as
// prescribed, its degression and its far limit.
struct NearComfortOrder {
    double sphere_dpt = 0;
    double cylinder_dpt = 0;
    double axis_deg = 0;
    double degression_dpt = 0;
    double farLimit_m = 0;
};
NearComfortOrder nearComfortOrder(double sphere_dpt, double cylinder_dpt, double axis_deg, double addition_dpt,
                                  double farLimit_m);

// ---- age norms of the amplitude of accommodation (Hofstetter)

struct AmplitudeNorms {
    double minimum_dpt = 0; // 15 − 0.25 · age
    double mean_dpt = 0;    // 18.5 − 0.30 · age
    double maximum_dpt = 0; // 25 − 0.40 · age
};
// For an age in years. An amplitude is never negative: past the age at which a
// line reaches 0 dpt that norm stays 0. std::nullopt for a negative or
// non-finite age.
std::optional<AmplitudeNorms> hofstetterAmplitude(double age_years);

} // namespace lumetra::optics
