// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of a task set laid out in blocks (the heading, then each task, each
// short answer or each worked solution) that are measured first and then placed: a
// block that does not fit the rest of a page begins the next. Measuring and
// painting go through the same code, so that what was measured is what is painted.

#include "exercises/worksheet.h"

#include "window/figure.h"
#include "window/form_didi.h"
#include "toolkit/language.h"
#include "window/window_case.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QMenu>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <functional>

namespace lumetra {

using namespace lumetra::exercises;

std::optional<lumetra::cases::Case> questionSituation(const Task &task)
{
    if (!task.situation)
        return std::nullopt;
    switch (task.kind) {
    case TaskKind::LensPower:          // the eye, its far point and the lens at e: all given; S' is nowhere
    case TaskKind::FarPointRefraction: // R where the question puts it
        return task.situation;
    case TaskKind::FarPointDistance: // R marked where it lies: the point asked
    case TaskKind::ClearRange:       // the bar of the range asked
    case TaskKind::SpectacleChoice:  // the bar of the first spectacles that work
    case TaskKind::AgeAmplitude:     // the uncorrected range, which ends at the near point 1 / ΔAmax
        break;
    }
    lumetra::cases::Case eye = *task.situation;
    eye.displayMode = lumetra::cases::DisplayMode::Ranges;
    eye.rangePage = lumetra::cases::RangePage::None;
    return eye;
}

std::vector<QImage> worksheetFigures(const std::vector<Task> &tasks, WorksheetDocument document)
{
    std::vector<std::optional<lumetra::cases::Case>> situations(tasks.size());
    if (document != WorksheetDocument::ShortAnswers)
        for (std::size_t i = 0; i < tasks.size(); ++i)
            situations[i] = document == WorksheetDocument::Tasks ? questionSituation(tasks[i]) : tasks[i].situation;
    std::vector<QImage> figures(tasks.size());
    if (std::none_of(situations.begin(), situations.end(), [](const auto &s) { return s.has_value(); }))
        return figures;
    // The hidden window's messages (its start message) are for no one.
    struct Silence {
        toolkit::MessagePresenter shown = toolkit::SetMessagePresenter([](const QString &) {});
        ~Silence() { toolkit::SetMessagePresenter(shown); }
    } silence;
    TFormDidi hidden;
    hidden.FormShow(); // what showing does before the window appears, without showing it
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (!situations[i])
            continue;
        lumetra::cases::applyCase(hidden, *situations[i]);
        figures[i] = figureImage(hidden);
    }
    return figures;
}

QString worksheetDocumentTitle(int number, WorksheetDocument document)
{
    switch (document) {
    case WorksheetDocument::Tasks:
        return QCoreApplication::translate("Worksheet", "Arbeitsblatt – Aufgabenblatt %1").arg(number);
    case WorksheetDocument::ShortAnswers:
        return QCoreApplication::translate("Worksheet", "Lösungen (kurz) – Aufgabenblatt %1").arg(number);
    case WorksheetDocument::WorkedSolutions:
        return QCoreApplication::translate("Worksheet", "Lösungen (ausführlich) – Aufgabenblatt %1").arg(number);
    }
    return QString();
}

QString worksheetFileName(int number, WorksheetDocument document)
{
    switch (document) {
    case WorksheetDocument::Tasks:
        return QCoreApplication::translate("Worksheet", "Arbeitsblatt-%1.pdf").arg(number);
    case WorksheetDocument::ShortAnswers:
        return QCoreApplication::translate("Worksheet", "Loesungen-%1.pdf").arg(number);
    case WorksheetDocument::WorkedSolutions:
        return QCoreApplication::translate("Worksheet", "Loesungen-ausfuehrlich-%1.pdf").arg(number);
    }
    return QStringLiteral("Lumetra-%1.pdf").arg(number);
}

QString worksheetMenuEntry(WorksheetDocument document)
{
    switch (document) {
    case WorksheetDocument::Tasks: return QCoreApplication::translate("Worksheet", "&Arbeitsblatt");
    case WorksheetDocument::ShortAnswers: return QCoreApplication::translate("Worksheet", "Lösungen (&kurz)");
    case WorksheetDocument::WorkedSolutions: return QCoreApplication::translate("Worksheet", "Lösungen (aus&führlich)");
    }
    return QString();
}

QMenu *popUpWorksheetMenu(QWidget *window, std::function<void(WorksheetDocument)> chosen)
{
    QWidget *below = window->findChild<QWidget *>(QStringLiteral("printWorksheet"));
    if (!below)
        below = window->focusWidget() ? window->focusWidget() : window;
    auto *menu = new QMenu(window);
    menu->setFont(window->font());
    menu->setAccessibleName(QCoreApplication::translate("Worksheet", "Was drucken?"));
    for (const WorksheetDocument document : kWorksheetDocuments) {
        QAction *entry = menu->addAction(worksheetMenuEntry(document));
        QObject::connect(entry, &QAction::triggered, menu, [chosen, document] { chosen(document); });
    }
    // Gone once closed; a choice runs before that, while the menu is hidden.
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // Below the button; above it where the screen has no room below (the exercises
    // window stands in the screen's lower corner when the main window fills the width).
    QPoint at = below->mapToGlobal(QPoint(0, below->height()));
    if (const QScreen *screen = below->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() + menu->sizeHint().height() > room.bottom() + 1)
            at = below->mapToGlobal(QPoint(0, -menu->sizeHint().height()));
    }
    menu->popup(at);
    menu->setActiveAction(menu->actions().value(0));
    return menu;
}

namespace {

constexpr double kMargin_mm = 15;
constexpr double kFooter_mm = 10;     // the footer's room at the foot of the body
constexpr double kBlockGap_mm = 7;    // between two tasks
constexpr double kAnswerGap_mm = 3;   // between two short answers
constexpr double kFigureWidth = 0.8;  // the figure's share of the text width
// In the worked solutions, under the lines: as wide as on the worksheet, so that
// the labels of the distance scale stand 2 mm high on paper there too.
constexpr double kAnswerFigureWidth = kFigureWidth;
constexpr double kAnswerLine_mm = 30; // the line a number is written on

QFont windowFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The page: the body between the margins, in the painter's coordinates (the
// device's printable area), where the blocks go; measuring or painting.
class Sheet {
public:
    Sheet(QPainter &painter, const QPagedPaintDevice &device) : painter_(painter)
    {
        const int dpi = device.logicalDpiX();
        pixelsPerMm_ = dpi / 25.4;
        const QPageLayout layout = device.pageLayout();
        const QRect full = layout.fullRectPixels(dpi);
        const QRect printable = layout.paintRectPixels(dpi);
        const double m = mm(kMargin_mm);
        // The margins from the paper's edge, within what the printer can reach.
        page_ = QRectF(full).adjusted(m, m, -m, -m).translated(-printable.topLeft())
                    & QRectF(0, 0, device.width(), device.height());
        body_ = page_.adjusted(0, 0, 0, -mm(kFooter_mm));
    }

    double mm(double v) const { return v * pixelsPerMm_; }
    const QRectF &body() const { return body_; }
    const QRectF &page() const { return page_; }
    QPainter &painter() { return painter_; }
    bool painting = false;

    // `text` set in `font`, wrapped to `width` (the body's from `left` on), from
    // `top`; returns its height.
    double text(const QString &text, const QFont &font, double top, double left = -1, double width = -1,
                int flags = Qt::AlignLeft)
    {
        if (left < 0)
            left = body_.left();
        if (width < 0)
            width = body_.right() - left;
        painter_.setFont(font);
        const int f = flags | Qt::TextWordWrap;
        const QRectF bounds = painter_.boundingRect(QRectF(left, top, width, body_.height()), f, text);
        if (painting)
            painter_.drawText(QRectF(left, top, width, bounds.height()), f, text);
        return bounds.height();
    }
    double textWidth(const QString &text, const QFont &font)
    {
        painter_.setFont(font);
        return painter_.boundingRect(QRectF(0, 0, body_.width(), body_.height()), Qt::AlignLeft, text).width();
    }
    void line(QPointF from, QPointF to, double width_mm, const QColor &colour = Qt::black)
    {
        if (!painting)
            return;
        painter_.setPen(QPen(colour, mm(width_mm), Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(from, to);
        painter_.setPen(Qt::black);
    }
    void box(const QRectF &r, double width_mm)
    {
        if (!painting)
            return;
        painter_.setPen(QPen(Qt::black, mm(width_mm)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(r);
        painter_.setPen(Qt::black);
    }

private:
    QPainter &painter_;
    double pixelsPerMm_ = 1;
    QRectF page_, body_;
};

// A block paints itself (or measures, as the sheet says) from `top` and returns its height.
struct Block {
    std::function<double(Sheet &, double top)> paint;
};

QString taskTitle(int index, const Task &task)
{
    return QCoreApplication::translate("Worksheet", "Aufgabe %1: %2").arg(index + 1).arg(kindName(task.kind));
}

double heading(Sheet &s, double top, int number, const std::vector<Task> &tasks, WorksheetDocument document)
{
    double y = top;
    y += s.text(worksheetDocumentTitle(number, document), windowFont(16, true), y);
    // A set of some kinds only says which: the number alone gives the set of every kind.
    TaskKinds kinds = 0;
    for (const Task &t : tasks)
        kinds |= 1u << int(t.kind);
    if (kinds && kinds != kAllTaskKinds) {
        y += s.mm(1);
        y += s.text(QCoreApplication::translate("Worksheet", "Nur diese Aufgabenarten: %1").arg(kindNames(kinds)), windowFont(10), y);
    }
    if (document != WorksheetDocument::Tasks)
        return y - top;
    y += s.mm(4);
    // Where the student writes a name and the date.
    const QFont font = windowFont(10);
    const QString fields[] = {QCoreApplication::translate("Worksheet", "Name:"),
                              QCoreApplication::translate("Worksheet", "Datum:")};
    const double widths[] = {0.6, 0.4};
    double x = s.body().left();
    double height = 0;
    for (int i = 0; i < 2; ++i) {
        const double h = s.text(fields[i], font, y, x, s.textWidth(fields[i], font) + 1);
        const double lineFrom = x + s.textWidth(fields[i], font) + s.mm(2);
        const double lineTo = x + s.body().width() * widths[i] - s.mm(6);
        s.line({lineFrom, y + h * 0.8}, {lineTo, y + h * 0.8}, 0.25);
        x += s.body().width() * widths[i];
        height = std::max(height, h);
    }
    return y + height - top;
}

// A figure `widthShare` of the body wide, centred, in a thin frame.
double figureBlock(Sheet &s, double top, const QImage &figure, double widthShare)
{
    const double width = s.body().width() * widthShare;
    const QRectF place(s.body().left() + (s.body().width() - width) / 2, top, width,
                       width * figure.height() / figure.width());
    if (s.painting)
        s.painter().drawImage(place, figure);
    s.box(place, 0.2);
    return place.height();
}

// The task as the student fills it in.
double taskBlock(Sheet &s, double top, int index, const Task &task, const QImage &figure, QChar separator)
{
    double y = top;
    y += s.text(taskTitle(index, task), windowFont(11, true), y);
    y += s.mm(1);
    y += s.text(question(task, separator), windowFont(10), y);
    if (!figure.isNull()) {
        y += s.mm(3);
        y += figureBlock(s, y, figure, kFigureWidth);
    }
    y += s.mm(4);
    const QFont font = windowFont(10);
    if (task.kind == TaskKind::SpectacleChoice) {
        // The six spectacles in two rows of three, each with a square to tick.
        const double column = s.body().width() / 3;
        const double square = s.mm(3.5);
        double rowHeight = 0;
        for (std::size_t i = 0; i < std::size(kSpectacleChoices); ++i) {
            const double x = s.body().left() + column * double(i % 3);
            const double rowTop = y + double(i / 3) * s.mm(8);
            const double h = s.text(spectaclesName(kSpectacleChoices[i]), font, rowTop, x + square + s.mm(2.5),
                                    column - square - s.mm(3));
            s.box(QRectF(x, rowTop + (h - square) / 2, square, square), 0.3);
            rowHeight = std::max(rowHeight, h);
        }
        y += s.mm(8) + rowHeight;
    } else {
        // "S' = ________ dpt", up to three a row.
        const double column = s.body().width() / 3;
        double rowHeight = 0;
        for (std::size_t i = 0; i < task.answers.size(); ++i) {
            const NumberAnswer &answer = task.answers[i];
            double x = s.body().left() + column * double(i % 3);
            const double rowTop = y + double(i / 3) * s.mm(10);
            const QString symbol = QCoreApplication::translate("Exercises", answer.symbol) + QStringLiteral(" =");
            const double h = s.text(symbol, font, rowTop, x, s.textWidth(symbol, font) + 1);
            x += s.textWidth(symbol, font) + s.mm(2);
            s.line({x, rowTop + h * 0.8}, {x + s.mm(kAnswerLine_mm), rowTop + h * 0.8}, 0.25);
            x += s.mm(kAnswerLine_mm) + s.mm(1.5);
            const QString unit = unitName(answer.unit);
            s.text(unit, font, rowTop, x, s.textWidth(unit, font) + 1);
            rowHeight = std::max(rowHeight, h);
        }
        if (!task.answers.empty())
            y += double((task.answers.size() - 1) / 3) * s.mm(10) + rowHeight;
    }
    return y - top;
}

// "Aufgabe 3" and the task's results ("aR = −0,50 m, aP = −0,29 m"; "Bifokalbrille,
// Trifokalbrille"), as the task itself has them.
double shortAnswerBlock(Sheet &s, double top, int index, const Task &task, QChar separator)
{
    QStringList results;
    for (const NumberAnswer &a : task.answers)
        results << QStringLiteral("%1 = %2 %3").arg(QCoreApplication::translate("Exercises", a.symbol),
                                                   formatNumber(a.exact, a.decimals, separator), unitName(a.unit));
    for (const Spectacles choice : task.rightChoices)
        results << spectaclesName(choice);
    const QFont label = windowFont(10, true);
    const QString number = QCoreApplication::translate("Worksheet", "Aufgabe %1").arg(index + 1);
    // The answers in a column of their own, for the widest number of a set.
    const double column =
        s.textWidth(QCoreApplication::translate("Worksheet", "Aufgabe %1").arg(kTasksPerSet), label) + s.mm(5);
    const double left = s.body().left() + column;
    const double h = s.text(number, label, top, s.body().left(), column);
    double y = top;
    y += s.text(results.join(QStringLiteral(", ")), windowFont(11), y, left);
    y += s.text(kindName(task.kind), windowFont(8.5), y, left);
    return std::max(h, y - top);
}

// The task's worked solution, line by line, and the figure that shows its answer.
double solutionBlock(Sheet &s, double top, int index, const Task &task, const QImage &figure, QChar separator)
{
    double y = top;
    y += s.text(taskTitle(index, task), windowFont(11, true), y);
    y += s.mm(1);
    for (const QString &line : solution(task, separator))
        y += s.text(line, windowFont(10), y, s.body().left() + s.mm(4));
    if (!figure.isNull()) {
        y += s.mm(2);
        y += figureBlock(s, y, figure, kAnswerFigureWidth);
    }
    return y - top;
}

void footer(Sheet &s, int number, WorksheetDocument document, int page, int pages)
{
    const double top = s.body().bottom() + s.mm(4);
    s.line({s.page().left(), top}, {s.page().right(), top}, 0.2, Qt::darkGray);
    const QFont font = windowFont(8);
    s.text(worksheetDocumentTitle(number, document), font, top + s.mm(1), s.page().left(), s.page().width() * 0.7);
    s.text(QCoreApplication::translate("Worksheet", "Seite %1 von %2").arg(page).arg(pages), font, top + s.mm(1),
           s.page().left() + s.page().width() * 0.7, s.page().width() * 0.3, Qt::AlignRight);
}

} // namespace

int paintWorksheet(QPainter &painter, QPagedPaintDevice &device, int number, const std::vector<Task> &tasks,
                   const std::vector<QImage> &figures, WorksheetDocument document)
{
    const QChar separator = DecimalSeparatorOf(CurrentLanguage());
    // The figures are line drawings: kept pixel for pixel, not as JPEG.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::LosslessImageRendering);
    painter.setPen(Qt::black);
    Sheet sheet(painter, device);

    std::vector<Block> blocks;
    blocks.push_back({[number, &tasks, document](Sheet &s, double top) { return heading(s, top, number, tasks, document); }});
    double gap_mm = kBlockGap_mm;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const QImage figure = i < figures.size() ? figures[i] : QImage();
        switch (document) {
        case WorksheetDocument::Tasks:
            blocks.push_back({[&tasks, i, figure, separator](Sheet &s, double top) {
                return taskBlock(s, top, int(i), tasks[i], figure, separator);
            }});
            break;
        case WorksheetDocument::ShortAnswers:
            gap_mm = kAnswerGap_mm;
            blocks.push_back({[&tasks, i, separator](Sheet &s, double top) {
                return shortAnswerBlock(s, top, int(i), tasks[i], separator);
            }});
            break;
        case WorksheetDocument::WorkedSolutions:
            blocks.push_back({[&tasks, i, figure, separator](Sheet &s, double top) {
                return solutionBlock(s, top, int(i), tasks[i], figure, separator);
            }});
            break;
        }
    }

    // Measured, then placed: the page and the top of every block.
    struct Place {
        int page;
        double top;
    };
    std::vector<Place> places;
    int page = 0;
    double y = sheet.body().top();
    for (Block &block : blocks) {
        const double height = block.paint(sheet, y);
        const bool pageBegun = y > sheet.body().top();
        if (pageBegun && y + height > sheet.body().bottom()) {
            ++page;
            y = sheet.body().top();
        }
        places.push_back({page, y});
        y += height + sheet.mm(&block == &blocks.front() ? kBlockGap_mm : gap_mm);
    }
    const int pages = page + 1;

    sheet.painting = true;
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        for (std::size_t i = 0; i < blocks.size(); ++i)
            if (places[i].page == p)
                blocks[i].paint(sheet, places[i].top);
        footer(sheet, number, document, p + 1, pages);
    }
    return pages;
}

PrintJob worksheetPrintJob(int number, const std::vector<Task> &tasks, WorksheetDocument document)
{
    PrintJob job;
    job.documentName = worksheetDocumentTitle(number, document);
    job.downloadName = worksheetFileName(number, document);
    job.orientation = QPageLayout::Portrait;
    job.pageSize = QPageSize(QPageSize::A4);
    job.pdfMargins = QMarginsF();
    // The figures are made once the printer is set up: a cancelled print costs nothing.
    job.paintPages = [number, tasks, document](QPainter &painter, QPagedPaintDevice &device) {
        paintWorksheet(painter, device, number, tasks, worksheetFigures(tasks, document), document);
    };
    return job;
}

QByteArray worksheetPdf(int number, const std::vector<Task> &tasks, WorksheetDocument document)
{
    return pdfOf(worksheetPrintJob(number, tasks, document));
}

} // namespace lumetra
