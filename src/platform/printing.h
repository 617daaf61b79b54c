// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing lives in a module of its own (lumetra-print), which the program loads at
// the first print: Qt's print support is then neither loaded nor bound while the
// program starts. The program and the module share these declarations.

#include <QPageLayout>
#include <QString>
#include <functional>
#include <utility>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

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
    // Sets the printer up; false cancels. Empty: the print dialog asks.
    std::function<bool(QPrinter &printer)> setUpPrinter;
    // Paints what is printed onto the one page (the window).
    std::function<void(QPainter &page)> paint;
    // The orientation the printer starts with (the print dialog may change it).
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    // The paper the printer starts with; none given: the printer's own.
    QPageSize pageSize;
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
// Prints `job` through the module; a missing module or a printer that fails is
// said in a message box. (The desktop only.)
void printThroughModule(const PrintJob &job);
