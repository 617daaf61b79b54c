// SPDX-License-Identifier: GPL-3.0-or-later

// The start situation: emmetropia, "ohne Strahlen", nothing drawn, the
// accommodation panels hidden; and the routines that clear groups of flags.

#include "window/form_didi.h"

namespace lumetra {

using namespace toolkit;

void TFormDidi::Startsituation()
{
    alles_geg_false();
    didi_oberflaeche_aus();
    manuelle_Eingabe = false;
    Myopie_unsichtbar();
    Hyperopie_unsichtbar();
    // S' and e are shown by the layout: the flag set first makes them really go.
    ist_S_sichtbar = true;
    S_unsichtbar();
    alle_status_false();
    alle_Strahlen_false();
    tb_R_Myo->SetPosition(0);
    mache_emm_sichtbar();
    rb_ohneStrahl->SetChecked(true);
    aEmax = -2.0;
    for (TLabel *l : {lab_unendlich_arHS1, lab_unendlich_arHS2, lab_unendlich_cc, lab_unendlich_bi,
                      lab_unendlich_tri, lab_unendlich_gleiter})
        l->SetCaption(MinusUnendlich);
    lab_unendlich_apHS1->SetCaption(PlusUnendlich);
    lab_unendlich_apHS2->SetCaption(PlusUnendlich);
}

void TFormDidi::alles_geg_false()
{
    ist_geg_AR_dpt = false;
    ist_geg_arM_m = false;
    ist_geg_arM_cm = false;
    ist_geg_arH_m = false;
    ist_geg_arH_cm = false;
}

void TFormDidi::alle_status_false()
{
    ist_Myo = false;
    ist_Hyp = false;
    ist_Emm = false;
    ist_sc_gezeichnet = false;
    ist_cc_gezeichnet = false;
    ist_lesebrille_gezeichnet = false;
    ist_bifo_gezeichnet = false;
    ist_trifo_gezeichnet = false;
    ist_gleiter_gezeichnet = false;
    ist_raum_gezeichnet = false;
}

void TFormDidi::alle_Strahlen_false()
{
    ist_FPStr_Hyp = false;
    ist_FPStr_Myo = false;
    ist_FPStr_Emm = false;
    ist_NHStr = false;
    ist_APstr = false;
    ist_BG_an = false;
    ist_korr = false;
    ist_korr_emm = false;
}

} // namespace lumetra
