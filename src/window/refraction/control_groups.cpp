// SPDX-License-Identifier: GPL-3.0-or-later

// The controls that belong to one refraction are shown and hidden together:
// the myopia group, the hyperopia group, and the emmetropic display with the
// minus-infinity signs in place of the far-point distance.

#include "window/form_didi.h"

#include <initializer_list>

namespace lumetra {

using namespace toolkit;

namespace {
void setVisible(std::initializer_list<TControl *> controls, bool visible)
{
    for (TControl *c : controls)
        c->SetVisible(visible);
}
} // namespace

void TFormDidi::Myopie_sichtbar()
{
    setVisible({lab_Pkt_R_Myo, lab_R_M, tb_R_Myo, lab_arM_m1, lab_arM_m2, lab_arM_cm1, lab_arM_cm2, ed_arM_m,
                ed_arM_cm, Lab_Regler_FP_Myopie},
               true);
    ist_Myo = true;
    ist_Hyp = false; // one refraction at a time comes back after the range display
}

void TFormDidi::Myopie_unsichtbar()
{
    setVisible({lab_Pkt_R_Myo, lab_R_M, tb_R_Myo, lab_arM_m1, lab_arM_m2, lab_arM_cm1, lab_arM_cm2, ed_arM_m,
                ed_arM_cm, Lab_Regler_FP_Myopie},
               false);
}

void TFormDidi::Hyperopie_sichtbar()
{
    setVisible({lab_Pkt_R_Hyp, lab_R_H, tb_R_Hyp, lab_arH_m1, lab_arH_m2, lab_arH_cm1, lab_arH_cm2, ed_arH_m,
                ed_arH_cm},
               true);
    rb_Hyp->SetChecked(true); // runs the hyperopia handler if it was not chosen yet
    Lab_Regler_FP_Hyperopie->Show();
    ist_Hyp = true;
    ist_Myo = false;
}

void TFormDidi::Hyperopie_unsichtbar()
{
    setVisible({lab_Pkt_R_Hyp, lab_R_H, tb_R_Hyp, lab_arH_m1, lab_arH_m2, lab_arH_cm1, lab_arH_cm2, ed_arH_m,
                ed_arH_cm, Lab_Regler_FP_Hyperopie},
               false);
}

void TFormDidi::mache_unendlich_sichtbar()
{
    mache_unendlich_arM_m_sichtbar();
    mache_unendlich_arM_cm_sichtbar();
}

void TFormDidi::mache_unendlich_arM_m_sichtbar()
{
    ed_arM_m->Hide();
    lab_unendlich_arM_m->SetCaption(MinusUnendlich);
    lab_unendlich_arM_m->Show();
    lab_arM_m1->Show();
    lab_arM_m2->Show();
}

void TFormDidi::mache_unendlich_arM_cm_sichtbar()
{
    ed_arM_cm->Hide();
    lab_unendlich_arM_cm->SetCaption(MinusUnendlich);
    lab_unendlich_arM_cm->Show();
    lab_arM_cm1->Show();
    lab_arM_cm2->Show();
}

void TFormDidi::mache_unendlich_arM_m_unsichtbar()
{
    lab_unendlich_arM_m->Hide();
    ed_arM_m->Show();
}

void TFormDidi::mache_unendlich_arM_cm_unsichtbar()
{
    lab_unendlich_arM_cm->Hide();
    ed_arM_cm->Show();
}

void TFormDidi::regler_myo_sichtbar()
{
    Lab_Regler_FP_Myopie->Show();
    tb_R_Myo->Show();
}

void TFormDidi::mache_emm_sichtbar()
{
    setVisible({lab_Pkt_R_Myo, lab_R_M, tb_R_Myo, lab_arM_m1, lab_arM_m2, lab_arM_cm1, lab_arM_cm2}, true);
    // ist_Myo and ist_Hyp here record where the eye came from.
    if (rb_Myo->Checked()) {
        ist_Myo = true;
        tb_R_Myo->SetPosition(0);
        rb_Myo->SetChecked(false);
    } else if (rb_Hyp->Checked()) {
        ist_Hyp = true;
        tb_R_Myo->SetPosition(0);
        rb_Hyp->SetChecked(false);
    }
    rb_emm->SetChecked(true); // runs the emmetropia handler, which comes back here once
    ist_Emm = true;
    mache_unendlich_sichtbar();
    if (rb_Korr->Checked()) {
        if (ist_Myo) {
            Korr_aus();
            FPStrahl_Emm_an();
            if (!ist_NHStr)
                NHStrahl_an();
        }
        if (ist_Hyp) {
            Korr_aus();
            FPStrahl_Emm_an();
            if (!ist_NHStr)
                NHStrahl_an();
        }
    }
    Lab_Regler_FP_Myopie->Show();
    // Where the eye came from is used up: the emmetropic eye has no ametropia
    // whose controls could come back after the range display.
    ist_Myo = false;
    ist_Hyp = false;
}

} // namespace lumetra
