// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <vector>

namespace lumetra::toolkit {

namespace {
// What assistive technology (a screen reader over AT-SPI, UI Automation) reads of
// a page control's tabs: the tabs on the screen, each with its place. Qt's own
// reading lists a hidden tab as well, as showing, with no place to be found, and
// the tab list then seems to hold tabs beyond its own extent.
constexpr char kOwnTabList[] = "lumetraTabList";

class AccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleTab(QTabBar *bar, int index) : bar_(bar), index_(index) {}

    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject *object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return QString();
        const QString name = bar_->accessibleTabName(index_);
        return name.isEmpty() ? bar_->tabText(index_) : name;
    }

    // In screen coordinates; none for a tab that is not shown.
    QRect rect() const override
    {
        if (!isValid() || !bar_->isTabVisible(index_))
            return QRect();
        const QRect r = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        s.focusable = true;
        s.selectable = true;
        s.selected = index_ == bar_->currentIndex();
        s.focused = s.selected && bar_->hasFocus();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    // Pressing a tab chooses its page, as a click on it does.
    void doAction(const QString &action) override
    {
        if (isValid() && action == pressAction() && bar_->isTabVisible(index_))
            bar_->setCurrentIndex(index_);
    }

    int index() const { return index_; }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

class AccessibleTabList : public QAccessibleWidget {
public:
    explicit AccessibleTabList(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~AccessibleTabList() override
    {
        for (QAccessible::Id id : std::as_const(ids_))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTabBar *bar() const { return static_cast<QTabBar *>(object()); }

    // The interface of the tab at a tab index of the bar, shown or not.
    AccessibleTab *tab(int index) const
    {
        if (QAccessible::Id id = ids_.value(index))
            return static_cast<AccessibleTab *>(QAccessible::accessibleInterface(id));
        auto *tab = new AccessibleTab(bar(), index);
        ids_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    // The children are the tabs on the screen, in their order.
    int childCount() const override { return int(shownTabs().size()); }
    QAccessibleInterface *child(int i) const override
    {
        const std::vector<int> shown = shownTabs();
        return i >= 0 && i < int(shown.size()) ? tab(shown[std::size_t(i)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || child->role() != QAccessible::PageTab || child->parent() != this)
            return -1;
        const int index = static_cast<const AccessibleTab *>(child)->index();
        const std::vector<int> shown = shownTabs();
        const auto at = std::find(shown.begin(), shown.end(), index);
        return at == shown.end() ? -1 : int(at - shown.begin());
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index : shownTabs())
            if (tab(index)->rect().contains(x, y))
                return tab(index);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const int current = bar()->currentIndex();
        return bar()->hasFocus() && current >= 0 ? tab(current) : nullptr;
    }
    // The list reads the name of the page chosen, as Qt's own does.
    QString text(QAccessible::Text t) const override
    {
        const int current = bar()->currentIndex();
        if (t == QAccessible::Name && current >= 0)
            return tab(current)->text(QAccessible::Name);
        return QAccessibleWidget::text(t);
    }

private:
    std::vector<int> shownTabs() const
    {
        std::vector<int> shown;
        for (int i = 0; i < bar()->count(); ++i)
            if (bar()->isTabVisible(i))
                shown.push_back(i);
        return shown;
    }

    mutable QHash<int, QAccessible::Id> ids_;
};

QAccessibleInterface *tabListFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QTabBar") && object && object->property(kOwnTabList).toBool())
        return new AccessibleTabList(static_cast<QTabBar *>(object));
    return nullptr;
}

// Tells assistive technology that a tab came onto the screen or went from it.
void announceTab(QTabBar *bar, int index, bool shown)
{
    if (!QAccessible::isActive())
        return;
    auto *list = dynamic_cast<AccessibleTabList *>(QAccessible::queryAccessibleInterface(bar));
    if (!list)
        return;
    QAccessibleInterface *tab = list->tab(index);
    QAccessibleEvent change(tab, shown ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&change);
    QAccessibleEvent place(list, QAccessible::LocationChanged);
    QAccessible::updateAccessibility(&place);
}
} // namespace

// ---------------------------------------------------------------- pages

TTabSheet::TTabSheet(TPageControl *owner, const QString &caption)
    : TControl(new QWidget, owner), owner_(owner), caption_(caption), index_(owner->PageCount())
{
    owner->addPage(this);
}

void TTabSheet::SetCaption(const QString &caption)
{
    caption_ = caption;
    owner_->tabs()->setTabText(index_, caption);
}

bool TTabSheet::TabVisible() const
{
    return owner_->tabVisible(index_);
}

void TTabSheet::SetTabVisible(bool v)
{
    owner_->setTabVisible(index_, v);
}

void TTabSheet::applyScale()
{
    applyFont();
}

TPageControl::TPageControl(TControl *parent) : TControl(new QTabWidget, parent)
{
    // Installed once, before anything asks for a tab bar's interface.
    static const bool installed = (QAccessible::installFactory(tabListFactory), true);
    Q_UNUSED(installed);
    tabs_ = static_cast<QTabWidget *>(widget_);
    tabs_->tabBar()->setProperty(kOwnTabList, true);
    tabs_->setUsesScrollButtons(false);
    tabs_->tabBar()->setFocusPolicy(Qt::StrongFocus); // a clicked tab bar takes the arrow keys
    QObject::connect(tabs_, &QTabWidget::currentChanged, [this](int) {
        if (OnChange)
            OnChange();
    });
}

void TPageControl::addPage(TTabSheet *page)
{
    QSignalBlocker block(tabs_);
    pages_.push_back(page);
    tabs_->addTab(page->widget(), page->Caption());
    page->widget()->setAutoFillBackground(true);
}

int TPageControl::ActivePageIndex() const
{
    return tabs_->currentIndex();
}

void TPageControl::SetActivePageIndex(int index)
{
    if (index < 0 || index >= PageCount())
        return;
    QSignalBlocker block(tabs_);
    tabs_->setCurrentIndex(index);
}

bool TPageControl::tabVisible(int index) const
{
    return tabs_->isTabVisible(index);
}

// Hiding the active tab activates the next visible page, else the last visible
// one; showing a tab never changes the active page. Neither raises OnChange.
void TPageControl::setTabVisible(int index, bool visible)
{
    QSignalBlocker block(tabs_);
    const int active = tabs_->currentIndex();
    const bool changed = tabs_->isTabVisible(index) != visible;
    tabs_->setTabVisible(index, visible);
    // The tab list's arrow keys and wheel pass over disabled tabs only: a hidden tab
    // is disabled too, so that its page cannot be reached from the keyboard.
    tabs_->tabBar()->setTabEnabled(index, visible);
    if (changed)
        announceTab(tabs_->tabBar(), index, visible);
    if (visible || index != active) {
        tabs_->setCurrentIndex(active);
        return;
    }
    int next = -1;
    for (int i = index + 1; i < PageCount() && next < 0; ++i)
        if (tabs_->isTabVisible(i))
            next = i;
    for (int i = PageCount() - 1; i >= 0 && next < 0; --i)
        if (tabs_->isTabVisible(i))
            next = i;
    if (next >= 0)
        tabs_->setCurrentIndex(next);
}

} // namespace lumetra::toolkit
