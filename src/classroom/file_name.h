// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The name of a file the program hands out (a case, a learning package) from a title.

#include <QString>

namespace lumetra::classroom {

// A file's name (without its ending) from a title: its words of letters, digits and "_"
// joined by "-", a sign before a number spelt out ("plus", "minus"); a name that every
// file system and browser takes.
QString fileNameBase(const QString &title);

} // namespace lumetra::classroom
