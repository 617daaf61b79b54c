// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace lumetra::toolkit {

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

// What a screen reader reads as a control's value where the control's own value
// would say less: a slider reads the value it sets, in the unit of the box beside it
// ("−2,00 dpt"), not its step. Asked for whenever the value is read; empty where the
// control's owner gave none.
void SetSpokenValue(QWidget *control, std::function<QString()> spoken);
QString SpokenValue(const QWidget *control);

// A control that another lies over on the screen (TControl::SetCovered): left out of
// what a screen reader finds.
bool CoveredOnScreen(const QWidget *control);

} // namespace lumetra::toolkit
