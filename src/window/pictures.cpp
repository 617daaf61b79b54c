// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace lumetra::pictures {

namespace {
// Draws the infinity sign and the dash-dot axis in memory. The sign is computed once and then
// handed out from a static image, while the axis is built anew at each call.
QImage drawInfinitySign()
{
    QImage img(212, 137, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(Qt::black, 16);
    p.setPen(pen);
    // Two loops that cross in the middle: a lemniscate.
    QPainterPath path;
    // The curve spans 106 ± 88, and half the pen adds 8, so the ink runs from about x = 10 to 202
    // and stays inside the 212 pixels.
    const double cx = 106, cy = 68.5, a = 88, b = 44;
    const int steps = 240;
    // The last step repeats the starting point, which closes the curve.
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * 3.14159265358979 * i / steps;
        const double x = cx + a * std::cos(t) / (1 + std::sin(t) * std::sin(t));
        const double y = cy + b * 2 * std::sin(t) * std::cos(t) / (1 + std::sin(t) * std::sin(t));
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    p.drawPath(path);
    p.end();
    return img;
}
} // namespace

QImage infinitySign()
{
    // Drawn once; both infinity marks show the same picture.
    static const QImage sign = drawInfinitySign();
    return sign;
}

QImage dashDotAxis()
{
    QImage img(1000, 2, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const int pattern[] = {16, 5, 2, 5};
    int x = 0, k = 0;
    while (x < img.width()) {
        const int len = pattern[k % 4];
        // Even entries of the pattern are ink, odd ones gaps left transparent.
        if (k % 2 == 0)
            for (int i = x; i < x + len && i < img.width(); ++i)
                for (int y = 0; y < img.height(); ++y)
                    img.setPixel(i, y, qRgba(0, 0, 0, 255));
        x += len;
        ++k;
    }
    return img;
}

} // namespace lumetra::pictures
