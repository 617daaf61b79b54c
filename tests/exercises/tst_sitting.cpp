// SPDX-License-Identifier: GPL-3.0-or-later
// The sitting without its window: the state a learning platform keeps comes back as it
// was left, a damaged one is refused whole, and each set keeps its own progress on
// this computer (held for the sitting where the computer cannot keep it).

#include "exercises/sitting.h"
#include "test_support.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace lumetra;

using namespace lumetra::exercises;

Q_DECLARE_METATYPE(Outcome)

namespace {

// The ticked choices (one bit each) that `task` marks right, or wrong.
unsigned choicesThatAre(const Task &task, bool right)
{
    for (unsigned bits = 1; bits < (1u << std::size(kSpectacleChoices)); ++bits) {
        std::vector<Spectacles> chosen;
        for (std::size_t k = 0; k < std::size(kSpectacleChoices); ++k)
            if (bits & (1u << k))
                chosen.push_back(kSpectacleChoices[k]);
        if (checkChoices(task, chosen) == right)
            return bits;
    }
    return 0;
}

// The set's tasks left as `pattern` says, one letter a task, as the window leaves them:
// r answered right (and counted), w answered wrong, s solution shown, - nothing.
void leave(Sitting &sitting, const QString &pattern)
{
    for (int i = 0; i < int(sitting.Tasks().size()); ++i) {
        const Task &t = sitting.Tasks()[std::size_t(i)];
        const QChar c = i < pattern.size() ? pattern[i] : QChar(u'-');
        TaskState s;
        if (c == u'r' || c == u'w') {
            const bool right = c == u'r';
            if (t.kind == TaskKind::SpectacleChoice) {
                s.choices = choicesThatAre(t, right);
            } else {
                for (const NumberAnswer &a : t.answers)
                    s.given << QString::number(a.exact + (right ? 0 : 1), 'f', a.decimals).replace(u'.', u',');
                s.hint = right ? Hint::None : hintFor(t, s.given);
            }
            s.verdict = s.feedback = right ? Feedback::Right : Feedback::Wrong;
            s.right = right;
        }
        s.solutionShown = c == u's';
        sitting.State(i) = s;
    }
}

bool same(const TaskState &a, const TaskState &b)
{
    return a.right == b.right && a.solutionShown == b.solutionShown && a.given == b.given && a.choices == b.choices
           && a.verdict == b.verdict && a.feedback == b.feedback && a.hint == b.hint;
}

} // namespace

class TestSitting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { settingsAside().clear(); }

    // The state a platform keeps brings another computer's sitting to where this one
    // was: every answer as given, what counts and what is done, the state itself again.
    void resumeStateComesBack_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<unsigned>("kinds");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("firstUnanswered");
        QTest::newRow("nothing yet") << 4711 << kAllTaskKinds << "----------" << 0 << 0 << 0;
        QTest::newRow("first right") << 4711 << kAllTaskKinds << "r---------" << 1 << 1 << 1;
        QTest::newRow("right, wrong, solution, choice") << 4711 << kAllTaskKinds << "rwsr------" << 2 << 4 << 4;
        QTest::newRow("a wrong choice") << 4711 << kAllTaskKinds << "---w------" << 0 << 1 << 0;
        QTest::newRow("every task") << 4711 << kAllTaskKinds << "rwsrwsrwsr" << 4 << 10 << 9;
        QTest::newRow("some kinds") << 2026 << (1u << int(TaskKind::LensPower) | 1u << int(TaskKind::ClearRange))
                                    << "wr-s" << 1 << 3 << 2;
    }
    void resumeStateComesBack()
    {
        QFETCH(int, set);
        QFETCH(unsigned, kinds);
        QFETCH(QString, pattern);
        QFETCH(int, right);
        QFETCH(int, answered);
        QFETCH(int, firstUnanswered);
        Sitting here;
        here.Open(set, kinds);
        leave(here, pattern);
        const SittingReport report = here.Report();
        QCOMPARE(report.right, right);
        QCOMPARE(report.answered, answered);
        QCOMPARE(report.tasks, int(here.Tasks().size()));
        QVERIFY(!report.passed);
        QVERIFY(!report.resume.isEmpty() && report.resume.size() <= kMaxResumeLength);

        settingsAside().clear(); // another computer
        Sitting there;
        there.Open(set, kinds);
        QVERIFY(there.Resume(report.resume));
        for (int i = 0; i < int(here.Tasks().size()); ++i)
            QVERIFY2(same(there.State(i), here.State(i)), qPrintable(QStringLiteral("task %1").arg(i + 1)));
        QCOMPARE(there.FirstUnanswered(), firstUnanswered);
        QCOMPARE(there.Report().resume, report.resume);
        // Taken, it is kept there too.
        Sitting later;
        later.Open(set, kinds);
        QCOMPARE(later.Report().resume, report.resume);
    }

    // A right answer counts once, and only before the task's solution was shown; a
    // wrong answer after a right one leaves it counted. What the task comes to is its
    // last check's finding, or that its solution was shown.
    void whatCounts_data()
    {
        QTest::addColumn<QString>("steps"); // r right answer, w wrong answer, s solution shown
        QTest::addColumn<bool>("counted");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("nothing") << "" << false << Outcome::NotAnswered;
        QTest::newRow("right") << "r" << true << Outcome::Right;
        QTest::newRow("right twice") << "rr" << true << Outcome::Right;
        QTest::newRow("wrong") << "w" << false << Outcome::Wrong;
        QTest::newRow("wrong, then right") << "wr" << true << Outcome::Right;
        QTest::newRow("right, then wrong") << "rw" << true << Outcome::Right;
        QTest::newRow("solution") << "s" << false << Outcome::SolutionShown;
        QTest::newRow("solution, then right") << "sr" << false << Outcome::SolutionShown;
        QTest::newRow("wrong, solution, right") << "wsr" << false << Outcome::SolutionShown;
        QTest::newRow("right, then solution") << "rs" << true << Outcome::Right;
    }
    void whatCounts()
    {
        QFETCH(QString, steps);
        QFETCH(bool, counted);
        QFETCH(Outcome, outcome);
        for (const bool choice : {false, true}) {
            Sitting sitting;
            sitting.Open(4711, kAllTaskKinds);
            const int task = choice ? 3 : 0;
            const Task &t = sitting.Tasks()[std::size_t(task)];
            QCOMPARE(t.kind == TaskKind::SpectacleChoice, choice);
            for (const QChar step : steps) {
                if (step == u's') {
                    sitting.ShowSolution(task);
                    continue;
                }
                const bool right = step == u'r';
                QStringList given;
                if (!choice)
                    given << QString::number(t.answers[0].exact + (right ? 0 : 1), 'f', t.answers[0].decimals);
                sitting.Answer(task, right, given, choice ? choicesThatAre(t, right) : 0);
            }
            QCOMPARE(sitting.RightAnswers(), counted ? 1 : 0);
            QCOMPARE(outcomeOf(sitting.State(task)), outcome);
            QCOMPARE(sitting.Answered(), outcome == Outcome::NotAnswered ? 0 : 1);
            // Kept as it is.
            Sitting kept;
            kept.Open(4711, kAllTaskKinds);
            QCOMPARE(kept.RightAnswers(), counted ? 1 : 0);
            QCOMPARE(outcomeOf(kept.State(task)), outcome);
            settingsAside().clear();
        }
    }

    // Graded, the sitting says passed or not once every task has its answer.
    void gradedOnceAllAnswered_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("passMark");
        QTest::addColumn<int>("passed"); // -1: not yet
        QTest::newRow("a task left") << "rrrrrrrrr-" << 5 << -1;
        QTest::newRow("passed") << "rrrrrwwwww" << 5 << 1;
        QTest::newRow("failed") << "rrrrwwwwss" << 5 << 0;
    }
    void gradedOnceAllAnswered()
    {
        QFETCH(QString, pattern);
        QFETCH(int, passMark);
        QFETCH(int, passed);
        Sitting sitting;
        sitting.Open(4711, kAllTaskKinds);
        leave(sitting, pattern);
        SittingRules rules;
        rules.passMark = passMark;
        const SittingReport report = sitting.Report(rules);
        QCOMPARE(report.passed.has_value(), passed >= 0);
        if (report.passed)
            QCOMPARE(*report.passed, passed == 1);
    }

    // A state read back from a platform is outside input: one not of this set, or
    // damaged anywhere, is refused whole and changes nothing.
    void damagedStateRefused_data()
    {
        QTest::addColumn<QString>("find"); // empty: `replace` is appended
        QTest::addColumn<QString>("replace");
        QTest::newRow("another version") << "L1." << "L2.";
        QTest::newRow("another set") << ".4711." << ".4712.";
        QTest::newRow("other kinds") << ".63." << ".62.";
        QTest::newRow("a task missing") << ";0" << "";
        QTest::newRow("a task more") << "" << ";0";
        QTest::newRow("choices on a number task") << "L1.4711.63.1," << "L1.4711.63.5,";
        QTest::newRow("flags no number") << "L1.4711.63.1," << "L1.4711.63.x,";
        QTest::newRow("an answer no number") << "0%2C98" << "abc";
        QTest::newRow("an answer too long") << "0%2C98" << "0%2C98" + QString(40, u'0');
        QTest::newRow("an answer too many") << "0%2C98" << "0%2C98,1";
        QTest::newRow("longer than a platform keeps") << "" << QString(4096, u'0');
    }
    void damagedStateRefused()
    {
        QFETCH(QString, find);
        QFETCH(QString, replace);
        Sitting sitting;
        sitting.Open(4711, kAllTaskKinds);
        leave(sitting, QStringLiteral("r"));
        QString state = sitting.Report().resume;
        QVERIFY2(state.startsWith(QStringLiteral("L1.4711.63.1,0%2C98;")), qPrintable(state));
        if (find.isEmpty())
            state += replace;
        else
            state.replace(find, replace);
        sitting.Keep();
        const QString before = sitting.Report().resume;
        QVERIFY(!sitting.Resume(state));
        QCOMPARE(sitting.Report().resume, before);
        Sitting kept;
        kept.Open(4711, kAllTaskKinds);
        QCOMPARE(kept.Report().resume, before);
    }

    // Counted right only with an answer: a state that says so of tasks without one
    // counts nothing and leaves them to be done.
    void rightOnlyWithAnAnswer()
    {
        Sitting sitting;
        sitting.Open(4711, kAllTaskKinds);
        QVERIFY(sitting.Resume(QStringLiteral("L1.4711.63.1") + QStringLiteral(";1").repeated(9)));
        QCOMPARE(sitting.RightAnswers(), 0);
        QCOMPARE(sitting.Answered(), 0);
        QCOMPARE(sitting.FirstUnanswered(), 0);
    }

    // Each set keeps its own progress: the same number with other kinds is another set;
    // the set last worked on is the one to go on with; started anew, nothing is kept.
    void progressKeptPerSet_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<unsigned>("kinds");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the same set") << 4711 << kAllTaskKinds << true;
        QTest::newRow("another number") << 4712 << kAllTaskKinds << false;
        QTest::newRow("other kinds") << 4711 << (kAllTaskKinds & ~1u) << false;
    }
    void progressKeptPerSet()
    {
        QFETCH(int, set);
        QFETCH(unsigned, kinds);
        QFETCH(bool, kept);
        {
            Sitting first;
            first.Open(4711, kAllTaskKinds);
            leave(first, QStringLiteral("rw"));
            first.Keep();
        }
        QCOMPARE(Sitting::LastKept()->number, 4711);
        Sitting sitting;
        sitting.Open(set, kinds);
        QCOMPARE(sitting.HasProgress(), kept);
        QCOMPARE(sitting.RightAnswers(), kept ? 1 : 0);
        if (!kept) {
            leave(sitting, QStringLiteral("s"));
            sitting.Keep();
            QCOMPARE(Sitting::LastKept()->number, set);
            QCOMPARE(Sitting::LastKept()->kinds, kinds);
        }
        sitting.Forget();
        QVERIFY(!sitting.HasProgress());
        Sitting again;
        again.Open(set, kinds);
        QVERIFY(!again.HasProgress());
        // The other set keeps its own.
        again.Open(4711, kAllTaskKinds);
        QCOMPARE(again.HasProgress(), !kept);
    }

    // Where the computer cannot keep the progress, the sitting says why once it tries,
    // and holds each set's progress for itself: back at a set, its answers are there.
    void progressHeldWhereNotKept()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
        const auto backHome = qScopeGuard(
            [] { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsAside().path()); });
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("Lumetra/exercises.ini")))); // a folder in its place
        QStringList told;
        Sitting sitting;
        sitting.ProgressNotKept = [&told](const QString &why) { told << why; };
        sitting.Open(4711, kAllTaskKinds);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QStringLiteral("keine Datei")), qPrintable(told[0]));
        leave(sitting, QStringLiteral("r"));
        sitting.Keep();
        sitting.Open(4712, kAllTaskKinds);
        QVERIFY(!sitting.HasProgress());
        sitting.Open(4711, kAllTaskKinds);
        QCOMPARE(sitting.RightAnswers(), 1);
        Sitting another; // the next start
        another.Open(4711, kAllTaskKinds);
        QVERIFY(!another.HasProgress());
    }
};

QTEST_MAIN(TestSitting)
#include "tst_sitting.moc"
