// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace toolkit {

// In the page: mirrors Qt's accessibility tree of the shown windows into elements of
// the page that a screen reader reads (the page's script keeps them, see lumetra.html),
// and brings their actions back through Qt's accessibility interfaces. Started once,
// when the first window shows; where the page does not offer the mirror, only keeps
// the window that was active last active again when another one closes.
void MirrorAccessibility();

// A screen reader reads the shown widget's text at once, as it reads a message: on
// the desktop the widget raises an alert over Qt's accessibility, in the page the
// mirror's live region says its text.
void Announce(QWidget *shown);
// The same with a text of its own in place of the widget's (in the page: the widget's).
void Announce(QWidget *shown, const QString &text);

// The desktop's part of it: `text` read as a notification that appears.
void AnnounceOnDesktop(QWidget *shown, const QString &text);

// The page's part of it (in the page only).
void AnnounceInPage(QWidget *shown);

} // namespace toolkit
