// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Übungen": a window beside the main window that poses the tasks of a task set
// one at a time, checks the typed answer (comma or point, Enter), counts the
// right answers of this sitting and, asked for the solution, brings the main
// window to the task's situation and shows the worked solution. A set's progress
// (per task the answer given, right or not, the solution shown) is kept on this
// computer until the student starts the set anew; an overview lists every task
// of the set with its state. Nothing leaves the computer but the report of the
// sitting to a listener that records it (the page in a school's learning platform).

#include "exercises/sitting.h"
#include "model/package_launch.h"
#include "model/tasks.h"

#include <QDialog>
#include <QFont>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpacerItem;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;

namespace lumetra {

class ExercisesWindow : public QDialog {
public:
    explicit ExercisesWindow(QWidget *mainWindow);

    // Where on the screen the window had better not come: the main window's picture.
    std::function<QRect()> KeepClear;
    // The room on the screen the window may take: the main window's screen's available
    // area when unset.
    std::function<QRect()> ScreenRoom;
    // The font of the window's texts at the main window's zoom; where the room below the
    // picture is too low for the set, the window takes it a little smaller (down to 70 %).
    void SetTextFont(const QFont &font);
    // Brings the main window to a situation as the user's clicks would.
    std::function<void(const lumetra::cases::Case &)> ShowSituation;
    // "Aufgabenblatt speichern …" and "Arbeitsblatt drucken …".
    std::function<void()> SaveTaskSet;
    std::function<void()> PrintWorksheet;

    // What the sitting has come to, after each checked task and each solution shown:
    // for a listener that records it (a school's learning platform; none on the desktop).
    // Passed or not once every task has its answer in a graded sitting (GradeSitting).
    using SittingReport = lumetra::exercises::SittingReport;
    std::function<void(const SittingReport &)> ReportSitting;
    SittingReport Sitting() const { return sitting_.Report(rules_); }
    static constexpr int kMaxResumeLength = lumetra::exercises::kMaxResumeLength;
    // Continues the open set from `resume`, a state as SittingReport gave it, at its
    // first task without an answer. A state that is not one of this set, or is
    // damaged, is refused whole: the set starts afresh. Returns whether it was taken.
    bool ResumeSitting(const QString &resume);
    // One quiet line in the window: the results of this sitting are not recorded.
    void ShowNotRecorded();
    QLabel *NoteLabel() const { return note_; }
    // A sitting a learning platform launched keeps its set: the set's number and kinds
    // cannot be changed in the window (the platform grades that set).
    void KeepTaskSet();
    bool TaskSetKept() const { return setKept_; }

    // "Als Lernpaket speichern …", offered where a package for a school's learning platform
    // can be made (the page): the window asks in itself for the pass mark and what the
    // package allows inside the platform; confirmed, `save` makes one of the open set with
    // those rules and calls `done` once, later, with whether it was delivered. The window
    // says how it went.
    using PackageMaker = std::function<void(const lumetra::exercises::SittingRules &rules,
                                            std::function<void(bool delivered)> done)>;
    void OfferLearningPackage(PackageMaker save);
    // Right answers that pass the open set: the graded sitting's pass mark, else half of its tasks.
    int PassMark() const { return rules_ ? rules_->passMark : (int(sitting_.Tasks().size()) + 1) / 2; }
    // A sitting a learning platform grades by `rules`: what they forbid is not offered in
    // the window at all, and once every task has its answer the count says passed or failed.
    void GradeSitting(const lumetra::exercises::SittingRules &rules);
    // Whether the open set's number may be named where the student sees it (not in a
    // sitting without answer keys: the number opens the set's keys outside the platform).
    bool SetMayBeNamed() const { return !rules_ || rules_->answerKeys; }
    // The package's choices, asked in the window.
    QWidget *PackagePanel() const { return packagePanel_; }
    QSpinBox *PassMarkBox() const { return passMarkBox_; }
    QCheckBox *AllowSolutionsBox() const { return allowSolutions_; }
    QCheckBox *AllowAnswerKeysBox() const { return allowAnswerKeys_; }
    QCheckBox *AllowRetriesBox() const { return allowRetries_; }
    QPushButton *MakePackageButton() const { return makePackage_; }
    QPushButton *PackageButton() const { return package_; }

    // Opens task set `number` made of the task kinds `kinds` (none: every kind) at its
    // first task, with the progress kept for it on this computer.
    void OpenTaskSet(int number, lumetra::exercises::TaskKinds kinds = lumetra::exercises::kAllTaskKinds);
    // The set last worked on, when progress is kept for it.
    using KeptTaskSet = lumetra::exercises::KeptTaskSet;
    static std::optional<KeptTaskSet> LastKeptTaskSet() { return lumetra::exercises::Sitting::LastKept(); }
    int TaskSetNumber() const { return sitting_.Number(); }
    // The kinds of task the open set is made of (kAllTaskKinds: every kind).
    lumetra::exercises::TaskKinds TaskKindsOfSet() const { return sitting_.Kinds(); }
    const std::vector<lumetra::exercises::Task> &Tasks() const { return sitting_.Tasks(); }
    int CurrentTask() const { return current_; }
    void GoToTask(int index);
    // "Prüfen": the answer in the boxes (or the choices) checked.
    void CheckAnswer();
    // "Lösung zeigen".
    void ShowSolution();
    int RightAnswers() const { return sitting_.RightAnswers(); }
    // "Übersicht": every task of the set with its kind and state, and the count.
    void ShowSummary();
    bool SummaryShown() const { return summaryShown_; }
    // "Neu beginnen": asks in the window first; confirmed, the set's kept progress
    // is cleared and the set starts at its first task.
    void AskToStartAgain();
    // The window's texts in the language in use; the task stays where it is.
    void Retranslate();

    // For tests and assistive technology: the controls a user reads and types into.
    QLabel *QuestionLabel() const { return question_; }
    QLabel *FeedbackLabel() const { return feedback_; }
    QPlainTextEdit *SolutionText() const { return solutionText_; }
    QLabel *CountLabel() const { return count_; }
    QLineEdit *AnswerBox(int index) const { return answerBoxes_[std::size_t(index)]; }
    QCheckBox *ChoiceBox(int index) const { return choiceBoxes_[std::size_t(index)]; }
    QPushButton *CheckButton() const { return check_; }
    QPushButton *SolutionButton() const { return solution_; }
    QPushButton *NextButton() const { return next_; }
    QPushButton *PreviousButton() const { return previous_; }
    QPushButton *SaveButton() const { return save_; }
    QPushButton *PrintButton() const { return print_; }
    QSpinBox *TaskSetBox() const { return setBox_; }
    QPushButton *OpenSetButton() const { return openSet_; }
    // "Aufgabenarten": shows the kinds to choose for the set "Blatt öffnen" opens.
    QPushButton *TaskKindsButton() const { return kindsButton_; }
    QCheckBox *TaskKindBox(lumetra::exercises::TaskKind kind) const { return kindBoxes_[std::size_t(kind)]; }
    // Beside the kinds while their ticks are not yet those of the open set.
    QLabel *TaskKindsNote() const { return kindsNote_; }
    QPushButton *SummaryButton() const { return summary_; }
    QListWidget *SummaryList() const { return summaryList_; }
    QLabel *SummaryTitle() const { return summaryTitle_; }
    QPushButton *BackToTaskButton() const { return backToTask_; }
    QPushButton *StartAgainButton() const { return startAgain_; }

    // Sizes the window for the whole set and places it beside the main window where
    // the screen has room, else below the main window's picture.
    void PlaceBesideMainWindow();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The window's parts, each built and connected once, in the order they are read (the
    // overview's in exercises_overview.cpp, the learning package's in exercises_package.cpp).
    void buildSetRow(QVBoxLayout *layout);
    // The task's column and, below or beside it, the solution's.
    void buildColumns(QVBoxLayout *layout);
    void buildKindsPanel();
    void buildPackagePanel();
    void buildStartAgainQuestion();
    void buildTaskRows();
    void buildAnswerArea();
    void buildSolutionAndOverview();
    QWidget *buildOverview();
    void buildSheetRow(QVBoxLayout *layout);
    void connectSetRow();
    void connectTask();
    void connectOverview();
    void connectStartAgain();
    void connectSheet();
    void connectPackage();
    void setTabOrders();

    static QString outcomeName(lumetra::exercises::Outcome outcome);
    QString taskHeading(int index, lumetra::exercises::Outcome outcome) const;
    // The current task shown, its boxes with the answer given (empty when none) and
    // the feedback of that answer.
    void showTask(bool fresh = true);
    // Every task of the set unanswered, the first one shown.
    void startAtFirstTask();
    void showFeedback();
    void focusAnswer();

    // The window on the screen (exercises_placement.cpp).
    // The question and the feedback as high as their lines take, the window kept on the screen.
    void fitTexts();
    // Sizes the window for the set's longest question, feedback and solution, at most
    // `maxHeight` high with its frame (0: the room below its top once shown); a
    // solution longer than that room holds scrolls.
    void sizeForSet(int maxHeight = 0);
    struct ShownTask;
    struct SetHeights;
    // What the window shows, kept while the set is measured and shown again after.
    ShownTask keepShownTask() const;
    void showAgain(const ShownTask &kept);
    // The set's width: its widest rows, at least lineCharacters_; the answers' room
    // fixed at the highest the set takes.
    int measureSetWidth();
    // The longest question, feedback, solution and heading of the set at `width`.
    SetHeights measureSetTexts(int width);
    int longestFeedback(int task, int width);
    int solutionFrame() const;
    // The overview's height for the whole set; its list's least height set.
    int overviewHeight(int width, int fewest);
    // The window's height for a solution (or overview) `solution` high, at most `maxHeight` (as sizeForSet).
    int windowHeight(int solution, int maxHeight);
    // Below the main window's picture, at the room's right edge and bottom, in the
    // arrangement that fits there.
    struct Arrangement;
    void placeBelowPicture(const QRect &room);
    Arrangement arrangementBelowPicture(const QRect &room, int roomHeight);
    std::vector<int> twoColumnWidths(const QRect &room) const;
    // The text font at `factor` of its size.
    QFont scaledTextFont(double factor) const;
    // The solution or overview below the task (one column) or beside it (two).
    void setColumns(bool two);
    // The width the task's texts wrap in: the window's, or its first column's.
    int textColumnWidth() const;

    void showSolutionText();
    void showCount();
    void showView();
    void fillSummary();
    // Tells the student, once in the window's life, that the progress cannot be kept and why.
    void tellProgressNotKept(const QString &reason);
    void report();
    // The quiet line below the buttons, in the language in use.
    enum class Note { None, NotRecorded, PackageBusy, PackageSaved, PackageFailed };
    void showNote(Note note);
    // The set as the student may see it named.
    QString shownSetName() const;
    // Whether the current task takes no further check (answered in a sitting without retries).
    bool taskClosed() const;
    // The rules of a graded sitting laid on the window's controls.
    void applyRules();
    void askForPackage();
    // The package's question in the task's place, or the task again.
    void showPackageQuestion(bool shown);
    // Tells assistive technology that `shown` has a new text to read.
    void announceTask();
    void announce(QWidget *shown);
    // The kinds ticked for the set to open, and the button that shows how many.
    lumetra::exercises::TaskKinds chosenKinds() const;
    void showChosenKinds();

    QWidget *mainWindow_;
    // The set open, what was given to its tasks, and the progress kept of each set.
    lumetra::exercises::Sitting sitting_;
    bool setKept_ = false;
    PackageMaker savePackage_;
    std::optional<lumetra::exercises::SittingRules> rules_;
    lumetra::exercises::SittingRules packageRules_; // as the panel was confirmed
    Note note_shown_ = Note::None;
    QFont textFont_;
    int current_ = 0;
    bool summaryShown_ = false;
    // The keyboard comes back from the main window once the window system hands it there
    // (after a solution's situation, where it could not be typed in behind this window).
    bool keyboardComesBack_ = false;
    bool measuring_ = false;
    // The set's size: the text width, and the height its longest question and
    // feedback take there.
    int textWidth_ = 0;
    int lineCharacters_ = 64; // the least width, in characters

    int questionHeight_ = 0;
    int feedbackHeight_ = 0;

    bool toldProgressNotKept_ = false;

    QLabel *setLabel_;
    QSpinBox *setBox_;
    QPushButton *openSet_;
    QPushButton *startAgain_;
    QPushButton *kindsButton_;
    QWidget *kindsPanel_;
    std::vector<QCheckBox *> kindBoxes_;
    QLabel *kindsNote_;
    QWidget *confirm_;
    QLabel *confirmText_;
    QPushButton *confirmYes_, *confirmNo_;
    QLabel *progress_;
    QLabel *question_;
    QWidget *answerArea_;
    std::vector<QLabel *> answerSymbols_;
    std::vector<QLineEdit *> answerBoxes_;
    std::vector<QLabel *> answerUnits_;
    std::vector<QCheckBox *> choiceBoxes_;
    QLabel *feedback_;
    QPlainTextEdit *solutionText_;
    QLabel *count_;
    QLabel *note_;
    QStackedWidget *bottom_;
    // The task's rows and, below or beside them, the solution or overview.
    QBoxLayout *columns_;
    QVBoxLayout *taskColumn_, *sideColumn_;
    QSpacerItem *taskColumnEnd_;
    bool twoColumns_ = false;
    QLabel *summaryTitle_;
    QListWidget *summaryList_;
    QPushButton *backToTask_;
    QWidget *packagePanel_;
    QLabel *packageTitle_, *passMarkLabel_, *allowedLabel_;
    QSpinBox *passMarkBox_;
    QCheckBox *allowSolutions_, *allowAnswerKeys_, *allowRetries_;
    QPushButton *makePackage_, *cancelPackage_;
    QPushButton *check_, *solution_, *previous_, *next_, *summary_, *save_, *package_, *print_, *close_;
};

} // namespace lumetra
