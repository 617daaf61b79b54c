// SPDX-License-Identifier: GPL-3.0-or-later

// The two far-point sliders: the far-point refraction in fixed dioptre steps,
// the far-point distance, D and f', the markers R and F', and the figures of
// the current display mode. Each slider has one emmetropic end.

#include "window/form_didi.h"
#include "model/optics.h"
#include "window/refraction/far_point_steps.h"

#include <algorithm>
#include <array>
#include <optional>

namespace lumetra {

namespace {
// Far-point refraction in dpt by slider position. The steps are 0.25 dpt up to
// 3 dpt, 0.5 dpt up to 5 dpt, 1 dpt up to 10 dpt, then 15 and 20 dpt.
constexpr std::array<double, 24> kMyopiaSteps = {
    -0.00001, -0.25, -0.5, -0.75, -1, -1.25, -1.5, -1.75, -2, -2.25, -2.5, -2.75,
    -3,       -3.5,  -4,   -4.5,  -5, -6,    -7,   -8,    -9, -10,   -15,  -20};
constexpr std::array<double, 24> kHyperopiaSteps = {
    20, 15, 10, 9, 8, 7, 6, 5, 4.5, 4, 3.5, 3, 2.75, 2.5, 2.25, 2, 1.75, 1.5, 1.25, 1, 0.75, 0.5, 0.25, 0.0001};
} // namespace

double FarPointStep_dpt(bool myopia, int position)
{
    const auto &steps = myopia ? kMyopiaSteps : kHyperopiaSteps;
    return steps.at(std::size_t(std::clamp(position, 0, int(steps.size()) - 1)));
}

void TFormDidi::simuliere_RB_Myo_Click()
{
    rb_Myo->SetChecked(true);
}

void TFormDidi::simuliere_RB_Hyp_Click()
{
    rb_Hyp->SetChecked(true);
}

void TFormDidi::Berechnungen_mit_AR_Myo()
{
    ed_ar_dpt->SetValue(AR_dpt);
    if (const std::optional<double> aR = optics::farPointDistance_m(AR_dpt))
        AR_Meter = *aR;
    ed_arM_m->Show();
    ed_arM_cm->Show();
    ed_arM_m->SetValue(AR_Meter);
    ed_arM_cm->SetValue(AR_Meter * 100);
    ed_D->SetValue(optics::eyePower_dpt(AR_dpt));
    if (const std::optional<double> f_mm = optics::secondFocalLength_mm(ed_D->Value()))
        ed_f_->SetValue(*f_mm);
}

void TFormDidi::berechnungen_mit_AR_Hyp()
{
    ed_ar_dpt->SetValue(AR_dpt);
    if (const std::optional<double> aR = optics::farPointDistance_m(AR_dpt))
        AR_Meter = *aR;
    ed_arH_m->Show();
    ed_arH_cm->Show();
    ed_arH_m->SetValue(AR_Meter);
    ed_arH_cm->SetValue(AR_Meter * 100);
    ed_D->SetValue(optics::eyePower_dpt(AR_dpt));
    if (const std::optional<double> f_mm = optics::secondFocalLength_mm(ed_D->Value()))
        ed_f_->SetValue(*f_mm);
}

void TFormDidi::tb_R_MyoChange()
{
    auto p = [this] { return tb_R_Myo->Position(); };
    if (!manuelle_Eingabe) {
        AR_dpt = kMyopiaSteps[std::size_t(p())];
        Berechnungen_mit_AR_Myo();
    }
    // R moves 20 pixels a step; F' one pixel a step in front of the retina.
    lab_R_M->SetLeft(tb_R_Myo->Left() + 20 * p());
    lab_Pkt_R_Myo->SetLeft(lab_R_M->Left());
    placeFocalMarker(PtNH.X - p());
    if (rb_APstrahl->Checked()) {
        if (p() > 0)
            rb_Myo->SetChecked(true);
        if (p() == 0)
            rb_emm->SetChecked(true);
        APStrahl_aus();
        APstrahl_an();
    }
    if (ist_FPStr_Myo || rb_FPstrahl->Checked()) {
        Licht_aus();
        if (p() > 0) {
            rb_Myo->SetChecked(true);
            FPStrahl_Myo_aus();
            FPStrahl_Myo_an();
        }
        if (p() == 0)
            rb_emm->SetChecked(true);
    }
    // Without rays the eye becomes myopic as the slider leaves its emmetropic
    // end: at step 1, or at once when it jumps further (drag, End key), which
    // puts it on step 1 as the rays' modes do.
    const bool leavesEmmetropia = p() > 1 && !rb_Myo->Checked();
    if (rb_Korr->Checked()) {
        if (p() == 0) {
            mache_emm_sichtbar();
            ed_S_->SetValue(0);
        } else if (p() == 1 || leavesEmmetropia) {
            simuliere_RB_Myo_Click();
            if (ist_Emm || ist_FPStr_Emm) {
                Licht_aus();
                ist_korr = false;
                ist_korr_emm = false;
                Korr_an();
            } else {
                // Down from a stronger myopia: the lens rays and S' follow R to -0.25 dpt.
                Korr_aus();
                Korr_an();
            }
        } else {
            Korr_aus();
            Korr_an();
        }
    }
    // A refraction button that ended the range display leaves "Didi-Gebiete"
    // checked and the eye view without rays: the slider works there as without rays.
    if (rb_ohneStrahl->Checked() || rb_Didi->Checked()) {
        if (p() == 0) {
            mache_emm_sichtbar();
        } else if (p() == 1 || leavesEmmetropia) {
            if (ist_Emm || ist_FPStr_Emm)
                Licht_aus();
            simuliere_RB_Myo_Click();
        }
    }
}

void TFormDidi::tb_R_HypChange()
{
    auto p = [this] { return tb_R_Hyp->Position(); };
    if (!manuelle_Eingabe) {
        AR_dpt = kHyperopiaSteps[std::size_t(p())];
        berechnungen_mit_AR_Hyp();
    }
    // R moves 25 pixels a step; F' stands 28 - p pixels behind the retina.
    lab_R_H->SetLeft(tb_R_Hyp->Left() + 25 * p());
    lab_Pkt_R_Hyp->SetLeft(lab_R_H->Left());
    placeFocalMarker(PtNH.X + 23 - p() + 5);
    if (rb_APstrahl->Checked()) {
        if (p() < 23)
            rb_Hyp->SetChecked(true);
        if (p() == 23)
            rb_emm->SetChecked(true);
        APStrahl_aus();
        APstrahl_an();
    }
    if (ist_FPStr_Hyp || rb_FPstrahl->Checked()) {
        Licht_aus();
        if (p() < 23) {
            rb_Hyp->SetChecked(true);
            FPStrahl_Hyp_aus();
            FPStrahl_Hyp_an();
        }
        if (p() == 23)
            rb_emm->SetChecked(true);
    }
    if (rb_Korr->Checked()) {
        if (p() == 23) {
            mache_emm_sichtbar();
            ed_S_->SetValue(0);
        } else {
            if (p() == 22 && (ist_altkorr_emm || ist_FPStr_Emm)) {
                Licht_aus();
                ist_korr = false;
                ist_korr_emm = false;
                ist_altkorr_emm = false;
            }
            simuliere_RB_Hyp_Click();
            Korr_aus();
            Korr_an();
        }
    }
    if (rb_ohneStrahl->Checked() || rb_Didi->Checked()) {
        if (p() == 23) {
            mache_emm_sichtbar();
        } else if (p() == 22) {
            if (ist_Emm || ist_FPStr_Emm)
                Licht_aus();
            simuliere_RB_Hyp_Click();
        }
    }
}

// A typed far-point refraction checks "Myopie" (its handler keeps the typed
// value) and moves the myopia slider to the weaker of the two steps around it:
// the step nearer to 0 dpt. A far point weaker than the first step stands on
// that step: the emmetropic end is for emmetropia alone.
void TFormDidi::Myopieregler()
{
    simuliere_RB_Myo_Click();
    struct Step {
        double bound;
        int position;
    };
    static constexpr Step kSteps[] = {{-20, 23}, {-15, 22},  {-10, 21},   {-9, 20},   {-8, 19},    {-7, 18},
                                      {-6, 17},  {-5, 16},   {-4.5, 15},  {-4, 14},   {-3.5, 13},  {-3, 12},
                                      {-2.75, 11}, {-2.5, 10}, {-2.25, 9}, {-2, 8},    {-1.75, 7},  {-1.5, 6},
                                      {-1.25, 5}, {-1, 4},    {-0.75, 3},  {-0.5, 2},  {-0.25, 1}};
    for (const Step &s : kSteps) {
        if (AR_dpt <= s.bound) {
            tb_R_Myo->SetPosition(s.position);
            return;
        }
    }
    tb_R_Myo->SetPosition(1);
}

// The same for hyperopia with "Hyperopie"; a far point below the first step,
// 0.25 dpt, stands on that step, not on the emmetropic end.
void TFormDidi::Hyperopieregler()
{
    simuliere_RB_Hyp_Click();
    static constexpr double kBounds[] = {20, 15, 10, 9, 8, 7, 6, 5, 4.5, 4, 3.5, 3,
                                         2.75, 2.5, 2.25, 2, 1.75, 1.5, 1.25, 1, 0.75, 0.5, 0.25};
    for (int pos = 0; pos < int(std::size(kBounds)); ++pos) {
        if (AR_dpt >= kBounds[pos]) {
            tb_R_Hyp->SetPosition(pos);
            return;
        }
    }
    tb_R_Hyp->SetPosition(22);
}

} // namespace lumetra
