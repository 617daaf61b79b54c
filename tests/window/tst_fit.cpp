// SPDX-License-Identifier: GPL-3.0-or-later

// The window fits its screen as at the start whenever the screen's area changes (a browser
// window enlarged, shrunk or turned, a learning platform's frame resized, a screen's
// resolution changed) and when it goes over to another screen (a projector): the factor
// that fits becomes the one "Ursprüngliche Größe" returns to, the zoom keys work on top of
// it, and the situation stays as it was.
//
// On Qt's offscreen platform the program runs on two screens, a laptop's (1366 × 768) and a
// projector's (1920 × 1080) beside it, given to the platform in a file of its own; the change
// of a screen's area is the screen's own announcement of it (QScreen::availableGeometryChanged),
// which is what the toolkit listens to.

#include "test_support.h"

#include "toolkit/form.h"

#include <QDialog>
#include <QFile>
#include <QScreen>
#include <QWindow>

using namespace lumetra;

using namespace toolkit;

namespace {
// The room the program fits on a screen, as main() gives it.
const QSize kRoom(1620, 890);

const QRect kLaptop(0, 0, 1366, 768);
const QRect kProjector(1366, 0, 1920, 1080);

struct ScaleGuard {
    double saved = Scale();
    ~ScaleGuard() { SetScale(saved); }
};

// The window as the program starts it on the primary screen: made at the factor that fits
// the screen, and fitted to it from then on.
struct FittedWindow {
    bool scaled = (SetScale(TForm::FittingZoom(kRoom, QGuiApplication::primaryScreen()->availableGeometry())), true);
    Window window;
    FittedWindow() { window->FitToScreen(kRoom); }
    TFormDidi *operator->() const { return window.form.get(); }
    TFormDidi &operator*() const { return *window.form; }
};

// A situation: myopia on the slider, the ranges of a trifocal prescription (Add 2) on
// their page.
void putInASituation(TFormDidi &f)
{
    clickRadio(f.rb_Myo);
    slideTo(f.tb_R_Myo, 6);
    clickRadio(f.rb_Didi);
    typeInto(f.ed_add, QStringLiteral("2"));
    pressEnter(f.ed_add);
    clickTab(f.PageControl_akkogebiete, 5);
}

// What the user sees of the situation: every box's text, the checked buttons, the page,
// the picture.
struct Situation {
    QStringList texts;
    QImage canvas;
    int page = -1;
    explicit Situation(TFormDidi &f) : canvas(picture(f)), page(f.PageControl_akkogebiete->ActivePageIndex())
    {
        QStringList names = f.Controls().keys();
        names.sort();
        for (const QString &name : names) {
            TControl *c = f.Controls().value(name);
            if (auto *box = dynamic_cast<TNumberBox *>(c))
                texts << name + QLatin1Char('=') + box->Text();
            else if (auto *radio = dynamic_cast<TRadioButton *>(c))
                texts << name + QLatin1Char('=') + QString::number(radio->Checked());
            else if (auto *check = dynamic_cast<TCheckBox *>(c))
                texts << name + QLatin1Char('=') + QString::number(check->Checked());
        }
    }
    bool operator==(const Situation &o) const { return texts == o.texts && canvas == o.canvas && page == o.page; }
};

// The first control whose place on the screen differs between two windows of the same
// layout, with both places; empty when none does. Hidden controls and the range pages
// (placed by their page control when shown) are left out. A caption grows to its text,
// and one that the program moves keeps its box until the window is laid out anew: its
// place may differ by a pixel or two.
QString differingPlace(const TFormDidi &a, const TFormDidi &b)
{
    if (a.widget()->size() != b.widget()->size())
        return QStringLiteral("the window: %1x%2 and %3x%4")
            .arg(a.widget()->width())
            .arg(a.widget()->height())
            .arg(b.widget()->width())
            .arg(b.widget()->height());
    for (auto it = a.Controls().cbegin(); it != a.Controls().cend(); ++it) {
        const QWidget *wa = it.value()->widget(), *wb = b.Controls().value(it.key())->widget();
        if (dynamic_cast<const TTabSheet *>(it.value()) || (!wa->isVisible() && !wb->isVisible()))
            continue;
        const QRect ga = wa->geometry(), gb = wb->geometry();
        const bool caption = dynamic_cast<const TLabel *>(it.value()) != nullptr;
        const int slack = caption ? 2 : 0;
        const bool same = std::abs(ga.left() - gb.left()) <= slack && std::abs(ga.top() - gb.top()) <= slack
                          && std::abs(ga.right() - gb.right()) <= slack && std::abs(ga.bottom() - gb.bottom()) <= slack
                          && wa->font().pixelSize() == wb->font().pixelSize() && wa->isVisible() == wb->isVisible();
        if (!same)
            return QStringLiteral("%1: %2,%3 %4x%5 px%6 and %7,%8 %9x%10 px%11")
                .arg(it.key())
                .arg(ga.x())
                .arg(ga.y())
                .arg(ga.width())
                .arg(ga.height())
                .arg(wa->font().pixelSize())
                .arg(gb.x())
                .arg(gb.y())
                .arg(gb.width())
                .arg(gb.height())
                .arg(wb->font().pixelSize());
    }
    return QString();
}

// The window's screen announces a new area, as a browser's page does when the browser
// window is resized; the window refits as the events of the change have arrived.
void announceArea(TFormDidi &f, const QRect &area)
{
    Q_EMIT f.widget()->screen()->availableGeometryChanged(area);
    QCoreApplication::processEvents();
}

bool fitsOn(const QWidget *w, const QRect &area)
{
    return area.contains(w->frameGeometry());
}
} // namespace

class TestFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fittingZoomIsTheStartsFit_data();
    void fittingZoomIsTheStartsFit();
    void areaChangedRefitsKeepingTheSituation_data();
    void areaChangedRefitsKeepingTheSituation();
    void zoomWorksOnTopOfTheNewFit();
    void zoomOfTheUsersStaysWhileTheFitStays();
    void windowsStayOnTheShrunkArea();
    void anotherScreenRefits();
};

// The factor of the start: at most 100 %, else the smaller of width and height decides.
void TestFit::fittingZoomIsTheStartsFit_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("zoom");
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 1366 / 1620.0;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.0;
    QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 1.0;
    QTest::newRow("768 x 1024, a tablet upright") << QSize(768, 1024) << 768 / 1620.0;
    QTest::newRow("1024 x 768, the tablet turned") << QSize(1024, 768) << 1024 / 1620.0;
    QTest::newRow("1620 x 700, wide and low") << QSize(1620, 700) << 700 / 890.0;
    QTest::newRow("a frame of 1024 x 600") << QSize(1024, 600) << 1024 / 1620.0;
}

void TestFit::fittingZoomIsTheStartsFit()
{
    QFETCH(QSize, area);
    QFETCH(double, zoom);
    QCOMPARE(TForm::FittingZoom(kRoom, QRect(QPoint(0, 0), area)), zoom);
}

void TestFit::areaChangedRefitsKeepingTheSituation_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("enlarged to 1920 x 1080") << QRect(0, 0, 1920, 1080);
    QTest::newRow("shrunk to 1024 x 600") << QRect(0, 0, 1024, 600);
    QTest::newRow("a tablet upright, 768 x 1024") << QRect(0, 0, 768, 1024);
}

// The area changed: the window takes the factor that fits it, is laid out as a window made
// at that factor in the same situation, and keeps the situation; back on the first area it
// is as it was.
void TestFit::areaChangedRefitsKeepingTheSituation()
{
    QFETCH(QRect, area);
    ScaleGuard guard;
    FittedWindow w;
    const double first = Scale();
    QCOMPARE(w->FittedZoom(), TForm::FittingZoom(kRoom, w->widget()->screen()->availableGeometry()));
    putInASituation(*w);
    const Situation before(*w);
    const QSize sizeBefore = w->widget()->size();

    announceArea(*w, area);
    const double fit = TForm::FittingZoom(kRoom, area);
    QCOMPARE(w->Zoom(), fit);
    QCOMPARE(w->FittedZoom(), fit);
    QVERIFY(Situation(*w) == before);
    QVERIFY2(fitsOn(w->widget(), area), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(w->widget()->frameGeometry().x())
                                                       .arg(w->widget()->frameGeometry().y())
                                                       .arg(w->widget()->frameGeometry().width())
                                                       .arg(w->widget()->frameGeometry().height())));
    QCOMPARE(w->OuterHeight(), 850);

    // Laid out as a window started at that factor, in the same situation.
    {
        SetScale(fit);
        Window fresh;
        putInASituation(*fresh);
        QVERIFY(Situation(*fresh) == before);
        const QString differing = differingPlace(*w, *fresh);
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
        SetScale(fit);
    }

    announceArea(*w, w->widget()->screen()->availableGeometry());
    QCOMPARE(w->Zoom(), first);
    QCOMPARE(w->widget()->size(), sizeBefore);
    QVERIFY(Situation(*w) == before);
}

// After a change the zoom keys work from the new fit, and "Ursprüngliche Größe" returns to it.
void TestFit::zoomWorksOnTopOfTheNewFit()
{
    ScaleGuard guard;
    FittedWindow w;
    putInASituation(*w);
    const Situation before(*w);
    announceArea(*w, QRect(0, 0, 1920, 1080));
    QCOMPARE(w->Zoom(), 1.0);
    const QSize fitted = w->widget()->size();
    w->ZoomIn();
    QCOMPARE(w->Zoom(), 1.1);
    w->ZoomReset();
    QCOMPARE(w->Zoom(), 1.0);
    QCOMPARE(w->widget()->size(), fitted);

    announceArea(*w, QRect(0, 0, 1366, 768));
    const double fit = 1366 / 1620.0;
    QCOMPARE(w->FittedZoom(), fit);
    w->ZoomOut();
    QCOMPARE(w->Zoom(), 0.8);
    w->ZoomIn();
    QCOMPARE(w->Zoom(), 0.9);
    w->ZoomReset();
    QCOMPARE(w->Zoom(), fit);
    QVERIFY(Situation(*w) == before);
}

// A zoom the user chose stays while the fit stays (a screen larger still), and gives way to
// the new fit when the fit changes.
void TestFit::zoomOfTheUsersStaysWhileTheFitStays()
{
    ScaleGuard guard;
    FittedWindow w;
    announceArea(*w, QRect(0, 0, 1920, 1080));
    w->ZoomOut();
    QCOMPARE(w->Zoom(), 0.9);
    announceArea(*w, QRect(0, 0, 2560, 1440));
    QCOMPARE(w->Zoom(), 0.9);
    QCOMPARE(w->FittedZoom(), 1.0);
    announceArea(*w, QRect(0, 0, 1366, 768));
    QCOMPARE(w->Zoom(), 1366 / 1620.0);
}

// Shrunk, the area still holds the window whole and the program's other windows stay open,
// moved onto it where they would reach past it.
void TestFit::windowsStayOnTheShrunkArea()
{
    ScaleGuard guard;
    FittedWindow w;
    const QRect large(0, 0, 1920, 1080), small(0, 0, 1024, 600);
    announceArea(*w, large);
    w->widget()->move(100, 50);
    // Near the bottom right of the laptop's screen (further right it would be on the
    // projector's).
    QDialog other(w->widget());
    other.resize(400, 300);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.move(900, 420);
    QTRY_VERIFY(fitsOn(&other, large) && !fitsOn(&other, small));

    announceArea(*w, small);
    QVERIFY(other.isVisible());
    QVERIFY2(fitsOn(w->widget(), small), qPrintable(QStringLiteral("window at %1,%2")
                                                        .arg(w->widget()->frameGeometry().x())
                                                        .arg(w->widget()->frameGeometry().y())));
    QVERIFY2(fitsOn(&other, small), qPrintable(QStringLiteral("dialog at %1,%2")
                                                   .arg(other.frameGeometry().x())
                                                   .arg(other.frameGeometry().y())));
}

// The window moved to the projector fits it, and back on the laptop the laptop.
void TestFit::anotherScreenRefits()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("one screen only (not on the offscreen platform with the laptop and the projector)");
    ScaleGuard guard;
    FittedWindow w;
    QScreen *laptop = QGuiApplication::primaryScreen();
    QScreen *projector = screens.at(screens.at(0) == laptop ? 1 : 0);
    QCOMPARE(laptop->availableGeometry(), kLaptop);
    QCOMPARE(projector->availableGeometry(), kProjector);
    putInASituation(*w);
    const Situation before(*w);
    QCOMPARE(w->Zoom(), 1366 / 1620.0);

    w->widget()->windowHandle()->setScreen(projector);
    w->widget()->move(kProjector.topLeft() + QPoint(100, 100));
    QTRY_COMPARE(w->Zoom(), 1.0);
    QVERIFY(Situation(*w) == before);
    QVERIFY(fitsOn(w->widget(), kProjector));

    w->widget()->windowHandle()->setScreen(laptop);
    w->widget()->move(kLaptop.topLeft());
    QTRY_COMPARE(w->Zoom(), 1366 / 1620.0);
    QTRY_VERIFY(fitsOn(w->widget(), kLaptop));
    QVERIFY(Situation(*w) == before);
    // The projector's area changed while the window is on the laptop: nothing to fit.
    Q_EMIT projector->availableGeometryChanged(QRect(kProjector.topLeft(), QSize(1024, 768)));
    QCoreApplication::processEvents();
    QCOMPARE(w->Zoom(), 1366 / 1620.0);
}

// The laptop and the projector as the offscreen platform's screens, where the tests run on it.
int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // The platform's options are separated by colons: the file is named relative to the
    // working folder, which a drive letter (Windows) can keep it from being.
    const QString config = QDir::current().relativeFilePath(folder.filePath(QStringLiteral("screens.json")));
    if (platform == "offscreen" && folder.isValid() && !config.contains(QLatin1Char(':'))) {
        QFile file(folder.filePath(QStringLiteral("screens.json")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral(R"({"screens": [
  {"name": "laptop", "x": %1, "y": %2, "width": %3, "height": %4},
  {"name": "projector", "x": %5, "y": %6, "width": %7, "height": %8}]})")
                           .arg(kLaptop.x())
                           .arg(kLaptop.y())
                           .arg(kLaptop.width())
                           .arg(kLaptop.height())
                           .arg(kProjector.x())
                           .arg(kProjector.y())
                           .arg(kProjector.width())
                           .arg(kProjector.height())
                           .toUtf8());
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    TestFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fit.moc"
