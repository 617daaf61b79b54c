// SPDX-License-Identifier: GPL-3.0-or-later

// The dioptric scale along the optical axis: a limit of a range lies the farther
// from an infinity mark the larger its refraction, quickly for small refractions
// and ever more slowly for large ones. Zero and negative refractions (points in
// front of the eye) are measured from the left mark to the right, positive ones
// (virtual points behind the eye) from the right mark to the left.

#include "window/form_didi.h"

#include <algorithm>
#include <cmath>

namespace lumetra {

namespace {

struct ScaleStep {
    double bound;   // up to this many dioptres (magnitude) ...
    int percent;    // ... a limit lies at this share of the scale length
};

// Quarter dioptres from 1 to 6 dpt, whole dioptres above; below 1 dpt the steps
// lie near the quarters and thirds. The shares follow no formula: they are the
// scale's own, taken as they stand.
constexpr ScaleStep kScale[] = {
    {0.25, 10}, {0.34, 15}, {0.40, 17}, {0.50, 20}, {0.67, 23}, {0.75, 25}, {1.00, 30}, {1.25, 35},
    {1.50, 40}, {1.75, 45}, {2.00, 50}, {2.25, 53}, {2.50, 55}, {2.75, 58}, {3.00, 62}, {3.25, 64},
    {3.50, 66}, {3.75, 70}, {4.00, 72}, {4.25, 74}, {4.50, 76}, {4.75, 78}, {5.00, 80}, {5.25, 81},
    {5.50, 82}, {5.75, 83}, {6, 84},    {7, 85},    {8, 86},    {9, 88},    {10, 90},   {11, 91},
    {12, 92},   {13, 93},   {14, 94},   {15, 95},   {16, 96},   {17, 97},   {18, 98},   {19, 99},
};

// Beyond the last step a limit lies at the full length of the scale.
constexpr int kBeyondScale = 100;

// A limit computed as a difference of decimal dioptres can exceed the decimal
// step it equals by the last binary digit (1.34 − 1 gives 0.3400000000000001);
// such a limit still lies on that step.
constexpr double kResidue = 1e-9;

} // namespace

int TFormDidi::Pt_aus_dpt(double dpt) const
{
    const double betrag = std::fabs(dpt);
    int p = kBeyondScale;
    if (betrag == 0) {
        p = 0;
    } else {
        for (const ScaleStep &step : kScale) {
            if (betrag <= step.bound + kResidue) {
                p = step.percent;
                break;
            }
        }
    }
    // Nearest pixel, a half to the even neighbour (the default rounding mode).
    return int(std::nearbyint(double(dx) * p / 100.0));
}

// The place of a refraction where its value lies: between two steps of the scale
// in proportion to its dioptres, on a step exactly where the step is. The limits
// of the bars keep their steps; an object's mark stands where its distance lies.
int TFormDidi::placeBetweenSteps(double dpt) const
{
    const double betrag = std::fabs(dpt);
    double share = kBeyondScale;
    double lowerBound = 0;
    int lowerPercent = 0;
    for (const ScaleStep &step : kScale) {
        if (betrag <= step.bound + kResidue) {
            const double within = std::clamp((betrag - lowerBound) / (step.bound - lowerBound), 0.0, 1.0);
            share = lowerPercent + (step.percent - lowerPercent) * within;
            break;
        }
        lowerBound = step.bound;
        lowerPercent = step.percent;
    }
    return int(std::nearbyint(double(dx) * share / 100.0));
}

void TFormDidi::grenzpunkte_bestimmen()
{
    // 1. Far and near points of both meridians, by sign: in front of the eye from
    //    the left mark, behind it from the right mark.
    auto onScale = [this](double value) {
        return value <= 0 ? Pt_u_links.X + Pt_aus_dpt(value) : Pt_u_rechts.X - Pt_aus_dpt(value);
    };
    PtR1.X = onScale(AR1);
    PtR2.X = onScale(AR2);
    PtP1.X = onScale(AP1);
    PtP2.X = onScale(AP2);

    // 2. Near point through the distance correction.
    PtPcc.X = Pt_u_links.X + Pt_aus_dpt(APcF);

    // 3. The limits of the near and intermediate parts and the far limit of the
    //    near-comfort lens lie in front of the eye. Without an addition they are
    //    those of the last addition; no bar uses them then.
    PtRccZ.X = Pt_u_links.X + Pt_aus_dpt(ARcZ);
    PtPccZ.X = Pt_u_links.X + Pt_aus_dpt(APcZ);
    PtRccN.X = Pt_u_links.X + Pt_aus_dpt(ARcN);
    PtPccN.X = Pt_u_links.X + Pt_aus_dpt(APcN);
    PtRccE.X = Pt_u_links.X + Pt_aus_dpt(ARcE);
}

} // namespace lumetra
