// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Enter in a number box applies what was typed: the box first holds the value
// at its limits, so that what Enter starts works with the number the box shows
// afterwards.

#include "toolkit/controls.h"

namespace lumetra {

inline bool enterApplies(toolkit::TNumberBox *box, char &Key)
{
    if (Key != 13)
        return false;
    box->SetValue(box->Value());
    return true;
}

} // namespace lumetra
