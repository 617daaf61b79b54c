// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program start needs besides the window: the command line, which
// answers --help and --version (with the licence) without a display, and the
// application icon.

#include <QIcon>
#include <QStringList>

namespace lumetra {

// Prints the help or the version and ends the program when asked for either
// (--help, -h, --version, -v); returns when the window is to be shown.
void answerInfoOptions(int argc, char *argv[]);

// The case file named on the command line (`arguments` without Qt's own
// options, as QCoreApplication::arguments() has them); empty when there is none.
QString caseFileArgument(const QStringList &arguments);

// The window icon: the pictures rendered from the SVG (the desktop file names the SVG).
QIcon applicationIcon();

} // namespace lumetra
