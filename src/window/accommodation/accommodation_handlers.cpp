// SPDX-License-Identifier: GPL-3.0-or-later

// The event handlers of this subsystem's controls.

#include "window/form_didi.h"

namespace lumetra {

void TFormDidi::connectAccommodationHandlers()
{
    // Picking a page of the range panel draws that kind of spectacles' ranges.
    PageControl_akkogebiete->OnChange = [this] { PageControl_akkogebieteChange(); };
    // "Berechnung Bestellwerte des Nahkomfortglases"
    btn_nahkomfortglas->OnClick = [this] { btn_nahkomfortglasClick(); };

    // The prescription row and ΔAmax.
    ed_sph->OnClick = [this] { ed_sphClick(); };
    ed_sph->OnKeyPress = [this](char &k) { ed_sphKeyPress(k); };
    ed_cyl->OnClick = [this] { ed_cylClick(); };
    ed_cyl->OnKeyPress = [this](char &k) { ed_cylKeyPress(k); };
    ed_Achse->OnClick = [this] { ed_AchseClick(); };
    ed_Achse->OnKeyPress = [this](char &k) { ed_AchseKeyPress(k); };
    ed_add->OnClick = [this] { ed_addClick(); };
    ed_add->OnKeyPress = [this](char &k) { ed_addKeyPress(k); };
    ed_add->OnExit = [this] { ed_addExit(); };
    ed_DAmax->OnClick = [this] { ed_DAmaxClick(); };
    ed_DAmax->OnChange = [this] { ed_DAmaxChange(); };
    tb_DAmax->OnChange = [this] { tb_DAmaxChange(); };
    ed_aEmax_deg->OnClick = [this] { ed_aEmax_degClick(); };
    ed_aEmax_deg->OnKeyPress = [this](char &k) { ed_aEmax_degKeyPress(k); };
    ed_aEmax_deg->OnExit = [this] { ed_aEmax_degExit(); };

    // The marks of everyday objects and of an object at a typed distance.
    cb_objects->OnClick = [this] { cb_objectsClick(); };
    ed_ownObject_cm->OnClick = [this] { ed_ownObject_cmClick(); };
    ed_ownObject_cm->OnKeyPress = [this](char &k) { ed_ownObject_cmKeyPress(k); };
    ed_ownObject_cm->OnExit = [this] { ed_ownObject_cmExit(); };
}

} // namespace lumetra
