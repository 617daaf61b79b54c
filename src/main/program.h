// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program as a user meets it: the one window, and around it the classroom's
// parts (the picture's menu and keys, pictures, cases, links, examples, exercises,
// worksheets, help), which follow the window's language. The window is made
// first and the classroom's parts for it; they go before it.

#include "window/form_didi.h"

#include <memory>

class ClassroomTools;

class Program : public TFormDidi {
public:
    Program();
    ~Program() override;

    ClassroomTools &Classroom() const { return *classroom_; }

private:
    std::unique_ptr<ClassroomTools> classroom_;
};
