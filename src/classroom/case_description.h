// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Beschreibung des Falls …": the title and note of the case or example opened last,
// again, in a window of its own beside the picture, which waits for nothing; an
// example's texts follow the language.

#include <QString>
#include <functional>
#include <optional>

class QDialog;

namespace lumetra {
class TFormDidi;

namespace classroom {

class ExercisesLauncher;

class CaseDescription {
public:
    // The window stays off the exercises window of `exercises` where it stands.
    CaseDescription(TFormDidi &form, const ExercisesLauncher &exercises);
    ~CaseDescription();
    CaseDescription(const CaseDescription &) = delete;
    CaseDescription &operator=(const CaseDescription &) = delete;

    // The case just opened, with its title and note, or the example `example` (its
    // texts in the language in use). A window still open shows the new case's
    // description, or goes with a case that has none.
    void Describe(const QString &title, const QString &note, std::optional<int> example = std::nullopt);
    // Whether the case opened last has a description: a title or a note.
    bool Offered() const;
    // Runs when that changes (the picture's menu offers its entry only then).
    std::function<void(bool offered)> OfferedChanged;

    // The window shown, beside the picture (see placeCaseDescription) the first time;
    // nothing while no description is offered.
    void Show();
    // That window once it has been opened, else nullptr.
    QDialog *Window() const { return description_; }
    // The window's texts in the language in use.
    void Retranslate();

private:
    // The title and note of the opened case (an example's in the language in use).
    QString openedTitle() const;
    QString openedNote() const;
    void placeCaseDescription();

    TFormDidi &form_;
    const ExercisesLauncher &exercises_;
    QString openedTitle_, openedNote_;
    std::optional<int> openedExample_;
    bool offered_ = false;
    QDialog *description_ = nullptr;
};

} // namespace classroom

} // namespace lumetra
