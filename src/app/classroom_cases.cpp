// SPDX-License-Identifier: GPL-3.0-or-later
// Cases from the picture's menu: the window's situation saved with a title and a
// note, and a case opened through the window's own handlers.

#include "app/classroom.h"

#include "app/form_didi.h"
#include "cases/window_case.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace lumetra::cases;

namespace {
QString caseFolder(const QString &lastCase)
{
    if (!lastCase.isEmpty())
        return QFileInfo(lastCase).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Where the platform has no file dialog for cases yet (the browser), the entry says so.
void sayCasesNeedTheDesktop()
{
    toolkit::ShowMessagePos(QCoreApplication::translate(
                                "Classroom", "Fälle speichert und öffnet hier noch nur das Programm auf dem Desktop."),
                            -1, -1);
}
} // namespace

void ClassroomTools::SaveCase()
{
    if (!ChooseCaseSavePath || !AskCaseTitleAndNote)
        return sayCasesNeedTheDesktop();
    QString title = lastCaseTitle_;
    QString note = lastCaseNote_;
    if (!AskCaseTitleAndNote(title, note))
        return;
    const QString name = title.trimmed().isEmpty() ? QStringLiteral("Lumetra") : title.trimmed();
    QString safe;
    for (const QChar ch : name)
        safe += (ch.isLetterOrNumber() || ch == u'-' || ch == u'_') ? ch : QChar(u'-');
    const QString path = ChooseCaseSavePath(QDir(caseFolder(lastCase_)).filePath(safe + QStringLiteral(".lumetra")));
    if (path.isEmpty())
        return;
    SaveCaseTo(path, title, note);
}

bool ClassroomTools::SaveCaseTo(const QString &path, const QString &title, const QString &note)
{
    Case c = caseOfWindow(form_);
    // What the dialog took is what a case holds: one line of title, the note's length.
    c.title = title.simplified().left(kMaxTitleCharacters);
    c.note = note.left(kMaxNoteCharacters);
    // Only what opens again is written: a value left unapplied in a box (an
    // addition below 0.5 dpt, say) is named instead.
    const CaseReadResult check = parseCase(serializeCase(c));
    if (!check.value) {
        toolkit::ShowMessagePos(QCoreApplication::translate("Classroom", "Diese Situation lässt sich nicht als Fall "
                                                                         "speichern:\n%1")
                                    .arg(check.error),
                                -1, -1);
        return false;
    }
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
    if (!ChooseCaseOpenPath)
        return sayCasesNeedTheDesktop();
    const QString path = ChooseCaseOpenPath(caseFolder(lastCase_));
    if (!path.isEmpty())
        OpenCaseFrom(path);
}

bool ClassroomTools::OpenCaseFrom(const QString &path)
{
    // Everything is checked before the first click: a refused file changes nothing.
    const CaseReadResult read = readCaseFile(path);
    if (!read.value) {
        toolkit::ShowMessagePos(read.error, -1, -1);
        return false;
    }
    applyCase(form_, *read.value);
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
    return true;
}
