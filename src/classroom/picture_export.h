// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture copied, saved and printed: the drawing as it stands, the whole window,
// and the figure (window/figure.h) with, where it is ticked, its caption line. On the
// desktop through file and print dialogs, in the page as downloads. None of it changes
// what the window shows or computes.

#include <QImage>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace lumetra {
class TFormDidi;

namespace classroom {

class PictureExport {
public:
    explicit PictureExport(TFormDidi &form);
    PictureExport(const PictureExport &) = delete;
    PictureExport &operator=(const PictureExport &) = delete;

    // Asks where to save the picture (a file dialog); an empty answer cancels.
    // A test puts an answer of its own in place of the dialog.
    std::function<QString(const QString &suggestedPath)> ChooseSavePath;
    // The same for the figure.
    std::function<QString(const QString &suggestedPath)> ChooseFigureSavePath;
    // Sets the printer up; false cancels. Empty (as it starts): the print dialog asks.
    // The worksheets are printed with it too (classroom/exercises_launcher.h).
    std::function<bool(QPrinter &printer)> SetUpPrinter;

    // "Myopie-Fernpunktstrahlen.png": the checked refraction and display mode.
    QString SuggestedFileName() const;
    // "Myopie-Fernpunktstrahlen-Abbildung.png": the same for the figure.
    QString SuggestedFigureFileName() const;

    void CopyPicture();
    void CopyWindow();
    void SavePicture();
    // Writes the picture as PNG through a temporary file that only a complete
    // write renames to `path`; a failure is reported in a message box.
    bool SavePictureTo(const QString &path);
    // "Abbildung kopieren" and "Abbildung speichern …": the figure (window/figure.h),
    // the drawing with its axis, infinity signs and marks on white, without the
    // controls; saved as SavePictureTo saves the picture.
    void CopyFigure();
    void SaveFigure();
    bool SaveFigureTo(const QString &path);
    // "Abbildung mit Bildunterschrift", an entry to tick in the picture's menu:
    // the figure gets a line with the situation's values under the drawing.
    void SetFigureCaption(bool on);
    bool FigureCaption() const;
    // The window on one landscape page.
    void Print();

private:
    TFormDidi &form_;
    // The folder of the picture or figure saved last, for the next dialog.
    QString lastFolder_;
    bool figureCaption_ = false;
};

// Paints the window as it stands, fitted to the painter's page and centred across it:
// the image windowImage gives at kPrintPixelRatio, so that the paper shows what the
// screen shows.
void paintWindowFitted(QPainter &painter, QWidget *window);
// The window as its widgets draw it, `pixelRatio` image pixels to a window pixel.
QImage windowImage(QWidget *window, double pixelRatio);
inline constexpr double kPrintPixelRatio = 3;

} // namespace classroom

} // namespace lumetra
