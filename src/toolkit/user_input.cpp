// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

namespace lumetra::toolkit {

namespace {
void sendKey(QWidget *w, int key, const QString &text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

// The control a click into `w` gives the focus: the first that takes it by a click,
// from `w` out to its window.
QWidget *clickFocusOf(QWidget *w)
{
    for (QWidget *f = w; f; f = f->isWindow() ? nullptr : f->parentWidget())
        if (f->isEnabled() && (f->focusPolicy() & Qt::ClickFocus))
            return f->focusProxy() ? f->focusProxy() : f;
    return nullptr;
}

void sendFocus(QWidget *w, QEvent::Type type, Qt::FocusReason reason)
{
    QFocusEvent event(type, reason);
    QApplication::sendEvent(w, &event);
}

// A click into a window while another window of the program has the keyboard (the
// exercises show a solution's situation in the main window) is given without asking
// the window system for the keyboard: it would hand it to the window clicked into,
// with the keys the student presses next. The window's controls get the focus events
// of such a click all the same, and of the focus moves its handlers make: the window
// becomes the active one, the click moves its focus, and the keyboard goes back as
// this ends. A window the window system does not know yet (a hidden one) is made
// the active one as before, which asks the window system for nothing.
class ClickBehind {
public:
    explicit ClickBehind(QWidget *clicked)
    {
        QWidget *window = clicked->window();
        QWidget *active = QApplication::activeWindow();
        if (current_ || !active || active == window || !window->windowHandle())
            return;
        current_ = this;
        window_ = window;
        focus_ = window->focusWidget();
        if (focus_)
            sendFocus(focus_, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        // Focus moved in a window that is not the active one moves nothing but the window's focus.
        moves_ = QObject::connect(window->windowHandle(), &QWindow::focusObjectChanged, [this](QObject *to) {
            auto *widget = qobject_cast<QWidget *>(to);
            if (!widget || widget == focus_ || widget->window() != window_)
                return;
            if (focus_)
                sendFocus(focus_, QEvent::FocusOut, reason_);
            focus_ = widget;
            sendFocus(widget, QEvent::FocusIn, reason_);
        });
    }
    ~ClickBehind()
    {
        if (current_ != this)
            return;
        current_ = nullptr;
        QObject::disconnect(moves_);
        if (focus_ && window_ && window_->focusWidget() == focus_)
            sendFocus(focus_, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    }
    ClickBehind(const ClickBehind &) = delete;
    ClickBehind &operator=(const ClickBehind &) = delete;

    // The click gives `w` the focus, as in the active window.
    static void Focus(QWidget *w)
    {
        if (current_)
            current_->reason_ = Qt::MouseFocusReason;
        w->setFocus(Qt::MouseFocusReason);
        if (current_)
            current_->reason_ = Qt::OtherFocusReason;
    }
    // Whether this click is given behind the active window.
    bool Behind() const { return current_ == this; }

private:
    static inline ClickBehind *current_ = nullptr;
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
    QMetaObject::Connection moves_;
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
};

void sendClick(QWidget *w, QPoint at)
{
    const ClickBehind behind(w);
    if (behind.Behind())
        if (QWidget *focus = clickFocusOf(w))
            ClickBehind::Focus(focus);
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
    const ClickBehind behind(edit); // the keys go to the box with its click
    // A click into a window makes it the active one (a case opened at start
    // comes before the window system has activated it); then the click gives the
    // box the focus, and the box the focus leaves runs its exit handler.
    if (!behind.Behind() && !edit->isActiveWindow())
        QApplication::setActiveWindow(edit->window());
    ClickBehind::Focus(edit);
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
