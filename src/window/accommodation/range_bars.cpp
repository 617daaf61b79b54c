// SPDX-License-Identifier: GPL-3.0-or-later

// The ranges of clear vision as thick coloured bars along the optical axis, one
// set for the kind of spectacles whose page is active. A bar is put on with the
// not-XOR pen and taken off by drawing it again identically, from the values
// saved when it was drawn; a flag per kind says whether its bars are on the
// picture. At most one kind is on the picture at a time.
//
// Rows: y1 (row of meridian 1), y1 + 8, y1 + 16 and y1 + 32. With the pen 16
// pixels wide the rows y1, y1 + 16 and y1 + 32 touch without overlapping; the
// kinds with a single bar use y1 + 8.

#include "window/form_didi.h"
#include "model/optics.h"

#include <algorithm>

namespace lumetra {

using namespace toolkit;

namespace {

// One bar: a move to its start and a line to its end, on its row.
void stroke(TCanvas &cv, int xFrom, int xTo, int row)
{
    cv.MoveTo(xFrom, row);
    cv.LineTo(xTo, row);
}

// Where a principal meridian sees clearly without correction depends on its far
// point AR against the amplitude of accommodation:
//   AR = 0          far point at infinity in front: from the left mark to the near point;
//   AR < 0          myopic: from the far point to the near point, both in front;
//   AR > ΔAmax      even the near point lies behind the eye: both on the right-hand scale;
//   AR = ΔAmax      near point at infinity: from the far point to the right mark;
//   0 < AR < ΔAmax  the range passes through infinity: from the far point behind
//                   the eye to the right mark, and from the left mark to the near point.
// Drawing and erasing both come here, so that erasing repeats the strokes exactly.
void meridianBar(TCanvas &cv, TColor colour, double AR, double DAmax, int xR, int xP, int row, int xLeft,
                 int xRight)
{
    cv.Pen.Color = colour;
    switch (optics::uncorrectedRangeShape(AR, DAmax)) {
    case optics::UncorrectedRangeShape::FarPointAtInfinity:
        stroke(cv, xLeft, xP, row);
        break;
    case optics::UncorrectedRangeShape::InFront:
    case optics::UncorrectedRangeShape::BehindTheEye:
        stroke(cv, xR, xP, row);
        break;
    case optics::UncorrectedRangeShape::NearPointAtInfinity:
        stroke(cv, xR, xRight, row);
        break;
    case optics::UncorrectedRangeShape::ThroughInfinity:
        stroke(cv, xR, xRight, row);
        stroke(cv, xLeft, xP, row);
        break;
    }
}

// Where the bar of the farther of two ranges of one lens ends (bifocals,
// trifocals). Ranges that touch or overlap are drawn to their limits, so that
// ranges meeting at a distance meet on the picture. Between ranges that leave a
// gap the eye sees nothing sharply, and the picture shows that gap, also where
// the dioptric scale's steps put the two limits on one pixel or close together:
// then the bar stops this many pixels short of the next one.
constexpr int kVisibleGap = 8;
int endOfFartherBar(int xNearLimit, int xNextFarLimit, optics::RangeJoin join)
{
    if (join != optics::RangeJoin::Gap)
        return xNearLimit;
    return std::min(xNearLimit, xNextFarLimit - kVisibleGap);
}

// The pen of every bar; each bar routine only sets its colours.
void setBarPen(TCanvas &cv)
{
    cv.Pen.Mode = TPenMode::pmNotXor;
    cv.Pen.Width = 16;
    cv.Pen.Style = TPenStyle::psSolid;
}

} // namespace

void TFormDidi::zeichne_akkogebiete()
{
    // 1. The bar pen.
    setBarPen(Image_Auge->Canvas());

    // 2.-3. Recompute the ranges and place their limits on the dioptric scale.
    akkogebiete_berechnen();
    grenzpunkte_bestimmen();

    // 4. Take off whatever bars are on the picture.
    loesche_akkogebiete();

    // 5. Draw the kind of the active page; the multifocal kinds need an addition.
    const bool hasAddition = ed_add->Value() > 0;
    switch (PageControl_akkogebiete->ActivePageIndex()) {
    case 0: break; // " ohne Anzeige "
    case 1: zeichne_sc(); break;
    case 2: zeichne_cc(); break;
    case 3: if (hasAddition) zeichne_lesebrille(); break;
    case 4: if (hasAddition) zeichne_bifo(); break;
    case 5: if (hasAddition) zeichne_trifo(); break;
    case 6: if (hasAddition) zeichne_gleiter(); break;
    case 7: if (hasAddition) zeichne_raum(); break;
    default: break;
    }

    // The objects' marks agree with the bars now on the picture.
    objectMarksFollowBars();
}

void TFormDidi::PageControl_akkogebieteChange()
{
    zeichne_akkogebiete();
}

// Also called when the accommodation mode ends, after rays may have set the
// pen: the bars are taken off with the pen they were drawn with.
void TFormDidi::loesche_akkogebiete()
{
    setBarPen(Image_Auge->Canvas());
    zeichne_nix();
}

void TFormDidi::zeichne_nix()
{
    if (ist_sc_gezeichnet)
        loesche_sc();
    if (ist_cc_gezeichnet)
        loesche_cc();
    if (ist_lesebrille_gezeichnet)
        loesche_lesebrille();
    if (ist_bifo_gezeichnet)
        loesche_bifo();
    if (ist_trifo_gezeichnet)
        loesche_trifo();
    if (ist_gleiter_gezeichnet)
        loesche_gleiter();
    if (ist_raum_gezeichnet)
        loesche_raum();
}

// ---- without correction: both principal meridians, each on its own row

void TFormDidi::zeichne_sc()
{
    constexpr int ab = 4; // meridian 2 lies a pen width below meridian 1
    if (ist_sc_gezeichnet)
        return;
    AR1alt = AR1;
    AR2alt = AR2;
    DAmaxAlt = DAmax;
    PtR1alt.X = PtR1.X;
    PtR2alt.X = PtR2.X;
    PtP1alt.X = PtP1.X;
    PtP2alt.X = PtP2.X;
    TCanvas &cv = Image_Auge->Canvas();
    meridianBar(cv, HS1Farbe, AR1, DAmax, PtR1.X, PtP1.X, PtR1.Y, Pt_u_links.X, Pt_u_rechts.X);
    meridianBar(cv, HS2Farbe, AR2, DAmax, PtR2.X, PtP2.X, PtR2.Y + ab, Pt_u_links.X, Pt_u_rechts.X);
    ist_sc_gezeichnet = true;
}

void TFormDidi::loesche_sc()
{
    constexpr int ab = 4;
    if (!ist_sc_gezeichnet)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    meridianBar(cv, HS1Farbe, AR1alt, DAmaxAlt, PtR1alt.X, PtP1alt.X, PtR1.Y, Pt_u_links.X, Pt_u_rechts.X);
    meridianBar(cv, HS2Farbe, AR2alt, DAmaxAlt, PtR2alt.X, PtP2alt.X, PtR2.Y + ab, Pt_u_links.X, Pt_u_rechts.X);
    ist_sc_gezeichnet = false;
}

// ---- distance correction: from infinity to the near point of the full amplitude

void TFormDidi::zeichne_cc()
{
    if (ist_cc_gezeichnet)
        return;
    PtPccalt.X = PtPcc.X;
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = ccFarbe;
    stroke(cv, Pt_u_links.X + 10, PtPcc.X, PtPcc.Y + 8);
    ist_cc_gezeichnet = true;
}

void TFormDidi::loesche_cc()
{
    if (!ist_cc_gezeichnet)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = ccFarbe;
    stroke(cv, Pt_u_links.X + 10, PtPccalt.X, PtPcc.Y + 8);
    ist_cc_gezeichnet = false;
}

// ---- reading glasses: the near range only

void TFormDidi::zeichne_lesebrille()
{
    if (ist_lesebrille_gezeichnet)
        return;
    PtRccNalt.X = PtRccN.X;
    PtPccNalt.X = PtPccN.X;
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = LesebrilleFarbe;
    stroke(cv, PtRccN.X, PtPccN.X, PtRccN.Y - 8);
    ist_lesebrille_gezeichnet = true;
}

void TFormDidi::loesche_lesebrille()
{
    if (!ist_lesebrille_gezeichnet)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = LesebrilleFarbe;
    stroke(cv, PtRccNalt.X, PtPccNalt.X, PtRccN.Y - 8);
    ist_lesebrille_gezeichnet = false;
}

// ---- bifocals: far range on the first row, near range on the second

void TFormDidi::zeichne_bifo()
{
    if (ist_bifo_gezeichnet)
        return;
    PtPccalt.X = PtPcc.X;
    PtRccNalt.X = PtRccN.X;
    PtPccNalt.X = PtPccN.X;
    const optics::BifocalRanges ranges = optics::bifocalRanges(add, DAmax);
    own.farPartEndDrawn = endOfFartherBar(PtPcc.X, PtRccN.X, optics::joinOfRanges(ranges.distancePart, ranges.nearPart));
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = bifo1Farbe;
    stroke(cv, Pt_u_links.X, own.farPartEndDrawn, PtPcc.Y);
    cv.Pen.Color = bifo2Farbe;
    stroke(cv, PtRccN.X, PtPccN.X, PtRccN.Y - 8);
    ist_bifo_gezeichnet = true;
}

void TFormDidi::loesche_bifo()
{
    if (!ist_bifo_gezeichnet)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = bifo1Farbe;
    stroke(cv, Pt_u_links.X, own.farPartEndDrawn, PtPcc.Y);
    cv.Pen.Color = bifo2Farbe;
    stroke(cv, PtRccNalt.X, PtPccNalt.X, PtRccN.Y - 8);
    ist_bifo_gezeichnet = false;
}

// ---- trifocals: far, intermediate and near range on three rows

void TFormDidi::zeichne_trifo()
{
    if (ist_trifo_gezeichnet)
        return;
    PtPccalt.X = PtPcc.X;
    PtRccZalt.X = PtRccZ.X;
    PtPccZalt.X = PtPccZ.X;
    PtRccNalt.X = PtRccN.X;
    PtPccNalt.X = PtPccN.X;
    const optics::TrifocalRanges ranges = optics::trifocalRanges(add, DAmax);
    own.farPartEndDrawn =
        endOfFartherBar(PtPcc.X, PtRccZ.X, optics::joinOfRanges(ranges.distancePart, ranges.intermediatePart));
    own.intermediatePartEndDrawn =
        endOfFartherBar(PtPccZ.X, PtRccN.X, optics::joinOfRanges(ranges.intermediatePart, ranges.nearPart));
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = trifo1Farbe;
    stroke(cv, Pt_u_links.X, own.farPartEndDrawn, PtPcc.Y);
    cv.Pen.Color = trifo2Farbe;
    stroke(cv, PtRccZ.X, own.intermediatePartEndDrawn, PtRccN.Y - 8);
    cv.Pen.Color = trifo3Farbe;
    stroke(cv, PtRccN.X, PtPccN.X, PtRccN.Y + 8);
    ist_trifo_gezeichnet = true;
}

void TFormDidi::loesche_trifo()
{
    if (!ist_trifo_gezeichnet)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = trifo1Farbe;
    stroke(cv, Pt_u_links.X, own.farPartEndDrawn, PtPcc.Y);
    cv.Pen.Color = trifo2Farbe;
    stroke(cv, PtRccZalt.X, own.intermediatePartEndDrawn, PtRccN.Y - 8);
    cv.Pen.Color = trifo3Farbe;
    stroke(cv, PtRccNalt.X, PtPccNalt.X, PtRccN.Y + 8);
    ist_trifo_gezeichnet = false;
}

// ---- progressive lens: unbroken from infinity to the near point of the full addition

void TFormDidi::zeichne_gleiter()
{
    if (ist_gleiter_gezeichnet)
        return;
    PtPccNalt.X = PtPccN.X;
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = gleiterFarbe;
    stroke(cv, Pt_u_links.X, PtPccN.X, PtPcc.Y + 8);
    ist_gleiter_gezeichnet = true;
}

void TFormDidi::loesche_gleiter()
{
    if (!ist_gleiter_gezeichnet)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = gleiterFarbe;
    stroke(cv, Pt_u_links.X, PtPccNalt.X, PtPcc.Y + 8);
    ist_gleiter_gezeichnet = false;
}

// ---- near-comfort lens: from its far limit aEmax to the near point of the full addition

void TFormDidi::zeichne_raum()
{
    if (ist_raum_gezeichnet)
        return;
    PtRccEalt.X = PtRccE.X;
    PtPccNalt.X = PtPccN.X;
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = raumFarbe;
    stroke(cv, PtRccE.X, PtPccN.X, PtPcc.Y + 8);
    ist_raum_gezeichnet = true;
}

void TFormDidi::loesche_raum()
{
    if (!ist_raum_gezeichnet)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Color = raumFarbe;
    stroke(cv, PtRccEalt.X, PtPccNalt.X, PtPcc.Y + 8);
    ist_raum_gezeichnet = false;
}

} // namespace lumetra
