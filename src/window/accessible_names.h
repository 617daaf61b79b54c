// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumetra {
// The names a screen reader reads for the controls of the window.

class TFormDidi;

// Gives every control of the window a name for assistive technology, in the
// language in use.
void nameControlsForAssistiveTechnology(TFormDidi &form);

} // namespace lumetra
