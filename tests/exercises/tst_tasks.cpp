// SPDX-License-Identifier: GPL-3.0-or-later
// How a task is asked and marked: a student who works the task as it is asked,
// or follows its worked solution step by step, is marked right; a right value in
// disguise (sign, unit, swapped limits, rounded too early, the vertex distance
// left out) is marked wrong with a hint that says why.

#include "classroom/exercises_launcher.h"
#include "classroom/picture_menu.h"
#include "exercises/exercises_window.h"
#include "toolkit/language.h"
#include "model/tasks.h"
#include "test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace lumetra;

using namespace lumetra::exercises;

Q_DECLARE_METATYPE(Hint)
Q_DECLARE_METATYPE(Language)

namespace {

constexpr int kSetsTried = 400;

// Every task of the first sets, with its set and place.
void forEachTask(const std::function<void(int set, int index, const Task &)> &visit)
{
    for (int set = 1; set <= kSetsTried; ++set) {
        const std::vector<Task> tasks = taskSet(set);
        for (std::size_t i = 0; i < tasks.size(); ++i)
            visit(set, int(i), tasks[i]);
    }
}

QString where(int set, int index)
{
    return QStringLiteral("set %1, task %2").arg(set).arg(index + 1);
}

// A number as a student writes it with a comma.
QString written(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(u'.', u',');
}

// A German number of the solution's text as a value: "−1,375" is −1.375.
double valueOf(QString text)
{
    text.replace(QChar(0x2212), u'-').replace(u',', u'.');
    return text.toDouble();
}

} // namespace

Q_DECLARE_METATYPE(lumetra::exercises::Task)

class TestTasks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        UseLanguage(Language::German);
        settingsAside().clear(); // no progress kept from an earlier test
    }

    // The age norms are asked only where their line gives an amplitude: the
    // formula the question states, worked out, is the answer, at every age the
    // tasks ask; the answer's symbol names the norm asked.
    void ageTaskAnswersItsOwnFormula()
    {
        int seen = 0;
        forEachTask([&](int set, int index, const Task &t) {
            if (t.kind != TaskKind::AgeAmplitude)
                return;
            ++seen;
            const QString q = question(t, u',');
            const QRegularExpression formula(QStringLiteral("= ([0-9,]+) dpt − ([0-9,]+) dpt · Alter"));
            const QRegularExpressionMatch m = formula.match(q);
            QVERIFY2(m.hasMatch(), qPrintable(q));
            const double worked = valueOf(m.captured(1)) - valueOf(m.captured(2)) * t.age_years;
            QVERIFY2(worked >= 0, qPrintable(where(set, index) + QStringLiteral(": ") + q));
            QVERIFY2(checkAnswer(t.answers[0], written(worked, 2)) == Verdict::Right,
                     qPrintable(where(set, index) + QStringLiteral(": ") + q));
            const QString symbol = QString::fromUtf8(t.answers[0].symbol);
            const QString norm = t.norm == AgeNorm::Minimum ? QStringLiteral("min")
                                 : t.norm == AgeNorm::Mean  ? QStringLiteral("mittel")
                                                            : QStringLiteral("max");
            QVERIFY2(symbol.endsWith(QLatin1Char(',') + norm), qPrintable(symbol));
            QVERIFY2(q.contains(QStringLiteral("Geben Sie %1 auf").arg(symbol)), qPrintable(q));
        });
        QVERIFY(seen >= kSetsTried);
        // The oldest age asked: 60 years, where the lowest norm line reaches 0 dpt.
        Random random(1);
        for (int i = 0; i < 500; ++i)
            QVERIFY(makeTask(TaskKind::AgeAmplitude, random).age_years <= 60);
    }

    // A range is asked as its two named limits, the far limit aR first: each box
    // is named, so no order is to be guessed; the far limit lies farther away.
    void rangesAskForNamedLimits()
    {
        int seen = 0;
        forEachTask([&](int set, int index, const Task &t) {
            if (t.kind != TaskKind::ClearRange || t.answers.size() != 2)
                return;
            ++seen;
            QCOMPARE(QString::fromUtf8(t.answers[0].symbol), QStringLiteral("aR"));
            QCOMPARE(QString::fromUtf8(t.answers[1].symbol), QStringLiteral("aP"));
            QVERIFY2(t.answers[0].exact < 0 && t.answers[1].exact < 0, qPrintable(where(set, index)));
            QVERIFY2(t.answers[0].exact < t.answers[1].exact, qPrintable(where(set, index)));
            const QString q = question(t, u',');
            QVERIFY2(q.contains(QStringLiteral("aR")) && q.contains(QStringLiteral("aP")), qPrintable(q));
            QVERIFY2(!q.contains(QStringLiteral("Von wo bis wo")), qPrintable(q));
        });
        QVERIFY(seen >= 50);
    }

    // A worked solution as the student reads it, line by line, to the answers' line at its
    // end: the far and near limits through reading glasses and through a trifocal's
    // intermediate part, and a lens power (figures worked by hand: −1/2 dpt = −0,50 m,
    // −1/2,75 dpt = −0,36 m, 1/(0,012 + 0,0015 − 0,25) m = −4,23 dpt).
    void workedSolutionsAsWritten_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("reading glasses") << clearRangeTask(Spectacles::Reading, 2, 2, 0) << QStringList{
            QStringLiteral("Die Lesebrille hat Add mehr als die Vollkorrektion: Das entspannte Auge sieht bei A = −Add scharf, "
                           "voll akkommodiert bei A = −(Add + ΔAmax)."),
            QStringLiteral("Ferngrenze aR: A = −2,00 dpt, a = 1 / A = 1 / (−2,00 dpt) = −0,5000 m"),
            QStringLiteral("Nahgrenze aP: A = −(2,00 dpt + 2,00 dpt) = −4,00 dpt, a = 1 / A = 1 / (−4,00 dpt) = −0,2500 m"),
            QStringLiteral("aR = −0,50 m, aP = −0,25 m")};
        QTest::newRow("trifocal") << clearRangeTask(Spectacles::Trifocal, 1.5, 2.5, -1) << QStringList{
            QStringLiteral("Das Zwischenteil hat Add / 2 = 1,25 dpt: von A = −Add / 2 bis A = −(Add / 2 + ΔAmax)."),
            QStringLiteral("Ferngrenze aR: A = −1,25 dpt, a = 1 / A = 1 / (−1,25 dpt) = −0,8000 m"),
            QStringLiteral("Nahgrenze aP: A = −(1,25 dpt + 1,50 dpt) = −2,75 dpt, a = 1 / A = 1 / (−2,75 dpt) = −0,3636 m"),
            QStringLiteral("aR = −0,80 m, aP = −0,36 m")};
        QTest::newRow("lens power") << lensPowerTask(-4, 12, false) << QStringList{
            QStringLiteral("aR = 1 / AR = 1 / (−4,00 dpt) = −0,25000 m"),
            QStringLiteral("S' = 1 / (e + 1,5 mm + aR): Der Brennpunkt des Glases fällt auf den Fernpunkt R."),
            QStringLiteral("S' = 1 / (0,0120 m + 0,0015 m + (−0,25000 m)) = 1 / (−0,23650 m)"),
            QStringLiteral("S' = −4,23 dpt")};
    }

    void workedSolutionsAsWritten()
    {
        QFETCH(Task, task);
        QFETCH(QStringList, lines);
        QCOMPARE(solution(task, u','), lines);
    }

    // The worked solution keeps every digit of the vergences it divides by: a
    // student who takes 1 / A with the A written there, and rounds the result as
    // asked, is right (set 82963, task 10: A = −1,375 dpt, a = −0,73 m).
    void solutionFollowedStepByStepIsRight()
    {
        const QRegularExpression step(QStringLiteral("a = 1 / A = 1 / \\(?([−0-9,]+) dpt\\)? = "));
        int followed = 0;
        const auto follow = [&](int set, int index, const Task &t) {
            if (t.kind != TaskKind::ClearRange)
                return;
            const QStringList lines = solution(t, u',');
            // The limits' lines, one for each answer, in the answers' order.
            QStringList steps;
            for (const QString &line : lines)
                if (step.match(line).hasMatch())
                    steps << line;
            // A hyperopic eye's far point is worked out too, but not asked.
            QVERIFY2(steps.size() >= qsizetype(t.answers.size()), qPrintable(lines.join(QLatin1Char('\n'))));
            steps = steps.mid(steps.size() - qsizetype(t.answers.size()));
            for (std::size_t k = 0; k < t.answers.size(); ++k) {
                const double A = valueOf(step.match(steps[int(k)]).captured(1));
                QVERIFY2(checkAnswer(t.answers[k], written(1 / A, 2)) == Verdict::Right,
                         qPrintable(where(set, index) + QStringLiteral(": ") + steps[int(k)]));
                ++followed;
                // No value is said twice ("A = −3,50 dpt = −3,50 dpt").
                QVERIFY2(!QRegularExpression(QStringLiteral("= ([−0-9,]+ dpt) = \\1")).match(steps[int(k)]).hasMatch(),
                         qPrintable(steps[int(k)]));
            }
        };
        forEachTask(follow);
        QVERIFY(followed >= 300);
        // S' = 1 / (the distance from the lens to the far point, as the solution writes it).
        const QRegularExpression last(QStringLiteral("= 1 / \\(?([−0-9,]+) m\\)?$"));
        int divided = 0;
        forEachTask([&](int set, int index, const Task &t) {
            if (t.kind != TaskKind::LensPower)
                return;
            const QStringList lines = solution(t, u',');
            const QRegularExpressionMatch m = last.match(lines.at(lines.size() - 2));
            QVERIFY2(m.hasMatch(), qPrintable(lines.join(QStringLiteral(" | "))));
            QVERIFY2(checkAnswer(t.answers[0], written(1 / valueOf(m.captured(1)), 2)) == Verdict::Right,
                     qPrintable(where(set, index) + QStringLiteral(": ") + lines.join(QStringLiteral(" | "))));
            ++divided;
        });
        QVERIFY(divided >= kSetsTried);
        const Task trifocal = taskSet(82963)[9];
        QCOMPARE(trifocal.spectacles, Spectacles::Trifocal);
        const QString text = solution(trifocal, u',').join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral("1 / (−1,375 dpt) = −0,7273 m")), qPrintable(text));
        QCOMPARE(checkAnswer(trifocal.answers[0], QStringLiteral("−0,73")), Verdict::Right);
    }

    // What a formula needs stands in the question, and the numbers of the texts
    // read as a textbook writes them: units inside the brackets of a negative
    // value, refractions with their sign.
    void questionsStateWhatTheyNeed()
    {
        std::map<std::pair<int, int>, int> objectsOfSets;
        forEachTask([&](int set, int index, const Task &t) {
            const QString q = question(t, u',');
            const QString s = solution(t, u',').join(QLatin1Char('\n'));
            QVERIFY2(!QRegularExpression(QStringLiteral("\\(−[0-9,]+\\) (m|dpt)")).match(s).hasMatch(),
                     qPrintable(where(set, index) + QStringLiteral(": ") + s));
            const QRegularExpressionMatch sph = QRegularExpression(QStringLiteral("sph ([^ ]+) dpt")).match(q);
            if (sph.hasMatch() && t.sphere_dpt != 0)
                QVERIFY2(sph.captured(1).startsWith(t.sphere_dpt > 0 ? u'+' : QChar(0x2212)), qPrintable(q));
            if (t.kind == TaskKind::SpectacleChoice) {
                QVERIFY2(q.contains(QStringLiteral("aEmax = −2,00 m")), qPrintable(q));
                QVERIFY2(q.contains(QStringLiteral("von der Hauptebene H aus")), qPrintable(q));
                const int named = ++objectsOfSets[{set, int(t.object)}];
                QVERIFY2(named == 1, qPrintable(QStringLiteral("set %1 names one object twice").arg(set)));
            }
        });
        QVERIFY(objectsOfSets.size() >= std::size_t(2 * kSetsTried));
    }

    // A right value in disguise gets a hint that says why it is wrong; other wrong
    // answers get none; a right answer is never hinted at.
    void wrongAnswersGetHints_data()
    {
        QTest::addColumn<TaskKind>("kind");
        QTest::addColumn<Hint>("hint");
        QTest::newRow("sign of S'") << TaskKind::LensPower << Hint::Sign;
        QTest::newRow("S' at the eye") << TaskKind::LensPower << Hint::VertexDistance;
        QTest::newRow("S' from a rounded far point") << TaskKind::LensPower << Hint::RoundedEarly;
        QTest::newRow("S' with AR at the cornea") << TaskKind::LensPower << Hint::AtTheCornea;
        QTest::newRow("aR in metres") << TaskKind::FarPointDistance << Hint::Unit;
        QTest::newRow("sign of aR") << TaskKind::FarPointDistance << Hint::Sign;
        QTest::newRow("AR from aR in cm") << TaskKind::FarPointRefraction << Hint::Unit;
        QTest::newRow("range in cm") << TaskKind::ClearRange << Hint::Unit;
        QTest::newRow("range limits swapped") << TaskKind::ClearRange << Hint::Swapped;
        QTest::newRow("range from a rounded vergence") << TaskKind::ClearRange << Hint::RoundedEarly;
        QTest::newRow("sign of a limit") << TaskKind::ClearRange << Hint::Sign;
    }
    void wrongAnswersGetHints()
    {
        QFETCH(TaskKind, kind);
        QFETCH(Hint, hint);
        int hinted = 0;
        forEachTask([&](int set, int index, const Task &t) {
            if (t.kind != kind)
                return;
            const NumberAnswer &a = t.answers[0];
            const double step = std::pow(10.0, -a.decimals);
            QStringList typed;
            for (const NumberAnswer &each : t.answers)
                typed << written(each.exact, each.decimals);
            QCOMPARE(hintFor(t, typed), Hint::None);
            // A wrong answer that is no disguise (a third off) gets the plain feedback.
            QStringList plainWrong = typed;
            plainWrong[0] = written(a.exact + 0.37 * std::abs(a.exact) + 3.7 * step, a.decimals);
            if (hintFor(t, plainWrong) != Hint::None)
                QFAIL(qPrintable(where(set, index) + QStringLiteral(": %1 hinted").arg(plainWrong[0])));
            std::optional<double> disguised;
            int decimals = a.decimals;
            switch (hint) {
            case Hint::Sign:
                if (std::abs(a.exact) >= 2 * step)
                    disguised = -a.exact;
                break;
            case Hint::Unit:
                // Written as precisely in the other unit: metres for centimetres
                // with two more decimals, centimetres for metres with two fewer.
                disguised = a.unit == Unit::Metre ? a.exact * 100 : a.exact / 100;
                decimals = a.unit == Unit::Metre ? 0 : a.unit == Unit::Centimetre ? a.decimals + 2 : a.decimals;
                if (a.unit == Unit::Dioptre && std::abs(*disguised) < 2 * step)
                    disguised.reset();
                break;
            case Hint::VertexDistance: disguised = t.ocularRefraction_dpt; break;
            case Hint::AtTheCornea:
                // Where the textbook's value is also another mistake's, that hint comes first.
                if (a.atTheCornea
                    && std::none_of(a.withoutVertexDistance.begin(), a.withoutVertexDistance.end(),
                                    [&](double y) { return matches(a, *a.atTheCornea, y); })
                    && std::none_of(a.roundedEarly.begin(), a.roundedEarly.end(),
                                    [&](double y) { return std::abs(*a.atTheCornea - y) < 1.5 * step; }))
                    disguised = a.atTheCornea;
                break;
            case Hint::RoundedEarly:
                // Where a value fits two mistakes, the other hint comes first.
                for (const double x : a.roundedEarly)
                    if (std::abs(x - a.exact) > 1.5 * step && std::abs(x - a.exact) < 10 * step
                        && std::none_of(a.withoutVertexDistance.begin(), a.withoutVertexDistance.end(),
                                        [&](double y) { return std::abs(x - y) < 1.5 * step; }))
                        disguised = x;
                break;
            case Hint::Swapped:
                if (t.answers.size() == 2 && std::abs(t.answers[0].exact - t.answers[1].exact) >= 2 * step) {
                    std::swap(typed[0], typed[1]);
                    QVERIFY2(hintFor(t, typed) == Hint::Swapped, qPrintable(where(set, index)));
                    ++hinted;
                }
                return;
            case Hint::None: break;
            }
            if (!disguised || checkAnswer(a, written(*disguised, decimals)) == Verdict::Right)
                return;
            typed[0] = written(*disguised, decimals);
            QVERIFY2(hintFor(t, typed) == hint,
                     qPrintable(where(set, index) + QStringLiteral(": %1 for %2 gives hint %3")
                                                        .arg(typed[0], written(a.exact, a.decimals))
                                                        .arg(int(hintFor(t, typed)))));
            // A number keeps its unit on its line wherever the hint wraps ("1 m", not "1⏎m").
            static const QRegularExpression breakable(QStringLiteral("\\d (dpt|mm|cm|m)\\b"));
            const QString text = hintText(t, hint);
            QVERIFY(!text.isEmpty());
            QVERIFY2(!breakable.match(text).hasMatch(), qPrintable(text));
            ++hinted;
        });
        QVERIFY2(hinted >= 20, qPrintable(QString::number(hinted)));
    }

    // A student who follows the worked solution with the digits it prints, and rounds
    // only the result (half away from zero, as taught), is right: for every value each
    // kind of task can draw. The printed intermediate is read off the solution's text.
    void followingTheSolutionIsRight_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("S' for AR") << 0;
        QTest::newRow("S' for aR") << 1;
        QTest::newRow("aR for AR") << 2;
        QTest::newRow("AR for aR") << 3;
        QTest::newRow("range limits") << 4;
    }
    void followingTheSolutionIsRight()
    {
        QFETCH(int, kind);
        // The last number of a solution's line, as printed ("= −0,1905 m").
        static const QRegularExpression lastNumber(QStringLiteral("\\(?([−+-]?\\d+,\\d+)\\s*(m|dpt)?\\)?\\s*$"));
        const auto printed = [](const QString &line) {
            const QRegularExpressionMatch m = lastNumber.match(line);
            QString n = m.captured(1);
            n.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.'));
            return m.hasMatch() ? std::optional<double>(n.toDouble()) : std::nullopt;
        };
        const auto roundedAsTaught = [](double x, int decimals) {
            const double scale = std::pow(10.0, decimals);
            return std::copysign(std::floor(std::abs(x) * scale + 0.5 + 1e-9) / scale, x);
        };
        std::vector<Task> tasks;
        const auto quarters = [](double low, double high) {
            std::vector<double> v;
            for (double x = low; x <= high + 1e-9; x += 0.25)
                v.push_back(x);
            return v;
        };
        std::vector<double> refractions = quarters(-10, -0.5);
        for (const double x : quarters(0.5, 8))
            refractions.push_back(x);
        switch (kind) {
        case 0:
            for (const double AR : refractions)
                for (double e = 8; e <= 20; e += 0.5)
                    tasks.push_back(lensPowerTask(AR, e, false));
            break;
        case 1:
            for (const double AR : {-10.0, -8.0, -6.25, -5.0, -4.0, -2.5, -2.0, -1.25, -1.0, -0.5, 0.5, 1.0, 1.25, 2.0, 2.5, 4.0, 5.0})
                for (double e = 8; e <= 20; e += 0.5)
                    tasks.push_back(lensPowerTask(AR, e, true));
            break;
        case 2:
            for (const double AR : refractions)
                tasks.push_back(farPointDistanceTask(AR));
            break;
        case 3:
            for (int cm = -200; cm <= 200; ++cm)
                if (cm <= -10 || cm >= 13)
                    tasks.push_back(farPointRefractionTask(cm));
            break;
        case 4:
            for (int s = int(Spectacles::None); s <= int(Spectacles::Degressive); ++s) {
                const Spectacles spectacles = Spectacles(s);
                const bool presbyope = spectacles != Spectacles::None && spectacles != Spectacles::Distance;
                for (const double A : quarters(1, presbyope ? 2.5 : 4))
                    for (const double add : presbyope ? quarters(1, 3) : std::vector<double>{0})
                        for (const double sph : quarters(-4, presbyope ? 3 : std::min(3.0, A - 0.5)))
                            tasks.push_back(clearRangeTask(spectacles, A, add, sph));
            }
            break;
        }
        QVERIFY(tasks.size() > 60);
        int followed = 0;
        for (const Task &t : tasks) {
            const QStringList lines = solution(t, QLatin1Char(','));
            const QString asked = question(t, QLatin1Char(','));
            QStringList typed;
            if (kind <= 1) {
                // "S' = 1 / (…) = 1 / −0,17450 m", then S'.
                const std::optional<double> distance = printed(lines.at(lines.size() - 2));
                QVERIFY2(distance && *distance != 0, qPrintable(lines.join(u'\n')));
                typed << formatNumber(roundedAsTaught(1 / *distance, 2), 2, QLatin1Char(','));
            } else if (kind == 2) {
                const std::optional<double> aR = printed(lines.at(0)); // "aR = 1 / AR = … = −0,1905 m"
                QVERIFY(aR);
                typed << formatNumber(roundedAsTaught(*aR * 100, 1), 1, QLatin1Char(','));
            } else if (kind == 3) {
                const std::optional<double> AR = printed(lines.at(0)); // "AR = 1 / aR = … = 0,8850 dpt"
                QVERIFY(AR);
                typed << formatNumber(roundedAsTaught(*AR, 2), 2, QLatin1Char(','));
            } else {
                // Each limit's line ends "a = 1 / A = … = −0,2857 m"; the answers in their order.
                std::vector<double> limits;
                for (const QString &line : lines)
                    if (line.contains(QStringLiteral("1 / A")))
                        if (const std::optional<double> a = printed(line))
                            limits.push_back(*a);
                for (const NumberAnswer &a : t.answers) {
                    const auto nearest = std::min_element(limits.begin(), limits.end(), [&](double x, double y) {
                        return std::abs(x - a.exact) < std::abs(y - a.exact);
                    });
                    QVERIFY2(nearest != limits.end(), qPrintable(lines.join(u'\n')));
                    typed << formatNumber(roundedAsTaught(*nearest, 2), 2, QLatin1Char(','));
                }
            }
            for (qsizetype i = 0; i < typed.size(); ++i) {
                if (checkAnswer(t.answers[std::size_t(i)], typed[i]) != Verdict::Right)
                    QFAIL(qPrintable(asked + u'\n' + lines.join(u'\n') + QStringLiteral("\ntyped ") + typed[i] + QStringLiteral(" refused")));
                if (!matches(t.answers[std::size_t(i)], readAnswer(typed[i]).value(), t.answers[std::size_t(i)].exact))
                    ++followed;
            }
        }
        qInfo("%zu tasks, %d answers right only by the printed digits", tasks.size(), followed);
    }

    // Hints where the typed value is what the mistake gives, however near the answer
    // the mistake's value lies: metres for a centimetre answer, a vergence rounded early.
    void hintsOfMistakesNearTheAnswer_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<Hint>("hint");
        QTest::newRow("−0,31 m for −31,3 cm") << farPointDistanceTask(-3.25) << QStringList{QStringLiteral("-0,31")} << Hint::Unit;
        QTest::newRow("AR 3,25 rounded to 3,3") << clearRangeTask(Spectacles::Reading, 1.0, 2.25, 0)
                                                << QStringList{QStringLiteral("-0,44"), QStringLiteral("-0,30")} << Hint::RoundedEarly;
        QTest::newRow("the textbook's S'") << lensPowerTask(-8, 12, false) << QStringList{QStringLiteral("-8,85")}
                                           << Hint::AtTheCornea;
        QTest::newRow("the lens at the eye") << lensPowerTask(-8, 12, false) << QStringList{QStringLiteral("-8,00")}
                                             << Hint::VertexDistance;
    }
    void hintsOfMistakesNearTheAnswer()
    {
        QFETCH(Task, task);
        QFETCH(QStringList, typed);
        QFETCH(Hint, hint);
        QCOMPARE(hintFor(task, typed), hint);
    }

    // A flipped sign's hint names only what its task is about: the lens where a lens
    // power is asked, the far point where the far point is, in both languages.
    void signHintNamesWhatItsTaskAsks_data()
    {
        QTest::addColumn<TaskKind>("kind");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("S'") << TaskKind::LensPower << QStringLiteral("ein Minusglas korrigiert ein kurzsichtiges Auge")
                            << QStringLiteral("a minus lens corrects a myopic eye");
        QTest::newRow("aR") << TaskKind::FarPointDistance << QStringLiteral("aR und AR sind negativ")
                            << QStringLiteral("aR and AR are negative");
        QTest::newRow("AR") << TaskKind::FarPointRefraction << QStringLiteral("aR und AR sind negativ")
                            << QStringLiteral("aR and AR are negative");
        QTest::newRow("range") << TaskKind::ClearRange << QStringLiteral("Abstände vor dem Auge sind negativ.")
                               << QStringLiteral("distances in front of the eye are negative.");
        QTest::newRow("ΔAmax") << TaskKind::AgeAmplitude << QStringLiteral("ΔAmax ist immer positiv")
                               << QStringLiteral("ΔAmax is always positive");
    }
    void signHintNamesWhatItsTaskAsks()
    {
        QFETCH(TaskKind, kind);
        QFETCH(QString, german);
        QFETCH(QString, english);
        int seen = 0;
        forEachTask([&](int set, int index, const Task &t) {
            if (t.kind != kind)
                return;
            ++seen;
            const QString de = hintText(t, Hint::Sign);
            UseLanguage(Language::English);
            const QString en = hintText(t, Hint::Sign);
            UseLanguage(Language::German);
            QVERIFY2(de.contains(german) && en.contains(english), qPrintable(where(set, index) + u' ' + de + u' ' + en));
            // A lens only where the task asks for one.
            QCOMPARE(de.contains(QStringLiteral("glas")), kind == TaskKind::LensPower);
            QCOMPARE(en.contains(QStringLiteral("lens")), kind == TaskKind::LensPower);
        });
        QVERIFY(seen > 0);
    }

    // A teacher's choice of kinds: every task of the set is of a chosen kind, each
    // chosen kind comes, the same number and choice give the same tasks, and the
    // choice of every kind (or of none) is the set as it always was.
    void chosenKindsMakeTheSet_data()
    {
        QTest::addColumn<TaskKinds>("kinds");
        QTest::newRow("ranges only") << TaskKinds(1u << int(TaskKind::ClearRange));
        QTest::newRow("far points") << TaskKinds((1u << int(TaskKind::FarPointDistance))
                                                 | (1u << int(TaskKind::FarPointRefraction)));
        QTest::newRow("choices and ages") << TaskKinds((1u << int(TaskKind::SpectacleChoice))
                                                       | (1u << int(TaskKind::AgeAmplitude)));
        QTest::newRow("every kind") << kAllTaskKinds;
    }
    void chosenKindsMakeTheSet()
    {
        QFETCH(TaskKinds, kinds);
        for (const int set : {1, 4711, 82963}) {
            const std::vector<Task> tasks = taskSet(set, kinds);
            QCOMPARE(int(tasks.size()), kTasksPerSet);
            TaskKinds seen = 0;
            for (std::size_t i = 0; i < tasks.size(); ++i) {
                QVERIFY2(includes(kinds, tasks[i].kind), qPrintable(where(set, int(i))));
                seen |= 1u << int(tasks[i].kind);
                if (i > 0 && tasks[i].kind == TaskKind::SpectacleChoice && tasks[i - 1].kind == TaskKind::SpectacleChoice)
                    QVERIFY(tasks[i].object != tasks[i - 1].object);
            }
            QCOMPARE(seen, kinds);
            const std::vector<Task> again = taskSet(set, kinds);
            for (std::size_t i = 0; i < tasks.size(); ++i)
                QCOMPARE(question(again[i], u','), question(tasks[i], u','));
        }
        const auto questions = [](const std::vector<Task> &tasks) {
            QStringList all;
            for (const Task &t : tasks)
                all << question(t, u',');
            return all;
        };
        QCOMPARE(questions(taskSet(4711, 0)), questions(taskSet(4711)));
        QCOMPARE(questions(taskSet(4711, kAllTaskKinds)), questions(taskSet(4711)));
    }

    // At the window: a limit typed in centimetres is marked wrong with the unit's
    // hint, in German and in English; the right answer then is right.
    void hintShowsInTheWindow_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("hintWords");
        QTest::newRow("de") << Language::German << QStringLiteral("Gefragt ist der Wert in m");
        QTest::newRow("en") << Language::English << QStringLiteral("the value is asked in m");
    }
    void hintShowsInTheWindow()
    {
        QFETCH(Language, language);
        QFETCH(QString, hintWords);
        Window w;
        const auto german = qScopeGuard([&w] { w->PictureMenu().SetLanguage(Language::German); });
        w->PictureMenu().SetLanguage(language);
        w->Exercises().Show(82963);
        ExercisesWindow &ex = *w->Exercises().Window();
        ex.GoToTask(9);
        const Task &t = ex.Tasks()[9];
        const QChar separator = DecimalSeparatorOf(language);
        const auto type = [&](const QStringList &texts) {
            for (int k = 0; k < texts.size(); ++k) {
                QLineEdit *box = ex.AnswerBox(k);
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, texts[k]);
            }
            QTest::keyClick(ex.AnswerBox(int(texts.size()) - 1), Qt::Key_Return);
        };
        const QString far = QString::number(t.answers[0].exact, 'f', 2).replace(u'.', separator);
        const QString near = QString::number(t.answers[1].exact, 'f', 2).replace(u'.', separator);
        type({QString::number(t.answers[0].exact * 100, 'f', 0), near});
        QVERIFY2(ex.FeedbackLabel()->text().contains(hintWords), qPrintable(ex.FeedbackLabel()->text()));
        QCOMPARE(ex.RightAnswers(), 0);
        type({near, far});
        QVERIFY2(ex.FeedbackLabel()->text().contains(language == Language::German ? QStringLiteral("vertauscht")
                                                                                  : QStringLiteral("swapped")),
                 qPrintable(ex.FeedbackLabel()->text()));
        type({far, near});
        QCOMPARE(ex.RightAnswers(), 1);
    }
};

QTEST_MAIN(TestTasks)
#include "tst_tasks.moc"
