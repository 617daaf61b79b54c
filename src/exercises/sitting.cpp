// SPDX-License-Identifier: GPL-3.0-or-later
// The sitting over a task set: what was answered, the progress kept for each set on
// this computer and the state a learning platform keeps to resume it. No widgets.

#include "exercises/sitting.h"

#ifdef Q_OS_WASM
#include "platform/page_storage.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace lumetra::exercises {

namespace {
// Where the progress of the sets is kept, on this computer only. On the desktop a
// small file of the user's settings (the INI format on every system, so that a test
// can point it at a folder of its own with QSettings::setPath); in the browser the
// page's local storage, which is where Qt 6.4 puts QSettings' native format there
// (an INI file in the page would last only until it is closed).
#ifdef Q_OS_WASM
// The page's storage is guarded before Qt's settings touch it (platform/page_storage.h):
// blocked, full or refusing writes, it raises nothing and keeps nothing.
std::unique_ptr<QSettings> progressStore()
{
    platform::storage::PageStorageTrouble();
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumetra"),
                                       QStringLiteral("exercises"));
}
// Why the page's storage keeps nothing, in the user's words; empty where it keeps.
QString whyPageKeepsNothing()
{
    switch (platform::storage::PageStorageTrouble()) {
    case platform::storage::Trouble::None: return {};
    case platform::storage::Trouble::Blocked:
        return QCoreApplication::translate("Exercises", "Der Browser lässt diese Seite nichts speichern.");
    case platform::storage::Trouble::Full:
        return QCoreApplication::translate("Exercises", "Der Speicher des Browsers für diese Seite ist voll.");
    case platform::storage::Trouble::Refused:
        return QCoreApplication::translate("Exercises", "Der Browser nimmt nichts in den Speicher dieser Seite auf.");
    }
    return {};
}
// The page's storage, or none with the reason in `whyNot` where the browser blocks it; a
// full one is read all the same.
std::unique_ptr<QSettings> readableProgress(QString *whyNot = nullptr)
{
    if (platform::storage::PageStorageTrouble() == platform::storage::Trouble::Blocked) {
        if (whyNot)
            *whyNot = whyPageKeepsNothing();
        return nullptr;
    }
    return progressStore();
}
QString whyUnwritable(const QSettings &)
{
    return whyPageKeepsNothing();
}
#else
// The desktop's file is looked at before anything reads it: a QSettings reads its files
// as it is made, and a FIFO (or a device, or a link to one) in the file's place would
// hold the program in open() for good. Qt tells the folder of a scope (the system's,
// or the one QSettings::setPath gave) only through the file name of a QSettings, made
// for a name. So the folder is asked with a name under which nothing is ever kept: its
// files are not there and nothing is read. Its file name is <folder>/Lumetra/
// .where-progress-is-kept/probe.ini; the progress is <folder>/Lumetra/exercises.ini,
// the file the names "Lumetra" and "exercises" have always given.
QString progressFile()
{
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumetra/.where-progress-is-kept"),
                          QStringLiteral("probe"));
    const QString lumetraFolder = QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
    return lumetraFolder + QStringLiteral("/exercises.ini");
}

// Why the file at `path` cannot be read, in the teacher's words, before anything opens
// it; empty where it can or is not there yet. QFileInfo follows a symbolic link to what
// it points at.
QString whyUnreadable(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    const QString shown = QDir::toNativeSeparators(path);
    if (!file.isFile())
        return QCoreApplication::translate("Exercises", "An der Stelle der Datei %1 steht keine Datei.").arg(shown);
    if (!file.isReadable())
        return QCoreApplication::translate("Exercises", "Die Datei %1 lässt sich nicht lesen.").arg(shown);
    return {};
}

// Why `store` does not keep what is written to it; empty where it does.
QString whyUnwritable(const QSettings &store)
{
    if (store.isWritable() && store.status() != QSettings::AccessError)
        return {};
    const QString path = store.fileName();
    if (QFileInfo::exists(path))
        return (store.isWritable() ? QCoreApplication::translate("Exercises", "Die Datei %1 lässt sich nicht schreiben.")
                                   : QCoreApplication::translate("Exercises", "Die Datei %1 ist schreibgeschützt."))
            .arg(QDir::toNativeSeparators(path));
    // No file yet: the folder it goes into takes none, or the nearest one there is.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    const QString shown = QDir::toNativeSeparators(folder);
    if (!QFileInfo(folder).isDir())
        return QCoreApplication::translate("Exercises", "An der Stelle des Ordners %1 steht kein Ordner.").arg(shown);
    return QCoreApplication::translate("Exercises", "Der Ordner %1 ist schreibgeschützt.").arg(shown);
}

// The desktop's progress, or none with the reason in `whyNot` where its file cannot be
// read. Opened by its path, the file stands alone: opened by the names, QSettings would
// read the organisation's and the system's files behind it too, which the program never
// writes.
std::unique_ptr<QSettings> readableProgress(QString *whyNot = nullptr)
{
    const QString path = progressFile();
    if (const QString why = whyUnreadable(path); !why.isEmpty()) {
        if (whyNot)
            *whyNot = why;
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}
#endif

// A set with every kind keeps its progress under its number, one with some kinds
// under its number and its kinds: each is a set of tasks of its own.
QString setGroup(int number, TaskKinds kinds)
{
    if (kinds == kAllTaskKinds)
        return QStringLiteral("set-%1").arg(number);
    return QStringLiteral("set-%1-kinds-%2").arg(number).arg(kinds);
}
QString taskKey(int task, const char *what)
{
    return QStringLiteral("task%1/%2").arg(task + 1).arg(QLatin1String(what));
}
} // namespace

std::optional<KeptTaskSet> Sitting::LastKept()
{
    const auto store = readableProgress();
    if (!store)
        return std::nullopt; // the window says why when it reads the set
    bool ok = false, kindsOk = false;
    const int last = store->value(QStringLiteral("lastSet")).toInt(&ok);
    // Kept before kinds could be chosen, a set has every kind.
    TaskKinds kinds = store->value(QStringLiteral("lastKinds"), kAllTaskKinds).toUInt(&kindsOk) & kAllTaskKinds;
    if (!kindsOk || kinds == 0)
        kinds = kAllTaskKinds;
    if (!ok || last < kFirstTaskSet || last > kLastTaskSet || !store->childGroups().contains(setGroup(last, kinds)))
        return std::nullopt;
    return KeptTaskSet{last, kinds};
}

Outcome outcomeOf(const TaskState &state)
{
    if (state.right)
        return Outcome::Right;
    if (state.solutionShown)
        return Outcome::SolutionShown;
    if (state.verdict == Feedback::Wrong)
        return Outcome::Wrong;
    return Outcome::NotAnswered;
}

bool Sitting::HasProgress() const
{
    return std::any_of(states_.begin(), states_.end(),
                       [](const TaskState &s) { return outcomeOf(s) != Outcome::NotAnswered || !s.given.isEmpty(); });
}

void Sitting::Keep()
{
    QVariantMap kept;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const TaskState &s = states_[i];
        const int task = int(i);
        for (int k = 0; k < s.given.size(); ++k)
            kept.insert(taskKey(task, k == 0 ? "answer1" : "answer2"), s.given[k]);
        if (s.choices)
            kept.insert(taskKey(task, "choices"), s.choices);
        if (s.right)
            kept.insert(taskKey(task, "right"), true);
        if (s.solutionShown)
            kept.insert(taskKey(task, "solutionShown"), true);
    }
    keepSet(setGroup(number_, kinds_), kept, true);
}

void Sitting::Answer(int task, bool right, const QStringList &given, unsigned choices)
{
    const Task &t = tasks_[std::size_t(task)];
    TaskState &state = states_[std::size_t(task)];
    state.feedback = right ? Feedback::Right : Feedback::Wrong;
    state.verdict = state.feedback;
    state.given = given;
    state.choices = choices;
    state.hint = right || t.kind == TaskKind::SpectacleChoice ? Hint::None : hintFor(t, given);
    // A right answer counts once, and only before its solution was shown.
    if (right && !state.solutionShown)
        state.right = true;
    Keep();
}

void Sitting::ShowSolution(int task)
{
    states_[std::size_t(task)].solutionShown = true;
    Keep();
}

void Sitting::Forget()
{
    keepSet(setGroup(number_, kinds_), {}, false);
    Clear();
}

void Sitting::keepSet(const QString &group, const QVariantMap &kept, bool last)
{
    const auto write = [&](QSettings &store) {
        store.remove(group);
        store.beginGroup(group);
        for (auto k = kept.cbegin(); k != kept.cend(); ++k)
            store.setValue(k.key(), k.value());
        store.endGroup();
        if (last) {
            store.setValue(QStringLiteral("lastSet"), number_);
            store.setValue(QStringLiteral("lastKinds"), kinds_);
        }
        store.sync();
    };
    if (!progressHeld_) {
        QString why;
        if (const auto store = readableProgress(&why)) {
            // A store that cannot be written is not written to at all (Qt would hold the
            // changes for the next QSettings on the file in this program; a page's storage
            // that is full would keep a set half).
            why = whyUnwritable(*store);
            if (why.isEmpty()) {
                write(*store);
                why = whyUnwritable(*store);
            }
        }
        if (why.isEmpty())
            return;
        // From here on the sitting keeps what it does in the window alone.
        progressHeld_ = true;
        if (ProgressNotKept)
            ProgressNotKept(why);
    }
    heldSets_.insert(group, kept);
}

void Sitting::readProgress()
{
    const QString group = setGroup(number_, kinds_);
    // What this sitting holds of the set comes before the file.
    if (const auto held = heldSets_.constFind(group); held != heldSets_.cend()) {
        if (!held->isEmpty())
            takeProgress([&held](int task, const char *what) { return held->value(taskKey(task, what)); });
        return;
    }
    QString why;
    const auto store = readableProgress(&why);
    if (!store) {
        // Nothing is read, and nothing written there either.
        progressHeld_ = true;
        if (ProgressNotKept)
            ProgressNotKept(why);
        return;
    }
    if (!store->childGroups().contains(group))
        return;
    store->beginGroup(group);
    takeProgress([&store](int task, const char *what) { return store->value(taskKey(task, what)); });
    store->endGroup();
}

void Sitting::takeProgress(const std::function<QVariant(int task, const char *what)> &kept)
{
    // What is kept is read as outside input: only what fits the set's tasks is taken,
    // and each answer is checked afresh.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const Task &t = tasks_[i];
        TaskState &s = states_[i];
        const int task = int(i);
        if (t.kind == TaskKind::SpectacleChoice) {
            const unsigned all = (1u << std::size(kSpectacleChoices)) - 1;
            s.choices = kept(task, "choices").toUInt() & all;
            std::vector<Spectacles> chosen;
            for (std::size_t k = 0; k < std::size(kSpectacleChoices); ++k)
                if (s.choices & (1u << k))
                    chosen.push_back(kSpectacleChoices[k]);
            if (!chosen.empty())
                s.verdict = checkChoices(t, chosen) ? Feedback::Right : Feedback::Wrong;
        } else {
            QStringList given;
            bool numbers = true, right = true;
            for (std::size_t k = 0; k < t.answers.size() && k < std::size_t(kAnswerRows); ++k) {
                const QString typed = kept(task, k == 0 ? "answer1" : "answer2").toString().left(kMaxTyped);
                const Verdict v = checkAnswer(t.answers[k], typed);
                numbers = numbers && v != Verdict::NotANumber;
                right = right && v == Verdict::Right;
                given << typed;
            }
            if (numbers) {
                s.given = given;
                s.verdict = right ? Feedback::Right : Feedback::Wrong;
                s.hint = right ? Hint::None : hintFor(t, given);
            }
        }
        const bool answered = s.verdict != Feedback::None;
        s.right = answered && kept(task, "right").toBool();
        s.solutionShown = kept(task, "solutionShown").toBool();
        s.feedback = s.verdict;
    }
}

void Sitting::Open(int number, TaskKinds kinds)
{
    number_ = std::clamp(number, kFirstTaskSet, kLastTaskSet);
    kinds_ = kinds & kAllTaskKinds ? kinds & kAllTaskKinds : kAllTaskKinds;
    tasks_ = taskSet(number_, kinds_);
    Clear();
    readProgress();
}

void Sitting::Clear()
{
    states_.assign(tasks_.size(), TaskState{});
}

void Sitting::Restore(std::vector<TaskState> states)
{
    if (states.size() == tasks_.size())
        states_ = std::move(states);
}

int Sitting::Answered() const
{
    return int(std::count_if(states_.begin(), states_.end(),
                             [](const TaskState &s) { return outcomeOf(s) != Outcome::NotAnswered; }));
}

int Sitting::RightAnswers() const
{
    return int(std::count_if(states_.begin(), states_.end(), [](const TaskState &s) { return s.right; }));
}


// The state of a sitting in one line of plain characters, for a platform that keeps it
// (SCORM's suspend_data, at most 4096 characters): "L1.<set>.<kinds>." and then, for
// each task, "<flags>" and its typed answers, each after a ",", percent-encoded; the
// tasks separated by ";". Flags: 1 counted right, 2 solution shown, 4 << k choice k
// ticked. An answer that is not plain digits, signs, separators and a unit is kept as
// the number it reads as, so that ten tasks of two answers stay far within the limit.
namespace {
const QString kResumeMark = QStringLiteral("L1.");
QByteArray resumeAnswer(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    const bool plain = std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u','
               || c == u'.' || c == u'-' || c == u'+' || c == u' ' || c == QChar(0x2212);
    });
    if (plain)
        return QUrl::toPercentEncoding(trimmed);
    const std::optional<double> value = readAnswer(typed);
    return value ? QByteArray::number(*value, 'g', 15) : QByteArray();
}
} // namespace

SittingReport Sitting::Report(const std::optional<SittingRules> &rules) const
{
    SittingReport r;
    r.right = RightAnswers();
    r.tasks = int(tasks_.size());
    r.answered = Answered();
    if (rules && r.answered == r.tasks && r.tasks > 0)
        r.passed = r.right >= rules->passMark;
    QStringList tasks;
    for (const TaskState &s : states_) {
        QString entry = QString::number((s.right ? 1u : 0u) | (s.solutionShown ? 2u : 0u) | (s.choices << 2));
        for (const QString &typed : s.given)
            entry += QLatin1Char(',') + QString::fromLatin1(resumeAnswer(typed));
        tasks << entry;
    }
    r.resume = kResumeMark + QStringLiteral("%1.%2.").arg(number_).arg(kinds_) + tasks.join(QLatin1Char(';'));
    if (r.resume.size() > kMaxResumeLength) // cannot happen with the answers kept as above
        r.resume.clear();
    return r;
}

namespace {
// One task of a resume state: its flags and its typed answers.
struct KeptTask {
    unsigned flags = 0;
    QStringList answers;
};
// The tasks of `entry`, the part of a resume state after "L1.<set>.<kinds>.", where they fit
// `tasks`; none where anything of it does not.
std::optional<std::vector<KeptTask>> readResumeTasks(const QString &entry, const std::vector<Task> &tasks)
{
    const QStringList entries = entry.split(QLatin1Char(';'));
    if (entries.size() != int(tasks.size()))
        return std::nullopt;
    std::vector<KeptTask> kept;
    for (int i = 0; i < entries.size(); ++i) {
        const Task &t = tasks[std::size_t(i)];
        const QStringList fields = entries[i].split(QLatin1Char(','));
        bool ok = false;
        const unsigned flags = fields[0].toUInt(&ok);
        const bool choice = t.kind == TaskKind::SpectacleChoice;
        const unsigned allowed = choice ? 3u | (((1u << std::size(kSpectacleChoices)) - 1) << 2) : 3u;
        const int answers = int(fields.size()) - 1;
        if (!ok || fields[0] != QString::number(flags) || (flags & ~allowed)
            || (choice ? answers != 0 : answers != 0 && answers != int(t.answers.size())))
            return std::nullopt;
        KeptTask k{flags, {}};
        for (int a = 1; a < fields.size(); ++a) {
            const QString typed = QUrl::fromPercentEncoding(fields[a].toLatin1());
            if (typed.size() > kMaxTyped || !readAnswer(typed))
                return std::nullopt;
            k.answers << typed;
        }
        kept.push_back(k);
    }
    return kept;
}
} // namespace

bool Sitting::Resume(const QString &resume)
{
    // Read as outside input: the whole state is checked before anything of it is taken.
    if (resume.size() > kMaxResumeLength || !resume.startsWith(kResumeMark))
        return false;
    const QStringList parts = resume.mid(kResumeMark.size()).split(QLatin1Char('.'));
    // The set's number and kinds, then the tasks (an answer may hold a point).
    if (parts.size() < 3 || parts[0] != QString::number(number_) || parts[1] != QString::number(kinds_))
        return false;
    const auto kept = readResumeTasks(resume.section(QLatin1Char('.'), 3), tasks_);
    if (!kept)
        return false;
    states_.assign(tasks_.size(), TaskState{});
    takeProgress([&kept](int task, const char *what) -> QVariant {
        const KeptTask &k = (*kept)[std::size_t(task)];
        const QLatin1String key(what);
        if (key == QLatin1String("choices"))
            return k.flags >> 2;
        if (key == QLatin1String("right"))
            return bool(k.flags & 1u);
        if (key == QLatin1String("solutionShown"))
            return bool(k.flags & 2u);
        const int answer = key == QLatin1String("answer1") ? 0 : 1;
        return answer < k.answers.size() ? QVariant(k.answers[answer]) : QVariant();
    });
    Keep();
    return true;
}

int Sitting::FirstUnanswered() const
{
    // The last one when all have one.
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (outcomeOf(states_[i]) == Outcome::NotAnswered)
            return int(i);
    return int(tasks_.size()) - 1;
}

} // namespace lumetra::exercises
