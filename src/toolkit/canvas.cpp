// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/canvas.h"
#include "toolkit/picture_font.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace lumetra::toolkit {

QRgb toRgb(TColor c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor fromRgb(QRgb rgb)
{
    return TColor(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

namespace {
// Three bytes a pixel (red, green, blue) hold every colour exactly: a quarter less
// memory than four, and the pen's not-XOR works on the same bits.
constexpr QImage::Format kSurfaceFormat = QImage::Format_RGB888;

QRgb rgbAt(const uchar *px)
{
    return (QRgb(px[0]) << 16) | (QRgb(px[1]) << 8) | QRgb(px[2]);
}

void setRgb(uchar *px, QRgb rgb)
{
    px[0] = uchar(rgb >> 16);
    px[1] = uchar(rgb >> 8);
    px[2] = uchar(rgb);
}
} // namespace

TCanvas::TCanvas(int width, int height) : width_(width), height_(height) {}

QImage &TCanvas::pixels() const
{
    if (image_.isNull()) {
        image_ = QImage(width_, height_, kSurfaceFormat);
        image_.fill(Qt::white);
        const std::vector<std::function<void()>> waiting = std::move(waiting_);
        waiting_.clear();
        for (const std::function<void()> &operation : waiting)
            operation();
    }
    return image_;
}

template <class Operation> void TCanvas::draw(Operation operation)
{
    if (image_.isNull())
        waiting_.emplace_back(std::move(operation));
    else
        operation();
}

void TCanvas::Assign(const QImage &picture)
{
    if (picture.size() != QSize(width_, height_))
        return;
    waiting_.clear();
    image_ = picture.convertToFormat(kSurfaceFormat);
    if (Changed)
        Changed(image_.rect());
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return -1;
    return fromRgb(pixels().pixel(x, y));
}

void TCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y)
{
    draw([this, pen = Pen, x0 = penX_, y0 = penY_, x, y] {
        if (pen.Width <= 1)
            thinLine(pen, x0, y0, x, y);
        else
            wideLine(pen, x0, y0, x, y);
    });
    // The segment's box, widened by the pen on every side.
    const int reach = Pen.Width / 2 + 2;
    const QRect area = QRect(QPoint(std::min(penX_, x), std::min(penY_, y)), QPoint(std::max(penX_, x), std::max(penY_, y)))
                           .adjusted(-reach, -reach, reach, reach);
    penX_ = x;
    penY_ = y;
    if (Changed)
        Changed(area);
}

void TCanvas::invertPixel(int x, int y, QRgb pen)
{
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return;
    uchar *px = image_.scanLine(y) + 3 * std::size_t(x);
    setRgb(px, ~(pen ^ rgbAt(px)));
}

// Bresenham from (x0, y0) towards (x1, y1); the end pixel is left out, so that a
// chain of line-tos changes every joint pixel exactly once. The dash pattern is
// 18 pixels on, 6 off, counted from the start of the segment.
void TCanvas::thinLine(const TPen &pen, int x0, int y0, int x1, int y1)
{
    const QRgb colour = toRgb(pen.Color) & 0x00FFFFFFu;
    const bool dashed = pen.Style == TPenStyle::psDash;
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = -std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    long long err = dx + dy;
    long long x = x0, y = y0;
    long long step = 0;
    while (!(x == x1 && y == y1)) {
        if (!dashed || (step % 24) < 18)
            invertPixel(int(x), int(y), colour);
        ++step;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

namespace {
// Qt's pen for a figure in not-XOR: the pen's colour and width, ends cut flat; the
// painter draws without smoothing, so that the same figure drawn again takes it off.
QPen notXorPen(QPainter &p, const TPen &pen)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    QPen qpen(QColor(toRgb(pen.Color)));
    qpen.setWidth(pen.Width);
    qpen.setCapStyle(Qt::FlatCap);
    return qpen;
}
} // namespace

void TCanvas::wideLine(const TPen &pen, int x0, int y0, int x1, int y1)
{
    if (x0 == x1 && y0 == y1)
        return;
    QPainter p(&image_);
    QPen qpen = notXorPen(p, pen);
    qpen.setJoinStyle(Qt::MiterJoin);
    if (pen.Style == TPenStyle::psDash)
        qpen.setDashPattern({6.0, 2.0});
    p.setPen(qpen);
    p.drawLine(QPoint(x0, y0), QPoint(x1, y1));
}

namespace {
// Angle in 1/16 degree of the point where the ray centre->(x, y) meets the ellipse,
// in the ellipse's own parameter, counter-clockwise from three o'clock on screen.
double ellipseAngle(double cx, double cy, double rx, double ry, int x, int y)
{
    const double a = std::atan2(-(y - cy) / ry, (x - cx) / rx) * 180.0 / std::numbers::pi;
    return a < 0 ? a + 360.0 : a;
}
} // namespace

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = std::abs(x2 - x1) / 2.0, ry = std::abs(y2 - y1) / 2.0;
    if (rx <= 0 || ry <= 0)
        return;
    const double start = ellipseAngle(cx, cy, rx, ry, x3, y3);
    const double end = ellipseAngle(cx, cy, rx, ry, x4, y4);
    double span = end - start;
    if (span <= 0)
        span += 360.0;
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    draw([this, pen = Pen, box, startAngle = int(std::lround(start * 16)), spanAngle = int(std::lround(span * 16))] {
        arc(pen, box, startAngle, spanAngle);
    });
    const int reach = Pen.Width / 2 + 2;
    if (Changed)
        Changed(box.normalized().adjusted(-reach, -reach, reach, reach));
}

void TCanvas::arc(const TPen &pen, const QRect &box, int startAngle, int spanAngle)
{
    QPainter p(&image_);
    QPen qpen = notXorPen(p, pen);
    if (pen.Style == TPenStyle::psDash && pen.Width <= 1)
        qpen.setDashPattern({18.0, 6.0});
    p.setPen(qpen);
    p.drawArc(box, startAngle, spanAngle);
}

namespace {
const PictureGlyph *glyphOf(QChar ch)
{
    for (int i = 0; i < kPictureGlyphCount; ++i)
        if (kPictureGlyphs[i].character == ch.unicode())
            return &kPictureGlyphs[i];
    return nullptr;
}
} // namespace

int TCanvas::TextWidth(const QString &text)
{
    int width = 0;
    for (QChar ch : text)
        if (const PictureGlyph *glyph = glyphOf(ch))
            width += glyph->advance;
    return width;
}

int TCanvas::TextHeight()
{
    return kPictureGlyphRows - kPictureGlyphRowsAboveDigits;
}

int TCanvas::TextRise()
{
    return kPictureGlyphRowsAboveDigits;
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    draw([this, pen = Pen, x, y, text] { this->text(pen, x, y, text); });
    if (Changed)
        Changed(QRect(x, y - TextRise(), TextWidth(text), kPictureGlyphRows));
}

void TCanvas::text(const TPen &pen, int x, int y, const QString &text)
{
    const QRgb colour = toRgb(pen.Color) & 0x00FFFFFFu;
    for (QChar ch : text) {
        const PictureGlyph *glyph = glyphOf(ch);
        if (!glyph)
            continue;
        for (int row = 0; row < kPictureGlyphRows; ++row)
            for (int column = 0; column < glyph->advance && glyph->rows[row][column] != '\0'; ++column)
                if (glyph->rows[row][column] == '#')
                    invertPixel(x + column, y - kPictureGlyphRowsAboveDigits + row, colour);
        x += glyph->advance;
    }
}

void TCanvas::FloodFill(int x, int y, TColor border, TFillStyle)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    draw([this, brush = Brush.Color, x, y, border] { floodFill(brush, x, y, border); });
    if (Changed)
        Changed(QRect(0, 0, width_, height_));
}

void TCanvas::floodFill(TColor brush, int x, int y, TColor border)
{
    const int w = image_.width(), h = image_.height();
    const QRgb stop = toRgb(border) & 0x00FFFFFFu;
    const QRgb fill = toRgb(brush) & 0x00FFFFFFu;
    uchar *bits = image_.bits();
    const std::size_t stride = std::size_t(image_.bytesPerLine());
    auto pixel = [&](int px, int py) { return bits + std::size_t(py) * stride + 3 * std::size_t(px); };
    // With no pixel of the border colour anywhere, the area is the whole surface.
    bool bordered = false;
    for (int py = 0; py < h && !bordered; ++py)
        for (int px = 0; px < w && !bordered; ++px)
            bordered = rgbAt(pixel(px, py)) == stop;
    if (!bordered) {
        image_.fill(QColor(fill));
        return;
    }
    std::vector<unsigned char> seen(std::size_t(w) * std::size_t(h), 0);
    // Not filled yet and not of the border colour.
    auto open = [&](int px, int py) {
        return !seen[std::size_t(py) * std::size_t(w) + std::size_t(px)] && rgbAt(pixel(px, py)) != stop;
    };
    // Row by row: a run is filled from end to end, and each run of open pixels
    // above and below it is remembered once, by its first pixel.
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint pt = stack.back();
        stack.pop_back();
        const int py = pt.y();
        if (!open(pt.x(), py))
            continue;
        int lx = pt.x(), rx = pt.x();
        while (lx > 0 && open(lx - 1, py))
            --lx;
        while (rx + 1 < w && open(rx + 1, py))
            ++rx;
        for (int px = lx; px <= rx; ++px) {
            seen[std::size_t(py) * std::size_t(w) + std::size_t(px)] = 1;
            setRgb(pixel(px, py), fill);
        }
        for (int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            bool inRun = false;
            for (int px = lx; px <= rx; ++px) {
                const bool o = open(px, ny);
                if (o && !inRun)
                    stack.emplace_back(px, ny);
                inRun = o;
            }
        }
    }
}

} // namespace lumetra::toolkit
