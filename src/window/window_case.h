// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A case and the window: opening brings the window to the case's situation by
// the clicks, slider moves and typing a user would make; saving reads the
// situation from the window's controls.

#include "model/case_file.h"

namespace lumetra {

class TFormDidi;

namespace cases {

// Brings the window to the situation of `c` through its own handlers: the
// display without rays first, then the refraction button and its slider or
// the typed AR, the vertex distance (typed with the corrected eye), the display
// mode, and in the range display the prescription, ΔAmax and the page.
void applyCase(TFormDidi &form, const Case &c);

// The situation the window shows, as a case (without title and note).
Case caseOfWindow(const TFormDidi &form);

} // namespace cases

} // namespace lumetra
