// The event handlers of the refraction buttons and the far-point sliders.

#include "app/form_didi.h"

void TFormDidi::connectRefractionHandlers()
{
    rb_emm->OnClick = [this] { rb_emmClick(); };
    rb_Myo->OnClick = [this] { rb_MyoClick(); };
    rb_Hyp->OnClick = [this] { rb_HypClick(); };
    tb_R_Myo->OnChange = [this] { tb_R_MyoChange(); };
    tb_R_Hyp->OnChange = [this] { tb_R_HypChange(); };
}
