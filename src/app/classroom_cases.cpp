// SPDX-License-Identifier: GPL-3.0-or-later
// Cases from the picture's menu: the window's situation saved with a title and a
// note, a case opened from a file, a dropped file, a link or the examples, each
// through the window's own handlers.

#include "app/classroom.h"

#include "app/exercises_window.h"
#include "app/form_didi.h"
#include "cases/case_link.h"
#include "cases/examples.h"
#include "cases/window_case.h"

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
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using namespace lumetra::cases;

QString caseFolder(const QString &lastCase)
{
    if (!lastCase.isEmpty())
        return QFileInfo(lastCase).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

namespace {

// A file name from the case's title: letters, digits, "-" and "_" only.
QString fileNameFor(const QString &title)
{
    const QString name = title.trimmed().isEmpty() ? QStringLiteral("Lumetra") : title.trimmed();
    QString safe;
    for (const QChar ch : name)
        safe += (ch.isLetterOrNumber() || ch == u'-' || ch == u'_') ? ch : QChar(u'-');
    return safe + QStringLiteral(".lumetra");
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
    acceptDroppedCases();
}

// The window's situation with `title` and `note` as the dialog takes them (one line
// of title, the note's length). Only what opens again is handed out: a value left
// unapplied in a box (an addition below 0.5 dpt, say) is named instead.
static std::optional<Case> caseToHandOut(const TFormDidi &form, const QString &title, const QString &note,
                                        std::optional<int> taskSet)
{
    Case c = caseOfWindow(form);
    c.taskSet = taskSet;
    c.title = title.simplified().left(kMaxTitleCharacters);
    c.note = note.left(kMaxNoteCharacters);
    const CaseReadResult check = parseCase(serializeCase(c));
    if (check.value)
        return c;
    toolkit::ShowMessagePos(
        QCoreApplication::translate("Classroom", "Diese Situation lässt sich nicht als Fall speichern:\n%1").arg(check.error),
        -1, -1);
    return std::nullopt;
}

void ClassroomTools::SaveCase()
{
    AskCaseTitleAndNote(lastCaseTitle_, lastCaseNote_, [this](const QString &title, const QString &note) {
        const std::optional<Case> c = caseToHandOut(form_, title, note, openTaskSet());
        if (!c)
            return;
        lastCaseTitle_ = c->title;
        lastCaseNote_ = c->note;
        deliverCase(*c, fileNameFor(c->title));
    });
}

bool ClassroomTools::SaveCaseTo(const QString &path, const QString &title, const QString &note)
{
    const std::optional<Case> c = caseToHandOut(form_, title, note, openTaskSet());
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
    lastCaseTitle_ = c.title;
    lastCaseNote_ = c.note;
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
        toolkit::ShowMessagePos(read.error, -1, -1);
        return false;
    }
    applyCase(form_, *read.value);
    if (!path.isEmpty())
        lastCase_ = path;
    lastCaseTitle_ = read.value->title;
    lastCaseNote_ = read.value->note;

    QStringList parts;
    if (!read.value->title.isEmpty())
        parts << read.value->title;
    if (!read.value->note.isEmpty())
        parts << read.value->note;
    if (!read.unknownKeys.isEmpty())
        parts << QCoreApplication::translate("Classroom", "Diese Angaben des Falls kennt dieses Lumetra nicht; "
                                                          "sie bleiben unbeachtet: %1")
                     .arg(read.unknownKeys.join(QStringLiteral(", ")));
    if (!parts.isEmpty())
        toolkit::ShowMessagePos(parts.join(QStringLiteral("\n\n")), -1, -1);
    // The exercises of the case's task set, once its title and note are read.
    if (read.value->taskSet)
        ShowExercises(read.value->taskSet);
    return true;
}

void ClassroomTools::CopyLink()
{
    if (!PageAddress)
        return;
    Case c = caseOfWindow(form_);
    c.taskSet = openTaskSet();
    const CaseReadResult check = parseCase(serializeCase(c));
    if (!check.value) {
        toolkit::ShowMessagePos(QCoreApplication::translate("Classroom", "Diese Situation lässt sich nicht als Link "
                                                                         "weitergeben:\n%1")
                                    .arg(check.error),
                                -1, -1);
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
    openCase(read, QString());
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
