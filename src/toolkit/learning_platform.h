// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's bridge to a school's learning platform (SCORM 1.2), which the page's own
// script finds and talks to (lumetra.html): the program hands it plain numbers and a
// line of state, and learns whether they were taken. Only the page has it; on the
// desktop there is no platform and nothing calls it.

#include <QString>

#include <functional>

namespace toolkit::platform {

enum class Status {
    None,      // no platform: the page runs on its own, nothing is sent
    Recording, // a platform takes the results
    Failing,   // a platform was found but refused or failed: results are not recorded
};

Status CurrentStatus();
// The state the platform kept from an earlier sitting (empty: none, or no platform).
QString ResumeState();
// A sitting's results: `right` of `tasks` right, `finished` when every task has its
// answer (the platform then gets its verdict and the sitting ends there). Returns
// whether the platform took them (true also once the sitting has ended there).
bool Report(int right, int tasks, bool finished, const QString &resume);

// A package of the page for a learning platform (SCORM 1.2), launching a task set: made
// by the page's script from the page's own files and handed to the browser as a download.
struct PackageRequest {
    int set = 0;
    QString kinds;    // the kinds' names as a case names them, with commas; empty: every kind
    int passMark = 5; // right answers that pass
    QString title;    // as the platform lists the activity
    QString fileName; // of the download
};
// Whether this page can make packages (its script is there).
bool CanSavePackage();
// Makes the package; `done` is called once, later, with whether it was delivered.
void SavePackage(const PackageRequest &request, std::function<void(bool delivered)> done);

} // namespace toolkit::platform
