// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A user's clicks, slider moves and typing, given to the controls as the mouse
// and the keyboard give them, so that the same handlers run in the same order
// as for a user. For code that acts for the user, such as opening a case.

#include "toolkit/controls.h"

namespace lumetra::toolkit {

// A click on a radio button: an unchecked one is checked and runs its handler;
// a checked one stays as it is.
void UserClick(TRadioButton &button);
// A click on a check box: it turns on or off and runs its handler.
void UserClick(TCheckBox &box);
// A click on a tab: that page becomes the active one, with its change event.
void UserChoosePage(TPageControl &pages, int index);
// The slider moved one step at a time (as with the arrow keys) to `position`;
// each step raises its change event.
void UserSlide(TTrackBar &slider, int position);
// A click into the box, the whole text selected, `text` typed key by key and
// Enter pressed. The box refuses what it cannot take, as for a user.
void UserEnter(TNumberBox &box, const QString &text);
// A number as a user types it into `box`: its decimals, the separator in use.
QString TypedNumber(const TNumberBox &box, double value);

} // namespace lumetra::toolkit
