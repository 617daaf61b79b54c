// SPDX-License-Identifier: GPL-3.0-or-later
// On the desktop the picture is saved where a file dialog says, and the window
// is printed through the print dialog, by the print module loaded at the first print.

#include "classroom/classroom.h"

#include "window/form_didi.h"
#include "platform/printing.h"
#include "model/case_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

void ClassroomTools::setUpFileDialogs()
{
    QWidget *window = form_.widget();
    ChooseSavePath = [window](const QString &suggested) {
        QString path = QFileDialog::getSaveFileName(window, QCoreApplication::translate("Classroom", "Bild speichern"), suggested,
                                                    QCoreApplication::translate("Classroom", "PNG-Bild (*.png)"));
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".png");
        return path;
    };
    ChooseFigureSavePath = [window](const QString &suggested) {
        QString path = QFileDialog::getSaveFileName(window, QCoreApplication::translate("Classroom", "Abbildung speichern"),
                                                    suggested, QCoreApplication::translate("Classroom", "PNG-Bild (*.png)"));
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".png");
        return path;
    };
    const auto caseFilter = [] { return QCoreApplication::translate("Classroom", "Lumetra-Fall (*.lumetra)"); };
    ChooseCaseSavePath = [window, caseFilter](const QString &suggested) {
        QString path = QFileDialog::getSaveFileName(window, QCoreApplication::translate("Classroom", "Fall speichern"),
                                                    suggested, caseFilter());
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".lumetra");
        return path;
    };
    ChooseCaseOpenPath = [window, caseFilter](const QString &folder) {
        return QFileDialog::getOpenFileName(window, QCoreApplication::translate("Classroom", "Fall öffnen"), folder,
                                            caseFilter());
    };
}

void ClassroomTools::deliverCase(const lumetra::cases::Case &c, const QString &suggestedName)
{
    const QString path = ChooseCaseSavePath(QDir(caseFolder(lastCase_)).filePath(suggestedName));
    if (!path.isEmpty())
        writeCase(path, c);
}

void ClassroomTools::chooseCaseToOpen()
{
    const QString path = ChooseCaseOpenPath(caseFolder(lastCase_));
    if (!path.isEmpty())
        OpenCaseFrom(path);
}

void ClassroomTools::SavePicture()
{
    const QString path = ChooseSavePath(QDir(lastFolder_).filePath(SuggestedFileName()));
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    SavePictureTo(path);
}

void ClassroomTools::SaveFigure()
{
    const QString path = ChooseFigureSavePath(QDir(lastFolder_).filePath(SuggestedFigureFileName()));
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    SaveFigureTo(path);
}

void ClassroomTools::Print()
{
    QWidget *window = form_.widget();
    const PrintJob job{window, QFileInfo(SuggestedFileName()).completeBaseName(), SetUpPrinter,
                       [window](QPainter &page) { paintWindowFitted(page, window); }};
    printThroughModule(job);
}
