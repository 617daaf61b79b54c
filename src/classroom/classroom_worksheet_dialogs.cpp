// SPDX-License-Identifier: GPL-3.0-or-later
// "Arbeitsblatt drucken …" on the desktop: a menu of the task set's documents (the
// worksheet, the short answers, the worked solutions); the one chosen is printed
// on its own through the print dialog by the print module, on A4 portrait pages.

#include "classroom/classroom.h"

#include "exercises/exercises_window.h"
#include "platform/printing.h"
#include "exercises/worksheet.h"
#include "window/form_didi.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

void ClassroomTools::PrintWorksheet()
{
    // A graded sitting without answer keys prints nothing: every sheet names its set.
    if (!exercises_ || !exercises_->SetMayBeNamed())
        return;
    popUpWorksheetMenu(exercises_, [this](WorksheetDocument document) {
        if (!exercises_)
            return;
        const int number = exercises_->TaskSetNumber();
        const std::vector<lumetra::exercises::Task> tasks = exercises_->Tasks();
        PrintJob job;
        job.window = exercises_;
        job.documentName = worksheetDocumentTitle(number, document);
        job.setUpPrinter = SetUpPrinter;
        job.orientation = QPageLayout::Portrait;
        job.pageSize = QPageSize(QPageSize::A4);
        // The figures are made once the printer is set up: a cancelled print costs nothing.
        job.paintPages = [number, &tasks, document](QPainter &painter, QPagedPaintDevice &device) {
            paintWorksheet(painter, device, number, tasks, worksheetFigures(tasks, document), document);
        };
        printThroughModule(job);
    });
}
