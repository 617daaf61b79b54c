// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Übungen": a window beside the main window that poses the tasks of a task set
// one at a time, checks the typed answer (comma or point, Enter), counts the
// right answers of this sitting and, asked for the solution, brings the main
// window to the task's situation and shows the worked solution. Nothing about
// the student is kept.

#include "exercises/tasks.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class ExercisesWindow : public QDialog {
public:
    explicit ExercisesWindow(QWidget *mainWindow);

    // Brings the main window to a situation as the user's clicks would.
    std::function<void(const lumetra::cases::Case &)> ShowSituation;
    // "Aufgabenblatt speichern …" and "Arbeitsblatt drucken …".
    std::function<void()> SaveTaskSet;
    std::function<void()> PrintWorksheet;

    // Opens task set `number` at its first task; the count starts afresh.
    void OpenTaskSet(int number);
    int TaskSetNumber() const { return number_; }
    const std::vector<lumetra::exercises::Task> &Tasks() const { return tasks_; }
    int CurrentTask() const { return current_; }
    void GoToTask(int index);
    // "Prüfen": the answer in the boxes (or the choices) checked.
    void CheckAnswer();
    // "Lösung zeigen".
    void ShowSolution();
    int RightAnswers() const;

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
    QSpinBox *TaskSetBox() const { return setBox_; }

    // Places the window beside the main window where the screen has room.
    void PlaceBesideMainWindow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class Feedback { None, Right, Wrong, NotANumber, NoChoice };
    struct TaskState {
        bool right = false;
        bool solutionShown = false;
        Feedback feedback = Feedback::None;
        // Why a wrong answer is wrong, where it is a right value in disguise.
        lumetra::exercises::Hint hint = lumetra::exercises::Hint::None;
    };
    // The current task shown; `fresh` empties its boxes and feedback.
    void showTask(bool fresh = true);
    void showFeedback();
    void focusAnswer();
    void fitTexts();
    void showSolutionText();
    void showCount();
    // Tells assistive technology that `shown` has a new text to read.
    void announce(QWidget *shown);

    QWidget *mainWindow_;
    int number_ = 0;
    std::vector<lumetra::exercises::Task> tasks_;
    std::vector<TaskState> states_;
    int current_ = 0;

    QLabel *setLabel_;
    QSpinBox *setBox_;
    QPushButton *openSet_;
    QLabel *progress_;
    QLabel *question_;
    std::vector<QLabel *> answerSymbols_;
    std::vector<QLineEdit *> answerBoxes_;
    std::vector<QLabel *> answerUnits_;
    std::vector<QCheckBox *> choiceBoxes_;
    QLabel *feedback_;
    QPlainTextEdit *solutionText_;
    QLabel *count_;
    QPushButton *check_, *solution_, *previous_, *next_, *save_, *print_, *close_;
};
