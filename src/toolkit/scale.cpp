// SPDX-License-Identifier: GPL-3.0-or-later

// The scale between the program's pixels and Qt's, and the decimal separator
// the number boxes show.

#include "toolkit/controls.h"

#include <algorithm>
#include <cmath>

namespace lumetra::toolkit {

namespace {
double g_scale = 1.0;
QChar g_decimalSeparator = QLatin1Char(',');
} // namespace

double Scale()
{
    return g_scale;
}

void SetScale(double factor)
{
    g_scale = std::clamp(factor, 0.25, 4.0);
}

int toScreen(int programPixels)
{
    return int(std::lround(programPixels * g_scale));
}

QChar DecimalSeparator()
{
    return g_decimalSeparator;
}

void SetDecimalSeparator(QChar separator)
{
    g_decimalSeparator = separator;
}

} // namespace lumetra::toolkit
