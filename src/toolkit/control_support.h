// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the kinds of control share: the Qt colour of a program colour, and the Qt
// font of a program font (made once for each font and shared).

#include "toolkit/controls.h"

#include <QColor>
#include <QFont>

namespace lumetra::toolkit {

QColor qcolor(TColor c);
QFont qfont(const TFont &f);
// A menu's entries read with their check state and keys by a desktop screen reader
// that Qt's own entries do not give them to (src/toolkit/menu_entry.cpp).
void InstallMenuEntryAccessibility();

} // namespace lumetra::toolkit
