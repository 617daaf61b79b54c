// SPDX-License-Identifier: GPL-3.0-or-later

// The event handlers of the display-mode buttons.

#include "window/form_didi.h"

namespace lumetra {

void TFormDidi::connectRayHandlers()
{
    rb_ohneStrahl->OnClick = [this] { rb_ohneStrahlClick(); };
    rb_APstrahl->OnClick = [this] { rb_APstrahlClick(); };
    rb_FPstrahl->OnClick = [this] { rb_FPstrahlClick(); };
    rb_Korr->OnClick = [this] { rb_KorrClick(); };
    rb_Didi->OnClick = [this] { rb_DidiClick(); };
}

} // namespace lumetra
