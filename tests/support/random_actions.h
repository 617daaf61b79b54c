// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A random user for the window: every kind of action a user can take with the
// mouse and the keyboard, as data, so that a sequence can be printed, replayed
// from a fresh window and shortened. An action is taken only on a control the
// user can reach: shown on the window and, for the mouse, not covered by
// another control at the point clicked.

#include "test_support.h"

#include <QRandomGenerator>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace lumetra {

namespace random_user {


enum class Kind {
    ClickRadio,    // mouse click on a radio button's indicator
    ClickButton,   // mouse click on a push button
    SliderKey,     // focus a slider by clicking its handle, then a key (arrows, Home, End, Page keys)
    SliderDrag,    // drag the handle through some positions to another
    SliderGroove,  // mouse click on the slider's groove (a page step towards the click)
    SliderWheel,   // wheel turned over the slider
    ClickTab,      // mouse click on a tab of the range panel
    TabBarKey,     // focus the tab bar by clicking its current tab, then an arrow key
    TabBarWheel,   // wheel turned over the tab bar
    TypeInBox,     // into a number box by click or Tab, type, then end the entry
    KeyOnFocus,    // Tab, Shift+Tab, Space, Enter or F5 on whatever has the focus
};

// How an entry into a box ends.
enum class Finish { Enter, UpdateButton, TabAway, Nothing };

struct Action {
    Kind kind = Kind::ClickRadio;
    QString target;   // control name (empty for KeyOnFocus)
    int key = 0;      // Qt::Key for key actions; wheel notches; tab index
    QList<int> path;  // drag: the positions passed, the last one the end
    double at = 0;    // groove click: where along the slider, 0 … 1
    bool byTab = false; // TypeInBox: reached by the Tab key instead of a click
    QString text;     // TypeInBox: the keys typed (\b is Backspace)
    Finish finish = Finish::Nothing;

    QString describe() const
    {
        auto keyName = [](int k) {
            switch (k) {
            case Qt::Key_Left: return QStringLiteral("Left");
            case Qt::Key_Right: return QStringLiteral("Right");
            case Qt::Key_Up: return QStringLiteral("Up");
            case Qt::Key_Down: return QStringLiteral("Down");
            case Qt::Key_Home: return QStringLiteral("Home");
            case Qt::Key_End: return QStringLiteral("End");
            case Qt::Key_PageUp: return QStringLiteral("PageUp");
            case Qt::Key_PageDown: return QStringLiteral("PageDown");
            case Qt::Key_Tab: return QStringLiteral("Tab");
            case Qt::Key_Backtab: return QStringLiteral("Shift+Tab");
            case Qt::Key_Space: return QStringLiteral("Space");
            case Qt::Key_Return: return QStringLiteral("Enter");
            case Qt::Key_F5: return QStringLiteral("F5");
            default: return QStringLiteral("key %1").arg(k);
            }
        };
        switch (kind) {
        case Kind::ClickRadio: return QStringLiteral("click %1").arg(target);
        case Kind::ClickButton: return QStringLiteral("click %1").arg(target);
        case Kind::SliderKey: return QStringLiteral("%1 %2").arg(target, keyName(key));
        case Kind::SliderDrag: {
            QStringList p;
            for (int v : path)
                p << QString::number(v);
            return QStringLiteral("%1 drag %2").arg(target, p.join(QStringLiteral("→")));
        }
        case Kind::SliderGroove: return QStringLiteral("%1 groove click at %2").arg(target).arg(at, 0, 'f', 2);
        case Kind::SliderWheel: return QStringLiteral("%1 wheel %2").arg(target).arg(key);
        case Kind::ClickTab: return QStringLiteral("tab %1").arg(key);
        case Kind::TabBarKey: return QStringLiteral("tab bar %1").arg(keyName(key));
        case Kind::TabBarWheel: return QStringLiteral("tab bar wheel %1").arg(key);
        case Kind::TypeInBox: {
            QString shown = text;
            shown.replace(QLatin1Char('\b'), QStringLiteral("⌫"));
            const char *how[] = {"Enter", "update button", "Tab away", "nothing more"};
            return QStringLiteral("%1 %2 '%3', %4")
                .arg(byTab ? QStringLiteral("Tab into") : QStringLiteral("click"), target, shown,
                     QLatin1String(how[int(finish)]));
        }
        case Kind::KeyOnFocus: return QStringLiteral("key %1 on the focus").arg(keyName(key));
        }
        return {};
    }
};

// Shown on the window, with every parent.
inline bool shown(const toolkit::TControl *c)
{
    return c->widget()->isVisible();
}

// The user can click at `pt` of the widget: it is shown and no other control
// covers that point.
inline bool clickable(QWidget *w, QPoint pt)
{
    if (!w->isVisible())
        return false;
    QWidget *top = w->window();
    QWidget *hit = top->childAt(w->mapTo(top, pt));
    return hit == w || (hit && w->isAncestorOf(hit));
}

inline QPoint radioIndicator(QWidget *w)
{
    return {6, w->height() / 2};
}

inline QPoint centre(QWidget *w)
{
    return {w->width() / 2, w->height() / 2};
}

inline QSlider *sliderOf(toolkit::TTrackBar *tb)
{
    return static_cast<QSlider *>(tb->widget());
}

// The centre of the slider's handle, where a drag starts.
inline QPoint handleCentre(QSlider *s)
{
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = s->orientation();
    opt.maximum = s->maximum();
    opt.minimum = s->minimum();
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->value();
    opt.tickPosition = s->tickPosition();
    opt.tickInterval = s->tickInterval();
    opt.upsideDown = false;
    opt.subControls = QStyle::SC_SliderHandle;
    return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s).center();
}

inline void sendWheel(QWidget *w, int notches)
{
    const QPoint pos = centre(w);
    QWheelEvent ev(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &ev);
}

// What the last typing did: the keys that left the box's text as it was (refused),
// and the entry as it stood when the keys were typed, before Enter or leaving.
struct Typing {
    bool typed = false;
    int unchangedKeys = 0;
    QString entry;
};
inline Typing &lastTyping()
{
    static Typing typing;
    return typing;
}

inline void typeKeys(QWidget *w, const QString &text)
{
    Typing &t = lastTyping();
    t = {};
    t.typed = true;
    auto *edit = qobject_cast<QLineEdit *>(w);
    for (QChar ch : text) {
        const QString before = edit ? edit->text() : QString();
        const bool replacesItself = edit && edit->selectedText() == QString(ch); // "5" typed over a selected "5"
        if (ch == QLatin1Char('\b')) {
            QTest::keyClick(w, Qt::Key_Backspace);
            continue;
        }
        QTest::keyClicks(w, QString(ch));
        // A space does what a click does; any other key changes the text or is refused.
        if (edit && ch != QLatin1Char(' ') && !replacesItself && edit->text() == before)
            ++t.unchangedKeys;
    }
    t.entry = edit ? edit->text() : QString();
}

// Takes the action on the window; false when the user cannot reach its control now.
inline bool perform(TFormDidi &f, const Action &a)
{
    switch (a.kind) {
    case Kind::ClickRadio: {
        auto *rb = dynamic_cast<toolkit::TRadioButton *>(f.FindControl(a.target));
        if (!rb || !clickable(rb->widget(), radioIndicator(rb->widget())))
            return false;
        QTest::mouseClick(rb->widget(), Qt::LeftButton, {}, radioIndicator(rb->widget()));
        return true;
    }
    case Kind::ClickButton: {
        auto *b = dynamic_cast<toolkit::TButton *>(f.FindControl(a.target));
        if (!b || !clickable(b->widget(), centre(b->widget())))
            return false;
        QTest::mouseClick(b->widget(), Qt::LeftButton, {}, centre(b->widget()));
        return true;
    }
    case Kind::SliderKey:
    case Kind::SliderDrag:
    case Kind::SliderGroove:
    case Kind::SliderWheel: {
        auto *tb = dynamic_cast<toolkit::TTrackBar *>(f.FindControl(a.target));
        if (!tb)
            return false;
        QSlider *s = sliderOf(tb);
        const QPoint handle = handleCentre(s);
        if (a.kind == Kind::SliderWheel) {
            if (!clickable(s, centre(s)))
                return false;
            sendWheel(s, a.key);
            return true;
        }
        if (a.kind == Kind::SliderGroove) {
            const QPoint pt(int(std::lround(a.at * (s->width() - 1))), s->height() / 2);
            if (!clickable(s, pt))
                return false;
            QTest::mouseClick(s, Qt::LeftButton, {}, pt);
            return true;
        }
        if (!clickable(s, handle))
            return false;
        // A press on the handle gives the slider the focus and changes nothing.
        QTest::mousePress(s, Qt::LeftButton, {}, handle);
        if (a.kind == Kind::SliderKey) {
            QTest::mouseRelease(s, Qt::LeftButton, {}, handle);
            if (s->isVisible())
                QTest::keyClick(s, Qt::Key(a.key));
            return true;
        }
        // The handle follows the mouse; each position it passes is a change.
        for (int p : a.path) {
            if (!s->isVisible())
                break;
            s->setSliderPosition(p);
        }
        QTest::mouseRelease(s, Qt::LeftButton, {}, handleCentre(s));
        return true;
    }
    case Kind::ClickTab: {
        QTabBar *bar = f.PageControl_akkogebiete->tabs()->tabBar();
        if (a.key >= bar->count() || !bar->isTabVisible(a.key))
            return false;
        const QPoint pt = bar->tabRect(a.key).center();
        if (!clickable(bar, pt))
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, pt);
        return true;
    }
    case Kind::TabBarKey:
    case Kind::TabBarWheel: {
        QTabBar *bar = f.PageControl_akkogebiete->tabs()->tabBar();
        const QPoint pt = bar->tabRect(bar->currentIndex()).center();
        if (!clickable(bar, pt))
            return false;
        if (a.kind == Kind::TabBarWheel) {
            sendWheel(bar, a.key);
            return true;
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, pt); // the current tab: no change, the bar takes the focus
        QTest::keyClick(bar, Qt::Key(a.key));
        return true;
    }
    case Kind::TypeInBox: {
        auto *box = dynamic_cast<toolkit::TNumberBox *>(f.FindControl(a.target));
        if (!box)
            return false;
        QWidget *w = box->widget();
        lastTyping() = {};
        if (a.byTab) {
            // Reaching a box with the Tab key: only a box the user can see.
            if (!clickable(w, centre(w)))
                return false;
            w->setFocus(Qt::TabFocusReason);
        } else {
            if (!clickable(w, centre(w)))
                return false;
            QTest::mouseClick(w, Qt::LeftButton, {}, centre(w));
        }
        if (w->isVisible() && w->hasFocus())
            typeKeys(w, a.text);
        switch (a.finish) {
        case Finish::Enter:
            if (w->isVisible() && w->hasFocus())
                QTest::keyClick(w, Qt::Key_Return);
            break;
        case Finish::UpdateButton:
            if (clickable(f.btn_ok->widget(), centre(f.btn_ok->widget())))
                QTest::mouseClick(f.btn_ok->widget(), Qt::LeftButton, {}, centre(f.btn_ok->widget()));
            break;
        case Finish::TabAway:
            if (w->isVisible() && w->hasFocus())
                QTest::keyClick(w, Qt::Key_Tab);
            break;
        case Finish::Nothing: break;
        }
        return true;
    }
    case Kind::KeyOnFocus: {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !focus->isVisible() || focus->window() != f.widget())
            return false;
        if (a.key == Qt::Key_Backtab)
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ShiftModifier);
        else
            QTest::keyClick(focus, Qt::Key(a.key));
        return true;
    }
    }
    return false;
}

// Draws the actions of a random user, each on a control that can be reached now.
class Generator {
public:
    explicit Generator(quint32 seed) : rng_(seed) {}

    Action next(TFormDidi &f)
    {
        for (;;) {
            Action a = candidate(f);
            if (reachable(f, a))
                return a;
        }
    }

private:
    int pick(int n) { return int(rng_.bounded(n)); }
    template <typename T, std::size_t N>
    T pickOf(const T (&items)[N])
    {
        return items[rng_.bounded(int(N))];
    }

    static bool reachable(TFormDidi &f, const Action &a)
    {
        if (a.kind == Kind::KeyOnFocus) {
            QWidget *focus = QApplication::focusWidget();
            return focus && focus->isVisible() && focus->window() == f.widget();
        }
        if (a.kind == Kind::ClickTab || a.kind == Kind::TabBarKey || a.kind == Kind::TabBarWheel) {
            QTabBar *bar = f.PageControl_akkogebiete->tabs()->tabBar();
            const int i = a.kind == Kind::ClickTab ? a.key : bar->currentIndex();
            return i < bar->count() && bar->isTabVisible(i) && clickable(bar, bar->tabRect(i).center());
        }
        QWidget *w = f.FindControl(a.target)->widget();
        if (a.kind == Kind::ClickRadio)
            return clickable(w, radioIndicator(w));
        if (a.kind == Kind::SliderKey || a.kind == Kind::SliderDrag)
            return clickable(w, handleCentre(static_cast<QSlider *>(w)));
        return clickable(w, centre(w));
    }

    // A number for a box: within its limits, beyond them, or one of the values
    // where the program changes its course (slider steps, emmetropic ends, 0).
    QString number(const toolkit::TNumberBox *box)
    {
        const bool limited = !(box->MinValue() == 0 && box->MaxValue() == 0);
        const double lo = limited ? box->MinValue() : -60, hi = limited ? box->MaxValue() : 60;
        double v = 0;
        switch (pick(4)) {
        case 0:
        case 1: v = lo + (hi - lo) * rng_.generateDouble(); break;
        case 2: v = pick(2) ? hi + 1 + pick(200) * rng_.generateDouble() : lo - 1 - pick(200) * rng_.generateDouble(); break;
        default: {
            static const char *const special[] = {"0",     "-0",    "0,25", "-0,25", "0,0001", "-0,00001", "20",
                                                  "-20",   "0,5",   "-0,5", "3",     "4",      "-4",       "1",
                                                  "-1",    "0,1",   "-0,1", "-0,3",  "0,3",    "2,6",      "-3,2",
                                                  "90",    "12",    "-12",  "100",   "-99",    "1000",     "-9999",
                                                  "0,001", "-0,05", "0,05", "2,25",  "2,1",    "3,1",      "99999999"};
            return QString::fromLatin1(pickOf(special));
        }
        }
        const int decimals = box->NumberMode() == toolkit::TNumberBox::Mode::nbmInteger ? 0 : pick(4);
        QString s = QString::number(v, 'f', decimals);
        if (pick(3))
            s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }

    QString typed(const toolkit::TNumberBox *box)
    {
        switch (pick(6)) {
        case 0: {
            static const char *const garbage[] = {"abc", "-",    ",",   "-,",     "1,2,3", "--5", "1e5", " ",
                                                  "+5",  "0x10", "nan", "inf",    "-inf",  ",5",  "5,",  "-,5",
                                                  "1.5", "\b",   "\b\b", "7\b-3", "12\b\b"};
            return QString::fromLatin1(pickOf(garbage));
        }
        case 1: return QString();
        default: return number(box);
        }
    }

    Action candidate(TFormDidi &f)
    {
        Action a;
        const int r = pick(100);
        if (r < 12) {
            toolkit::TRadioButton *modes[] = {f.rb_ohneStrahl, f.rb_APstrahl, f.rb_FPstrahl, f.rb_Korr, f.rb_Didi};
            a.kind = Kind::ClickRadio;
            a.target = pickOf(modes)->Name;
        } else if (r < 22) {
            toolkit::TRadioButton *refr[] = {f.rb_emm, f.rb_Myo, f.rb_Hyp};
            a.kind = Kind::ClickRadio;
            a.target = pickOf(refr)->Name;
        } else if (r < 50) {
            toolkit::TTrackBar *sliders[] = {f.tb_R_Myo, f.tb_R_Hyp, f.tb_DAmax};
            toolkit::TTrackBar *tb = pickOf(sliders);
            a.target = tb->Name;
            const int how = pick(10);
            if (how < 5) {
                static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left,   Qt::Key_Right,
                                           Qt::Key_Up,   Qt::Key_Down,  Qt::Key_Home,   Qt::Key_End,
                                           Qt::Key_PageUp, Qt::Key_PageDown};
                a.kind = Kind::SliderKey;
                a.key = pickOf(keys);
            } else if (how < 8) {
                a.kind = Kind::SliderDrag;
                const int stops = 1 + pick(3);
                for (int i = 0; i < stops; ++i)
                    a.path << pick(tb->Max() + 1);
            } else if (how < 9) {
                a.kind = Kind::SliderGroove;
                a.at = rng_.generateDouble();
            } else {
                a.kind = Kind::SliderWheel;
                a.key = pick(2) ? 1 : -1;
            }
        } else if (r < 58) {
            const int how = pick(4);
            if (how < 2) {
                a.kind = Kind::ClickTab;
                a.key = pick(f.PageControl_akkogebiete->PageCount());
            } else if (how == 2) {
                static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
                a.kind = Kind::TabBarKey;
                a.key = pickOf(keys);
            } else {
                a.kind = Kind::TabBarWheel;
                a.key = pick(2) ? 1 : -1;
            }
        } else if (r < 88) {
            QList<toolkit::TNumberBox *> boxes;
            for (toolkit::TControl *c : f.Controls())
                if (auto *b = dynamic_cast<toolkit::TNumberBox *>(c))
                    boxes << b;
            std::sort(boxes.begin(), boxes.end(), [](auto *x, auto *y) { return x->Name < y->Name; });
            // The boxes a user types into come up more often than the read-only ones.
            QList<toolkit::TNumberBox *> editable;
            for (toolkit::TNumberBox *b : boxes)
                if (!b->ReadOnly())
                    editable << b;
            toolkit::TNumberBox *box = pick(4) ? editable[pick(int(editable.size()))] : boxes[pick(int(boxes.size()))];
            a.kind = Kind::TypeInBox;
            a.target = box->Name;
            a.byTab = pick(5) == 0;
            a.text = typed(box);
            static const Finish finishes[] = {Finish::Enter, Finish::Enter, Finish::UpdateButton, Finish::TabAway,
                                              Finish::Nothing};
            a.finish = pickOf(finishes);
        } else if (r < 94) {
            a.kind = Kind::ClickButton;
            a.target = pick(2) ? f.btn_ok->Name : f.btn_nahkomfortglas->Name;
        } else {
            static const int keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_F5};
            a.kind = Kind::KeyOnFocus;
            a.key = pickOf(keys);
        }
        return a;
    }

    QRandomGenerator rng_;
};

} // namespace random_user

} // namespace lumetra
