// SPDX-License-Identifier: GPL-3.0-or-later

// Random users: long sequences of clicks, slider moves and typing on the real
// window, each checked after every action. Whatever the user does, no box shows
// anything but a number of its format, the picture holds exactly the figures
// whose flags are set, and the markers R and F' stand where the sliders put them.
//
// The sequences come from fixed seeds, so a failure replays. Options (also as
// environment variables LUMETRA_SEEDS, LUMETRA_FIRST_SEED, LUMETRA_STEPS,
// LUMETRA_TRACE, LUMETRA_SEQUENCE_LIMIT):
//   --seeds N            number of sequences (default 200)
//   --first-seed S       seed of the first sequence (default 1)
//   --steps N            actions per sequence (default 300)
//   --trace              print every action as it is taken
//   --sequence-limit T   seconds one run of a sequence may take (default 300, and
//                        1 s an action for longer sequences; 0: no limit)
// A failing sequence prints its seed, the check that failed, the shortest prefix
// that still fails when replayed on a fresh window, and a shortened sequence.
//
// Every run of a sequence has its own time limit, so any number of sequences
// can run: a sequence that hangs stops the program with its seed named. Qt
// Test's own limit for a whole test function (QTEST_FUNCTION_TIMEOUT, 5 minutes
// by default, all the sequences together) is lifted unless the environment
// sets it. A sequence takes about a second of processor time, but the limit
// counts the time on the clock: on a machine busy with other work a sequence
// that is well has been seen to take more than a minute.

#include "accessible_tabs.h"
#include "random_actions.h"

#include "window/layout.h"

#include <QRegularExpression>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

using namespace lumetra;

using namespace toolkit;
using random_user::Action;

namespace {

struct Options {
    int seeds = 200;
    int firstSeed = 1;
    int steps = 300;
    bool trace = false;
    double sequenceLimit = -1; // seconds; below 0: the default for the steps

    std::chrono::milliseconds limitOfOneRun() const
    {
        const double seconds = sequenceLimit >= 0 ? sequenceLimit : std::max(300.0, 1.0 * steps);
        return std::chrono::milliseconds(qint64(seconds * 1000));
    }
};

// Stops the program when one run of a sequence takes longer than its limit, as
// Qt Test's watchdog does, but naming the seed and how to replay it. A thread
// of its own waits for each run to end; zero means no limit.
class SequenceLimit {
public:
    explicit SequenceLimit(std::chrono::milliseconds limit) : limit_(limit)
    {
        if (limit_.count() > 0)
            watcher_ = std::thread([this] { watch(); });
    }

    ~SequenceLimit()
    {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        if (watcher_.joinable())
            watcher_.join();
    }

    SequenceLimit(const SequenceLimit &) = delete;
    SequenceLimit &operator=(const SequenceLimit &) = delete;

    // One run of the sequence of `seed`, limited from construction to destruction.
    class Run {
    public:
        Run(SequenceLimit &limit, int seed, const char *what) : limit_(limit) { limit_.begin(seed, what); }
        ~Run() { limit_.end(); }
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;

    private:
        SequenceLimit &limit_;
    };

private:
    void begin(int seed, const char *what)
    {
        {
            std::lock_guard lock(mutex_);
            ++generation_;
            running_ = true;
            started_ = std::chrono::steady_clock::now();
            seed_ = seed;
            what_ = what;
        }
        changed_.notify_all();
    }

    void end()
    {
        {
            std::lock_guard lock(mutex_);
            ++generation_;
            running_ = false;
        }
        changed_.notify_all();
    }

    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!quit_) {
            if (!running_) {
                changed_.wait(lock, [this] { return quit_ || running_; });
                continue;
            }
            // A run that ends, even when the next one begins before this thread
            // wakes up, changes the generation.
            const quint64 generation = generation_;
            if (changed_.wait_until(lock, started_ + limit_,
                                    [&] { return quit_ || generation_ != generation; }))
                continue;
            qFatal("seed %d: %s has not ended after %.3g s; replay: tst_random --first-seed %d --seeds 1 --trace",
                   seed_, what_, double(limit_.count()) / 1000, seed_);
        }
    }

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread watcher_;
    bool quit_ = false;
    bool running_ = false;
    quint64 generation_ = 0;
    std::chrono::steady_clock::time_point started_;
    int seed_ = 0;
    const char *what_ = "";
};

// What a user may see in a box: the number in the box's format, or, in a box
// being typed into, what the box lets the user type.
QString checkBoxes(TFormDidi &f)
{
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]+$"));
    QStringList names = f.Controls().keys();
    names.sort();
    for (const QString &name : names) {
        auto *box = dynamic_cast<TNumberBox *>(f.FindControl(name));
        if (!box)
            continue;
        const QString text = box->Text();
        // A distance beyond what the box can show, shown as such at its limit.
        const QString beyond = text.startsWith(QStringLiteral("> ")) ? box->format(box->MaxValue())
                               : text.startsWith(QStringLiteral("< ")) ? box->format(box->MinValue())
                                                                      : QString();
        if (!beyond.isEmpty()) {
            if (!box->ShowsBeyondLimits() || text.mid(2) != beyond)
                return QStringLiteral("%1 shows '%2'").arg(name, text);
            if (box->Value() != (text.startsWith(u'>') ? box->MaxValue() : box->MinValue()))
                return QStringLiteral("%1 shows '%2' for %3").arg(name, text).arg(box->Value());
            continue;
        }
        if (box->widget()->hasFocus() && !box->ReadOnly()) {
            if (!box->acceptable(text))
                return QStringLiteral("%1 shows '%2' while typed into").arg(name, text);
            continue;
        }
        // The far point in the lens plane asks for a lens of unlimited power.
        if (box == f.ed_S_ && text == QStringLiteral("\u221E"))
            continue;
        const int decimals = box->NumberMode() == TNumberBox::Mode::nbmInteger ? 0 : box->Decimal();
        const QRegularExpression format(decimals == 0 ? integer.pattern()
                                                      : QStringLiteral("^-?[0-9]+,[0-9]{%1}$").arg(decimals));
        if (!format.match(text).hasMatch())
            return QStringLiteral("%1 shows '%2', not a number with %3 decimals").arg(name, text).arg(decimals);
        if (text != box->format(box->Value()))
            return QStringLiteral("%1 shows '%2' but holds %3").arg(name, text).arg(box->Value(), 0, 'g', 17);
        const bool limited = !(box->MinValue() == 0 && box->MaxValue() == 0);
        if (limited && (box->Value() < box->MinValue() || box->Value() > box->MaxValue()))
            return QStringLiteral("%1 holds %2, beyond its limits %3 … %4")
                .arg(name)
                .arg(box->Value())
                .arg(box->MinValue())
                .arg(box->MaxValue());
    }
    return {};
}

// Watches one window through a sequence and checks it after every action.
class Checker {
public:
    explicit Checker(TFormDidi &f) : f_(f), pristine_(picture(f))
    {
        startLeftOfR_ = layout::find("lab_R_M")->left * layout::kLayoutFactor;
        startLeftOfF_ = layout::find("lab_F_")->left * layout::kLayoutFactor;
        QObject::connect(random_user::sliderOf(f.tb_R_Myo), &QSlider::valueChanged, [this] { ++myopiaMoves_; });
        QObject::connect(random_user::sliderOf(f.tb_R_Hyp), &QSlider::valueChanged, [this] { ++hyperopiaMoves_; });
    }

    // The action just taken: a box keeps what the user typed into it until the
    // program writes it again (a far-point distance reached with the Tab key is
    // not taken by the update, and stays as typed).
    void saw(const Action &a)
    {
        const int hints = int(hints_.shown.size());
        hints_.shown.clear();
        if (a.kind != random_user::Kind::TypeInBox)
            return;
        if (auto *box = dynamic_cast<TNumberBox *>(f_.FindControl(a.target))) {
            typedValues_.insert(a.target, box->Value());
            typingProblem_ = typedValueProblem(*box, a, hints);
        }
    }

    // A typed and applied value equals the number typed (within the box's decimals)
    // or is held at the box's limit, or the box refused a key and showed its hint:
    // never another magnitude without a word.
    QString typedValueProblem(const TNumberBox &box, const Action &a, int hints) const
    {
        const random_user::Typing &t = random_user::lastTyping();
        if (!t.typed || box.ReadOnly() || !box.widget()->isVisible())
            return {};
        if (t.unchangedKeys > hints)
            return QStringLiteral("%1: '%2' typed, %3 keys refused without the box's hint")
                .arg(box.Name, a.text)
                .arg(t.unchangedKeys);
        // Boxes whose Enter uses the number as it is (the others' handlers change it on
        // purpose: the addition below 0.5 goes, a far limit takes its minus sign, a far
        // point distance may be refused with a message).
        static const QStringList plain = {QStringLiteral("ed_e"), QStringLiteral("ed_Achse"), QStringLiteral("ed_sph"),
                                          QStringLiteral("ed_cyl"), QStringLiteral("ed_ar_dpt")};
        if (a.finish != random_user::Finish::Enter || !plain.contains(box.Name))
            return {};
        // The far-point refraction is read once the box has been clicked for an entry;
        // reached by the Tab key it gives way to the far point in use.
        if (&box == f_.ed_ar_dpt && a.byTab)
            return {};
        double typed = 0;
        if (!TNumberBox::parse(t.entry, typed))
            return {};
        const double held = std::clamp(typed, box.MinValue(), box.MaxValue());
        if (box.Text() != box.format(held))
            return QStringLiteral("%1: '%2' typed and applied, the box shows %3").arg(box.Name, t.entry, box.Text());
        if (held != typed && hints == 0)
            return QStringLiteral("%1: '%2' held at %3 without the box's hint").arg(box.Name, t.entry, box.Text());
        return {};
    }

    // Empty when everything holds, else what does not.
    QString check()
    {
        QWidget *focus = QApplication::focusWidget();
        QString problem = checkAll();
        if (problem.isEmpty() && QApplication::focusWidget() != focus)
            problem = QStringLiteral("checking the picture moved the focus");
        return problem;
    }

private:
    QString checkAll()
    {
        if (QString boxes = checkBoxes(f_); !boxes.isEmpty())
            return boxes;
        if (!typingProblem_.isEmpty())
            return typingProblem_;
        if (!flagsMatchPicture(f_, pristine_))
            return QStringLiteral("the picture does not hold exactly the figures whose flags are set");
        if (f_.rb_ohneStrahl->Checked() && picture(f_) != pristine_)
            return QStringLiteral("\"ohne Strahlen\" but the picture is not the eye alone");
        const int kindsDrawn = f_.ist_sc_gezeichnet + f_.ist_cc_gezeichnet + f_.ist_lesebrille_gezeichnet
                               + f_.ist_bifo_gezeichnet + f_.ist_trifo_gezeichnet + f_.ist_gleiter_gezeichnet
                               + f_.ist_raum_gezeichnet;
        if (kindsDrawn > 1)
            return QStringLiteral("range bars of %1 kinds of spectacles on the picture at once").arg(kindsDrawn);
        if (!f_.ist_Didi_an && kindsDrawn > 0)
            return QStringLiteral("range bars on the eye view outside the accommodation mode");
        // The focal length shown is that of the power shown.
        if (std::abs(f_.ed_f_->Value() - 1336 / f_.ed_D->Value()) > 1e-9)
            return QStringLiteral("f' %1 mm does not belong to D %2 dpt").arg(f_.ed_f_->Text(), f_.ed_D->Text());
        if (QString m = checkMarkers(); !m.isEmpty())
            return m;
        // The checked refraction button agrees with the sign of AR and only its controls show.
        if (QString r = refractionDisagreement(f_, typedValues_); !r.isEmpty())
            return r;
        if (QString r = checkRangePage(); !r.isEmpty())
            return r;
        // The tabs on the screen are the tabs in the accessibility tree.
        if (QString t = accessibleTabsDisagreement(f_.PageControl_akkogebiete); !t.isEmpty())
            return t;
        return checkRaysFollowMarkers();
    }

    // Every number on the visible range page belongs to the prescription in the
    // boxes, once that prescription is the one last computed (an entry typed and
    // not yet applied with Enter or the update button may differ from the page).
    QString checkRangePage()
    {
        const TFormDidi &f = f_;
        if (!f.ist_Didi_an)
            return {};
        const double sph = f.ed_sph->Value(), cyl = f.ed_cyl->Value(), achse = f.ed_Achse->Value(),
                     add = f.ed_add->Value(), dAmax = f.DAmax, aEmax = f.aEmax;
        const bool applied = f.sph == sph && f.cyl == cyl && f.achse == achse && f.add == add
                             && f.apccF == -1 / dAmax && (add <= 0 || f.arccN == -1 / add);
        if (!applied)
            return {};
        const double hs2 = std::nearbyint((sph + cyl) * 1e6) / 1e6;
        const double hs1 = std::min(sph, hs2), hsMax = std::max(sph, hs2);
        const QHash<QString, double> expected = {
            {QStringLiteral("ed_HS1"), hs1},
            {QStringLiteral("ed_HS2"), hsMax},
            {QStringLiteral("ed_arHS1"), 1 / hs1},
            {QStringLiteral("ed_arHS2"), 1 / hsMax},
            {QStringLiteral("ed_aPHS1"), 1 / (hs1 - dAmax)},
            {QStringLiteral("ed_aPHS2"), 1 / (hsMax - dAmax)},
            {QStringLiteral("ed_apcc"), -1 / dAmax},
            {QStringLiteral("ed_arccN_Lesebrille"), -1 / add},
            {QStringLiteral("ed_apccN_lesebrille"), -1 / (add + dAmax)},
            {QStringLiteral("ed_bi_aPccF"), -1 / dAmax},
            {QStringLiteral("ed_bi_aRccN"), -1 / add},
            {QStringLiteral("ed_bi_apccN"), -1 / (add + dAmax)},
            {QStringLiteral("ed_tri_aPccF"), -1 / dAmax},
            {QStringLiteral("ed_tri_aRccZ"), -1 / (add / 2)},
            {QStringLiteral("ed_tri_aPccZ"), -1 / (add / 2 + dAmax)},
            {QStringLiteral("ed_tri_aRccN"), -1 / add},
            {QStringLiteral("ed_tri_aPccN"), -1 / (add + dAmax)},
            {QStringLiteral("ed_Gl_aPccN"), -1 / (add + dAmax)},
            {QStringLiteral("ed_deg_min"), -1 / (add + dAmax)},
            {QStringLiteral("ed_deg_max"), aEmax},
            {QStringLiteral("ed_deg"), 1 / aEmax + add},
            {QStringLiteral("ed_sph_deg"), sph + add},
            {QStringLiteral("ed_cyl_deg"), cyl},
            {QStringLiteral("ed_achse_deg"), achse},
        };
        QWidget *page = f.PageControl_akkogebiete->tabs()->currentWidget();
        const int index = f.PageControl_akkogebiete->ActivePageIndex();
        // (The tab bar's arrow keys and wheel can reach a hidden tab, a fault of
        // the page control; the numbers of such a page are not checked here.)
        if (!f.PageControl_akkogebiete->tabs()->tabBar()->isTabVisible(index))
            return {};
        if (add == 0 && index >= 3)
            return QStringLiteral("the page of tab %1 shown without an addition").arg(index);
        QStringList names = f.Controls().keys();
        names.sort();
        for (const QString &name : names) {
            auto *box = dynamic_cast<TNumberBox *>(f.FindControl(name));
            if (!box || !box->widget()->isVisible() || !expected.contains(name))
                continue;
            if (!page->isAncestorOf(box->widget()) && name != QLatin1String("ed_HS1") && name != QLatin1String("ed_HS2"))
                continue;
            const double v = expected.value(name);
            const bool limited = !(box->MinValue() == 0 && box->MaxValue() == 0);
            if (box->Text() != box->format(limited ? qBound(box->MinValue(), v, box->MaxValue()) : v))
                return QStringLiteral("%1 shows %2 on the range page, the prescription sph %3 cyl %4 add %5 "
                                      "ΔAmax %6 gives %7")
                    .arg(name, box->Text())
                    .arg(sph)
                    .arg(cyl)
                    .arg(add)
                    .arg(dAmax)
                    .arg(v);
        }
        return {};
    }

    QString checkMarkers()
    {
        const TFormDidi &f = f_;
        const int pMyo = f.tb_R_Myo->Position(), pHyp = f.tb_R_Hyp->Position();
        // Myopia: 20 pixels a step right of the slider's left edge. A typed 0
        // (the far point exactly 0 dpt) puts the marker at the edge itself, where
        // it stays until the slider moves.
        const int oMyo = f.lab_Pkt_R_Myo->Left();
        const int atStep = f.tb_R_Myo->Left() + 20 * pMyo;
        if (oMyo != atStep) {
            const bool atEdge = oMyo == f.tb_R_Myo->Left();
            const bool typedZero = atEdge && f.AR_dpt == 0;
            const bool leftThere = atEdge && edgeSinceMoves_ == myopiaMoves_;
            if (!typedZero && !leftThere)
                return QStringLiteral("myopic far-point marker at %1, slider position %2 puts it at %3 (AR %4)")
                    .arg(oMyo)
                    .arg(pMyo)
                    .arg(atStep)
                    .arg(f.AR_dpt);
            edgeSinceMoves_ = myopiaMoves_;
        } else {
            edgeSinceMoves_ = -1;
        }
        // "R" stands on its marker once it has been placed (the layout starts it beside the mark).
        if (f.lab_R_M->Left() != oMyo && !(myopiaMoves_ == 0 && f.lab_R_M->Left() == startLeftOfR_))
            return QStringLiteral("myopic R at %1, its marker at %2").arg(f.lab_R_M->Left()).arg(oMyo);
        // Hyperopia: 25 pixels a step, from the first move of its slider on.
        if (hyperopiaMoves_ > 0) {
            const int oHyp = f.lab_Pkt_R_Hyp->Left();
            const int hypStep = f.tb_R_Hyp->Left() + 25 * pHyp;
            if (oHyp != hypStep)
                return QStringLiteral("hyperopic far-point marker at %1, slider position %2 puts it at %3")
                    .arg(oHyp)
                    .arg(pHyp)
                    .arg(hypStep);
            if (f.lab_R_H->Left() != oHyp)
                return QStringLiteral("hyperopic R at %1, its marker at %2").arg(f.lab_R_H->Left()).arg(oHyp);
        } else if (f.lab_Pkt_R_Hyp->Visible()) {
            return QStringLiteral("hyperopic far-point marker shown before its slider placed it");
        }
        // F': its letter, its point and PtF_ together, one pixel a step of the
        // slider that placed it last, in front of the retina for myopia and behind
        // it for hyperopia (the hyperopia button 5 pixels nearer than its slider).
        const int x = f.PtF_.X, nh = f.PtNH.X;
        // Until a handler first places it, the letter stays where the layout has it
        // and the point where start-up put it, 3 pixels left of the retina point.
        const bool asStarted = x == nh && f.lab_F_->Left() == startLeftOfF_ && f.lab_pkt_F_->Left() == nh - 3;
        if (!asStarted && (x != f.lab_F_->Left() || f.lab_pkt_F_->Left() != x - 5))
            return QStringLiteral("F' at %1, its letter at %2, its point at %3")
                .arg(x)
                .arg(f.lab_F_->Left())
                .arg(f.lab_pkt_F_->Left());
        if (x < nh - 23 || x > nh + 28)
            return QStringLiteral("F' at %1, beyond the retina point %2 by more than the sliders allow").arg(x).arg(nh);
        if (x != nh - pMyo && x != nh + 28 - pHyp && x != nh + 23 - pHyp)
            return QStringLiteral("F' at %1 fits neither slider (myopia %2, hyperopia %3)").arg(x).arg(pMyo).arg(pHyp);
        return {};
    }

    // A figure on the picture was drawn through the markers as they stand.
    QString checkRaysFollowMarkers()
    {
        const TFormDidi &f = f_;
        if (f.ist_BPstr && f.altPtF_.X != f.PtF_.X)
            return QStringLiteral("focal ray drawn to x %1, F' stands at %2").arg(f.altPtF_.X).arg(f.PtF_.X);
        if (f.ist_FPStr_Myo && f.altPtR_Myo.X != f.lab_Pkt_R_Myo->Left())
            return QStringLiteral("myopic far-point ray from x %1, R stands at %2")
                .arg(f.altPtR_Myo.X)
                .arg(f.lab_Pkt_R_Myo->Left());
        if (f.ist_FPStr_Hyp && f.altPtR_Hyp.X != f.lab_Pkt_R_Hyp->Left())
            return QStringLiteral("hyperopic far-point rays to x %1, R stands at %2")
                .arg(f.altPtR_Hyp.X)
                .arg(f.lab_Pkt_R_Hyp->Left());
        if (f.ist_korr && f.own.correctedRaysDrawn == KorrForm::Myopic && f.altPtR_Myo.X != f.lab_Pkt_R_Myo->Left())
            return QStringLiteral("corrected myopic rays through x %1, R stands at %2")
                .arg(f.altPtR_Myo.X)
                .arg(f.lab_Pkt_R_Myo->Left());
        if (f.ist_korr && f.own.correctedRaysDrawn == KorrForm::Hyperopic && f.altPtR_Hyp.X != f.lab_Pkt_R_Hyp->Left())
            return QStringLiteral("corrected hyperopic rays through x %1, R stands at %2")
                .arg(f.altPtR_Hyp.X)
                .arg(f.lab_Pkt_R_Hyp->Left());
        return {};
    }

    TFormDidi &f_;
    QImage pristine_;
    int startLeftOfR_ = 0;
    int startLeftOfF_ = 0;
    int myopiaMoves_ = 0;
    int edgeSinceMoves_ = -1; // slider moves when a typed 0 last left the marker at the edge
    int hyperopiaMoves_ = 0;
    QHash<QString, double> typedValues_; // box → its value right after the user typed into it
    EntryHintRecorder hints_;            // the hints the boxes showed during the last action
    QString typingProblem_;
};

// The window repaints what the actions changed, as it does between two clicks;
// here every eighth action, which keeps a run short and still takes the
// painting code through the states of every sequence.
void settle(std::size_t step)
{
    if (step % 8 == 7)
        QCoreApplication::processEvents();
}

struct Failure {
    int step = -1; // index of the action after which a check failed
    QString message;
};

// Takes the actions on a fresh window, checking after each; the first failure.
std::optional<Failure> replay(const std::vector<Action> &actions, SequenceLimit &limit, int seed)
{
    SequenceLimit::Run run(limit, seed, "a replay of its failing actions");
    Window w;
    Checker checker(*w);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        random_user::perform(*w, actions[i]);
        checker.saw(actions[i]);
        settle(i);
        if (QString m = checker.check(); !m.isEmpty())
            return Failure{int(i), m};
    }
    return std::nullopt;
}

// Shortens a failing sequence by leaving out chunks of actions while it still
// fails (delta debugging), within a budget of replays.
std::vector<Action> shorten(std::vector<Action> actions, SequenceLimit &limit, int seed)
{
    int budget = 300;
    std::size_t chunks = 2;
    while (actions.size() >= 2 && budget > 0) {
        const std::size_t size = (actions.size() + chunks - 1) / chunks;
        bool removed = false;
        for (std::size_t start = 0; start < actions.size() && budget > 0; start += size) {
            std::vector<Action> rest(actions.begin(), actions.begin() + std::ptrdiff_t(start));
            rest.insert(rest.end(), actions.begin() + std::ptrdiff_t(std::min(actions.size(), start + size)),
                        actions.end());
            --budget;
            if (auto failure = replay(rest, limit, seed)) {
                rest.resize(std::size_t(failure->step) + 1);
                actions = rest;
                chunks = std::max<std::size_t>(chunks - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            if (chunks >= actions.size())
                break;
            chunks = std::min(actions.size(), chunks * 2);
        }
    }
    return actions;
}

QString listed(const std::vector<Action> &actions)
{
    QString out;
    for (std::size_t i = 0; i < actions.size(); ++i)
        out += QStringLiteral("    %1. %2\n").arg(i + 1).arg(actions[i].describe());
    return out;
}

} // namespace

class TestRandom : public QObject {
    Q_OBJECT
public:
    explicit TestRandom(const Options &o) : options_(o), limit_(o.limitOfOneRun()) {}

private Q_SLOTS:
    void sequences_data();
    void sequences();

private:
    Options options_;
    SequenceLimit limit_;
};

void TestRandom::sequences_data()
{
    QTest::addColumn<int>("seed");
    const Options &o = options_;
    for (int s = o.firstSeed; s < o.firstSeed + o.seeds; ++s)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(s))) << s;
}

void TestRandom::sequences()
{
    QFETCH(int, seed);
    const Options &o = options_;
    std::vector<Action> done;
    std::optional<Failure> failure;
    {
        SequenceLimit::Run run(limit_, seed, "the sequence");
        Window w;
        Checker checker(*w);
        random_user::Generator user{quint32(seed)};
        for (int step = 0; step < o.steps && !failure; ++step) {
            const Action a = user.next(*w);
            if (o.trace)
                std::fprintf(stderr, "seed %d step %d: %s\n", seed, step + 1, qPrintable(a.describe()));
            done.push_back(a);
            random_user::perform(*w, a);
            checker.saw(a);
            settle(std::size_t(step));
            if (QString m = checker.check(); !m.isEmpty())
                failure = Failure{step, m};
        }
    }
    if (!failure)
        return;

    // The shortest failing prefix: replayed from a fresh window it fails at its
    // last action at the latest.
    const std::optional<Failure> again = replay(done, limit_, seed);
    QString report = QStringLiteral("seed %1: after action %2 (%3): %4\n")
                         .arg(seed)
                         .arg(failure->step + 1)
                         .arg(done.back().describe(), failure->message);
    if (again) {
        done.resize(std::size_t(again->step) + 1);
        report += QStringLiteral("  shortest failing prefix, %1 actions, replayed on a fresh window: %2\n%3")
                      .arg(done.size())
                      .arg(again->message, listed(done));
        const std::vector<Action> shortened = shorten(done, limit_, seed);
        report += QStringLiteral("  shortened to %1 actions:\n%2").arg(shortened.size()).arg(listed(shortened));
    } else {
        report += QStringLiteral("  the prefix did not fail again on a fresh window:\n%1").arg(listed(done));
    }
    report += QStringLiteral("  replay: tst_random --first-seed %1 --seeds 1 --trace").arg(seed);
    QFAIL(qPrintable(report));
}

int main(int argc, char *argv[])
{
    Options o;
    auto env = [](const char *name, int fallback) {
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
    };
    o.seeds = env("LUMETRA_SEEDS", o.seeds);
    o.firstSeed = env("LUMETRA_FIRST_SEED", o.firstSeed);
    o.steps = env("LUMETRA_STEPS", o.steps);
    o.trace = env("LUMETRA_TRACE", 0) != 0;
    if (qEnvironmentVariableIsSet("LUMETRA_SEQUENCE_LIMIT"))
        o.sequenceLimit = qEnvironmentVariable("LUMETRA_SEQUENCE_LIMIT").toDouble();
    // Our own options come out of the argument list before Qt Test reads it.
    std::vector<char *> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        auto value = [&](int &out) {
            if (i + 1 < argc)
                out = QByteArray(argv[++i]).toInt();
        };
        if (arg == "--seeds")
            value(o.seeds);
        else if (arg == "--first-seed")
            value(o.firstSeed);
        else if (arg == "--steps")
            value(o.steps);
        else if (arg == "--trace")
            o.trace = true;
        else if (arg == "--sequence-limit" && i + 1 < argc)
            o.sequenceLimit = QByteArray(argv[++i]).toDouble();
        else
            rest.push_back(argv[i]);
    }
    // Each run of a sequence has its own limit; Qt Test's limit for the whole
    // test function would end a long run of sequences that are all well.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::numeric_limits<int>::max()));
    int restCount = int(rest.size());
    QApplication app(restCount, rest.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestRandom test(o);
    return QTest::qExec(&test, restCount, rest.data());
}

#include "tst_random.moc"
