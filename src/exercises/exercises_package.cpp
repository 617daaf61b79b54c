// SPDX-License-Identifier: GPL-3.0-or-later
// "Als Lernpaket speichern …": the exercises window asks in itself for the pass mark
// and what the package allows inside the learning platform, and has it made.

#include "exercises/exercises_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

namespace lumetra {

using namespace lumetra::exercises;

void ExercisesWindow::buildPackagePanel()
{
    // "Als Lernpaket speichern …" asks here, in the window, as "Neu beginnen" does: the
    // pass mark and what the package allows inside the platform (ticked: as outside). As
    // the kinds do, the question takes the task's place: the window keeps its size and place.
    packagePanel_ = new QWidget;
    auto *packageGrid = new QGridLayout(packagePanel_);
    packageGrid->setContentsMargins(0, 0, 0, 0);
    packageTitle_ = new QLabel;
    packageTitle_->setWordWrap(true);
    packageTitle_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    passMarkLabel_ = new QLabel;
    passMarkBox_ = new QSpinBox;
    passMarkBox_->setRange(0, kTasksPerSet);
    passMarkLabel_->setBuddy(passMarkBox_);
    allowedLabel_ = new QLabel;
    allowSolutions_ = new QCheckBox;
    allowAnswerKeys_ = new QCheckBox;
    allowRetries_ = new QCheckBox;
    makePackage_ = new QPushButton;
    cancelPackage_ = new QPushButton;
    makePackage_->setAutoDefault(false);
    cancelPackage_->setAutoDefault(false);
    packageGrid->addWidget(packageTitle_, 0, 0, 1, 5);
    packageGrid->addWidget(passMarkLabel_, 1, 0);
    packageGrid->addWidget(passMarkBox_, 1, 1);
    packageGrid->addWidget(allowedLabel_, 2, 0, 1, 4);
    packageGrid->addWidget(allowSolutions_, 3, 0, 1, 4);
    packageGrid->addWidget(allowAnswerKeys_, 4, 0, 1, 4);
    packageGrid->addWidget(allowRetries_, 5, 0, 1, 4);
    packageGrid->addWidget(makePackage_, 6, 2);
    packageGrid->addWidget(cancelPackage_, 6, 3);
    packageGrid->setColumnStretch(4, 1);
    packagePanel_->hide();
    taskColumn_->addWidget(packagePanel_);
}

void ExercisesWindow::connectPackage()
{
    connect(package_, &QPushButton::clicked, this, [this] { askForPackage(); });
    connect(cancelPackage_, &QPushButton::clicked, this, [this] {
        showPackageQuestion(false);
        package_->setFocus();
    });
    connect(makePackage_, &QPushButton::clicked, this, [this] {
        if (!savePackage_ || !package_->isEnabled() || !packagePanel_->isVisible())
            return;
        showPackageQuestion(false);
        packageRules_ = {passMarkBox_->value(), allowSolutions_->isChecked(), allowAnswerKeys_->isChecked(),
                         allowRetries_->isChecked()};
        // One package at a time; the line below says how it goes. The keyboard goes back to
        // the task (the button is disabled until the package is done).
        package_->setEnabled(false);
        focusAnswer();
        showNote(Note::PackageBusy);
        savePackage_(packageRules_, [window = QPointer<ExercisesWindow>(this)](bool delivered) {
            if (!window)
                return;
            window->package_->setEnabled(true);
            window->showNote(delivered ? Note::PackageSaved : Note::PackageFailed);
        });
    });
}

void ExercisesWindow::OfferLearningPackage(PackageMaker save)
{
    savePackage_ = std::move(save);
    package_->setVisible(savePackage_ && !setKept_ && !rules_);
}

void ExercisesWindow::askForPackage()
{
    if (!savePackage_ || !package_->isVisible() || !package_->isEnabled() || sitting_.Tasks().empty())
        return;
    // Each time as outside a platform: everything allowed, half the set passes.
    passMarkBox_->setMaximum(int(sitting_.Tasks().size()));
    passMarkBox_->setValue((int(sitting_.Tasks().size()) + 1) / 2);
    for (QCheckBox *box : {allowSolutions_, allowAnswerKeys_, allowRetries_})
        box->setChecked(true);
    packageTitle_->setText(QCoreApplication::translate("Exercises", "Lernpaket von Aufgabenblatt %1")
                               .arg(taskSetName(sitting_.Number(), sitting_.Kinds())));
    showPackageQuestion(true);
    passMarkBox_->setFocus();
    passMarkBox_->selectAll();
    announce(packageTitle_);
}

void ExercisesWindow::showPackageQuestion(bool shown)
{
    if (shown)
        kindsButton_->setChecked(false);
    for (QWidget *taskRow : {static_cast<QWidget *>(progress_), static_cast<QWidget *>(question_), answerArea_,
                             static_cast<QWidget *>(feedback_)})
        taskRow->setVisible(!shown);
    packagePanel_->setVisible(shown);
}

} // namespace lumetra
