// SPDX-License-Identifier: GPL-3.0-or-later

// What a window says to a screen reader at once, on the desktop: a message of the
// window that a screen reader reads as it appears (the exercises' feedback, their
// next task). Over AT-SPI an alert raised through Qt reaches no screen reader as
// speech; a notification that appears does: Orca reads it once, whatever has the
// focus. Each announcement shows the window's notification anew with its text; it
// has no pixels of its own and takes no click and no focus.

#include "toolkit/accessibility_mirror.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace lumetra::toolkit {

namespace {
class Notification : public QWidget {
public:
    explicit Notification(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        window->installEventFilter(this);
    }

    QString text;

    // Shown now, or as soon as its window is the active one again: a screen reader
    // reads the active window's messages only.
    void say(const QString &message)
    {
        text = message;
        hide();
        pending_ = !window()->isActiveWindow();
        if (!pending_)
            appear();
    }

protected:
    void paintEvent(QPaintEvent *) override {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::WindowActivate && pending_) {
            pending_ = false;
            appear();
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void appear()
    {
        lower();
        show();
    }

    bool pending_ = false;
};

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
    // Read alone, as the application's message: not as a part of its window, which a
    // screen reader would then read again with all its texts.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Notification *>(widget())->text;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *notificationFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget") && dynamic_cast<Notification *>(object))
        return new NotificationAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

void AnnounceOnDesktop(QWidget *shown, const QString &text)
{
    static const bool installed = (QAccessible::installFactory(notificationFactory), true);
    Q_UNUSED(installed);
    // What has the focus is read as it gets it, with its description.
    if (!shown || text.isEmpty() || shown->hasFocus())
        return;
    QWidget *window = shown->window();
    auto *note = window->findChild<Notification *>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
    if (!note)
        note = new Notification(window);
    note->say(text);
}

} // namespace lumetra::toolkit
