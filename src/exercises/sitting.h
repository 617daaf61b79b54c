// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sitting over one task set, without widgets: per task the answer given, what its
// check found and whether the solution was shown; what counts as right and as done;
// the progress of each set kept on this computer (the desktop's settings file, the
// page's storage) and, where they cannot keep it, held for the rest of the sitting;
// and the state a learning platform keeps to resume the sitting (SCORM's
// suspend_data), written and read back.

#include "model/package_launch.h"
#include "model/tasks.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace lumetra::exercises {

constexpr int kAnswerRows = 2; // a task asks for one or two numbers
constexpr int kMaxTyped = 32;  // an answer box takes no more

// What a task's feedback says: its check's finding, or why there was none.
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
    Hint hint = Hint::None;
};
// What a task has come to, as the overview and its heading name it.
enum class Outcome { NotAnswered, Right, Wrong, SolutionShown };
Outcome outcomeOf(const TaskState &state);

// What the sitting has come to, after each checked task and each solution shown:
// for a listener that records it (a school's learning platform; none on the desktop).
constexpr int kMaxResumeLength = 4096;
struct SittingReport {
    int right = 0;    // counted as the window counts them
    int tasks = 0;    // in the set
    int answered = 0; // tasks answered or with their solution shown
    // Once every task has its answer in a graded sitting: whether it passed.
    std::optional<bool> passed;
    QString resume;   // the sitting's state, for Sitting::Resume (at most kMaxResumeLength)
};

// A set whose progress is kept on this computer.
struct KeptTaskSet {
    int number;
    TaskKinds kinds;
};

class Sitting {
public:
    // Told each time the progress cannot be kept on this computer, and why (in the
    // user's words); from then on it is held for the rest of the sitting.
    std::function<void(const QString &why)> ProgressNotKept;

    // Opens task set `number` (held within the sets there are) made of `kinds` (none:
    // every kind), with the progress kept for it, each answer checked afresh.
    void Open(int number, TaskKinds kinds);
    int Number() const { return number_; }
    TaskKinds Kinds() const { return kinds_; }
    const std::vector<Task> &Tasks() const { return tasks_; }
    const std::vector<TaskState> &States() const { return states_; }
    TaskState &State(int task) { return states_[std::size_t(task)]; }
    const TaskState &State(int task) const { return states_[std::size_t(task)]; }
    // Every task unanswered; what is kept stays.
    void Clear();
    // The states as they were (`states` as States() gave them for this set).
    void Restore(std::vector<TaskState> states);

    // `task` checked: the typed `given` (a number task) or the ticked `choices` (a choice
    // task, one bit each), found right or not. A right answer counts once, and only
    // before the task's solution was shown. Kept.
    void Answer(int task, bool right, const QStringList &given, unsigned choices);
    // `task`'s solution shown: a right answer after it does not count. Kept.
    void ShowSolution(int task);

    int RightAnswers() const;
    // Tasks answered or with their solution shown.
    int Answered() const;
    // Whether anything was answered, shown or given in the set.
    bool HasProgress() const;
    // The first task without an answer; the last one when all have one.
    int FirstUnanswered() const;
    // The sitting graded by `rules` (none: not graded), with its state to resume it.
    SittingReport Report(const std::optional<SittingRules> &rules = std::nullopt) const;
    // Takes `resume`, a state as Report gave it for this set, and keeps it. A state
    // that is not one of this set, or is damaged, is refused whole: nothing changes.
    bool Resume(const QString &resume);

    // Keeps the set's progress, and the set as the one last worked on.
    void Keep();
    // The set's kept progress goes; every task unanswered.
    void Forget();
    // The set last worked on, when progress is kept for it.
    static std::optional<KeptTaskSet> LastKept();

private:
    // Keeps `kept` (keys within the set's group; empty: nothing) as the progress of the set
    // `group`, and the set as the one last worked on when `last`: on this computer where it
    // can, else here for the rest of the sitting.
    void keepSet(const QString &group, const QVariantMap &kept, bool last);
    void readProgress();
    // The progress of the open set from what `kept` gives for a task's keys, each
    // answer checked afresh.
    void takeProgress(const std::function<QVariant(int task, const char *what)> &kept);

    int number_ = 0;
    TaskKinds kinds_ = kAllTaskKinds;
    std::vector<Task> tasks_;
    std::vector<TaskState> states_;
    // Where the computer cannot keep the progress (the desktop's file unreadable, not a
    // file, or read-only; the page's storage blocked, full or refusing writes), it stays
    // here for the sitting: each set kept since, by its group, over what the file holds.
    bool progressHeld_ = false;
    QMap<QString, QVariantMap> heldSets_;
};

} // namespace lumetra::exercises
