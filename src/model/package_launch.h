// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a learning package decides for the sitting it launches: its set, the pass mark and
// what the student may use there. The teacher chooses it when saving the package; the
// package's writer (data/web/scorm-package.js) puts it in the manifest as the launch data
// (adlcp:datafromlms), which the platform hands the page as cmi.launch_data. One line of
// plain characters, as in an address's query:
//
//   lumetra=1&set=4711&kinds=lensPower,clearRange&pass=6&solutions=0&keys=0&retries=0
//
// `kinds` is empty for every kind; the three permissions are 1 (allowed) or 0.

#include "model/tasks.h"

#include <QString>

#include <optional>

namespace lumetra::exercises {

// What a graded sitting allows, and where it passes.
struct SittingRules {
    int passMark = 5;        // right answers that pass
    bool solutions = true;   // "Lösung zeigen"
    bool answerKeys = true;  // the worksheets with the answers, and what names the set
    bool retries = true;     // a task checked again after its first answer; "Neu beginnen"
    bool operator==(const SittingRules &) const = default;
};

struct PackageLaunch {
    int set = kFirstTaskSet;
    TaskKinds kinds = kAllTaskKinds;
    SittingRules rules;
    bool operator==(const PackageLaunch &) const = default;
};

// The launch data of `launch`, as the package's writer puts it in the manifest.
QString packageLaunchData(const PackageLaunch &launch);
// The launch read from a platform's cmi.launch_data: nothing when it is empty (a package
// made before packages carried it); a text that is not whole, known and in range is
// refused whole (`refused` set), and the sitting then allows nothing (rulesWhenRefused).
std::optional<PackageLaunch> readPackageLaunch(const QString &data, bool *refused = nullptr);
// A launch whose data is damaged: nothing that could give answers away, nothing passes
// by accident.
SittingRules rulesWhenRefused(int tasks);

} // namespace lumetra::exercises
