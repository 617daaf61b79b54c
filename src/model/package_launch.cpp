// SPDX-License-Identifier: GPL-3.0-or-later
// The launch data of a learning package, written and read.

#include "model/package_launch.h"

#include "model/case_file.h"

#include <QStringList>

namespace lumetra::exercises {
namespace {
// Turns a PackageLaunch into one line of key=value fields and reads such a line back strictly,
// whole or not at all. packageLaunchData fills a fixed pattern, with kindsText reducing the kinds
// mask to names. readPackageLaunch checks the number and order of the keys, parses the values by
// position through readNumber and readKinds, and fills the launch once they have all parsed. The
// pattern and the reader's key list must therefore change together.
QString kindsText(TaskKinds kinds)
{
    if ((kinds & kAllTaskKinds) == kAllTaskKinds || (kinds & kAllTaskKinds) == 0)
        return {};
    QStringList names;
    for (std::size_t k = 0; k < cases::kTaskKindNames.size(); ++k)
        if (kinds & (1u << k))
            names << QLatin1String(cases::kTaskKindNames[k]);
    return names.join(QLatin1Char(','));
}

// Names may come in any order, but one unknown or repeated name refuses the whole text. Empty text
// means every kind, so a mask of 0 written by kindsText comes back as kAllTaskKinds.
std::optional<TaskKinds> readKinds(const QString &text)
{
    if (text.isEmpty())
        return kAllTaskKinds;
    TaskKinds kinds = 0;
    for (const QString &name : text.split(QLatin1Char(','))) {
        bool known = false;
        for (std::size_t k = 0; k < cases::kTaskKindNames.size(); ++k)
            if (name == QLatin1String(cases::kTaskKindNames[k]) && !(kinds & (1u << k))) {
                // A repeated name finds its bit already set, never gets here and so counts as
                // unknown.
                kinds |= 1u << k;
                known = true;
            }
        if (!known)
            return std::nullopt;
    }
    return kinds;
}

// A whole number written plainly: digits only, no sign, no leading zero, a few of them.
std::optional<int> readNumber(const QString &text, int least, int most)
{
    // Six digits at most keep toInt clear of overflow. "0" passes, "007" does not.
    if (text.isEmpty() || text.size() > 6 || (text.size() > 1 && text.front() == u'0'))
        return std::nullopt;
    // toInt alone would also take "+5" or " 5".
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int n = text.toInt();
    if (n < least || n > most)
        return std::nullopt;
    return n;
}
} // namespace

QString packageLaunchData(const PackageLaunch &launch)
{
    const SittingRules &r = launch.rules;
    return QStringLiteral("lumetra=1&set=%1&kinds=%2&pass=%3&solutions=%4&keys=%5&retries=%6")
        .arg(launch.set)
        .arg(kindsText(launch.kinds))
        .arg(r.passMark)
        .arg(int(r.solutions))
        .arg(int(r.answerKeys))
        .arg(int(r.retries));
}

std::optional<PackageLaunch> readPackageLaunch(const QString &data, bool *refused)
{
    // Cleared first, so a caller can tell empty data (nothing returned, false) from refused data
    // (nothing returned, true).
    if (refused)
        *refused = false;
    if (data.isEmpty())
        return std::nullopt;
    const auto refuse = [refused]() -> std::optional<PackageLaunch> {
        if (refused)
            *refused = true;
        return std::nullopt;
    };
    // Each key once, in the writer's order: anything else is not a launch of ours.
    static const char *const keys[] = {"lumetra", "set", "kinds", "pass", "solutions", "keys", "retries"};
    const QStringList fields = data.split(QLatin1Char('&'));
    if (data.size() > 512 || fields.size() != int(std::size(keys)))
        return refuse();
    QStringList values;
    for (int i = 0; i < fields.size(); ++i) {
        // The '=' belongs to the prefix, so a longer key such as "sets=" does not pass for "set".
        const QString prefix = QLatin1String(keys[i]) + QLatin1Char('=');
        if (!fields[i].startsWith(prefix))
            return refuse();
        values << fields[i].mid(prefix.size());
    }
    PackageLaunch launch;
    const auto flag = [](const QString &v) { return v == QLatin1String("1") ? std::optional<bool>(true)
                                                    : v == QLatin1String("0") ? std::optional<bool>(false)
                                                                              : std::nullopt; };
    const auto set = readNumber(values[1], kFirstTaskSet, kLastTaskSet);
    const auto kinds = readKinds(values[2]);
    const auto pass = readNumber(values[3], 0, kTasksPerSet);
    const auto solutions = flag(values[4]), answerKeys = flag(values[5]), retries = flag(values[6]);
    // The dereferences below rely on this test: past it, each optional holds a value.
    if (values[0] != QLatin1String("1") || !set || !kinds || !pass || !solutions || !answerKeys || !retries)
        return refuse();
    launch.set = *set;
    launch.kinds = *kinds;
    launch.rules = {*pass, *solutions, *answerKeys, *retries};
    return launch;
}

SittingRules rulesWhenRefused(int tasks)
{
    // The pass mark is the full count: with 8 tasks, 8 right answers are needed.
    return {tasks, false, false, false};
}

} // namespace lumetra::exercises
