// SPDX-License-Identifier: GPL-3.0-or-later
// "Arbeitsblatt drucken …" on the desktop: the worksheet of the exercises' task
// set printed through the print dialog by the print module, on A4 portrait pages.

#include "app/classroom.h"

#include "app/exercises_window.h"
#include "app/printing.h"
#include "app/worksheet.h"
#include "app/form_didi.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

void ClassroomTools::PrintWorksheet()
{
    if (!exercises_)
        return;
    const int number = exercises_->TaskSetNumber();
    const std::vector<lumetra::exercises::Task> tasks = exercises_->Tasks();
    PrintJob job;
    job.window = exercises_;
    job.documentName = worksheetTitle(number);
    job.setUpPrinter = SetUpPrinter;
    job.orientation = QPageLayout::Portrait;
    job.pageSize = QPageSize(QPageSize::A4);
    // The figures are made once the printer is set up: a cancelled print costs nothing.
    job.paintPages = [number, &tasks](QPainter &painter, QPagedPaintDevice &device) {
        paintWorksheet(painter, device, number, tasks, worksheetFigures(tasks));
    };
    printThroughModule(job);
}
