// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figure: the picture as a student sees it on the drawing surface, with the
// optical axis, the infinity signs and the marks R and F' with their labels,
// on white and without any control to operate the window.

#include <QImage>
#include <QRect>

namespace lumetra {

class TFormDidi;

// The figure of `form` as it stands, in the program's pixels: the same image at
// every zoom and display scale, from a shown window or a hidden one. Nothing of
// the window changes, and the canvas is not drawn again.
// With `withCaption`, a line under the drawing names the situation's values
// (figureCaption), written with the picture's own characters, so that it is the
// same pixels on every platform.
QImage figureImage(const TFormDidi &form, bool withCaption = false);

// The values of the situation the figure shows, in the language in use and as
// the window's boxes show them: in the range display the prescription, ΔAmax
// and the spectacles of the page shown; else the refraction with AR, and e and
// S' where the window shows them.
QString figureCaption(const TFormDidi &form);

// Where the figure lies in the window, in the program's pixels: the rows of the
// canvas, from its left edge to the right edge of the right infinity sign, which
// stands beside the canvas (1594 x 268 from 6, 110).
QRect figureBounds(const TFormDidi &form);

} // namespace lumetra
