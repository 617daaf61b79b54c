// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/picture_export.h"

#include "window/figure.h"
#include "window/form_didi.h"
#include "model/case_file.h"
#include "platform/files.h"
#include "platform/printing.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>

namespace lumetra {

using namespace toolkit;

namespace classroom {

namespace {
// Why a file could not be written, in the user's words; the system's own
// message follows in brackets.
QString saveFailureReason(const QSaveFile &file, qint64 bytes)
{
    if (lumetra::cases::diskTooFullFor(file.fileName(), bytes, file.error()))
        return lumetra::cases::notEnoughSpace();
    QString reason;
    switch (file.error()) {
    case QFileDevice::OpenError:
        reason = QCoreApplication::translate("Classroom", "Die Datei lässt sich dort nicht anlegen (Ordner schreibgeschützt oder nicht vorhanden).");
        break;
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        reason = QCoreApplication::translate("Classroom", "Die Datei ließ sich nicht vollständig schreiben (Datenträger voll oder schreibgeschützt?).");
        break;
    case QFileDevice::RenameError:
        reason = QCoreApplication::translate("Classroom", "Die Datei ließ sich nicht unter diesem Namen ablegen.");
        break;
    default:
        reason = QCoreApplication::translate("Classroom", "Die Datei ließ sich nicht schreiben.");
        break;
    }
    if (!file.errorString().isEmpty())
        reason += QStringLiteral(" (%1)").arg(file.errorString());
    return reason;
}
} // namespace

PictureExport::PictureExport(TFormDidi &form) : form_(form)
{
    // The save dialogs, where the platform has them.
    const platform::FileDialogs dialogs = platform::fileDialogs(form_.widget());
    ChooseSavePath = dialogs.savePicture;
    ChooseFigureSavePath = dialogs.saveFigure;

    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    lastFolder_ = QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString PictureExport::SuggestedFileName() const
{
    QString refraction;
    for (const TRadioButton *rb : {form_.rb_emm, form_.rb_Myo, form_.rb_Hyp})
        if (rb->Checked())
            refraction = rb->Caption();
    QString mode;
    for (const TRadioButton *rb :
         {form_.rb_ohneStrahl, form_.rb_APstrahl, form_.rb_FPstrahl, form_.rb_Korr, form_.rb_Didi})
        if (rb->Checked())
            mode = rb->Caption();
    // The ranges show the eye of the prescription, whatever refraction the eye view
    // had, and the spectacles of the page shown.
    QString spectacles;
    if (form_.rb_Didi->Checked()) {
        refraction = (form_.sph < 0 ? form_.rb_Myo : form_.sph > 0 ? form_.rb_Hyp : form_.rb_emm)->Caption();
        const TPageControl *pages = form_.PageControl_akkogebiete;
        if (pages->Visible() && pages->ActivePageIndex() > 0)
            spectacles = pages->Pages(pages->ActivePageIndex())->Caption().remove(QLatin1Char('.'));
    }
    QStringList parts;
    for (const QString &p : {refraction, mode, spectacles})
        if (!p.isEmpty())
            parts << p.simplified().replace(QLatin1Char(' '), QLatin1Char('-'));
    return (parts.isEmpty() ? QStringLiteral("Lumetra") : parts.join(QLatin1Char('-'))) + QStringLiteral(".png");
}

QString PictureExport::SuggestedFigureFileName() const
{
    return QFileInfo(SuggestedFileName()).completeBaseName() + QLatin1Char('-')
           + QCoreApplication::translate("Classroom", "Abbildung") + QStringLiteral(".png");
}

// A clipboard that takes no picture (a browser on a page that may not write one) is
// named, with `wayOut`, the way the picture goes out all the same.
static bool clipboardTakesPictures(const QString &wayOut)
{
    if (toolkit::ClipboardTakesPictures())
        return true;
    toolkit::ShowMessagePos(wayOut, -1, -1);
    return false;
}

static bool clipboardTakesPictures()
{
    return clipboardTakesPictures(QCoreApplication::translate(
        "Classroom", "Dieser Browser lässt kein Bild in die Zwischenablage.\n"
                     "„Bild speichern …“ lädt das Bild herunter."));
}

static bool clipboardTakesFigures()
{
    return clipboardTakesPictures(QCoreApplication::translate(
        "Classroom", "Dieser Browser lässt kein Bild in die Zwischenablage.\n"
                     "„Abbildung speichern …“ lädt die Abbildung herunter."));
}

void PictureExport::CopyPicture()
{
    if (clipboardTakesPictures())
        QGuiApplication::clipboard()->setImage(form_.Image_Auge->Canvas().image());
}

void PictureExport::CopyWindow()
{
    if (clipboardTakesPictures())
        QGuiApplication::clipboard()->setPixmap(form_.widget()->grab());
}

void PictureExport::CopyFigure()
{
    if (clipboardTakesFigures())
        QGuiApplication::clipboard()->setImage(figureImage(form_, FigureCaption()));
}

// Writes `image` as PNG through a temporary file that only a complete write renames
// to `path`; a failure is reported with `failure` ("… konnte nicht gespeichert
// werden:\n%1\n\n%2", the path and the reason).
static QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return png;
}

static bool writePng(const QString &path, const QImage &image, const QString &failure)
{
    // Encoded first, so that the size the disk must take is known.
    const QByteArray png = pngOf(image);
    QSaveFile file(path); // writes to a temporary file beside `path`
    // A full disk shows only as an error of the file: even commit() may report
    // success, so the file is flushed and asked first.
    const bool written = !png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.flush()
                         && file.error() == QFileDevice::NoError && file.commit();
    if (!written) {
        const QString reason = saveFailureReason(file, png.size());
        file.cancelWriting(); // the temporary file goes; nothing is left under `path`
        ShowMessagePos(failure.arg(QDir::toNativeSeparators(path), reason), -1, -1);
    }
    return written;
}

bool PictureExport::SavePictureTo(const QString &path)
{
    return writePng(path, form_.Image_Auge->Canvas().image(),
                    QCoreApplication::translate("Classroom", "Das Bild konnte nicht gespeichert werden:\n%1\n\n%2"));
}

bool PictureExport::SaveFigureTo(const QString &path)
{
    return writePng(path, figureImage(form_, FigureCaption()),
                    QCoreApplication::translate("Classroom", "Die Abbildung konnte nicht gespeichert werden:\n%1\n\n%2"));
}

// On the desktop where a file dialog says, in the page as a download.
void PictureExport::SavePicture()
{
    const QString path = platform::keepFile(
        {SuggestedFileName(), ChooseSavePath, [this](const QString &to) { return SavePictureTo(to); },
         [this] { return pngOf(form_.Image_Auge->Canvas().image()); }},
        lastFolder_);
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
}

void PictureExport::SaveFigure()
{
    const QString path = platform::keepFile(
        {SuggestedFigureFileName(), ChooseFigureSavePath, [this](const QString &to) { return SaveFigureTo(to); },
         [this] { return pngOf(figureImage(form_, FigureCaption())); }},
        lastFolder_);
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
}

// The window on one landscape page: through the print dialog on the desktop, as a PDF
// download in the page.
void PictureExport::Print()
{
    QWidget *window = form_.widget();
    PrintJob job{window, QFileInfo(SuggestedFileName()).completeBaseName(), SetUpPrinter,
                 [window](QPainter &page) { paintWindowFitted(page, window); }};
    job.downloadName = job.documentName + QStringLiteral(".pdf");
    platform::print(job);
}

void PictureExport::SetFigureCaption(bool on)
{
    figureCaption_ = on;
}

bool PictureExport::FigureCaption() const
{
    return figureCaption_;
}

QImage windowImage(QWidget *window, double pixelRatio)
{
    QImage image(window->size() * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(window->palette().color(QPalette::Window));
    window->render(&image);
    return image;
}

void paintWindowFitted(QPainter &painter, QWidget *window)
{
    // The window as it stands, with its values, as large as the page allows. It
    // goes onto the page as the window's own image: drawn by the widgets straight
    // into a PDF or a printer, the face of the chosen tab of the range pages came
    // out taller than on the screen and covered the top line of its page. Three
    // image pixels to a window pixel keep the captions sharp on paper, and the
    // image goes in without loss, the drawing surface's lines as on the screen.
    const QRect page = painter.viewport();
    const double fit = std::min(page.width() / double(window->width()), page.height() / double(window->height()));
    const QImage image = windowImage(window, kPrintPixelRatio);
    painter.save();
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.drawImage(QRectF((page.width() - window->width() * fit) / 2, 0, window->width() * fit,
                             window->height() * fit),
                      image);
    painter.restore();
}

} // namespace classroom

} // namespace lumetra
