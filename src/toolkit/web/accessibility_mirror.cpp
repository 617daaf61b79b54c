// SPDX-License-Identifier: GPL-3.0-or-later
// The page draws every window into one canvas, where a screen reader finds nothing.
// Here Qt's accessibility tree of the shown windows is read, as a platform bridge
// reads it on the desktop, and handed to the page's script (window.lumetraMirror in
// lumetra.html) as a tree of roles, names, values and states; the script keeps it as
// elements inside the canvas. What assistive technology does to those elements comes
// back here and reaches the control through its accessibility interface: a press, a
// check, a tab chosen, the focus moved. Keys typed on an element reach Qt as keys
// typed on the canvas.
//
// Changes are gathered and sent together once the window has done its work, so that
// a handler and its repaint are never held up by the mirror.
//
// What the window announces (the exercises' feedback, as the desktop raises an
// alert) is read out through the page's live region.

#include "toolkit/accessibility_mirror.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QKeyEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <utility>

namespace lumetra {

namespace toolkit {
namespace {

// The mirror is read again once the window has been still for this time, and at the
// latest this long after a change while it keeps changing (a slider dragged).
constexpr int kStillMs = 40;
constexpr int kLongestWaitMs = 250;
constexpr int kDeepest = 48;

QTimer *g_flush = nullptr;
QElapsedTimer g_waiting;
// The first reading waits until the window has been built and drawn and is still,
// so that it takes nothing from the start.
bool g_readOnce = false;

void schedule()
{
    if (!g_flush)
        return;
    if (!g_waiting.isValid())
        g_waiting.start();
    if (!g_flush->isActive() || !g_readOnce || g_waiting.elapsed() < kLongestWaitMs - kStillMs)
        g_flush->start();
}

emscripten::val page()
{
    return emscripten::val::global("lumetraMirror");
}

bool hasRadioChild(QAccessibleInterface *i)
{
    for (int k = 0; k < i->childCount(); ++k)
        if (QAccessibleInterface *c = i->child(k); c && c->role() == QAccessible::RadioButton)
            return true;
    return false;
}

// The role the page gives the element, or none for an object that only holds others
// (its children take its place) and "-" for one that is left out with its children.
QString roleInPage(QAccessibleInterface *i, bool topLevel)
{
    // A window: the main window is a region named after the program, another
    // window a dialog.
    if (topLevel && (i->role() == QAccessible::Window || i->role() == QAccessible::Dialog
                     || i->role() == QAccessible::Client))
        return i->role() == QAccessible::Dialog || i->state().modal ? QStringLiteral("dialog")
                                                                    : QStringLiteral("region");
    switch (i->role()) {
    case QAccessible::AlertMessage:
        return QStringLiteral("alertdialog");
    case QAccessible::Grouping:
    case QAccessible::Client:
    case QAccessible::Border:
    case QAccessible::Pane:
        // A panel with a name is a group of its controls, a named drawing without
        // controls a picture; one without a name only holds its children.
        if (i->text(QAccessible::Name).isEmpty())
            return QString();
        if (hasRadioChild(i))
            return QStringLiteral("radiogroup");
        return i->childCount() > 0 || i->role() == QAccessible::Grouping ? QStringLiteral("group")
                                                                          : QStringLiteral("img");
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return QStringLiteral("button");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::SpinBox:
        return QStringLiteral("spinbutton");
    case QAccessible::ProgressBar:
        return QStringLiteral("progressbar");
    case QAccessible::PageTabList:
        return QStringLiteral("tablist");
    case QAccessible::PageTab:
        return QStringLiteral("tab");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::Graphic:
        return QStringLiteral("img");
    case QAccessible::ToolTip:
        return QStringLiteral("tooltip");
    case QAccessible::PopupMenu:
        return QStringLiteral("menu");
    case QAccessible::MenuBar:
        return QStringLiteral("menubar");
    case QAccessible::MenuItem:
        return QStringLiteral("menuitem");
    case QAccessible::ComboBox:
        return QStringLiteral("combobox");
    case QAccessible::List:
        return QStringLiteral("listbox");
    case QAccessible::ListItem:
        return QStringLiteral("option");
    case QAccessible::Link:
        return QStringLiteral("link");
    case QAccessible::TitleBar:
    case QAccessible::ScrollBar:
    case QAccessible::Separator:
    case QAccessible::Cursor:
    case QAccessible::Caret:
        return QStringLiteral("-");
    default:
        return QString();
    }
}

// The whole text of a text that is read rather than typed into (the help), where the
// interface's name only names it.
QString wholeText(QAccessibleInterface *i)
{
    QAccessibleTextInterface *t = i->textInterface();
    if (!t || i->role() != QAccessible::StaticText || !qobject_cast<QTextEdit *>(i->object()))
        return QString();
    QString text = t->text(0, t->characterCount());
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text == i->text(QAccessible::Name) ? QString() : text;
}

// A menu entry's keys as the page's elements name them (aria-keyshortcuts): "Control+S".
QString keysInPage(const QAction *action)
{
    QStringList keys;
    for (const QKeySequence &sequence : action->shortcuts())
        if (!sequence.isEmpty()) {
            QString key = sequence.toString(QKeySequence::PortableText);
            key.replace(QStringLiteral("Ctrl+"), QStringLiteral("Control+"));
            if (key.endsWith(QStringLiteral("++")))
                key.replace(key.size() - 1, 1, QStringLiteral("Plus"));
            keys << key;
        }
    return keys.join(QLatin1Char(' '));
}

void describe(QAccessibleInterface *i, bool topLevel, int depth, QJsonArray &into, bool inList = false)
{
    if (!i || !i->isValid() || depth > kDeepest)
        return;
    const QAccessible::State s = i->state();
    // A list's rows are all read, the ones scrolled out of view too.
    if (s.invisible && !(inList && i->role() == QAccessible::ListItem))
        return;
    const QString role = roleInPage(i, topLevel);
    if (role == QLatin1String("-"))
        return;
    if (const auto *widget = qobject_cast<const QWidget *>(i->object()); widget && CoveredOnScreen(widget))
        return;
    QJsonArray children;
    for (int k = 0; k < i->childCount(); ++k)
        describe(i->child(k), false, depth + 1, children, i->role() == QAccessible::List);
    if (role.isEmpty()) { // its children stand in its place
        for (const QJsonValue &c : std::as_const(children))
            into.append(c);
        return;
    }
    QJsonObject n;
    n[QStringLiteral("id")] = qint64(QAccessible::uniqueId(i));
    n[QStringLiteral("r")] = role;
    n[QStringLiteral("n")] = i->text(QAccessible::Name);
    if (const QString d = i->text(QAccessible::Description); !d.isEmpty())
        n[QStringLiteral("d")] = d;
    if (i->role() == QAccessible::EditableText || i->role() == QAccessible::SpinBox)
        n[QStringLiteral("v")] = i->text(QAccessible::Value);
    if (QAccessibleValueInterface *v = i->valueInterface()) {
        n[QStringLiteral("min")] = v->minimumValue().toDouble();
        n[QStringLiteral("max")] = v->maximumValue().toDouble();
        n[QStringLiteral("now")] = v->currentValue().toDouble();
        const auto *widget = qobject_cast<const QWidget *>(i->object());
        if (const QString spoken = widget ? SpokenValue(widget) : QString(); !spoken.isEmpty())
            n[QStringLiteral("vt")] = spoken;
        else if (const QString text = i->text(QAccessible::Value); !text.isEmpty())
            n[QStringLiteral("vt")] = text;
    }
    if (const QString text = wholeText(i); !text.isEmpty())
        n[QStringLiteral("t")] = text;
    const QRect r = i->rect();
    n[QStringLiteral("at")] = QJsonArray{r.x(), r.y(), r.width(), r.height()};
    if (s.checkable || i->role() == QAccessible::RadioButton || i->role() == QAccessible::CheckBox)
        n[QStringLiteral("checked")] = bool(s.checked);
    if (i->role() == QAccessible::PageTab || i->role() == QAccessible::ListItem)
        n[QStringLiteral("selected")] = bool(s.selected);
    bool focused = s.focused;
    // A menu's entry: its keys, and the focus on the entry that is lit, as the arrow
    // keys move it.
    if (const auto *action = qobject_cast<const QAction *>(i->object()); action && i->role() == QAccessible::MenuItem) {
        if (const QString keys = keysInPage(action); !keys.isEmpty()) {
            n[QStringLiteral("keys")] = keys;
            n[QStringLiteral("keysShown")] = action->shortcut().toString(QKeySequence::NativeText);
        }
        const QAccessibleInterface *parent = i->parent();
        const auto *menu = parent ? qobject_cast<const QMenu *>(parent->object()) : nullptr;
        focused = menu && menu->isVisible() && menu->activeAction() == action;
        n[QStringLiteral("focusable")] = true;
    }
    const std::pair<const char *, bool> flags[] = {
        {"focusable", s.focusable}, {"focused", focused},     {"disabled", s.disabled}, {"readonly", s.readOnly},
        {"multiline", s.multiLine}, {"modal", s.modal},         {"popup", s.hasPopup}};
    for (const auto &[flag, on] : flags)
        if (on)
            n[QLatin1String(flag)] = true;
    if (!children.isEmpty())
        n[QStringLiteral("c")] = children;
    into.append(n);
}

// The shown windows, the main window first, then the others as they were opened.
QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowType() == Qt::Desktop))
            shown.append(w);
    std::stable_sort(shown.begin(), shown.end(), [](QWidget *a, QWidget *b) {
        return a->isModal() < b->isModal();
    });
    return shown;
}

void flush()
{
    g_waiting.invalidate();
    g_readOnce = true;
    const double start = emscripten_get_now();
    QJsonArray windows;
    for (QWidget *w : shownWindows())
        describe(QAccessible::queryAccessibleInterface(w), true, 0, windows);
    const std::string tree = QJsonDocument(windows).toJson(QJsonDocument::Compact).toStdString();
    // The time read here is counted with the page's own, for the mirror's cost.
    page().call<void>("update", tree, emscripten_get_now() - start);
}

// Qt's page platform has no accessibility bridge of its own, so Qt never counts
// assistive technology as present and sends no accessibility events. What changes
// the tree also shows on the screen or moves the focus: the windows' own events say
// when the mirror is to be read again.
//
// The page's platform also leaves no window active when one closes (the help, the
// exercises, a message), so the keys of the window below (F1, F5, F9, the menu key)
// did nothing until a click: the window that was active last is made active again,
// as a desktop's window manager does.
QList<QPointer<QWidget>> g_activated; // the most recent first

void activateTheWindowActiveLast()
{
    if (QApplication::activeWindow() || QApplication::activePopupWidget())
        return;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal->activateWindow();
    for (const QPointer<QWidget> &w : std::as_const(g_activated))
        if (w && w->isVisible())
            return w->activateWindow();
}

class Watch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        QWidget *window = o->isWidgetType() && static_cast<QWidget *>(o)->isWindow() ? static_cast<QWidget *>(o) : nullptr;
        if (window && e->type() == QEvent::WindowActivate) {
            g_activated.removeAll(nullptr);
            g_activated.removeAll(window);
            g_activated.prepend(window);
        }
        if (window && e->type() == QEvent::Hide)
            QTimer::singleShot(0, qApp, &activateTheWindowActiveLast);
        switch (e->type()) {
        case QEvent::Paint:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusIn:
        case QEvent::EnabledChange:
        case QEvent::LanguageChange:
        case QEvent::WindowTitleChange:
        case QEvent::WindowActivate:
            schedule();
            break;
        default:
            break;
        }
        return false;
    }
};

// What the page's element asks of its control: "press" (a click on a button, a radio
// button, a check box, a tab, a menu entry or a box) or "focus".
void act(unsigned id, const std::string &what)
{
    const QString action = QString::fromStdString(what);
    // The focus moves at once, so that a key that follows it reaches the control; a
    // press is done once the page's event is over, in Qt's own turn, as a click is.
    if (action == QLatin1String("focus")) {
        QAccessibleInterface *i = QAccessible::accessibleInterface(QAccessible::Id(id));
        if (!i || !i->isValid() || i->state().disabled || i->state().focused || !i->actionInterface())
            return;
        if (i->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()))
            i->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        return;
    }
    QTimer::singleShot(0, qApp, [id] {
        QAccessibleInterface *i = QAccessible::accessibleInterface(QAccessible::Id(id));
        if (!i || !i->isValid() || i->state().disabled)
            return;
        QAccessibleActionInterface *a = i->actionInterface();
        if (!a)
            return;
        const QStringList names = a->actionNames();
        for (const QString &name : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
            if (names.contains(name)) {
                a->doAction(name);
                return;
            }
        // A box that takes typing has no press of its own: activated, it takes the focus
        // and gets the key that does in the box what a click into it does (Space).
        auto *box = qobject_cast<QWidget *>(i->object());
        if (i->role() != QAccessible::EditableText || i->state().readOnly || !box)
            return;
        if (names.contains(QAccessibleActionInterface::setFocusAction()) && !i->state().focused)
            a->doAction(QAccessibleActionInterface::setFocusAction());
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(box, &key);
        }
    });
}

} // namespace

void MirrorAccessibility()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;
    qApp->installEventFilter(new Watch(qApp));
    const emscripten::val mirror = page();
    if (mirror.isUndefined() || mirror.isNull() || !mirror["enabled"].as<bool>())
        return;
    g_flush = new QTimer(qApp);
    g_flush->setSingleShot(true);
    g_flush->setInterval(kStillMs);
    QObject::connect(g_flush, &QTimer::timeout, qApp, &flush);
    mirror.call<void>("attach", emscripten::val::module_property("lumetraAccessibleAction"));
    g_flush->start();
}

void AnnounceInPage(QWidget *shown)
{
    QAccessibleInterface *i = g_flush ? QAccessible::queryAccessibleInterface(shown) : nullptr;
    if (!i)
        return;
    // A box of text (the worked solution) is said whole, not by its name.
    QString text;
    if (QAccessibleTextInterface *t = i->role() == QAccessible::EditableText ? i->textInterface() : nullptr)
        text = t->text(0, t->characterCount());
    if (text.isEmpty())
        text = i->text(QAccessible::Name);
    if (text.isEmpty())
        text = i->text(QAccessible::Value);
    if (!text.isEmpty())
        page().call<void>("announce", text.toStdString());
}

} // namespace toolkit

EMSCRIPTEN_BINDINGS(lumetra_accessibility_mirror)
{
    emscripten::function("lumetraAccessibleAction", &toolkit::act);
}

} // namespace lumetra
