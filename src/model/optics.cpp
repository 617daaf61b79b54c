// SPDX-License-Identifier: GPL-3.0-or-later

// The formulas of optics.h. Where the window shows their digits, each is
// computed with the same floating-point operations in the same order as the
// window has always computed it.

#include "model/optics.h"

#include <algorithm>
#include <cmath>

namespace lumetra::optics {

namespace {

// A millionth of a dioptre: the sum of two prescription values in hundredths
// rounded to it is the decimal sum again.
double withoutResidue(double dpt)
{
    return std::nearbyint(dpt * 1e6) / 1e6;
}

// A limit of vergence V: V and its distance 1 / V (none at infinity).
RangeLimit limitOfVergence(double vergence_dpt)
{
    return {vergence_dpt, distanceOfVergence_m(vergence_dpt)};
}

} // namespace

double eyePower_dpt(double ocularRefraction_dpt)
{
    return kEmmetropicEyePower_dpt - ocularRefraction_dpt;
}

std::optional<double> secondFocalLength_m(double eyePower_dpt)
{
    if (eyePower_dpt == 0)
        return std::nullopt;
    return kEyeMediumIndex / eyePower_dpt;
}

std::optional<double> secondFocalLength_mm(double eyePower_dpt)
{
    if (eyePower_dpt == 0)
        return std::nullopt;
    return kEyeMediumIndex / eyePower_dpt * 1000;
}

std::optional<double> distanceOfVergence_m(double vergence_dpt)
{
    if (vergence_dpt == 0)
        return std::nullopt;
    return 1 / vergence_dpt;
}

std::optional<double> vergenceOfDistance_dpt(double distance_m)
{
    if (distance_m == 0)
        return std::nullopt;
    return 1 / distance_m;
}

std::optional<double> farPointDistance_m(double ocularRefraction_dpt)
{
    return distanceOfVergence_m(ocularRefraction_dpt);
}

std::optional<double> ocularRefraction_dpt(double farPointDistance_m)
{
    return vergenceOfDistance_dpt(farPointDistance_m);
}

bool isNearlyEmmetropic(double ocularRefraction_dpt)
{
    return -kNearlyEmmetropic_dpt < ocularRefraction_dpt && ocularRefraction_dpt < kNearlyEmmetropic_dpt;
}

double lensFarPointDistance_m(double farPointDistance_m, double ocularRefraction_dpt)
{
    if (isNearlyEmmetropic(ocularRefraction_dpt) || farPointDistance_m == 0)
        return kDistantFarPoint_m;
    return farPointDistance_m;
}

std::optional<double> backVertexPower_dpt(double lensFarPointDistance_m, double vertexDistance_mm)
{
    const double e_m = vertexDistance_mm * 0.001;
    // The far point R seen from the lens.
    const double s_m = e_m + kVertexToPrincipalPlane_m + lensFarPointDistance_m;
    if (!(std::abs(s_m) >= kInLensPlane_m))
        return std::nullopt;
    return 1 / s_m;
}

std::optional<double> backVertexPowerForRefraction_dpt(double ocularRefraction_dpt, double vertexDistance_mm)
{
    const double aR = farPointDistance_m(ocularRefraction_dpt).value_or(0);
    return backVertexPower_dpt(lensFarPointDistance_m(aR, ocularRefraction_dpt), vertexDistance_mm);
}

PrincipalMeridians principalMeridians(double sphere_dpt, double cylinder_dpt)
{
    PrincipalMeridians m{sphere_dpt, withoutResidue(sphere_dpt + cylinder_dpt)};
    if (m.hs1_dpt > m.hs2_dpt)
        std::swap(m.hs1_dpt, m.hs2_dpt);
    return m;
}

ClearRange uncorrectedRange(double ocularRefraction_dpt, double amplitude_dpt)
{
    return {limitOfVergence(ocularRefraction_dpt), limitOfVergence(ocularRefraction_dpt - amplitude_dpt)};
}

UncorrectedRangeShape uncorrectedRangeShape(double ocularRefraction_dpt, double amplitude_dpt)
{
    const double AR = ocularRefraction_dpt;
    if (AR == 0)
        return UncorrectedRangeShape::FarPointAtInfinity;
    if (AR < 0)
        return UncorrectedRangeShape::InFront;
    if (AR > amplitude_dpt)
        return UncorrectedRangeShape::BehindTheEye;
    if (AR == amplitude_dpt)
        return UncorrectedRangeShape::NearPointAtInfinity;
    return UncorrectedRangeShape::ThroughInfinity;
}

ClearRange distanceCorrectionRange(double amplitude_dpt)
{
    // −1 / ΔAmax and 1 / −ΔAmax are the same double: rounding keeps the sign.
    return {limitOfVergence(0), limitOfVergence(-amplitude_dpt)};
}

ClearRange readingGlassesRange(double addition_dpt, double amplitude_dpt)
{
    return {limitOfVergence(-addition_dpt), limitOfVergence(-(addition_dpt + amplitude_dpt))};
}

double intermediateAddition_dpt(double addition_dpt)
{
    return addition_dpt / 2;
}

BifocalRanges bifocalRanges(double addition_dpt, double amplitude_dpt)
{
    return {distanceCorrectionRange(amplitude_dpt), readingGlassesRange(addition_dpt, amplitude_dpt)};
}

TrifocalRanges trifocalRanges(double addition_dpt, double amplitude_dpt)
{
    return {distanceCorrectionRange(amplitude_dpt),
            readingGlassesRange(intermediateAddition_dpt(addition_dpt), amplitude_dpt),
            readingGlassesRange(addition_dpt, amplitude_dpt)};
}

RangeJoin joinOfRanges(const ClearRange &farther, const ClearRange &nearer)
{
    // Vergences in front of the eye are negative: the nearer a point, the more
    // negative. Sums of decimal dioptres may miss each other by the last binary
    // digit (−1.25 − 1.25 against −2.5); so much apart, the limits are one.
    constexpr double kResidue = 1e-9;
    const double apart = farther.nearLimit.vergence_dpt - nearer.farLimit.vergence_dpt;
    if (std::fabs(apart) <= kResidue)
        return RangeJoin::Touch;
    return apart > 0 ? RangeJoin::Gap : RangeJoin::Overlap;
}

ClearRange progressiveRange(double addition_dpt, double amplitude_dpt)
{
    return {limitOfVergence(0), readingGlassesRange(addition_dpt, amplitude_dpt).nearLimit};
}

double nearComfortFarLimit_m(double farLimit_m)
{
    return farLimit_m == 0 ? kDefaultNearComfortFarLimit_m : farLimit_m;
}

ClearRange nearComfortRange(double addition_dpt, double amplitude_dpt, double farLimit_m)
{
    const double aEmax = nearComfortFarLimit_m(farLimit_m);
    return {{1 / aEmax, aEmax}, readingGlassesRange(addition_dpt, amplitude_dpt).nearLimit};
}

double degression_dpt(double addition_dpt, double farLimit_m)
{
    return 1 / nearComfortFarLimit_m(farLimit_m) + addition_dpt;
}

NearComfortOrder nearComfortOrder(double sphere_dpt, double cylinder_dpt, double axis_deg, double addition_dpt,
                                  double farLimit_m)
{
    return {sphere_dpt + addition_dpt, cylinder_dpt, axis_deg, degression_dpt(addition_dpt, farLimit_m),
            nearComfortFarLimit_m(farLimit_m)};
}

std::optional<AmplitudeNorms> hofstetterAmplitude(double age_years)
{
    if (!std::isfinite(age_years) || age_years < 0)
        return std::nullopt;
    auto norm = [age_years](double atBirth_dpt, double perYear_dpt) {
        return std::max(0.0, atBirth_dpt - perYear_dpt * age_years);
    };
    return AmplitudeNorms{norm(15, 0.25), norm(18.5, 0.30), norm(25, 0.40)};
}

} // namespace lumetra::optics
