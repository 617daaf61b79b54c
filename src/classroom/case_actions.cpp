// SPDX-License-Identifier: GPL-3.0-or-later
// Cases from the picture's menu: the window's situation saved with a title and a
// note, a case opened from a file, a dropped file, a link or the examples, each
// through the window's own handlers.

#include "classroom/picture_menu.h"

#include "exercises/exercises_window.h"
#include "window/form_didi.h"
#include "model/case_link.h"
#include "model/examples.h"
#include "window/window_case.h"
#include "platform/files.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMimeData>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

using namespace toolkit;

using namespace lumetra::cases;

QString caseFolder(const QString &lastCase)
{
    if (!lastCase.isEmpty())
        return QFileInfo(lastCase).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// On the desktop a file where a dialog says, in the page a download under the name
// from its title.
void ClassroomTools::deliverCase(const lumetra::cases::Case &c, const QString &suggestedName)
{
    platform::keepFile({suggestedName, ChooseCaseSavePath, [this, c](const QString &path) { return writeCase(path, c); },
                        [c] { return lumetra::cases::serializeCase(c); }},
                       caseFolder(lastCase_));
}

// A file dialog, or the browser's file picker, whose file is read by the page and
// checked as a file is.
void ClassroomTools::chooseCaseToOpen()
{
    platform::openFile(form_.widget(),
                       {QCoreApplication::translate("Classroom", "Lumetra-Fall (*.lumetra)"), ChooseCaseOpenPath,
                        [this](const QString &path) { OpenCaseFrom(path); },
                        [this](const QByteArray &content, const QString &fileName) { OpenCaseBytes(content, fileName); }},
                       caseFolder(lastCase_));
}

QString fileNameBase(const QString &title)
{
    // The title's words (letters, digits, "_") joined by "-". A sign before a number
    // is spelt out, "sph +1,00" as "sph-plus-1-00" and "sph −1,00" as "sph-minus-1-00",
    // so that no "-" between words reads as a minus. A "-" between a word and a number
    // ("2-3 dpt") joins them as any other character between words does.
    const QString name = title.trimmed();
    QStringList words;
    QString word;
    const auto endWord = [&] {
        if (!word.isEmpty())
            words << std::exchange(word, QString());
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar ch = name[i];
        if (ch == u'+' || ch == u'-' || ch == u'\u2212') {
            qsizetype next = i + 1;
            while (next < name.size() && name[next] == u' ')
                ++next;
            const bool beforeNumber = next < name.size() && name[next].isDigit();
            const bool afterWord = i > 0 && (name[i - 1].isLetterOrNumber() || name[i - 1].isMark());
            if (beforeNumber && !afterWord) {
                endWord();
                words << (ch == u'+' ? QStringLiteral("plus") : QStringLiteral("minus"));
                continue;
            }
        }
        if (ch.isLetterOrNumber() || ch.isMark() || ch == u'_')
            word += ch;
        else
            endWord();
    }
    endWord();
    QString safe = words.join(u'-');
    // Short enough for every file system (255 bytes a name), with room for what follows.
    constexpr qsizetype kMostBytes = 150;
    while (safe.toUtf8().size() > kMostBytes || safe.endsWith(u'-') || (!safe.isEmpty() && safe.back().isHighSurrogate()))
        safe.chop(1);
    if (safe.isEmpty())
        return QStringLiteral("Lumetra");
    // Names that Windows keeps for its devices, whatever follows them.
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(safe).hasMatch())
        return QStringLiteral("Lumetra-") + safe;
    return safe;
}

namespace {

// A case's file name from its title.
QString fileNameFor(const QString &title)
{
    return fileNameBase(title) + QStringLiteral(".lumetra");
}

// The one local file a drag carries, if it carries exactly one.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return QString();
    return data->urls().first().toLocalFile();
}

// What students read when the case opens, asked in a small window-modal dialog.
void askTitleAndNote(QWidget *window, const QString &title, const QString &note,
                     const std::function<void(const QString &, const QString &)> &accepted)
{
    auto *dialog = new QDialog(window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QCoreApplication::translate("Classroom", "Fall speichern"));
    auto *titleEdit = new QLineEdit(title);
    titleEdit->setMaxLength(kMaxTitleCharacters);
    auto *noteEdit = new QPlainTextEdit(note);
    noteEdit->setTabChangesFocus(true); // Tab leads on to the buttons, as in every form
    noteEdit->setPlaceholderText(
        QCoreApplication::translate("Classroom", "z. B.: Welches Glas korrigiert dieses Auge bei e = 14 mm?"));
    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("Classroom", "Titel:"), titleEdit);
    form->addRow(QCoreApplication::translate("Classroom", "Notiz:"), noteEdit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("Classroom", "Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(dialog, &QDialog::accepted, dialog, [titleEdit, noteEdit, accepted] {
        accepted(titleEdit->text(), noteEdit->toPlainText().left(kMaxNoteCharacters));
    });
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Closed, it gives the keyboard back to the window, as a message does in the browser.
    QObject::connect(dialog, &QDialog::finished, window, [window] { window->activateWindow(); });
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open(); // the handler returns at once: the browser cannot wait in it
}

} // namespace

void ClassroomTools::setUpCaseDialogs()
{
    QWidget *window = form_.widget();
    AskCaseTitleAndNote = [window](const QString &title, const QString &note,
                                   std::function<void(const QString &, const QString &)> accepted) {
        askTitleAndNote(window, title, note, accepted);
    };
    // A refusal: what is wrong in the user's words, the technical words under "Details".
    ShowRefusal = toolkit::ShowWarning;
    acceptDroppedCases();
}

// The window's situation with `title` and `note` as the dialog takes them (one line
// of title, the note's length). Only what opens again is handed out: a value left
// unapplied in a box (an addition below 0.5 dpt, say) is named instead.
static std::optional<Case> caseToHandOut(const TFormDidi &form, const QString &title, const QString &note,
                                        std::optional<ClassroomTools::OpenTaskSet> taskSet,
                                        const std::function<void(const QString &, const QString &)> &refuse)
{
    Case c = caseOfWindow(form);
    if (taskSet) {
        c.taskSet = taskSet->number;
        c.taskKinds = taskSet->kinds;
    }
    c.title = title.simplified().left(kMaxTitleCharacters);
    c.note = note.left(kMaxNoteCharacters);
    const CaseReadResult check = parseCase(serializeCase(c));
    if (check.value)
        return c;
    refuse(QCoreApplication::translate("Classroom", "Diese Situation lässt sich nicht als Fall speichern:\n%1").arg(check.error),
           check.details);
    return std::nullopt;
}

void ClassroomTools::rememberCaseAtHand(const QString &title, const QString &note)
{
    lastCaseTitle_ = title;
    lastCaseNote_ = note;
    Case c = caseOfWindow(form_);
    c.title = title;
    c.note = note;
    caseAtHand_ = c;
}

std::pair<QString, QString> ClassroomTools::proposedTitleAndNote() const
{
    // A title given since (a task set's, by the exercises) is proposed as it was given.
    if (!caseAtHand_ || lastCaseTitle_ != caseAtHand_->title || lastCaseNote_ != caseAtHand_->note)
        return {lastCaseTitle_, lastCaseNote_};
    // The case's title and note describe its situation: once the window shows
    // another, a case saved from it starts without them, as a new case does.
    Case shown = caseOfWindow(form_);
    shown.title = caseAtHand_->title;
    shown.note = caseAtHand_->note;
    if (shown == *caseAtHand_)
        return {caseAtHand_->title, caseAtHand_->note};
    return {};
}

void ClassroomTools::SaveCase()
{
    const auto [title, note] = proposedTitleAndNote();
    AskCaseTitleAndNote(title, note, [this](const QString &title, const QString &note) {
        const std::optional<Case> c = caseToHandOut(form_, title, note, openTaskSet(), ShowRefusal);
        if (!c)
            return;
        rememberCaseAtHand(c->title, c->note);
        deliverCase(*c, fileNameFor(c->title));
    });
}

bool ClassroomTools::SaveCaseTo(const QString &path, const QString &title, const QString &note)
{
    const std::optional<Case> c = caseToHandOut(form_, title, note, openTaskSet(), ShowRefusal);
    return c && writeCase(path, *c);
}

bool ClassroomTools::writeCase(const QString &path, const Case &c)
{
    const QString failure = writeCaseFile(path, c);
    if (!failure.isEmpty()) {
        toolkit::ShowMessagePos(failure, -1, -1);
        return false;
    }
    lastCase_ = path;
    rememberCaseAtHand(c.title, c.note);
    return true;
}

void ClassroomTools::OpenCase()
{
    chooseCaseToOpen();
}

bool ClassroomTools::OpenCaseFrom(const QString &path)
{
    return openCase(readCaseFile(path), path);
}

bool ClassroomTools::OpenCaseBytes(const QByteArray &bytes, const QString &fileName)
{
    CaseReadResult read = parseCase(bytes);
    if (!read.value)
        read.error = QCoreApplication::translate("Case", "Der Fall kann nicht geöffnet werden:\n%1\n\n%2").arg(fileName, read.error);
    return openCase(read, QString());
}

bool ClassroomTools::OpenCaseLink(const QString &link)
{
    CaseReadResult read = parseCaseLink(link);
    if (!read.value)
        read.error = QCoreApplication::translate("Classroom", "Der Link öffnet keinen Fall:\n%1").arg(read.error);
    return openCase(read, QString());
}

bool ClassroomTools::openCase(const CaseReadResult &read, const QString &path)
{
    // Everything is checked before the first click: a refused case changes nothing.
    if (!read.value) {
        ShowRefusal(read.error, read.details);
        return false;
    }
    applyCase(form_, *read.value);
    if (!path.isEmpty())
        lastCase_ = path;
    rememberCaseAtHand(read.value->title, read.value->note);
    openedTitle_ = read.value->title;
    openedNote_ = read.value->note;
    openedExample_.reset();
    caseDescription_->setEnabled(!openedTitle_.isEmpty() || !openedNote_.isEmpty());
    // A description window still open shows the new case's, or goes with a case without one.
    if (description_ && description_->isVisible()) {
        if (caseDescription_->isEnabled())
            retranslateCaseDescription();
        else
            description_->hide();
    }

    if (const QString message = openedCaseMessage(read); !message.isEmpty())
        toolkit::ShowMessagePos(message, -1, -1);
    // The exercises of the case's task set, once its title and note are read.
    if (read.value->taskSet)
        ShowExercises(read.value->taskSet, read.value->taskKinds);
    return true;
}

void ClassroomTools::CopyLink()
{
    if (!PageAddress)
        return;
    Case c = caseOfWindow(form_);
    // The title and note of the case at hand, as "Fall speichern …" proposes them: a
    // link opens with them as the case does.
    const auto [title, note] = proposedTitleAndNote();
    c.title = title.simplified().left(kMaxTitleCharacters);
    c.note = note.left(kMaxNoteCharacters);
    if (const auto set = openTaskSet()) {
        c.taskSet = set->number;
        c.taskKinds = set->kinds;
    }
    const CaseReadResult check = parseCase(serializeCase(c));
    if (!check.value) {
        ShowRefusal(QCoreApplication::translate("Classroom", "Diese Situation lässt sich nicht als Link "
                                                             "weitergeben:\n%1")
                        .arg(check.error),
                    check.details);
        return;
    }
    QGuiApplication::clipboard()->setText(caseLink(PageAddress(), c));
}

void ClassroomTools::OpenExample(int index)
{
    if (index < 0 || index >= int(examples().size()))
        return;
    CaseReadResult read;
    read.value = exampleCase(examples()[std::size_t(index)]);
    if (openCase(read, QString()))
        openedExample_ = index; // its texts follow the language
}

QString ClassroomTools::openedTitle() const
{
    if (openedExample_)
        return exampleCase(examples()[std::size_t(*openedExample_)]).title;
    return openedTitle_;
}

QString ClassroomTools::openedNote() const
{
    if (openedExample_)
        return exampleCase(examples()[std::size_t(*openedExample_)]).note;
    return openedNote_;
}

void ClassroomTools::ShowCaseDescription()
{
    if (!caseDescription_->isEnabled())
        return;
    if (!description_) {
        // Not modal: the window goes on working beside it, and it stays until closed.
        description_ = new QDialog(form_.widget());
        description_->setObjectName(QStringLiteral("caseDescription"));
        auto *text = new QTextBrowser(description_);
        text->setObjectName(QStringLiteral("caseDescriptionText"));
        text->setOpenLinks(false);
        // Tab leads on to the button; the arrow and page keys scroll the text.
        text->setTabChangesFocus(true);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, description_);
        QObject::connect(buttons, &QDialogButtonBox::rejected, description_, &QDialog::close);
        auto *layout = new QVBoxLayout(description_);
        layout->addWidget(text);
        layout->addWidget(buttons);
    }
    description_->setFont(WindowFont(22));
    retranslateCaseDescription();
    const bool shown = description_->isVisible();
    description_->show();
    if (!shown)
        placeCaseDescription();
    description_->raise();
    description_->activateWindow();
    description_->findChild<QTextBrowser *>()->setFocus();
}

void ClassroomTools::retranslateCaseDescription()
{
    if (!description_)
        return;
    const QString name = QCoreApplication::translate("Classroom", "Beschreibung des Falls");
    description_->setWindowTitle(name);
    description_->setAccessibleName(name);
    auto *text = description_->findChild<QTextBrowser *>();
    const QString title = openedTitle(), note = openedNote();
    // The title in bold over the note, both set as the characters they are: a case's
    // words are never read as markup.
    text->clear();
    QTextCursor cursor(text->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    if (!title.isEmpty())
        cursor.insertText(title, bold);
    if (!note.isEmpty()) {
        if (!title.isEmpty())
            cursor.insertBlock();
        cursor.insertText(note, QTextCharFormat());
    }
    text->setAccessibleName(title.isEmpty() ? name : name + QStringLiteral(": ") + title);
    text->setAccessibleDescription(note);
    description_->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->setText(
        QCoreApplication::translate("Classroom", "Schließen"));
}

// How much of what a user reads and sets in the window `r` (on the screen) covers:
// the boxes, buttons, sliders, captions and the tabs of the range pages that show,
// and the exercises window where it stands. The drawing is never a place for it.
static qint64 coveredControls(const TFormDidi &form, const QRect &r, const QWidget *exercises)
{
    const auto area = [&r](const QRect &other) {
        const QRect common = r.intersected(other);
        return common.isEmpty() ? qint64(0) : qint64(common.width()) * common.height();
    };
    const auto onScreen = [](const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    qint64 covered = 0;
    for (const toolkit::TControl *c : form.Controls()) {
        const QWidget *w = c->widget();
        if (!w->isVisibleTo(form.widget()))
            continue;
        if (auto *pages = dynamic_cast<const toolkit::TPageControl *>(c))
            covered += area(onScreen(pages->tabs()->tabBar()));
        else if (dynamic_cast<const toolkit::TNumberBox *>(c) || dynamic_cast<const toolkit::TButton *>(c)
                 || dynamic_cast<const toolkit::TRadioButton *>(c) || dynamic_cast<const toolkit::TTrackBar *>(c)
                 || dynamic_cast<const toolkit::TLabel *>(c))
            covered += area(onScreen(w));
    }
    if (exercises && exercises->isVisible())
        covered += area(exercises->frameGeometry());
    return covered;
}

// Beside the main window, level with the picture, where the screen has room: to its
// right, else to its left, else below the window. The picture is what the title and
// note speak of, so it stays in view beside them, and nothing of the window is
// covered. Where the screen has no room around the window (a small screen, the window
// filling it, as at the zoom that fits the screen), inside the window below the picture,
// where it covers the fewest boxes, buttons and captions (in the corrected eye the
// empty lower part of the window), and it can be moved off: the drawing is never covered.
void ClassroomTools::placeCaseDescription()
{
    QWidget *window = form_.widget();
    QWidget *surface = form_.Image_Auge->widget();
    const QRect main = window->frameGeometry();
    const QRect canvas(surface->mapToGlobal(QPoint(0, 0)), surface->size());
    const QScreen *screen = window->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    auto *text = description_->findChild<QTextBrowser *>();
    const QFontMetrics metrics(text->font());
    // The frame the window system adds (none before it has been shown).
    const QMargins frame(description_->geometry().left() - description_->frameGeometry().left(),
                         description_->geometry().top() - description_->frameGeometry().top(),
                         description_->frameGeometry().right() - description_->geometry().right(),
                         description_->frameGeometry().bottom() - description_->geometry().bottom());
    // Its size: `width` wide, as high as the text needs, at least four lines, at most `most`.
    const auto fit = [&](int width, int most) {
        const QMargins m = description_->layout()->contentsMargins();
        // Measured on a copy: the text's own document follows the width the text has now.
        const std::unique_ptr<QTextDocument> document(text->document()->clone());
        document->setDefaultFont(text->font());
        document->setTextWidth(width - m.left() - m.right() - 2 * text->frameWidth());
        const int textHeight = int(std::ceil(document->size().height())) + 2 * text->frameWidth();
        const int buttons = description_->findChild<QDialogButtonBox *>()->sizeHint().height();
        const int height = m.top() + textHeight + description_->layout()->spacing() + buttons + m.bottom();
        const int least = metrics.lineSpacing() * 4;
        description_->resize(width, std::clamp(height, least, std::max(most, least)));
    };
    const auto outer = [&](QPoint topLeft) { return QRect(topLeft, description_->size().grownBy(frame)); };

    // Lines of about 45 characters, up to half the screen's height.
    fit(metrics.averageCharWidth() * 45, (room.isEmpty() ? main.height() : room.height()) / 2);
    const int width = description_->width() + frame.left() + frame.right();
    const int height = description_->height() + frame.top() + frame.bottom();
    // Level with the picture, held within the screen's height.
    const auto level = [&](int left) {
        int top = canvas.top() - frame.top();
        if (!room.isEmpty())
            top = std::max(room.top(), std::min(top, room.bottom() + 1 - height));
        return QPoint(left, top);
    };
    QList<QPoint> beside{level(main.right() + 1), level(main.left() - width), QPoint(main.left(), main.bottom() + 1)};
    // Below the exercises, where they stand right of the window.
    if (exercises_ && exercises_->isVisible())
        beside.insert(1, QPoint(exercises_->frameGeometry().left(), exercises_->frameGeometry().bottom() + 1));
    for (const QPoint &p : beside) {
        const QRect r = outer(p);
        if ((room.isEmpty() || room.contains(r)) && !r.intersects(main)
            && !(exercises_ && exercises_->isVisible() && r.intersects(exercises_->frameGeometry()))) {
            description_->move(p);
            return;
        }
    }

    // Inside the window below the picture: as wide as half the picture, no higher than
    // the room beneath it, at the corners and the middle of that room.
    QRect below(QPoint(main.left(), canvas.bottom() + 1), main.bottomRight());
    if (!room.isEmpty())
        below &= room;
    fit(std::min(below.width() - frame.left() - frame.right(),
                 std::max(description_->width(), canvas.width() / 2)),
        below.height() - frame.top() - frame.bottom());
    const QSize size = description_->size().grownBy(frame);
    QList<QPoint> places;
    for (const int x : {canvas.left(), below.center().x() - size.width() / 2, below.right() + 1 - size.width()})
        for (const int y : {below.top(), below.bottom() + 1 - size.height()})
            places << QPoint(std::max(below.left(), x), std::max(below.top(), y));
    QPoint best = places.first();
    qint64 least = std::numeric_limits<qint64>::max();
    for (const QPoint &p : places) {
        const qint64 covered = coveredControls(form_, QRect(p, size), exercises_);
        if (covered < least) {
            least = covered;
            best = p;
        }
    }
    description_->move(best);
}

QMenu *ClassroomTools::ExamplesMenu()
{
    PictureMenu();
    return examplesMenu_;
}

void ClassroomTools::retranslateExamplesMenu()
{
    if (!examplesMenu_)
        return;
    examplesMenu_->setTitle(QCoreApplication::translate("Classroom", "Beispiele"));
    const QList<QAction *> entries = examplesMenu_->actions();
    for (int i = 0; i < int(entries.size()) && i < int(examples().size()); ++i)
        entries[i]->setText(QCoreApplication::translate("Examples", examples()[std::size_t(i)].title));
}

void ClassroomTools::acceptDroppedCases()
{
    QWidget *window = form_.widget();
    window->setAcceptDrops(true);
    struct DropFilter : QObject {
        explicit DropFilter(ClassroomTools *tools, QObject *parent) : QObject(parent), tools_(tools) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
                auto *drag = static_cast<QDropEvent *>(e);
                if (droppedFile(drag->mimeData()).isEmpty())
                    drag->ignore();
                else
                    drag->acceptProposedAction();
                return true;
            }
            if (e->type() == QEvent::Drop) {
                auto *drop = static_cast<QDropEvent *>(e);
                const QString path = droppedFile(drop->mimeData());
                if (path.isEmpty())
                    return false;
                drop->acceptProposedAction();
                // Opened once the drop has ended, so that a message it shows does not
                // stand inside the drag of the other program.
                QTimer::singleShot(0, tools_->form_.widget(), [tools = tools_, path] { tools->OpenCaseFrom(path); });
                return true;
            }
            return false;
        }
        ClassroomTools *tools_;
    };
    window->installEventFilter(new DropFilter(this, window));
}

void ClassroomTools::ShowPictureMenuFromKeyboard()
{
    QWidget *surface = form_.Image_Auge->widget();
    QMenu *menu = PictureMenu();
    menu->setFont(WindowFont(22));
    LanguageMenu()->setFont(menu->font());
    ExamplesMenu()->setFont(menu->font());
    menu->popup(surface->mapToGlobal(surface->rect().center()));
    menu->setActiveAction(menu->actions().value(0));
}
