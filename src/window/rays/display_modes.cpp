// SPDX-License-Identifier: GPL-3.0-or-later

// The five display modes. Each mode handler leaves the accommodation panels if
// they are shown, takes every figure off the picture and draws its own.

#include "window/form_didi.h"

namespace lumetra {

using namespace toolkit;

void TFormDidi::Licht_aus()
{
    if (ist_APstr) {
        APStrahl_aus();
        BPstrahl_aus();
    } else if (ist_FPStr_Myo) {
        FPStrahl_Myo_aus();
        NHStrahl_aus();
    } else if (ist_FPStr_Hyp) {
        FPStrahl_Hyp_aus();
        NHStrahl_aus();
    } else if (ist_FPStr_Emm) {
        FPStrahl_Emm_aus();
        NHStrahl_aus();
    }
    if (ist_korr) {
        Korr_aus();
        BG_aus();
    }
}

void TFormDidi::rb_ohneStrahlClick()
{
    if (ist_Didi_an)
        didi_oberflaeche_aus();
    Licht_aus();
    if (ist_BG_an)
        BG_aus();
    ist_NHStr = false;
    ist_FPStr_Emm = false;
    if (rb_emm->Checked()) {
        regler_myo_sichtbar();
        mache_unendlich_sichtbar();
    }
}

void TFormDidi::rb_APstrahlClick()
{
    if (ist_Didi_an)
        didi_oberflaeche_aus();
    Licht_aus();
    if (ist_BG_an)
        BG_aus();
    APstrahl_an();
    if (ist_Myo)
        Myopie_sichtbar();
    // The far point lies at infinity only for the emmetropic eye.
    if (rb_emm->Checked()) {
        regler_myo_sichtbar();
        mache_unendlich_sichtbar();
    }
}

void TFormDidi::rb_FPstrahlClick()
{
    if (ist_Didi_an)
        didi_oberflaeche_aus();
    Licht_aus();
    if (ist_BG_an)
        BG_aus();
    if (rb_Myo->Checked())
        FPStrahl_Myo_an();
    if (rb_Hyp->Checked())
        FPStrahl_Hyp_an();
    if (rb_emm->Checked()) {
        FPStrahl_Emm_an();
        regler_myo_sichtbar();
        mache_unendlich_sichtbar();
    }
}

void TFormDidi::rb_KorrClick()
{
    if (rb_Myo->Checked()) {
        ist_Myo = true;
        ist_Emm = false;
        ist_Hyp = false;
    }
    if (rb_Hyp->Checked()) {
        ist_Hyp = true;
        ist_Emm = false;
        ist_Myo = false;
    }
    if (rb_emm->Checked()) {
        ist_Emm = true;
        ist_Myo = false;
        ist_Hyp = false;
        regler_myo_sichtbar();
        mache_unendlich_sichtbar();
    }
    if (ist_Didi_an)
        didi_oberflaeche_aus();
    Licht_aus();
    Korr_an();
}

void TFormDidi::rb_DidiClick()
{
    // The refraction flags stay, so that leaving the mode shows the right controls again.
    Myopie_unsichtbar();
    Hyperopie_unsichtbar();
    didi_oberflaeche_an();
}

void TFormDidi::didi_oberflaeche_an()
{
    Licht_aus();
    for (TControl *ctl : std::initializer_list<TControl *>{Lab_AR, lab_Dpt, rb_emm, lab_pkt_F_, lab_F_, lab_R_M,
                                                           lab_R_H, lab_Pkt_R_Myo, lab_Pkt_R_Hyp, Panel_DAuge,
                                                           tb_R_Hyp, tb_R_Myo})
        ctl->Hide();
    if (ist_BG_an)
        BG_aus();
    tb_DAmax->Show();
    Panel_Verordnung->Show();
    Panel_Verordnung->SetTop(112);
    Panel_Verordnung->SetLeft(200);
    // The prescription lies over the refraction's buttons and the AR box.
    for (TControl *covered : std::initializer_list<TControl *>{rb_Myo, rb_Hyp, ed_ar_dpt})
        covered->SetCovered(true);
    Panel_Didi2->Show();
    Panel_Didi2->SetTop(380);
    // The prescription starts anew, and the range pages with it: the ranges are
    // computed from the new prescription, so that the results agree with the boxes.
    ed_sph->SetValue(0);
    ed_cyl->SetValue(0);
    ed_Achse->SetValue(0);
    ed_add->SetValue(0);
    ed_DAmax->SetValue(1);
    // The spectacle types that need an addition are offered only with one, and
    // no result of an earlier addition stays on their pages.
    if (ed_add->Value() == 0) {
        for (TTabSheet *ts : {ts_Lesebrille, ts_Bifo, ts_Trifo, ts_Gleiter, ts_Raum})
            ts->SetTabVisible(false);
        for (TNumberBox *result : {ed_arccN_Lesebrille, ed_apccN_lesebrille, ed_bi_aPccF, ed_bi_aRccN, ed_bi_apccN,
                                   ed_tri_aPccF, ed_tri_aRccZ, ed_tri_aPccZ, ed_tri_aRccN, ed_tri_aPccN, ed_Gl_aPccN,
                                   ed_deg_max, ed_deg_min, ed_sph_deg, ed_cyl_deg, ed_achse_deg, ed_deg})
            result->SetValue(0);
    }
    PageControl_akkogebiete->SetActivePageIndex(0);
    akkogebiete_berechnen();
    lab_unendlich_arHS1->Show();
    lab_unendlich_arHS2->Show();
    ed_arHS1->Hide();
    ed_arHS2->Hide();
    // Under the axis, the distances the bars are to be read against.
    drawDistanceScale();
    // Over the bars, the everyday objects at their distances, where they are wanted.
    if (cb_objects->Checked())
        drawObjectMarks();
    ist_Didi_an = true;
}

void TFormDidi::didi_oberflaeche_aus()
{
    Lab_AR->Show();
    lab_Dpt->Show();
    Panel_Didi2->Hide();
    Panel_Verordnung->Hide();
    for (TControl *covered : std::initializer_list<TControl *>{rb_Myo, rb_Hyp, ed_ar_dpt})
        covered->SetCovered(false);
    rb_emm->Show();
    lab_pkt_F_->Show();
    lab_F_->Show();
    Panel_DAuge->Show();
    tb_DAmax->Hide();
    // The controls of the checked refraction come back: a refraction button that
    // ends the range display is checked already, and its group is the one shown.
    if (rb_Myo->Checked())
        Myopie_sichtbar();
    if (rb_Hyp->Checked())
        Hyperopie_sichtbar();
    if (rb_emm->Checked()) // the far-point marker and slider of the emmetropic eye
        mache_emm_sichtbar();
    // No range bar stays over the eye in another mode.
    loesche_akkogebiete();
    eraseDistanceScale();
    eraseObjectMarks();
    ist_Didi_an = false;
}

} // namespace lumetra
