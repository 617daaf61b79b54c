// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The documents of a task set, for printing, each on its own: the worksheet a
// teacher hands out (a heading, each task with its number and kind, the question,
// a figure and the lines a student fills in, or the spectacles to tick), the short
// answers (each task's number and its results) and the worked solutions. Portrait
// pages with margins of 15 mm, in the language in use and the window font, a
// footer with the document and "Seite 1 von 3" on every page. No task breaks
// across pages.

#include "model/tasks.h"
#include "platform/printing.h"

#include <QByteArray>
#include <QImage>
#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace lumetra {

enum class WorksheetDocument {
    Tasks,           // "Arbeitsblatt": the tasks alone, no solution
    ShortAnswers,    // "Lösungen (kurz)": each task's results with their units, or the right spectacles
    WorkedSolutions, // "Lösungen (ausführlich)": formula, numbers put in, result, and the figure of the answer
};
inline constexpr WorksheetDocument kWorksheetDocuments[] = {
    WorksheetDocument::Tasks, WorksheetDocument::ShortAnswers, WorksheetDocument::WorkedSolutions};

// The situation whose figure a task shows on the worksheet: the eye as the question
// gives it, never what is asked. Where the task's own situation shows the answer
// (the far point asked, the range asked or the bar of the spectacles that work),
// the range display of the eye on no page: the eye alone on its axis, to draw on.
std::optional<lumetra::cases::Case> questionSituation(const lumetra::exercises::Task &task);

// The figure of each task on `document` (classroom/figure.h): on the worksheet that of
// questionSituation, in the worked solutions that of the task's situation, which
// shows the answer; none in the short answers, nor for a task without situation.
// Made in a hidden window of its own in the language in use and brought there
// through its handlers, as the cases do. No other window changes.
std::vector<QImage> worksheetFigures(const std::vector<lumetra::exercises::Task> &tasks,
                                     WorksheetDocument document);

// Paints `document` of set `number` onto the pages of `device`, on which `painter`
// is active; `figures` as worksheetFigures gives them for it. Returns the number
// of pages.
int paintWorksheet(QPainter &painter, QPagedPaintDevice &device, int number,
                   const std::vector<lumetra::exercises::Task> &tasks, const std::vector<QImage> &figures,
                   WorksheetDocument document);

// `document` as a print job (A4 portrait, no margins in a PDF), the figures made as
// worksheetFigures makes them once the pages are painted; its window and printer set-up
// are the caller's.
PrintJob worksheetPrintJob(int number, const std::vector<lumetra::exercises::Task> &tasks, WorksheetDocument document);
// `document` as a PDF: that job's pages.
QByteArray worksheetPdf(int number, const std::vector<lumetra::exercises::Task> &tasks, WorksheetDocument document);

// "Arbeitsblatt – Aufgabenblatt 4711", "Lösungen (kurz) – Aufgabenblatt 4711":
// the document's heading, its title, the print job's name and each page's footer.
QString worksheetDocumentTitle(int number, WorksheetDocument document);
// The name of the downloaded file, in the language in use and without umlauts:
// "Arbeitsblatt-4711.pdf", "Loesungen-4711.pdf", "Loesungen-ausfuehrlich-4711.pdf".
QString worksheetFileName(int number, WorksheetDocument document);
// The entry of "Arbeitsblatt drucken …"'s menu, with its mnemonic: "&Arbeitsblatt" …
QString worksheetMenuEntry(WorksheetDocument document);

// The menu of "Arbeitsblatt drucken …" in the exercises window `window`: the three
// documents, in the language in use, below the window's button (its object name
// "printWorksheet"; above it where the screen has no room below), the first entry active, so that the keyboard goes on where
// Alt+D left it. It pops up and returns at once (the browser cannot wait in a
// handler); `chosen` runs with the document picked, nothing when it is closed.
QMenu *popUpWorksheetMenu(QWidget *window, std::function<void(WorksheetDocument)> chosen);

} // namespace lumetra
