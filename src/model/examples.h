// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ready examples: cases built into the program, each with a title and a
// paragraph in the program's language. Opening an example is opening its case.

#include "model/case_file.h"

#include <vector>

namespace lumetra::cases {

struct Example {
    const char *title;       // German source text, translated in the context "Examples"
    const char *description; // likewise
    Case situation;          // without title and note: they come from the two texts
};

// In the order of the menu: the uncorrected eye, the corrected eye, the ranges.
const std::vector<Example> &examples();

// The example's case with its title and description in the language in use.
Case exampleCase(const Example &example);

} // namespace lumetra::cases
