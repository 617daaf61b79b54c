// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/program.h"

#include "classroom/case_actions.h"
#include "classroom/case_description.h"
#include "classroom/exercises_launcher.h"
#include "classroom/help.h"
#include "classroom/picture_export.h"
#include "classroom/picture_menu.h"
#include "window/accessible_names.h"

namespace lumetra {

using namespace lumetra::classroom;

// Builds the parts around the window and gives them their texts, at construction and again through
// OnRetranslated. The header's declaration order, not this list, decides which part is made first,
// so a part handed to another must be declared before it.
Program::Program()
    : pictures_(std::make_unique<PictureExport>(*this)),
      exercises_(std::make_unique<ExercisesLauncher>(*this, *pictures_)),
      description_(std::make_unique<lumetra::classroom::CaseDescription>(*this, *exercises_)),
      cases_(std::make_unique<CaseActions>(*this, *exercises_, *description_)),
      help_(std::make_unique<lumetra::classroom::Help>(*this)),
      menu_(std::make_unique<lumetra::classroom::PictureMenu>(*this, *pictures_, *cases_, *description_, *exercises_,
                                                             *help_))
{
    retranslateClassroom();
    // The handler dereferences the parts through `this`, so it is set only after they exist.
    OnRetranslated = [this] { retranslateClassroom(); };
}

// Defined here because the unique_ptrs need the complete part classes to delete them; the header
// only forward-declares those.
Program::~Program() = default;

void Program::retranslateClassroom()
{
    menu_->Retranslate();
    help_->Retranslate();
    description_->Retranslate();
    exercises_->Retranslate();
    nameControlsForAssistiveTechnology(*this);
}

} // namespace lumetra
