// SPDX-License-Identifier: GPL-3.0-or-later
// On the desktop a file is saved where a file dialog says and opened from where one
// says; a name typed without its ending gets it.

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace lumetra {

namespace {
// A save dialog titled `title` for the files of `filter`, which adds `ending` to a
// name typed without one.
std::function<QString(const QString &)> saveDialog(QWidget *window, const char *title, std::function<QString()> filter,
                                                   QString ending)
{
    return [window, title, filter, ending](const QString &suggested) {
        QString path = QFileDialog::getSaveFileName(window, QCoreApplication::translate("Classroom", title), suggested,
                                                    filter());
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += ending;
        return path;
    };
}
} // namespace

platform::FileDialogs platform::fileDialogs(QWidget *window)
{
    const auto pngFilter = [] { return QCoreApplication::translate("Classroom", "PNG-Bild (*.png)"); };
    const auto caseFilter = [] { return QCoreApplication::translate("Classroom", "Lumetra-Fall (*.lumetra)"); };
    FileDialogs dialogs;
    dialogs.savePicture = saveDialog(window, QT_TRANSLATE_NOOP("Classroom", "Bild speichern"), pngFilter,
                                     QStringLiteral(".png"));
    dialogs.saveFigure = saveDialog(window, QT_TRANSLATE_NOOP("Classroom", "Abbildung speichern"), pngFilter,
                                    QStringLiteral(".png"));
    dialogs.saveCase = saveDialog(window, QT_TRANSLATE_NOOP("Classroom", "Fall speichern"), caseFilter,
                                  QStringLiteral(".lumetra"));
    dialogs.openCase = [window, caseFilter](const QString &folder) {
        return QFileDialog::getOpenFileName(window, QCoreApplication::translate("Classroom", "Fall öffnen"), folder,
                                            caseFilter());
    };
    return dialogs;
}

QString platform::keepFile(const FileToKeep &file, const QString &folder)
{
    const QString path = file.choosePath(QDir(folder).filePath(file.suggestedName));
    if (!path.isEmpty())
        file.write(path);
    return path;
}

void platform::openFile(QWidget *, const FileToOpen &file, const QString &folder)
{
    const QString path = file.choosePath(folder);
    if (!path.isEmpty())
        file.openPath(path);
}

} // namespace lumetra
