// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet laid out in blocks (the heading, each task, the solutions' heading,
// each solution) that are measured first and then placed: a block that does not
// fit the rest of a page begins the next, and the solutions begin a page of their
// own. Measuring and painting go through the same code, so that what was measured
// is what is painted.

#include "app/worksheet.h"

#include "app/figure.h"
#include "app/form_didi.h"
#include "app/language.h"
#include "cases/window_case.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>

using namespace lumetra::exercises;

std::vector<QImage> worksheetFigures(const std::vector<Task> &tasks)
{
    std::vector<QImage> figures(tasks.size());
    if (std::none_of(tasks.begin(), tasks.end(), [](const Task &t) { return t.situation.has_value(); }))
        return figures;
    // The hidden window's messages (its start message) are for no one.
    struct Silence {
        toolkit::MessagePresenter shown = toolkit::SetMessagePresenter([](const QString &) {});
        ~Silence() { toolkit::SetMessagePresenter(shown); }
    } silence;
    TFormDidi hidden;
    hidden.FormShow(); // what showing does before the window appears, without showing it
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (!tasks[i].situation)
            continue;
        lumetra::cases::applyCase(hidden, *tasks[i].situation);
        figures[i] = figureImage(hidden);
    }
    return figures;
}

QString worksheetTitle(int number)
{
    return QCoreApplication::translate("Worksheet", "Aufgabenblatt %1").arg(number);
}

QString worksheetFileName(int number)
{
    return QStringLiteral("Arbeitsblatt-%1.pdf").arg(number);
}

namespace {

constexpr double kMargin_mm = 15;
constexpr double kFooter_mm = 10;     // the footer's room at the foot of the body
constexpr double kBlockGap_mm = 7;    // between two tasks
constexpr double kFigureWidth = 0.8;  // the figure's share of the text width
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
    bool newPage = false; // begins a page of its own
};

QString taskTitle(int index, const Task &task)
{
    return QCoreApplication::translate("Worksheet", "Aufgabe %1: %2").arg(index + 1).arg(kindName(task.kind));
}

double heading(Sheet &s, double top, int number)
{
    double y = top;
    y += s.text(QCoreApplication::translate("Worksheet", "Arbeitsblatt – Aufgabenblatt %1").arg(number),
                windowFont(16, true), y);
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

// The task as the student fills it in.
double taskBlock(Sheet &s, double top, int index, const Task &task, const QImage &figure, QChar separator)
{
    double y = top;
    y += s.text(taskTitle(index, task), windowFont(11, true), y);
    y += s.mm(1);
    y += s.text(question(task, separator), windowFont(10), y);
    if (!figure.isNull()) {
        y += s.mm(3);
        const double width = s.body().width() * kFigureWidth;
        const QRectF place(s.body().left() + (s.body().width() - width) / 2, y, width,
                           width * figure.height() / figure.width());
        if (s.painting)
            s.painter().drawImage(place, figure);
        s.box(place, 0.2);
        y += place.height();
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
            const QString symbol = QString::fromUtf8(answer.symbol) + QStringLiteral(" =");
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

double solutionBlock(Sheet &s, double top, int index, const Task &task, QChar separator)
{
    double y = top;
    y += s.text(taskTitle(index, task), windowFont(11, true), y);
    y += s.mm(1);
    for (const QString &line : solution(task, separator))
        y += s.text(line, windowFont(10), y, s.body().left() + s.mm(4));
    return y - top;
}

void footer(Sheet &s, int number, int page, int pages)
{
    const double top = s.body().bottom() + s.mm(4);
    s.line({s.page().left(), top}, {s.page().right(), top}, 0.2, Qt::darkGray);
    const QFont font = windowFont(8);
    s.text(worksheetTitle(number), font, top + s.mm(1), s.page().left(), s.page().width() / 2);
    s.text(QCoreApplication::translate("Worksheet", "Seite %1 von %2").arg(page).arg(pages), font, top + s.mm(1),
           s.page().center().x(), s.page().width() / 2, Qt::AlignRight);
}

} // namespace

int paintWorksheet(QPainter &painter, QPagedPaintDevice &device, int number, const std::vector<Task> &tasks,
                   const std::vector<QImage> &figures)
{
    const QChar separator = DecimalSeparatorOf(CurrentLanguage());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::black);
    Sheet sheet(painter, device);

    std::vector<Block> blocks;
    blocks.push_back({[number](Sheet &s, double top) { return heading(s, top, number); }});
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const QImage figure = i < figures.size() ? figures[i] : QImage();
        blocks.push_back({[&tasks, i, figure, separator](Sheet &s, double top) {
            return taskBlock(s, top, int(i), tasks[i], figure, separator);
        }});
    }
    blocks.push_back({[](Sheet &s, double top) {
                          return s.text(QCoreApplication::translate("Worksheet", "Lösungen"), windowFont(16, true), top);
                      },
                      true});
    for (std::size_t i = 0; i < tasks.size(); ++i)
        blocks.push_back({[&tasks, i, separator](Sheet &s, double top) {
            return solutionBlock(s, top, int(i), tasks[i], separator);
        }});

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
        if (pageBegun && (block.newPage || y + height > sheet.body().bottom())) {
            ++page;
            y = sheet.body().top();
        }
        places.push_back({page, y});
        y += height + sheet.mm(kBlockGap_mm);
    }
    const int pages = page + 1;

    sheet.painting = true;
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        for (std::size_t i = 0; i < blocks.size(); ++i)
            if (places[i].page == p)
                blocks[i].paint(sheet, places[i].top);
        footer(sheet, number, p + 1, pages);
    }
    return pages;
}

QByteArray worksheetPdf(int number, const std::vector<Task> &tasks)
{
    const std::vector<QImage> figures = worksheetFigures(tasks);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF());
    writer.setResolution(300);
    writer.setTitle(worksheetTitle(number));
    writer.setCreator(QStringLiteral("Lumetra"));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    paintWorksheet(painter, writer, number, tasks, figures);
    painter.end();
    return pdf;
}
