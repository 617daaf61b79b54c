// SPDX-License-Identifier: GPL-3.0-or-later

// Typing the prescription (sph, cyl, axis, addition), ΔAmax and the far limit
// aEmax of the near-comfort lens. Enter recomputes and redraws the ranges and
// moves on to the next box; an addition of 0 hides the five multifocal pages.

#include "window/entry.h"
#include "window/form_didi.h"

#include <array>

namespace lumetra {

using namespace toolkit;

namespace {
// ΔAmax in dpt by position of its slider: 1.00, 1.25 … 4.00.
double dAmaxOfPosition(int position)
{
    return 1.0 + 0.25 * position;
}

} // namespace

void TFormDidi::ed_sphClick()
{
    ed_sph->SetValue(0);
    ed_sph->SelectAll();
}

void TFormDidi::ed_cylClick()
{
    ed_cyl->SetValue(0);
    ed_cyl->SelectAll();
}

void TFormDidi::ed_AchseClick()
{
    ed_Achse->SetValue(0);
    ed_Achse->SelectAll();
}

void TFormDidi::ed_addClick()
{
    ed_add->SetValue(0);
    ed_add->SelectAll();
}

void TFormDidi::ed_aEmax_degClick()
{
    ed_aEmax_deg->SelectAll();
}

void TFormDidi::ed_sphKeyPress(char &Key)
{
    if (enterApplies(ed_sph, Key)) {
        btn_ok->Click();
        ed_cyl->SetFocus();
        Key = 0;
    }
}

void TFormDidi::ed_cylKeyPress(char &Key)
{
    if (enterApplies(ed_cyl, Key)) {
        btn_ok->Click();
        ed_Achse->SetFocus();
        Key = 0;
    }
}

void TFormDidi::ed_AchseKeyPress(char &Key)
{
    if (enterApplies(ed_Achse, Key)) {
        btn_ok->Click();
        ed_add->SetFocus();
        Key = 0;
    }
}

void TFormDidi::ed_addKeyPress(char &Key)
{
    if (Key != 13)
        return;
    if (ed_add->Value() > 3)
        ed_add->SetValue(3);
    if (ed_add->Value() < 0.5) // an addition below 0.5 dpt counts as none
        ed_add->SetValue(0);
    btn_ok->Click();
    ed_DAmax->SetFocus();
    Key = 0;
}

void TFormDidi::ed_addExit()
{
    TTabSheet *const multifocal[] = {ts_Lesebrille, ts_Bifo, ts_Trifo, ts_Gleiter, ts_Raum};
    // A negative addition, typed and held at 0 as the box is left, is none either.
    if (ed_add->Value() <= 0) {
        for (TTabSheet *ts : multifocal)
            ts->SetTabVisible(false);
    } else {
        if (ed_add->Value() > 3) {
            ed_add->SetValue(3);
            add = 3.0;
        }
        for (TTabSheet *ts : multifocal)
            ts->SetTabVisible(true);
    }
}

// The far limit of the near-comfort lens lies in front of the eye: a distance
// typed without its sign is taken as negative, and the box holds it within
// -4 … -1 m before the ranges are redrawn with it.
void TFormDidi::ed_aEmax_degExit()
{
    aEmax = ed_aEmax_deg->Value();
    if (aEmax >= 0)
        aEmax = -aEmax;
    ed_aEmax_deg->SetValue(aEmax);
    aEmax = ed_aEmax_deg->Value();
    zeichne_akkogebiete();
}

void TFormDidi::ed_aEmax_degKeyPress(char &Key)
{
    if (Key != 13)
        return;
    ed_aEmax_degExit();
    Key = 0;
}

// The box moves the slider to the step at or above its value (2.1 → 2.25).
void TFormDidi::ed_DAmaxChange()
{
    const double v = ed_DAmax->Value();
    if (v <= 1) {
        tb_DAmax->SetPosition(0);
        return;
    }
    for (int k = 1; k <= 12; ++k) {
        if (dAmaxOfPosition(k - 1) < v && v <= dAmaxOfPosition(k)) {
            tb_DAmax->SetPosition(k);
            return;
        }
    }
    // Above 4 dpt the slider stays; the box holds 4 once the entry ends.
}

void TFormDidi::tb_DAmaxChange()
{
    ed_DAmax->SetValue(dAmaxOfPosition(tb_DAmax->Position()));
    DAmax = ed_DAmax->Value();
    if (rb_Didi->Checked())
        zeichne_akkogebiete();
}

void TFormDidi::ed_DAmaxClick()
{
    ed_DAmax->SetValue(0); // held at its lower limit: 1 dpt
    ed_DAmax->SelectAll();
    tb_DAmax->SetPosition(0);
}

} // namespace lumetra
