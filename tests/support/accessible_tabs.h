// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader reads of a page control's tabs, against what the screen shows.

#include "toolkit/controls.h"

#include <QAccessible>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

namespace lumetra {

// Empty when the tabs in the accessibility tree are the tabs on the screen: the
// same tabs in the same order, each read with its name at its place on the
// screen, inside the tab list; else what differs.
inline QString accessibleTabsDisagreement(const toolkit::TPageControl *pc)
{
    QTabBar *bar = pc->tabs()->tabBar();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(bar);
    if (!list)
        return QStringLiteral("the tab list is not in the accessibility tree");
    QStringList onScreen, inTree;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i))
            onScreen << (bar->accessibleTabName(i).isEmpty() ? bar->tabText(i) : bar->accessibleTabName(i));
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface *tab = list->child(i))
            inTree << tab->text(QAccessible::Name);
    if (inTree != onScreen)
        return QStringLiteral("tabs on the screen: %1; in the accessibility tree: %2")
            .arg(onScreen.join(QStringLiteral(", ")), inTree.join(QStringLiteral(", ")));
    if (!bar->isVisible())
        return {};
    const QRect listPlace = list->rect();
    for (int i = 0, child = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        QAccessibleInterface *tab = list->child(child++);
        const QRect shown(bar->mapToGlobal(bar->tabRect(i).topLeft()), bar->tabRect(i).size());
        if (tab->rect() != shown || tab->state().invisible)
            return QStringLiteral("tab %1 shown at %2,%3 %4x%5, read at %6,%7 %8x%9%10")
                .arg(onScreen.at(child - 1))
                .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                .arg(tab->rect().x()).arg(tab->rect().y()).arg(tab->rect().width()).arg(tab->rect().height())
                .arg(tab->state().invisible ? QStringLiteral(" as invisible") : QString());
        if (!listPlace.contains(shown))
            return QStringLiteral("tab %1 lies outside the tab list's extent").arg(onScreen.at(child - 1));
    }
    return {};
}

} // namespace lumetra
