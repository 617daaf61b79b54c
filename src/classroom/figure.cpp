// SPDX-License-Identifier: GPL-3.0-or-later

// What belongs to the figure: the canvas, and the pictures and captions of the
// eye view that lie over it and are part of the drawing — the optical axis, the
// two infinity signs, the far-point marks R with their points and the focal
// point F' with its point (each only while the window shows it). The right
// infinity sign, and the hyperopic mark R beside it, stand to the right of the
// canvas, so the figure reaches past the canvas to the sign's right edge, white
// there. The buttons,
// boxes and sliders over the picture, and in the accommodation mode the
// prescription row and the slider of ΔAmax, are there to operate the window and
// stay out; the range bars of that mode are drawn on the canvas along the axis
// between the infinity signs, and so are in the figure with their scale. The
// lens of the corrected eye is on the canvas too.

#include "classroom/figure.h"

#include "app/form_didi.h"

#include <QPainter>
#include <algorithm>

namespace {
// The canvas on white: its background, the window's colour, becomes white; every
// pixel of the drawing keeps its colour.
QImage canvasOnWhite(const QImage &canvas)
{
    QImage figure = canvas.convertToFormat(QImage::Format_RGB32);
    const QRgb face = toRgb(clBtnFace) | 0xff000000u;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < figure.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(figure.scanLine(y));
        for (int x = 0; x < figure.width(); ++x)
            if ((line[x] | 0xff000000u) == face)
                line[x] = white;
    }
    return figure;
}

QRect boundsOf(const TControl *c)
{
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}
} // namespace

QRect figureBounds(const TFormDidi &form)
{
    // The right infinity sign and the hyperopic far point beside it stand to the
    // right of the canvas: the figure reaches to the sign's right edge.
    const QRect canvas = boundsOf(form.Image_Auge);
    const QRect signs = boundsOf(form.img_u_links) | boundsOf(form.img_u_rechts);
    return QRect(QPoint(std::min(canvas.left(), signs.left()), canvas.top()),
                 QPoint(std::max(canvas.right(), signs.right()), canvas.bottom()));
}

QImage figureImage(const TFormDidi &form)
{
    const QRect bounds = figureBounds(form);
    QImage figure(bounds.size(), QImage::Format_RGB32);
    figure.fill(Qt::white);
    QPainter painter(&figure);
    painter.translate(-bounds.topLeft());
    TImage *surface = form.Image_Auge;
    painter.drawImage(surface->Left(), surface->Top(), canvasOnWhite(surface->Canvas().image()));
    // In the order the window stacks them: the later ones lie on top.
    TControl *const parts[] = {form.img_u_links, form.img_u_rechts, form.img_OA1,     form.lab_R_M,   form.lab_R_H,
                               form.lab_Pkt_R_Myo, form.lab_Pkt_R_Hyp, form.lab_pkt_F_, form.lab_F_};
    for (TControl *part : parts) {
        if (!part->Visible())
            continue;
        painter.save();
        painter.translate(part->Left(), part->Top());
        part->paintInProgramPixels(painter);
        painter.restore();
    }
    return figure;
}
