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

#include "exercises/package_launch.h"
#include "exercises/tasks.h"

#include <QDialog>
#include <QFont>
#include <QMap>
#include <QRect>
#include <QVariant>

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
    struct SittingReport {
        int right = 0;    // counted as the window counts them
        int tasks = 0;    // in the set
        int answered = 0; // tasks answered or with their solution shown
        // Once every task has its answer in a graded sitting (GradeSitting): whether it passed.
        std::optional<bool> passed;
        QString resume;   // the sitting's state, for ResumeSitting (at most kMaxResumeLength)
    };
    std::function<void(const SittingReport &)> ReportSitting;
    SittingReport Sitting() const;
    static constexpr int kMaxResumeLength = 4096;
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
    int PassMark() const { return rules_ ? rules_->passMark : (int(tasks_.size()) + 1) / 2; }
    // A sitting a learning platform grades by `rules`: what they forbid is not offered in
    // the window at all, and once every task has its answer the count says passed or failed.
    void GradeSitting(const lumetra::exercises::SittingRules &rules);
    const std::optional<lumetra::exercises::SittingRules> &Rules() const { return rules_; }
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
    QPushButton *CancelPackageButton() const { return cancelPackage_; }
    QPushButton *PackageButton() const { return package_; }

    // Opens task set `number` made of the task kinds `kinds` (none: every kind) at its
    // first task, with the progress kept for it on this computer.
    void OpenTaskSet(int number, lumetra::exercises::TaskKinds kinds = lumetra::exercises::kAllTaskKinds);
    // The set last worked on, when progress is kept for it.
    struct KeptTaskSet {
        int number;
        lumetra::exercises::TaskKinds kinds;
    };
    static std::optional<KeptTaskSet> LastKeptTaskSet();
    int TaskSetNumber() const { return number_; }
    // The kinds of task the open set is made of (kAllTaskKinds: every kind).
    lumetra::exercises::TaskKinds TaskKindsOfSet() const { return kinds_; }
    const std::vector<lumetra::exercises::Task> &Tasks() const { return tasks_; }
    int CurrentTask() const { return current_; }
    void GoToTask(int index);
    // "Prüfen": the answer in the boxes (or the choices) checked.
    void CheckAnswer();
    // "Lösung zeigen".
    void ShowSolution();
    int RightAnswers() const;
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
    QLabel *StartAgainQuestion() const { return confirmText_; }
    QPushButton *ConfirmStartAgainButton() const { return confirmYes_; }
    QPushButton *CancelStartAgainButton() const { return confirmNo_; }

    // Sizes the window for the whole set and places it beside the main window where
    // the screen has room, else below the main window's picture.
    void PlaceBesideMainWindow();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Feedback { None, Right, Wrong, NotANumber, NoChoice };
    struct TaskState {
        bool right = false; // counted: right before the solution was shown
        bool solutionShown = false;
        Feedback feedback = Feedback::None; // shown now
        // The answer given at the last check (the typed texts, or the ticked
        // choices one bit each) and what that check found: Right, Wrong or None.
        QStringList given;
        unsigned choices = 0;
        Feedback verdict = Feedback::None;
        // Why a wrong answer is wrong, where it is a right value in disguise.
        lumetra::exercises::Hint hint = lumetra::exercises::Hint::None;
    };
    enum class Outcome { NotAnswered, Right, Wrong, SolutionShown };
    static Outcome outcomeOf(const TaskState &state);
    static QString outcomeName(Outcome outcome);
    QString taskHeading(int index, Outcome outcome) const;
    bool hasProgress() const;
    // The current task shown, its boxes with the answer given (empty when none) and
    // the feedback of that answer.
    void showTask(bool fresh = true);
    // Every task of the set unanswered, the first one shown.
    void startAtFirstTask();
    void showFeedback();
    void focusAnswer();
    void fitTexts();
    // Sizes the window for the set's longest question, feedback and solution, at most
    // `maxHeight` high with its frame (0: the room below its top once shown); a
    // solution longer than that room holds scrolls.
    void sizeForSet(int maxHeight = 0);
    // The solution or overview below the task (one column) or beside it (two).
    void setColumns(bool two);
    // The width the task's texts wrap in: the window's, or its first column's.
    int textColumnWidth() const;
    void showSolutionText();
    void showCount();
    void showView();
    void fillSummary();
    void keepProgress();
    void readProgress();
    // Keeps `kept` (keys within the set's group; empty: nothing) as the progress of the set
    // `group`, and the set as the one last worked on when `last`: on this computer where it
    // can, else in this window for the rest of the sitting.
    void keepSet(const QString &group, const QVariantMap &kept, bool last);
    // Tells the student, once in the window's life, that the progress cannot be kept and why.
    void tellProgressNotKept(const QString &reason);
    // The progress of the open set from what `kept` gives for a task's keys, each
    // answer checked afresh.
    void takeProgress(const std::function<QVariant(int task, const char *what)> &kept);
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
    int number_ = 0;
    bool setKept_ = false;
    PackageMaker savePackage_;
    std::optional<lumetra::exercises::SittingRules> rules_;
    lumetra::exercises::SittingRules packageRules_; // as the panel was confirmed
    Note note_shown_ = Note::None;
    QFont textFont_;
    lumetra::exercises::TaskKinds kinds_ = lumetra::exercises::kAllTaskKinds;
    std::vector<lumetra::exercises::Task> tasks_;
    std::vector<TaskState> states_;
    int current_ = 0;
    bool summaryShown_ = false;
    bool measuring_ = false;
    // The set's size: the text width, and the height its longest question and
    // feedback take there.
    int textWidth_ = 0;
    int lineCharacters_ = 64; // the least width, in characters

    int questionHeight_ = 0;
    int feedbackHeight_ = 0;

    // Where the computer cannot keep the progress (the desktop's file unreadable, not a
    // file, or read-only; the page's storage blocked, full or refusing writes), it stays
    // here for the sitting: each set kept since, by its group, over what the file holds.
    bool progressHeld_ = false;
    bool toldProgressNotKept_ = false;
    QMap<QString, QVariantMap> heldSets_;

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
