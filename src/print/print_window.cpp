// SPDX-License-Identifier: GPL-3.0-or-later
// The module that prints the window: the printer set up (by the print dialog),
// one landscape page painted.

#include "app/printing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT PrintOutcome lumetraPrintWindow(const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(job.documentName);
    if (job.setUpPrinter) {
        if (!job.setUpPrinter(printer))
            return PrintOutcome::Cancelled;
    } else {
        QPrintDialog dialog(&printer, job.window);
        dialog.setWindowTitle(QCoreApplication::translate("Classroom", "Drucken"));
        if (dialog.exec() != QDialog::Accepted)
            return PrintOutcome::Cancelled;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::PrinterFailed;
    job.paint(painter);
    painter.end();
    return PrintOutcome::Printed;
}
