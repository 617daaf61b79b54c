// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumetra {
// The far-point refraction each position of a far-point slider stands for.

// In dpt, for position 0 to 23 of the myopia slider (`myopia`) or of the
// hyperopia slider; the emmetropic ends give -0.00001 and 0.0001.
double FarPointStep_dpt(bool myopia, int position);

} // namespace lumetra
