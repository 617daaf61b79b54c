// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace toolkit {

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
    tabs_ = static_cast<QTabWidget *>(widget_);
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
    tabs_->setTabVisible(index, visible);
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

} // namespace toolkit
