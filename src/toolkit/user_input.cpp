// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

namespace lumetra::toolkit {

namespace {
void sendKey(QWidget *w, int key, const QString &text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

void sendClick(QWidget *w, QPoint at)
{
    const QPointF local(at);
    const QPointF global(w->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

int keyOf(QChar ch)
{
    if (ch.isDigit())
        return Qt::Key_0 + ch.digitValue();
    if (ch == u'-')
        return Qt::Key_Minus;
    if (ch == u',')
        return Qt::Key_Comma;
    if (ch == u'.')
        return Qt::Key_Period;
    return Qt::Key_unknown;
}
} // namespace

void UserClick(TRadioButton &button)
{
    static_cast<QAbstractButton *>(button.widget())->click();
}

void UserClick(TCheckBox &box)
{
    static_cast<QAbstractButton *>(box.widget())->click();
}

void UserChoosePage(TPageControl &pages, int index)
{
    QTabBar *bar = pages.tabs()->tabBar();
    sendClick(bar, bar->tabRect(index).center());
}

void UserSlide(TTrackBar &slider, int position)
{
    auto *s = static_cast<QSlider *>(slider.widget());
    while (s->value() < position && s->value() < s->maximum())
        s->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    while (s->value() > position && s->value() > s->minimum())
        s->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void UserEnter(TNumberBox &box, const QString &text)
{
    QWidget *edit = box.widget();
    // A click into a window makes it the active one (a case opened at start
    // comes before the window system has activated it); then the click gives the
    // box the focus, and the box the focus leaves runs its exit handler.
    if (!edit->isActiveWindow())
        QApplication::setActiveWindow(edit->window());
    edit->setFocus(Qt::MouseFocusReason);
    sendClick(edit, edit->rect().center());
    static_cast<QLineEdit *>(edit)->selectAll(); // what a double click or Ctrl+A does
    for (const QChar ch : text)
        sendKey(edit, keyOf(ch), QString(ch));
    sendKey(edit, Qt::Key_Return, QStringLiteral("\r"));
}

QString TypedNumber(const TNumberBox &box, double value)
{
    const int decimals = box.NumberMode() == TNumberBox::Mode::nbmInteger ? 0 : box.Decimal();
    QString s = QString::number(value == 0 ? 0.0 : value, 'f', decimals);
    if (decimals > 0)
        s.replace(QLatin1Char('.'), DecimalSeparator());
    return s;
}

} // namespace lumetra::toolkit
