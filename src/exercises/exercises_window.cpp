// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises window: one task at a time, the answer checked on Enter, the
// solution shown in the main window's picture and worked out in words.

#include "exercises/exercises_window.h"

#include "app/language.h"
#include "toolkit/accessibility_mirror.h"
#include "toolkit/form.h"
#ifdef Q_OS_WASM
#include "toolkit/learning_platform.h"
#include "toolkit/page_storage.h"
#endif

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include <memory>

using namespace lumetra::exercises;

namespace {
QString translated(const char *text)
{
    return QCoreApplication::translate("Exercises", text);
}
constexpr int kAnswerRows = 2;

// Where the progress of the sets is kept, on this computer only. On the desktop a
// small file of the user's settings (the INI format on every system, so that a test
// can point it at a folder of its own with QSettings::setPath); in the browser the
// page's local storage, which is where Qt 6.4 puts QSettings' native format there
// (an INI file in the page would last only until it is closed).
#ifdef Q_OS_WASM
// The page's storage is guarded before Qt's settings touch it (toolkit/page_storage.h):
// blocked, full or refusing writes, it raises nothing and keeps nothing.
std::unique_ptr<QSettings> progressStore()
{
    toolkit::storage::PageStorageTrouble();
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumetra"),
                                       QStringLiteral("exercises"));
}
// Why the page's storage keeps nothing, in the user's words; empty where it keeps.
QString whyPageKeepsNothing()
{
    switch (toolkit::storage::PageStorageTrouble()) {
    case toolkit::storage::Trouble::None: return {};
    case toolkit::storage::Trouble::Blocked:
        return QCoreApplication::translate("Exercises", "Der Browser lässt diese Seite nichts speichern.");
    case toolkit::storage::Trouble::Full:
        return QCoreApplication::translate("Exercises", "Der Speicher des Browsers für diese Seite ist voll.");
    case toolkit::storage::Trouble::Refused:
        return QCoreApplication::translate("Exercises", "Der Browser nimmt nichts in den Speicher dieser Seite auf.");
    }
    return {};
}
// The page's storage, or none with the reason in `whyNot` where the browser blocks it; a
// full one is read all the same.
std::unique_ptr<QSettings> readableProgress(QString *whyNot = nullptr)
{
    if (toolkit::storage::PageStorageTrouble() == toolkit::storage::Trouble::Blocked) {
        if (whyNot)
            *whyNot = whyPageKeepsNothing();
        return nullptr;
    }
    return progressStore();
}
QString whyUnwritable(const QSettings &)
{
    return whyPageKeepsNothing();
}
#else
// The desktop's file is looked at before anything reads it: a QSettings reads its files
// as it is made, and a FIFO (or a device, or a link to one) in the file's place would
// hold the program in open() for good. Qt tells the folder of a scope (the system's,
// or the one QSettings::setPath gave) only through the file name of a QSettings, made
// for a name. So the folder is asked with a name under which nothing is ever kept: its
// files are not there and nothing is read. Its file name is <folder>/Lumetra/
// .where-progress-is-kept/probe.ini; the progress is <folder>/Lumetra/exercises.ini,
// the file the names "Lumetra" and "exercises" have always given.
QString progressFile()
{
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumetra/.where-progress-is-kept"),
                          QStringLiteral("probe"));
    const QString lumetraFolder = QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
    return lumetraFolder + QStringLiteral("/exercises.ini");
}

// Why the file at `path` cannot be read, in the teacher's words, before anything opens
// it; empty where it can or is not there yet. QFileInfo follows a symbolic link to what
// it points at.
QString whyUnreadable(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    const QString shown = QDir::toNativeSeparators(path);
    if (!file.isFile())
        return QCoreApplication::translate("Exercises", "An der Stelle der Datei %1 steht keine Datei.").arg(shown);
    if (!file.isReadable())
        return QCoreApplication::translate("Exercises", "Die Datei %1 lässt sich nicht lesen.").arg(shown);
    return {};
}

// Why `store` does not keep what is written to it; empty where it does.
QString whyUnwritable(const QSettings &store)
{
    if (store.isWritable() && store.status() != QSettings::AccessError)
        return {};
    const QString path = store.fileName();
    if (QFileInfo::exists(path))
        return (store.isWritable() ? QCoreApplication::translate("Exercises", "Die Datei %1 lässt sich nicht schreiben.")
                                   : QCoreApplication::translate("Exercises", "Die Datei %1 ist schreibgeschützt."))
            .arg(QDir::toNativeSeparators(path));
    // No file yet: the folder it goes into takes none, or the nearest one there is.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    const QString shown = QDir::toNativeSeparators(folder);
    if (!QFileInfo(folder).isDir())
        return QCoreApplication::translate("Exercises", "An der Stelle des Ordners %1 steht kein Ordner.").arg(shown);
    return QCoreApplication::translate("Exercises", "Der Ordner %1 ist schreibgeschützt.").arg(shown);
}

// The desktop's progress, or none with the reason in `whyNot` where its file cannot be
// read. Opened by its path, the file stands alone: opened by the names, QSettings would
// read the organisation's and the system's files behind it too, which the program never
// writes.
std::unique_ptr<QSettings> readableProgress(QString *whyNot = nullptr)
{
    const QString path = progressFile();
    if (const QString why = whyUnreadable(path); !why.isEmpty()) {
        if (whyNot)
            *whyNot = why;
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}
#endif

// A set with every kind keeps its progress under its number, one with some kinds
// under its number and its kinds: each is a set of tasks of its own.
QString setGroup(int number, TaskKinds kinds)
{
    if (kinds == kAllTaskKinds)
        return QStringLiteral("set-%1").arg(number);
    return QStringLiteral("set-%1-kinds-%2").arg(number).arg(kinds);
}
QString taskKey(int task, const char *what)
{
    return QStringLiteral("task%1/%2").arg(task + 1).arg(QLatin1String(what));
}
constexpr int kMaxTyped = 32; // an answer box takes no more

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

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize); // grows with a long task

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

    // Below the buttons, the worked solution, or in its place the overview of the set.
    bottom_ = new QStackedWidget;
    // The worked solution: read-only text that the keyboard reaches and scrolls.
    solutionText_ = new QPlainTextEdit;
    solutionText_->setReadOnly(true);
    solutionText_->setTabChangesFocus(true);
    solutionText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    bottom_->addWidget(solutionText_);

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
    bottom_->addWidget(overview);
    sideColumn_->addWidget(bottom_, 1);
    taskColumn_->addSpacerItem(taskColumnEnd_);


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

    connect(openSet_, &QPushButton::clicked, this, [this] {
        if (chosenKinds())
            OpenTaskSet(setBox_->value(), chosenKinds());
    });
    connect(setBox_, &QSpinBox::editingFinished, this, [this] {
        if (setBox_->hasFocus() && setBox_->value() != number_ && chosenKinds())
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
    connect(check_, &QPushButton::clicked, this, [this] { CheckAnswer(); });
    connect(solution_, &QPushButton::clicked, this, [this] { ShowSolution(); });
    connect(previous_, &QPushButton::clicked, this, [this] { GoToTask(current_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] {
        // After the last task, the overview.
        if (current_ + 1 < int(tasks_.size())) {
            GoToTask(current_ + 1);
            announceTask();
        } else {
            ShowSummary();
        }
    });
    connect(summary_, &QPushButton::clicked, this, [this] { ShowSummary(); });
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
        keepSet(setGroup(number_, kinds_), {}, false);
        startAtFirstTask();
        focusAnswer();
        report();
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        if (SaveTaskSet)
            SaveTaskSet();
    });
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
    print_->setObjectName(QStringLiteral("printWorksheet")); // its menu pops up below it
    connect(print_, &QPushButton::clicked, this, [this] {
        if (PrintWorksheet)
            PrintWorksheet();
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    for (QCheckBox *box : choiceBoxes_)
        connect(box, &QCheckBox::toggled, this, [this] {
            states_[std::size_t(current_)].feedback = Feedback::None;
            showFeedback();
        });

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
    Retranslate();
    showView();
}

void ExercisesWindow::OpenTaskSet(int number, TaskKinds kinds)
{
    // The set open so far keeps its progress on this computer: nothing to ask.
    number_ = std::clamp(number, kFirstTaskSet, kLastTaskSet);
    kinds_ = kinds & kAllTaskKinds ? kinds & kAllTaskKinds : kAllTaskKinds;
    tasks_ = taskSet(number_, kinds_);
    states_.assign(tasks_.size(), TaskState{});
    readProgress();
    setBox_->setValue(number_);
    for (std::size_t k = 0; k < kindBoxes_.size(); ++k) {
        const QSignalBlocker quiet(kindBoxes_[k]);
        kindBoxes_[k]->setChecked(includes(kinds_, TaskKind(k)));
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

std::optional<ExercisesWindow::KeptTaskSet> ExercisesWindow::LastKeptTaskSet()
{
    const auto store = readableProgress();
    if (!store)
        return std::nullopt; // the window says why when it reads the set
    bool ok = false, kindsOk = false;
    const int last = store->value(QStringLiteral("lastSet")).toInt(&ok);
    // Kept before kinds could be chosen, a set has every kind.
    TaskKinds kinds = store->value(QStringLiteral("lastKinds"), kAllTaskKinds).toUInt(&kindsOk) & kAllTaskKinds;
    if (!kindsOk || kinds == 0)
        kinds = kAllTaskKinds;
    if (!ok || last < kFirstTaskSet || last > kLastTaskSet || !store->childGroups().contains(setGroup(last, kinds)))
        return std::nullopt;
    return KeptTaskSet{last, kinds};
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
    const bool differs = !tasks_.empty() && !setKept_ && kinds != kinds_;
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
    if (index < 0 || index >= int(tasks_.size()))
        return;
    if (index == current_ && !summaryShown_)
        return;
    current_ = index;
    summaryShown_ = false;
    showTask();
    showView();
}

ExercisesWindow::Outcome ExercisesWindow::outcomeOf(const TaskState &state)
{
    if (state.right)
        return Outcome::Right;
    if (state.solutionShown)
        return Outcome::SolutionShown;
    if (state.verdict == Feedback::Wrong)
        return Outcome::Wrong;
    return Outcome::NotAnswered;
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

bool ExercisesWindow::hasProgress() const
{
    return std::any_of(states_.begin(), states_.end(),
                       [](const TaskState &s) { return outcomeOf(s) != Outcome::NotAnswered || !s.given.isEmpty(); });
}

void ExercisesWindow::keepProgress()
{
    QVariantMap kept;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const TaskState &s = states_[i];
        const int task = int(i);
        for (int k = 0; k < s.given.size(); ++k)
            kept.insert(taskKey(task, k == 0 ? "answer1" : "answer2"), s.given[k]);
        if (s.choices)
            kept.insert(taskKey(task, "choices"), s.choices);
        if (s.right)
            kept.insert(taskKey(task, "right"), true);
        if (s.solutionShown)
            kept.insert(taskKey(task, "solutionShown"), true);
    }
    keepSet(setGroup(number_, kinds_), kept, true);
}

void ExercisesWindow::keepSet(const QString &group, const QVariantMap &kept, bool last)
{
    const auto write = [&](QSettings &store) {
        store.remove(group);
        store.beginGroup(group);
        for (auto k = kept.cbegin(); k != kept.cend(); ++k)
            store.setValue(k.key(), k.value());
        store.endGroup();
        if (last) {
            store.setValue(QStringLiteral("lastSet"), number_);
            store.setValue(QStringLiteral("lastKinds"), kinds_);
        }
        store.sync();
    };
    if (!progressHeld_) {
        QString why;
        if (const auto store = readableProgress(&why)) {
            // A store that cannot be written is not written to at all (Qt would hold the
            // changes for the next QSettings on the file in this program; a page's storage
            // that is full would keep a set half).
            why = whyUnwritable(*store);
            if (why.isEmpty()) {
                write(*store);
                why = whyUnwritable(*store);
            }
        }
        if (why.isEmpty())
            return;
        // From here on the sitting keeps what it does in the window alone.
        progressHeld_ = true;
        tellProgressNotKept(why);
    }
    heldSets_.insert(group, kept);
}

void ExercisesWindow::tellProgressNotKept(const QString &reason)
{
    if (toldProgressNotKept_)
        return;
    toldProgressNotKept_ = true;
#ifdef Q_OS_WASM
    // A learning platform that records keeps the sitting in its own data: nothing is lost.
    if (toolkit::platform::CurrentStatus() == toolkit::platform::Status::Recording)
        return;
#endif
    toolkit::ShowMessagePos(QCoreApplication::translate("Exercises",
                                                        "Der Fortschritt der Übungen kann auf diesem Computer nicht "
                                                        "gehalten werden: %1 Die Übungen gehen weiter; was Sie jetzt "
                                                        "lösen, ist beim nächsten Start nicht mehr da.")
                                .arg(reason));
}

void ExercisesWindow::readProgress()
{
    const QString group = setGroup(number_, kinds_);
    // What this sitting holds of the set comes before the file.
    if (const auto held = heldSets_.constFind(group); held != heldSets_.cend()) {
        if (!held->isEmpty())
            takeProgress([&held](int task, const char *what) { return held->value(taskKey(task, what)); });
        return;
    }
    QString why;
    const auto store = readableProgress(&why);
    if (!store) {
        // Nothing is read, and nothing written there either.
        progressHeld_ = true;
        tellProgressNotKept(why);
        return;
    }
    if (!store->childGroups().contains(group))
        return;
    store->beginGroup(group);
    takeProgress([&store](int task, const char *what) { return store->value(taskKey(task, what)); });
    store->endGroup();
}

void ExercisesWindow::takeProgress(const std::function<QVariant(int task, const char *what)> &kept)
{
    // What is kept is read as outside input: only what fits the set's tasks is taken,
    // and each answer is checked afresh.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const Task &t = tasks_[i];
        TaskState &s = states_[i];
        const int task = int(i);
        if (t.kind == TaskKind::SpectacleChoice) {
            const unsigned all = (1u << std::size(kSpectacleChoices)) - 1;
            s.choices = kept(task, "choices").toUInt() & all;
            std::vector<Spectacles> chosen;
            for (std::size_t k = 0; k < std::size(kSpectacleChoices); ++k)
                if (s.choices & (1u << k))
                    chosen.push_back(kSpectacleChoices[k]);
            if (!chosen.empty())
                s.verdict = checkChoices(t, chosen) ? Feedback::Right : Feedback::Wrong;
        } else {
            QStringList given;
            bool numbers = true, right = true;
            for (std::size_t k = 0; k < t.answers.size() && k < std::size_t(kAnswerRows); ++k) {
                const QString typed = kept(task, k == 0 ? "answer1" : "answer2").toString().left(kMaxTyped);
                const Verdict v = checkAnswer(t.answers[k], typed);
                numbers = numbers && v != Verdict::NotANumber;
                right = right && v == Verdict::Right;
                given << typed;
            }
            if (numbers) {
                s.given = given;
                s.verdict = right ? Feedback::Right : Feedback::Wrong;
                s.hint = right ? Hint::None : hintFor(t, given);
            }
        }
        const bool answered = s.verdict != Feedback::None;
        s.right = answered && kept(task, "right").toBool();
        s.solutionShown = kept(task, "solutionShown").toBool();
        s.feedback = s.verdict;
    }
}

int ExercisesWindow::RightAnswers() const
{
    return int(std::count_if(states_.begin(), states_.end(), [](const TaskState &s) { return s.right; }));
}

void ExercisesWindow::CheckAnswer()
{
    if (tasks_.empty())
        return;
    // Without retries a task's first answer stands.
    if (taskClosed())
        return;
    const Task &t = tasks_[std::size_t(current_)];
    TaskState &state = states_[std::size_t(current_)];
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
    const bool lastAnswered = current_ + 1 == int(tasks_.size()) && state.verdict == Feedback::None;
    state.feedback = right ? Feedback::Right : Feedback::Wrong;
    state.verdict = state.feedback;
    state.given = given;
    state.choices = choices;
    state.hint = right || t.kind == TaskKind::SpectacleChoice ? Hint::None : hintFor(t, given);
    // A right answer counts once, and only before its solution was shown.
    if (right && !state.solutionShown)
        state.right = true;
    keepProgress();
    showTask(false);
    showCount();
    announce(feedback_);
    if (lastAnswered)
        ShowSummary();
    report();
}

void ExercisesWindow::ShowSolution()
{
    if (tasks_.empty() || (rules_ && !rules_->solutions))
        return;
    const Task &t = tasks_[std::size_t(current_)];
    states_[std::size_t(current_)].solutionShown = true;
    keepProgress();
    if (t.situation && ShowSituation)
        ShowSituation(*t.situation);
    summaryShown_ = false; // the solution in the overview's place
    showTask(false);
    showSolutionText();
    // Its caret at its beginning, to be read line by line from there.
    solutionText_->moveCursor(QTextCursor::Start);
    announce(solutionText_);
    report();
}

// The state of a sitting in one line of plain characters, for a platform that keeps it
// (SCORM's suspend_data, at most 4096 characters): "L1.<set>.<kinds>." and then, for
// each task, "<flags>" and its typed answers, each after a ",", percent-encoded; the
// tasks separated by ";". Flags: 1 counted right, 2 solution shown, 4 << k choice k
// ticked. An answer that is not plain digits, signs, separators and a unit is kept as
// the number it reads as, so that ten tasks of two answers stay far within the limit.
namespace {
const QString kResumeMark = QStringLiteral("L1.");
QByteArray resumeAnswer(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    const bool plain = std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u','
               || c == u'.' || c == u'-' || c == u'+' || c == u' ' || c == QChar(0x2212);
    });
    if (plain)
        return QUrl::toPercentEncoding(trimmed);
    const std::optional<double> value = readAnswer(typed);
    return value ? QByteArray::number(*value, 'g', 15) : QByteArray();
}
} // namespace

ExercisesWindow::SittingReport ExercisesWindow::Sitting() const
{
    SittingReport r;
    r.right = RightAnswers();
    r.tasks = int(tasks_.size());
    r.answered = int(std::count_if(states_.begin(), states_.end(),
                                   [](const TaskState &s) { return outcomeOf(s) != Outcome::NotAnswered; }));
    if (rules_ && r.answered == r.tasks && r.tasks > 0)
        r.passed = r.right >= rules_->passMark;
    QStringList tasks;
    for (const TaskState &s : states_) {
        QString entry = QString::number((s.right ? 1u : 0u) | (s.solutionShown ? 2u : 0u) | (s.choices << 2));
        for (const QString &typed : s.given)
            entry += QLatin1Char(',') + QString::fromLatin1(resumeAnswer(typed));
        tasks << entry;
    }
    r.resume = kResumeMark + QStringLiteral("%1.%2.").arg(number_).arg(kinds_) + tasks.join(QLatin1Char(';'));
    if (r.resume.size() > kMaxResumeLength) // cannot happen with the answers kept as above
        r.resume.clear();
    return r;
}

void ExercisesWindow::startAtFirstTask()
{
    states_.assign(tasks_.size(), TaskState{});
    current_ = 0;
    summaryShown_ = false;
    showTask();
    showView();
    showCount();
}

bool ExercisesWindow::ResumeSitting(const QString &resume)
{
    if (tasks_.empty())
        return false;
    // Read as outside input: the whole state is checked before anything of it is taken.
    const auto fresh = [this] {
        startAtFirstTask();
        return false;
    };
    if (resume.size() > kMaxResumeLength || !resume.startsWith(kResumeMark))
        return fresh();
    const QStringList parts = resume.mid(kResumeMark.size()).split(QLatin1Char('.'));
    // The set's number and kinds, then the tasks (an answer may hold a point).
    if (parts.size() < 3 || parts[0] != QString::number(number_) || parts[1] != QString::number(kinds_))
        return fresh();
    const QStringList entries = resume.section(QLatin1Char('.'), 3).split(QLatin1Char(';'));
    if (entries.size() != int(tasks_.size()))
        return fresh();
    struct Kept {
        unsigned flags = 0;
        QStringList answers;
    };
    std::vector<Kept> kept;
    for (int i = 0; i < entries.size(); ++i) {
        const Task &t = tasks_[std::size_t(i)];
        const QStringList fields = entries[i].split(QLatin1Char(','));
        bool ok = false;
        const unsigned flags = fields[0].toUInt(&ok);
        const bool choice = t.kind == TaskKind::SpectacleChoice;
        const unsigned allowed = choice ? 3u | (((1u << std::size(kSpectacleChoices)) - 1) << 2) : 3u;
        const int answers = int(fields.size()) - 1;
        if (!ok || fields[0] != QString::number(flags) || (flags & ~allowed)
            || (choice ? answers != 0 : answers != 0 && answers != int(t.answers.size())))
            return fresh();
        Kept k{flags, {}};
        for (int a = 1; a < fields.size(); ++a) {
            const QString typed = QUrl::fromPercentEncoding(fields[a].toLatin1());
            if (typed.size() > kMaxTyped || !readAnswer(typed))
                return fresh();
            k.answers << typed;
        }
        kept.push_back(k);
    }
    states_.assign(tasks_.size(), TaskState{});
    takeProgress([&kept](int task, const char *what) -> QVariant {
        const Kept &k = kept[std::size_t(task)];
        const QLatin1String key(what);
        if (key == QLatin1String("choices"))
            return k.flags >> 2;
        if (key == QLatin1String("right"))
            return bool(k.flags & 1u);
        if (key == QLatin1String("solutionShown"))
            return bool(k.flags & 2u);
        const int answer = key == QLatin1String("answer1") ? 0 : 1;
        return answer < k.answers.size() ? QVariant(k.answers[answer]) : QVariant();
    });
    keepProgress();
    // On at the first task without an answer (the last one when all have one).
    current_ = int(tasks_.size()) - 1;
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (outcomeOf(states_[i]) == Outcome::NotAnswered) {
            current_ = int(i);
            break;
        }
    summaryShown_ = false;
    showTask();
    showView();
    showCount();
    return true;
}

void ExercisesWindow::report()
{
    if (ReportSitting && !tasks_.empty())
        ReportSitting(Sitting());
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
                           .arg(taskSetName(number_, kinds_))
                           .arg(packageRules_.passMark)
                           .arg(tasks_.size())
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

void ExercisesWindow::OfferLearningPackage(PackageMaker save)
{
    savePackage_ = std::move(save);
    package_->setVisible(savePackage_ && !setKept_ && !rules_);
}

void ExercisesWindow::askForPackage()
{
    if (!savePackage_ || !package_->isVisible() || !package_->isEnabled() || tasks_.empty())
        return;
    // Each time as outside a platform: everything allowed, half the set passes.
    passMarkBox_->setMaximum(int(tasks_.size()));
    passMarkBox_->setValue((int(tasks_.size()) + 1) / 2);
    for (QCheckBox *box : {allowSolutions_, allowAnswerKeys_, allowRetries_})
        box->setChecked(true);
    packageTitle_->setText(QCoreApplication::translate("Exercises", "Lernpaket von Aufgabenblatt %1")
                               .arg(taskSetName(number_, kinds_)));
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

void ExercisesWindow::GradeSitting(const SittingRules &rules)
{
    rules_ = rules;
    rules_->passMark = std::clamp(rules_->passMark, 0, std::max(1, int(tasks_.size())));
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
    if (!tasks_.empty()) {
        showTask(false);
        showCount();
        if (summaryShown_)
            fillSummary();
    }
}

bool ExercisesWindow::taskClosed() const
{
    if (!rules_ || rules_->retries || tasks_.empty())
        return false;
    const TaskState &s = states_[std::size_t(current_)];
    return s.verdict == Feedback::Right || s.verdict == Feedback::Wrong || s.solutionShown;
}

QString ExercisesWindow::shownSetName() const
{
    if (SetMayBeNamed())
        return taskSetName(number_, kinds_);
    const TaskKinds kinds = kinds_ & kAllTaskKinds;
    return kinds == kAllTaskKinds || kinds == 0
               ? QCoreApplication::translate("Exercises", "der Lernplattform")
               : QCoreApplication::translate("Exercises", "der Lernplattform (nur %1)").arg(kindNames(kinds));
}

// The task's number and kind, and its state beside them once it has one.
QString ExercisesWindow::taskHeading(int index, Outcome outcome) const
{
    QString heading = QCoreApplication::translate("Exercises", "Aufgabe %1 von %2: %3")
                          .arg(index + 1)
                          .arg(tasks_.size())
                          .arg(kindName(tasks_[std::size_t(index)].kind));
    if (outcome != Outcome::NotAnswered)
        heading = QCoreApplication::translate("Exercises", "%1 – %2").arg(heading, outcomeName(outcome));
    return QStringLiteral("<b>%1</b>").arg(heading.toHtmlEscaped());
}

void ExercisesWindow::showTask(bool fresh)
{
    const Task &t = tasks_[std::size_t(current_)];
    TaskState &state = states_[std::size_t(current_)];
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
    const bool task = !tasks_.empty();
    const bool choice = task && tasks_[std::size_t(current_)].kind == TaskKind::SpectacleChoice;
    const std::size_t numbers = task && !choice ? tasks_[std::size_t(current_)].answers.size() : 0;
    for (std::size_t i = 0; i < answerBoxes_.size(); ++i)
        for (QWidget *w : {static_cast<QWidget *>(answerSymbols_[i]), static_cast<QWidget *>(answerBoxes_[i]),
                           static_cast<QWidget *>(answerUnits_[i])})
            w->setVisible(i < numbers);
    for (QCheckBox *box : choiceBoxes_)
        box->setVisible(choice);
    bottom_->setCurrentIndex(summaryShown_ ? 1 : 0);
}

void ExercisesWindow::ShowSummary()
{
    if (tasks_.empty())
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
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const Outcome outcome = outcomeOf(states_[i]);
        auto *item = new QListWidgetItem(QCoreApplication::translate("Exercises", "Aufgabe %1: %2 – %3")
                                             .arg(i + 1)
                                             .arg(kindName(tasks_[i].kind), outcomeName(outcome)));
        if (outcome == Outcome::Right)
            item->setForeground(QColor(0x00, 0x64, 0x00));
        else if (outcome == Outcome::Wrong)
            item->setForeground(QColor(0xb0, 0x00, 0x00));
        summaryList_->addItem(item);
    }
    summaryList_->setCurrentRow(row >= 0 ? row : current_);
}

void ExercisesWindow::AskToStartAgain()
{
    if (tasks_.empty() || (rules_ && !rules_->retries))
        return;
    confirmText_->setText(
        QCoreApplication::translate("Exercises", "Den Fortschritt in Aufgabenblatt %1 verwerfen und neu beginnen?")
            .arg(taskSetName(number_, kinds_)));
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
        if (hasProgress() || typed) {
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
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

void ExercisesWindow::focusAnswer()
{
    if (tasks_.empty())
        return;
    const bool choice = tasks_[std::size_t(current_)].kind == TaskKind::SpectacleChoice;
    QWidget *first = choice ? static_cast<QWidget *>(choiceBoxes_[0]) : answerBoxes_[0];
    first->setFocus();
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
    if (tasks_.empty())
        return;
    QString text;
    QColor colour(Qt::black);
    switch (states_[std::size_t(current_)].feedback) {
    case Feedback::None: break;
    case Feedback::Right:
        // Right after the solution was shown: said so, and not in the green of a
        // counted answer.
        if (states_[std::size_t(current_)].solutionShown && !states_[std::size_t(current_)].right) {
            text = QCoreApplication::translate("Exercises", "Richtig – zählt aber nicht, weil die Lösung schon gezeigt wurde.");
            colour = QColor(0x55, 0x55, 0x77);
        } else {
            text = QCoreApplication::translate("Exercises", "Richtig.");
            colour = QColor(0x00, 0x64, 0x00);
        }
        break;
    case Feedback::Wrong: {
        const QString hint = hintText(tasks_[std::size_t(current_)], states_[std::size_t(current_)].hint);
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

void ExercisesWindow::sizeForSet(int maxHeight)
{
    if (tasks_.empty())
        return;
    // One size for the whole set: as wide as its widest rows (at least 64 characters),
    // as high as its longest question, feedback and solution take at that width. Each
    // task is laid into the window once to measure it; then the current one comes back.
    const QFontMetrics metrics(font());
    // Rows close together, as the window's font sets them.
    layout()->setSpacing(std::max(3, metrics.lineSpacing() / 5));
    const QMargins margins = layout()->contentsMargins();
    const int keptTask = current_;
    const bool keptSummary = summaryShown_;
    const std::vector<TaskState> keptStates = states_;
    const QString keptSolution = solutionText_->toPlainText();
    std::vector<QString> keptTexts;
    for (QLineEdit *box : answerBoxes_)
        keptTexts.push_back(box->text());
    std::vector<bool> keptChoices;
    for (QCheckBox *box : choiceBoxes_)
        keptChoices.push_back(box->isChecked());
    measuring_ = true;
    summaryShown_ = false;

    int width = metrics.averageCharWidth() * lineCharacters_;
    int answerRows = 0;
    // Measured afresh: a label's height for a width is no less than its least height.
    answerArea_->setMinimumHeight(0);
    answerArea_->setMaximumHeight(QWIDGETSIZE_MAX);
    question_->setMinimumHeight(0);
    feedback_->setMinimumHeight(0);
    progress_->setMinimumHeight(0);
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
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
    int question = metrics.lineSpacing() * 2, feedback = 0, solution = 0, heading = 0;
    const int frame = 2 * solutionText_->frameWidth() + 2 * int(std::ceil(solutionText_->document()->documentMargin()));
    const QFontMetrics solutionMetrics(solutionText_->font());
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        current_ = int(i);
        showTask(false);
        question = std::max(question, question_->heightForWidth(width));
        // The heading with each state it can show, on the lines it takes at that width
        // (in a narrow column a long one takes two): the rows below stay where they are.
        for (const Outcome o : {Outcome::NotAnswered, Outcome::Right, Outcome::Wrong, Outcome::SolutionShown}) {
            progress_->setText(taskHeading(int(i), o));
            heading = std::max(heading, progress_->heightForWidth(width));
        }
        for (const Feedback f : {Feedback::Right, Feedback::Wrong, Feedback::NotANumber, Feedback::NoChoice}) {
            states_[i].feedback = f;
            // A right answer after the solution says that it does not count.
            states_[i].right = false;
            states_[i].solutionShown = f == Feedback::Right;
            // A wrong answer's feedback with each hint it may get.
            for (const Hint h : {Hint::None, Hint::Sign, Hint::Unit, Hint::Swapped, Hint::RoundedEarly,
                                 Hint::VertexDistance, Hint::AtTheCornea}) {
                states_[i].hint = h;
                showFeedback();
                feedback = std::max(feedback, feedback_->heightForWidth(width));
                if (f != Feedback::Wrong)
                    break;
            }
        }
        showSolutionText();
        const QRect lines = solutionMetrics.boundingRect(QRect(0, 0, width - frame - style()->pixelMetric(QStyle::PM_ScrollBarExtent), 1 << 20),
                                                         Qt::TextWordWrap, solutionText_->toPlainText());
        solution = std::max(solution, lines.height() + frame + solutionMetrics.lineSpacing() / 2);
    }

    states_ = keptStates;
    current_ = keptTask;
    summaryShown_ = keptSummary;
    measuring_ = false;
    textWidth_ = width;
    questionHeight_ = question;
    feedbackHeight_ = feedback;
    progress_->setMinimumHeight(heading);
    question_->setMinimumHeight(question);
    feedback_->setMinimumHeight(feedback);
    // The whole of the longest solution where there is room; at least three lines (more scroll).
    const int fewest = solutionMetrics.lineSpacing() * 3 + frame;
    solutionText_->setMinimumHeight(fewest);
    // The overview of ten rows wants as much room as a solution may take.
    fillSummary();
    const int rows = summaryList_->sizeHintForRow(0) * int(tasks_.size()) + 2 * summaryList_->frameWidth();
    // Squeezed, the overview keeps the solution's least height and five rows in view
    // (all of a shorter set); its list scrolls.
    const int top = std::max(summaryTitle_->heightForWidth(width - backToTask_->sizeHint().width() - layout()->spacing()),
                             backToTask_->sizeHint().height())
                    + layout()->spacing();
    const int rowsInView = std::min(5, int(tasks_.size()));
    summaryList_->setMinimumHeight(
        std::max(summaryList_->sizeHintForRow(0) * rowsInView + 2 * summaryList_->frameWidth(), fewest - top));
    const int overview = top + rows;
    solution = std::max(solution, overview);
    showTask(false);
    for (std::size_t i = 0; i < answerBoxes_.size(); ++i)
        answerBoxes_[i]->setText(keptTexts[i]);
    for (std::size_t i = 0; i < choiceBoxes_.size(); ++i) {
        const QSignalBlocker quiet(choiceBoxes_[i]);
        choiceBoxes_[i]->setChecked(keptChoices[i]);
    }
    solutionText_->setPlainText(keptSolution);
    showView();
    layout()->invalidate();
    layout()->activate();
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
    height = std::max(height, layout()->totalMinimumSize().height());
    resize((twoColumns_ ? 2 * width + columns_->spacing() : width) + margins.left() + margins.right(), height);
}

void ExercisesWindow::showSolutionText()
{
    const Task &t = tasks_[std::size_t(current_)];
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
    const QString count = QCoreApplication::translate("Exercises", "Richtig gelöst: %1 von %2").arg(RightAnswers()).arg(tasks_.size());
    // A graded sitting: the pass mark while tasks remain, then passed or failed.
    const SittingReport sitting = Sitting();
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
    if (packagePanel_->isVisible() && !tasks_.empty())
        packageTitle_->setText(QCoreApplication::translate("Exercises", "Lernpaket von Aufgabenblatt %1")
                                   .arg(taskSetName(number_, kinds_)));
    package_->setToolTip(QCoreApplication::translate("Exercises", "Dieses Blatt als SCORM-Paket für die Lernplattform der Schule (z. B. Moodle), die die Ergebnisse aufzeichnet"));
    if (setKept_)
        for (QWidget *w : {static_cast<QWidget *>(setBox_), static_cast<QWidget *>(kindsButton_)})
            w->setToolTip(QCoreApplication::translate("Exercises", "Die Lernplattform hat dieses Blatt gestellt."));
    if (note_shown_ != Note::None)
        showNote(note_shown_);
    if (!tasks_.empty()) {
        showTask(false);
        showCount();
        if (summaryShown_)
            fillSummary();
        if (confirm_->isVisible())
            AskToStartAgain();
        sizeForSet();
    }
}

void ExercisesWindow::SetTextFont(const QFont &font)
{
    // The same font again (the window brought up once more) keeps the size it was placed with.
    if (font == textFont_)
        return;
    textFont_ = font;
    setFont(font);
}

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
    const int frameWidth = frameGeometry().width() - width();
    const int frameHeight = frameGeometry().height() - height();
    if (room.isEmpty()) {
        move(main.right() + 1, main.top());
        return;
    }
    if (main.right() + 1 + width() + frameWidth <= room.right() + 1) {
        const int top = std::max(room.top(), main.top());
        sizeForSet(room.bottom() + 1 - top);
        move(main.right() + 1, top);
        return;
    }
    const QRect picture = KeepClear ? KeepClear() : QRect();
    const int top = picture.isEmpty() ? room.top() : std::clamp(picture.bottom() + 1, room.top(), room.bottom());
    // Where the room below the picture is low (a small screen), a wider window with
    // fewer lines to its texts: the narrowest that fits, at most 88 characters wide and
    // never wider than the screen; where none fits, the solution or overview beside the
    // task, in the narrowest two columns that fit. Only where neither fits are
    // the texts a little smaller (90 %, 80 %, then 70 %), and never smaller than the
    // system's own dialog texts; else the lowest window of the smallest such texts.
    const int roomHeight = room.bottom() + 1 - top;
    const QFont base = textFont_ == QFont() ? font() : textFont_;
    const auto scaled = [&base](double factor) {
        QFont f = base;
        if (base.pixelSize() > 0)
            f.setPixelSize(std::max(1, int(std::lround(base.pixelSize() * factor))));
        else
            f.setPointSizeF(base.pointSizeF() * factor);
        return f;
    };
    const int dialogText = QFontInfo(QApplication::font("QMessageBox")).pixelSize();
    struct Arrangement {
        double factor;
        int characters;
        bool two;
    };
    std::optional<Arrangement> lowest, fitting;
    int lowestHeight = INT_MAX;
    const auto tryIt = [&](const Arrangement &a) {
        lineCharacters_ = a.characters;
        setColumns(a.two);
        sizeForSet(roomHeight);
        if (width() + frameWidth > room.width())
            return false;
        if (height() < lowestHeight) {
            lowestHeight = height();
            lowest = a;
        }
        if (height() + frameHeight > roomHeight)
            return false;
        fitting = a;
        return true;
    };
    for (const double factor : {1.0, 0.9, 0.8, 0.7}) {
        if (factor < 1.0 && QFontInfo(scaled(factor)).pixelSize() < dialogText)
            break;
        setFont(scaled(factor));
        bool done = false;
        for (int characters = 64; characters <= 88 && !done; characters += 8)
            done = tryIt({factor, characters, false});
        if (!done) {
            // Two columns and the spacing between them, the narrowest that fits, at most
            // the screen's width.
            const QMargins margins = layout()->contentsMargins();
            const int column = (room.width() - frameWidth - margins.left() - margins.right() - columns_->spacing()) / 2;
            const int widest = std::clamp(column / std::max(1, QFontMetrics(font()).averageCharWidth()), 40, 88);
            for (int characters = std::min(56, widest);; characters = std::min(characters + 8, widest)) {
                done = tryIt({factor, characters, true});
                if (done || characters == widest)
                    break;
            }
        }
        if (done)
            break;
    }
    const Arrangement chosen = fitting ? *fitting : lowest ? *lowest : Arrangement{1.0, 64, false};
    setFont(scaled(chosen.factor));
    lineCharacters_ = chosen.characters;
    setColumns(chosen.two);
    sizeForSet(roomHeight);
    move(std::max(room.left(), room.right() + 1 - width() - frameWidth),
         std::max(room.top(), room.bottom() + 1 - height() - frameHeight));
}
