// SPDX-License-Identifier: GPL-3.0-or-later
// The module that prints: the printer set up (by the print dialog), then the job
// painted, the window on one landscape page, a worksheet on as many portrait
// pages as it takes.

#include "platform/printing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace lumetra {

extern "C" Q_DECL_EXPORT PrintOutcome lumetraPrintWindow(const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    if (job.pageSize.isValid())
        printer.setPageSize(job.pageSize);
    printer.setPageOrientation(job.orientation);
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
    if (job.paintPages)
        job.paintPages(painter, printer);
    else
        job.paint(painter);
    painter.end();
    return PrintOutcome::Printed;
}

} // namespace lumetra
