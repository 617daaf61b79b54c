// The event handlers of this subsystem's controls.

#include "app/form_didi.h"

void TFormDidi::connectRefractionHandlers() {}
