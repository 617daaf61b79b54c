// SPDX-License-Identifier: GPL-3.0-or-later
// In the page printing gives a PDF download, which the browser shows and prints with
// its own print dialog.

#include "platform/printing.h"
#include "toolkit/form.h"

#include <QCoreApplication>

namespace lumetra {

void platform::print(const PrintJob &job)
{
    const QByteArray pdf = pdfOf(job);
    if (pdf.isEmpty()) {
        toolkit::ShowMessagePos(QCoreApplication::translate("Classroom", "Der Drucker ließ sich nicht ansprechen."), -1, -1);
        return;
    }
    toolkit::DeliverDownload(pdf, job.downloadName);
}

} // namespace lumetra
