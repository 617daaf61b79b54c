// SPDX-License-Identifier: GPL-3.0-or-later

// The corrected eye: the spectacle lens 100 pixels in front of H, the incident
// parallel ray bent at the lens so that it seems to come from (myopia) or to
// go towards (hyperopia) the far point R, its dashed virtual part, and the
// lens power S' for the vertex distance e.

#include "window/form_didi.h"
#include "model/optics.h"

#include <optional>

namespace lumetra {

using namespace toolkit;

namespace {
constexpr int kLensDistance = 100; // pixels between the lens plane and H

void segment(TCanvas &cv, TPoint from, TPoint to)
{
    cv.MoveTo(from.X, from.Y);
    cv.LineTo(to.X, to.Y);
}
// The spectacle lens: a black vertical line in the lens plane, as tall as the eye.
void drawLens(TCanvas &cv, int x, int top, int bottom)
{
    cv.Pen.Mode = TPenMode::pmNotXor;
    cv.Pen.Width = 3;
    cv.Pen.Color = clBlack;
    cv.Pen.Style = TPenStyle::psSolid;
    segment(cv, {x, top}, {x, bottom});
}
} // namespace

void TFormDidi::Korr_an()
{
    if (ist_korr)
        return;
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Mode = TPenMode::pmNotXor;
    cv.Pen.Width = 3;
    cv.Pen.Color = clRed;
    cv.Pen.Style = TPenStyle::psSolid;
    own.correctedRaysDrawn = KorrForm::None;

    if (rb_Myo->Checked()) {
        Pt2.X = PtH.X - kLensDistance;
        PtR_Myo.X = lab_Pkt_R_Myo->Left();
        d = PtH.X - PtR_Myo.X;
        if (d != 0) { // a far point on H has no lens construction
            b = d - kLensDistance;
            a = (b * c) / d; // the height at which the line from R through H crosses the lens plane
            Pt2.Y = M.Y - a;
            Pt1 = {img_OA1->Left() + 200, Pt2.Y};
            altPt1 = Pt1;
            altPt2 = Pt2;
            altPtR_Myo = PtR_Myo;
            cv.MoveTo(Pt1.X, Pt1.Y);
            cv.LineTo(Pt2.X, Pt2.Y);
            cv.LineTo(PtH.X, PtH.Y);
            cv.Pen.Width = 1;
            cv.Pen.Style = TPenStyle::psDash;
            segment(cv, {PtR_Myo.X, M.Y}, Pt2); // backwards from R to the lens point
            own.correctedRaysDrawn = KorrForm::Myopic;
            keepFarPointLabelOffTheRay(Pt2.Y);
        }
        ist_Myo = true;
        ist_Hyp = false;
        ist_Emm = false;
    } else if (rb_Hyp->Checked()) {
        Pt2.X = PtH.X - kLensDistance;
        PtR_Hyp.X = lab_Pkt_R_Hyp->Left();
        d = PtR_Hyp.X - PtH.X;
        if (d != 0) {
            b = d + kLensDistance;
            a = (b * c) / d; // the line from R behind the eye through H, extended to the lens plane
            Pt2.Y = M.Y - a;
            Pt1 = {img_OA1->Left() + 200, Pt2.Y};
            altPt1 = Pt1;
            altPt2 = Pt2;
            altPtR_Hyp = PtR_Hyp;
            cv.MoveTo(Pt1.X, Pt1.Y);
            cv.LineTo(Pt2.X, Pt2.Y);
            cv.LineTo(PtH.X, PtH.Y);
            cv.Pen.Width = 1;
            cv.Pen.Style = TPenStyle::psDash;
            segment(cv, {PtR_Hyp.X, M.Y}, PtH); // on from H to R, where the ray would meet
            own.correctedRaysDrawn = KorrForm::Hyperopic;
        }
        ist_Hyp = true;
        ist_Myo = false;
        ist_Emm = false;
    } else if (rb_emm->Checked()) {
        // The emmetropic eye needs no lens rays: its far-point ray is the corrected
        // figure. A ray that is on the picture already is taken over as that figure.
        FPStrahl_Emm_an();
        ist_korr_emm = true;
        ist_altkorr_emm = true;
        ist_Emm = true;
        own.correctedRaysDrawn = KorrForm::Emmetropic;
    }
    NHStrahl_an();
    BG_an();
    Berechne_S_();
    ist_korr = true;
    S_sichtbar();
}

void TFormDidi::keepFarPointLabelOffTheRay(std::optional<int> rayY)
{
    if (farPointLabelTop_ < 0)
        farPointLabelTop_ = lab_R_M->Top();
    int top = farPointLabelTop_;
    if (rayY) {
        // The ray is 3 pixels wide; a pixel of air stays on either side.
        const int ray = Image_Auge->Top() + *rayY, height = lab_R_M->Height();
        if (ray + 3 >= top && ray - 3 <= top + height - 1)
            top = ray - 3 - height;
    }
    if (top != lab_R_M->Top())
        lab_R_M->SetTop(top);
}

void TFormDidi::Korr_aus()
{
    keepFarPointLabelOffTheRay(std::nullopt);
    if (ist_korr) {
        if (ist_korr_emm) {
            FPStrahl_Emm_aus(); // the emmetropic ray and the retina ray
            ist_korr = false;
            ist_korr_emm = false;
            own.correctedRaysDrawn = KorrForm::None;
            BG_aus();
            return;
        }
        // Take off exactly the lens rays that were drawn, by the stored points.
        if (own.correctedRaysDrawn == KorrForm::Myopic || own.correctedRaysDrawn == KorrForm::Hyperopic) {
            TCanvas &cv = Image_Auge->Canvas();
            cv.Pen.Mode = TPenMode::pmNotXor;
            cv.Pen.Width = 3;
            cv.Pen.Color = clRed;
            cv.Pen.Style = TPenStyle::psSolid;
            cv.MoveTo(altPt1.X, altPt1.Y);
            cv.LineTo(altPt2.X, altPt2.Y);
            cv.LineTo(PtH.X, PtH.Y);
            cv.Pen.Width = 1;
            cv.Pen.Style = TPenStyle::psDash;
            if (own.correctedRaysDrawn == KorrForm::Myopic)
                segment(cv, {altPtR_Myo.X, M.Y}, altPt2);
            else
                segment(cv, {altPtR_Hyp.X, M.Y}, PtH);
        }
        own.correctedRaysDrawn = KorrForm::None;
        ist_korr = false;
        // While the mode stays corrected the retina ray stays: every corrected figure ends in it.
        if (!rb_Korr->Checked())
            NHStrahl_aus();
        if (rb_emm->Checked())
            FPStrahl_Emm_aus();
    }
    ist_Emm = rb_emm->Checked();
    ist_Myo = rb_Myo->Checked();
    ist_Hyp = rb_Hyp->Checked();
}

void TFormDidi::BG_an()
{
    if (!ist_BG_an)
        drawLens(Image_Auge->Canvas(), PtH.X - kLensDistance, y1, y2);
    ist_BG_an = true;
}

void TFormDidi::BG_aus()
{
    S_unsichtbar();
    if (ist_BG_an)
        drawLens(Image_Auge->Canvas(), PtH.X - kLensDistance, y1, y2);
    ist_BG_an = false;
}

void TFormDidi::Berechne_S_()
{
    // The thin lens stands e + 1.5 mm in front of H. A far point within 0.1 dpt
    // of infinity counts as 1000 m away for the lens; the far point itself stays
    // as it is (a typed +0.05 dpt stays 20 m).
    const double ar_m = optics::lensFarPointDistance_m(AR_Meter, AR_dpt);
    const std::optional<double> power = optics::backVertexPower_dpt(ar_m, ed_e->Value());
    if (!power) {
        // The far point lies in the lens plane: a lens of unlimited power.
        ed_S_->ShowSymbol(QStringLiteral("\u221E"));
        return;
    }
    S_ = *power; // the focal point of the lens falls on R
    own.vertexDistanceOfS_mm = ed_e->Value();
    ed_S_->SetValue(S_);
}

void TFormDidi::S_sichtbar()
{
    if (!ist_S_sichtbar) {
        for (TControl *ctl : std::initializer_list<TControl *>{ed_S_, lab_S_, ed_e, lab_e})
            ctl->Show();
    }
    ist_S_sichtbar = true;
}

void TFormDidi::S_unsichtbar()
{
    if (ist_S_sichtbar) {
        for (TControl *ctl : std::initializer_list<TControl *>{ed_S_, lab_S_, ed_e, lab_e})
            ctl->Hide();
        ist_S_sichtbar = false;
    }
}

} // namespace lumetra
