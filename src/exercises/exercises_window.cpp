// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises window: one task at a time, the answer checked on Enter, the
// solution shown in the main window's picture and worked out in words.

#include "exercises/exercises_window.h"

#include "toolkit/language.h"
#include "toolkit/accessibility_mirror.h"
#include "toolkit/form.h"
#ifdef Q_OS_WASM
#include "platform/learning_platform.h"
#endif

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <bit>

namespace lumetra {

using namespace lumetra::exercises;

namespace {
QString translated(const char *text)
{
    return QCoreApplication::translate("Exercises", text);
}

// What `rules` forbid, named for the teacher: "Lösungen zeigen, Lösungsblätter drucken".
QString forbiddenNames(const SittingRules &rules)
{
    QStringList names;
    if (!rules.solutions)
        names << QCoreApplication::translate("Exercises", "Lösungen zeigen", "in the list of what a package forbids");
    if (!rules.answerKeys)
        names << QCoreApplication::translate("Exercises", "Lösungsblätter drucken", "in the list of what a package forbids");
    if (!rules.retries)
        names << QCoreApplication::translate("Exercises", "erneut prüfen", "in the list of what a package forbids");
    return names.join(QStringLiteral(", "));
}
} // namespace

ExercisesWindow::ExercisesWindow(QWidget *mainWindow) : QDialog(mainWindow, Qt::Window), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("exercises"));
    setModal(false);
    sitting_.ProgressNotKept = [this](const QString &why) { tellProgressNotKept(why); };

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize); // grows with a long task
    // Its parts in the order they are read: the set's row; the task, with what takes its
    // place on demand; the solution or the overview; the sheet's row.
    buildSetRow(layout);
    buildColumns(layout);
    buildKindsPanel();
    buildPackagePanel();
    buildStartAgainQuestion();
    buildTaskRows();
    buildSolutionAndOverview();
    buildSheetRow(layout);

    connectSetRow();
    connectTask();
    connectOverview();
    connectStartAgain();
    connectSheet();
    connectPackage();
    setTabOrders();
    Retranslate();
    showView();
}

void ExercisesWindow::buildSetRow(QVBoxLayout *layout)
{
    auto *setRow = new QHBoxLayout;
    setLabel_ = new QLabel;
    setBox_ = new QSpinBox;
    setBox_->setRange(kFirstTaskSet, kLastTaskSet);
    setLabel_->setBuddy(setBox_);
    openSet_ = new QPushButton;
    openSet_->setAutoDefault(false);
    startAgain_ = new QPushButton;
    startAgain_->setAutoDefault(false);
    setRow->addWidget(setLabel_);
    setRow->addWidget(setBox_);
    setRow->addWidget(openSet_);
    // The kinds of task the set is made of, chosen by the teacher: a row of boxes shown
    // on demand; "Blatt öffnen" opens the set with the kinds ticked.
    kindsButton_ = new QPushButton;
    kindsButton_->setAutoDefault(false);
    kindsButton_->setCheckable(true);
    setRow->addWidget(kindsButton_);
    setRow->addStretch(1);
    setRow->addWidget(startAgain_);
    layout->addLayout(setRow);
}

void ExercisesWindow::buildColumns(QVBoxLayout *layout)
{
    // The task: its heading, question, answers, feedback and buttons (or in their place
    // the kinds to choose and the package's questions); below it the worked solution or
    // the overview. Where the screen is low, the two stand side by side instead.
    columns_ = new QBoxLayout(QBoxLayout::TopToBottom);
    taskColumn_ = new QVBoxLayout;
    sideColumn_ = new QVBoxLayout;
    taskColumnEnd_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    columns_->addLayout(taskColumn_, 0);
    columns_->addLayout(sideColumn_, 1);
    layout->addLayout(columns_, 1);
}

void ExercisesWindow::buildKindsPanel()
{
    kindsPanel_ = new QWidget;
    auto *kindsGrid = new QGridLayout(kindsPanel_);
    kindsGrid->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k <= int(TaskKind::AgeAmplitude); ++k) {
        auto *box = new QCheckBox;
        box->setChecked(true);
        kindsGrid->addWidget(box, k, 0); // one below the other: the window keeps its width
        kindBoxes_.push_back(box);
        connect(box, &QCheckBox::toggled, this, [this] { showChosenKinds(); });
    }
    // Beside the boxes, while the ticks differ from the open set's kinds: what applies
    // them. It takes the room right of the boxes, so the window keeps its size.
    kindsNote_ = new QLabel;
    kindsNote_->setWordWrap(true);
    kindsNote_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    kindsNote_->setTextFormat(Qt::PlainText);
    kindsNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kindsNote_->hide();
    kindsGrid->addWidget(kindsNote_, 0, 1, int(kindBoxes_.size()), 1, Qt::AlignTop);
    kindsGrid->setColumnStretch(1, 1);
    kindsPanel_->hide();
    taskColumn_->addWidget(kindsPanel_);
}

void ExercisesWindow::buildStartAgainQuestion()
{
    // "Neu beginnen" asks here, in the window: no box waits for an answer (the browser
    // could not wait in the handler), and the keyboard lands on "Abbrechen".
    confirm_ = new QWidget;
    auto *confirmRow = new QHBoxLayout(confirm_);
    confirmRow->setContentsMargins(0, 0, 0, 0);
    confirmText_ = new QLabel;
    confirmText_->setWordWrap(true);
    confirmText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    confirmYes_ = new QPushButton;
    confirmNo_ = new QPushButton;
    confirmYes_->setAutoDefault(false);
    confirmNo_->setAutoDefault(false);
    confirmRow->addWidget(confirmText_, 1);
    confirmRow->addWidget(confirmYes_);
    confirmRow->addWidget(confirmNo_);
    confirm_->hide();
    taskColumn_->addWidget(confirm_);
}

void ExercisesWindow::buildTaskRows()
{
    progress_ = new QLabel;
    progress_->setTextFormat(Qt::RichText);
    progress_->setWordWrap(true);
    progress_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    taskColumn_->addWidget(progress_);

    question_ = new QLabel;
    question_->setWordWrap(true);
    // The question takes the window's width and wraps in it, at the top of the room
    // the set's longest question takes.
    question_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    question_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    question_->setTextFormat(Qt::PlainText);
    question_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    taskColumn_->addWidget(question_);

    buildAnswerArea();

    feedback_ = new QLabel;
    feedback_->setWordWrap(true);
    // The feedback takes the window's width and wraps in it: its lines never widen the
    // window (their height is reserved for the width, below).
    feedback_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    feedback_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    feedback_->setTextFormat(Qt::PlainText);
    taskColumn_->addWidget(feedback_);

    auto *buttons = new QHBoxLayout;
    check_ = new QPushButton;
    solution_ = new QPushButton;
    previous_ = new QPushButton;
    next_ = new QPushButton;
    summary_ = new QPushButton;
    for (QPushButton *b : {check_, solution_, previous_, next_, summary_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    // The count at the end of the buttons' row: a row less to the window's height.
    count_ = new QLabel;
    buttons->addWidget(count_);
    taskColumn_->addLayout(buttons);
}

void ExercisesWindow::buildAnswerArea()
{
    // The answer boxes or the choices, in a room as high as the set's highest of them
    // takes, so that the rows below stay where they are from task to task.
    answerArea_ = new QWidget;
    auto *areaLayout = new QVBoxLayout(answerArea_);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    auto *answers = new QGridLayout;
    for (int i = 0; i < kAnswerRows; ++i) {
        auto *symbol = new QLabel;
        auto *box = new QLineEdit;
        box->setMaxLength(32);
        auto *unit = new QLabel;
        symbol->setBuddy(box);
        answers->addWidget(symbol, i, 0, Qt::AlignRight);
        answers->addWidget(box, i, 1);
        answers->addWidget(unit, i, 2);
        answerSymbols_.push_back(symbol);
        answerBoxes_.push_back(box);
        answerUnits_.push_back(unit);
        connect(box, &QLineEdit::returnPressed, this, [this] { CheckAnswer(); });
    }
    answers->setColumnStretch(3, 1);
    areaLayout->addLayout(answers);

    auto *choices = new QGridLayout;
    int place = 0;
    for (const Spectacles s : kSpectacleChoices) {
        (void)s;
        auto *box = new QCheckBox;
        choices->addWidget(box, place / 3, place % 3); // two rows of three, read as tabbed
        choiceBoxes_.push_back(box);
        ++place;
    }
    areaLayout->addLayout(choices);
    areaLayout->addStretch(1);
    taskColumn_->addWidget(answerArea_);
}

void ExercisesWindow::buildSolutionAndOverview()
{
    // Below the buttons, the worked solution, or in its place the overview of the set.
    bottom_ = new QStackedWidget;
    // The worked solution: read-only text that the keyboard reaches and scrolls.
    solutionText_ = new QPlainTextEdit;
    solutionText_->setReadOnly(true);
    solutionText_->setTabChangesFocus(true);
    solutionText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    bottom_->addWidget(solutionText_);
    bottom_->addWidget(buildOverview());
    sideColumn_->addWidget(bottom_, 1);
    taskColumn_->addSpacerItem(taskColumnEnd_);
}

void ExercisesWindow::buildSheetRow(QVBoxLayout *layout)
{
    auto *sheet = new QHBoxLayout;
    save_ = new QPushButton;
    package_ = new QPushButton;
    package_->hide(); // where packages can be made only
    print_ = new QPushButton;
    close_ = new QPushButton;
    for (QPushButton *b : {save_, package_, print_}) {
        b->setAutoDefault(false);
        sheet->addWidget(b);
    }
    sheet->addStretch(1);
    close_->setAutoDefault(false);
    sheet->addWidget(close_);
    layout->addLayout(sheet);
    // A quiet note in slate grey below them, shown only when results are not recorded.
    note_ = new QLabel;
    note_->setWordWrap(true);
    note_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette notePalette = note_->palette();
    notePalette.setColor(QPalette::WindowText, QColor(0x55, 0x55, 0x77));
    note_->setPalette(notePalette);
    note_->hide();
    layout->addWidget(note_);
}

void ExercisesWindow::connectSetRow()
{
    connect(openSet_, &QPushButton::clicked, this, [this] {
        if (chosenKinds())
            OpenTaskSet(setBox_->value(), chosenKinds());
    });
    connect(setBox_, &QSpinBox::editingFinished, this, [this] {
        if (setBox_->hasFocus() && setBox_->value() != sitting_.Number() && chosenKinds())
            OpenTaskSet(setBox_->value(), chosenKinds());
    });
    // While the kinds are chosen they take the task's place: the window keeps its size
    // and place, on a small screen too.
    connect(kindsButton_, &QPushButton::toggled, this, [this](bool shown) {
        if (shown)
            packagePanel_->hide();
        for (QWidget *taskRow : {static_cast<QWidget *>(progress_), static_cast<QWidget *>(question_), answerArea_,
                                 static_cast<QWidget *>(feedback_)})
            taskRow->setVisible(!shown);
        kindsPanel_->setVisible(shown);
        if (shown)
            kindBoxes_.front()->setFocus();
    });
}

void ExercisesWindow::connectTask()
{
    connect(check_, &QPushButton::clicked, this, [this] { CheckAnswer(); });
    connect(solution_, &QPushButton::clicked, this, [this] { ShowSolution(); });
    // Where the window system hands the main window the keyboard after a solution's
    // situation was typed into it (a platform where it could not be typed in behind this
    // window), the keyboard comes back here, until the student presses a key or clicks.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (keyboardComesBack_ && isVisible() && focused && focused == parentWidget()->windowHandle()) {
            keyboardComesBack_ = false;
            activateWindow();
        }
    });
    qApp->installEventFilter(this);
    connect(previous_, &QPushButton::clicked, this, [this] { GoToTask(current_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] {
        // After the last task, the overview.
        if (current_ + 1 < int(sitting_.Tasks().size())) {
            GoToTask(current_ + 1);
            announceTask();
        } else {
            ShowSummary();
        }
    });
    connect(summary_, &QPushButton::clicked, this, [this] { ShowSummary(); });
    for (QCheckBox *box : choiceBoxes_)
        connect(box, &QCheckBox::toggled, this, [this] {
            sitting_.State(current_).feedback = Feedback::None;
            showFeedback();
        });
}

void ExercisesWindow::connectStartAgain()
{
    connect(startAgain_, &QPushButton::clicked, this, [this] { AskToStartAgain(); });
    connect(confirmNo_, &QPushButton::clicked, this, [this] {
        confirm_->hide();
        startAgain_->setFocus();
    });
    connect(confirmYes_, &QPushButton::clicked, this, [this] {
        confirm_->hide();
        if (rules_ && !rules_->retries)
            return;
        // The kept progress of this set goes, and the set starts at its first task.
        sitting_.Forget();
        startAtFirstTask();
        focusAnswer();
        report();
    });
}

void ExercisesWindow::connectSheet()
{
    connect(save_, &QPushButton::clicked, this, [this] {
        if (SaveTaskSet)
            SaveTaskSet();
    });
    print_->setObjectName(QStringLiteral("printWorksheet")); // its menu pops up below it
    connect(print_, &QPushButton::clicked, this, [this] {
        if (PrintWorksheet)
            PrintWorksheet();
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
}

void ExercisesWindow::setTabOrders()
{
    const std::vector<QWidget *> order{setBox_,         openSet_,        kindsButton_,    kindBoxes_[0],
                                       kindBoxes_[1],   kindBoxes_[2],   kindBoxes_[3],   kindBoxes_[4],
                                       kindBoxes_[5],   startAgain_,     confirmYes_,
                                       confirmNo_,      answerBoxes_[0], answerBoxes_[1], choiceBoxes_[0],
                                       choiceBoxes_[1], choiceBoxes_[2], choiceBoxes_[3], choiceBoxes_[4],
                                       choiceBoxes_[5], check_,          solution_,       previous_,
                                       next_,           summary_,        solutionText_,   summaryList_,
                                       backToTask_,     save_,           package_,        print_,
                                       close_,          passMarkBox_,    allowSolutions_, allowAnswerKeys_,
                                       allowRetries_,   makePackage_,    cancelPackage_};
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ExercisesWindow::OpenTaskSet(int number, TaskKinds kinds)
{
    // The set open so far keeps its progress on this computer: nothing to ask.
    sitting_.Open(number, kinds);
    setBox_->setValue(sitting_.Number());
    for (std::size_t k = 0; k < kindBoxes_.size(); ++k) {
        const QSignalBlocker quiet(kindBoxes_[k]);
        kindBoxes_[k]->setChecked(includes(sitting_.Kinds(), TaskKind(k)));
    }
    showChosenKinds();
    kindsButton_->setChecked(false);
    if (packagePanel_->isVisible())
        showPackageQuestion(false);
    confirm_->hide();
    summaryShown_ = false;
    // At its first task, with what was given to it; "Übersicht" leads on.
    current_ = 0;
    // The new set's size, and its place if the window is up already.
    if (isVisible())
        PlaceBesideMainWindow();
    else
        sizeForSet();
    showTask();
    showCount();
}

TaskKinds ExercisesWindow::chosenKinds() const
{
    TaskKinds kinds = 0;
    for (std::size_t k = 0; k < kindBoxes_.size(); ++k)
        if (kindBoxes_[k]->isChecked())
            kinds |= 1u << k;
    return kinds;
}

void ExercisesWindow::showChosenKinds()
{
    const TaskKinds kinds = chosenKinds();
    const int count = std::popcount(kinds);
    kindsButton_->setText(kinds == kAllTaskKinds
                              ? QCoreApplication::translate("Exercises", "Aufgabena&rten: alle")
                              : QCoreApplication::translate("Exercises", "Aufgabena&rten: %1 von %2").arg(count).arg(kindBoxes_.size()));
    // A set is made of at least one kind; a set a learning platform gave stays.
    openSet_->setEnabled(kinds != 0 && !setKept_);
    openSet_->setToolTip(setKept_ ? QCoreApplication::translate("Exercises", "Die Lernplattform hat dieses Blatt gestellt.")
                         : kinds  ? QString()
                                  : QCoreApplication::translate("Exercises", "Mindestens eine Aufgabenart ankreuzen."));
    // The ticks apply when the set is opened: said beside them as long as they differ
    // from the open set's kinds.
    const bool differs = !sitting_.Tasks().empty() && !setKept_ && kinds != sitting_.Kinds();
    if (differs)
        kindsNote_->setText(kinds ? QCoreApplication::translate(
                                        "Exercises", "Noch nicht übernommen: „Blatt öffnen“ öffnet das Blatt mit den angekreuzten Aufgabenarten.")
                                  : QCoreApplication::translate("Exercises", "Mindestens eine Aufgabenart ankreuzen."));
    const bool wasShown = !kindsNote_->isHidden();
    kindsNote_->setVisible(differs);
    if (differs && !wasShown && kindsPanel_->isVisible())
        announce(kindsNote_);
}

void ExercisesWindow::GoToTask(int index)
{
    if (index < 0 || index >= int(sitting_.Tasks().size()))
        return;
    if (index == current_ && !summaryShown_)
        return;
    current_ = index;
    summaryShown_ = false;
    showTask();
    showView();
}

QString ExercisesWindow::outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NotAnswered: return QCoreApplication::translate("Exercises", "nicht beantwortet");
    case Outcome::Right: return QCoreApplication::translate("Exercises", "richtig");
    case Outcome::Wrong: return QCoreApplication::translate("Exercises", "nicht richtig");
    case Outcome::SolutionShown: return QCoreApplication::translate("Exercises", "Lösung gezeigt");
    }
    return {};
}

void ExercisesWindow::tellProgressNotKept(const QString &reason)
{
    if (toldProgressNotKept_)
        return;
    toldProgressNotKept_ = true;
#ifdef Q_OS_WASM
    // A learning platform that records keeps the sitting in its own data: nothing is lost.
    if (platform::learning::CurrentStatus() == platform::learning::Status::Recording)
        return;
#endif
    toolkit::ShowMessagePos(QCoreApplication::translate("Exercises",
                                                        "Der Fortschritt der Übungen kann auf diesem Computer nicht "
                                                        "gehalten werden: %1 Die Übungen gehen weiter; was Sie jetzt "
                                                        "lösen, ist beim nächsten Start nicht mehr da.")
                                .arg(reason));
}

void ExercisesWindow::CheckAnswer()
{
    if (sitting_.Tasks().empty())
        return;
    // Without retries a task's first answer stands.
    if (taskClosed())
        return;
    const Task &t = sitting_.Tasks()[std::size_t(current_)];
    TaskState &state = sitting_.State(current_);
    bool right = false;
    QStringList given;
    unsigned choices = 0;
    if (t.kind == TaskKind::SpectacleChoice) {
        std::vector<Spectacles> chosen;
        for (std::size_t i = 0; i < choiceBoxes_.size(); ++i)
            if (choiceBoxes_[i]->isChecked()) {
                chosen.push_back(kSpectacleChoices[i]);
                choices |= 1u << i;
            }
        if (chosen.empty()) {
            state.feedback = Feedback::NoChoice;
            showFeedback();
            announce(feedback_);
            return;
        }
        right = checkChoices(t, chosen);
    } else {
        right = true;
        for (std::size_t i = 0; i < t.answers.size(); ++i) {
            const Verdict v = checkAnswer(t.answers[i], answerBoxes_[i]->text());
            if (v == Verdict::NotANumber) {
                state.feedback = Feedback::NotANumber;
                showFeedback();
                answerBoxes_[i]->setFocus();
                answerBoxes_[i]->selectAll();
                announce(feedback_);
                return;
            }
            right = right && v == Verdict::Right;
            given << answerBoxes_[i]->text();
        }
    }
    // The first answer to the set's last task ends the set: the overview follows.
    const bool lastAnswered = current_ + 1 == int(sitting_.Tasks().size()) && state.verdict == Feedback::None;
    sitting_.Answer(current_, right, given, choices);
    showTask(false);
    showCount();
    announce(feedback_);
    if (lastAnswered)
        ShowSummary();
    report();
}

void ExercisesWindow::ShowSolution()
{
    if (sitting_.Tasks().empty() || (rules_ && !rules_->solutions))
        return;
    const Task &t = sitting_.Tasks()[std::size_t(current_)];
    sitting_.ShowSolution(current_);
    if (t.situation && ShowSituation)
        ShowSituation(*t.situation);
    // The keyboard stays here, where the solution was asked for; where typing the situation
    // made the main window the active one after all, it comes back at once.
    if (t.situation && isVisible() && QApplication::activeWindow() != this) {
        raise();
        QApplication::setActiveWindow(this);
        activateWindow();
        keyboardComesBack_ = true;
    }
    summaryShown_ = false; // the solution in the overview's place
    showTask(false);
    showSolutionText();
    // Its caret at its beginning, to be read line by line from there.
    solutionText_->moveCursor(QTextCursor::Start);
    announce(solutionText_);
    report();
}
void ExercisesWindow::startAtFirstTask()
{
    sitting_.Clear();
    current_ = 0;
    summaryShown_ = false;
    showTask();
    showView();
    showCount();
}

bool ExercisesWindow::ResumeSitting(const QString &resume)
{
    if (sitting_.Tasks().empty())
        return false;
    if (!sitting_.Resume(resume)) {
        startAtFirstTask();
        return false;
    }
    // On at the first task without an answer (the last one when all have one).
    current_ = sitting_.FirstUnanswered();
    summaryShown_ = false;
    showTask();
    showView();
    showCount();
    return true;
}

void ExercisesWindow::report()
{
    if (ReportSitting && !sitting_.Tasks().empty())
        ReportSitting(sitting_.Report(rules_));
}

void ExercisesWindow::ShowNotRecorded()
{
    showNote(Note::NotRecorded);
}

void ExercisesWindow::showNote(Note note)
{
    note_shown_ = note;
    switch (note) {
    case Note::None:
        note_->hide();
        return;
    case Note::NotRecorded:
        note_->setText(QCoreApplication::translate("Exercises", "Die Ergebnisse werden nicht aufgezeichnet."));
        break;
    case Note::PackageBusy:
        note_->setText(QCoreApplication::translate("Exercises", "Das Lernpaket wird erstellt …"));
        break;
    case Note::PackageSaved:
        note_->setText(QCoreApplication::translate("Exercises", "Lernpaket gespeichert: Aufgabenblatt %1, bestanden ab %2 von %3 richtigen Antworten.")
                           .arg(taskSetName(sitting_.Number(), sitting_.Kinds()))
                           .arg(packageRules_.passMark)
                           .arg(sitting_.Tasks().size())
                       + QLatin1Char(' ')
                       + (packageRules_.solutions && packageRules_.answerKeys && packageRules_.retries
                              ? QCoreApplication::translate("Exercises", "In der Lernplattform ist alles erlaubt.")
                              : QCoreApplication::translate("Exercises", "In der Lernplattform nicht erlaubt: %1.")
                                    .arg(forbiddenNames(packageRules_))));
        break;
    case Note::PackageFailed:
        note_->setText(QCoreApplication::translate("Exercises", "Das Lernpaket ließ sich nicht erstellen: Die Dateien der Seite waren nicht zu laden."));
        break;
    }
    note_->show();
    if (note != Note::PackageBusy)
        announce(note_);
}

void ExercisesWindow::KeepTaskSet()
{
    setKept_ = true;
    kindsButton_->setChecked(false);
    for (QWidget *w : {static_cast<QWidget *>(setBox_), static_cast<QWidget *>(openSet_),
                       static_cast<QWidget *>(kindsButton_)})
        w->setEnabled(false);
    package_->hide();
    Retranslate();
}

void ExercisesWindow::GradeSitting(const SittingRules &rules)
{
    rules_ = rules;
    rules_->passMark = std::clamp(rules_->passMark, 0, std::max(1, int(sitting_.Tasks().size())));
    applyRules();
}

void ExercisesWindow::applyRules()
{
    if (!rules_)
        return;
    // What the sitting forbids is not there at all: no button, no key, no menu entry.
    solution_->setVisible(rules_->solutions);
    startAgain_->setVisible(rules_->retries);
    confirm_->hide();
    showPackageQuestion(false);
    package_->hide();
    // The set's number and what carries it (a worksheet, a saved set) open the set's
    // answer keys outside the platform.
    for (QWidget *w : {static_cast<QWidget *>(print_), static_cast<QWidget *>(save_),
                       static_cast<QWidget *>(setLabel_), static_cast<QWidget *>(setBox_),
                       static_cast<QWidget *>(openSet_), static_cast<QWidget *>(kindsButton_)})
        w->setVisible(rules_->answerKeys);
    if (!rules_->answerKeys)
        kindsButton_->setChecked(false);
    if (!sitting_.Tasks().empty()) {
        showTask(false);
        showCount();
        if (summaryShown_)
            fillSummary();
    }
}

bool ExercisesWindow::taskClosed() const
{
    if (!rules_ || rules_->retries || sitting_.Tasks().empty())
        return false;
    const TaskState &s = sitting_.State(current_);
    return s.verdict == Feedback::Right || s.verdict == Feedback::Wrong || s.solutionShown;
}

QString ExercisesWindow::shownSetName() const
{
    if (SetMayBeNamed())
        return taskSetName(sitting_.Number(), sitting_.Kinds());
    const TaskKinds kinds = sitting_.Kinds() & kAllTaskKinds;
    return kinds == kAllTaskKinds || kinds == 0
               ? QCoreApplication::translate("Exercises", "der Lernplattform")
               : QCoreApplication::translate("Exercises", "der Lernplattform (nur %1)").arg(kindNames(kinds));
}

// The task's number and kind, and its state beside them once it has one.
QString ExercisesWindow::taskHeading(int index, Outcome outcome) const
{
    QString heading = QCoreApplication::translate("Exercises", "Aufgabe %1 von %2: %3")
                          .arg(index + 1)
                          .arg(sitting_.Tasks().size())
                          .arg(kindName(sitting_.Tasks()[std::size_t(index)].kind));
    if (outcome != Outcome::NotAnswered)
        heading = QCoreApplication::translate("Exercises", "%1 – %2").arg(heading, outcomeName(outcome));
    return QStringLiteral("<b>%1</b>").arg(heading.toHtmlEscaped());
}

void ExercisesWindow::showTask(bool fresh)
{
    const Task &t = sitting_.Tasks()[std::size_t(current_)];
    TaskState &state = sitting_.State(current_);
    const QChar separator = DecimalSeparatorOf(CurrentLanguage());
    progress_->setText(taskHeading(current_, outcomeOf(state)));
    question_->setText(question(t, separator));
    const bool choice = t.kind == TaskKind::SpectacleChoice;
    for (std::size_t i = 0; i < answerBoxes_.size(); ++i) {
        const bool used = !choice && i < t.answers.size();
        answerSymbols_[i]->setVisible(used);
        answerBoxes_[i]->setVisible(used);
        answerUnits_[i]->setVisible(used);
        // Shown afresh, a box holds the answer given, if any.
        if (fresh)
            answerBoxes_[i]->setText(used && int(i) < state.given.size() ? state.given[int(i)] : QString());
        if (used) {
            answerSymbols_[i]->setText(translated(t.answers[i].symbol) + QStringLiteral(" ="));
            answerUnits_[i]->setText(unitName(t.answers[i].unit));
            answerBoxes_[i]->setAccessibleName(
                QCoreApplication::translate("Exercises", "%1 in %2").arg(translated(t.answers[i].symbol), unitName(t.answers[i].unit)));
            answerBoxes_[i]->setAccessibleDescription(question_->text());
        }
    }
    for (std::size_t i = 0; i < choiceBoxes_.size(); ++i) {
        const QSignalBlocker quiet(choiceBoxes_[i]);
        choiceBoxes_[i]->setVisible(choice);
        if (fresh)
            choiceBoxes_[i]->setChecked(choice && (state.choices & (1u << i)));
        choiceBoxes_[i]->setText(spectaclesName(kSpectacleChoices[i]));
        choiceBoxes_[i]->setAccessibleDescription(choice ? question_->text() : QString());
    }
    if (fresh)
        state.feedback = state.verdict;
    // Without retries an answered task shows its answer, which takes no further check.
    const bool closed = taskClosed();
    for (QLineEdit *box : answerBoxes_)
        box->setReadOnly(closed);
    for (QCheckBox *box : choiceBoxes_)
        box->setEnabled(!closed);
    check_->setVisible(!closed);
    previous_->setEnabled(current_ > 0);
    solutionText_->clear();
    solutionText_->setAccessibleDescription(QString());
    showFeedback();
    if (state.solutionShown)
        showSolutionText();
    showView();
    if (fresh && isVisible() && !measuring_)
        focusAnswer();
}

void ExercisesWindow::showView()
{
    // The task's answer boxes or choices, and below the buttons its solution or the
    // overview of the set.
    const bool task = !sitting_.Tasks().empty();
    const bool choice = task && sitting_.Tasks()[std::size_t(current_)].kind == TaskKind::SpectacleChoice;
    const std::size_t numbers = task && !choice ? sitting_.Tasks()[std::size_t(current_)].answers.size() : 0;
    for (std::size_t i = 0; i < answerBoxes_.size(); ++i)
        for (QWidget *w : {static_cast<QWidget *>(answerSymbols_[i]), static_cast<QWidget *>(answerBoxes_[i]),
                           static_cast<QWidget *>(answerUnits_[i])})
            w->setVisible(i < numbers);
    for (QCheckBox *box : choiceBoxes_)
        box->setVisible(choice);
    bottom_->setCurrentIndex(summaryShown_ ? 1 : 0);
}

void ExercisesWindow::AskToStartAgain()
{
    if (sitting_.Tasks().empty() || (rules_ && !rules_->retries))
        return;
    confirmText_->setText(
        QCoreApplication::translate("Exercises", "Den Fortschritt in Aufgabenblatt %1 verwerfen und neu beginnen?")
            .arg(taskSetName(sitting_.Number(), sitting_.Kinds())));
    confirm_->show();
    confirmNo_->setFocus();
    announce(confirmText_);
}

void ExercisesWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves the overview for the task; it closes the window only when nothing
    // would be lost: no progress in the set, nothing typed, no question open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (confirm_->isVisible()) {
            confirmNo_->click();
            return;
        }
        if (packagePanel_->isVisible()) {
            cancelPackage_->click();
            return;
        }
        if (kindsPanel_->isVisible()) {
            kindsButton_->setChecked(false);
            kindsButton_->setFocus();
            return;
        }
        if (summaryShown_) {
            summaryShown_ = false;
            showView();
            focusAnswer();
            return;
        }
        const bool typed = std::any_of(answerBoxes_.begin(), answerBoxes_.end(),
                                       [](const QLineEdit *b) { return b->isVisible() && !b->text().isEmpty(); })
                           || std::any_of(choiceBoxes_.begin(), choiceBoxes_.end(),
                                          [](const QCheckBox *b) { return b->isVisible() && b->isChecked(); });
        if (sitting_.HasProgress() || typed) {
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ExercisesWindow::focusAnswer()
{
    if (sitting_.Tasks().empty())
        return;
    const bool choice = sitting_.Tasks()[std::size_t(current_)].kind == TaskKind::SpectacleChoice;
    QWidget *first = choice ? static_cast<QWidget *>(choiceBoxes_[0]) : answerBoxes_[0];
    first->setFocus();
}

bool ExercisesWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        keyboardComesBack_ = false;
    return QDialog::eventFilter(watched, event);
}

void ExercisesWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Opened, the student types the answer at once; shown again by the window
    // system (restored, uncovered), the keyboard stays where it was.
    if (!event->spontaneous())
        focusAnswer();
}

void ExercisesWindow::showFeedback()
{
    if (sitting_.Tasks().empty())
        return;
    QString text;
    QColor colour(Qt::black);
    switch (sitting_.State(current_).feedback) {
    case Feedback::None: break;
    case Feedback::Right:
        // Right after the solution was shown: said so, and not in the green of a
        // counted answer.
        if (sitting_.State(current_).solutionShown && !sitting_.State(current_).right) {
            text = QCoreApplication::translate("Exercises", "Richtig – zählt aber nicht, weil die Lösung schon gezeigt wurde.");
            colour = QColor(0x55, 0x55, 0x77);
        } else {
            text = QCoreApplication::translate("Exercises", "Richtig.");
            colour = QColor(0x00, 0x64, 0x00);
        }
        break;
    case Feedback::Wrong: {
        const QString hint = hintText(sitting_.Tasks()[std::size_t(current_)], sitting_.State(current_).hint);
        // Without retries the first answer stands: nothing to do again, no hint at it.
        if (rules_ && !rules_->retries)
            text = QCoreApplication::translate("Exercises", "Nicht richtig.");
        else if (!hint.isEmpty())
            text = QCoreApplication::translate("Exercises", "Nicht richtig.") + QLatin1Char(' ') + hint;
        else if (rules_ && !rules_->solutions)
            text = QCoreApplication::translate("Exercises", "Nicht richtig. Rechnen Sie noch einmal nach.");
        else
            text = QCoreApplication::translate("Exercises", "Nicht richtig. Rechnen Sie noch einmal nach, oder lassen Sie sich die Lösung zeigen.");
        colour = QColor(0xb0, 0x00, 0x00);
        break;
    }
    case Feedback::NotANumber:
        text = QCoreApplication::translate("Exercises", "Bitte eine Zahl eingeben, mit Komma oder Punkt (z. B. −4,25).");
        break;
    case Feedback::NoChoice: text = QCoreApplication::translate("Exercises", "Bitte wählen Sie mindestens eine Brille."); break;
    }
    feedback_->setText(text);
    QPalette palette = feedback_->palette();
    palette.setColor(QPalette::WindowText, colour);
    feedback_->setPalette(palette);
    fitTexts();
}

void ExercisesWindow::showSolutionText()
{
    const Task &t = sitting_.Tasks()[std::size_t(current_)];
    QStringList lines = solution(t, DecimalSeparatorOf(CurrentLanguage()));
    if (t.situation)
        lines.prepend(QCoreApplication::translate("Exercises", "Lösung (das Hauptfenster zeigt diesen Fall):"));
    else
        lines.prepend(QCoreApplication::translate("Exercises", "Lösung:"));
    solutionText_->setPlainText(lines.join(QLatin1Char('\n')));
    // A screen reader that comes to the solution reads its first line, where the
    // caret is, and then its description: the lines after it, so that the whole
    // solution is heard once; the arrows then read it line by line.
    solutionText_->setAccessibleDescription(lines.mid(1).join(QLatin1Char('\n')));
}

void ExercisesWindow::showCount()
{
    const QString count = QCoreApplication::translate("Exercises", "Richtig gelöst: %1 von %2").arg(sitting_.RightAnswers()).arg(sitting_.Tasks().size());
    // A graded sitting: the pass mark while tasks remain, then passed or failed.
    const SittingReport sitting = sitting_.Report(rules_);
    if (!rules_)
        count_->setText(count);
    else if (!sitting.passed)
        count_->setText(QCoreApplication::translate("Exercises", "%1 (bestanden ab %2)").arg(count).arg(rules_->passMark));
    else if (*sitting.passed)
        count_->setText(QCoreApplication::translate("Exercises", "%1 – bestanden").arg(count));
    else
        count_->setText(QCoreApplication::translate("Exercises", "%1 – nicht bestanden (bestanden ab %2)").arg(count).arg(rules_->passMark));
}

// The task now shown, as its heading and question read: a screen reader would
// not read it from the answer box, which changed before it got the focus.
// The new task's number and kind, and its question: on the desktop read out whole (the
// answer box changes before the focus reaches it, and a screen reader there says
// nothing of it); in the page the heading, as the question is the description of the
// answer box, which has the focus and is read with it.
void ExercisesWindow::announceTask()
{
    const QString heading = QTextDocumentFragment::fromHtml(progress_->text()).toPlainText();
    toolkit::Announce(progress_, heading + QStringLiteral(". ") + question_->text());
}

void ExercisesWindow::announce(QWidget *shown)
{
    // A screen reader reads the new text at once, as it reads a message.
    toolkit::Announce(shown);
}

void ExercisesWindow::Retranslate()
{
    setWindowTitle(QCoreApplication::translate("Exercises", "Übungen"));
    setLabel_->setText(QCoreApplication::translate("Exercises", "&Aufgabenblatt Nr.:"));
    setBox_->setAccessibleName(QCoreApplication::translate("Exercises", "Nummer des Aufgabenblatts"));
    openSet_->setText(QCoreApplication::translate("Exercises", "Blatt ö&ffnen"));
    for (std::size_t k = 0; k < kindBoxes_.size(); ++k)
        kindBoxes_[k]->setText(kindName(TaskKind(k)));
    kindsPanel_->setAccessibleName(QCoreApplication::translate("Exercises", "Aufgabenarten des Blatts"));
    showChosenKinds();
    check_->setText(QCoreApplication::translate("Exercises", "&Prüfen"));
    solution_->setText(QCoreApplication::translate("Exercises", "&Lösung zeigen"));
    previous_->setText(QCoreApplication::translate("Exercises", "&Zurück"));
    next_->setText(QCoreApplication::translate("Exercises", "&Weiter"));
    summary_->setText(QCoreApplication::translate("Exercises", "Ü&bersicht"));
    backToTask_->setText(QCoreApplication::translate("Exercises", "Zur gewählten Auf&gabe"));
    startAgain_->setText(QCoreApplication::translate("Exercises", "&Neu beginnen"));
    confirmYes_->setText(QCoreApplication::translate("Exercises", "&Verwerfen und neu beginnen"));
    confirmNo_->setText(QCoreApplication::translate("Exercises", "Abbrechen"));
    save_->setText(QCoreApplication::translate("Exercises", "Aufgabenblatt &speichern …"));
    print_->setText(QCoreApplication::translate("Exercises", "Arbeitsblatt &drucken …"));
    close_->setText(QCoreApplication::translate("Exercises", "S&chließen"));
    solutionText_->setAccessibleName(QCoreApplication::translate("Exercises", "Lösung"));
    package_->setText(QCoreApplication::translate("Exercises", "Als Lernpa&ket speichern …"));
    passMarkLabel_->setText(QCoreApplication::translate("Exercises", "Bes&tanden ab richtigen Antworten:"));
    allowedLabel_->setText(QCoreApplication::translate("Exercises", "In der Lernplattform erlaubt (für einen Test alles abwählen):"));
    allowSolutions_->setText(QCoreApplication::translate("Exercises", "Lösungen zeigen"));
    allowAnswerKeys_->setText(QCoreApplication::translate("Exercises", "Lösungsblätter drucken"));
    allowRetries_->setText(QCoreApplication::translate("Exercises", "Aufgaben erneut prüfen und neu beginnen"));
    makePackage_->setText(QCoreApplication::translate("Exercises", "Lernpaket &erstellen"));
    cancelPackage_->setText(QCoreApplication::translate("Exercises", "Abbrechen"));
    if (packagePanel_->isVisible() && !sitting_.Tasks().empty())
        packageTitle_->setText(QCoreApplication::translate("Exercises", "Lernpaket von Aufgabenblatt %1")
                                   .arg(taskSetName(sitting_.Number(), sitting_.Kinds())));
    package_->setToolTip(QCoreApplication::translate("Exercises", "Dieses Blatt als SCORM-Paket für die Lernplattform der Schule (z. B. Moodle), die die Ergebnisse aufzeichnet"));
    if (setKept_)
        for (QWidget *w : {static_cast<QWidget *>(setBox_), static_cast<QWidget *>(kindsButton_)})
            w->setToolTip(QCoreApplication::translate("Exercises", "Die Lernplattform hat dieses Blatt gestellt."));
    if (note_shown_ != Note::None)
        showNote(note_shown_);
    if (!sitting_.Tasks().empty()) {
        showTask(false);
        showCount();
        if (summaryShown_)
            fillSummary();
        if (confirm_->isVisible())
            AskToStartAgain();
        sizeForSet();
    }
}

} // namespace lumetra
