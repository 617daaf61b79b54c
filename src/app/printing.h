// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing the window lives in a module of its own (lumetra-print), which the program
// loads at the first print: Qt's print support is then neither loaded nor bound while
// the program starts. The program and the module share these declarations.

#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

struct PrintJob {
    QWidget *window = nullptr; // the print dialog's parent
    QString documentName;
    // Sets the printer up; false cancels. Empty: the print dialog asks.
    std::function<bool(QPrinter &printer)> setUpPrinter;
    // Paints what is printed onto the page.
    std::function<void(QPainter &page)> paint;
};

enum class PrintOutcome { Printed, Cancelled, PrinterFailed };

// One landscape page; the module's one entry point.
using PrintWindowFunction = PrintOutcome (*)(const PrintJob &job);
inline constexpr char kPrintWindowSymbol[] = "lumetraPrintWindow";
