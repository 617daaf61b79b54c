// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/program.h"

#include "classroom/picture_menu.h"

Program::Program() : classroom_(std::make_unique<ClassroomTools>(*this))
{
    OnRetranslated = [this] { classroom_->Retranslate(); };
}

Program::~Program() = default;
