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

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>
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

// The caption's band under the drawing: its height, and the left edge and the
// top of the digits of its line.
constexpr int kCaptionHeight = 34;
constexpr int kCaptionLeft = 16;
constexpr int kCaptionTop = 10;

// The caption line in black on white, `width` pixels wide.
QImage captionBand(const QString &text, int width)
{
    TCanvas band(width, kCaptionHeight);
    QImage white(width, kCaptionHeight, QImage::Format_RGB32);
    white.fill(Qt::white);
    band.Assign(white);
    band.Pen.Mode = TPenMode::pmNotXor;
    band.Pen.Color = clBlack;
    band.TextOut(kCaptionLeft, kCaptionTop, text);
    return band.image();
}

// "sph = −2,00 dpt": a symbol and the text of its box.
QString valueOf(const QString &symbol, const TNumberBox *box, const QString &unit)
{
    return symbol + QStringLiteral(" = ") + box->Text() + unit;
}
} // namespace

QString figureCaption(const TFormDidi &form)
{
    const QString dpt = QStringLiteral(" dpt");
    QStringList parts;
    if (form.rb_Didi->Checked()) {
        parts << form.Label1->Caption().simplified() // "Verordnung"
              << valueOf(QStringLiteral("sph"), form.ed_sph, dpt) << valueOf(QStringLiteral("cyl"), form.ed_cyl, dpt)
              << valueOf(QStringLiteral("A"), form.ed_Achse, QStringLiteral("°"))
              << valueOf(QStringLiteral("Add"), form.ed_add, dpt)
              // The ΔAmax the ranges are computed with: a step of its slider.
              << QStringLiteral("\u0394Amax = ") + form.ed_DAmax->format(form.DAmax) + dpt;
        const TPageControl *pages = form.PageControl_akkogebiete;
        if (pages->ActivePageIndex() > 0)
            parts << pages->Pages(pages->ActivePageIndex())->AccessibleName();
    } else {
        for (const TRadioButton *rb : {form.rb_emm, form.rb_Myo, form.rb_Hyp})
            if (rb->Checked())
                parts << rb->Caption();
        parts << valueOf(QStringLiteral("AR"), form.ed_ar_dpt, dpt);
        if (form.ist_S_sichtbar)
            parts << valueOf(QStringLiteral("e"), form.ed_e, QStringLiteral(" mm"))
                  << valueOf(QStringLiteral("S'"), form.ed_S_, dpt);
    }
    // A typographic minus, as the picture's own labels write it.
    return parts.join(QStringLiteral("   ")).replace(QLatin1Char('-'), QChar(0x2212));
}

QRect figureBounds(const TFormDidi &form)
{
    // The right infinity sign and the hyperopic far point beside it stand to the
    // right of the canvas: the figure reaches to the sign's right edge.
    const QRect canvas = boundsOf(form.Image_Auge);
    const QRect signs = boundsOf(form.img_u_links) | boundsOf(form.img_u_rechts);
    return QRect(QPoint(std::min(canvas.left(), signs.left()), canvas.top()),
                 QPoint(std::max(canvas.right(), signs.right()), canvas.bottom()));
}

QImage figureImage(const TFormDidi &form, bool withCaption)
{
    const QRect bounds = figureBounds(form);
    QImage figure(bounds.width(), bounds.height() + (withCaption ? kCaptionHeight : 0), QImage::Format_RGB32);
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
    painter.resetTransform();
    if (withCaption)
        painter.drawImage(0, bounds.height(), captionBand(figureCaption(form), bounds.width()));
    return figure;
}
