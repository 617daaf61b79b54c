// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the window answers a user, and what it costs to start.
//
// Actions: each kind of user action, given as a user gives it (mouse click or
// key), timed until the window has repainted what changed; the median and the
// 99th percentile of many repetitions.
// Start-up: the window constructed (the create handler runs in it), shown and
// painted once, against a bare Qt window of the same widgets at the same places
// without anything of the program; both in the same run, alternately.
// Peak memory: two child processes, one with the window and one with the bare
// window, each shown and painted, report their peak resident size.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "test_support.h"

#include "window/layout.h"
#include "layout_widgets.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace lumetra;

using namespace toolkit;

namespace {

using Clock = std::chrono::steady_clock;

// Repaints what the last action changed, as the event loop does before the next one.
void repaintNow()
{
    QCoreApplication::processEvents();
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto i = std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// Times `action` once per iteration, repaint included, and reports the median
// and the 99th percentile in microseconds.
template <typename Action>
void timeActions(benchmark::State &state, Action action)
{
    std::vector<double> micros;
    micros.reserve(std::size_t(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        action(i++);
        repaintNow();
        const std::chrono::duration<double> took = Clock::now() - t0;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
}

// Myopia with far-point rays: one step of the slider by key, back and forth
// between positions 8 and 9, the rays taken off and drawn from the new R.
void BM_SliderStepWithFarPointRays(benchmark::State &state)
{
    Window w;
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_FPstrahl);
    slideTo(w->tb_R_Myo, 8);
    repaintNow();
    timeActions(state, [&](int i) { QTest::keyClick(w->tb_R_Myo->widget(), i % 2 ? Qt::Key_Left : Qt::Key_Right); });
}

// A click on a display-mode button: the figures of one mode off, the next on.
void BM_ModeSwitch(benchmark::State &state)
{
    Window w;
    clickRadio(w->rb_Myo);
    slideTo(w->tb_R_Myo, 8);
    TRadioButton *modes[] = {w->rb_APstrahl, w->rb_FPstrahl, w->rb_Korr, w->rb_ohneStrahl};
    repaintNow();
    timeActions(state, [&](int i) { clickRadio(modes[i % 4]); });
}

// A click on a page of the range panel: the ranges recomputed, the bars of the
// old page erased and those of the new one drawn.
void BM_PageSwitchWithBars(benchmark::State &state)
{
    Window w;
    clickRadio(w->rb_Didi);
    for (auto [box, text] : {std::pair{w->ed_sph, "-2"}, std::pair{w->ed_cyl, "-1,5"}, std::pair{w->ed_add, "2"}}) {
        typeInto(box, QString::fromLatin1(text));
        pressEnter(box);
    }
    const int pages[] = {1, 5, 2, 7, 4, 6, 3};
    repaintNow();
    timeActions(state, [&](int i) { clickTab(w->PageControl_akkogebiete, pages[i % 7]); });
}

// A far point typed and applied: click into the box, type, Enter; the eye data,
// the slider, the markers and the far-point rays follow.
void BM_TypedFarPointApplied(benchmark::State &state)
{
    Window w;
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_FPstrahl);
    const char *values[] = {"-2,5", "-3,2", "-7", "-1,25"};
    repaintNow();
    timeActions(state, [&](int i) {
        typeInto(w->ed_ar_dpt, QString::fromLatin1(values[i % 4]));
        pressEnter(w->ed_ar_dpt);
    });
}

// ---- start-up and memory against a bare window

// The same widgets as the window in a window of its size.
std::unique_ptr<QWidget> bareWindow()
{
    auto top = std::make_unique<QWidget>();
    top->resize(804 * layout::kLayoutFactor, 615 * layout::kLayoutFactor);
    addLayoutWidgets(top.get());
    return top;
}

// Shown and painted once, as the first frame on the screen.
void firstPaint(QWidget *w)
{
    w->show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(w->grab());
}

// For comparison: the same page switch on the bare window, where Qt only shows
// the other page of the range panel and paints it, with nothing computed or drawn.
void BM_BarePageSwitch(benchmark::State &state)
{
    auto w = bareWindow();
    auto *panel = w->findChild<QTabWidget *>();
    for (QWidget *p = panel; p && p != w.get(); p = p->parentWidget())
        p->show();
    w->show();
    QCoreApplication::processEvents();
    const int pages[] = {1, 5, 2, 7, 4, 6, 3};
    timeActions(state, [&](int i) {
        QTabBar *bar = panel->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pages[i % 7]).center());
    });
}

void BM_StartUp(benchmark::State &state)
{
    MessageRecorder messages;
    std::vector<double> lumetra, bare;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            Program form;
            form.Show();
            firstPaint(form.widget());
            lumetra.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        QCoreApplication::processEvents();
        t0 = Clock::now();
        {
            auto w = bareWindow();
            firstPaint(w.get());
            bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        QCoreApplication::processEvents();
        state.SetIterationTime(lumetra.back() / 1000);
    }
    const double l = percentile(lumetra, 0.5), b = percentile(bare, 0.5);
    state.counters["lumetra_ms"] = l;
    state.counters["bare_ms"] = b;
    state.counters["ratio"] = l / b;
}

// A child process that shows one window: its peak resident size and its
// resident size once the window is painted, in KiB.
std::pair<double, double> childMemoryKiB(const char *which)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak-memory"), QLatin1String(which)});
    child.waitForFinished(60000);
    const QList<QByteArray> numbers = child.readAllStandardOutput().simplified().split(' ');
    if (numbers.size() != 2)
        return {0, 0};
    return {numbers[0].toDouble(), numbers[1].toDouble()};
}

void BM_PeakMemory(benchmark::State &state)
{
    std::vector<double> lumetraPeak, barePeak, lumetraNow, bareNow;
    for (auto _ : state) {
        const auto [lp, ln] = childMemoryKiB("lumetra");
        const auto [bp, bn] = childMemoryKiB("bare");
        lumetraPeak.push_back(lp);
        lumetraNow.push_back(ln);
        barePeak.push_back(bp);
        bareNow.push_back(bn);
    }
    const double lp = percentile(lumetraPeak, 0.5), bp = percentile(barePeak, 0.5);
    const double ln = percentile(lumetraNow, 0.5), bn = percentile(bareNow, 0.5);
    state.counters["lumetra_peak_KiB"] = lp;
    state.counters["bare_peak_KiB"] = bp;
    state.counters["peak_ratio"] = lp / bp;
    state.counters["lumetra_resident_KiB"] = ln;
    state.counters["bare_resident_KiB"] = bn;
    state.counters["resident_ratio"] = ln / bn;
}

// Resident size now, in KiB.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The child: one window shown and painted, then its peak and present resident size.
int reportPeakMemory(const QString &which)
{
    MessageRecorder messages;
    std::unique_ptr<Program> form;
    std::unique_ptr<QWidget> bare;
    if (which == QLatin1String("lumetra")) {
        form = std::make_unique<Program>();
        form->Show();
        firstPaint(form->widget());
    } else {
        bare = bareWindow();
        firstPaint(bare.get());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld %ld\n", usage.ru_maxrss, residentKiB());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--peak-memory")
        return reportPeakMemory(QString::fromLatin1(argv[2]));
    // Repetitions of each action (LUMETRA_BENCH_ACTIONS, default 4000): fewer for
    // a run under a profiler.
    const int actions = qEnvironmentVariableIsSet("LUMETRA_BENCH_ACTIONS")
                            ? qEnvironmentVariableIntValue("LUMETRA_BENCH_ACTIONS") : 4000;
    using Bench = void (*)(benchmark::State &);
    const std::pair<const char *, Bench> perAction[] = {
        {"SliderStepWithFarPointRays", BM_SliderStepWithFarPointRays},
        {"ModeSwitch", BM_ModeSwitch},
        {"PageSwitchWithBars", BM_PageSwitchWithBars},
        {"TypedFarPointApplied", BM_TypedFarPointApplied},
        {"BareWindowPageSwitch", BM_BarePageSwitch},
    };
    for (auto [name, fn] : perAction)
        benchmark::RegisterBenchmark(name, fn)->UseManualTime()->Iterations(actions)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StartUp", BM_StartUp)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PeakMemory", BM_PeakMemory)->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
