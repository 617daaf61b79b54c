// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge to the page's script (window.lumetraPlatform in lumetra.html), which
// holds the platform's API. Any call that goes wrong there counts as a platform that
// fails: nothing of it reaches the program as an exception.

#include "toolkit/learning_platform.h"

#include <emscripten/val.h>

namespace toolkit::platform {
namespace {
emscripten::val bridge()
{
    return emscripten::val::global("lumetraPlatform");
}
} // namespace

Status CurrentStatus()
{
    const emscripten::val b = bridge();
    if (b.isUndefined() || b.isNull())
        return Status::None;
    const std::string status = b.call<std::string>("status");
    if (status == "recording")
        return Status::Recording;
    if (status == "failing")
        return Status::Failing;
    return Status::None;
}

QString ResumeState()
{
    if (CurrentStatus() == Status::None)
        return {};
    return QString::fromStdString(bridge().call<std::string>("resumeState"));
}

bool Report(int right, int tasks, bool finished, const QString &resume)
{
    if (CurrentStatus() == Status::None)
        return false;
    return bridge().call<bool>("report", right, tasks, finished, resume.toStdString());
}

} // namespace toolkit::platform
