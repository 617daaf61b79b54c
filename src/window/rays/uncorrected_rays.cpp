// SPDX-License-Identifier: GPL-3.0-or-later

// Rays of the uncorrected eye: the axis-parallel ray with its focal ray to F',
// the far-point rays of the emmetropic, myopic and hyperopic eye, and the
// retina ray. Each figure is drawn and taken off with the not-XOR pen, guarded
// by its flag; the removing routine draws with the points stored at drawing.

#include "window/form_didi.h"

namespace lumetra {

using namespace toolkit;

namespace {
void setRayPen(TCanvas &cv, int width, TPenStyle style)
{
    cv.Pen.Mode = TPenMode::pmNotXor;
    cv.Pen.Width = width;
    cv.Pen.Color = clRed;
    cv.Pen.Style = style;
}

void segment(TCanvas &cv, TPoint from, TPoint to)
{
    cv.MoveTo(from.X, from.Y);
    cv.LineTo(to.X, to.Y);
}
} // namespace

void TFormDidi::APstrahl_an()
{
    if (ist_APstr)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    setRayPen(cv, 3, TPenStyle::psSolid);
    Pt1_AP = {img_OA1->Left() + 200, PtH.Y};
    segment(cv, Pt1_AP, PtH);
    ist_APstr = true;
    BPstrahl_an();
}

void TFormDidi::APStrahl_aus()
{
    if (!ist_APstr)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    setRayPen(cv, 3, TPenStyle::psSolid);
    Pt1_AP = {img_OA1->Left() + 200, PtH.Y};
    segment(cv, Pt1_AP, PtH);
    ist_APstr = false;
    BPstrahl_aus();
}

void TFormDidi::BPstrahl_an()
{
    if (ist_BPstr)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    setRayPen(cv, 3, TPenStyle::psSolid);
    segment(cv, PtH, PtF_);
    altPtF_ = PtF_;
    ist_BPstr = true;
}

void TFormDidi::BPstrahl_aus()
{
    if (!ist_BPstr)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    setRayPen(cv, 3, TPenStyle::psSolid);
    segment(cv, PtH, altPtF_);
    ist_BPstr = false;
}

void TFormDidi::FPStrahl_Emm_an()
{
    if (!ist_FPStr_Emm) {
        TCanvas &cv = Image_Auge->Canvas();
        setRayPen(cv, 3, TPenStyle::psSolid);
        Pt1 = {img_OA1->Left() + 200, PtH.Y};
        segment(cv, Pt1, PtH);
        ist_FPStr_Emm = true;
        ist_Emm = true;
    }
    NHStrahl_an();
}

void TFormDidi::FPStrahl_Emm_aus()
{
    if (ist_FPStr_Emm) {
        TCanvas &cv = Image_Auge->Canvas();
        setRayPen(cv, 3, TPenStyle::psSolid);
        Pt1 = {img_OA1->Left() + 200, PtH.Y};
        segment(cv, Pt1, PtH);
        ist_FPStr_Emm = false;
    }
    NHStrahl_aus();
}

void TFormDidi::FPStrahl_Myo_an()
{
    if (!ist_FPStr_Myo) {
        TCanvas &cv = Image_Auge->Canvas();
        setRayPen(cv, 3, TPenStyle::psSolid);
        PtR_Myo = {lab_Pkt_R_Myo->Left(), img_OA1->Top() - barsHeight()};
        altPtR_Myo = PtR_Myo;
        segment(cv, PtR_Myo, PtH); // from the far point R, rising to H
        ist_FPStr_Myo = true;
    }
    NHStrahl_an(); // the eye refracts the ray from R onto the retina point
}

void TFormDidi::FPStrahl_Myo_aus()
{
    if (ist_FPStr_Myo) {
        TCanvas &cv = Image_Auge->Canvas();
        setRayPen(cv, 3, TPenStyle::psSolid);
        segment(cv, altPtR_Myo, PtH);
        ist_FPStr_Myo = false;
    }
    NHStrahl_aus();
}

void TFormDidi::FPStrahl_Hyp_an()
{
    if (!ist_FPStr_Hyp) {
        TCanvas &cv = Image_Auge->Canvas();
        // The virtual continuation of the incident ray through the eye to R behind it.
        setRayPen(cv, 1, TPenStyle::psDash);
        PtR_Hyp = {lab_Pkt_R_Hyp->Left(), img_OA1->Top() - barsHeight()};
        altPtR_Hyp = PtR_Hyp;
        segment(cv, PtH, PtR_Hyp);
        // The incident converging ray, from H outwards on the line from R through H.
        cv.Pen.Width = 3;
        cv.Pen.Style = TPenStyle::psSolid;
        PtR_Hyp_links = {PtH.X - (lab_Pkt_R_Hyp->Left() - PtH.X), 2 * PtH.Y - PtNH.Y};
        altPtR_Hyp_links = PtR_Hyp_links;
        segment(cv, PtH, PtR_Hyp_links);
        ist_FPStr_Hyp = true;
    }
    NHStrahl_an();
}

void TFormDidi::FPStrahl_Hyp_aus()
{
    if (ist_FPStr_Hyp) {
        TCanvas &cv = Image_Auge->Canvas();
        setRayPen(cv, 1, TPenStyle::psDash);
        segment(cv, PtH, altPtR_Hyp);
        cv.Pen.Width = 3;
        cv.Pen.Style = TPenStyle::psSolid;
        segment(cv, PtH, altPtR_Hyp_links);
        ist_FPStr_Hyp = false;
    }
    NHStrahl_aus();
}

void TFormDidi::NHStrahl_an()
{
    if (ist_NHStr)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    setRayPen(cv, 3, TPenStyle::psSolid);
    segment(cv, PtH, PtNH);
    ist_NHStr = true;
}

void TFormDidi::NHStrahl_aus()
{
    if (!ist_NHStr)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    setRayPen(cv, 3, TPenStyle::psSolid);
    segment(cv, PtH, PtNH);
    ist_NHStr = false;
}

} // namespace lumetra
