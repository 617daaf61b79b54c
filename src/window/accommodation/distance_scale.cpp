// SPDX-License-Identifier: GPL-3.0-or-later

// The distance scale of the range display: under the bars, a tick wherever the
// dioptric scale puts an everyday distance, labelled with that distance. Ticks
// in front of the eye run from the left infinity mark, those of virtual points
// behind the eye from the right mark, exactly as the limits of the bars do, so
// a bar ending at a tick ends at that tick's distance. The scale only explains
// the bars: it moves none of them.
//
// The labels stand on two rows; a label that would come closer than a few
// pixels to one already placed goes on the second row, and one that fits on
// neither is left out with its tick. Since the labels are pixels of the picture,
// every zoom shows them as they are placed here.
//
// Scale and labels are put on with the not-XOR pen and taken off by drawing them
// again, with the decimal separator they were drawn with.

#include "window/accommodation/distance_scale.h"

#include "window/form_didi.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace lumetra {

using namespace toolkit;

namespace {

// The distances a student reads off, as refractions (dpt): a room's 4 m, 2 m
// and 1 m, the intermediate distances, reading distances, and the near points of
// young eyes. 0 is the mark at infinity itself. Each is a step of the dioptric
// scale, where a bar's limit stands for every refraction down to the step below:
// a bar ending between two ticks then ends between their distances, and one
// ending at a tick stands for that tick's distance or a little farther. (The
// board's 5 m lies within the step of 4 m; its object mark shows it.)
constexpr double kLabelled_dpt[] = {0, 0.25, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 10, 15};

// Below the lowest row of bars (the near part of trifocals, 16 pixels wide
// around PtRccN.Y + 8), three pixels clear of it.
int tickTop(const TFormDidi &f)
{
    return f.PtRccN.Y + 8 + 8 + 3;
}
constexpr int kTickLength = 8;
constexpr int kLabelRowsApart = 20;
constexpr int kLabelGap = 8; // at least this much room between two labels of a row
constexpr int kTickClearance = 3; // a tick passing a label keeps this far from it

// "5 m", "67 cm", "6,7 cm": metres down to 1 m, centimetres below, whole
// numbers from 10 cm up and one decimal below.
QString distanceText(double dpt, QChar separator)
{
    if (dpt == 0)
        return QStringLiteral("\u221e");
    const double metres = 1.0 / dpt;
    QString text;
    if (metres >= 1)
        text = QString::number(metres, 'f', metres == std::round(metres) ? 0 : 1) + QStringLiteral(" m");
    else {
        const double centimetres = 100.0 / dpt;
        text = QString::number(centimetres, 'f', centimetres >= 10 ? 0 : 1) + QStringLiteral(" cm");
    }
    text.replace(QLatin1Char('.'), separator);
    return text;
}

} // namespace

namespace distance_scale {

QChar separatorDrawn(const TFormDidi &f)
{
    return f.own.distanceScaleWithComma ? QLatin1Char(',') : QLatin1Char('.');
}

std::vector<Mark> marks(const TFormDidi &f, QChar separator, int width, int magnification)
{
    std::vector<Mark> marks;
    const int gap = kLabelGap * magnification;
    const int rowsApart = kLabelRowsApart * magnification;
    const int firstRowTop = tickTop(f) + kTickLength + 2;
    int rowEnd[2] = {-gap, -gap}; // right edge of the last label on each row
    auto place = [&](int x, const QString &text) {
        const int w = TCanvas::TextWidth(text) * magnification;
        const int left = x - w / 2;
        if (left < 0 || left + w > width)
            return;
        for (int row = 0; row < 2; ++row)
            if (left >= rowEnd[row] + gap) {
                rowEnd[row] = left + w;
                marks.push_back({x, tickTop(f), tickTop(f) + kTickLength, text, left, firstRowTop + row * rowsApart, w});
                return;
            }
    };
    // In front of the eye: real points, from infinity towards the eye.
    for (double dpt : kLabelled_dpt)
        place(f.Pt_u_links.X + f.Pt_aus_dpt(-dpt),
              (dpt == 0 ? QStringLiteral("\u2212") : QString()) + distanceText(dpt, separator));
    // Behind the eye: virtual points, from the eye towards infinity (the right
    // mark stands beyond the picture's edge).
    rowEnd[0] = rowEnd[1] = -gap;
    for (auto it = std::rbegin(kLabelled_dpt); it != std::rend(kLabelled_dpt); ++it)
        place(f.Pt_u_rechts.X - f.Pt_aus_dpt(*it), QStringLiteral("+") + distanceText(*it, separator));
    // A label of the second row is reached by its tick, down past the first
    // row, where no label of the first row is in the way.
    for (Mark &m : marks) {
        if (m.top == firstRowTop)
            continue;
        const bool free = std::none_of(marks.begin(), marks.end(), [&](const Mark &other) {
            return other.top == firstRowTop && m.x >= other.left - kTickClearance
                   && m.x < other.left + other.width + kTickClearance;
        });
        if (free)
            m.tickEnd = m.top - 2;
    }
    return marks;
}

void strokeOnto(const TFormDidi &f, TCanvas &cv, QChar separator)
{
    cv.Pen.Mode = TPenMode::pmNotXor;
    cv.Pen.Width = 1;
    cv.Pen.Color = clBlack;
    cv.Pen.Style = TPenStyle::psSolid;
    for (const Mark &m : marks(f, separator, cv.Width())) {
        cv.MoveTo(m.x, m.tickTop);
        cv.LineTo(m.x, m.tickEnd);
        cv.TextOut(m.left, m.top, m.text);
    }
}

} // namespace distance_scale

void TFormDidi::drawDistanceScale()
{
    if (own.distanceScaleDrawn)
        return;
    own.distanceScaleWithComma = DecimalSeparator() == QLatin1Char(',');
    distance_scale::strokeOnto(*this, Image_Auge->Canvas(), distance_scale::separatorDrawn(*this));
    own.distanceScaleDrawn = true;
}

void TFormDidi::eraseDistanceScale()
{
    if (!own.distanceScaleDrawn)
        return;
    distance_scale::strokeOnto(*this, Image_Auge->Canvas(), distance_scale::separatorDrawn(*this));
    own.distanceScaleDrawn = false;
}

} // namespace lumetra
