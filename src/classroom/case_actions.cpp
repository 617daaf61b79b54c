// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/case_actions.h"

#include "classroom/case_description.h"
#include "classroom/exercises_launcher.h"
#include "classroom/file_name.h"
#include "exercises/exercises_window.h"
#include "window/form_didi.h"
#include "model/case_link.h"
#include "model/examples.h"
#include "window/window_case.h"
#include "platform/files.h"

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
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace lumetra {

using namespace toolkit;
using namespace lumetra::cases;

namespace classroom {

CaseActions::CaseActions(TFormDidi &form, ExercisesLauncher &exercises, CaseDescription &description)
    : form_(form), exercises_(exercises), description_(description)
{
    // The save and open dialogs, where the platform has them.
    const platform::FileDialogs dialogs = platform::fileDialogs(form_.widget());
    ChooseCaseSavePath = dialogs.saveCase;
    ChooseCaseOpenPath = dialogs.openCase;
    PageAddress = dialogs.pageAddress;
    setUpCaseDialogs();
    exercises_.SaveTaskSet = [this] { saveTaskSet(); };
}

QString caseFolder(const QString &lastCase)
{
    if (!lastCase.isEmpty())
        return QFileInfo(lastCase).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// On the desktop a file where a dialog says, in the page a download under the name
// from its title.
void CaseActions::deliverCase(const lumetra::cases::Case &c, const QString &suggestedName)
{
    platform::keepFile({suggestedName, ChooseCaseSavePath, [this, c](const QString &path) { return writeCase(path, c); },
                        [c] { return lumetra::cases::serializeCase(c); }},
                       caseFolder(lastCase_));
}

// A file dialog, or the browser's file picker, whose file is read by the page and
// checked as a file is.
void CaseActions::chooseCaseToOpen()
{
    platform::openFile(form_.widget(),
                       {QCoreApplication::translate("Classroom", "Lumetra-Fall (*.lumetra)"), ChooseCaseOpenPath,
                        [this](const QString &path) { OpenCaseFrom(path); },
                        [this](const QByteArray &content, const QString &fileName) { OpenCaseBytes(content, fileName); }},
                       caseFolder(lastCase_));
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

void CaseActions::setUpCaseDialogs()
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
                                        std::optional<ExercisesLauncher::OpenTaskSet> taskSet,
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

void CaseActions::rememberCaseAtHand(const QString &title, const QString &note)
{
    lastCaseTitle_ = title;
    lastCaseNote_ = note;
    Case c = caseOfWindow(form_);
    c.title = title;
    c.note = note;
    caseAtHand_ = c;
}

std::pair<QString, QString> CaseActions::proposedTitleAndNote() const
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

void CaseActions::SaveCase()
{
    const auto [title, note] = proposedTitleAndNote();
    AskCaseTitleAndNote(title, note, [this](const QString &title, const QString &note) {
        const std::optional<Case> c = caseToHandOut(form_, title, note, exercises_.OpenSet(), ShowRefusal);
        if (!c)
            return;
        rememberCaseAtHand(c->title, c->note);
        deliverCase(*c, fileNameFor(c->title));
    });
}

bool CaseActions::SaveCaseTo(const QString &path, const QString &title, const QString &note)
{
    const std::optional<Case> c = caseToHandOut(form_, title, note, exercises_.OpenSet(), ShowRefusal);
    return c && writeCase(path, *c);
}

bool CaseActions::writeCase(const QString &path, const Case &c)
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

void CaseActions::OpenCase()
{
    chooseCaseToOpen();
}

bool CaseActions::OpenCaseFrom(const QString &path)
{
    return openCase(readCaseFile(path), path);
}

bool CaseActions::OpenCaseBytes(const QByteArray &bytes, const QString &fileName)
{
    CaseReadResult read = parseCase(bytes);
    if (!read.value)
        read.error = QCoreApplication::translate("Case", "Der Fall kann nicht geöffnet werden:\n%1\n\n%2").arg(fileName, read.error);
    return openCase(read, QString());
}

bool CaseActions::OpenCaseLink(const QString &link)
{
    CaseReadResult read = parseCaseLink(link);
    if (!read.value)
        read.error = QCoreApplication::translate("Classroom", "Der Link öffnet keinen Fall:\n%1").arg(read.error);
    return openCase(read, QString());
}

bool CaseActions::openCase(const CaseReadResult &read, const QString &path, std::optional<int> example)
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
    description_.Describe(read.value->title, read.value->note, example);

    if (const QString message = openedCaseMessage(read); !message.isEmpty())
        toolkit::ShowMessagePos(message, -1, -1);
    // The exercises of the case's task set, once its title and note are read.
    if (read.value->taskSet)
        exercises_.Show(read.value->taskSet, read.value->taskKinds);
    return true;
}

void CaseActions::CopyLink()
{
    if (!PageAddress)
        return;
    Case c = caseOfWindow(form_);
    // The title and note of the case at hand, as "Fall speichern …" proposes them: a
    // link opens with them as the case does.
    const auto [title, note] = proposedTitleAndNote();
    c.title = title.simplified().left(kMaxTitleCharacters);
    c.note = note.left(kMaxNoteCharacters);
    if (const auto set = exercises_.OpenSet()) {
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

void CaseActions::OpenExample(int index)
{
    if (index < 0 || index >= int(examples().size()))
        return;
    CaseReadResult read;
    read.value = exampleCase(examples()[std::size_t(index)]);
    openCase(read, QString(), index); // its description follows the language
}

void CaseActions::acceptDroppedCases()
{
    QWidget *window = form_.widget();
    window->setAcceptDrops(true);
    struct DropFilter : QObject {
        explicit DropFilter(CaseActions *tools, QObject *parent) : QObject(parent), tools_(tools) {}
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
        CaseActions *tools_;
    };
    window->installEventFilter(new DropFilter(this, window));
}

// Saved as a case while the exercises are open, the situation carries the set;
// its title says which set it is unless the teacher gave one already.
void CaseActions::saveTaskSet()
{
    const ExercisesWindow *exercises = exercises_.Window();
    const QString named = QCoreApplication::translate("Exercises", "Aufgabenblatt %1");
    const QString proposed = proposedTitleAndNote().first;
    if (proposed.isEmpty() || proposed.startsWith(named.arg(QString()))) {
        // A note of a case the window no longer shows goes with its title.
        if (proposed.isEmpty())
            lastCaseNote_.clear();
        lastCaseTitle_ = named.arg(lumetra::exercises::taskSetName(exercises->TaskSetNumber(),
                                                                    exercises->TaskKindsOfSet()));
    }
    SaveCase();
}

} // namespace classroom

} // namespace lumetra
