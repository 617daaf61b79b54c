// The event handlers of this subsystem's controls.

#include "app/form_didi.h"

void TFormDidi::connectAccommodationHandlers()
{
    // Picking a page of the range panel draws that kind of spectacles' ranges.
    PageControl_akkogebiete->OnChange = [this] { PageControl_akkogebieteChange(); };
    // "Berechnung Bestellwerte des Nahkomfortglases"
    btn_nahkomfortglas->OnClick = [this] { btn_nahkomfortglasClick(); };
}
