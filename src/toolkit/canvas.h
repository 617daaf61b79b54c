// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing surface of an image control: a bitmap that keeps its pixels and
// is drawn on with a not-XOR pen, so that a figure drawn twice leaves no trace.

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace lumetra::toolkit {

// Colour values in the classic 0x00BBGGRR layout (red in the low byte).
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clOlive = 0x008080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clPurple = 0x800080;
// System colours, fixed to the classic light theme so the picture is the same everywhere.
constexpr TColor clBtnFace = 0xF0F0F0;
constexpr TColor clMenu = 0xF0F0F0;
constexpr TColor clWindowText = 0x000000;
constexpr TColor clCaptionText = 0x000000;

QRgb toRgb(TColor c);
TColor fromRgb(QRgb rgb);

enum class TPenMode { pmNotXor };
enum class TPenStyle { psSolid, psDash };

struct TPen {
    TPenMode Mode = TPenMode::pmNotXor;
    int Width = 1;
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush {
    TColor Color = clWhite;
};

enum class TFillStyle { fsBorder };

class TCanvas {
public:
    TCanvas(int width, int height);

    TPen Pen;
    TBrush Brush;

    void MoveTo(int x, int y);
    // Draws from the current point to (x, y) without the end pixel, then moves there.
    void LineTo(int x, int y);
    // The part of the ellipse in (x1, y1)-(x2, y2) running counter-clockwise on
    // screen from the ray centre->(x3, y3) to the ray centre->(x4, y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Writes `text` with the top of its digits and capitals at y, from x on, in
    // the pen's colour and mode: each pixel of a character changes as a pixel of
    // a line does, so the same text written again at the same place leaves no
    // trace. The characters are the picture's own (Latin letters with the German
    // umlauts and ß, digits, signs, Δ, ∞; others take no room) and the same on
    // every platform.
    void TextOut(int x, int y, const QString &text);
    // The width of `text` as TextOut writes it; the rows it takes from y down to
    // the bottom of g, p and y; the rows umlauts and accents rise above y.
    static int TextWidth(const QString &text);
    static int TextHeight();
    static int TextRise();
    // Fills with the brush from (x, y) up to pixels of the colour `border`.
    void FloodFill(int x, int y, TColor border, TFillStyle style = TFillStyle::fsBorder);

    int PenPosX() const { return penX_; }
    TColor Pixel(int x, int y) const;

    // The pixels, with everything drawn so far.
    const QImage &image() const { return pixels(); }
    // Puts a picture of the same size back onto the surface.
    void Assign(const QImage &picture);
    // Called after every drawing operation with the part of the surface it may
    // have changed, so that the image control shows it anew.
    std::function<void(const QRect &area)> Changed;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    // The surface gets its pixels when they are first needed (shown, read, copied);
    // what is drawn before waits and is then drawn in its order. A window that draws
    // on its surface while it is built thus appears without waiting for that drawing.
    template <class Operation> void draw(Operation operation);
    QImage &pixels() const;

    void thinLine(const TPen &pen, int x0, int y0, int x1, int y1);
    void wideLine(const TPen &pen, int x0, int y0, int x1, int y1);
    void arc(const TPen &pen, const QRect &box, int startAngle, int spanAngle);
    void floodFill(TColor brush, int x, int y, TColor border);
    void invertPixel(int x, int y, QRgb pen);
    void text(const TPen &pen, int x, int y, const QString &text);

    int width_;
    int height_;
    mutable QImage image_;
    mutable std::vector<std::function<void()>> waiting_;
    int penX_ = 0;
    int penY_ = 0;
};

} // namespace lumetra::toolkit
