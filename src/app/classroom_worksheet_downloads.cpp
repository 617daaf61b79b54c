// SPDX-License-Identifier: GPL-3.0-or-later
// "Arbeitsblatt drucken …" in the browser: the worksheet of the exercises' task
// set downloaded as a PDF ("Arbeitsblatt-4711.pdf"), which the browser shows and
// prints with its own print dialog.

#include "app/classroom.h"

#include "app/exercises_window.h"
#include "app/worksheet.h"

#include <QFileDialog>

void ClassroomTools::PrintWorksheet()
{
    if (!exercises_)
        return;
    const int number = exercises_->TaskSetNumber();
    QFileDialog::saveFileContent(worksheetPdf(number, exercises_->Tasks()), worksheetFileName(number));
}
