// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing: on the desktop through the print dialog, by a module of its own
// (lumetra-print) that the program loads at the first print, so that Qt's print
// support is neither loaded nor bound while the program starts (the program and the
// module share these declarations); in the page as a PDF download, which the browser
// shows and prints with its own print dialog.

#include <QPageLayout>
#include <QString>
#include <QMarginsF>
#include <functional>
#include <optional>
#include <utility>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace lumetra {

struct PrintJob {
    PrintJob() = default;
    // The window on one landscape page, as the printer's paper has it.
    PrintJob(QWidget *window, QString documentName, std::function<bool(QPrinter &printer)> setUpPrinter,
             std::function<void(QPainter &page)> paint)
        : window(window), documentName(std::move(documentName)), setUpPrinter(std::move(setUpPrinter)),
          paint(std::move(paint))
    {
    }

    QWidget *window = nullptr; // the print dialog's parent
    QString documentName;
    // The PDF's name where the page downloads it.
    QString downloadName;
    // Sets the printer up; false cancels. Empty: the print dialog asks.
    std::function<bool(QPrinter &printer)> setUpPrinter;
    // Paints what is printed onto the one page (the window).
    std::function<void(QPainter &page)> paint;
    // The orientation the printer starts with (the print dialog may change it).
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    // The paper the printer starts with; none given: the printer's own.
    QPageSize pageSize;
    // The margins of a PDF's pages, in points; none given: the PDF writer's own.
    std::optional<QMarginsF> pdfMargins;
    // Where given, paints every page instead of `paint`: a new page is begun by
    // the device's newPage(). The painter is active on the device.
    std::function<void(QPainter &painter, QPagedPaintDevice &device)> paintPages;
};

enum class PrintOutcome { Printed, Cancelled, PrinterFailed };

// The module's one entry point: the printer set up, the job painted.
using PrintWindowFunction = PrintOutcome (*)(const PrintJob &job);
inline constexpr char kPrintWindowSymbol[] = "lumetraPrintWindow";

// The print module's entry point, the module loaded at the first call from the
// program's own folders; nullptr when it is missing. (The desktop only.)
PrintWindowFunction printWindowFunction();

namespace platform {
// Prints `job`: on the desktop through the module (a missing module or a printer that
// fails is said in a message box); in the page as the download of pdfOf(job) under
// its download name.
void print(const PrintJob &job);
} // namespace platform

// The job painted on the pages of a PDF at 300 dots an inch, titled with its document
// name (empty where the PDF could not be painted).
QByteArray pdfOf(const PrintJob &job);

} // namespace lumetra
