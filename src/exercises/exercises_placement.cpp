// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises window on the screen: one size for the whole set, its texts fitted to
// their column, one column or two, and its place beside the main window (the side
// windows' rule, toolkit/side_window.h) or below the main window's picture.

#include "exercises/exercises_window.h"

#include "toolkit/side_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace lumetra {

using namespace lumetra::exercises;

void ExercisesWindow::SetTextFont(const QFont &font)
{
    // The same font again (the window brought up once more) keeps the size it was placed with.
    if (font == textFont_)
        return;
    textFont_ = font;
    setFont(font);
}

void ExercisesWindow::fitTexts()
{
    // A word-wrapped label tells its height only for a width, and the question and the
    // feedback get the width the window takes: as wide as its widest row, at least its
    // minimum, both as the rows set them now (the layout worked out afresh: the
    // window's size is the one it was last laid out for, and in the browser it takes a
    // new size only later). It grows with a long task or feedback, and stays on the
    // screen, moved left or up where it would reach past its edge.
    // The set's size holds them (sizeForSet); a text longer than measured there
    // (a feedback made for the answer typed) still gets its lines.
    if (measuring_)
        return;
    const int width = isVisible() ? textColumnWidth() : textWidth_;
    if (width <= 0)
        return;
    question_->setMinimumHeight(std::max(questionHeight_, question_->heightForWidth(width)));
    feedback_->setMinimumHeight(
        std::max(feedbackHeight_, feedback_->text().isEmpty() ? 0 : feedback_->heightForWidth(width)));
    if (!isVisible())
        return;
    layout()->activate();
    const QScreen *screen = this->screen();
    const QRect room = ScreenRoom ? ScreenRoom() : screen ? screen->availableGeometry() : QRect();
    if (room.isEmpty())
        return;
    const int over = std::max(0, frameGeometry().right() - room.right());
    const int below = std::max(0, frameGeometry().bottom() - room.bottom());
    if (over > 0 || below > 0)
        move(std::max(room.left(), x() - over), std::max(room.top(), y() - below));
}

void ExercisesWindow::setColumns(bool two)
{
    if (two == twoColumns_)
        return;
    twoColumns_ = two;
    // Beside the task, the feedback heads the solution's column, so that the task's
    // rows stay few; below it, it follows the answers as ever.
    if (two) {
        taskColumn_->removeWidget(feedback_);
        sideColumn_->insertWidget(0, feedback_);
    } else {
        sideColumn_->removeWidget(feedback_);
        taskColumn_->insertWidget(taskColumn_->indexOf(answerArea_) + 1, feedback_);
    }
    columns_->setDirection(two ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    columns_->setStretchFactor(taskColumn_, two ? 1 : 0);
    // Side by side, a task shorter than its column keeps its rows at the top.
    taskColumnEnd_->changeSize(0, 0, QSizePolicy::Minimum, two ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    taskColumn_->invalidate();
    layout()->invalidate();
}

int ExercisesWindow::textColumnWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    const int whole = width() - margins.left() - margins.right();
    return twoColumns_ ? (whole - columns_->spacing()) / 2 : whole;
}

// What the window shows while each task of the set is laid into it to be measured.
struct ExercisesWindow::ShownTask {
    int task = 0;
    bool summary = false;
    std::vector<TaskState> states;
    QString solution;
    std::vector<QString> typed;
    std::vector<bool> ticked;
};

// The heights the set's texts take at its width, the longest of each.
struct ExercisesWindow::SetHeights {
    int question = 0;
    int feedback = 0;
    int solution = 0;
    int heading = 0;
};

void ExercisesWindow::sizeForSet(int maxHeight)
{
    if (sitting_.Tasks().empty())
        return;
    // One size for the whole set: as wide as its widest rows (at least 64 characters),
    // as high as its longest question, feedback and solution take at that width. Each
    // task is laid into the window once to measure it; then the current one comes back.
    const QFontMetrics metrics(font());
    // Rows close together, as the window's font sets them.
    layout()->setSpacing(std::max(3, metrics.lineSpacing() / 5));
    const QMargins margins = layout()->contentsMargins();
    const ShownTask kept = keepShownTask();
    measuring_ = true;
    summaryShown_ = false;
    const int width = measureSetWidth();
    SetHeights set = measureSetTexts(width);

    sitting_.Restore(kept.states);
    current_ = kept.task;
    summaryShown_ = kept.summary;
    measuring_ = false;
    textWidth_ = width;
    questionHeight_ = set.question;
    feedbackHeight_ = set.feedback;
    progress_->setMinimumHeight(set.heading);
    question_->setMinimumHeight(set.question);
    feedback_->setMinimumHeight(set.feedback);
    // The whole of the longest solution where there is room; at least three lines (more scroll).
    const int fewest = QFontMetrics(solutionText_->font()).lineSpacing() * 3 + solutionFrame();
    solutionText_->setMinimumHeight(fewest);
    // The overview of ten rows wants as much room as a solution may take.
    set.solution = std::max(set.solution, overviewHeight(width, fewest));
    showAgain(kept);
    layout()->invalidate();
    layout()->activate();
    resize((twoColumns_ ? 2 * width + columns_->spacing() : width) + margins.left() + margins.right(),
           windowHeight(set.solution, maxHeight));
}

ExercisesWindow::ShownTask ExercisesWindow::keepShownTask() const
{
    ShownTask kept{current_, summaryShown_, sitting_.States(), solutionText_->toPlainText(), {}, {}};
    for (QLineEdit *box : answerBoxes_)
        kept.typed.push_back(box->text());
    for (QCheckBox *box : choiceBoxes_)
        kept.ticked.push_back(box->isChecked());
    return kept;
}

void ExercisesWindow::showAgain(const ShownTask &kept)
{
    showTask(false);
    for (std::size_t i = 0; i < answerBoxes_.size(); ++i)
        answerBoxes_[i]->setText(kept.typed[i]);
    for (std::size_t i = 0; i < choiceBoxes_.size(); ++i) {
        const QSignalBlocker quiet(choiceBoxes_[i]);
        choiceBoxes_[i]->setChecked(kept.ticked[i]);
    }
    solutionText_->setPlainText(kept.solution);
    showView();
}

int ExercisesWindow::measureSetWidth()
{
    const QMargins margins = layout()->contentsMargins();
    int width = QFontMetrics(font()).averageCharWidth() * lineCharacters_;
    int answerRows = 0;
    // Measured afresh: a label's height for a width is no less than its least height.
    answerArea_->setMinimumHeight(0);
    answerArea_->setMaximumHeight(QWIDGETSIZE_MAX);
    question_->setMinimumHeight(0);
    feedback_->setMinimumHeight(0);
    progress_->setMinimumHeight(0);
    for (std::size_t i = 0; i < sitting_.Tasks().size(); ++i) {
        current_ = int(i);
        showTask(false);
        showView();
        // Laid out afresh, the rows hidden for this task left out.
        answerArea_->layout()->invalidate();
        answerArea_->layout()->activate();
        layout()->invalidate();
        const int whole = layout()->sizeHint().width() - margins.left() - margins.right();
        width = std::max(width, twoColumns_ ? std::max(taskColumn_->sizeHint().width(), (whole - columns_->spacing() + 1) / 2)
                                            : whole);
        answerRows = std::max(answerRows, answerArea_->layout()->totalMinimumSize().height());
    }
    // Exactly that high: room the window has beyond its least height goes to the solution,
    // never to the choices of one task and not the boxes of the next.
    answerArea_->setFixedHeight(answerRows);
    return width;
}

int ExercisesWindow::solutionFrame() const
{
    return 2 * solutionText_->frameWidth() + 2 * int(std::ceil(solutionText_->document()->documentMargin()));
}

ExercisesWindow::SetHeights ExercisesWindow::measureSetTexts(int width)
{
    SetHeights set;
    set.question = QFontMetrics(font()).lineSpacing() * 2;
    const int frame = solutionFrame();
    const QFontMetrics solutionMetrics(solutionText_->font());
    for (std::size_t i = 0; i < sitting_.Tasks().size(); ++i) {
        current_ = int(i);
        showTask(false);
        set.question = std::max(set.question, question_->heightForWidth(width));
        // The heading with each state it can show, on the lines it takes at that width
        // (in a narrow column a long one takes two): the rows below stay where they are.
        for (const Outcome o : {Outcome::NotAnswered, Outcome::Right, Outcome::Wrong, Outcome::SolutionShown}) {
            progress_->setText(taskHeading(int(i), o));
            set.heading = std::max(set.heading, progress_->heightForWidth(width));
        }
        set.feedback = std::max(set.feedback, longestFeedback(int(i), width));
        showSolutionText();
        const QRect lines = solutionMetrics.boundingRect(QRect(0, 0, width - frame - style()->pixelMetric(QStyle::PM_ScrollBarExtent), 1 << 20),
                                                         Qt::TextWordWrap, solutionText_->toPlainText());
        set.solution = std::max(set.solution, lines.height() + frame + solutionMetrics.lineSpacing() / 2);
    }
    return set;
}

int ExercisesWindow::longestFeedback(int task, int width)
{
    int feedback = 0;
    for (const Feedback f : {Feedback::Right, Feedback::Wrong, Feedback::NotANumber, Feedback::NoChoice}) {
        sitting_.State(task).feedback = f;
        // A right answer after the solution says that it does not count.
        sitting_.State(task).right = false;
        sitting_.State(task).solutionShown = f == Feedback::Right;
        // A wrong answer's feedback with each hint it may get.
        for (const Hint h : {Hint::None, Hint::Sign, Hint::Unit, Hint::Swapped, Hint::RoundedEarly,
                             Hint::VertexDistance, Hint::AtTheCornea}) {
            sitting_.State(task).hint = h;
            showFeedback();
            feedback = std::max(feedback, feedback_->heightForWidth(width));
            if (f != Feedback::Wrong)
                break;
        }
    }
    return feedback;
}

int ExercisesWindow::overviewHeight(int width, int fewest)
{
    fillSummary();
    const int rows = summaryList_->sizeHintForRow(0) * int(sitting_.Tasks().size()) + 2 * summaryList_->frameWidth();
    // Squeezed, the overview keeps the solution's least height and five rows in view
    // (all of a shorter set); its list scrolls.
    const int top = std::max(summaryTitle_->heightForWidth(width - backToTask_->sizeHint().width() - layout()->spacing()),
                             backToTask_->sizeHint().height())
                    + layout()->spacing();
    const int rowsInView = std::min(5, int(sitting_.Tasks().size()));
    summaryList_->setMinimumHeight(
        std::max(summaryList_->sizeHintForRow(0) * rowsInView + 2 * summaryList_->frameWidth(), fewest - top));
    return top + rows;
}

int ExercisesWindow::windowHeight(int solution, int maxHeight)
{
    const int frameHeight = isVisible() ? frameGeometry().height() - height() : 0;
    const int bottomLeast = bottom_->minimumSizeHint().height();
    int height = layout()->totalMinimumSize().height() - bottomLeast + std::max(solution, bottomLeast);
    if (twoColumns_) {
        // Beside the task the solution has the task's rows' height; more it adds below.
        const int sideLeast = sideColumn_->minimumSize().height();
        const int columnsLeast = std::max(taskColumn_->minimumSize().height(), sideLeast);
        height = layout()->totalMinimumSize().height() + std::max(0, sideLeast - bottomLeast + solution - columnsLeast);
    }
    // Shown already, the window keeps to the room below its top.
    if (maxHeight <= 0 && isVisible() && screen())
        maxHeight = screen()->availableGeometry().bottom() + 1 - frameGeometry().top();
    if (maxHeight > 0)
        height = std::min(height, maxHeight - frameHeight);
    return std::max(height, layout()->totalMinimumSize().height());
}

// A way to lay the set out below the picture: its texts' size, its lines' least
// width in characters, one column or two.
struct ExercisesWindow::Arrangement {
    double factor;
    int characters;
    bool two;
};

void ExercisesWindow::PlaceBesideMainWindow()
{
    // One place for the set, where the picture stays whole: right of the main window
    // where the screen has room for the set's window (nothing of the main window
    // covered); else at the screen's right edge and bottom, below the main window's
    // picture, over the lower boxes rather than the drawing, as high as the room
    // there allows (a long solution scrolls).
    if (textFont_ != QFont() && font() != textFont_)
        setFont(textFont_);
    lineCharacters_ = 64;
    setColumns(false);
    sizeForSet();
    const QRect main = mainWindow_->frameGeometry();
    const QScreen *screen = mainWindow_->screen();
    const QRect room = ScreenRoom ? ScreenRoom() : screen ? screen->availableGeometry() : QRect();
    // Right of it, level with its top and as high as the room below allows.
    if (const auto beside = toolkit::PlaceBeside(main, frameGeometry().size(), room, toolkit::Side::Right, main.top(),
                                                 toolkit::TooHigh::Shrinks)) {
        if (!room.isEmpty())
            sizeForSet(beside->height());
        move(beside->topLeft());
        return;
    }
    placeBelowPicture(room);
}

void ExercisesWindow::placeBelowPicture(const QRect &room)
{
    const QRect picture = KeepClear ? KeepClear() : QRect();
    const int top = picture.isEmpty() ? room.top() : std::clamp(picture.bottom() + 1, room.top(), room.bottom());
    const int roomHeight = room.bottom() + 1 - top;
    const Arrangement chosen = arrangementBelowPicture(room, roomHeight);
    setFont(scaledTextFont(chosen.factor));
    lineCharacters_ = chosen.characters;
    setColumns(chosen.two);
    sizeForSet(roomHeight);
    const int frameWidth = frameGeometry().width() - width();
    const int frameHeight = frameGeometry().height() - height();
    move(std::max(room.left(), room.right() + 1 - width() - frameWidth),
         std::max(room.top(), room.bottom() + 1 - height() - frameHeight));
}

QFont ExercisesWindow::scaledTextFont(double factor) const
{
    const QFont base = textFont_ == QFont() ? font() : textFont_;
    QFont f = base;
    if (base.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::lround(base.pixelSize() * factor))));
    else
        f.setPointSizeF(base.pointSizeF() * factor);
    return f;
}

ExercisesWindow::Arrangement ExercisesWindow::arrangementBelowPicture(const QRect &room, int roomHeight)
{
    // Where the room below the picture is low (a small screen), a wider window with
    // fewer lines to its texts: the narrowest that fits, at most 88 characters wide and
    // never wider than the screen; where none fits, the solution or overview beside the
    // task, in the narrowest two columns that fit. Only where neither fits are
    // the texts a little smaller (90 %, 80 %, then 70 %), and never smaller than the
    // system's own dialog texts; else the lowest window of the smallest such texts.
    const int frameWidth = frameGeometry().width() - width();
    const int frameHeight = frameGeometry().height() - height();
    const int dialogText = QFontInfo(QApplication::font("QMessageBox")).pixelSize();
    std::optional<Arrangement> lowest;
    int lowestHeight = INT_MAX;
    const auto fits = [&](const Arrangement &a) {
        lineCharacters_ = a.characters;
        setColumns(a.two);
        sizeForSet(roomHeight);
        if (width() + frameWidth > room.width())
            return false;
        if (height() < lowestHeight) {
            lowestHeight = height();
            lowest = a;
        }
        return height() + frameHeight <= roomHeight;
    };
    for (const double factor : {1.0, 0.9, 0.8, 0.7}) {
        if (factor < 1.0 && QFontInfo(scaledTextFont(factor)).pixelSize() < dialogText)
            break;
        setFont(scaledTextFont(factor));
        for (int characters = 64; characters <= 88; characters += 8)
            if (fits({factor, characters, false}))
                return {factor, characters, false};
        for (const int characters : twoColumnWidths(room))
            if (fits({factor, characters, true}))
                return {factor, characters, true};
    }
    return lowest ? *lowest : Arrangement{1.0, 64, false};
}

std::vector<int> ExercisesWindow::twoColumnWidths(const QRect &room) const
{
    // Two columns and the spacing between them, the narrowest that fits, at most the
    // screen's width: from 56 characters up by 8 to the widest.
    const int frameWidth = frameGeometry().width() - width();
    const QMargins margins = layout()->contentsMargins();
    const int column = (room.width() - frameWidth - margins.left() - margins.right() - columns_->spacing()) / 2;
    const int widest = std::clamp(column / std::max(1, QFontMetrics(font()).averageCharWidth()), 40, 88);
    std::vector<int> widths{std::min(56, widest)};
    while (widths.back() != widest)
        widths.push_back(std::min(widths.back() + 8, widest));
    return widths;
}

} // namespace lumetra
