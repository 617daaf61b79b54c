// SPDX-License-Identifier: GPL-3.0-or-later
// On the desktop the picture is saved where a file dialog says, and the window
// is printed through the print dialog.

#include "app/classroom.h"

#include "app/form_didi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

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
    SetUpPrinter = [window](QPrinter &printer) {
        QPrintDialog dialog(&printer, window);
        dialog.setWindowTitle(QCoreApplication::translate("Classroom", "Drucken"));
        return dialog.exec() == QDialog::Accepted;
    };
}

void ClassroomTools::SavePicture()
{
    const QString path = ChooseSavePath(QDir(lastFolder_).filePath(SuggestedFileName()));
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    SavePictureTo(path);
}

void ClassroomTools::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QFileInfo(SuggestedFileName()).completeBaseName());
    if (!SetUpPrinter(printer))
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowMessagePos(QCoreApplication::translate("Classroom", "Der Drucker ließ sich nicht ansprechen."), -1, -1);
        return;
    }
    paintWindowFitted(painter, form_.widget());
    painter.end();
}
