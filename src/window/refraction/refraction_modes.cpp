// SPDX-License-Identifier: GPL-3.0-or-later

// Emmetropia, myopia and hyperopia: the three refraction buttons. Each picks a
// starting far point, shows D and f', moves F' and keeps the figures of the
// current display mode in step. Moving a slider here runs its change handler
// at once, so every step reads the slider again.

#include "window/form_didi.h"
#include "model/optics.h"

#include <optional>

namespace lumetra {

void TFormDidi::placeFocalMarker(int x)
{
    lab_F_->SetLeft(x);
    lab_pkt_F_->SetLeft(lab_F_->Left() - 5);
    PtF_.X = lab_pkt_F_->Left() + 5;
}

void TFormDidi::showEyeData()
{
    ed_ar_dpt->SetValue(AR_dpt);
    D_Auge = optics::eyePower_dpt(AR_dpt); // the eye's power grows with myopia
    ed_D->SetValue(D_Auge);
    // image-side focal length in the eye's medium, n' = 1.336
    if (const std::optional<double> f = optics::secondFocalLength_m(D_Auge)) {
        f_Auge = *f;
        ed_f_->SetValue(f_Auge * 1000);
    }
}

void TFormDidi::rb_emmClick()
{
    if (ist_Didi_an)
        didi_oberflaeche_aus();
    if (ist_Hyp)
        Hyperopie_unsichtbar();
    tb_R_Myo->SetPosition(0);
    // The far point of the refraction left behind must not stay in use: the
    // emmetropic eye takes the slider's emmetropic end (a typed 0 stays 0).
    if (!manuelle_Eingabe) {
        AR_dpt = -0.00001;
        if (const std::optional<double> aR = optics::farPointDistance_m(AR_dpt))
            AR_Meter = *aR;
    }
    ed_ar_dpt->SetValue(0);
    D_Auge = optics::kEmmetropicEyePower_dpt;
    ed_D->SetValue(D_Auge);
    if (const std::optional<double> f = optics::secondFocalLength_m(D_Auge)) {
        f_Auge = *f;
        ed_f_->SetValue(f_Auge * 1000);
    }
    placeFocalMarker(PtNH.X - tb_R_Myo->Position());
    if (rb_Korr->Checked()) {
        Korr_aus();
        FPStrahl_Emm_an();
    }
    if (ist_FPStr_Hyp)
        FPStrahl_Hyp_aus();
    if (ist_APstr) {
        BPstrahl_aus();
        BPstrahl_an();
    }
    tb_R_Myo->SetPosition(0);
    // Far-point rays of the emmetropic eye are axis-parallel rays.
    if (rb_FPstrahl->Checked())
        rb_APstrahl->SetChecked(true);
    mache_emm_sichtbar();
}

void TFormDidi::rb_MyoClick()
{
    if (ist_Didi_an)
        didi_oberflaeche_aus();
    // A far point being typed keeps its value through this handler: the button
    // follows the typed value's sign, and the slider only shows its step.
    tb_R_Myo->SetPosition(1);
    Myopie_sichtbar();
    Hyperopie_unsichtbar();
    if (tb_R_Myo->Position() == 1 && !manuelle_Eingabe) {
        AR_dpt = -0.25;
        Berechnungen_mit_AR_Myo(); // the distances too, when the slider stood there already
    }
    showEyeData();
    placeFocalMarker(PtNH.X - tb_R_Myo->Position());
    if (ist_FPStr_Emm && !rb_Korr->Checked()) {
        FPStrahl_Emm_aus();
        return;
    }
    if (ist_FPStr_Hyp)
        FPStrahl_Hyp_aus();
    if (ist_APstr) {
        BPstrahl_aus();
        BPstrahl_an();
    }
    if (rb_FPstrahl->Checked())
        FPStrahl_Myo_an();
    if (rb_Korr->Checked()) {
        Korr_aus();
        Korr_an();
    }
    ist_Myo = true;
}

void TFormDidi::rb_HypClick()
{
    if (ist_Didi_an)
        didi_oberflaeche_aus();
    if (tb_R_Hyp->Position() == 23 && ist_FPStr_Emm) {
        FPStrahl_Emm_aus();
        ist_Emm = false;
        ist_korr = false;
        if (rb_Korr->Checked())
            ist_altkorr_emm = true;
    }
    tb_R_Hyp->SetPosition(22);
    Hyperopie_sichtbar();
    Myopie_unsichtbar();
    mache_unendlich_arM_m_unsichtbar();
    ed_arM_m->Hide();
    mache_unendlich_arM_cm_unsichtbar();
    ed_arM_cm->Hide();
    if (tb_R_Hyp->Position() == 22 && !manuelle_Eingabe) { // a typed far point stays
        AR_dpt = 0.25;
        berechnungen_mit_AR_Hyp(); // the distances too, when the slider stood there already
    }
    Berechne_S_();
    showEyeData();
    placeFocalMarker(PtNH.X + 23 - tb_R_Hyp->Position());
    if (ist_FPStr_Emm) {
        FPStrahl_Emm_aus();
        ist_FPStr_Emm = false;
    }
    if (ist_APstr && !rb_Korr->Checked()) {
        BPstrahl_aus();
        BPstrahl_an();
    }
    if (ist_FPStr_Myo) {
        FPStrahl_Myo_aus();
        NHStrahl_aus();
    }
    if (rb_FPstrahl->Checked()) {
        FPStrahl_Hyp_an();
        if (!rb_Korr->Checked())
            NHStrahl_an();
    }
    if (rb_Korr->Checked() && !ist_altkorr_emm) {
        Korr_aus();
        Korr_an();
    }
}

} // namespace lumetra
