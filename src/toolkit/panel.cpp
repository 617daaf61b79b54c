// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/control_support.h"

#include <QFrame>
#include <algorithm>

namespace lumetra::toolkit {

// ---------------------------------------------------------------- TPanel, TBevel

TPanel::TPanel(TControl *parent) : TControl(new QFrame, parent)
{
    auto *f = static_cast<QFrame *>(widget_);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(1);
    f->setAutoFillBackground(true);
    SetColor(clBtnFace);
}

void TPanel::SetColor(TColor c)
{
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, qcolor(c));
    widget_->setPalette(pal);
}

void TPanel::SetBorder(bool raised)
{
    static_cast<QFrame *>(widget_)->setFrameStyle(raised ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
}

TBevel::TBevel(TControl *parent) : TControl(new QFrame, parent)
{
    auto *f = static_cast<QFrame *>(widget_);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace lumetra::toolkit
