// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's own light look, the same on every desktop: whatever colours a
// desktop theme hands to Qt (a dark GTK or KDE scheme, a dark mode), the window,
// its message boxes, its menus and its help are drawn in one style with one
// light palette.

#include <QPalette>

namespace lumetra::toolkit {

// The classic light palette: black text on light grey, white boxes.
QPalette LightPalette();

// Sets the Fusion style and the light palette for everything the program shows,
// replacing any palette the desktop's theme gave to a kind of widget. Runs once
// per application; later calls do nothing.
void UseOwnLook();

} // namespace lumetra::toolkit
