// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include <QPushButton>

namespace lumetra::toolkit {

// ---------------------------------------------------------------- TButton

TButton::TButton(TControl *parent) : TControl(new QPushButton, parent)
{
    button_ = static_cast<QPushButton *>(widget_);
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (OnClick)
            OnClick();
    });
}

void TButton::SetCaption(const QString &text)
{
    button_->setText(text);
}

QString TButton::Caption() const
{
    return button_->text();
}

void TButton::SetWordWrap(bool)
{
    // Captions here fit on one line at every scale; Qt buttons do not wrap.
}

void TButton::Click()
{
    if (OnClick)
        OnClick();
}

} // namespace lumetra::toolkit
