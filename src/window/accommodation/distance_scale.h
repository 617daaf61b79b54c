// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The distance scale under the range bars, for those who draw it elsewhere than on
// the window's canvas: the figure takes the scale off its copy of the canvas and
// sets it again with labels large enough for paper.

#include <QChar>
#include <QString>
#include <vector>

namespace lumetra {

class TFormDidi;
namespace toolkit {
class TCanvas;
}

namespace distance_scale {

// One tick and its label, in the canvas's pixels; the label's characters are the
// picture's own, `magnification` pixels to each of their pixels.
struct Mark {
    int x;       // the tick, on the dioptric scale
    int tickTop; // the tick's first row
    int tickEnd; // the row below the tick's last pixel
    QString text;
    int left, top; // the label's corner
    int width;
};

// The separator the scale on the canvas was drawn with.
QChar separatorDrawn(const TFormDidi &f);

// Every tick and label of the scale for a picture `width` pixels wide, the labels
// `magnification` times the size of the picture's own characters, on two rows
// that stand as far apart as their characters are large.
std::vector<Mark> marks(const TFormDidi &f, QChar separator, int width, int magnification = 1);

// The scale as the canvas has it, stroked onto `cv` with the not-XOR pen: drawn a
// second time it is taken off again.
void strokeOnto(const TFormDidi &f, toolkit::TCanvas &cv, QChar separator);

} // namespace distance_scale

} // namespace lumetra
