// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility_mirror.h"
#include "toolkit/control_support.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace lumetra::toolkit {

// ---------------------------------------------------------------- TNumberBox

// What typing may leave in a box is what TNumberBox::acceptable allows; every
// beginning of such a number is one itself, the empty text too, so a text is either
// acceptable or refused. A refused edit leaves the text as it was, and the line edit
// reports it (inputRejected), so that the box can say what it takes.
class NumberValidator : public QValidator {
public:
    NumberValidator(const TNumberBox *owner, QObject *parent) : QValidator(parent), owner_(owner) {}

    State validate(QString &input, int &pos) const override
    {
        if (owner_->acceptable(input))
            return Acceptable;
        pos = int(input.size());
        return Invalid;
    }

private:
    const TNumberBox *owner_;
};

namespace {
EntryHintPresenter g_entryHintPresenter;

// The note that shows what a box takes, beside the box, for a few seconds. Its
// colours are its own (black on light yellow, as a tooltip), whatever the desktop's.
class EntryHintNote : public QLabel {
public:
    explicit EntryHintNote(QWidget *window) : QLabel(window)
    {
        setObjectName(QStringLiteral("entryHint"));
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setAutoFillBackground(true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 225));
        pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
        setPalette(pal);
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
        // A window that changes its size (a new scale, a refit to its screen) leaves the
        // note beside no box: it goes.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
            timer_.stop();
            hide();
        }
        return QLabel::eventFilter(watched, event);
    }

public:

    void showFor(TNumberBox &box, const QString &hint)
    {
        TFont f = box.Font();
        f.Bold = false;
        f.Italic = false;
        setFont(qfont(f));
        setMargin(std::max(1, toScreen(4)));
        setText(hint);
        setAccessibleName(hint);
        adjustSize();
        // Below the box, or above it where the window ends; never beyond its sides.
        QWidget *edit = box.widget();
        QWidget *win = parentWidget();
        QPoint at = edit->mapTo(win, QPoint(0, edit->height() + 2));
        if (at.y() + height() > win->height())
            at.setY(edit->mapTo(win, QPoint(0, 0)).y() - height() - 2);
        at.setX(std::clamp(at.x(), 0, std::max(0, win->width() - width())));
        move(at);
        raise();
        show();
        timer_.start(kShownMilliseconds);
        // A screen reader speaks a tool tip as it appears; the alert sounds on Windows.
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
#ifndef Q_OS_WASM
        // Orca reads neither (it reads tool tips only when asked to): the note's
        // text is announced as well.
        if (QAccessible::isActive())
            AnnounceOnDesktop(this, hint);
#endif
    }

    static constexpr int kShownMilliseconds = 6000;

private:
    QTimer timer_;
};

// Assistive technology is told that the note is a tool tip, which a screen reader
// reads out when it appears.
class EntryHintAccessible : public QAccessibleWidget {
public:
    explicit EntryHintAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::ToolTip) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *entryHintAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLabel") && dynamic_cast<EntryHintNote *>(object))
        return new EntryHintAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

void showEntryHintNote(TNumberBox &box, const QString &hint)
{
    static const bool installed = (QAccessible::installFactory(entryHintAccessibleFactory), true);
    Q_UNUSED(installed);
    QWidget *win = box.widget()->window();
    auto *note = win->findChild<EntryHintNote *>(QStringLiteral("entryHint"), Qt::FindDirectChildrenOnly);
    if (!note)
        note = new EntryHintNote(win);
    note->showFor(box, hint);
}
} // namespace

EntryHintPresenter SetEntryHintPresenter(EntryHintPresenter presenter)
{
    return std::exchange(g_entryHintPresenter, std::move(presenter));
}

namespace {
#ifndef Q_OS_WASM
// The whole text selected as a box gets the focus, and unselected as it loses it, is
// no news to a screen reader, which reads the box with its selection when the focus
// arrives. Qt's line edit reports both as changes of the selection, before the focus
// and after it, and Orca speaks each on its own: the number before the box's name
// and "text unselected" after the next one's. These two go to no one.
QAccessible::UpdateHandler g_updateHandlerBefore = nullptr;
const QObject *g_focusChanging = nullptr;

void withoutFocusSelections(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::TextSelectionChanged && event->object() && event->object() == g_focusChanging)
        return;
    if (g_updateHandlerBefore)
        return g_updateHandlerBefore(event);
    QAccessible::installUpdateHandler(nullptr); // then the event goes to assistive technology
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(withoutFocusSelections);
}

// While the focus arrives at a box or leaves it.
struct FocusChanging {
    explicit FocusChanging(const QObject *box) : before(std::exchange(g_focusChanging, box)) {}
    ~FocusChanging() { g_focusChanging = before; }
    const QObject *before;
};
#endif
} // namespace

class NumberEdit : public QLineEdit {
public:
    explicit NumberEdit(TNumberBox *owner) : owner_(owner)
    {
        connect(this, &QLineEdit::textEdited, [this](const QString &t) {
            if (!begun_)
                beginEntryWith(t);
            owner_->userTyped(text());
        });
        connect(this, &QLineEdit::inputRejected, [this] { owner_->refused(); });
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            endEntry();
            char key = 13;
            owner_->keyPressed(key);
            e->accept();
            return;
        }
        if (e->matches(QKeySequence::Paste)) {
            endRefusal();
            if (!isReadOnly())
                paste(QGuiApplication::clipboard()->text());
            e->accept();
            return;
        }
        // A space before anything is typed does what a click into the box does, so
        // that an entry can be started from the keyboard alone; after a typed
        // character it belongs to the entry ("3 dpt"), which is taken or refused.
        if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && !entering_) {
            endRefusal();
            if (!isReadOnly())
                begin();
            e->accept();
            return;
        }
        const QString t = e->text();
        if (t == QStringLiteral("\b")) { // the key handler sees Backspace, as before
            endRefusal();
            char key = 8;
            if (owner_->keyPressed(key)) {
                beginFromKeyboard();
                QLineEdit::keyPressEvent(e);
            }
            else
                e->accept();
            return;
        }
        const bool plainChar = t.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                               && t[0].isPrint();
        if (!plainChar) { // editing keys, shortcuts: the run of typing ends
            endRefusal();
            if (edits(e))
                beginFromKeyboard();
            QLineEdit::keyPressEvent(e);
            return;
        }
        e->accept();
        type(t[0]);
    }

    // Text from an input method counts as typed, character by character.
    void inputMethodEvent(QInputMethodEvent *e) override
    {
        if (e->commitString().isEmpty() || isReadOnly()) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        for (const QChar ch : e->commitString())
            type(ch);
        QInputMethodEvent rest(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&rest);
        e->accept();
    }

    // Dropped text is taken or refused as a paste is, where it is dropped.
    void dropEvent(QDropEvent *e) override
    {
        if (e->source() == this || isReadOnly() || !e->mimeData()->hasText()) {
            QLineEdit::dropEvent(e);
            return;
        }
        endRefusal();
        deselect();
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        paste(e->mimeData()->text());
        e->acceptProposedAction();
    }

    // The menu's "paste" is the paste of Ctrl+V.
    void contextMenuEvent(QContextMenuEvent *e) override
    {
        std::unique_ptr<QMenu> menu(createStandardContextMenu());
        if (QAction *pasteAction = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
            pasteAction->disconnect(this);
            connect(pasteAction, &QAction::triggered, this, [this] {
                endRefusal();
                paste(QGuiApplication::clipboard()->text());
            });
        }
        menu->exec(e->globalPos());
    }

    // A box that receives the focus other than by a mouse click selects its
    // whole text, so that typing replaces it.
    void focusInEvent(QFocusEvent *e) override
    {
#ifndef Q_OS_WASM
        const FocusChanging quiet(this);
#endif
        endEntry();
        QLineEdit::focusInEvent(e);
        if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
            begun_ = false;
        if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::ActiveWindowFocusReason
            && e->reason() != Qt::PopupFocusReason)
            selectAll();
    }
    void focusOutEvent(QFocusEvent *e) override
    {
#ifndef Q_OS_WASM
        const FocusChanging quiet(this);
#endif
        QLineEdit::focusOutEvent(e);
        if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) {
            endEntry();
            owner_->focusLeft();
        }
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        endEntry();
        QLineEdit::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QLineEdit::mouseReleaseEvent(e);
        begin();
    }

private:
    // The box's text with the selection, or at the cursor, replaced by `s`.
    QString withInserted(const QString &s) const
    {
        QString t = text();
        int at = cursorPosition();
        if (hasSelectedText()) {
            at = selectionStart();
            t.remove(at, selectedText().size());
        }
        return t.insert(at, s);
    }

    // One typed character. Once a character is refused, the rest of the run of
    // typing is refused with it, up to a key that edits or moves, Enter, a click or
    // leaving the box: the digits around a refused character never join into
    // another number ("1e5" is never 15), and the note names all that was refused.
    void type(QChar typed)
    {
        QChar ch = TNumberBox::numberCharacter(typed);
        if (!refusedRun_.isEmpty()) {
            refusedRun_ += typed;
            if (!isReadOnly())
                owner_->refusedTyping(refusedRun_);
            return;
        }
        if (ch.unicode() < 128) { // the key handler sees the keys of a number
            char key = char(ch.unicode());
            if (!owner_->keyPressed(key) || isReadOnly() || key == 8)
                return;
            ch = QChar(key);
        } else if (isReadOnly()) {
            return;
        }
        if (!owner_->acceptable(withInserted(ch))) {
            refusedRun_ = typed;
            owner_->refusedTyping(refusedRun_);
            return;
        }
        entering_ = true;
        beginFromKeyboard();
        insert(QString(ch));
    }

    // A paste is taken whole or refused whole: the user does not see what the
    // clipboard holds, so a piece of it would be a number nobody typed.
    void paste(const QString &pasted)
    {
        const QString number = TNumberBox::pastedNumber(pasted);
        if (number.isEmpty() || !owner_->acceptable(withInserted(number))) {
            if (!pasted.isEmpty())
                owner_->refusedPaste(pasted);
            return;
        }
        entering_ = true;
        beginFromKeyboard();
        insert(number);
    }

    // An entry begins with a click into the box, or Space before anything is typed:
    // the box's click handler prepares it (for the far point: the box is the one the
    // update reads).
    void begin()
    {
        begun_ = true;
        owner_->clicked();
    }

    // A box reached by the keyboard and typed into at once begins its entry with the
    // first change of its text, as if it had been clicked into first: what is typed
    // is always what the box's entry takes. The click's handler may write the box
    // (a cleared 0 to type over); the user's change is made on what the box showed,
    // where the user makes it.
    void beginFromKeyboard()
    {
        if (begun_ || isReadOnly())
            return;
        const int cursor = cursorPosition();
        const int start = selectionStart();
        const int length = int(selectedText().size());
        begun_ = true;
        owner_->clickedBeforeEditing();
        if (start < 0)
            setCursorPosition(cursor);
        else if (cursor == start)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    }

    // The same for a change that reached the text without passing the key handling
    // above: the change stands.
    void beginEntryWith(const QString &edited)
    {
        const int cursor = cursorPosition();
        begin();
        if (text() != edited) {
            setText(edited);
            setCursorPosition(cursor);
        }
    }

    // Keys that change the text through the line edit itself.
    static bool edits(const QKeyEvent *e)
    {
        static const QKeySequence::StandardKey editing[] = {
            QKeySequence::Delete,          QKeySequence::Cut,
            QKeySequence::Undo,            QKeySequence::Redo,
            QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord,
            QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,
            QKeySequence::Backspace};
        if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace)
            return true;
        return std::any_of(std::begin(editing), std::end(editing), [e](auto k) { return e->matches(k); });
    }

    void endRefusal() { refusedRun_.clear(); }
    void endEntry()
    {
        refusedRun_.clear();
        entering_ = false;
    }

    TNumberBox *owner_;
    QString refusedRun_;    // the characters refused since the first refused one of this run
    bool entering_ = false; // a character was typed or pasted since the entry began
    bool begun_ = false;    // the box was clicked into, or its entry begun, since it got the focus
};

namespace {
// What a screen reader reads of a box: its text, caret and selection, as Qt's line
// edits give them, but with the text's attributes as one run over the whole text, and
// its words found by the program.
// Qt's line edit answers an empty run at each offset, and Orca, which reads the
// text run by run (for its language), then leaves the last character out
// ("61,7" for 61,74).
class LineEditAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(t);
    }
    // A value set by assistive technology replaces the text where the box's rules take it.
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value || edit()->isReadOnly())
            return QAccessibleWidget::setText(t, text);
        QString typed = text;
        int at = 0;
        if (edit()->validator() && edit()->validator()->validate(typed, at) != QValidator::Acceptable)
            return;
        edit()->setText(typed);
    }

    // Text
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(edit()->font());
        const QString t = edit()->text();
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.x() + metrics.horizontalAdvance(t.left(offset))
                      - metrics.horizontalAdvance(t.left(edit()->cursorPosition()));
        const int width = offset < t.size() ? metrics.horizontalAdvance(t.at(offset)) : 1;
        return QRect(edit()->mapToGlobal(QPoint(x, caret.y())), QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }
    // The character, word, sentence or line at, before or after an offset: Qt's own
    // search never returns for the word at the end of a box's text ("0,00" with the caret
    // after it, where typing leaves it), and the program stood still.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        const auto [from, to] = unitAt(offset == -2 ? cursorPosition() : offset, type);
        return spanned(from, to, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        const int at = unitAt(offset == -2 ? cursorPosition() : offset, type).first;
        return at > 0 ? spanned(unitAt(at - 1, type), start, end) : spanned(-1, -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        const int after = unitAt(offset == -2 ? cursorPosition() : offset, type).second;
        return after >= 0 && after < characterCount() ? spanned(unitAt(after, type), start, end)
                                                       : spanned(-1, -1, start, end);
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        const int count = characterCount();
        *start = 0;
        *end = offset >= 0 && offset < count ? count : 0;
        if (offset >= count)
            *start = *end = count;
        return QString();
    }

    // Editable text: as if typed, through the box's rules.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (edit()->isReadOnly())
            return;
        QString t = edit()->text();
        t.replace(start, end - start, text);
        setText(QAccessible::Value, t);
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    // The unit of that kind around `offset`: from its first character to after its last.
    // At the end of the text a character is none, and a word or sentence is the one
    // that ends there.
    std::pair<int, int> unitAt(int offset, QAccessible::TextBoundaryType type) const
    {
        const QString t = edit()->text();
        const int count = int(t.size());
        if (offset < 0 || offset > count || count == 0)
            return {-1, -1};
        if (type == QAccessible::CharBoundary)
            return offset < count ? std::pair{offset, offset + 1} : std::pair{-1, -1};
        if (type != QAccessible::WordBoundary && type != QAccessible::SentenceBoundary)
            return {0, count}; // a box is one line
        QTextBoundaryFinder finder(type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                     : QTextBoundaryFinder::Sentence,
                                   t);
        finder.setPosition(std::min(offset, count - 1) + 1);
        int from = int(finder.toPreviousBoundary());
        if (from < 0)
            from = 0;
        finder.setPosition(from);
        int to = int(finder.toNextBoundary());
        if (to < 0)
            to = count;
        return {from, to};
    }
    QString spanned(int from, int to, int *start, int *end) const
    {
        *start = from;
        *end = to;
        return from < 0 ? QString() : text(from, to);
    }
    QString spanned(std::pair<int, int> unit, int *start, int *end) const
    {
        return spanned(unit.first, unit.second, start, end);
    }
};

QAccessibleInterface *lineEditAccessibleFactory(const QString &className, QObject *object)
{
    // Every box of the program that shows what is typed (the exercises' answer boxes too).
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (className == QLatin1String("QLineEdit") && edit && edit->echoMode() == QLineEdit::Normal)
        return new LineEditAccessible(edit);
    return nullptr;
}
} // namespace

TNumberBox::TNumberBox(TControl *parent) : TControl(new NumberEdit(this), parent)
{
    static const bool installed = (QAccessible::installFactory(lineEditAccessibleFactory),
#ifndef Q_OS_WASM
                                   g_updateHandlerBefore = QAccessible::installUpdateHandler(withoutFocusSelections),
#endif
                                   true);
    Q_UNUSED(installed);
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

QChar TNumberBox::numberCharacter(QChar typed)
{
    if (typed == QChar(0x2212) || typed == QChar(0x2013))
        return QLatin1Char('-');
    return typed;
}

QString TNumberBox::pastedNumber(const QString &pasted)
{
    const QString t = pasted.trimmed();
    QString out;
    out.reserve(t.size());
    for (const QChar ch : t) {
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QChar(0x2028) || ch == QChar(0x2029)
            || ch == QChar(0x0B) || ch == QChar(0x0C) || ch == QChar(0x85))
            return {};
        out += numberCharacter(ch);
    }
    return out;
}

// The number at the start of a text the box takes, without the unit after it.
QString TNumberBox::numberPart(const QString &text) const
{
    if (unit_.isEmpty())
        return text;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && text.at(i) == QLatin1Char('-'))
        ++i;
    while (i < n && (text.at(i).isDigit() || text.at(i) == QLatin1Char(',') || text.at(i) == QLatin1Char('.')))
        ++i;
    return text.left(i);
}

bool TNumberBox::acceptable(const QString &text) const
{
    // An optional minus, up to 12 digits, and one decimal comma or point with at
    // most as many digits as the box shows: what is typed is then exactly the number
    // the box shows and uses. A whole-number box takes the separator and its digits
    // too, so that a number typed with decimals keeps its size ("7,5" never becomes
    // 75); it rounds to the whole number it shows once the entry ends. Checked by
    // hand: a box compiles no regular expression when it shows its number.
    const int decimals = mode_ == Mode::nbmInteger ? 12 : decimal_;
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
    if (i < n && text.at(i) == QLatin1Char('-'))
        ++i;
    const qsizetype wholeStart = i;
    if (!digits(12))
        return false;
    const bool wholeDigits = i > wholeStart;
    if (i < n && decimals > 0 && (text.at(i) == QLatin1Char(',') || text.at(i) == QLatin1Char('.'))) {
        ++i;
        if (!digits(decimals))
            return false;
    }
    if (i == n)
        return true;
    // The box's own unit, or the beginning of it, after a number's digits.
    if (unit_.isEmpty() || !wholeDigits)
        return false;
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    return unit_.startsWith(QStringView(text).mid(i));
}

void TNumberBox::SetMode(Mode m)
{
    mode_ = m;
    auto *e = static_cast<QLineEdit *>(widget_);
    if (!e->validator())
        e->setValidator(new NumberValidator(this, e));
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
    const bool red = negativeRed_ && (Text().startsWith(QLatin1Char('-')) || Text().startsWith(QLatin1String("< -")));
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
    // A box that shows what lies beyond its limits shows a value the program writes
    // there as beyond them ("> 1000,0"), never its limit as if it were the value.
    beyond_ = 0;
    // Beyond at the box's precision: a value that shows as the limit is the limit.
    if (showsBeyond_ && !(min_ == 0 && max_ == 0) && !typing_ && (v < min_ || v > max_)
        && format(v) != format(std::clamp(v, min_, max_))) {
        // Its value is the limit, as the window's routines read it; its text says more.
        beyond_ = v > max_ ? 1 : -1;
        value_ = std::clamp(v, min_, max_);
        setText(beyondText(DecimalSeparator()), true);
        return;
    }
    if (!(min_ == 0 && max_ == 0))
        v = std::clamp(v, min_, max_);
    value_ = v;
    // A handler of the typing that writes back the number being typed ("2,00" for
    // "2") selects what it added, so that the next key goes on with the entry.
    const QString entry = Text();
    double typed = 0;
    const QString shown = format(v);
    setText(shown, true);
    if (typing_ && parse(entry, typed) && typed == v && shown.startsWith(entry) && Text() == shown)
        static_cast<QLineEdit *>(widget_)->setSelection(int(shown.size()), int(entry.size() - shown.size()));
}

void TNumberBox::ShowSymbol(const QString &symbol)
{
    setText(symbol, true);
}

void TNumberBox::ReformatNumber(QChar previousSeparator)
{
    if (beyond_ && Text() == beyondText(previousSeparator))
        setText(beyondText(DecimalSeparator()), false);
    else if (Text() == format(value_, previousSeparator))
        setText(format(value_), false);
}

void TNumberBox::SetShowsBeyondLimits(bool shows)
{
    showsBeyond_ = shows;
}

QString TNumberBox::beyondText(QChar separator) const
{
    return beyond_ > 0 ? QStringLiteral("> ") + format(max_, separator) : QStringLiteral("< ") + format(min_, separator);
}

void TNumberBox::clampAndShow()
{
    // A read-only box shows only what the program wrote; it may hold a sign (∞) in
    // place of its number, or a value beyond its limits, which stay.
    if (ReadOnly())
        return;
    // What the program wrote beyond the limits, and nobody typed over, stays as shown;
    // a typed value is held at the limit.
    if (beyond_)
        return;
    if (!(min_ == 0 && max_ == 0))
        value_ = std::clamp(value_, min_, max_);
    SetValue(value_);
}

// The program writes values within the limits at once: a value beyond them was typed.
bool TNumberBox::typedBeyondLimits() const
{
    return !ReadOnly() && !(min_ == 0 && max_ == 0) && (value_ < min_ || value_ > max_);
}

// A number with decimals typed into a whole-number box becomes the whole number
// nearest to it as the entry ends ("7,5": 8, as the box shows it), before any
// handler of the entry's end reads it. Returns whether it was rounded.
bool TNumberBox::roundTypedNumber()
{
    double typed = 0;
    if (ReadOnly() || mode_ != Mode::nbmInteger || !parse(numberPart(Text()), typed) || typed == std::round(typed))
        return false;
    value_ = std::round(typed);
    return true;
}

void TNumberBox::userTyped(const QString &text)
{
    double v = 0;
    if (parse(numberPart(text), v))
        value_ = v;
    beyond_ = 0; // what is typed is the value now
    updateColours();
    if (OnChange) {
        const bool outer = std::exchange(typing_, true);
        OnChange();
        typing_ = outer;
    }
}

bool TNumberBox::keyPressed(char &key)
{
    const bool enter = key == 13;
    // A distance shown as beyond the box's limits is one whole: a key that edits the
    // box starts a new entry in place of it.
    if (beyond_ && !ReadOnly() && Text() == beyondText(DecimalSeparator())) {
        // Enter over it applies nothing: nothing was typed, and its limit is not its value.
        if (enter)
            return false;
        beyond_ = 0;
        static_cast<QLineEdit *>(widget_)->clear();
    }
    // Rounded to a whole number or held at its limit: the box says what it takes.
    const bool rounded = enter && roundTypedNumber();
    const bool held = rounded || (enter && typedBeyondLimits());
    if (OnKeyPress)
        OnKeyPress(key);
    if (enter) { // the clamp follows Enter, whatever the handler made of the key
        clampAndShow();
        if (held)
            showEntryHint();
        return false;
    }
    return key != 0;
}

void TNumberBox::focusLeft()
{
    const bool rounded = roundTypedNumber();
    const bool held = rounded || typedBeyondLimits();
    if (OnExit)
        OnExit();
    clampAndShow();
    if (held)
        showEntryHint();
}

void TNumberBox::SetEntryHint(const QString &hint)
{
    entryHint_ = hint;
    SetAccessibleDescription(hint);
}

void TNumberBox::refused()
{
    if (!ReadOnly())
        showEntryHint();
}

namespace {
// A refused text as the note quotes it: on one line, a long one shortened.
QString quoted(const QString &text)
{
    constexpr qsizetype kLongest = 24;
    QString t = text;
    for (QChar &ch : t)
        if (!ch.isPrint())
            ch = QLatin1Char(' ');
    if (t.size() > kLongest)
        t = t.left(kLongest - 4) + QChar(0x2026);
    return t;
}
} // namespace

void TNumberBox::refusedTyping(const QString &typed)
{
    if (!ReadOnly())
        showEntryHint(QCoreApplication::translate("NumberBox", "Nicht angenommen: „%1“").arg(quoted(typed)));
}

void TNumberBox::refusedPaste(const QString &pasted)
{
    if (ReadOnly())
        return;
    if (pastedNumber(pasted).isEmpty() && !pasted.trimmed().isEmpty())
        showEntryHint(QCoreApplication::translate("NumberBox", "Einfügen nicht angenommen: mehrere Zeilen"));
    else
        showEntryHint(
            QCoreApplication::translate("NumberBox", "Einfügen nicht angenommen: „%1“").arg(quoted(pasted.trimmed())));
}

void TNumberBox::showEntryHint(const QString &refusal)
{
    // A box without a sentence of its own still says what it takes: its limits.
    QString hint = entryHint_;
    if (hint.isEmpty() && !(min_ == 0 && max_ == 0))
        hint = format(min_) + QStringLiteral(" \u2026 ") + format(max_);
    // What was refused comes first, what the box takes below it.
    if (!refusal.isEmpty())
        hint = hint.isEmpty() ? refusal : refusal + QLatin1Char('\n') + hint;
    if (hint.isEmpty())
        return;
    if (g_entryHintPresenter)
        g_entryHintPresenter(*this, hint);
    else
        showEntryHintNote(*this, hint);
}

void TNumberBox::clickedBeforeEditing()
{
    const QString shown = Text();
    const double value = value_;
    const int beyond = beyond_;
    clicked();
    // The click's handler may have prepared the box for typing over (a 0, selected):
    // the user edits what the box showed, which comes back with its handlers.
    if (Text() != shown || value_ != value || beyond_ != beyond) {
        value_ = value;
        beyond_ = beyond;
        setText(shown, true);
        updateColours();
    }
}

void TNumberBox::clicked()
{
    if (OnClick)
        OnClick();
}

} // namespace lumetra::toolkit
