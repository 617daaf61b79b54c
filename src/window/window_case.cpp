// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_case.h"

#include "window/form_didi.h"
#include "window/refraction/far_point_steps.h"
#include "toolkit/user_input.h"

#include <cmath>

namespace lumetra::cases {

using toolkit::TypedNumber;
using toolkit::UserChoosePage;
using toolkit::UserClick;
using toolkit::UserEnter;
using toolkit::UserSlide;

namespace {
// The slider position a click on the refraction button gives from emmetropia
// (−0.25 and +0.25 dpt): a case without a far point has it.
constexpr int kMyopiaClickPosition = 1;
constexpr int kHyperopiaClickPosition = kSliderMaxPosition - 1;

toolkit::TRadioButton *modeButton(const TFormDidi &form, DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::None: return form.rb_ohneStrahl;
    case DisplayMode::AxisParallelRays: return form.rb_APstrahl;
    case DisplayMode::FarPointRays: return form.rb_FPstrahl;
    case DisplayMode::CorrectedEye: return form.rb_Korr;
    case DisplayMode::Ranges: return form.rb_Didi;
    }
    return form.rb_ohneStrahl;
}

// Typed with Enter, unless the box already holds the value.
void enterUnlessShown(toolkit::TNumberBox &box, double value)
{
    if (box.Text() != TypedNumber(box, value) || box.Value() != value)
        UserEnter(box, TypedNumber(box, value));
}
} // namespace

void applyCase(TFormDidi &form, const Case &c)
{
    // The refraction controls are there without rays, and no figure is drawn.
    UserClick(*form.rb_ohneStrahl);

    switch (c.refraction) {
    case Refraction::Emmetropia:
        UserClick(*form.rb_emm);
        break;
    case Refraction::Myopia:
        UserClick(*form.rb_Myo);
        if (!c.typedAR_dpt)
            UserSlide(*form.tb_R_Myo, c.farPointSlider.value_or(kMyopiaClickPosition));
        break;
    case Refraction::Hyperopia:
        UserClick(*form.rb_Hyp);
        if (!c.typedAR_dpt)
            UserSlide(*form.tb_R_Hyp, c.farPointSlider.value_or(kHyperopiaClickPosition));
        break;
    }
    if (c.typedAR_dpt)
        UserEnter(*form.ed_ar_dpt, TypedNumber(*form.ed_ar_dpt, *c.typedAR_dpt));

    // The vertex distance's box is shown with the corrected eye.
    if (form.ed_e->Value() != c.vertexDistance_mm) {
        UserClick(*form.rb_Korr);
        UserEnter(*form.ed_e, TypedNumber(*form.ed_e, c.vertexDistance_mm));
    }

    UserClick(*modeButton(form, c.displayMode));
    if (c.displayMode != DisplayMode::Ranges)
        return;
    // Entering the range display has set the prescription to 0 and ΔAmax to 1.
    enterUnlessShown(*form.ed_sph, c.sph_dpt);
    enterUnlessShown(*form.ed_cyl, c.cyl_dpt);
    enterUnlessShown(*form.ed_Achse, c.axis_deg);
    enterUnlessShown(*form.ed_add, c.add_dpt);
    UserSlide(*form.tb_DAmax, int(std::lround((c.deltaAmax_dpt - 1) / kDeltaAmaxStep_dpt)));
    if (form.PageControl_akkogebiete->ActivePageIndex() != int(c.rangePage))
        UserChoosePage(*form.PageControl_akkogebiete, int(c.rangePage));
    // The object marks, with the own object's distance typed before they show.
    if (c.objectMarks_cm)
        enterUnlessShown(*form.ed_ownObject_cm, *c.objectMarks_cm);
    if (form.cb_objects->Checked() != c.objectMarks_cm.has_value())
        UserClick(*form.cb_objects);
}

Case caseOfWindow(const TFormDidi &form)
{
    Case c;
    // Leaving the range display gives back the controls of the checked refraction.
    if (form.rb_Myo->Checked())
        c.refraction = Refraction::Myopia;
    else if (form.rb_Hyp->Checked())
        c.refraction = Refraction::Hyperopia;
    const auto typed = [&] { return std::round(form.AR_dpt * 100) / 100; };
    if (c.refraction == Refraction::Myopia) {
        const int p = form.tb_R_Myo->Position();
        if (p >= 1 && form.AR_dpt == FarPointStep_dpt(true, p))
            c.farPointSlider = p;
        else
            c.typedAR_dpt = typed();
    } else if (c.refraction == Refraction::Hyperopia) {
        const int p = form.tb_R_Hyp->Position();
        if (p <= kSliderMaxPosition - 1 && form.AR_dpt == FarPointStep_dpt(false, p))
            c.farPointSlider = p;
        else
            c.typedAR_dpt = typed();
    }
    c.vertexDistance_mm = std::round(form.ed_e->Value() * 10) / 10;

    for (DisplayMode mode : {DisplayMode::None, DisplayMode::AxisParallelRays, DisplayMode::FarPointRays,
                             DisplayMode::CorrectedEye, DisplayMode::Ranges}) {
        if (modeButton(form, mode)->Checked())
            c.displayMode = mode;
    }
    if (c.displayMode == DisplayMode::Ranges) {
        c.sph_dpt = std::round(form.ed_sph->Value() * 100) / 100;
        c.cyl_dpt = std::round(form.ed_cyl->Value() * 100) / 100;
        c.axis_deg = int(std::lround(form.ed_Achse->Value()));
        c.add_dpt = std::round(form.ed_add->Value() * 100) / 100;
        c.deltaAmax_dpt = form.DAmax;
        c.rangePage = RangePage(form.PageControl_akkogebiete->ActivePageIndex());
        if (form.cb_objects->Checked())
            c.objectMarks_cm = form.own.ownObject_cm;
    }
    return c;
}

} // namespace lumetra::cases
