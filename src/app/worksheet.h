// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet of a task set, for printing: a heading, each task with its number
// and kind, the question, the figure of its situation and the lines a student
// fills in (or the spectacles to tick); then, from a new page on, the worked
// solutions. Portrait pages with margins of 15 mm, in the language in use and the
// window font, a footer with the set and "Seite 1 von 3" on every page. No task
// breaks across pages.

#include "exercises/tasks.h"

#include <QByteArray>
#include <QImage>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// The figure of each task's situation (app/figure.h), made in a hidden window of
// its own in the language in use and brought there through its handlers, as the
// cases do; a null image for a task without situation. No other window changes.
std::vector<QImage> worksheetFigures(const std::vector<lumetra::exercises::Task> &tasks);

// Paints the worksheet of set `number` onto the pages of `device`, on which
// `painter` is active; `figures` as worksheetFigures gives them. Returns the
// number of pages.
int paintWorksheet(QPainter &painter, QPagedPaintDevice &device, int number,
                   const std::vector<lumetra::exercises::Task> &tasks, const std::vector<QImage> &figures);

// The worksheet as a PDF document (A4 portrait), the tasks' figures made as
// worksheetFigures makes them.
QByteArray worksheetPdf(int number, const std::vector<lumetra::exercises::Task> &tasks);

// "Aufgabenblatt 4711": the document's title, and the file's name ("Arbeitsblatt-4711.pdf").
QString worksheetTitle(int number);
QString worksheetFileName(int number);
