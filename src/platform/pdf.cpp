// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace lumetra {

// Paints the job through a PDF writer into a byte array held in memory, by `paintPages` where
// given, else by `paint`.
QByteArray pdfOf(const PrintJob &job)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(job.pageSize.isValid() ? job.pageSize : QPageSize(QPageSize::A4));
        writer.setPageOrientation(job.orientation);
        if (job.pdfMargins)
            writer.setPageMargins(*job.pdfMargins);
        writer.setResolution(300);
        writer.setTitle(job.documentName);
        writer.setCreator(QStringLiteral("Lumetra"));
        QPainter painter;
        // An empty result is how the page's print() learns of the failure and shows its message.
        if (!painter.begin(&writer))
            return {};
        if (job.paintPages)
            job.paintPages(painter, writer);
        else
            job.paint(painter);
        // Ending the painter writes the document's end into the buffer, so it comes before `pdf`
        // is returned.
        painter.end();
    }
    return pdf;
}

} // namespace lumetra
