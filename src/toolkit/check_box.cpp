// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include <QCheckBox>
#include <cmath>

namespace lumetra::toolkit {

class CheckWidget : public QCheckBox {
public:
    explicit CheckWidget(TCheckBox *owner) : owner_(owner) {}

protected:
    // A click or the space key goes through the program's own rule: the state
    // changes and the handler runs.
    void nextCheckState() override { owner_->SetChecked(!owner_->Checked()); }
    // So does a state set from outside, as assistive technology's "toggle" sets it:
    // the box never shows a state its handler has not seen.
    void checkStateSet() override
    {
        if (isChecked() != owner_->Checked())
            owner_->SetChecked(isChecked());
    }

private:
    TCheckBox *owner_;
};

TCheckBox::TCheckBox(TControl *parent) : TControl(new CheckWidget(this), parent) {}

void TCheckBox::SetCaption(const QString &text)
{
    static_cast<QCheckBox *>(widget_)->setText(text);
    fitWidth_ = int(std::ceil(widget_->sizeHint().width() / Scale()));
    fitToText();
}

QString TCheckBox::Caption() const
{
    return static_cast<QCheckBox *>(widget_)->text();
}

void TCheckBox::SetChecked(bool value)
{
    if (value == checked_)
        return;
    checked_ = value;
    static_cast<QCheckBox *>(widget_)->setChecked(value);
    if (OnClick)
        OnClick();
}

void TCheckBox::fitToText()
{
    applyGeometry();
    if (fitWidth_ > width_)
        widget_->resize(toScreen(left_ + fitWidth_) - toScreen(left_), widget_->height());
}

void TCheckBox::applyScale()
{
    TControl::applyScale();
    // The caption measured again in the font of the new factor, as one set at that factor
    // is: text does not grow in proportion to its font.
    if (!static_cast<QCheckBox *>(widget_)->text().isEmpty())
        fitWidth_ = int(std::ceil(widget_->sizeHint().width() / Scale()));
    fitToText();
}

} // namespace lumetra::toolkit
