// SPDX-License-Identifier: GPL-3.0-or-later

// The event handlers of the refraction buttons and the far-point sliders.

#include "window/entry.h"
#include "window/form_didi.h"

namespace lumetra {

using namespace toolkit;

void TFormDidi::connectRefractionHandlers()
{
    rb_emm->OnClick = [this] { rb_emmClick(); };
    rb_Myo->OnClick = [this] { rb_MyoClick(); };
    rb_Hyp->OnClick = [this] { rb_HypClick(); };
    tb_R_Myo->OnChange = [this] { tb_R_MyoChange(); };
    tb_R_Hyp->OnChange = [this] { tb_R_HypChange(); };

    btn_ok->OnClick = [this] { btn_okClick(); };
    ed_ar_dpt->OnClick = [this] { ed_ar_dptClick(); };
    ed_ar_dpt->OnKeyPress = [this](char &k) { ed_ar_dptKeyPress(k); };
    ed_e->OnClick = [this] { ed_eClick(); };
    ed_e->OnKeyPress = [this](char &k) { ed_eKeyPress(k); };

    // A far-point distance can be typed too: a click starts an entry in that box,
    // Enter applies it.
    const std::pair<TNumberBox *, bool TStateRecord::*> distanceBoxes[] = {
        {ed_arM_m, &TStateRecord::ist_geg_arM_m},
        {ed_arM_cm, &TStateRecord::ist_geg_arM_cm},
        {ed_arH_m, &TStateRecord::ist_geg_arH_m},
        {ed_arH_cm, &TStateRecord::ist_geg_arH_cm},
    };
    for (const auto &[box, flag] : distanceBoxes) {
        box->OnClick = [this, box = box, flag = flag] {
            alles_geg_false();
            this->*flag = true;
            box->SelectAll();
        };
        box->OnKeyPress = [this, box = box](char &k) {
            if (enterApplies(box, k)) {
                btn_ok->Click();
                k = 0;
            }
        };
    }
}

} // namespace lumetra
