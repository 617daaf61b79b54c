// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include <QAccessibleWidget>
#include <QRadioButton>
#include <cmath>

namespace lumetra::toolkit {

// ---------------------------------------------------------------- TRadioButton

class RadioWidget : public QRadioButton {
public:
    explicit RadioWidget(TRadioButton *owner) : owner_(owner)
    {
        setAutoExclusive(false);
    }

protected:
    // A click checks an unchecked button through the program's own rule (siblings
    // cleared, handler run) and does nothing on a checked one.
    void nextCheckState() override
    {
        if (!owner_->Checked())
            owner_->SetChecked(true);
    }
    void checkStateSet() override {}

public:
    TRadioButton *owner() const { return owner_; }

private:
    TRadioButton *owner_;
};

namespace {
// Qt reports a checkable button that is not auto-exclusive as a check box; these
// buttons follow the radio rule of their parent, so assistive technology is told
// that they are radio buttons.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = button()->text();
        return s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton *button() const { return static_cast<QRadioButton *>(widget()); }
};

QAccessibleInterface *radioAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QRadioButton") && dynamic_cast<RadioWidget *>(object))
        return new RadioAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

TRadioButton::TRadioButton(TControl *parent) : TControl(new RadioWidget(this), parent)
{
    // Installed once, before anything asks for a radio button's interface.
    static const bool installed = (QAccessible::installFactory(radioAccessibleFactory), true);
    Q_UNUSED(installed);
}

void TRadioButton::SetCaption(const QString &text)
{
    static_cast<QRadioButton *>(widget_)->setText(text);
    fitWidth_ = int(std::ceil(widget_->sizeHint().width() / Scale()));
    fitToText();
}

// Like a label, a radio button grows to the right to hold its caption (in
// another language, or a wider font); its stored width stays. The width it
// needs is kept in the program's pixels, so that it scales with the zoom as
// the stored width does.
void TRadioButton::fitToText()
{
    applyGeometry();
    if (fitWidth_ > width_)
        widget_->resize(toScreen(left_ + fitWidth_) - toScreen(left_), widget_->height());
}

QString TRadioButton::Caption() const
{
    return static_cast<QRadioButton *>(widget_)->text();
}

bool TRadioButton::Checked() const
{
    return checked_;
}

void TRadioButton::InitChecked(bool value)
{
    checked_ = value;
    static_cast<QRadioButton *>(widget_)->setChecked(value);
}

void TRadioButton::SetChecked(bool value)
{
    if (value == checked_)
        return;
    if (!value) {
        InitChecked(false);
        return;
    }
    // Clear the other radio buttons of the same parent.
    const auto siblings = widget_->parentWidget()->findChildren<RadioWidget *>(Qt::FindDirectChildrenOnly);
    for (RadioWidget *w : siblings) {
        if (w->owner() != this)
            w->owner()->InitChecked(false);
    }
    InitChecked(true);
    if (OnClick)
        OnClick();
}

void TRadioButton::applyScale()
{
    TControl::applyScale();
    // The caption measured again in the font of the new factor, as one set at that factor
    // is: text does not grow in proportion to its font.
    if (!static_cast<QRadioButton *>(widget_)->text().isEmpty())
        fitWidth_ = int(std::ceil(widget_->sizeHint().width() / Scale()));
    fitToText();
}

} // namespace lumetra::toolkit
