// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises window's overview: every task of the set with its kind and state, and
// the count; a row opens its task.

#include "exercises/exercises_window.h"

#include <QColor>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumetra {

using namespace lumetra::exercises;

QWidget *ExercisesWindow::buildOverview()
{
    // The overview: a list that the arrow keys walk and a screen reader reads row by
    // row; Enter (or a double click) opens the task of a row.
    auto *overview = new QWidget;
    auto *overviewLayout = new QVBoxLayout(overview);
    overviewLayout->setContentsMargins(0, 0, 0, 0);
    auto *overviewTop = new QHBoxLayout;
    summaryTitle_ = new QLabel;
    summaryTitle_->setWordWrap(true);
    summaryTitle_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    summaryTitle_->setTextFormat(Qt::PlainText);
    overviewTop->addWidget(summaryTitle_, 1);
    backToTask_ = new QPushButton;
    backToTask_->setAutoDefault(false);
    overviewTop->addWidget(backToTask_);
    overviewLayout->addLayout(overviewTop);
    summaryList_ = new QListWidget;
    summaryList_->setTextElideMode(Qt::ElideNone);
    summaryList_->setWordWrap(true);
    summaryList_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    overviewLayout->addWidget(summaryList_, 1);
    return overview;
}

void ExercisesWindow::connectOverview()
{
    // A row of the overview opens its task; Escape closes the overview (keyPressEvent).
    const auto openRow = [this] {
        const int row = summaryList_->currentRow();
        summaryShown_ = false;
        if (row >= 0 && row != current_)
            GoToTask(row);
        else
            showTask(false);
        focusAnswer();
    };
    connect(summaryList_, &QListWidget::itemActivated, this, openRow);
    connect(backToTask_, &QPushButton::clicked, this, openRow);
}

void ExercisesWindow::ShowSummary()
{
    if (sitting_.Tasks().empty())
        return;
    summaryShown_ = true;
    fillSummary();
    showView();
    summaryList_->setCurrentRow(current_);
    summaryList_->setFocus();
    announce(summaryTitle_);
}

void ExercisesWindow::fillSummary()
{
    summaryTitle_->setText(QCoreApplication::translate("Exercises", "Übersicht über Aufgabenblatt %1. %2")
                               .arg(shownSetName())
                               .arg(count_->text()));
    summaryList_->setAccessibleName(QCoreApplication::translate("Exercises", "Aufgaben des Blatts"));
    summaryList_->setAccessibleDescription(summaryTitle_->text());
    const int row = summaryList_->currentRow();
    summaryList_->clear();
    for (std::size_t i = 0; i < sitting_.Tasks().size(); ++i) {
        const Outcome outcome = outcomeOf(sitting_.State(int(i)));
        auto *item = new QListWidgetItem(QCoreApplication::translate("Exercises", "Aufgabe %1: %2 – %3")
                                             .arg(i + 1)
                                             .arg(kindName(sitting_.Tasks()[i].kind), outcomeName(outcome)));
        if (outcome == Outcome::Right)
            item->setForeground(QColor(0x00, 0x64, 0x00));
        else if (outcome == Outcome::Wrong)
            item->setForeground(QColor(0xb0, 0x00, 0x00));
        summaryList_->addItem(item);
    }
    summaryList_->setCurrentRow(row >= 0 ? row : current_);
}

} // namespace lumetra
