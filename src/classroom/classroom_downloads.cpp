// SPDX-License-Identifier: GPL-3.0-or-later
// In the browser a file the program writes is a download: the picture and the
// figure as PNG under their suggested names, and printing as a one-page PDF of
// the window, which the browser shows and prints with its own print dialog.

#include "classroom/classroom.h"

#include "window/figure.h"
#include "window/form_didi.h"
#include "model/case_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>

// Nothing to choose beforehand: the browser asks where downloads go. The page's
// address makes the links.
void ClassroomTools::setUpFileDialogs()
{
    PageAddress = [] { return toolkit::PageAddress(); };
}

// A case saved is a download under the name from its title.
void ClassroomTools::deliverCase(const lumetra::cases::Case &c, const QString &suggestedName)
{
    toolkit::DeliverDownload(lumetra::cases::serializeCase(c), suggestedName);
}

// The browser's file picker; its file is read by the page and checked as a file is.
void ClassroomTools::chooseCaseToOpen()
{
    QWidget *window = form_.widget();
    QFileDialog::getOpenFileContent(QCoreApplication::translate("Classroom", "Lumetra-Fall (*.lumetra)"),
                                    [this, window](const QString &fileName, const QByteArray &content) {
                                        if (fileName.isEmpty())
                                            return; // nothing chosen
                                        window->activateWindow();
                                        OpenCaseBytes(content, fileName);
                                    });
}

namespace {
QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return png;
}
} // namespace

void ClassroomTools::SavePicture()
{
    toolkit::DeliverDownload(pngOf(form_.Image_Auge->Canvas().image()), SuggestedFileName());
}

void ClassroomTools::SaveFigure()
{
    toolkit::DeliverDownload(pngOf(figureImage(form_, FigureCaption())), SuggestedFigureFileName());
}

void ClassroomTools::Print()
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(300);
        writer.setTitle(QFileInfo(SuggestedFileName()).completeBaseName());
        QPainter painter(&writer);
        paintWindowFitted(painter, form_.widget());
    }
    toolkit::DeliverDownload(pdf, QFileInfo(SuggestedFileName()).completeBaseName() + QStringLiteral(".pdf"));
}
