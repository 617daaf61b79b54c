// SPDX-License-Identifier: GPL-3.0-or-later

// A far point typed as a refraction in dpt (or as a distance in m or cm) and a
// vertex distance e in mm, applied with Enter or the update button.

#include "window/entry.h"
#include "window/form_didi.h"
#include "model/optics.h"

#include <QCoreApplication>
#include <optional>

namespace lumetra {

using namespace toolkit;

void TFormDidi::ed_ar_dptClick()
{
    ed_ar_dpt->SetValue(0);
    ed_ar_dpt->SelectAll();
    alles_geg_false();
    ed_arM_m->SetValue(0);
    ed_arM_cm->SetValue(0);
    ed_arH_m->SetValue(0);
    ed_arH_cm->SetValue(0);
    ist_geg_AR_dpt = true;
}

void TFormDidi::ed_ar_dptKeyPress(char &Key)
{
    if (enterApplies(ed_ar_dpt, Key)) {
        btn_ok->Click();
        Key = 0;
    }
}

void TFormDidi::ed_eClick()
{
    ed_e->SetValue(0);
    ed_e->SelectAll();
}

void TFormDidi::ed_eKeyPress(char &Key)
{
    if (enterApplies(ed_e, Key)) {
        btn_ok->Click();
        Key = 0;
    }
}

void TFormDidi::btn_okClick()
{
    // The ranges are redrawn while they are shown. A refraction button leaves
    // the range display with "Didi-Gebiete" still checked; the eye view is back
    // then, and the update applies the typed far point.
    if (rb_Didi->Checked() && ist_Didi_an) {
        if (ed_add->Value() < 0.5) // an addition below 0.5 dpt counts as none
            ed_add->SetValue(0);
        zeichne_akkogebiete();
        // Without an addition the pages of the multifocal lenses go, as when the
        // addition is left at 0: none of them keeps the ranges of an earlier one.
        if (ed_add->Value() == 0)
            for (TTabSheet *ts : {ts_Lesebrille, ts_Bifo, ts_Trifo, ts_Gleiter, ts_Raum})
                ts->SetTabVisible(false);
        return;
    }

    manuelle_Eingabe = true;
    // Shows D and f' of the eye whose far-point refraction is AR_dpt.
    auto showPower = [this] {
        ed_D->SetValue(optics::eyePower_dpt(AR_dpt));
        if (const std::optional<double> f_mm = optics::secondFocalLength_mm(ed_D->Value()))
            ed_f_->SetValue(*f_mm);
    };
    // A far-point distance typed in m: the refraction is held within the limits
    // of the refraction box, and the distance boxes show the distance it gives.
    auto applyDistance = [this, &showPower](TNumberBox *metres, TNumberBox *centimetres) {
        if (const std::optional<double> AR = optics::ocularRefraction_dpt(AR_Meter))
            ed_ar_dpt->SetValue(*AR);
        AR_dpt = ed_ar_dpt->Value();
        if (const std::optional<double> aR = optics::farPointDistance_m(AR_dpt))
            AR_Meter = *aR;
        metres->SetValue(AR_Meter);
        centimetres->SetValue(AR_Meter * 100);
        showPower();
    };
    // A distance of the wrong sign is refused with a message; its boxes show the
    // far point in use again.
    auto refuse = [this](const QString &message, TNumberBox *metres, TNumberBox *centimetres) {
        ShowMessagePos(message, -1, -1);
        metres->SetValue(AR_Meter);
        centimetres->SetValue(AR_Meter * 100);
        manuelle_Eingabe = false; // the sliders take their table values again
    };

    if (ist_geg_AR_dpt) {
        AR_dpt = ed_ar_dpt->Value();
        if (AR_dpt == 0) { // emmetropia
            ed_D->SetValue(optics::kEmmetropicEyePower_dpt);
            if (const std::optional<double> f_mm = optics::secondFocalLength_mm(ed_D->Value()))
                ed_f_->SetValue(*f_mm);
            Myopie_unsichtbar();
            Hyperopie_unsichtbar();
            rb_emm->SetChecked(true);
            lab_R_M->Show();
            lab_R_M->SetLeft(tb_R_Myo->Left());
            lab_Pkt_R_Myo->Show();
            lab_Pkt_R_Myo->SetLeft(tb_R_Myo->Left());
            // The emmetropic display, also when "Emmetropie" was checked already.
            regler_myo_sichtbar();
            mache_unendlich_sichtbar();
        } else {
            if (const std::optional<double> aR = optics::farPointDistance_m(AR_dpt))
                AR_Meter = *aR;
            if (ed_ar_dpt->Value() < 0) { // myopia
                Hyperopie_unsichtbar();
                Myopie_sichtbar();
                ed_arM_m->SetValue(AR_Meter);
                if (const std::optional<double> AR = optics::ocularRefraction_dpt(AR_Meter))
                    AR_dpt = *AR;
                ed_ar_dpt->SetValue(AR_dpt);
                ed_arM_cm->SetValue(AR_Meter * 100);
                showPower();
                Myopieregler();
            } else { // hyperopia
                Hyperopie_sichtbar();
                Myopie_unsichtbar();
                ed_arH_m->SetValue(AR_Meter);
                if (const std::optional<double> AR = optics::ocularRefraction_dpt(AR_Meter))
                    AR_dpt = *AR;
                ed_ar_dpt->SetValue(AR_dpt);
                ed_arH_cm->SetValue(AR_Meter * 100);
                showPower();
                Hyperopieregler();
            }
        }
    } else if (ist_geg_arM_m || ist_geg_arM_cm) {
        TNumberBox *typed = ist_geg_arM_m ? ed_arM_m : ed_arM_cm;
        if (!(typed->Value() < 0))
            return refuse(QCoreApplication::translate("Window", "Die Fernpunktweite muss negativ sein (Myopie)."),
                          ed_arM_m, ed_arM_cm);
        AR_Meter = ist_geg_arM_m ? typed->Value() : typed->Value() * 0.01;
        applyDistance(ed_arM_m, ed_arM_cm);
        Myopieregler();
    } else if (ist_geg_arH_m || ist_geg_arH_cm) {
        TNumberBox *typed = ist_geg_arH_m ? ed_arH_m : ed_arH_cm;
        if (!(typed->Value() > 0))
            return refuse(QCoreApplication::translate("Window", "Die Fernpunktweite muss positiv sein (Hyperopie)."),
                          ed_arH_m, ed_arH_cm);
        AR_Meter = ist_geg_arH_m ? typed->Value() : typed->Value() * 0.01;
        applyDistance(ed_arH_m, ed_arH_cm);
        Hyperopieregler();
    }

    // The far-point rays and the spectacle lens follow the new far point.
    if (ist_FPStr_Hyp) {
        FPStrahl_Hyp_aus();
        FPStrahl_Hyp_an();
    }
    if (ist_FPStr_Myo) {
        FPStrahl_Myo_aus();
        FPStrahl_Myo_an();
    }
    if (ist_BG_an) {
        if (AR_dpt != 0) {
            Korr_aus();
            Korr_an();
        } else {
            BG_aus(); // a typed 0 needs no spectacle lens
        }
    }
    manuelle_Eingabe = false;
    if (add != 0)
        btn_nahkomfortglas->Click();
}

} // namespace lumetra
