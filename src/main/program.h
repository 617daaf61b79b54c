// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program as a user meets it: the one window, and around it the classroom's
// parts, each reached by its own accessor: pictures copied, saved and printed; the
// exercises and their worksheets; the description of the case opened; cases, links
// and examples; the help; the picture's menu and keys, which run the others. They
// follow the window's language. The window is made first and the parts for it, each
// after those it needs; they go before it.

#include "window/form_didi.h"

#include <memory>

namespace lumetra {

namespace classroom {
class CaseActions;
class CaseDescription;
class ExercisesLauncher;
class Help;
class PictureExport;
class PictureMenu;
} // namespace classroom

class Program : public TFormDidi {
public:
    Program();
    ~Program() override;

    lumetra::classroom::PictureExport &Pictures() const { return *pictures_; }
    lumetra::classroom::ExercisesLauncher &Exercises() const { return *exercises_; }
    lumetra::classroom::CaseDescription &CaseDescription() const { return *description_; }
    lumetra::classroom::CaseActions &Cases() const { return *cases_; }
    lumetra::classroom::Help &Help() const { return *help_; }
    lumetra::classroom::PictureMenu &PictureMenu() const { return *menu_; }

private:
    // Every text around the window in the language in use, and the names that
    // assistive technology reads.
    void retranslateClassroom();

    std::unique_ptr<lumetra::classroom::PictureExport> pictures_;
    std::unique_ptr<lumetra::classroom::ExercisesLauncher> exercises_;
    std::unique_ptr<lumetra::classroom::CaseDescription> description_;
    std::unique_ptr<lumetra::classroom::CaseActions> cases_;
    std::unique_ptr<lumetra::classroom::Help> help_;
    std::unique_ptr<lumetra::classroom::PictureMenu> menu_;
};

} // namespace lumetra
