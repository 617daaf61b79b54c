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

#include "window/figure.h"

#include "window/accommodation/distance_scale.h"
#include "window/form_didi.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace lumetra {

using namespace toolkit;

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

// The caption's band under the drawing: the height of its first line and of
// each further one, and the left edge and the top of the digits of its first line.
constexpr int kCaptionHeight = 34;
constexpr int kCaptionLineHeight = 24;
constexpr int kCaptionLeft = 16;
constexpr int kCaptionTop = 10;

int captionHeight(const QString &text)
{
    return kCaptionHeight + int(text.count(QLatin1Char('\n'))) * kCaptionLineHeight;
}

// The caption's lines in black on white, `width` pixels wide.
QImage captionBand(const QString &text, int width)
{
    TCanvas band(width, captionHeight(text));
    QImage white(width, band.Height(), QImage::Format_RGB32);
    white.fill(Qt::white);
    band.Assign(white);
    band.Pen.Mode = TPenMode::pmNotXor;
    band.Pen.Color = clBlack;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        band.TextOut(kCaptionLeft, kCaptionTop + i * kCaptionLineHeight, lines[i]);
    return band.image();
}

// The labels of the distance scale on paper: each pixel of the picture's
// characters becomes a square of this many pixels. On a worksheet, where the
// figure is 144 mm wide, a label's digits (12 pixels high on the canvas) then
// stand 2.2 mm high.
constexpr int kScaleLabelMagnification = 2;

// The canvas with its distance scale taken off (drawn once more with the not-XOR
// pen, on a copy), so that the figure can set the scale in its own size.
QImage canvasWithoutScale(const TFormDidi &form)
{
    const QImage &drawn = form.Image_Auge->Canvas().image();
    if (!form.own.distanceScaleDrawn)
        return drawn;
    TCanvas copy(drawn.width(), drawn.height());
    copy.Assign(drawn);
    distance_scale::strokeOnto(form, copy, distance_scale::separatorDrawn(form));
    return copy.image();
}

// The scale's ticks and its labels, `kScaleLabelMagnification` times as large as
// on the canvas, on the figure's painter (in canvas pixels); returns the row below
// the lowest label.
int paintScaleForPaper(QPainter &painter, const TFormDidi &form, int width)
{
    int bottom = 0;
    painter.setPen(QPen(Qt::black, 1));
    for (const distance_scale::Mark &m :
         distance_scale::marks(form, distance_scale::separatorDrawn(form), width, kScaleLabelMagnification)) {
        painter.fillRect(m.x, m.tickTop, 1, m.tickEnd - m.tickTop, Qt::black);
        TCanvas label(TCanvas::TextWidth(m.text), TCanvas::TextRise() + TCanvas::TextHeight());
        QImage white(label.Width(), label.Height(), QImage::Format_RGB32);
        white.fill(Qt::white);
        label.Assign(white);
        label.Pen.Mode = TPenMode::pmNotXor;
        label.Pen.Color = clBlack;
        label.TextOut(0, TCanvas::TextRise(), m.text);
        const QImage large = label.image().scaled(label.Width() * kScaleLabelMagnification,
                                                  label.Height() * kScaleLabelMagnification, Qt::IgnoreAspectRatio,
                                                  Qt::FastTransformation);
        // Black over whatever lies there, white leaving it as it is.
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Darken);
        painter.drawImage(m.left, m.top - TCanvas::TextRise() * kScaleLabelMagnification, large);
        painter.restore();
        bottom = std::max(bottom, m.top + large.height());
    }
    return bottom;
}

// The bars the figure shows, each with its colour and what it stands for, as the
// help names them.
struct LegendEntry {
    TColor colour;
    const char *meaning;
};

std::vector<LegendEntry> legendEntries(const TFormDidi &form)
{
    std::vector<LegendEntry> entries;
    const auto add = [&](bool drawn, std::initializer_list<LegendEntry> shown) {
        if (drawn)
            entries.insert(entries.end(), shown);
    };
    add(form.ist_sc_gezeichnet, {{HS1Farbe, QT_TRANSLATE_NOOP("Figure", "rot – Hauptschnitt 1 ohne Korrektion")},
                                 {HS2Farbe, QT_TRANSLATE_NOOP("Figure", "grün – Hauptschnitt 2 ohne Korrektion")}});
    add(form.ist_cc_gezeichnet, {{ccFarbe, QT_TRANSLATE_NOOP("Figure", "blau – mit Fernkorrektion")}});
    add(form.ist_lesebrille_gezeichnet, {{LesebrilleFarbe, QT_TRANSLATE_NOOP("Figure", "kastanienbraun – Lesebrille")}});
    add(form.ist_bifo_gezeichnet, {{bifo1Farbe, QT_TRANSLATE_NOOP("Figure", "blau – Fernteil der Bifokalbrille")},
                                   {bifo2Farbe, QT_TRANSLATE_NOOP("Figure", "kastanienbraun – Nahteil der Bifokalbrille")}});
    add(form.ist_trifo_gezeichnet,
        {{trifo1Farbe, QT_TRANSLATE_NOOP("Figure", "blau – Fernteil der Trifokalbrille")},
         {trifo2Farbe, QT_TRANSLATE_NOOP("Figure", "oliv – Zwischenteil der Trifokalbrille")},
         {trifo3Farbe, QT_TRANSLATE_NOOP("Figure", "kastanienbraun – Nahteil der Trifokalbrille")}});
    add(form.ist_gleiter_gezeichnet, {{gleiterFarbe, QT_TRANSLATE_NOOP("Figure", "petrol – Gleitsichtbrille")}});
    add(form.ist_raum_gezeichnet, {{raumFarbe, QT_TRANSLATE_NOOP("Figure", "violett – Nahkomfortglas")}});
    return entries;
}

// The legend's band: for each bar a piece of bar, put on as the bars are (the
// not-XOR pen, 16 pixels wide, on the window's colour, which then becomes white),
// so that it has the very colour of its bar in the figure, and beside it what the
// colour stands for.
constexpr int kLegendHeight = 30;
constexpr int kLegendSwatch = 40;

QImage legendBand(const std::vector<LegendEntry> &entries, int width)
{
    QImage face(width, kLegendHeight, QImage::Format_RGB32);
    face.fill(toRgb(clBtnFace) | 0xff000000u);
    TCanvas swatches(width, kLegendHeight);
    swatches.Assign(face);
    swatches.Pen.Mode = TPenMode::pmNotXor;
    swatches.Pen.Width = 16;
    swatches.Pen.Style = TPenStyle::psSolid;
    std::vector<int> textLeft;
    int x = kCaptionLeft;
    for (const LegendEntry &e : entries) {
        swatches.Pen.Color = e.colour;
        swatches.MoveTo(x, kLegendHeight / 2);
        swatches.LineTo(x + kLegendSwatch, kLegendHeight / 2);
        textLeft.push_back(x + kLegendSwatch + 8);
        x = textLeft.back() + TCanvas::TextWidth(QCoreApplication::translate("Figure", e.meaning)) + 32;
    }
    TCanvas band(width, kLegendHeight);
    band.Assign(canvasOnWhite(swatches.image()));
    band.Pen.Mode = TPenMode::pmNotXor;
    band.Pen.Color = clBlack;
    for (std::size_t i = 0; i < entries.size(); ++i)
        band.TextOut(textLeft[i], (kLegendHeight - TCanvas::TextHeight()) / 2 + 2, QCoreApplication::translate("Figure", entries[i].meaning));
    return band.image();
}

// "sph = −2,00 dpt": a symbol and the text of its box.
// A value the picture was drawn with, in the format of its box: what a box holds
// typed and not yet applied is not what the picture shows.
QString valueOf(const QString &symbol, const TNumberBox *box, double value, const QString &unit)
{
    return symbol + QStringLiteral(" = ") + box->format(value) + unit;
}
// A limit of a range as its page shows it: the text of its box with the unit, or
// the infinity sign that stands in the box's place.
QString limitShown(const TNumberBox *box, const TLabel *infinity)
{
    if (infinity && infinity->Visible())
        return infinity->Caption();
    return box->Text() + QStringLiteral(" m");
}

struct RangeShown {
    const char *name; // what the range is seen through
    const TNumberBox *farBox;
    const TLabel *farInfinity;
    const TNumberBox *nearBox;
    const TLabel *nearInfinity;
};

// The ranges of the page whose bars the figure shows, in the words of the page's
// boxes: "Ferne: −∞ bis 1,00 m; Nähe: 0,50 m bis 0,33 m". Read from the boxes the
// range computation has filled, so that the caption says what the page says.
QString rangesShown(const TFormDidi &f)
{
    std::vector<RangeShown> ranges;
    if (f.ist_sc_gezeichnet)
        ranges = {{QT_TRANSLATE_NOOP("Figure", "HS1"), f.ed_arHS1, f.lab_unendlich_arHS1, f.ed_aPHS1, f.lab_unendlich_apHS1},
                  {QT_TRANSLATE_NOOP("Figure", "HS2"), f.ed_arHS2, f.lab_unendlich_arHS2, f.ed_aPHS2, f.lab_unendlich_apHS2}};
    else if (f.ist_cc_gezeichnet)
        ranges = {{QT_TRANSLATE_NOOP("Figure", "Bereich deutlichen Sehens"), nullptr, f.lab_unendlich_cc, f.ed_apcc, nullptr}};
    else if (f.ist_lesebrille_gezeichnet)
        ranges = {{QT_TRANSLATE_NOOP("Figure", "Bereich deutlichen Sehens"), f.ed_arccN_Lesebrille, nullptr, f.ed_apccN_lesebrille, nullptr}};
    else if (f.ist_bifo_gezeichnet)
        ranges = {{QT_TRANSLATE_NOOP("Figure", "Ferne"), nullptr, f.lab_unendlich_bi, f.ed_bi_aPccF, nullptr},
                  {QT_TRANSLATE_NOOP("Figure", "Nähe"), f.ed_bi_aRccN, nullptr, f.ed_bi_apccN, nullptr}};
    else if (f.ist_trifo_gezeichnet)
        ranges = {{QT_TRANSLATE_NOOP("Figure", "Ferne"), nullptr, f.lab_unendlich_tri, f.ed_tri_aPccF, nullptr},
                  {QT_TRANSLATE_NOOP("Figure", "Zwischenteil"), f.ed_tri_aRccZ, nullptr, f.ed_tri_aPccZ, nullptr},
                  {QT_TRANSLATE_NOOP("Figure", "Nähe"), f.ed_tri_aRccN, nullptr, f.ed_tri_aPccN, nullptr}};
    else if (f.ist_gleiter_gezeichnet)
        ranges = {{QT_TRANSLATE_NOOP("Figure", "Bereich deutlichen Sehens"), nullptr, f.lab_unendlich_gleiter, f.ed_Gl_aPccN, nullptr}};
    else if (f.ist_raum_gezeichnet)
        ranges = {{QT_TRANSLATE_NOOP("Figure", "Bereich deutlichen Sehens"), f.ed_deg_max, nullptr, f.ed_deg_min, nullptr}};
    QStringList shown;
    for (const RangeShown &r : ranges)
        shown << QCoreApplication::translate("Figure", "%1: %2 bis %3")
                     .arg(QCoreApplication::translate("Figure", r.name), limitShown(r.farBox, r.farInfinity),
                          limitShown(r.nearBox, r.nearInfinity));
    return shown.join(QStringLiteral("; "));
}
} // namespace

QString figureCaption(const TFormDidi &form)
{
    // The window's own symbols and units, in the language in use ("dpt" / "D", "A" / "ax").
    const QString dpt = QLatin1Char(' ') + QCoreApplication::translate("Window", "dpt");
    QStringList parts;
    QString ranges;
    if (form.rb_Didi->Checked()) {
        parts << form.Label1->Caption().simplified() // "Verordnung"
              << valueOf(QStringLiteral("sph"), form.ed_sph, form.sph, dpt)
              << valueOf(QStringLiteral("cyl"), form.ed_cyl, form.cyl, dpt)
              << valueOf(QCoreApplication::translate("Window", "A"), form.ed_Achse, form.achse, QStringLiteral("°"))
              << valueOf(QStringLiteral("Add"), form.ed_add, form.add, dpt)
              // The ΔAmax the ranges are computed with: a step of its slider.
              << QStringLiteral("\u0394Amax = ") + form.ed_DAmax->format(form.DAmax) + dpt;
        const TPageControl *pages = form.PageControl_akkogebiete;
        if (pages->ActivePageIndex() > 0)
            parts << pages->Pages(pages->ActivePageIndex())->AccessibleName();
        // On a line of its own, the ranges of the bars shown.
        ranges = rangesShown(form);
    } else {
        for (const TRadioButton *rb : {form.rb_emm, form.rb_Myo, form.rb_Hyp})
            if (rb->Checked())
                parts << rb->Caption();
        parts << valueOf(QStringLiteral("AR"), form.ed_ar_dpt, form.AR_dpt, dpt);
        if (form.ist_S_sichtbar)
            parts << valueOf(QStringLiteral("e"), form.ed_e, form.own.vertexDistanceOfS_mm, QStringLiteral(" mm"))
                  << QStringLiteral("S' = ") + form.ed_S_->Text() + dpt; // the lens drawn, or ∞
    }
    QString caption = parts.join(QStringLiteral("   "));
    if (!ranges.isEmpty())
        caption += QLatin1Char('\n') + ranges;
    // A typographic minus before a number, as the picture's own labels write it; a
    // word's hyphen ("Didi-Gebiet") stays.
    return caption.replace(QRegularExpression(QStringLiteral("-(?=[0-9])")), QString(QChar(0x2212)));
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
    TImage *surface = form.Image_Auge;
    // The drawing, with the distance scale set again for paper where it stands on
    // the canvas, and under it the legend of the bars shown.
    QImage drawing(bounds.size(), QImage::Format_RGB32);
    drawing.fill(Qt::white);
    int drawingBottom = bounds.height();
    {
        QPainter painter(&drawing);
        painter.translate(-bounds.topLeft());
        painter.drawImage(surface->Left(), surface->Top(), canvasOnWhite(canvasWithoutScale(form)));
        painter.setBackground(Qt::white); // labels that keep a rim keep it in the paper's white
        // In the order the window stacks them: the later ones lie on top.
        TControl *const parts[] = {form.img_u_links,    form.img_u_rechts,  form.img_OA1,     form.lab_R_M, form.lab_R_H,
                                   form.lab_Pkt_R_Myo, form.lab_Pkt_R_Hyp, form.lab_pkt_F_, form.lab_F_};
        for (TControl *part : parts) {
            if (!part->Visible())
                continue;
            painter.save();
            painter.translate(part->Left(), part->Top());
            part->paintInProgramPixels(painter);
            painter.restore();
        }
    }
    if (form.own.distanceScaleDrawn) {
        // The larger labels may reach below the canvas: the drawing grows to hold them.
        QImage scale(bounds.width(), 2 * bounds.height(), QImage::Format_RGB32);
        scale.fill(Qt::white);
        QPainter painter(&scale);
        painter.drawImage(0, 0, drawing);
        painter.translate(surface->Left() - bounds.left(), surface->Top() - bounds.top());
        const int below = paintScaleForPaper(painter, form, surface->Width()) + surface->Top() - bounds.top();
        painter.end();
        drawingBottom = std::max(drawingBottom, below + 6);
        drawing = scale.copy(0, 0, bounds.width(), drawingBottom);
    }
    const std::vector<LegendEntry> legend = legendEntries(form);
    const QString caption = withCaption ? figureCaption(form) : QString();
    // Every figure of the range display has the legend's room, so that the figures
    // of one eye on different pages have one size; without bars it stays white.
    const int legendHeight = form.ist_Didi_an || !legend.empty() ? kLegendHeight : 0;
    QImage figure(bounds.width(), drawingBottom + legendHeight + (withCaption ? captionHeight(caption) : 0),
                  QImage::Format_RGB32);
    figure.fill(Qt::white);
    QPainter painter(&figure);
    painter.drawImage(0, 0, drawing);
    if (!legend.empty())
        painter.drawImage(0, drawingBottom, legendBand(legend, bounds.width()));
    if (withCaption)
        painter.drawImage(0, drawingBottom + legendHeight, captionBand(caption, bounds.width()));
    return figure;
}

} // namespace lumetra
