// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The exercises from the picture's menu ("Übungen …", F9) or from a case that hands
// out a task set: their window beside the main window, whose solutions bring the main
// window to a task's situation through its own handlers, as opening a case does; the
// set's worksheets printed ("Arbeitsblatt drucken …").

#include <functional>
#include <optional>

namespace lumetra {

class ExercisesWindow;
class TFormDidi;

namespace classroom {

class PictureExport;

class ExercisesLauncher {
public:
    // The worksheets are printed with the printer `pictures` sets up.
    ExercisesLauncher(TFormDidi &form, const PictureExport &pictures);
    ~ExercisesLauncher();
    ExercisesLauncher(const ExercisesLauncher &) = delete;
    ExercisesLauncher &operator=(const ExercisesLauncher &) = delete;

    // "Übungen …": the exercises window beside the main window, at task set
    // `taskSet` made of the kinds `taskKinds` (0: every kind), else at the set it
    // shows (the set last worked on, or a new random set, the first time).
    void Show(std::optional<int> taskSet = std::nullopt, unsigned taskKinds = 0);
    // The exercises window once it has been opened, else nullptr.
    ExercisesWindow *Window() const { return exercises_; }
    // "Arbeitsblatt drucken …": a menu below the button offers the exercises' set as
    // worksheet (the tasks alone), short answers or worked solutions (exercises/worksheet.h);
    // the one chosen is printed on its own (in the browser downloaded as PDF).
    void PrintWorksheet();

    // A task set as a case hands it out.
    struct OpenTaskSet {
        int number;
        unsigned kinds; // 0: every kind
    };
    // The set of the exercises window while it is open: a case saved or a link
    // copied then carries it.
    std::optional<OpenTaskSet> OpenSet() const;
    // The exercises' "Aufgabenblatt speichern …": the situation saved as a case that
    // carries the set. The case actions put theirs in (classroom/case_actions.h).
    std::function<void()> SaveTaskSet;

    // The exercises window's texts in the language in use.
    void Retranslate();

private:
    TFormDidi &form_;
    const PictureExport &pictures_;
    ExercisesWindow *exercises_ = nullptr;
};

} // namespace classroom

} // namespace lumetra
