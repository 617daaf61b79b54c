// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises: numbered task sets that are the same everywhere, answers
// checked with the precision each task states, and solutions that bring the
// window to the task's situation, where the boxes show the answer.

#include "classroom/case_actions.h"
#include "classroom/exercises_launcher.h"
#include "classroom/picture_menu.h"
#include "exercises/exercises_window.h"
#include "toolkit/language.h"
#include "model/case_file.h"
#include "model/case_link.h"
#include "window/window_case.h"
#include "model/package_launch.h"
#include "model/tasks.h"
#include "test_support.h"
#include "toolkit/controls.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace lumetra;

using namespace lumetra::exercises;
using lumetra::cases::Case;

Q_DECLARE_METATYPE(TaskKind)

namespace {

// The givens of a task in a few characters, for comparing sets.
QString givens(const Task &t)
{
    return QStringLiteral("%1:%2/%3/%4/%5/%6/%7/%8/%9/%10")
        .arg(int(t.kind))
        .arg(t.ocularRefraction_dpt, 0, 'g', 6)
        .arg(t.vertexDistance_mm)
        .arg(t.farPoint_cm)
        .arg(t.sphere_dpt)
        .arg(t.addition_dpt)
        .arg(t.amplitude_dpt)
        .arg(int(t.spectacles) * 10 + int(t.object))
        .arg(t.age_years)
        .arg(int(t.norm));
}

QString givens(const std::vector<Task> &tasks)
{
    QStringList all;
    for (const Task &t : tasks)
        all << givens(t);
    return all.join(QLatin1Char(' '));
}

// The number as a student types it: rounded to the decimals asked, with `separator`.
QString typed(double value, int decimals, QChar separator)
{
    QString s = QString::number(value, 'f', decimals);
    s.replace(u'.', separator);
    return s;
}

ExercisesWindow &openExercises(Program &form, int set)
{
    form.Exercises().Show(set);
    ExercisesWindow *ex = form.Exercises().Window();
    Q_ASSERT(ex);
    return *ex;
}

void click(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// A check box clicked where a user clicks it: on its box, at its left.
void tick(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

void answer(ExercisesWindow &ex, int box, const QString &text)
{
    QLineEdit *edit = ex.AnswerBox(box);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Types the exact answers of the current task, rounded as asked, and presses Enter.
void answerRight(ExercisesWindow &ex, QChar separator = u',')
{
    const Task &t = ex.Tasks()[std::size_t(ex.CurrentTask())];
    if (t.kind == TaskKind::SpectacleChoice) {
        for (std::size_t i = 0; i < std::size(kSpectacleChoices); ++i) {
            const bool right = std::find(t.rightChoices.begin(), t.rightChoices.end(), kSpectacleChoices[i])
                               != t.rightChoices.end();
            if (ex.ChoiceBox(int(i))->isChecked() != right) {
                ex.ChoiceBox(int(i))->setFocus();
                QTest::keyClick(ex.ChoiceBox(int(i)), Qt::Key_Space);
            }
        }
        click(ex.CheckButton());
        return;
    }
    for (std::size_t i = 0; i < t.answers.size(); ++i)
        answer(ex, int(i), typed(t.answers[i].exact, t.answers[i].decimals, separator));
    QTest::keyClick(ex.AnswerBox(int(t.answers.size()) - 1), Qt::Key_Return);
}

// The window's push button with `caption` (its mnemonic left out), as a user finds it.
// Of two with the same caption ("Abbrechen" of a question and of another), the one shown.
QPushButton *buttonCalled(const ExercisesWindow &ex, const QString &caption)
{
    QPushButton *found = nullptr;
    for (QPushButton *b : ex.findChildren<QPushButton *>())
        if (b->text().remove(u'&') == caption) {
            if (b->isVisible())
                return b;
            if (!found)
                found = b;
        }
    return found;
}

// A key with Alt, where the keyboard is in the window, as a user presses it.
void pressAlt(ExercisesWindow &ex, Qt::Key key)
{
    // The keys go to the exercises window once it is the active one, as a user's do.
    ex.activateWindow();
    QVERIFY(QTest::qWaitFor([&ex] { return QApplication::activeWindow() == &ex; }, 2000));
    QTest::keyClick(&ex, key, Qt::AltModifier);
}

// Types a wrong answer into the current task (or ticks a wrong choice) and checks it.
void answerWrong(ExercisesWindow &ex)
{
    const Task &t = ex.Tasks()[std::size_t(ex.CurrentTask())];
    if (t.kind == TaskKind::SpectacleChoice) {
        for (std::size_t i = 0; i < std::size(kSpectacleChoices); ++i) {
            const bool right = std::find(t.rightChoices.begin(), t.rightChoices.end(), kSpectacleChoices[i])
                               != t.rightChoices.end();
            if (ex.ChoiceBox(int(i))->isChecked() == right) {
                ex.ChoiceBox(int(i))->setFocus();
                QTest::keyClick(ex.ChoiceBox(int(i)), Qt::Key_Space);
            }
        }
        click(ex.CheckButton());
        return;
    }
    for (std::size_t i = 0; i < t.answers.size(); ++i)
        answer(ex, int(i), typed(t.answers[i].exact + 7, t.answers[i].decimals, u','));
    QTest::keyClick(ex.AnswerBox(int(t.answers.size()) - 1), Qt::Key_Return);
}

// What the task on the screen shows of its answer: the typed texts, or the ticked boxes.
QString shownAnswer(const ExercisesWindow &ex)
{
    QStringList shown;
    const Task &t = ex.Tasks()[std::size_t(ex.CurrentTask())];
    if (t.kind == TaskKind::SpectacleChoice) {
        for (std::size_t i = 0; i < std::size(kSpectacleChoices); ++i)
            shown << (ex.ChoiceBox(int(i))->isChecked() ? QStringLiteral("x") : QStringLiteral("-"));
    } else {
        for (std::size_t i = 0; i < t.answers.size(); ++i)
            shown << ex.AnswerBox(int(i))->text();
    }
    return shown.join(u'|');
}

// Rows of four sets with long and short questions, each in German and in English.
void setsInBothLanguages()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("english");
    for (int set : {4711, 21913, 2026, 23463})
        for (bool english : {false, true})
            QTest::addRow("set %d, %s", set, english ? "English" : "German") << set << english;
}

double shownValue(const TFormDidi &f, const char *box)
{
    auto *b = dynamic_cast<toolkit::TNumberBox *>(f.FindControl(QString::fromLatin1(box)));
    Q_ASSERT(b);
    return b->Value();
}

// The boxes of the range page that show a range task's answers, far limit first.
std::vector<const char *> rangeBoxes(Spectacles s, bool withFarPoint)
{
    switch (s) {
    case Spectacles::None:
        return withFarPoint ? std::vector<const char *>{"ed_arHS1", "ed_aPHS1"} : std::vector<const char *>{"ed_aPHS1"};
    case Spectacles::Distance: return {"ed_apcc"};
    case Spectacles::Reading: return {"ed_arccN_Lesebrille", "ed_apccN_lesebrille"};
    case Spectacles::Bifocal: return {"ed_bi_aRccN", "ed_bi_apccN"};
    case Spectacles::Trifocal: return {"ed_tri_aRccZ", "ed_tri_aPccZ"};
    case Spectacles::Progressive: return {"ed_Gl_aPccN"};
    case Spectacles::Degressive: return {};
    }
    return {};
}

// Takes from the user what a locked-down school profile takes: writing to a file or a
// folder, or reading a file. The permission bits do it for a user; root, whom they do
// not stop, gets a read-only bind mount of the place onto itself. Undone when it goes.
class LockedPlace {
public:
    enum class Lock { Writing, Reading };
    ~LockedPlace()
    {
        if (mounted_)
            run(QStringLiteral("umount"), {path_});
        if (bits_)
            QFile::setPermissions(path_, *bits_);
    }
    // Whether the place is locked; if not, `why` says why it could not be.
    bool lock(const QString &path, Lock lock, QString *why)
    {
        path_ = path;
#ifdef Q_OS_UNIX
        if (geteuid() == 0) {
            if (lock == Lock::Reading) {
                *why = QStringLiteral("root reads every file whatever its permissions");
                return false;
            }
            mounted_ = run(QStringLiteral("mount"), {QStringLiteral("--bind"), path, path});
            if (!mounted_ || !run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), path, path})) {
                *why = QStringLiteral("a read-only bind mount is not allowed here");
                return false;
            }
            return true;
        }
        const QFileDevice::Permissions was = QFile::permissions(path);
        const QFileDevice::Permissions taken =
            lock == Lock::Writing
                ? QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther
                : QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (!QFile::setPermissions(path, was & ~taken)) {
            *why = QStringLiteral("its permissions cannot be changed");
            return false;
        }
        bits_ = was;
        return true;
#else
        (void)lock;
        *why = QStringLiteral("locking a place is done here with Unix permissions or mounts");
        return false;
#endif
    }

private:
    static bool run(const QString &program, const QStringList &arguments)
    {
        QProcess p;
        p.start(program, arguments);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString path_;
    bool mounted_ = false;
    std::optional<QFileDevice::Permissions> bits_;
};

// Watches a FIFO from a thread of its own: whoever opens it to read, waiting in open()
// for a writer, is let go (the FIFO opened to write and closed at once, so that the
// reader finds it empty), and that it happened is kept.
class FifoWatch {
public:
    explicit FifoWatch(const QString &fifo) : fifo_(QFile::encodeName(fifo))
    {
#ifdef Q_OS_UNIX
        thread_ = std::thread([this] {
            while (!stop_) {
                // Opening to write without waiting succeeds only while someone reads.
                const int fd = ::open(fifo_.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
#endif
    }
    ~FifoWatch()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    bool openedToRead() const { return opened_; }

private:
    QByteArray fifo_;
    std::thread thread_;
    std::atomic<bool> stop_{false}, opened_{false};
};

bool makeFifo(const QString &path)
{
#ifdef Q_OS_UNIX
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    (void)path;
    return false;
#endif
}

} // namespace

class TestExercises : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test starts on a computer with no progress kept.
    void init() { settingsAside().clear(); }

    // The same number gives the same tasks, here and on every platform the test
    // runs on: the givens of set 4711 are written down once.
    void seededSetsReproduce()
    {
        QCOMPARE(givens(taskSet(4711)), givens(taskSet(4711)));
        QVERIFY(givens(taskSet(4711)) != givens(taskSet(4712)));
        const std::vector<Task> set = taskSet(4711);
        QCOMPARE(int(set.size()), kTasksPerSet);
        QCOMPARE(givens(set), kSet4711);
        // Out-of-range numbers are held at the limits.
        QCOMPARE(givens(taskSet(0)), givens(taskSet(kFirstTaskSet)));
        QCOMPARE(givens(taskSet(1'000'000)), givens(taskSet(kLastTaskSet)));
    }

    // For each kind, over many sets: the exact answer rounded as asked is right
    // (comma or point, with or without the unit), half a step off still right,
    // a little more than half a step off wrong (off the exact value and off what
    // the worked solution's written digits give), and text is no number at all.
    void answersAndTolerance_data()
    {
        QTest::addColumn<TaskKind>("kind");
        QTest::newRow("lens power") << TaskKind::LensPower;
        QTest::newRow("far point from AR") << TaskKind::FarPointDistance;
        QTest::newRow("AR from far point") << TaskKind::FarPointRefraction;
        QTest::newRow("range of clear vision") << TaskKind::ClearRange;
        QTest::newRow("age norm") << TaskKind::AgeAmplitude;
    }
    void answersAndTolerance()
    {
        QFETCH(TaskKind, kind);
        int checked = 0;
        for (int set = 1; set <= 200; ++set) {
            for (const Task &t : taskSet(set)) {
                if (t.kind != kind)
                    continue;
                QVERIFY(!t.answers.empty());
                for (const NumberAnswer &a : t.answers) {
                    QVERIFY2(std::isfinite(a.exact), qPrintable(givens(t)));
                    const double step = std::pow(10.0, -a.decimals);
                    QCOMPARE(checkAnswer(a, typed(a.exact, a.decimals, u',')), Verdict::Right);
                    QCOMPARE(checkAnswer(a, typed(a.exact, a.decimals, u'.') + QStringLiteral(" ") + unitName(a.unit)),
                             Verdict::Right);
                    QCOMPARE(checkAnswer(a, QString::number(a.exact + 0.499 * step, 'f', 6)), Verdict::Right);
                    QCOMPARE(checkAnswer(a, QString::number(a.exact - 0.499 * step, 'f', 6)), Verdict::Right);
                    // The worked solution's written digits may give a value a little off
                    // the exact one, which is right too; beyond both it is wrong.
                    const double high = std::max(a.exact, a.followed.value_or(a.exact));
                    const double low = std::min(a.exact, a.followed.value_or(a.exact));
                    QVERIFY(high - low < 0.2 * step);
                    QCOMPARE(checkAnswer(a, QString::number(high + 0.51 * step, 'f', 6)), Verdict::Wrong);
                    QCOMPARE(checkAnswer(a, QString::number(low - 0.51 * step, 'f', 6)), Verdict::Wrong);
                    // The sign matters: a minus lens is not a plus lens.
                    if (std::abs(a.exact) > step)
                        QCOMPARE(checkAnswer(a, typed(-a.exact, a.decimals, u',')), Verdict::Wrong);
                    QCOMPARE(checkAnswer(a, QStringLiteral("minus vier")), Verdict::NotANumber);
                    QCOMPARE(checkAnswer(a, QStringLiteral("1,2,3")), Verdict::NotANumber);
                    ++checked;
                }
                // Every task states the precision it asks for.
                const QString q = question(t, u',');
                QVERIFY2(q.contains(QStringLiteral("auf 0,")), qPrintable(q));
            }
        }
        QVERIFY(checked >= 50);
    }

    void readsWhatStudentsType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("isNumber");
        QTest::newRow("comma") << "-4,25" << -4.25 << true;
        QTest::newRow("point") << "-4.25" << -4.25 << true;
        QTest::newRow("minus sign") << QStringLiteral("\u22124,25") << -4.25 << true;
        QTest::newRow("plus and unit") << "+3,5 dpt" << 3.5 << true;
        QTest::newRow("spaces and cm") << "  -36,4 cm " << -36.4 << true;
        QTest::newRow("no leading digit") << ",5" << 0.5 << true;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("only a sign") << "-" << 0.0 << false;
        QTest::newRow("two separators") << "1,2.3" << 0.0 << false;
        QTest::newRow("exponent") << "1e3" << 0.0 << false;
        QTest::newRow("minus inside") << "4-2" << 0.0 << false;
        QTest::newRow("infinity") << "inf" << 0.0 << false;
        QTest::newRow("very long") << QString(40, u'9') << 0.0 << false;
    }
    void readsWhatStudentsType()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, isNumber);
        const std::optional<double> read = readAnswer(text);
        QCOMPARE(read.has_value(), isNumber);
        if (isNumber)
            QCOMPARE(*read, value);
    }

    // A choice task is right only with exactly the spectacles that work; the
    // spectacles that work are those whose range holds the distance.
    void choicesAreTheSpectaclesThatWork()
    {
        int seen = 0;
        for (int set = 1; set <= 100; ++set) {
            for (const Task &t : taskSet(set)) {
                if (t.kind != TaskKind::SpectacleChoice)
                    continue;
                ++seen;
                QVERIFY(!t.rightChoices.empty());
                QVERIFY(checkChoices(t, t.rightChoices));
                std::vector<Spectacles> tooMany = t.rightChoices, tooFew = t.rightChoices;
                for (const Spectacles s : kSpectacleChoices)
                    if (std::find(tooMany.begin(), tooMany.end(), s) == tooMany.end()) {
                        tooMany.push_back(s);
                        break;
                    }
                tooFew.pop_back();
                QCOMPARE(checkChoices(t, tooMany), tooMany.size() == t.rightChoices.size());
                QVERIFY(!checkChoices(t, tooFew));
            }
        }
        QVERIFY(seen >= 100);
        // A presbyope with ΔAmax 1 dpt and Add 2 dpt: the screen at 60 cm (−1,67 dpt)
        // lies in the gap of the bifocals but in the trifocals' intermediate range.
        QVERIFY(!seesSharply(Spectacles::Bifocal, -0.6, 2, 1));
        QVERIFY(seesSharply(Spectacles::Trifocal, -0.6, 2, 1));
        QVERIFY(seesSharply(Spectacles::Progressive, -0.6, 2, 1));
        QVERIFY(!seesSharply(Spectacles::Reading, -0.6, 2, 1));
        QVERIFY(seesSharply(Spectacles::Distance, -5, 2, 1));
        QVERIFY(!seesSharply(Spectacles::Degressive, -5, 2, 1));
    }

    // "Lösung zeigen" brings the window to the task's situation: the same boxes
    // and picture as the task's case opened directly, and the boxes show the
    // task's answer.
    void solutionShowsTheTasksSituation_data()
    {
        QTest::addColumn<int>("set");
        for (const int set : {4711, 17, 2026})
            QTest::newRow(qPrintable(QString::number(set))) << set;
    }
    void solutionShowsTheTasksSituation()
    {
        QFETCH(int, set);
        Window w;
        ExercisesWindow &ex = openExercises(*w, set);
        QVERIFY(ex.isVisible());
        for (int i = 0; i < kTasksPerSet; ++i) {
            ex.GoToTask(i);
            const Task &t = ex.Tasks()[std::size_t(i)];
            const QImage before = picture(*w);
            click(ex.SolutionButton());
            QVERIFY(!ex.SolutionText()->toPlainText().isEmpty());
            if (!t.situation) {
                // The window cannot show it and says so; the picture stays.
                QVERIFY2(ex.SolutionText()->toPlainText().contains(QStringLiteral("1 bis 4 dpt")),
                         qPrintable(ex.SolutionText()->toPlainText()));
                QCOMPARE(picture(*w), before);
                continue;
            }
            Window direct;
            QVERIFY(direct->Cases().OpenCaseBytes(lumetra::cases::serializeCase(*t.situation),
                                                      QStringLiteral("aufgabe.lumetra")));
            QVERIFY2(lumetra::cases::caseOfWindow(*w) == lumetra::cases::caseOfWindow(*direct), qPrintable(givens(t)));
            QVERIFY2(picture(*direct) == picture(*w), qPrintable(givens(t)));

            switch (t.kind) {
            case TaskKind::LensPower:
                QCOMPARE(std::round(shownValue(*w, "ed_S_") * 100), std::round(t.answers[0].exact * 100));
                break;
            case TaskKind::FarPointDistance:
                QCOMPARE(std::round(shownValue(*w, t.ocularRefraction_dpt < 0 ? "ed_arM_cm" : "ed_arH_cm") * 10),
                         std::round(t.answers[0].exact * 10));
                break;
            case TaskKind::ClearRange: {
                const std::vector<const char *> boxes = rangeBoxes(t.spectacles, t.answers.size() == 2);
                for (std::size_t k = 0; k < boxes.size(); ++k)
                    QVERIFY2(std::abs(shownValue(*w, boxes[k]) - t.answers[k].exact) < 0.0005,
                             qPrintable(givens(t) + QLatin1Char(' ') + QLatin1String(boxes[k])));
                break;
            }
            case TaskKind::AgeAmplitude:
                QCOMPARE(shownValue(*w, "ed_DAmax"), t.answers[0].exact);
                break;
            default: break;
            }
        }
    }

    // A student at the keyboard: F9 opens the exercises, an answer typed with a
    // comma and Enter is right, a wrong one says so, the count follows, text is
    // asked again as a number, and an answer after the solution does not count.
    void studentAnswersAtTheKeyboard()
    {
        Window w;
        w->widget()->setFocus();
        QTest::keyClick(w->widget(), Qt::Key_F9);
        ExercisesWindow *ex = w->Exercises().Window();
        QVERIFY(ex && ex->isVisible());
        ex->OpenTaskSet(4711);
        QCOMPARE(ex->TaskSetBox()->value(), 4711);
        QCOMPARE(ex->CountLabel()->text(), QStringLiteral("Richtig gelöst: 0 von 10"));

        // Task 1: right.
        const Task &first = ex->Tasks()[0];
        QCOMPARE(ex->QuestionLabel()->text(), question(first, u','));
        answerRight(*ex);
        QCOMPARE(ex->FeedbackLabel()->text(), QStringLiteral("Richtig."));
        QCOMPARE(ex->CountLabel()->text(), QStringLiteral("Richtig gelöst: 1 von 10"));

        // Task 2: not a number, then wrong, then the solution, then right: not counted.
        click(ex->NextButton());
        QCOMPARE(ex->CurrentTask(), 1);
        QVERIFY(ex->AnswerBox(0)->text().isEmpty());
        answer(*ex, 0, QStringLiteral("vierzig"));
        QTest::keyClick(ex->AnswerBox(0), Qt::Key_Return);
        QVERIFY2(ex->FeedbackLabel()->text().startsWith(QStringLiteral("Bitte eine Zahl")),
                 qPrintable(ex->FeedbackLabel()->text()));
        const NumberAnswer &a = ex->Tasks()[1].answers[0];
        answer(*ex, 0, typed(a.exact + 1, a.decimals, u','));
        QTest::keyClick(ex->AnswerBox(0), Qt::Key_Return);
        QVERIFY(ex->FeedbackLabel()->text().startsWith(QStringLiteral("Nicht richtig")));
        QCOMPARE(ex->CountLabel()->text(), QStringLiteral("Richtig gelöst: 1 von 10"));
        click(ex->SolutionButton());
        QVERIFY(ex->SolutionText()->toPlainText().contains(QStringLiteral("aR = 1 / AR")));
        answerRight(*ex);
        QCOMPARE(ex->FeedbackLabel()->text(), QStringLiteral("Richtig – zählt aber nicht, weil die Lösung schon gezeigt wurde."));
        QCOMPARE(ex->CountLabel()->text(), QStringLiteral("Richtig gelöst: 1 von 10"));

        // A choice task, answered with the space bar on the boxes.
        int choice = 0;
        while (ex->Tasks()[std::size_t(choice)].kind != TaskKind::SpectacleChoice)
            ++choice;
        ex->GoToTask(choice);
        QVERIFY(ex->ChoiceBox(0)->isVisible());
        QVERIFY(!ex->AnswerBox(0)->isVisible());
        click(ex->CheckButton());
        QCOMPARE(ex->FeedbackLabel()->text(), QStringLiteral("Bitte wählen Sie mindestens eine Brille."));
        answerRight(*ex);
        QCOMPARE(ex->FeedbackLabel()->text(), QStringLiteral("Richtig."));
        QCOMPARE(ex->CountLabel()->text(), QStringLiteral("Richtig gelöst: 2 von 10"));

        // A new set starts the count afresh.
        ex->TaskSetBox()->setFocus();
        ex->TaskSetBox()->selectAll();
        QTest::keyClicks(ex->TaskSetBox(), QStringLiteral("12"));
        click(ex->findChildren<QPushButton *>().at(0));
        QCOMPARE(ex->TaskSetNumber(), 12);
        QCOMPARE(ex->CountLabel()->text(), QStringLiteral("Richtig gelöst: 0 von 10"));
    }

    // A right answer after "Lösung zeigen" says that it does not count, in a colour
    // other than the green of a counted one, when it is typed and when the task comes
    // back; the count and the overview stay as they were.
    void rightAfterTheSolutionDoesNotCount_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<QString>("notCounted");
        QTest::addColumn<QString>("countAfter");
        QTest::addColumn<QString>("overviewRow");
        QTest::newRow("German") << false << QStringLiteral("Richtig.")
                                << QStringLiteral("Richtig – zählt aber nicht, weil die Lösung schon gezeigt wurde.")
                                << QStringLiteral("Richtig gelöst: 1 von 10")
                                << QStringLiteral("Aufgabe 1: Brillenglas für einen Fernpunkt – Lösung gezeigt");
        QTest::newRow("English") << true << QStringLiteral("Right.")
                                 << QStringLiteral("Right – but it does not count, as the solution was shown first.")
                                 << QStringLiteral("Solved: 1 of 10")
                                 << QStringLiteral("Task 1: Spectacle lens for a far point – solution shown");
    }
    void rightAfterTheSolutionDoesNotCount()
    {
        QFETCH(bool, english);
        QFETCH(QString, counted);
        QFETCH(QString, notCounted);
        QFETCH(QString, countAfter);
        QFETCH(QString, overviewRow);
        Window w;
        if (english)
            w->PictureMenu().SetLanguage(Language::English);
        const auto german = qScopeGuard([&w] { w->PictureMenu().SetLanguage(Language::German); });
        ExercisesWindow &ex = openExercises(*w, 4711);
        QVERIFY(QTest::qWaitForWindowExposed(&ex));
        const QChar separator = english ? u'.' : u',';
        const QColor green(0x00, 0x64, 0x00);
        const auto shownColour = [&ex] { return ex.FeedbackLabel()->palette().color(QPalette::WindowText); };

        // Task 2 answered right first: counted, in green.
        click(ex.NextButton());
        answerRight(ex, separator);
        QCOMPARE(ex.FeedbackLabel()->text(), counted);
        QCOMPARE(shownColour(), green);
        QCOMPARE(ex.CountLabel()->text(), countAfter);

        // Task 1: the solution, then the right value typed and Enter.
        click(ex.PreviousButton());
        QCOMPARE(ex.CurrentTask(), 0);
        click(ex.SolutionButton());
        answerRight(ex, separator);
        QVERIFY(ex.FeedbackLabel()->isVisible());
        QCOMPARE(ex.FeedbackLabel()->text(), notCounted);
        QVERIFY2(shownColour() != green, qPrintable(shownColour().name()));
        QCOMPARE(ex.CountLabel()->text(), countAfter);
        QCOMPARE(ex.RightAnswers(), 1);
        // Left and come back to: it still says so.
        click(ex.NextButton());
        click(ex.PreviousButton());
        QCOMPARE(ex.FeedbackLabel()->text(), notCounted);
        QVERIFY(shownColour() != green);
        // The overview names the solution shown, not in green.
        click(ex.SummaryButton());
        QCOMPARE(ex.SummaryList()->item(0)->text(), overviewRow);
        QVERIFY(ex.SummaryList()->item(0)->foreground().color() != green);
    }

    // Keyboard alone: the answer box has the focus when the window opens, Tab
    // leads to "Prüfen" and on, the space bar presses a button. A screen reader reads
    // the task with the answer box, the feedback as its text, the solution.
    void keyboardAndScreenReader()
    {
        Window w;
        w->widget()->setFocus();
        QTest::keyClick(w->widget(), Qt::Key_F9);
        ExercisesWindow *ex = w->Exercises().Window();
        QVERIFY(ex);
        ex->OpenTaskSet(4711);
        QVERIFY(QTest::qWaitForWindowActive(ex));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ex->AnswerBox(0)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ex->CheckButton()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(ex->FeedbackLabel()->text().startsWith(QStringLiteral("Bitte eine Zahl")));

        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(ex->AnswerBox(0));
        QVERIFY(box);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("S' in dpt"));
        QCOMPARE(box->text(QAccessible::Description), question(ex->Tasks()[0], u','));
        QCOMPARE(QAccessible::queryAccessibleInterface(ex->FeedbackLabel())->text(QAccessible::Name),
                 ex->FeedbackLabel()->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(ex->CheckButton())->text(QAccessible::Name),
                 QStringLiteral("Prüfen"));

        // Tab from "Prüfen" to "Lösung zeigen", pressed with the space bar.
        ex->CheckButton()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ex->SolutionButton()));
        // The solution's situation is typed into the main window, but the window
        // system is never asked to give it the keyboard: keys pressed at once after
        // the solution, before any answer of the window system, stay here.
        QList<QWindow *> keyboardWent;
        const QMetaObject::Connection watch = connect(qApp, &QGuiApplication::focusWindowChanged, this,
                                                      [&keyboardWent](QWindow *to) { keyboardWent << to; });
        const auto unwatch = qScopeGuard([watch] { disconnect(watch); });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ex->SolutionButton()));
        // A window shown after it is given the keyboard after all that was asked before.
        {
            QWidget later;
            later.show();
            QTRY_VERIFY(keyboardWent.contains(later.windowHandle()));
            if (QGuiApplication::platformName() == QLatin1String("windows")) {
                // Windows' window system is told of the main window's focus all the same;
                // the keyboard comes back to the exercises before anything else has it.
                const qsizetype main = keyboardWent.indexOf(w->widget()->windowHandle());
                QVERIFY(main < 0 || keyboardWent.indexOf(ex->windowHandle(), main) > main);
                QVERIFY(main < 0 || main < keyboardWent.indexOf(later.windowHandle()));
            } else {
                QCOMPARE(keyboardWent.first(), later.windowHandle());
            }
        }
        QCOMPARE(w->AR_dpt, *ex->Tasks()[0].situation->typedAR_dpt);
        QVERIFY(ex->SolutionText()->toPlainText().contains(QStringLiteral("S' = 1 / (e + 1,5 mm + aR)")));
        QAccessibleInterface *solution = QAccessible::queryAccessibleInterface(ex->SolutionText());
        QCOMPARE(solution->text(QAccessible::Name), QStringLiteral("Lösung"));
        QVERIFY(solution->text(QAccessible::Value).contains(QStringLiteral("S' = 1 / (e + 1,5 mm + aR)")));
        // The exercises window stays active beside the solution's situation; Tab
        // goes on past the disabled "Zurück" to "Weiter".
        ex->activateWindow();
        QTRY_VERIFY(ex->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ex->SolutionButton()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ex->NextButton()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(ex->CurrentTask(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ex->AnswerBox(0)));
    }

    // In English: the task, the number format and the feedback follow the
    // language, also for a task already on the screen.
    void inEnglish()
    {
        Window w;
        ExercisesWindow &ex = openExercises(*w, 4711);
        const Task &t = ex.Tasks()[0];
        answer(ex, 0, QStringLiteral("1"));
        w->PictureMenu().SetLanguage(Language::English);
        QCOMPARE(ex.windowTitle(), QStringLiteral("Exercises"));
        QCOMPARE(ex.QuestionLabel()->text(), question(t, u'.'));
        QVERIFY2(ex.QuestionLabel()->text().contains(QStringLiteral("to 0.01 D")), qPrintable(ex.QuestionLabel()->text()));
        QCOMPARE(ex.AnswerBox(0)->text(), QStringLiteral("1")); // what was typed stays
        answerRight(ex, u'.');
        QCOMPARE(ex.FeedbackLabel()->text(), QStringLiteral("Right."));
        QCOMPARE(ex.CountLabel()->text(), QStringLiteral("Solved: 1 of 10"));
        w->PictureMenu().SetLanguage(Language::German);
        QCOMPARE(ex.QuestionLabel()->text(), question(t, u','));
    }

    // Every task's question and its feedback show whole, in both languages, wherever
    // the window comes up: none is cut off or covered by the row below it.
    void wholeQuestionShows_data()
    {
        setsInBothLanguages();
    }
    void wholeQuestionShows()
    {
        QFETCH(int, set);
        QFETCH(bool, english);
        Window w;
        if (english)
            w->PictureMenu().SetLanguage(Language::English);
        const auto german = qScopeGuard([&w] { w->PictureMenu().SetLanguage(Language::German); });
        ExercisesWindow &ex = openExercises(*w, set);
        QVERIFY(QTest::qWaitForWindowExposed(&ex));
        // The question and the feedback are as high as their text, and the rows below
        // start below them: as the task comes, and once a wrong answer's feedback has
        // taken its lines.
        const auto whole = [&ex](const QLabel *label, const QWidget *below) {
            return label->height() >= label->heightForWidth(label->width())
                   && label->geometry().bottom() < below->mapTo(&ex, QPoint(0, 0)).y();
        };
        const auto why = [&ex](std::size_t task, const char *when, const QLabel *label) {
            return QStringLiteral("task %1 %2: %3 px high, needs %4 at %5 px wide, ends at %6; window %7 px high")
                .arg(task + 1).arg(QLatin1String(when)).arg(label->height())
                .arg(label->heightForWidth(label->width())).arg(label->width())
                .arg(label->geometry().bottom()).arg(ex.height());
        };
        for (std::size_t i = 0; i < ex.Tasks().size(); ++i) {
            const bool choice = ex.Tasks()[i].kind == TaskKind::SpectacleChoice;
            const QWidget *firstAnswer = choice ? static_cast<QWidget *>(ex.ChoiceBox(0)) : ex.AnswerBox(0);
            QVERIFY2(whole(ex.QuestionLabel(), firstAnswer), qPrintable(why(i, "as it comes", ex.QuestionLabel())));
            if (!choice)
                answer(ex, 0, QStringLiteral("1234"));
            click(ex.CheckButton());
            QTest::qWait(100); // the window laid out again for the feedback's lines
            QTRY_VERIFY2(whole(ex.QuestionLabel(), firstAnswer),
                         qPrintable(why(i, "after a wrong answer", ex.QuestionLabel())));
            QTRY_VERIFY2(!ex.FeedbackLabel()->text().isEmpty() && whole(ex.FeedbackLabel(), ex.CheckButton()),
                         qPrintable(why(i, "after a wrong answer, its feedback", ex.FeedbackLabel())));
            // However wide a task's rows make the window, it stays on the screen.
            QVERIFY2(ex.frameGeometry().right() <= ex.screen()->availableGeometry().right(),
                     qPrintable(QStringLiteral("task %1: the window reaches %2, the screen %3").arg(i + 1)
                                    .arg(ex.frameGeometry().right()).arg(ex.screen()->availableGeometry().right())));
            if (i + 1 < ex.Tasks().size())
                click(ex.NextButton());
        }
    }

    // Going back to a task already answered shows the answer given and what came of
    // it: right, wrong, the solution shown, as it was left. For a task with one
    // number, one with two, and a choice task.
    void goingBackShowsTheAnswer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<bool>("solution");
        for (const char *kind : {"one number", "two numbers", "choice"}) {
            QTest::addRow("%s, right", kind) << kind << "right" << "richtig" << "Richtig." << false;
            QTest::addRow("%s, wrong", kind) << kind << "wrong" << "nicht richtig" << "Nicht richtig" << false;
            QTest::addRow("%s, solution only", kind) << kind << "solution" << "Lösung gezeigt" << "" << true;
            QTest::addRow("%s, wrong, then solution", kind)
                << kind << "wrong+solution" << "Lösung gezeigt" << "Nicht richtig" << true;
            QTest::addRow("%s, right, then solution", kind) << kind << "right+solution" << "richtig" << "Richtig." << true;
        }
    }
    void goingBackShowsTheAnswer()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(QString, state);
        QFETCH(QString, feedback);
        QFETCH(bool, solution);
        // A set with a task of each kind before its last one, and that task in it.
        const auto matches = [&kind](const Task &t) {
            return kind == QStringLiteral("choice") ? t.kind == TaskKind::SpectacleChoice
                                                    : t.kind != TaskKind::SpectacleChoice
                                                          && int(t.answers.size()) == (kind == QStringLiteral("one number") ? 1 : 2);
        };
        int set = 1, task = -1;
        for (; set < 1000 && task < 0; ++set) {
            const std::vector<Task> tasks = taskSet(set);
            for (int i = 0; i + 1 < int(tasks.size()) && task < 0; ++i)
                if (matches(tasks[std::size_t(i)]))
                    task = i;
        }
        QVERIFY(task >= 0);
        Window w;
        ExercisesWindow &ex = openExercises(*w, set - 1);
        while (ex.CurrentTask() < task)
            click(ex.NextButton());
        if (action.startsWith(QStringLiteral("right")))
            answerRight(ex);
        if (action.startsWith(QStringLiteral("wrong")))
            answerWrong(ex);
        if (solution)
            click(ex.SolutionButton());
        const QString given = shownAnswer(ex);
        const QString solutionText = ex.SolutionText()->toPlainText();
        QVERIFY(solution == !solutionText.isEmpty());

        // On to the next task, which shows empty boxes, and back.
        click(ex.NextButton());
        QCOMPARE(ex.CurrentTask(), task + 1);
        QVERIFY(ex.FeedbackLabel()->text().isEmpty());
        QVERIFY(ex.SolutionText()->toPlainText().isEmpty());
        click(ex.PreviousButton());
        QCOMPARE(ex.CurrentTask(), task);
        QCOMPARE(shownAnswer(ex), given);
        if (feedback.isEmpty())
            QVERIFY2(ex.FeedbackLabel()->text().isEmpty(), qPrintable(ex.FeedbackLabel()->text()));
        else
            QVERIFY2(ex.FeedbackLabel()->text().startsWith(feedback), qPrintable(ex.FeedbackLabel()->text()));
        QCOMPARE(ex.SolutionText()->toPlainText(), solutionText);
        // The task's heading names its state.
        QLabel *heading = nullptr;
        for (QLabel *l : ex.findChildren<QLabel *>())
            if (l->isVisible() && l->text().contains(QStringLiteral("von 10")) && l->text().startsWith(QStringLiteral("<b>")))
                heading = l;
        QVERIFY(heading);
        QVERIFY2(heading->text().endsWith(QStringLiteral(" – ") + state + QStringLiteral("</b>")), qPrintable(heading->text()));
        // Typed into and left without checking, a box goes back to the answer given.
        if (ex.Tasks()[std::size_t(task)].kind != TaskKind::SpectacleChoice && !given.isEmpty()) {
            answer(ex, 0, QStringLiteral("99"));
            click(ex.NextButton());
            click(ex.PreviousButton());
            QCOMPARE(shownAnswer(ex), given);
        }
    }

    // After the set's last task is answered the window shows the overview below its
    // feedback, in the solution's place: every task with its kind and state, and the
    // count; a screen reader reads it, the keyboard walks it, and Enter on a row goes
    // to that task. "Übersicht" shows it any time, Escape closes it.
    void overviewAfterTheLastTask()
    {
        Window w;
        ExercisesWindow &ex = openExercises(*w, 4711);
        QPushButton *overview = buttonCalled(ex, QStringLiteral("Übersicht"));
        QVERIFY(overview && overview->isVisible());
        answerRight(ex); // 1 right
        click(ex.NextButton());
        answerWrong(ex); // 2 wrong
        click(ex.NextButton());
        click(ex.SolutionButton()); // 3 solution shown
        click(ex.NextButton());
        click(ex.NextButton()); // 4 (the choice) left out
        answerRight(ex);        // 5 right
        // "Übersicht" in the middle of the set, and back to the task by Escape.
        click(overview);
        QListWidget *list = ex.findChild<QListWidget *>();
        QVERIFY(list && list->isVisible());
        QVERIFY(!ex.SolutionText()->isVisible());
        QCOMPARE(list->count(), 10);
        QCOMPARE(list->item(3)->text(), QStringLiteral("Aufgabe 4: %1 – nicht beantwortet").arg(kindName(ex.Tasks()[3].kind)));
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(ex.isVisible());
        QVERIFY(!list->isVisible());
        QVERIFY(ex.SolutionText()->isVisible());
        QCOMPARE(ex.CurrentTask(), 4);
        while (ex.CurrentTask() < 9)
            click(ex.NextButton());
        answerWrong(ex); // 10 wrong: the overview comes below the feedback
        QVERIFY(list->isVisible());
        QVERIFY(ex.QuestionLabel()->isVisible());
        QVERIFY(ex.FeedbackLabel()->text().startsWith(QStringLiteral("Nicht richtig")));
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        const auto row = [&ex](int task, const char *state) {
            return QStringLiteral("Aufgabe %1: %2 – %3").arg(task + 1).arg(kindName(ex.Tasks()[std::size_t(task)].kind),
                                                              QString::fromUtf8(state));
        };
        const QStringList expected{row(0, "richtig"),           row(1, "nicht richtig"),     row(2, "Lösung gezeigt"),
                                   row(3, "nicht beantwortet"), row(4, "richtig"),           row(5, "nicht beantwortet"),
                                   row(6, "nicht beantwortet"), row(7, "nicht beantwortet"), row(8, "nicht beantwortet"),
                                   row(9, "nicht richtig")};
        QCOMPARE(rows, expected);
        QVERIFY(ex.CountLabel()->isVisible());
        QCOMPARE(ex.CountLabel()->text(), QStringLiteral("Richtig gelöst: 2 von 10"));
        // The keyboard is in the list; a screen reader reads the heading with the count
        // and each row.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
        QAccessibleInterface *listAccessible = QAccessible::queryAccessibleInterface(list);
        QVERIFY(listAccessible);
        QVERIFY2(listAccessible->text(QAccessible::Description).contains(QStringLiteral("Richtig gelöst: 2 von 10")),
                 qPrintable(listAccessible->text(QAccessible::Description)));
        QStringList read;
        for (int i = 0; i < listAccessible->childCount(); ++i)
            read << listAccessible->child(i)->text(QAccessible::Name);
        QVERIFY2(read.contains(expected[1]), qPrintable(read.join(u'\n')));
        // Up to task 2 with the arrow keys and Enter: its wrong answer is there.
        QCOMPARE(list->currentRow(), 9);
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(ex.CurrentTask(), 1);
        QVERIFY(!list->isVisible());
        QVERIFY(ex.FeedbackLabel()->text().startsWith(QStringLiteral("Nicht richtig")));
        // A second try at the last task stays with the task.
        ex.GoToTask(9);
        answerWrong(ex);
        QVERIFY(!list->isVisible());
        // Its solution asked for with the overview up: the solution takes its place.
        click(overview);
        QVERIFY(list->isVisible());
        click(ex.SolutionButton());
        QVERIFY(!list->isVisible());
        QVERIFY(ex.SolutionText()->isVisible());
        QVERIFY(ex.SolutionText()->toPlainText().startsWith(QStringLiteral("Lösung")));
        // "Weiter" from the last task leads to the overview too.
        QVERIFY(ex.NextButton()->isEnabled());
        click(ex.NextButton());
        QVERIFY(list->isVisible());
    }

    // The progress of a set stays on this computer: a new window (the program started
    // again) opens the set last worked on with its answers and count, opening another
    // set and this one again brings it back, and "Neu beginnen" clears it after asking.
    void progressKeptUntilStartedAgain()
    {
        QString rightGiven, wrongGiven;
        {
            Window w;
            ExercisesWindow &ex = openExercises(*w, 4711);
            answerRight(ex);
            rightGiven = shownAnswer(ex);
            click(ex.NextButton());
            answerWrong(ex);
            wrongGiven = shownAnswer(ex);
            click(ex.NextButton());
            click(ex.SolutionButton());
            // Another set, and this one again: nothing asked, nothing lost.
            MessageRecorder messages;
            ex.TaskSetBox()->setFocus();
            ex.TaskSetBox()->selectAll();
            QTest::keyClicks(ex.TaskSetBox(), QStringLiteral("12"));
            click(buttonCalled(ex, QStringLiteral("Blatt öffnen")));
            QCOMPARE(ex.TaskSetNumber(), 12);
            QCOMPARE(ex.CountLabel()->text(), QStringLiteral("Richtig gelöst: 0 von 10"));
            QVERIFY(ex.AnswerBox(0)->text().isEmpty());
            ex.TaskSetBox()->setFocus();
            ex.TaskSetBox()->selectAll();
            QTest::keyClicks(ex.TaskSetBox(), QStringLiteral("4711"));
            click(buttonCalled(ex, QStringLiteral("Blatt öffnen")));
            QCOMPARE(ex.CountLabel()->text(), QStringLiteral("Richtig gelöst: 1 von 10"));
            QCOMPARE(ex.CurrentTask(), 0);
            QCOMPARE(shownAnswer(ex), rightGiven);
            QVERIFY(messages.texts.isEmpty());
            ex.GoToTask(3);
            answerRight(ex);
        }
        // The program started again: F9 brings the set back with what was given.
        Window w;
        w->widget()->setFocus();
        QTest::keyClick(w->widget(), Qt::Key_F9);
        ExercisesWindow *ex = w->Exercises().Window();
        QVERIFY(ex && ex->isVisible());
        QCOMPARE(ex->TaskSetNumber(), 4711);
        QCOMPARE(ex->CountLabel()->text(), QStringLiteral("Richtig gelöst: 2 von 10"));
        QCOMPARE(ex->CurrentTask(), 0);
        QCOMPARE(shownAnswer(*ex), rightGiven);
        QCOMPARE(ex->FeedbackLabel()->text(), QStringLiteral("Richtig."));
        click(ex->NextButton());
        QCOMPARE(shownAnswer(*ex), wrongGiven);
        QVERIFY(ex->FeedbackLabel()->text().startsWith(QStringLiteral("Nicht richtig")));
        QVERIFY(ex->SolutionText()->toPlainText().isEmpty());
        click(ex->NextButton());
        QVERIFY(ex->SolutionText()->toPlainText().startsWith(QStringLiteral("Lösung")));

        // "Neu beginnen" asks first; "Abbrechen" keeps everything.
        QPushButton *startAgain = buttonCalled(*ex, QStringLiteral("Neu beginnen"));
        QVERIFY(startAgain);
        click(startAgain);
        QPushButton *discard = buttonCalled(*ex, QStringLiteral("Verwerfen und neu beginnen"));
        QPushButton *cancel = buttonCalled(*ex, QStringLiteral("Abbrechen"));
        QVERIFY(discard && discard->isVisible() && cancel && cancel->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(cancel));
        QTest::keyClick(cancel, Qt::Key_Space);
        QVERIFY(!discard->isVisible());
        QCOMPARE(ex->CountLabel()->text(), QStringLiteral("Richtig gelöst: 2 von 10"));
        // Confirmed, the set starts at its first task with empty boxes, and stays so
        // in a new window.
        click(startAgain);
        click(discard);
        QCOMPARE(ex->CurrentTask(), 0);
        QCOMPARE(ex->CountLabel()->text(), QStringLiteral("Richtig gelöst: 0 von 10"));
        QVERIFY(ex->AnswerBox(0)->text().isEmpty());
        QVERIFY(ex->FeedbackLabel()->text().isEmpty());
        Window again;
        ExercisesWindow &fresh = openExercises(*again, 4711);
        QCOMPARE(fresh.CountLabel()->text(), QStringLiteral("Richtig gelöst: 0 von 10"));
        QCOMPARE(fresh.CurrentTask(), 0);
        QVERIFY(fresh.AnswerBox(0)->text().isEmpty());
    }

    // What is kept is read as outside input: an answer changed outside the program is
    // checked afresh, and what does not fit the task is left out.
    void keptProgressIsChecked()
    {
        {
            Window w;
            ExercisesWindow &ex = openExercises(*w, 4711);
            answerRight(ex);
        }
        const QStringList files = QDir(settingsAside().path()).entryList({QStringLiteral("*.ini")}, QDir::Files)
                                  + QDir(settingsAside().path() + QStringLiteral("/Lumetra")).entryList({QStringLiteral("*.ini")}, QDir::Files);
        QVERIFY2(!files.isEmpty(), qPrintable(settingsAside().path()));
        QSettings kept(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumetra"), QStringLiteral("exercises"));
        QVERIFY(kept.contains(QStringLiteral("set-4711/task1/answer1")));
        kept.setValue(QStringLiteral("set-4711/task1/answer1"), QStringLiteral("12345"));
        kept.setValue(QStringLiteral("set-4711/task2/answer1"), QString(500, u'x'));
        kept.setValue(QStringLiteral("set-4711/task2/right"), true);
        kept.setValue(QStringLiteral("set-4711/task4/choices"), 0xFFFF);
        kept.sync();
        Window w;
        ExercisesWindow &ex = openExercises(*w, 4711);
        ex.GoToTask(0);
        QCOMPARE(ex.AnswerBox(0)->text(), QStringLiteral("12345"));
        QVERIFY(ex.FeedbackLabel()->text().startsWith(QStringLiteral("Nicht richtig")));
        // Task 2's answer is longer than a box takes and no number: not an answer given.
        ex.GoToTask(1);
        QVERIFY(ex.AnswerBox(0)->text().isEmpty());
        QVERIFY(ex.FeedbackLabel()->text().isEmpty());
        QCOMPARE(ex.CountLabel()->text(), QStringLiteral("Richtig gelöst: 1 von 10")); // the right of task 1 stays counted
        ex.GoToTask(3); // the choice task: ticks beyond its six boxes are left out
        QCOMPARE(ex.Tasks()[3].kind, TaskKind::SpectacleChoice);
        for (int i = 0; i < int(std::size(kSpectacleChoices)); ++i)
            QVERIFY(ex.ChoiceBox(i)->isChecked());
    }

    // Where the computer cannot keep the progress (something other than a file in its
    // place, a read-only file or folder, a file that cannot be read), the exercises open
    // at once, say so once with the reason, and go on: what is done stays for the sitting,
    // and nothing of it is there at the next start.
    void progressThatCannotBeKept_data()
    {
        QTest::addColumn<QString>("place");      // what stands where the progress is kept
        QTest::addColumn<QString>("reason");     // %1: the file's or the folder's path
        QTest::addColumn<bool>("folderNamed");   // the reason names the folder
        QTest::addColumn<bool>("keptBefore");    // a sitting before kept an answer of set 4711
        QTest::addColumn<bool>("readBefore");    // and it is read
        const QString noFile = QStringLiteral("An der Stelle der Datei %1 steht keine Datei.");
        QTest::newRow("FIFO") << QStringLiteral("fifo") << noFile << false << false << false;
        QTest::newRow("link to a FIFO") << QStringLiteral("link") << noFile << false << false << false;
        QTest::newRow("folder") << QStringLiteral("folder") << noFile << false << false << false;
        QTest::newRow("read-only file") << QStringLiteral("read-only file")
                                        << QStringLiteral("Die Datei %1 ist schreibgeschützt.") << false << true << true;
        QTest::newRow("read-only folder") << QStringLiteral("read-only folder")
                                          << QStringLiteral("Der Ordner %1 ist schreibgeschützt.") << true << false << false;
        QTest::newRow("unreadable file") << QStringLiteral("unreadable file")
                                         << QStringLiteral("Die Datei %1 lässt sich nicht lesen.") << false << true << false;
    }
    void progressThatCannotBeKept()
    {
        QFETCH(QString, place);
        QFETCH(QString, reason);
        QFETCH(bool, folderNamed);
        QFETCH(bool, keptBefore);
        QFETCH(bool, readBefore);
        // A computer of its own for the row, the test program's again at its end.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
        const auto backHome = qScopeGuard(
            [] { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsAside().path()); });
        const QString folder = home.filePath(QStringLiteral("Lumetra"));
        const QString file = folder + QStringLiteral("/exercises.ini");
        if (keptBefore) {
            Window w;
            ExercisesWindow &ex = openExercises(*w, 4711);
            answerRight(ex);
            QVERIFY(QFileInfo(file).isFile());
        }
        QVERIFY(QDir().mkpath(folder));
        QString fifo;
        LockedPlace locked;
        QString why;
        if (place == QLatin1String("fifo")) {
            fifo = file;
        } else if (place == QLatin1String("link")) {
            fifo = home.filePath(QStringLiteral("elsewhere"));
            QVERIFY(QFile::link(fifo, file));
        } else if (place == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file));
        } else if (place == QLatin1String("read-only file")) {
            if (!locked.lock(file, LockedPlace::Lock::Writing, &why))
                QSKIP(qPrintable(QStringLiteral("The file cannot be made read-only: ") + why));
        } else if (place == QLatin1String("read-only folder")) {
            if (!locked.lock(folder, LockedPlace::Lock::Writing, &why))
                QSKIP(qPrintable(QStringLiteral("The folder cannot be made read-only: ") + why));
        } else if (place == QLatin1String("unreadable file")) {
            if (!locked.lock(file, LockedPlace::Lock::Reading, &why))
                QSKIP(qPrintable(QStringLiteral("The file cannot be made unreadable: ") + why));
        }
        if (!fifo.isEmpty() && !makeFifo(fifo))
            QSKIP("No FIFO can be made here");
        const QByteArray before = QFileInfo(file).isFile() && QFileInfo(file).isReadable() ? [&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }() : QByteArray();
        const QString told =
            QStringLiteral("Der Fortschritt der Übungen kann auf diesem Computer nicht gehalten werden: %1 Die Übungen "
                           "gehen weiter; was Sie jetzt lösen, ist beim nächsten Start nicht mehr da.")
                .arg(reason.arg(QDir::toNativeSeparators(folderNamed ? folder : file)));

        int set = 0, right = readBefore ? 1 : 0;
        {
            // Anything that opens the FIFO to read would wait there for good: the watch
            // lets it go, so that the test ends and says so.
            FifoWatch watch(fifo);
            const auto counted = [](const ExercisesWindow &ex, int n) {
                return QStringLiteral("Richtig gelöst: %1 von %2").arg(n).arg(ex.Tasks().size());
            };
            Window w;
            MessageRecorder messages;
            w->widget()->setFocus();
            QTest::keyClick(w->widget(), Qt::Key_F9);
            ExercisesWindow *ex = w->Exercises().Window();
            QTRY_VERIFY_WITH_TIMEOUT(ex && ex->isVisible(), 10000);
            QVERIFY2(!watch.openedToRead(), "the exercises waited on the FIFO in the progress file's place");
            set = ex->TaskSetNumber();
            if (readBefore)
                QCOMPARE(set, 4711); // the set last worked on, with what was kept
            QCOMPARE(ex->CountLabel()->text(), counted(*ex, right));
            if (readBefore)
                click(ex->NextButton());
            answerRight(*ex);
            QCOMPARE(ex->FeedbackLabel()->text(), QStringLiteral("Richtig."));
            QCOMPARE(ex->CountLabel()->text(), counted(*ex, ++right));
            QCOMPARE(messages.texts, QStringList{told});
            // The exercises go on, and say it once.
            click(ex->NextButton());
            answerRight(*ex);
            QCOMPARE(ex->FeedbackLabel()->text(), QStringLiteral("Richtig."));
            QCOMPARE(ex->CountLabel()->text(), counted(*ex, ++right));
            // Another set and this one again: the sitting still has its answers.
            ex->TaskSetBox()->setFocus();
            ex->TaskSetBox()->selectAll();
            QTest::keyClicks(ex->TaskSetBox(), QString::number(set == 12 ? 13 : 12));
            click(buttonCalled(*ex, QStringLiteral("Blatt öffnen")));
            QCOMPARE(ex->CountLabel()->text(), counted(*ex, 0));
            answerRight(*ex);
            QCOMPARE(ex->CountLabel()->text(), counted(*ex, 1));
            ex->TaskSetBox()->setFocus();
            ex->TaskSetBox()->selectAll();
            QTest::keyClicks(ex->TaskSetBox(), QString::number(set));
            click(buttonCalled(*ex, QStringLiteral("Blatt öffnen")));
            QCOMPARE(ex->TaskSetNumber(), set);
            QCOMPARE(ex->CountLabel()->text(), counted(*ex, right));
            QCOMPARE(messages.texts, QStringList{told});
            QVERIFY2(!watch.openedToRead(), "the FIFO in the progress file's place was opened to read");
        }
        // What stands there is as it was.
        if (!fifo.isEmpty())
            QVERIFY(QFileInfo(file).exists() && !QFileInfo(file).isFile());
        if (!before.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
        // The next start has only what was kept before this sitting.
        FifoWatch watch(fifo);
        Window again;
        MessageRecorder messages;
        ExercisesWindow &ex = openExercises(*again, set);
        QCOMPARE(ex.CountLabel()->text(), QStringLiteral("Richtig gelöst: %1 von %2").arg(readBefore ? 1 : 0).arg(ex.Tasks().size()));
        QVERIFY(!watch.openedToRead());
    }

    // A listener (a school's learning platform) hears of each checked task and each
    // solution shown: the count, the set's size, how many tasks have an outcome, and a
    // state from which a window on another computer goes on at the first task without
    // an answer, with every answer as it was given.
    void sittingIsReportedAndResumes()
    {
        std::vector<ExercisesWindow::SittingReport> heard;
        QString wrongGiven;
        {
            Window w;
            ExercisesWindow &ex = openExercises(*w, 4711);
            ex.ReportSitting = [&heard](const ExercisesWindow::SittingReport &r) { heard.push_back(r); };
            answerRight(ex); // task 1
            click(ex.NextButton());
            answerWrong(ex); // task 2
            wrongGiven = ex.AnswerBox(0)->text();
            answer(ex, 0, QStringLiteral("abc")); // no number: nothing checked, nothing heard
            QTest::keyClick(ex.AnswerBox(0), Qt::Key_Return);
            click(ex.NextButton());
            click(ex.SolutionButton()); // task 3: its solution
            click(ex.NextButton());
            QCOMPARE(ex.Tasks()[3].kind, TaskKind::SpectacleChoice);
            answerRight(ex); // task 4
        }
        const std::vector<std::pair<int, int>> rightAndAnswered{{1, 1}, {1, 2}, {1, 3}, {2, 4}};
        QCOMPARE(heard.size(), rightAndAnswered.size());
        for (std::size_t i = 0; i < heard.size(); ++i) {
            QCOMPARE(std::make_pair(heard[i].right, heard[i].answered), rightAndAnswered[i]);
            QCOMPARE(heard[i].tasks, 10);
            QVERIFY(!heard[i].resume.isEmpty() && heard[i].resume.size() <= ExercisesWindow::kMaxResumeLength);
        }
        const QString resume = heard.back().resume;

        settingsAside().clear(); // another computer
        Window w;
        ExercisesWindow &ex = openExercises(*w, 4711);
        QVERIFY(ex.ResumeSitting(resume));
        QCOMPARE(ex.CurrentTask(), 4);
        QCOMPARE(ex.CountLabel()->text(), QStringLiteral("Richtig gelöst: 2 von 10"));
        ex.GoToTask(1);
        QCOMPARE(ex.AnswerBox(0)->text(), wrongGiven);
        QVERIFY(ex.FeedbackLabel()->text().startsWith(QStringLiteral("Nicht richtig")));
        ex.GoToTask(2);
        QVERIFY(ex.SolutionText()->toPlainText().startsWith(QStringLiteral("Lösung")));
        ex.GoToTask(3);
        QCOMPARE(ex.FeedbackLabel()->text(), QStringLiteral("Richtig."));
        QCOMPARE(ex.Sitting().resume, resume);
    }

    // A state read back from a platform is outside input: one that is not of this set
    // or is damaged anywhere is refused whole, and the set starts afresh (also over the
    // progress kept on this computer).
    void damagedSittingStartsAfresh_data()
    {
        QTest::addColumn<QString>("find"); // empty: `replace` is appended
        QTest::addColumn<QString>("replace");
        QTest::newRow("another version") << "L1." << "L2.";
        QTest::newRow("another set") << ".4711." << ".4712.";
        QTest::newRow("other kinds") << ".63." << ".62.";
        QTest::newRow("tasks missing") << ";0" << "";
        QTest::newRow("a task more") << "" << ";0";
        QTest::newRow("a choice on a number task") << "L1.4711.63.1," << "L1.4711.63.5,";
        QTest::newRow("flags no number") << "L1.4711.63.1," << "L1.4711.63.x,";
        QTest::newRow("flags with a sign") << "L1.4711.63.1," << "L1.4711.63.+1,";
        QTest::newRow("an answer no number") << "0%2C98" << "abc";
        QTest::newRow("an answer too long") << "0%2C98" << "0%2C98" + QString(40, u'0');
        QTest::newRow("an answer too many") << "0%2C98" << "0%2C98,1";
        QTest::newRow("longer than a platform keeps") << "" << QString(4096, u'0');
        QTest::newRow("nothing") << "L1.4711.63.1,0%2C98" << "";
    }
    void damagedSittingStartsAfresh()
    {
        QFETCH(QString, find);
        QFETCH(QString, replace);
        Window w;
        ExercisesWindow &ex = openExercises(*w, 4711);
        answer(ex, 0, QStringLiteral("0,98"));
        QTest::keyClick(ex.AnswerBox(0), Qt::Key_Return);
        QCOMPARE(ex.CountLabel()->text(), QStringLiteral("Richtig gelöst: 1 von 10"));
        QString state = ex.Sitting().resume;
        QVERIFY2(state.startsWith(QStringLiteral("L1.4711.63.1,0%2C98;")), qPrintable(state));
        QVERIFY(ex.ResumeSitting(state)); // as it is, taken
        if (find.isEmpty())
            state += replace;
        else
            state.replace(find, replace);
        click(ex.NextButton());
        QVERIFY(!ex.ResumeSitting(state));
        QCOMPARE(ex.CurrentTask(), 0);
        QCOMPARE(ex.CountLabel()->text(), QStringLiteral("Richtig gelöst: 0 von 10"));
        QVERIFY(ex.AnswerBox(0)->text().isEmpty());
        QVERIFY(ex.FeedbackLabel()->text().isEmpty());
    }

    // A sitting a learning platform launched keeps its set: a student who types another
    // number, presses "Blatt öffnen" or opens a case of another set still works the set
    // the platform grades; no package is offered there.
    void platformKeepsItsSet()
    {
        Window w;
        ExercisesWindow &ex = openExercises(*w, 4711);
        ex.OfferLearningPackage([](const SittingRules &, std::function<void(bool)>) {});
        QVERIFY(ex.PackageButton()->isVisibleTo(&ex));
        ex.KeepTaskSet();
        const QString tasks = givens(ex.Tasks());
        auto *setBox = ex.findChild<QSpinBox *>();
        QTest::mouseClick(setBox, Qt::LeftButton);
        QTest::keyClick(&ex, Qt::Key_A, Qt::AltModifier); // "&Aufgabenblatt Nr.:"
        QVERIFY(!setBox->hasFocus());
        QTest::keyClicks(setBox, QStringLiteral("1234"));
        QTest::keyClick(setBox, Qt::Key_Return);
        click(buttonCalled(ex, QStringLiteral("Blatt öffnen")));
        w->Exercises().Show(1234);
        QCOMPARE(ex.TaskSetNumber(), 4711);
        QCOMPARE(setBox->value(), 4711);
        QCOMPARE(givens(ex.Tasks()), tasks);
        QVERIFY(!ex.PackageButton()->isVisibleTo(&ex));
        answerRight(ex);
        QCOMPARE(ex.CountLabel()->text(), QStringLiteral("Richtig gelöst: 1 von 10"));
    }

    // "Als Lernpaket speichern …" where packages can be made (the page): one package at a
    // time, and the line below the buttons says how it went, with the pass mark it holds.
    void teacherSavesALearningPackage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QString>("said");
        QTest::newRow("German, saved") << false << true
                                       << "Lernpaket gespeichert: Aufgabenblatt 4711, bestanden ab 5 von 10 richtigen Antworten. "
                                          "In der Lernplattform ist alles erlaubt.";
        QTest::newRow("German, failed") << false << false
                                        << "Das Lernpaket ließ sich nicht erstellen: Die Dateien der Seite waren nicht zu laden.";
        QTest::newRow("English, saved") << true << true
                                        << "Learning package saved: task set 4711, passed with 5 of 10 right answers. "
                                           "Everything is allowed in the learning platform.";
        QTest::newRow("English, failed") << true << false
                                         << "The learning package could not be made: the page's files could not be loaded.";
    }
    void teacherSavesALearningPackage()
    {
        QFETCH(bool, english);
        QFETCH(bool, delivered);
        QFETCH(QString, said);
        Window w;
        ExercisesWindow &ex = openExercises(*w, 4711);
        QVERIFY(!ex.PackageButton()->isVisibleTo(&ex)); // nothing here makes packages
        if (english)
            w->PictureMenu().SetLanguage(Language::English);
        int asked = 0;
        std::function<void(bool)> pending;
        ex.OfferLearningPackage([&](const SittingRules &, std::function<void(bool)> done) {
            ++asked;
            pending = std::move(done);
        });
        QCOMPARE(ex.PackageButton()->text().remove(u'&'),
                 english ? QStringLiteral("Save as learning package …") : QStringLiteral("Als Lernpaket speichern …"));
        click(ex.PackageButton());
        QCOMPARE(asked, 0); // the window asks first
        QVERIFY(ex.PackagePanel()->isVisible());
        click(ex.MakePackageButton());
        QCOMPARE(asked, 1);
        QVERIFY(!ex.PackageButton()->isEnabled());
        QVERIFY(ex.NoteLabel()->isVisible());
        QCOMPARE(ex.NoteLabel()->text(),
                 english ? QStringLiteral("Making the learning package …") : QStringLiteral("Das Lernpaket wird erstellt …"));
        click(ex.PackageButton());
        QCOMPARE(asked, 1);
        pending(delivered);
        QVERIFY(ex.PackageButton()->isEnabled());
        QCOMPARE(ex.NoteLabel()->text(), said);
        // The line follows the language.
        w->PictureMenu().SetLanguage(english ? Language::German : Language::English);
        QVERIFY(ex.NoteLabel()->text() != said && !ex.NoteLabel()->text().isEmpty());
        w->PictureMenu().SetLanguage(Language::German);
    }

    // "Als Lernpaket speichern …" asks in the window for the pass mark and what the package
    // allows inside the platform; what the teacher ticks and types there is what the
    // package gets, and the line below the buttons repeats it. Escape asks nothing more.
    void teacherChoosesWhatThePackageAllows_data()
    {
        QTest::addColumn<QString>("passMark"); // typed into its box; empty: as proposed
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<bool>("answerKeys");
        QTest::addColumn<bool>("retries");
        QTest::addColumn<QString>("said");
        QTest::newRow("practice, as outside") << "" << true << true << true
                                              << "bestanden ab 5 von 10 richtigen Antworten. In der Lernplattform ist alles erlaubt.";
        QTest::newRow("a test") << "7" << false << false << false
                                << "bestanden ab 7 von 10 richtigen Antworten. In der Lernplattform nicht erlaubt: "
                                   "Lösungen zeigen, Lösungsblätter drucken, erneut prüfen.";
        QTest::newRow("no solutions") << "10" << false << true << true
                                      << "bestanden ab 10 von 10 richtigen Antworten. In der Lernplattform nicht erlaubt: Lösungen zeigen.";
        QTest::newRow("one try, everything to read") << "0" << true << true << false
                                                     << "bestanden ab 0 von 10 richtigen Antworten. In der Lernplattform nicht erlaubt: erneut prüfen.";
    }
    void teacherChoosesWhatThePackageAllows()
    {
        QFETCH(QString, passMark);
        QFETCH(bool, solutions);
        QFETCH(bool, answerKeys);
        QFETCH(bool, retries);
        QFETCH(QString, said);
        Window w;
        ExercisesWindow &ex = openExercises(*w, 4711);
        QVERIFY(QTest::qWaitForWindowActive(&ex));
        std::vector<SittingRules> made;
        std::function<void(bool)> pending;
        ex.OfferLearningPackage([&](const SittingRules &rules, std::function<void(bool)> done) {
            made.push_back(rules);
            pending = std::move(done);
        });
        // Escape takes the question back: no package.
        pressAlt(ex, Qt::Key_K);
        QTRY_VERIFY(ex.PackagePanel()->isVisible()); // the button shows itself pressed a moment first
        QTest::keyClick(ex.PassMarkBox(), Qt::Key_Escape);
        QVERIFY(!ex.PackagePanel()->isVisible() && ex.isVisible());
        QVERIFY(made.empty());
        // Asked again: half the set proposed, everything allowed, the pass mark's box at the keyboard.
        pressAlt(ex, Qt::Key_K);
        QTRY_VERIFY(ex.PackagePanel()->isVisible());
        QVERIFY(!ex.QuestionLabel()->isVisible()); // in the task's place
        QCOMPARE(ex.PassMarkBox()->value(), 5);
        QVERIFY(ex.PassMarkBox()->hasFocus());
        for (QCheckBox *box : {ex.AllowSolutionsBox(), ex.AllowAnswerKeysBox(), ex.AllowRetriesBox()})
            QVERIFY(box->isVisible() && box->isChecked());
        if (!passMark.isEmpty()) {
            ex.PassMarkBox()->selectAll(); // as the window leaves it, typed over
            QTest::keyClicks(ex.PassMarkBox(), passMark);
        }
        if (!solutions)
            tick(ex.AllowSolutionsBox());
        if (!answerKeys)
            tick(ex.AllowAnswerKeysBox());
        if (!retries)
            tick(ex.AllowRetriesBox());
        pressAlt(ex, Qt::Key_E); // "Lernpaket &erstellen"
        QTRY_COMPARE(int(made.size()), 1);
        QVERIFY(ex.QuestionLabel()->isVisible()); // the task again, at the keyboard
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ex.AnswerBox(0)));
        const SittingRules expected{passMark.isEmpty() ? 5 : passMark.toInt(), solutions, answerKeys, retries};
        QCOMPARE(made[0], expected);
        QVERIFY(!ex.PackagePanel()->isVisible());
        pending(true);
        QCOMPARE(ex.NoteLabel()->text(), QStringLiteral("Lernpaket gespeichert: Aufgabenblatt 4711, ") + said);
    }

    // A graded sitting (a learning platform's): what its rules forbid is not in the window
    // at all, a task without retries keeps its first answer, and the count gives the
    // pass mark, then passed or failed once every task has its answer.
    void gradedSittingOffersWhatItAllows_data()
    {
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<bool>("answerKeys");
        QTest::addColumn<bool>("retries");
        QTest::newRow("practice") << true << true << true;
        QTest::newRow("test") << false << false << false;
        QTest::newRow("no solutions") << false << true << true;
        QTest::newRow("no keys") << true << false << true;
        QTest::newRow("one try") << true << true << false;
    }
    void gradedSittingOffersWhatItAllows()
    {
        QFETCH(bool, solutions);
        QFETCH(bool, answerKeys);
        QFETCH(bool, retries);
        Window w;
        ExercisesWindow &ex = openExercises(*w, 4711);
        QVERIFY(QTest::qWaitForWindowActive(&ex));
        ex.KeepTaskSet();
        ex.GradeSitting({6, solutions, answerKeys, retries});
        QCOMPARE(ex.SolutionButton()->isVisible(), solutions);
        QCOMPARE(ex.PrintButton()->isVisible(), answerKeys);
        QCOMPARE(ex.SaveButton()->isVisible(), answerKeys);
        QCOMPARE(ex.TaskSetBox()->isVisible(), answerKeys);
        QCOMPARE(ex.StartAgainButton()->isVisible(), retries);
        QVERIFY(!ex.PackageButton()->isVisible());
        // Their keys do nothing where their buttons are not: Alt+L, then Alt+W, whose click
        // comes after any the first one makes.
        pressAlt(ex, Qt::Key_L);
        pressAlt(ex, Qt::Key_W);
        QTRY_COMPARE(ex.CurrentTask(), 1);
        QCOMPARE(ex.Sitting().answered, solutions ? 1 : 0); // task 1's solution shown, or not
        click(ex.PreviousButton());
        // Nor does the print's handler.
        w->Exercises().PrintWorksheet();
        QCOMPARE(QApplication::activePopupWidget() != nullptr, answerKeys);
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
        // A link or case of the main window names the set only where its keys may be had.
        w->Cases().PageAddress = [] { return QStringLiteral("https://schule.example/lumetra/lumetra.html"); };
        w->Cases().CopyLink();
        const lumetra::cases::CaseReadResult fromLink = lumetra::cases::parseCaseLink(QGuiApplication::clipboard()->text());
        QVERIFY2(fromLink.value, qPrintable(fromLink.error));
        QCOMPARE(fromLink.value->taskSet == std::optional<int>(4711), answerKeys);
        // The overview names the set, or not.
        click(ex.SummaryButton());
        QCOMPARE(ex.SummaryTitle()->text().contains(QStringLiteral("4711")), answerKeys);
        click(ex.BackToTaskButton());
        // Task 2: a wrong answer, then the right one.
        click(ex.NextButton());
        answerWrong(ex);
        QCOMPARE(ex.FeedbackLabel()->text().startsWith(QStringLiteral("Nicht richtig.")), true);
        QCOMPARE(ex.CheckButton()->isVisible(), retries);
        if (!ex.Tasks()[1].answers.empty() && ex.Tasks()[1].kind != TaskKind::SpectacleChoice)
            QCOMPARE(ex.AnswerBox(0)->isReadOnly(), !retries);
        answerRight(ex);
        QCOMPARE(ex.CountLabel()->text(), retries ? QStringLiteral("Richtig gelöst: 1 von 10 (bestanden ab 6)")
                                                  : QStringLiteral("Richtig gelöst: 0 von 10 (bestanden ab 6)"));
        QCOMPARE(ex.FeedbackLabel()->text() == QStringLiteral("Richtig."), retries);
        QCOMPARE(ex.Sitting().passed.has_value(), false);
    }

    // The end of a graded sitting: the count and the overview say passed or failed, in the
    // language in use, and the report to the platform carries the same verdict.
    void gradedSittingEndsPassedOrFailed_data()
    {
        QTest::addColumn<int>("passMark");
        QTest::addColumn<int>("right"); // the first tasks answered right, the others wrong
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("said");
        QTest::newRow("passed at the mark") << 3 << 3 << false << "Richtig gelöst: 3 von 10 – bestanden";
        QTest::newRow("failed below it") << 4 << 3 << false << "Richtig gelöst: 3 von 10 – nicht bestanden (bestanden ab 4)";
        QTest::newRow("passed, English") << 2 << 3 << true << "Solved: 3 of 10 – passed";
        QTest::newRow("failed, English") << 10 << 9 << true << "Solved: 9 of 10 – not passed (passed with 10)";
    }
    void gradedSittingEndsPassedOrFailed()
    {
        QFETCH(int, passMark);
        QFETCH(int, right);
        QFETCH(bool, english);
        QFETCH(QString, said);
        Window w;
        if (english)
            w->PictureMenu().SetLanguage(Language::English);
        const auto german = qScopeGuard([&w] { w->PictureMenu().SetLanguage(Language::German); });
        ExercisesWindow &ex = openExercises(*w, 4711);
        QVERIFY(QTest::qWaitForWindowActive(&ex));
        std::vector<ExercisesWindow::SittingReport> reports;
        ex.ReportSitting = [&](const ExercisesWindow::SittingReport &r) { reports.push_back(r); };
        ex.KeepTaskSet();
        ex.GradeSitting({passMark, false, false, false});
        for (int task = 0; task < 10; ++task) {
            if (task > 0)
                ex.GoToTask(task);
            if (task < right)
                answerRight(ex, english ? u'.' : u',');
            else
                answerWrong(ex);
            if (task < 9)
                QVERIFY(!reports.back().passed.has_value());
        }
        QCOMPARE(ex.CountLabel()->text(), said);
        QVERIFY(ex.SummaryShown());
        QVERIFY2(ex.SummaryTitle()->text().endsWith(said), qPrintable(ex.SummaryTitle()->text()));
        QCOMPARE(int(reports.size()), 10);
        QCOMPARE(reports.back().right, right);
        QCOMPARE(reports.back().passed, std::optional<bool>(right >= passMark));
    }

    // The launch data a package carries, read whole or refused whole.
    void launchDataIsReadWhole_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("set");
        QTest::addColumn<unsigned>("kinds");
        QTest::addColumn<int>("passMark");
        QTest::addColumn<int>("allowed"); // 1 solutions, 2 answer keys, 4 retries
        QTest::newRow("a test of some kinds")
            << "lumetra=1&set=4711&kinds=lensPower,clearRange&pass=6&solutions=0&keys=0&retries=0" << true << false << 4711
            << ((1u << 0) | (1u << 3)) << 6 << 0;
        QTest::newRow("practice of every kind")
            << "lumetra=1&set=1&kinds=&pass=5&solutions=1&keys=1&retries=1" << true << false << 1 << kAllTaskKinds << 5 << 7;
        QTest::newRow("none: a package of before") << "" << false << false << 0 << 0u << 0 << 0;
        QTest::newRow("an unknown kind") << "lumetra=1&set=1&kinds=lensPower,guess&pass=5&solutions=1&keys=1&retries=1"
                                         << false << true << 0 << 0u << 0 << 0;
        QTest::newRow("pass mark above the set") << "lumetra=1&set=1&kinds=&pass=11&solutions=1&keys=1&retries=1"
                                                 << false << true << 0 << 0u << 0 << 0;
        QTest::newRow("a flag not 0 or 1") << "lumetra=1&set=1&kinds=&pass=5&solutions=yes&keys=1&retries=1"
                                           << false << true << 0 << 0u << 0 << 0;
        QTest::newRow("a key twice") << "lumetra=1&set=1&kinds=&pass=5&solutions=1&solutions=1&retries=1"
                                     << false << true << 0 << 0u << 0 << 0;
        QTest::newRow("set out of range") << "lumetra=1&set=0&kinds=&pass=5&solutions=1&keys=1&retries=1"
                                          << false << true << 0 << 0u << 0 << 0;
        QTest::newRow("a sign") << "lumetra=1&set=+4&kinds=&pass=5&solutions=1&keys=1&retries=1"
                                << false << true << 0 << 0u << 0 << 0;
        QTest::newRow("something after") << "lumetra=1&set=4&kinds=&pass=5&solutions=1&keys=1&retries=1&more=1"
                                         << false << true << 0 << 0u << 0 << 0;
        QTest::newRow("another format") << "lumetra=2&set=4&kinds=&pass=5&solutions=1&keys=1&retries=1"
                                        << false << true << 0 << 0u << 0 << 0;
    }
    void launchDataIsReadWhole()
    {
        QFETCH(QString, data);
        QFETCH(bool, taken);
        QFETCH(bool, refused);
        bool wasRefused = !refused;
        const auto launch = readPackageLaunch(data, &wasRefused);
        QCOMPARE(launch.has_value(), taken);
        QCOMPARE(wasRefused, refused);
        if (!launch)
            return;
        QFETCH(int, set);
        QFETCH(unsigned, kinds);
        QFETCH(int, passMark);
        QFETCH(int, allowed);
        QCOMPARE(launch->set, set);
        QCOMPARE(launch->kinds, kinds);
        const SittingRules expected{passMark, bool(allowed & 1), bool(allowed & 2), bool(allowed & 4)};
        QCOMPARE(launch->rules, expected);
    }

    // Escape does not throw work away: with progress in the set, or an answer typed,
    // the window stays open as it was; with nothing to lose it closes.
    void escapeKeepsTheWork()
    {
        Window w;
        ExercisesWindow &ex = openExercises(*w, 4711);
        QVERIFY(QTest::qWaitForWindowExposed(&ex));
        answer(ex, 0, QStringLiteral("2,5"));
        QTest::keyClick(ex.AnswerBox(0), Qt::Key_Escape);
        QVERIFY(ex.isVisible());
        QCOMPARE(ex.AnswerBox(0)->text(), QStringLiteral("2,5"));
        answerRight(ex);
        QTest::keyClick(ex.AnswerBox(0), Qt::Key_Escape);
        QVERIFY(ex.isVisible());
        click(ex.NextButton());
        QTest::keyClick(ex.AnswerBox(0), Qt::Key_Escape);
        QVERIFY(ex.isVisible());
        QCOMPARE(ex.CountLabel()->text(), QStringLiteral("Richtig gelöst: 1 von 10"));
        click(ex.PreviousButton());
        QCOMPARE(ex.FeedbackLabel()->text(), QStringLiteral("Richtig."));
        // A set not begun: Escape closes, as it closes a window with nothing in it.
        ex.OpenTaskSet(4712);
        QTest::keyClick(ex.AnswerBox(0), Qt::Key_Escape);
        QVERIFY(!ex.isVisible());
    }

    // One size and place for a set: the window keeps them over every task, with a
    // wrong answer's feedback and the solution shown, so nothing moves under the
    // student's mouse.
    // Also on a low screen (a Chromebook's browser window), where the solution stands
    // beside the task and a long heading may take two lines of its column.
    void oneSizeForTheSet_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QSize>("screen");
        for (const QSize screen : {QSize(), QSize(1366, 657)})
            for (int set : {4711, 21913, 2026, 23463})
                for (bool english : {false, true})
                    QTest::addRow("set %d, %s%s", set, english ? "English" : "German",
                                  screen.isEmpty() ? "" : ", 1366x657")
                        << set << english << screen;
    }
    void oneSizeForTheSet()
    {
        QFETCH(int, set);
        QFETCH(bool, english);
        QFETCH(QSize, screen);
        const double scale = toolkit::Scale();
        const auto restore = qScopeGuard([scale] { toolkit::SetScale(scale); });
        if (!screen.isEmpty())
            toolkit::SetScale(std::min({1.0, screen.width() / 1620.0, screen.height() / 890.0}));
        Window w;
        if (english)
            w->PictureMenu().SetLanguage(Language::English);
        const auto german = qScopeGuard([&w] { w->PictureMenu().SetLanguage(Language::German); });
        ExercisesWindow &ex = openExercises(*w, set);
        QVERIFY(QTest::qWaitForWindowExposed(&ex));
        if (!screen.isEmpty()) {
            w->widget()->move(0, 0);
            const QRect room(QPoint(0, 0), screen);
            ex.ScreenRoom = [room] { return room; };
            ex.PlaceBesideMainWindow();
        }
        QTest::qWait(50);
        const QRect place = ex.geometry();
        const QPoint checkAt = ex.CheckButton()->mapTo(&ex, QPoint(0, 0));
        for (std::size_t i = 0; i < ex.Tasks().size(); ++i) {
            const bool choice = ex.Tasks()[i].kind == TaskKind::SpectacleChoice;
            QCOMPARE(ex.geometry(), place);
            if (!choice)
                answer(ex, 0, QStringLiteral("1234"));
            click(ex.CheckButton());
            click(ex.SolutionButton());
            QTest::qWait(20);
            QVERIFY2(ex.geometry() == place, qPrintable(QStringLiteral("task %1").arg(i + 1)));
            // The buttons stay where they were.
            QCOMPARE(ex.CheckButton()->mapTo(&ex, QPoint(0, 0)), checkAt);
            if (i + 1 < ex.Tasks().size())
                click(ex.NextButton());
        }
        // The overview takes the same window.
        click(ex.SummaryButton());
        QVERIFY(ex.SummaryList()->isVisible());
        QCOMPARE(ex.geometry(), place);
    }

    // On a full-HD screen, on a small laptop's and in a Chromebook's browser window (at
    // the zoom the program picks there: the window fitted to the screen, at most 100 %),
    // the exercises leave the picture whole and show the whole task: the window lies
    // within the screen and off the picture, its texts at least 70 % of their size and
    // never smaller than the system's dialog texts, and the overview shows five rows or
    // more. Choosing the kinds keeps its place.
    void placedOffThePicture_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("english");
        for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768), QSize(1366, 657)}) {
            QTest::addRow("%dx%d German", screen.width(), screen.height()) << screen << false;
            QTest::addRow("%dx%d English", screen.width(), screen.height()) << screen << true;
        }
    }
    void placedOffThePicture()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, english);
        const double scale = toolkit::Scale();
        const auto restore = qScopeGuard([scale] { toolkit::SetScale(scale); });
        toolkit::SetScale(std::min({1.0, screen.width() / 1620.0, screen.height() / 890.0}));
        const QRect room(QPoint(0, 0), screen);
        for (const int set : {4711, 82963, 2024}) {
            Window w;
            w->widget()->move(room.topLeft());
            if (english)
                w->PictureMenu().SetLanguage(Language::English);
            const auto german = qScopeGuard([&w] { w->PictureMenu().SetLanguage(Language::German); });
            ExercisesWindow &ex = openExercises(*w, set);
            QVERIFY(QTest::qWaitForWindowExposed(&ex));
            const QFont full = ex.font();
            ex.ScreenRoom = [room] { return room; };
            ex.PlaceBesideMainWindow();
            QWidget *picture = w->Image_Auge->widget();
            const QRect pictureOnScreen(picture->mapToGlobal(QPoint(0, 0)), picture->size());
            const QString where = QStringLiteral("set %1: window %2,%3 %4x%5, picture to y = %6")
                                      .arg(set)
                                      .arg(ex.frameGeometry().x())
                                      .arg(ex.frameGeometry().y())
                                      .arg(ex.frameGeometry().width())
                                      .arg(ex.frameGeometry().height())
                                      .arg(pictureOnScreen.bottom());
            QVERIFY2(room.contains(ex.frameGeometry()), qPrintable(where));
            QVERIFY2(!ex.frameGeometry().intersects(pictureOnScreen), qPrintable(where));
            QVERIFY2(QFontInfo(ex.font()).pixelSize() >= 0.7 * QFontInfo(full).pixelSize() - 1, qPrintable(where));
            const int dialogText = QFontInfo(QApplication::font("QMessageBox")).pixelSize();
            QVERIFY2(QFontInfo(ex.QuestionLabel()->font()).pixelSize() >= std::min(dialogText, QFontInfo(full).pixelSize()),
                     qPrintable(where + QStringLiteral(", text of %1 px against the dialogs' %2 px")
                                            .arg(QFontInfo(ex.QuestionLabel()->font()).pixelSize())
                                            .arg(dialogText)));
            // Every task's question and answer lie inside the window.
            for (std::size_t i = 0; i < ex.Tasks().size(); ++i) {
                ex.GoToTask(int(i));
                const QRect question(ex.QuestionLabel()->mapTo(&ex, QPoint(0, 0)), ex.QuestionLabel()->size());
                QVERIFY2(ex.rect().contains(question)
                             && ex.QuestionLabel()->height() >= ex.QuestionLabel()->heightForWidth(ex.QuestionLabel()->width()),
                         qPrintable(where + QStringLiteral(", task %1").arg(i + 1)));
            }
            const QRect place = ex.geometry();
            // The overview, in the same window, with at least five whole rows to be seen.
            click(ex.SummaryButton());
            QListWidget *list = ex.SummaryList();
            QVERIFY(list->isVisible());
            int wholeRows = 0;
            for (int row = 0; row < list->count(); ++row)
                wholeRows += list->viewport()->rect().contains(list->visualItemRect(list->item(row)));
            QVERIFY2(wholeRows >= 5, qPrintable(where + QStringLiteral(", %1 rows of the overview").arg(wholeRows)));
            QCOMPARE(ex.geometry(), place);
            ex.GoToTask(0);
            click(ex.TaskKindsButton());
            QVERIFY(ex.TaskKindBox(TaskKind::AgeAmplitude)->isVisible());
            QCOMPARE(ex.geometry(), place);
            const QRect lastKind(ex.TaskKindBox(TaskKind::AgeAmplitude)->mapTo(&ex, QPoint(0, 0)),
                                 ex.TaskKindBox(TaskKind::AgeAmplitude)->size());
            QVERIFY(ex.rect().contains(lastKind));
            // An unticked kind says what applies it, and the window stays where it is.
            QVERIFY(!ex.TaskKindsNote()->isVisible());
            const auto noteShownWhole = [&ex] {
                QLabel *note = ex.TaskKindsNote();
                const QRect at(note->mapTo(&ex, QPoint(0, 0)), note->size());
                return note->isVisible() && ex.rect().contains(at) && note->height() >= note->heightForWidth(note->width());
            };
            tick(ex.TaskKindBox(TaskKind::LensPower));
            QVERIFY2(noteShownWhole(), qPrintable(where));
            QVERIFY(ex.TaskKindsNote()->text().contains(english ? QStringLiteral("Open set") : QStringLiteral("Blatt öffnen")));
            QCOMPARE(ex.geometry(), place);
            for (int k = 0; k <= int(TaskKind::AgeAmplitude); ++k)
                if (ex.TaskKindBox(TaskKind(k))->isChecked())
                    tick(ex.TaskKindBox(TaskKind(k)));
            QVERIFY2(noteShownWhole(), qPrintable(where));
            QVERIFY(!ex.OpenSetButton()->isEnabled());
            QCOMPARE(ex.geometry(), place);
            for (int k = 0; k <= int(TaskKind::AgeAmplitude); ++k)
                tick(ex.TaskKindBox(TaskKind(k)));
            QVERIFY(!ex.TaskKindsNote()->isVisible());
            QCOMPARE(ex.geometry(), place);
        }
    }

    // A message waiting for its OK (the start message, a case's note) is read
    // first: the exercises of a case come up when it is closed.
    void exercisesWaitForAMessage()
    {
        Window w;
        QMessageBox message(QMessageBox::Information, QStringLiteral("Lumetra"), QStringLiteral("Fenstergröße"),
                            QMessageBox::Ok, w->widget());
        message.setWindowModality(Qt::ApplicationModal);
        message.open();
        QVERIFY(QApplication::activeModalWidget() == &message);
        w->Exercises().Show(4711);
        ExercisesWindow *ex = w->Exercises().Window();
        QVERIFY(ex && !ex->isVisible());
        message.accept();
        QTRY_VERIFY(ex->isVisible());
        QCOMPARE(ex->TaskSetNumber(), 4711);
    }

    // A task set travels as a case: saved while the exercises are open it opens
    // them again at its number, with the window's situation.
    void taskSetTravelsAsACase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("blatt.lumetra"));
        {
            Window w;
            ExercisesWindow &ex = openExercises(*w, 4711);
            QString proposedTitle, proposedName;
            w->Cases().AskCaseTitleAndNote = [&](const QString &title, const QString &note, auto accepted) {
                proposedTitle = title;
                accepted(title, note);
            };
            w->Cases().ChooseCaseSavePath = [&](const QString &suggested) {
                proposedName = QFileInfo(suggested).fileName();
                return path;
            };
            QPushButton *save = nullptr;
            for (QPushButton *b : ex.findChildren<QPushButton *>())
                if (b->text() == QStringLiteral("Aufgabenblatt &speichern …"))
                    save = b;
            QVERIFY(save);
            click(save);
            QCOMPARE(proposedTitle, QStringLiteral("Aufgabenblatt 4711"));
            QCOMPARE(proposedName, QStringLiteral("Aufgabenblatt-4711.lumetra"));
        }
        const lumetra::cases::CaseReadResult read = lumetra::cases::readCaseFile(path);
        QVERIFY(read.value);
        QCOMPARE(read.value->taskSet, std::optional<int>(4711));
        Window other;
        QVERIFY(other->Cases().OpenCaseFrom(path));
        QVERIFY(other->Exercises().Window() && other->Exercises().Window()->isVisible());
        QCOMPARE(other->Exercises().Window()->TaskSetNumber(), 4711);

        // A number outside the sets is refused as any wrong value is.
        for (const char *bad : {"0", "100000", "1.5", "\"4711\""}) {
            const QByteArray doc = QByteArray(R"({"format":"lumetra-case","version":1,"taskSet":)") + bad + "}";
            QVERIFY2(!lumetra::cases::parseCase(doc).value, bad);
        }
    }

    // A teacher makes a set of some kinds only: ticked in the window, it gives the
    // tasks of those kinds, keeps its progress apart from the set of every kind, and
    // travels with its number in a case file and in a link.
    void teacherChoosesTheKinds_data()
    {
        QTest::addColumn<TaskKinds>("kinds");
        QTest::addColumn<QString>("title");
        QTest::newRow("ranges and spectacles")
            << TaskKinds(1u << int(TaskKind::ClearRange) | 1u << int(TaskKind::SpectacleChoice))
            << QStringLiteral("Aufgabenblatt 4711 (nur Bereich deutlichen Sehens, Welche Brille?)");
        QTest::newRow("lens power only") << TaskKinds(1u << int(TaskKind::LensPower))
                                         << QStringLiteral("Aufgabenblatt 4711 (nur Brillenglas für einen Fernpunkt)");
    }
    void teacherChoosesTheKinds()
    {
        QFETCH(TaskKinds, kinds);
        QFETCH(QString, title);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("blatt.lumetra"));
        QString link;
        {
            Window w;
            ExercisesWindow &ex = openExercises(*w, 4711);
            QVERIFY(ex.isVisible());
            QCOMPARE(ex.TaskKindsButton()->text().remove(u'&'), QStringLiteral("Aufgabenarten: alle"));
            QVERIFY(!ex.TaskKindBox(TaskKind::LensPower)->isVisible());
            click(ex.TaskKindsButton());
            // Untick every kind not chosen, as the teacher clicks them.
            for (int k = 0; k <= int(TaskKind::AgeAmplitude); ++k) {
                QCheckBox *box = ex.TaskKindBox(TaskKind(k));
                QVERIFY(box->isVisible() && box->isChecked());
                if (!includes(kinds, TaskKind(k)))
                    tick(box);
            }
            QCOMPARE(ex.TaskKindsButton()->text().remove(u'&'),
                     QStringLiteral("Aufgabenarten: %1 von 6").arg(std::popcount(kinds)));
            // The tasks change only when the set is opened.
            QCOMPARE(givens(ex.Tasks()), givens(taskSet(4711)));
            click(ex.OpenSetButton());
            QVERIFY(!ex.TaskKindBox(TaskKind::LensPower)->isVisible());
            QCOMPARE(ex.Tasks().size(), std::size_t(kTasksPerSet));
            for (const Task &t : ex.Tasks())
                QVERIFY(includes(kinds, t.kind));
            QCOMPARE(givens(ex.Tasks()), givens(taskSet(4711, kinds)));
            QCOMPARE(ex.QuestionLabel()->text(), question(taskSet(4711, kinds)[0], u','));
            answerRight(ex);
            QCOMPARE(ex.RightAnswers(), 1);

            // Saved and copied as a link, the set carries its kinds.
            QString proposedTitle;
            w->Cases().AskCaseTitleAndNote = [&](const QString &t, const QString &note, auto accepted) {
                proposedTitle = t;
                accepted(t, note);
            };
            w->Cases().ChooseCaseSavePath = [&](const QString &) { return path; };
            click(ex.SaveButton());
            QCOMPARE(proposedTitle, title);
            w->Cases().PageAddress = [] { return QStringLiteral("https://schule.example/lumetra/lumetra.html"); };
            w->Cases().CopyLink();
            link = QGuiApplication::clipboard()->text();
        }
        const lumetra::cases::CaseReadResult read = lumetra::cases::readCaseFile(path);
        QVERIFY2(read.value, qPrintable(read.error));
        QCOMPARE(read.value->taskSet, std::optional<int>(4711));
        QCOMPARE(read.value->taskKinds, kinds);
        const lumetra::cases::CaseReadResult fromLink = lumetra::cases::parseCaseLink(link);
        QVERIFY2(fromLink.value, qPrintable(fromLink.error));
        QCOMPARE(fromLink.value->taskKinds, kinds);

        // Opened elsewhere: the same tasks, the kinds ticked, the progress of that set.
        Window other;
        QVERIFY(other->Cases().OpenCaseFrom(path));
        ExercisesWindow *ex = other->Exercises().Window();
        QVERIFY(ex && ex->isVisible());
        QCOMPARE(givens(ex->Tasks()), givens(taskSet(4711, kinds)));
        for (int k = 0; k <= int(TaskKind::AgeAmplitude); ++k)
            QCOMPARE(ex->TaskKindBox(TaskKind(k))->isChecked(), includes(kinds, TaskKind(k)));
        QCOMPARE(ex->RightAnswers(), 1);
        // Every kind ticked again: set 4711 as it always was, with its own (empty) progress.
        click(ex->TaskKindsButton());
        for (int k = 0; k <= int(TaskKind::AgeAmplitude); ++k)
            if (!ex->TaskKindBox(TaskKind(k))->isChecked())
                tick(ex->TaskKindBox(TaskKind(k)));
        click(ex->OpenSetButton());
        QCOMPARE(givens(ex->Tasks()), givens(taskSet(4711)));
        QCOMPARE(ex->RightAnswers(), 0);
        QVERIFY(other->Cases().OpenCaseFrom(path));
        QCOMPARE(ex->RightAnswers(), 1);

        // No kind ticked: nothing to open.
        click(ex->TaskKindsButton());
        for (int k = 0; k <= int(TaskKind::AgeAmplitude); ++k)
            if (ex->TaskKindBox(TaskKind(k))->isChecked())
                tick(ex->TaskKindBox(TaskKind(k)));
        QVERIFY(!ex->OpenSetButton()->isEnabled());
        QTest::keyClick(ex, Qt::Key_Escape);
        QVERIFY(ex->isVisible() && !ex->TaskKindBox(TaskKind::LensPower)->isVisible());
    }

private:
    // The givens of set 4711 (kind: AR / e / aR in cm / sph / Add / ΔAmax /
    // spectacles and object / age / norm), as this program draws them.
    const QString kSet4711 = QStringLiteral(
        "0:1/16.5/0/0/0/0/0/0/1 "
        "1:-4.5/0/0/0/0/0/0/0/1 "
        "3:0/0/0/2.25/1.5/2.25/50/0/1 "
        "4:0/0/0/-1/2.5/1.25/1/0/1 "
        "5:0/0/0/0/0/2.25/0/51/0 "
        "0:3/12.5/0/0/0/0/0/0/1 "
        "2:-1.63934/0/-61/0/0/0/0/0/1 "
        "3:0/0/0/1/0/2.75/10/0/1 "
        "4:0/0/0/2.5/2.75/1/2/0/1 "
        "3:0/0/0/-2.25/1.5/1/30/0/1");
};

QTEST_MAIN(TestExercises)
#include "tst_exercises.moc"
