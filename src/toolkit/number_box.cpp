// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/control_support.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace toolkit {

// ---------------------------------------------------------------- TNumberBox

// What typing may leave in a box: an optional minus, up to 12 digits and, where the
// box takes decimals, one decimal comma or point with up to `decimals` digits after
// it ("-?[0-9]{0,12}([.,][0-9]{0,10})?"). Every beginning of such a number is one
// itself, the empty text too, so a text is either acceptable or refused.
// Checked by hand: a box compiles no regular expression when it shows its number.
class NumberValidator : public QValidator {
public:
    NumberValidator(int decimals, QObject *parent) : QValidator(parent), decimals_(decimals) {}

    State validate(QString &input, int &pos) const override
    {
        if (input.isEmpty() || isNumber(input))
            return Acceptable;
        pos = int(input.size());
        return Invalid;
    }

private:
    bool isNumber(const QString &text) const
    {
        qsizetype i = 0;
        const qsizetype n = text.size();
        auto digits = [&](int most) {
            int count = 0;
            while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
                ++i;
                if (++count > most)
                    return false;
            }
            return true;
        };
        if (text.at(0) == QLatin1Char('-'))
            ++i;
        if (!digits(12))
            return false;
        if (i < n && decimals_ > 0 && (text.at(i) == QLatin1Char(',') || text.at(i) == QLatin1Char('.'))) {
            ++i;
            if (!digits(decimals_))
                return false;
        }
        return i == n;
    }

    int decimals_;
};

class NumberEdit : public QLineEdit {
public:
    explicit NumberEdit(TNumberBox *owner) : owner_(owner)
    {
        connect(this, &QLineEdit::textEdited, [this](const QString &t) { owner_->userTyped(t); });
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            char key = 13;
            owner_->keyPressed(key);
            e->accept();
            return;
        }
        // A space is never part of a number: in a box that takes typing it does
        // what a click into the box does, so that an entry can be started from
        // the keyboard alone.
        if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
            if (!isReadOnly())
                owner_->clicked();
            e->accept();
            return;
        }
        const QString t = e->text();
        const bool plainChar = t.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                               && (t[0].isPrint() || t[0] == QChar(8));
        if (!plainChar || t[0].unicode() > 127) {
            if (plainChar) { // a non-ASCII character is never part of a number
                e->accept();
                return;
            }
            QLineEdit::keyPressEvent(e);
            return;
        }
        char key = char(t[0].unicode());
        const char typed = key;
        if (!owner_->keyPressed(key)) {
            e->accept();
            return;
        }
        if (key == typed) {
            QLineEdit::keyPressEvent(e);
        } else if (!isReadOnly() && key != 8) {
            insert(QString(QChar(key)));
            owner_->userTyped(text());
        }
    }
    // A box that receives the focus other than by a mouse click selects its
    // whole text, so that typing replaces it.
    void focusInEvent(QFocusEvent *e) override
    {
        QLineEdit::focusInEvent(e);
        if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::ActiveWindowFocusReason
            && e->reason() != Qt::PopupFocusReason)
            selectAll();
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QLineEdit::focusOutEvent(e);
        if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
            owner_->focusLeft();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QLineEdit::mouseReleaseEvent(e);
        owner_->clicked();
    }

private:
    TNumberBox *owner_;
};

TNumberBox::TNumberBox(TControl *parent) : TControl(new NumberEdit(this), parent)
{
    auto *e = static_cast<QLineEdit *>(widget_);
    e->setText(format(0));
    e->setTextMargins(0, 0, 0, 0);
    SetMode(Mode::nbmInteger);
    updateColours();
}

QString TNumberBox::Text() const
{
    return static_cast<QLineEdit *>(widget_)->text();
}

QString TNumberBox::format(double v) const
{
    return format(v, DecimalSeparator());
}

QString TNumberBox::format(double v, QChar separator) const
{
    QString s = mode_ == Mode::nbmInteger ? QString::number(std::llround(v))
                                          : QString::number(v, 'f', decimal_);
    s.replace(QLatin1Char('.'), separator);
    // A value that rounds to zero is shown without a sign.
    if (s.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (QChar ch : s.mid(1))
            if (ch.isDigit() && ch != QLatin1Char('0'))
                allZero = false;
        if (allZero)
            s.remove(0, 1);
    }
    return s;
}

bool TNumberBox::parse(const QString &text, double &out)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String(".") || t == QLatin1String("-.")) {
        out = 0;
        return true;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool TNumberBox::acceptable(const QString &text) const
{
    static const QRegularExpression floatRe(QStringLiteral("^-?[0-9]*([.,][0-9]*)?$"));
    static const QRegularExpression intRe(QStringLiteral("^-?[0-9]*$"));
    return (mode_ == Mode::nbmInteger ? intRe : floatRe).match(text).hasMatch() && text.size() <= 24;
}

void TNumberBox::SetMode(Mode m)
{
    mode_ = m;
    auto *e = static_cast<QLineEdit *>(widget_);
    e->setValidator(new NumberValidator(m == Mode::nbmInteger ? 0 : 10, e));
    setText(format(value_), false);
}

void TNumberBox::SetDecimal(int d)
{
    decimal_ = d;
    setText(format(value_), false);
}

void TNumberBox::SetLimits(double minValue, double maxValue)
{
    min_ = minValue;
    max_ = maxValue;
}

void TNumberBox::SetReadOnly(bool r)
{
    static_cast<QLineEdit *>(widget_)->setReadOnly(r);
}

bool TNumberBox::ReadOnly() const
{
    return static_cast<QLineEdit *>(widget_)->isReadOnly();
}

void TNumberBox::SetAlignment(TAlignment a)
{
    Qt::Alignment h = a == TAlignment::taRightJustify ? Qt::AlignRight
                      : a == TAlignment::taCenter      ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    static_cast<QLineEdit *>(widget_)->setAlignment(h | Qt::AlignVCenter);
}

void TNumberBox::SetNegativeRed(bool red)
{
    negativeRed_ = red;
    updateColours();
}

void TNumberBox::SetColor(TColor background)
{
    background_ = background;
    updateColours();
}

void TNumberBox::SetBorder(bool border)
{
    static_cast<QLineEdit *>(widget_)->setFrame(border);
}

void TNumberBox::SelectAll()
{
    static_cast<QLineEdit *>(widget_)->selectAll();
}

void TNumberBox::updateColours()
{
    QPalette pal = widget_->palette();
    const bool red = negativeRed_ && Text().startsWith(QLatin1Char('-'));
    pal.setColor(QPalette::Text, red ? QColor(Qt::red) : qcolor(font_.Color));
    pal.setColor(QPalette::Base, qcolor(background_));
    widget_->setPalette(pal);
}

void TNumberBox::setText(const QString &text, bool raiseChange)
{
    auto *e = static_cast<QLineEdit *>(widget_);
    if (e->text() == text)
        return;
    e->setText(text);
    updateColours();
    if (raiseChange && OnChange)
        OnChange();
}

void TNumberBox::SetValue(double v)
{
    if (!std::isfinite(v))
        return; // a box never shows an infinite or undefined number
    if (!(min_ == 0 && max_ == 0))
        v = std::clamp(v, min_, max_);
    value_ = v;
    setText(format(v), true);
}

void TNumberBox::ShowSymbol(const QString &symbol)
{
    setText(symbol, true);
}

void TNumberBox::ReformatNumber(QChar previousSeparator)
{
    if (Text() == format(value_, previousSeparator))
        setText(format(value_), false);
}

void TNumberBox::clampAndShow()
{
    // A read-only box shows only what the program wrote, within its limits
    // already; it may hold a sign (∞) in place of its number, which stays.
    if (ReadOnly())
        return;
    SetValue(value_);
}

void TNumberBox::userTyped(const QString &text)
{
    double v = 0;
    if (parse(text, v))
        value_ = v;
    updateColours();
    if (OnChange)
        OnChange();
}

bool TNumberBox::keyPressed(char &key)
{
    const bool enter = key == 13;
    if (OnKeyPress)
        OnKeyPress(key);
    if (enter) { // the clamp follows Enter, whatever the handler made of the key
        clampAndShow();
        return false;
    }
    return key != 0;
}

void TNumberBox::focusLeft()
{
    if (OnExit)
        OnExit();
    clampAndShow();
}

void TNumberBox::clicked()
{
    if (OnClick)
        OnClick();
}

} // namespace toolkit
