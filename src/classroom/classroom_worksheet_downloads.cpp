// SPDX-License-Identifier: GPL-3.0-or-later
// "Arbeitsblatt drucken …" in the browser: a menu of the task set's documents; the
// one chosen is downloaded on its own as a PDF ("Arbeitsblatt-4711.pdf",
// "Loesungen-4711.pdf", "Loesungen-ausfuehrlich-4711.pdf"; in English
// "Worksheet-4711.pdf" …), which the browser shows and prints with its own print dialog.

#include "classroom/classroom.h"

#include "exercises/exercises_window.h"
#include "exercises/worksheet.h"

#include "toolkit/form.h"

void ClassroomTools::PrintWorksheet()
{
    // A graded sitting without answer keys prints nothing: every sheet names its set.
    if (!exercises_ || !exercises_->SetMayBeNamed())
        return;
    popUpWorksheetMenu(exercises_, [this](WorksheetDocument document) {
        if (!exercises_)
            return;
        const int number = exercises_->TaskSetNumber();
        toolkit::DeliverDownload(worksheetPdf(number, exercises_->Tasks(), document),
                                     worksheetFileName(number, document));
    });
}
