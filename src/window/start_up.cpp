// SPDX-License-Identifier: GPL-3.0-or-later

// Program start: the scene geometry, the model eye on the drawing surface, and
// the window-size message.

#include "window/form_didi.h"
#include "model/optics.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

namespace lumetra {

using namespace toolkit;

void TFormDidi::FormCreate()
{
    Startsituation();

    constexpr int h = 70;       // height of the axis-parallel ray above the axis
    constexpr int abstand = 12; // spacing of the range-bar rows
    const int axisY = img_OA1->Top() - barsHeight();

    // 1.-3. Accommodation amplitude, infinity marks and range-bar rows.
    DAmax = 1.0;
    Pt_u_links = {img_u_links->Left() + img_u_links->Width(), axisY - 7};
    Pt_u_rechts = {img_u_rechts->Left(), Pt_u_links.Y};
    const int row1 = Pt_u_links.Y, row2 = row1 + abstand, row3 = row1 + 2 * abstand;
    for (TPoint *p : {&PtR1, &PtR1alt, &PtP1, &PtP1alt, &PtRcc, &PtPcc, &PtPccalt})
        p->Y = row1;
    for (TPoint *p : {&PtR2, &PtR2alt, &PtP2, &PtP2alt, &PtRccZ, &PtRccZalt, &PtPccZ, &PtPccZalt})
        p->Y = row2;
    for (TPoint *p : {&PtRccN, &PtRccNalt, &PtPccN, &PtPccNalt})
        p->Y = row3;

    // 4. Power and focal length of the emmetropic eye.
    D_Auge = optics::kEmmetropicEyePower_dpt;
    ed_D->SetValue(D_Auge);
    if (const std::optional<double> f = optics::secondFocalLength_m(D_Auge)) {
        f_Auge = *f;
        ed_f_->SetValue(f_Auge * 1000);
    }

    // 5. The surface becomes the window's colour.
    TCanvas &cv = Image_Auge->Canvas();
    cv.Pen.Mode = TPenMode::pmNotXor;
    cv.Pen.Width = 3;
    cv.Pen.Color = clBlack;
    cv.Pen.Style = TPenStyle::psSolid;
    cv.Brush.Color = clBtnFace;
    cv.FloodFill(10, 100, clBlack, TFillStyle::fsBorder);

    // 6.-10. Retina point, principal plane, focal-point marker, eyeball centre.
    PtNH = {900, axisY};
    RadAh = 100;
    RadAv = RadAh - 10;
    RadCh = RadAh / 2;
    RadCv = RadCh;
    PtH = {PtNH.X - 2 * RadAh, PtNH.Y - h};
    lab_pkt_F_->SetLeft(PtNH.X - 3);
    lab_pkt_F_->SetTop(barsHeight() + PtNH.Y - 20);
    PtF_ = PtNH;
    M = {PtNH.X - RadAh, PtNH.Y};

    // 11. Eyeball: open in front between the rays to (x3, y3) and (x4, y4).
    x1 = M.X - RadAh;
    y1 = M.Y - RadAv;
    x2 = M.X + RadAh;
    y2 = M.Y + RadAv;
    x3 = x1;
    y3 = M.Y + RadAv / 3;
    x4 = x1;
    y4 = M.Y - RadAv / 3;
    cv.Arc(x1, y1, x2, y2, x3, y3, x4, y4);

    // 12.-13. Cornea, closing the opening of the eyeball.
    Mc = {M.X - int(std::lround(RadAh * 2.0 / 3.0)), M.Y};
    x1c = Mc.X - RadCh;
    y1c = Mc.Y - RadCv;
    x2c = Mc.X + RadCh;
    y2c = Mc.Y + RadCv;
    x4c = x3 + 10;
    y4c = y2c;
    x3c = x4c;
    y3c = y1c;
    cv.Arc(x1c, y1c, x2c, y2c, x3c, y3c, x4c, y4c);

    // 14. Principal plane H.
    cv.MoveTo(PtH.X, y1);
    cv.LineTo(PtH.X, y2);

    // 15.-17. Ray height, length of the dioptric scale, window height.
    c = h;
    xmax_links = PtH.X - 50;
    dx = xmax_links - Pt_u_links.X;
    SetOuterHeight(850);
}

void TFormDidi::FormShow()
{
    lab_Pkt_R_Myo->SetLeft(tb_R_Myo->Left());
    ShowMessagePos(QCoreApplication::translate("Window", "Fenstergröße: %1 X %2").arg(OuterWidth()).arg(OuterHeight()),
                   -1, -1);
}

} // namespace lumetra
