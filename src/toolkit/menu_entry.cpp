// SPDX-License-Identifier: GPL-3.0-or-later

// A menu's entries as a screen reader on the Linux desktop reads them. Qt 6.4's AT-SPI
// bridge passes neither an entry's checkability nor its keys in the form Orca reads:
// a checkable entry was spoken without its state ("Abbildung mit Bildunterschrift."),
// and an entry without its keys. Here an entry that can be ticked is a check box in
// its menu, with its state, and an entry's keys are given as its accelerator.
// Elsewhere (the page's mirror, Windows) Qt's own entries are read, which carry both.

#include "toolkit/control_support.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace lumetra::toolkit {

#if defined(Q_OS_LINUX) && !defined(Q_OS_WASM)
namespace {
class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuEntryAccessible(QMenu *menu, QAction *action) : menu_(menu), action_(action) {}

    bool isValid() const override { return menu_ && action_; }
    QObject *object() const override { return action_; }
    QWindow *window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(menu_.data()); }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QRect rect() const override
    {
        const QRect r = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        if (action_->isSeparator())
            return QAccessible::Separator;
        return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = menu_->isVisible() && menu_->activeAction() == action_;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.disabled = !action_->isEnabled();
        s.invisible = !action_->isVisible() || !menu_->isVisible();
        s.hasPopup = action_->menu() != nullptr;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QString(action_->text()).remove(QLatin1Char('&'));
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        if (t == QAccessible::Description)
            return action_->toolTip() == QString(action_->text()).remove(QLatin1Char('&')) ? QString()
                                                                                           : action_->toolTip();
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {action_->isCheckable() ? toggleAction() : pressAction()}; }
    // As the keyboard's Enter on the entry: the menu closes, the entry is triggered.
    void doAction(const QString &name) override
    {
        if (!action_->isEnabled() || !actionNames().contains(name))
            return;
        menu_->setActiveAction(action_);
        menu_->hide();
        action_->trigger();
    }
    // In the form an AT-SPI screen reader reads: the mnemonic, the path to it, the keys.
    QStringList keyBindingsForAction(const QString &name) const override
    {
        const QString keys = text(QAccessible::Accelerator);
        if (!actionNames().contains(name) || keys.isEmpty())
            return {};
        return {QString(), QString(), keys};
    }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// The menu of such entries: Qt's menu counts an entry among its children only while
// its role is a menu entry's, and a screen reader ignores an entry that is no child
// of its menu.
class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(menu()->actions().value(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        if (QAction *from = menu()->menuAction(); from && !from->associatedObjects().isEmpty())
            for (QObject *owner : from->associatedObjects())
                if (owner != menu() && qobject_cast<QMenu *>(owner))
                    return QAccessible::queryAccessibleInterface(from);
        return QAccessible::queryAccessibleInterface(menu()->parentWidget() ? static_cast<QObject *>(menu()->parentWidget())
                                                                              : static_cast<QObject *>(qApp));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !menu()->title().isEmpty())
            return QString(menu()->title()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

private:
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }
};

QAccessibleInterface *menuEntryFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QMenu") && qobject_cast<QMenu *>(object))
        return new MenuAccessible(static_cast<QMenu *>(object));
    auto *action = qobject_cast<QAction *>(object);
    if (className != QLatin1String("QAction") || !action)
        return nullptr;
    for (QObject *owner : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(owner))
            return new MenuEntryAccessible(menu, action);
    return nullptr;
}
} // namespace

void InstallMenuEntryAccessibility()
{
    static const bool installed = (QAccessible::installFactory(menuEntryFactory), true);
    Q_UNUSED(installed);
}
#else
void InstallMenuEntryAccessibility() {}
#endif

} // namespace lumetra::toolkit
