// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge to the page's script (window.lumetraPlatform in lumetra.html), which
// holds the platform's API. Any call that goes wrong there counts as a platform that
// fails: nothing of it reaches the program as an exception.

#include "platform/learning_platform.h"

#include <QTimer>

#include <emscripten/val.h>

#include <memory>
#include <utility>

namespace lumetra::platform::learning {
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

QString LaunchData()
{
    if (CurrentStatus() == Status::None)
        return {};
    return QString::fromStdString(bridge().call<std::string>("launchData"));
}

QString MasteryScore()
{
    if (CurrentStatus() == Status::None)
        return {};
    return QString::fromStdString(bridge().call<std::string>("masteryScore"));
}

bool Report(int right, int tasks, SittingStatus status, const QString &resume, std::function<void()> givenUp)
{
    if (CurrentStatus() != Status::Recording)
        return false;
    const char *shown = status == SittingStatus::Passed ? "passed" : status == SittingStatus::Failed ? "failed" : "incomplete";
    if (!bridge().call<bool>("report", right, tasks, std::string(shown), resume.toStdString()))
        return false;
    // The page sends it while the program goes on; once it is sent (or waits for the next
    // report) the page says whether the platform was given up. One watch for all reports,
    // told by the newest.
    static QTimer *watch = nullptr;
    static std::function<void()> whenGivenUp;
    whenGivenUp = std::move(givenUp);
    if (!watch) {
        watch = new QTimer;
        watch->setInterval(100);
        QObject::connect(watch, &QTimer::timeout, [] {
            if (bridge().call<bool>("sending"))
                return;
            watch->stop();
            if (CurrentStatus() == Status::Failing && whenGivenUp)
                std::exchange(whenGivenUp, {})();
        });
    }
    watch->start();
    return true;
}

bool CanSavePackage()
{
    return emscripten::val::global("lumetraSavePackage").typeOf().as<std::string>() == "function";
}

void SavePackage(const PackageRequest &request, std::function<void(bool delivered)> done)
{
    if (!CanSavePackage()) {
        done(false);
        return;
    }
    const emscripten::val job = emscripten::val::global("lumetraSavePackage")(
        request.set, request.kinds.toStdString(), request.passMark, std::string(LUMETRA_VERSION),
        request.title.toStdString(), request.fileName.toStdString(), request.solutions, request.answerKeys,
        request.retries);
    // The page writes the package while the program goes on; its job says when it is done.
    // Reading the page's files and packing them takes a second or two; a minute is the most.
    auto *watch = new QTimer;
    watch->setInterval(100);
    auto waited = std::make_shared<int>(0);
    QObject::connect(watch, &QTimer::timeout, [watch, job, waited, done = std::move(done)] {
        const std::string state = job["state"].as<std::string>();
        if (state == "busy" && ++*waited < 600)
            return;
        watch->stop();
        watch->deleteLater();
        done(state == "done");
    });
    watch->start();
}

} // namespace lumetra::platform::learning
