// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two pictures of the eye view, drawn by the program itself.

#include <QImage>

namespace lumetra::pictures {
// A black infinity sign on white, 212 x 137 pixels.
QImage infinitySign();
// A black dash-dot line, 1000 x 2 pixels: dash 16, gap 5, dot 2, gap 5; the gaps transparent.
QImage dashDotAxis();
} // namespace lumetra::pictures
