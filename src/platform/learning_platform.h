// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's bridge to a school's learning platform (SCORM 1.2), which the page's own
// script finds and talks to (lumetra.html): the program hands it plain numbers and a
// line of state, and learns whether they were taken. Only the page has it; on the
// desktop there is no platform and nothing calls it.

#include <QString>

#include <functional>

namespace lumetra::platform::learning {

enum class Status {
    None,      // no platform: the page runs on its own, nothing is sent
    Recording, // a platform takes the results
    Failing,   // a platform was found but refused or failed: results are not recorded
};

Status CurrentStatus();
// The state the platform kept from an earlier sitting (empty: none, or no platform).
QString ResumeState();
// What the package gave the page to launch with (cmi.launch_data; empty: nothing, or no
// platform), and the mastery score the platform states (empty: none).
QString LaunchData();
QString MasteryScore();
// What happened in the sitting, as the platform records it.
enum class SittingStatus { Incomplete, Passed, Failed };
// A sitting's results: `right` of `tasks` right, with its status; each is committed, a
// correction after the end too (the sitting ends there when the page closes). Returns at
// once: the report goes after the window has drawn what it shows now (a checked answer's
// feedback), so that a slow platform never holds up the student. A report the platform
// fails to take goes with the next one, which holds it, and at the end; a platform that
// fails three reports in a row is given up. Returns false where it is given up already;
// `givenUp` is called, later, where it gives up on this report.
bool Report(int right, int tasks, SittingStatus status, const QString &resume,
            std::function<void()> givenUp = {});

// A package of the page for a learning platform (SCORM 1.2), launching a task set: made
// by the page's script from the page's own files and handed to the browser as a download.
struct PackageRequest {
    int set = 0;
    QString kinds;    // the kinds' names as a case names them, with commas; empty: every kind
    int passMark = 5; // right answers that pass
    // What the student may use inside the platform.
    bool solutions = true, answerKeys = true, retries = true;
    QString title;    // as the platform lists the activity
    QString fileName; // of the download
};
// Whether this page can make packages (its script is there).
bool CanSavePackage();
// Makes the package; `done` is called once, later, with whether it was delivered.
void SavePackage(const PackageRequest &request, std::function<void(bool delivered)> done);

} // namespace lumetra::platform::learning
