// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit rules the program relies on: nested handlers, radio groups,
// clamping sliders and number boxes, page controls, and a not-XOR canvas.

#include "accessible_tabs.h"
#include "test_support.h"

#include "toolkit/form.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QScopeGuard>
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QFontInfo>
#include <QRawFont>
#include <QTabBar>
#include <QMenu>
#include <QTabWidget>
#include <QWheelEvent>
#include <array>
#include <limits>

using namespace lumetra;

using namespace toolkit;

namespace {
// A top-level window with a few controls for one test.
struct Bench {
    TForm form;
    TPanel *panel;
    Bench() : panel(new TPanel(&form))
    {
        form.SetClientSize(800, 400);
        panel->SetBounds(0, 0, 800, 200);
    }
    void show()
    {
        form.Show();
        [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(form.widget());
        // Focus moves between boxes only in the active window.
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(form.widget());
    }
};

QImage surface(int w = 200, int h = 120)
{
    TCanvas cv(w, h);
    cv.Brush.Color = clBtnFace;
    cv.FloodFill(1, 1, clBlack);
    return cv.image();
}
} // namespace

class TestToolkit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsGoWithTheirWindow();
    void floodFillReachesAroundBorders();
    void radioCheckedInCodeClearsSiblingsAndRunsHandlerNested();
    void radioUserClick();
    void checkBoxEveryWayRunsItsHandler_data();
    void checkBoxEveryWayRunsItsHandler();
    void trackBarClampsAndRaisesChangeOnEveryChange();
    void trackBarNestedSetInsideHandler();
    void numberBoxCodeValueClampsAndFormats_data();
    void numberBoxCodeValueClampsAndFormats();
    void numberBoxChangeOnlyWhenTextChanges();
    void numberBoxTypingIsUnclampedUntilEnter();
    void numberBoxExitHandlerRunsBeforeClamp();
    void numberBoxKeyPressCanDiscard();
    void numberBoxAcceptsOnlyNumbers_data();
    void numberBoxAcceptsOnlyNumbers();
    void numberBoxNegativeRed();
    void numberBoxTakesWhatWasTypedOrRefusesIt_data();
    void numberBoxTakesWhatWasTypedOrRefusesIt();
    void numberBoxShowsWhatItTakes();
    void pageControlCodeChangesRaiseNoEvent();
    void pageControlHidingActiveTab();
    void pageControlTabsInTheAccessibilityTree();
    void pageControlKeysAndWheelSkipHiddenTabs();
    void canvasNotXorTwiceRestores_data();
    void canvasNotXorTwiceRestores();
    void canvasLineToExcludesEndPixel();
    void canvasArcTwiceRestores();
    void canvasTextTwiceRestores();
    void canvasFloodFillStopsAtBorder();
    void canvasDrawnBeforeItIsShownKeepsEveryStep();
    void gapCaptionKeepsItsBoxClear_data();
    void gapCaptionKeepsItsBoxClear();
    void focusByCodeSelectsTheText();
    void numberBoxReadWholeByAScreenReader_data();
    void numberBoxReadWholeByAScreenReader();
    void menuEntriesReadWithStateAndKeys();
    void messageGoesThroughPresenter();
    void windowFontTravelsWithTheProgram_data();
    void windowFontTravelsWithTheProgram();
};

void TestToolkit::radioCheckedInCodeClearsSiblingsAndRunsHandlerNested()
{
    Bench b;
    auto *r1 = new TRadioButton(b.panel), *r2 = new TRadioButton(b.panel);
    auto *other = new TRadioButton(&b.form); // another parent: another group
    other->InitChecked(true);
    r1->InitChecked(true);
    QStringList log;
    r1->OnClick = [&] { log << "r1"; };
    r2->OnClick = [&] {
        log << QStringLiteral("r2 sees r1=%1").arg(r1->Checked());
        r1->SetChecked(true); // nested: checks r1 again from inside r2's handler
        log << "r2 end";
    };
    r2->SetChecked(true);
    log << "after";
    QCOMPARE(log, QStringList({"r2 sees r1=0", "r1", "r2 end", "after"}));
    QVERIFY(r1->Checked());
    QVERIFY(!r2->Checked());
    QVERIFY(other->Checked());

    log.clear();
    r1->SetChecked(true); // already checked: nothing
    QVERIFY(log.isEmpty());
    r1->SetChecked(false); // unchecking only clears
    QVERIFY(log.isEmpty());
    QVERIFY(!r1->Checked() && !r2->Checked());
}

void TestToolkit::radioUserClick()
{
    Bench b;
    auto *r1 = new TRadioButton(b.panel), *r2 = new TRadioButton(b.panel);
    r1->SetBounds(10, 10, 200, 34);
    r2->SetBounds(10, 60, 200, 34);
    r1->SetCaption("eins");
    r2->SetCaption("zwei");
    r1->InitChecked(true);
    int clicks1 = 0, clicks2 = 0;
    r1->OnClick = [&] { ++clicks1; };
    r2->OnClick = [&] { ++clicks2; };
    b.show();
    clickRadio(r1); // checked already: nothing
    QCOMPARE(clicks1, 0);
    QVERIFY(r1->Checked());
    clickRadio(r2);
    QCOMPARE(clicks2, 1);
    QVERIFY(r2->Checked());
    QVERIFY(!r1->Checked());
    QVERIFY(!static_cast<QAbstractButton *>(r1->widget())->isChecked());
    clickRadio(r2);
    QCOMPARE(clicks2, 1);
    QVERIFY(r2->Checked());
}

void TestToolkit::trackBarClampsAndRaisesChangeOnEveryChange()
{
    Bench b;
    auto *tb = new TTrackBar(b.panel);
    tb->SetBounds(0, 0, 300, 48);
    tb->SetMax(23);
    QList<int> seen;
    tb->OnChange = [&] { seen << tb->Position(); };
    tb->SetPosition(5);
    tb->SetPosition(5); // no change, no event
    tb->SetPosition(99);
    tb->SetPosition(-3);
    QCOMPARE(seen, QList<int>({5, 23, 0}));
    b.show();
    slideTo(tb, 2); // by the user
    QCOMPARE(seen, QList<int>({5, 23, 0, 1, 2}));
}

void TestToolkit::trackBarNestedSetInsideHandler()
{
    Bench b;
    auto *tb = new TTrackBar(b.panel);
    tb->SetMax(23);
    QStringList log;
    tb->OnChange = [&] {
        const int p = tb->Position();
        log << QStringLiteral("in %1").arg(p);
        if (p > 1)
            tb->SetPosition(1); // the nested handler runs before this returns
        log << QStringLiteral("out %1 reads %2").arg(p).arg(tb->Position());
    };
    tb->SetPosition(5);
    QCOMPARE(log, QStringList({"in 5", "in 1", "out 1 reads 1", "out 5 reads 1"}));
}

void TestToolkit::numberBoxCodeValueClampsAndFormats_data()
{
    QTest::addColumn<bool>("isFloat");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minV");
    QTest::addColumn<double>("maxV");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("float 2") << true << 2 << -20.0 << 20.0 << 59.744 << 20.0 << "20,00";
    QTest::newRow("float in range") << true << 2 << -20.0 << 20.0 << -2.5 << -2.5 << "-2,50";
    QTest::newRow("3 decimals") << true << 3 << -99.0 << 0.0 << -0.5 << -0.5 << "-0,500";
    QTest::newRow("1 decimal") << true << 1 << -9999.0 << 1000.0 << -400.0 << -400.0 << "-400,0";
    QTest::newRow("both 0: no limit") << true << 2 << 0.0 << 0.0 << 1234.567 << 1234.567 << "1234,57";
    QTest::newRow("below min") << true << 2 << 1.0 << 4.0 << 0.0 << 1.0 << "1,00";
    QTest::newRow("integer") << false << 0 << 0.0 << 90.0 << 45.4 << 45.4 << "45";
    QTest::newRow("integer clamp") << false << 0 << 0.0 << 90.0 << 180.0 << 90.0 << "90";
    QTest::newRow("no minus zero") << true << 2 << -20.0 << 20.0 << -0.00001 << -0.00001 << "0,00";
    QTest::newRow("max below zero") << true << 2 << -4.0 << -1.0 << 3.0 << -1.0 << "-1,00";
}

void TestToolkit::numberBoxCodeValueClampsAndFormats()
{
    QFETCH(bool, isFloat);
    QFETCH(int, decimals);
    QFETCH(double, minV);
    QFETCH(double, maxV);
    QFETCH(double, set);
    QFETCH(double, value);
    QFETCH(QString, text);
    Bench b;
    auto *nb = new TNumberBox(b.panel);
    nb->SetMode(isFloat ? TNumberBox::Mode::nbmFloat : TNumberBox::Mode::nbmInteger);
    nb->SetDecimal(decimals);
    nb->SetLimits(minV, maxV);
    nb->SetValue(set);
    QCOMPARE(nb->Value(), value);
    QCOMPARE(nb->Text(), text);
}

void TestToolkit::numberBoxChangeOnlyWhenTextChanges()
{
    Bench b;
    auto *nb = new TNumberBox(b.panel);
    nb->SetMode(TNumberBox::Mode::nbmFloat);
    int changes = 0;
    nb->OnChange = [&] { ++changes; };
    nb->SetValue(1.0);
    QCOMPARE(changes, 1);
    nb->SetValue(1.001); // same text "1,00"
    QCOMPARE(changes, 1);
    QCOMPARE(nb->Value(), 1.001); // stored unrounded
    nb->SetValue(std::numeric_limits<double>::infinity());
    nb->SetValue(std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(nb->Text(), QStringLiteral("1,00"));
    QCOMPARE(changes, 1);
}

void TestToolkit::numberBoxTypingIsUnclampedUntilEnter()
{
    Bench b;
    auto *nb = new TNumberBox(b.panel);
    nb->SetBounds(10, 10, 120, 46);
    nb->SetMode(TNumberBox::Mode::nbmFloat);
    nb->SetLimits(1, 4);
    nb->SetValue(1);
    QList<double> seenInKeyPress;
    int changes = 0;
    nb->OnChange = [&] { ++changes; };
    nb->OnKeyPress = [&](char &k) {
        if (k == 13)
            seenInKeyPress << nb->Value();
    };
    b.show();
    nb->SetFocus();
    nb->SelectAll();
    QTest::keyClicks(nb->widget(), "7,5");
    QCOMPARE(nb->Value(), 7.5); // unclamped while typed
    QCOMPARE(nb->Text(), QStringLiteral("7,5"));
    QCOMPARE(changes, 3);
    QTest::keyClick(nb->widget(), Qt::Key_Return);
    QCOMPARE(seenInKeyPress, QList<double>({7.5})); // the handler sees the typed value
    QCOMPARE(nb->Value(), 4.0);                      // then the clamp follows
    QCOMPARE(nb->Text(), QStringLiteral("4,00"));

    nb->OnKeyPress = [&](char &k) { // a handler that swallows Enter: the clamp still follows
        if (k == 13) {
            seenInKeyPress << nb->Value();
            k = 0;
        }
    };
    nb->SelectAll();
    QTest::keyClicks(nb->widget(), "0");
    QTest::keyClick(nb->widget(), Qt::Key_Return);
    QCOMPARE(seenInKeyPress.last(), 0.0);
    QCOMPARE(nb->Text(), QStringLiteral("1,00"));

    nb->SelectAll();
    QTest::keyClicks(nb->widget(), "2.5"); // a point is accepted as well
    QCOMPARE(nb->Value(), 2.5);
    QTest::keyClick(nb->widget(), Qt::Key_Return);
    QCOMPARE(nb->Text(), QStringLiteral("2,50"));
}

void TestToolkit::numberBoxExitHandlerRunsBeforeClamp()
{
    Bench b;
    auto *nb = new TNumberBox(b.panel);
    auto *other = new TNumberBox(b.panel);
    nb->SetBounds(10, 10, 120, 46);
    other->SetBounds(10, 80, 120, 46);
    nb->SetMode(TNumberBox::Mode::nbmFloat);
    nb->SetLimits(0, 3);
    QList<double> seenInExit;
    nb->OnExit = [&] { seenInExit << nb->Value(); };
    b.show();
    nb->SetFocus();
    nb->SelectAll();
    QTest::keyClicks(nb->widget(), "9");
    other->SetFocus();
    QCOMPARE(seenInExit, QList<double>({9.0}));
    QCOMPARE(nb->Value(), 3.0);
    QCOMPARE(nb->Text(), QStringLiteral("3,00"));
}

void TestToolkit::numberBoxKeyPressCanDiscard()
{
    Bench b;
    auto *nb = new TNumberBox(b.panel);
    nb->SetBounds(10, 10, 120, 46);
    nb->SetMode(TNumberBox::Mode::nbmFloat);
    nb->OnKeyPress = [](char &k) {
        if (k == '5')
            k = 0;
    };
    b.show();
    nb->SetFocus();
    nb->SelectAll();
    QTest::keyClicks(nb->widget(), "1525");
    QCOMPARE(nb->Text(), QStringLiteral("12"));
    QCOMPARE(nb->Value(), 12.0);
}

// A refused key, and a typed value held at a limit, show the box's entry hint in a
// note beside the box; a screen reader finds the hint as the box's description.
void TestToolkit::numberBoxShowsWhatItTakes()
{
    Bench b;
    auto *nb = new TNumberBox(b.panel);
    nb->SetBounds(100, 20, 80, 46);
    nb->SetMode(TNumberBox::Mode::nbmFloat);
    nb->SetDecimal(1);
    nb->SetLimits(0, 40);
    const QString hint = QStringLiteral("e in Millimetern, 0 bis 40, auf 0,1 mm");
    nb->SetEntryHint(hint);
    b.show();
    QCOMPARE(nb->widget()->accessibleDescription(), hint);
    auto note = [&] { return b.form.widget()->findChild<QLabel *>(QStringLiteral("entryHint")); };
    auto noteShown = [&] { return note() && note()->isVisible(); };

    nb->SetFocus();
    nb->SelectAll();
    QTest::keyClicks(nb->widget(), "12,5");
    QTest::keyClick(nb->widget(), Qt::Key_Return);
    QCOMPARE(nb->Text(), QStringLiteral("12,5"));
    QCOMPARE(nb->Value(), 12.5);
    QVERIFY(!noteShown()); // a number the box takes raises no note

    nb->SelectAll();
    QTest::keyClicks(nb->widget(), "999");
    QVERIFY(!noteShown());
    QTest::keyClick(nb->widget(), Qt::Key_Return);
    QCOMPARE(nb->Text(), QStringLiteral("40,0")); // held at the limit, and the note says why
    QVERIFY(noteShown());
    QCOMPARE(note()->text(), hint);
    QCOMPARE(note()->accessibleName(), hint);
    const QRect box = nb->widget()->geometry().translated(nb->widget()->parentWidget()->mapTo(b.form.widget(), QPoint()));
    QVERIFY(!note()->geometry().intersects(box)); // beside the box, not over it
    QVERIFY(note()->geometry().top() >= box.bottom());
    QVERIFY(b.form.widget()->rect().contains(note()->geometry()));

    note()->hide();
    nb->SelectAll();
    QTest::keyClicks(nb->widget(), "1");
    QTest::keyClicks(nb->widget(), "e");
    QCOMPARE(nb->Text(), QStringLiteral("1"));
    QVERIFY(noteShown());
    // The note goes by itself after a while.
    QTRY_VERIFY_WITH_TIMEOUT(!noteShown(), 8000);
}

void TestToolkit::numberBoxAcceptsOnlyNumbers_data()
{
    QTest::addColumn<bool>("isFloat");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refused"); // what the note names as refused, from the first refused key on
    QTest::newRow("letters") << true << "a1b2" << "0,00" << "a1b2";
    QTest::newRow("second minus") << true << "-1-2" << "-1" << "-2";
    QTest::newRow("minus only leading") << true << "3-" << "3" << "-";
    QTest::newRow("second separator") << true << "1,2.3" << "1,2" << ".3";
    // A whole-number box takes a separator too (it rounds at Enter): "12,5" never becomes 125.
    QTest::newRow("integer keeps the separator") << false << "12,5" << "12,5" << "";
    QTest::newRow("integer second separator") << false << "1,2.3" << "1,2" << ".3";
    QTest::newRow("exponent") << true << "1e5" << "1" << "e5";
    QTest::newRow("hexadecimal") << false << "0x10" << "0" << "x10";
    QTest::newRow("minus sign") << true << "\u22122" << "-2" << "";
    QTest::newRow("dash") << true << "\u20132,5" << "-2,5" << "";
    QTest::newRow("decimal point") << true << "-0.25" << "-0.25" << "";
    QTest::newRow("decimal comma") << true << "-0,25" << "-0,25" << "";
    QTest::newRow("twelve digits at most") << true << "1234567890123" << "123456789012" << "3";
    QTest::newRow("no more decimals than shown") << true << "1,12345" << "1,12" << "345";
    QTest::newRow("integer twelve digits at most") << false << "-9876543210987" << "-987654321098" << "7";
    QTest::newRow("unit of another box") << true << "3 dpt" << "3" << " dpt";
}

// Types as a keyboard does: keys Qt Test knows, and for other characters the event
// a keyboard layout gives.
static void typeCharacters(QWidget *edit, const QString &text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(edit, char(ch.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
    }
}

void TestToolkit::numberBoxAcceptsOnlyNumbers()
{
    QFETCH(bool, isFloat);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, refused);
    Bench b;
    EntryHintRecorder hints;
    auto *nb = new TNumberBox(b.panel);
    nb->Name = QStringLiteral("box");
    nb->SetBounds(10, 10, 160, 46);
    nb->SetMode(isFloat ? TNumberBox::Mode::nbmFloat : TNumberBox::Mode::nbmInteger);
    nb->SetEntryHint(QStringLiteral("what the box takes"));
    b.show();
    nb->SetFocus();
    nb->SelectAll();
    typeCharacters(nb->widget(), typed);
    QCOMPARE(nb->Text(), shown);
    QCOMPARE(hints.shown.isEmpty(), refused.isEmpty());
    if (!refused.isEmpty())
        QCOMPARE(hints.shown.last().hint,
                 QStringLiteral("Nicht angenommen: \u201E%1\u201C\nwhat the box takes").arg(refused));
    double v = 0;
    QVERIFY(TNumberBox::parse(shown, v));
    QCOMPARE(nb->Value(), v);

    auto *ro = new TNumberBox(b.panel); // a read-only box takes no typing
    ro->SetBounds(10, 80, 160, 46);
    ro->SetMode(TNumberBox::Mode::nbmFloat);
    ro->SetReadOnly(true);
    ro->SetValue(22.36);
    ro->SetFocus();
    QTest::keyClicks(ro->widget(), "9");
    QCOMPARE(ro->Text(), QStringLiteral("22,36"));
}

// Every kind of box (with and without negative numbers, with 0 to 3 decimals, with
// the decimal comma and the point) takes a typed or pasted number as it was meant,
// or refuses what it cannot take with a note that names it, the box left as it was
// before the refused character. Enter then uses what the box shows.
void TestToolkit::numberBoxTakesWhatWasTypedOrRefusesIt_data()
{
    QTest::addColumn<bool>("negative");  // limits -20 … 20, else 0 … 1000
    QTest::addColumn<int>("decimals");   // 0: a whole-number box
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");  // '#' stands for the separator in use
    QTest::addColumn<QString>("kept");   // what the box takes of it, as typed
    QTest::addColumn<QString>("refused"); // what the note names; "lines" for several lines
    QTest::addColumn<double>("number");  // the number that kept text means
    const QString manyDigits(500, QLatin1Char('9'));
    struct Input {
        const char *tag;
        bool pasted;
        QString input, kept, refused;
        double number;
    };
    const Input inputs[] = {
        {"minus sign", false, QStringLiteral("\u22122"), QStringLiteral("-2"), {}, -2},
        {"dash", false, QStringLiteral("\u20132"), QStringLiteral("-2"), {}, -2},
        {"exponent", false, QStringLiteral("1e5"), QStringLiteral("1"), QStringLiteral("e5"), 1},
        {"hexadecimal", false, QStringLiteral("0x10"), QStringLiteral("0"), QStringLiteral("x10"), 0},
        {"own unit", false, QStringLiteral("3 dpt"), QStringLiteral("3 dpt"), {}, 3},
        {"own unit after decimals", false, QStringLiteral("-2#5dpt"), QStringLiteral("-2#5dpt"), {}, -2.5},
        {"other unit", false, QStringLiteral("12 mm"), QStringLiteral("12 "), QStringLiteral("mm"), 12},
        {"500 digits", false, manyDigits, manyDigits.left(12), manyDigits.mid(12, 20) + QChar(0x2026), 999999999999.0},
        {"pasted minus sign", true, QStringLiteral("\u22122#5"), QStringLiteral("-2#5"), {}, -2.5},
        {"pasted own unit", true, QStringLiteral("3 dpt"), QStringLiteral("3 dpt"), {}, 3},
        {"pasted line end", true, QStringLiteral("7\n"), QStringLiteral("7"), {}, 7},
        {"pasted exponent", true, QStringLiteral("1e5"), {}, QStringLiteral("1e5"), 0},
        {"pasted hexadecimal", true, QStringLiteral("0x10"), {}, QStringLiteral("0x10"), 0},
        {"pasted other unit", true, QStringLiteral("12 mm"), {}, QStringLiteral("12 mm"), 0},
        {"pasted lines", true, QStringLiteral("2#5\n7"), {}, QStringLiteral("lines"), 0},
        {"pasted 500 digits", true, manyDigits, {}, manyDigits.left(20) + QChar(0x2026), 0},
    };
    for (const bool negative : {true, false})
        for (const int decimals : {0, 1, 2, 3})
            for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')})
                for (const Input &in : inputs) {
                    if (in.input.contains(QLatin1Char('#')) && !in.kept.isEmpty() && decimals == 0)
                        continue; // rounding a whole-number box's entry is a test of its own
                    QTest::addRow("%s, %d decimals, '%c', %s", negative ? "signed" : "unsigned", decimals,
                                  char(separator.unicode()), in.tag)
                        << negative << decimals << separator << in.pasted << in.input << in.kept << in.refused
                        << in.number;
                }
}

void TestToolkit::numberBoxTakesWhatWasTypedOrRefusesIt()
{
    QFETCH(bool, negative);
    QFETCH(int, decimals);
    QFETCH(QChar, separator);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    QFETCH(QString, refused);
    QFETCH(double, number);
    input.replace(QLatin1Char('#'), separator);
    kept.replace(QLatin1Char('#'), separator);
    const QChar previous = DecimalSeparator();
    SetDecimalSeparator(separator);
    auto restore = qScopeGuard([previous] { SetDecimalSeparator(previous); });
    Bench b;
    auto *nb = new TNumberBox(b.panel);
    nb->Name = QStringLiteral("box");
    nb->SetBounds(10, 10, 400, 46);
    nb->SetMode(decimals == 0 ? TNumberBox::Mode::nbmInteger : TNumberBox::Mode::nbmFloat);
    nb->SetDecimal(decimals);
    const double low = negative ? -20 : 0, high = negative ? 20 : 1000;
    nb->SetLimits(low, high);
    nb->SetUnit(QStringLiteral("dpt"));
    nb->SetEntryHint(QStringLiteral("what the box takes"));
    nb->SetValue(1);
    const QString one = decimals == 0 ? QStringLiteral("1") : QStringLiteral("1") + separator + QString(decimals, QLatin1Char('0'));
    QCOMPARE(nb->Text(), one);
    b.show();
    nb->SetFocus();
    nb->SelectAll();
    EntryHintRecorder hints;
    if (pasted) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(nb->widget(), Qt::Key_V, Qt::ControlModifier);
    } else {
        typeCharacters(nb->widget(), input);
    }
    // Before Enter: what the box took, as typed; a refused paste leaves the box as it was.
    const bool wholeRefused = pasted && kept.isEmpty();
    QCOMPARE(nb->Text(), wholeRefused ? one : kept);
    QCOMPARE(nb->Value(), wholeRefused ? 1.0 : number);
    if (refused.isEmpty()) {
        QVERIFY(hints.shown.isEmpty());
    } else {
        QVERIFY(!hints.shown.isEmpty());
        const QString note = refused == QLatin1String("lines")
                                 ? QStringLiteral("Einfügen nicht angenommen: mehrere Zeilen")
                             : pasted ? QStringLiteral("Einfügen nicht angenommen: \u201E%1\u201C").arg(refused)
                                      : QStringLiteral("Nicht angenommen: \u201E%1\u201C").arg(refused);
        QCOMPARE(hints.shown.last().hint, note + QStringLiteral("\nwhat the box takes"));
    }

    // Enter uses the number the box showed, held at the box's limits.
    hints.shown.clear();
    QTest::keyClick(nb->widget(), Qt::Key_Return);
    const double meant = wholeRefused ? 1.0 : number;
    const double used = std::clamp(meant, low, high);
    QCOMPARE(nb->Value(), used);
    QCOMPARE(nb->Text(), QString::number(used, 'f', decimals).replace(QLatin1Char('.'), separator));
    // Held at a limit: the box says what it takes.
    QCOMPARE(hints.shown.size(), used != meant ? 1 : 0);
    if (used != meant)
        QCOMPARE(hints.shown.first().hint, QStringLiteral("what the box takes"));
}

void TestToolkit::numberBoxNegativeRed()
{
    Bench b;
    auto *nb = new TNumberBox(b.panel);
    nb->SetMode(TNumberBox::Mode::nbmFloat);
    nb->SetNegativeRed(true);
    nb->SetValue(-2);
    QCOMPARE(nb->widget()->palette().color(QPalette::Text), QColor(Qt::red));
    nb->SetValue(-0.001); // shown as 0,00: not red
    QCOMPARE(nb->widget()->palette().color(QPalette::Text), QColor(Qt::black));
}

void TestToolkit::pageControlCodeChangesRaiseNoEvent()
{
    Bench b;
    auto *pc = new TPageControl(b.panel);
    pc->SetBounds(0, 0, 700, 200);
    for (const char *c : {"a", "b", "c", "d"})
        new TTabSheet(pc, QString::fromLatin1(c));
    int changes = 0;
    pc->OnChange = [&] { ++changes; };
    pc->SetActivePageIndex(2);
    QCOMPARE(pc->ActivePageIndex(), 2);
    pc->Pages(1)->SetTabVisible(false);
    QCOMPARE(pc->ActivePageIndex(), 2); // the index counts hidden tabs
    QCOMPARE(changes, 0);
    b.show();
    clickTab(pc, 3);
    QCOMPARE(pc->ActivePageIndex(), 3);
    QCOMPARE(changes, 1);
}

void TestToolkit::pageControlHidingActiveTab()
{
    Bench b;
    auto *pc = new TPageControl(b.panel);
    for (int i = 0; i < 8; ++i)
        new TTabSheet(pc, QString::number(i));
    int changes = 0;
    pc->OnChange = [&] { ++changes; };
    pc->SetActivePageIndex(4);
    pc->Pages(4)->SetTabVisible(false); // the next page takes its place
    QCOMPARE(pc->ActivePageIndex(), 5);
    for (int i : {3, 5, 6, 7}) // hiding the rest in order ends on the last visible one
        pc->Pages(i)->SetTabVisible(false);
    QCOMPARE(pc->ActivePageIndex(), 2);
    pc->Pages(7)->SetTabVisible(true); // showing does not move the active page
    QCOMPARE(pc->ActivePageIndex(), 2);
    QVERIFY(!pc->Pages(3)->TabVisible());
    QCOMPARE(changes, 0);
}

// A screen reader finds the tabs on the screen, each at its place, and no other:
// hidden tabs go from the tree, tabs shown later come into it, at the end and
// between others; pressing a tab found at its place chooses its page as a click does.
void TestToolkit::pageControlTabsInTheAccessibilityTree()
{
    Bench b;
    auto *pc = new TPageControl(b.panel);
    pc->SetBounds(0, 0, 700, 200);
    for (const char *c : {"erste", "zweite", "dritte", "vierte", "fünfte"})
        new TTabSheet(pc, QString::fromUtf8(c));
    int changes = 0;
    pc->OnChange = [&] { ++changes; };
    b.show();
    QCOMPARE(accessibleTabsDisagreement(pc), QString());
    for (TTabSheet *hidden : {pc->Pages(3), pc->Pages(4), pc->Pages(1)})
        hidden->SetTabVisible(false);
    QCOMPARE(accessibleTabsDisagreement(pc), QString());
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(pc->tabs()->tabBar());
    QCOMPARE(list->childCount(), 2);
    for (TTabSheet *shown : {pc->Pages(4), pc->Pages(1)})
        shown->SetTabVisible(true);
    QCOMPARE(accessibleTabsDisagreement(pc), QString());

    // "fünfte", reached by its place and pressed.
    const QRect place = list->child(3)->rect();
    QAccessibleInterface *found = list->childAt(place.center().x(), place.center().y());
    QVERIFY(found);
    QCOMPARE(found->text(QAccessible::Name), QStringLiteral("fünfte"));
    found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pc->ActivePageIndex(), 4);
    QCOMPARE(changes, 1);
    QVERIFY(found->state().selected);
}

void TestToolkit::checkBoxEveryWayRunsItsHandler_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"click", "space", "toggle"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// However a check box is checked (a click, the space key, or assistive technology's
// toggle, the one action Qt offers for it), its state and what its handler saw agree, and the handler runs
// once for each change.
void TestToolkit::checkBoxEveryWayRunsItsHandler()
{
    QFETCH(QString, way);
    Bench b;
    auto *box = new TCheckBox(b.panel);
    box->SetBounds(10, 10, 150, 20);
    box->SetCaption(QStringLiteral("Gegenstände"));
    int runs = 0;
    bool seen = false;
    box->OnClick = [&] { ++runs; seen = box->Checked(); };
    b.show();
    auto *widget = static_cast<QAbstractButton *>(box->widget());
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(i && i->actionInterface());
    for (const bool expected : {true, false}) {
        if (way == QLatin1String("click")) {
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
        } else if (way == QLatin1String("space")) {
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_Space);
        } else {
            QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QCOMPARE(widget->isChecked(), expected);
        QCOMPARE(box->Checked(), expected);
        QCOMPARE(seen, expected);
        QCOMPARE(i->state().checked, expected);
    }
    QCOMPARE(runs, 2);
}

// The arrow keys and the mouse wheel on the tab list go from tab to tab on the
// screen: a hidden tab's page is never reached, and each step is a user's change.
void TestToolkit::pageControlKeysAndWheelSkipHiddenTabs()
{
    Bench b;
    auto *pc = new TPageControl(b.panel);
    pc->SetBounds(0, 0, 700, 200);
    for (const char *c : {"a", "b", "c", "d", "e"})
        new TTabSheet(pc, QString::fromLatin1(c));
    for (int hidden : {1, 3, 4})
        pc->Pages(hidden)->SetTabVisible(false);
    int changes = 0;
    pc->OnChange = [&] { ++changes; };
    b.show();
    QTabBar *bar = pc->tabs()->tabBar();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(pc->ActivePageIndex(), 2);
    QTest::keyClick(bar, Qt::Key_Right); // no visible tab beyond "c"
    QCOMPARE(pc->ActivePageIndex(), 2);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(pc->ActivePageIndex(), 0);
    QCOMPARE(changes, 2);

    pc->Pages(3)->SetTabVisible(true); // shown again, it is reached again
    pc->SetActivePageIndex(2);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(pc->ActivePageIndex(), 3);

    pc->Pages(3)->SetTabVisible(false);
    QCOMPARE(pc->ActivePageIndex(), 2);
    const QPoint at = bar->tabRect(2).center();
    for (int step = 0; step < 4; ++step) {
        QWheelEvent down(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &down);
        QVERIFY2(pc->tabs()->isTabVisible(pc->ActivePageIndex()),
                 qPrintable(QStringLiteral("the wheel reached hidden tab %1").arg(pc->ActivePageIndex())));
    }
}

void TestToolkit::canvasNotXorTwiceRestores_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dash");
    QTest::newRow("width 1") << 1 << false;
    QTest::newRow("width 1 dashed") << 1 << true;
    QTest::newRow("width 3") << 3 << false;
    QTest::newRow("width 16") << 16 << false;
}

void TestToolkit::canvasNotXorTwiceRestores()
{
    QFETCH(int, width);
    QFETCH(bool, dash);
    TCanvas cv(200, 120);
    cv.Brush.Color = clBtnFace;
    cv.FloodFill(1, 1, clBlack);
    const QImage before = cv.image();
    auto figure = [&] {
        cv.Pen.Width = width;
        cv.Pen.Color = clRed;
        cv.Pen.Style = dash ? TPenStyle::psDash : TPenStyle::psSolid;
        cv.MoveTo(-30, 60); // partly off the surface: clipped
        cv.LineTo(100, 20);
        cv.LineTo(250, 90); // a chain: the joint is changed once
        cv.MoveTo(10, 100);
        cv.LineTo(190, 100);
        cv.MoveTo(50, -400);
        cv.LineTo(60, 400);
    };
    figure();
    QVERIFY(cv.image() != before);
    // The line is drawn in not-XOR: red over button face shows as its inverse mix.
    QCOMPARE(cv.Pixel(12, 100), TColor(~(clRed ^ clBtnFace) & 0xFFFFFF));
    figure();
    QCOMPARE(cv.image(), before);
}

void TestToolkit::canvasLineToExcludesEndPixel()
{
    TCanvas cv(40, 40);
    const TColor white = cv.Pixel(0, 0);
    cv.Pen.Width = 1;
    cv.MoveTo(5, 5);
    cv.LineTo(20, 5);
    QVERIFY(cv.Pixel(5, 5) != white);
    QVERIFY(cv.Pixel(19, 5) != white);
    QCOMPARE(cv.Pixel(20, 5), white);
    QCOMPARE(cv.PenPosX(), 20);
    cv.LineTo(20, 30); // continues from the end point: it is drawn now, once
    QVERIFY(cv.Pixel(20, 5) != white);
    QCOMPARE(cv.Pixel(20, 30), white);
}

void TestToolkit::canvasArcTwiceRestores()
{
    TCanvas cv(300, 300);
    cv.Brush.Color = clBtnFace;
    cv.FloodFill(10, 10, clBlack);
    const QImage before = cv.image();
    for (int w : {1, 3, 16}) {
        cv.Pen.Width = w;
        cv.Arc(20, -20, 220, 160, 20, 100, 20, 40);
        QVERIFY(cv.image() != before);
        cv.Arc(20, -20, 220, 160, 20, 100, 20, 40);
        QCOMPARE(cv.image(), before);
    }
}

// Text is written with the pen like a line: over a line it crosses and partly
// off the surface, written again at the same place it leaves no trace. A
// character the picture has no pixels for takes no room.
void TestToolkit::canvasTextTwiceRestores()
{
    TCanvas cv(120, 40);
    cv.Brush.Color = clBtnFace;
    cv.FloodFill(1, 1, clBlack);
    cv.Pen.Width = 1;
    cv.Pen.Color = clBlack;
    cv.MoveTo(0, 20);
    cv.LineTo(120, 20);
    const QImage before = cv.image();
    cv.Pen.Color = clBlue;
    const QString text = QStringLiteral("\u2212\u221e 6,7 cm 12.5");
    QCOMPARE(TCanvas::TextWidth(text), 10 + 12 + 4 + 10 + 5 + 10 + 4 + 9 + 17 + 4 + 10 + 10 + 5 + 10);
    QCOMPARE(TCanvas::TextWidth(QStringLiteral("5\u20ac m\u263a")), TCanvas::TextWidth(QStringLiteral("5 m")));
    cv.TextOut(-4, 12, text);
    QVERIFY(cv.image() != before);
    bool penColour = false; // blue over button face, in not-XOR
    for (int y = 0; y < 40 && !penColour; ++y)
        for (int x = 0; x < 120 && !penColour; ++x)
            penColour = cv.Pixel(x, y) == TColor(~(clBlue ^ clBtnFace) & 0xFFFFFF);
    QVERIFY(penColour);
    cv.TextOut(-4, 12, text);
    QCOMPARE(cv.image(), before);

    // Letters, umlauts and Δ: the dots rise above the top of the capitals, g and y
    // reach below the digits' line, and the text still goes without a trace.
    const QString words = QStringLiteral("Äg y\u0394");
    cv.TextOut(2, 12, words);
    int top = 40, bottom = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            if (cv.image().pixel(x, y) != before.pixel(x, y) && y != 20) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QCOMPARE(top, 12 - TCanvas::TextRise());
    QVERIFY(bottom > 12 + 12 && bottom < 12 + TCanvas::TextHeight());
    cv.TextOut(2, 12, words);
    QCOMPARE(cv.image(), before);
}

void TestToolkit::canvasFloodFillStopsAtBorder()
{
    TCanvas cv(100, 60);
    cv.Pen.Width = 1;
    cv.Pen.Color = clBlack; // not-XOR of black on white gives black
    cv.MoveTo(50, 0);
    cv.LineTo(50, 60);
    cv.Brush.Color = clBtnFace;
    cv.FloodFill(10, 10, clBlack);
    QCOMPARE(cv.Pixel(0, 0), clBtnFace);
    QCOMPARE(cv.Pixel(49, 59), clBtnFace);
    QCOMPARE(cv.Pixel(50, 30), clBlack);
    QCOMPARE(cv.Pixel(51, 30), clWhite);
    const QImage once = surface();
    QCOMPARE(once.pixel(199, 119), toRgb(clBtnFace) | 0xFF000000u);
}

// A surface drawn on before anything shows or reads it ends with the same pixels as
// one read after every step: each figure with the pen and brush it was drawn with,
// in its order.
void TestToolkit::canvasDrawnBeforeItIsShownKeepsEveryStep()
{
    auto steps = [](TCanvas &cv, const std::function<void()> &afterEach) {
        cv.Pen.Width = 1;
        cv.Pen.Color = clBlack; // black on white
        cv.MoveTo(100, 0);
        cv.LineTo(100, 120);
        afterEach();
        cv.Brush.Color = clBtnFace;
        cv.FloodFill(5, 5, clBlack); // left of the line only
        afterEach();
        cv.Pen.Width = 16;
        cv.Pen.Color = clRed;
        cv.MoveTo(10, 60);
        cv.LineTo(190, 70);
        afterEach();
        cv.Pen.Width = 1;
        cv.Pen.Color = clBlue;
        cv.Pen.Style = TPenStyle::psDash;
        cv.MoveTo(0, 110);
        cv.LineTo(199, 20);
        afterEach();
        cv.Pen.Width = 3;
        cv.Pen.Color = clGreen;
        cv.Pen.Style = TPenStyle::psSolid;
        cv.Arc(40, 20, 160, 100, 160, 60, 40, 60);
        afterEach();
    };
    TCanvas readOnce(200, 120), readEachTime(200, 120);
    std::vector<QImage> seen;
    steps(readOnce, [] {});
    steps(readEachTime, [&] { seen.push_back(readEachTime.image()); });
    QCOMPARE(readOnce.image(), readEachTime.image());
    QCOMPARE(readOnce.Pixel(50, 5), clBtnFace);
    QCOMPARE(readOnce.Pixel(150, 5), clWhite);
    for (std::size_t i = 1; i < seen.size(); ++i)
        QVERIFY2(seen[i] != seen[i - 1], qPrintable(QStringLiteral("step %1 drew nothing").arg(i + 1)));
}

// "S' =                dpt" with a box in its gap: the unit starts right of the
// box and the text before the gap ends left of it, in any font and alignment.
void TestToolkit::gapCaptionKeepsItsBoxClear_data()
{
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<int>("spaces");
    QTest::newRow("left, narrow gap") << false << 4;
    QTest::newRow("left, wide gap") << false << 30;
    QTest::newRow("right aligned") << true << 6;
}

void TestToolkit::gapCaptionKeepsItsBoxClear()
{
    QFETCH(bool, rightAligned);
    QFETCH(int, spaces);
    Bench b;
    auto *lab = new TLabel(b.panel);
    lab->SetBounds(20, 20, 180, 30);
    if (rightAligned)
        lab->SetAlignment(TAlignment::taRightJustify);
    lab->SetCaption(QStringLiteral("S' =") + QString(spaces, QLatin1Char(' ')) + QStringLiteral("dpt"));
    auto *box = new TNumberBox(b.panel);
    box->SetBounds(66, 18, 94, 46);
    lab->fitToText();
    const auto parts = lab->pieces();
    QCOMPARE(int(parts.size()), 2);
    QCOMPARE(parts[1].text, QStringLiteral("dpt"));
    const QFontMetrics fm(lab->widget()->font());
    const int labelX = lab->widget()->x();
    QVERIFY(labelX + parts[0].x + fm.horizontalAdvance(parts[0].text) <= box->widget()->x());
    QVERIFY(labelX + parts[1].x > box->widget()->geometry().right());
    QVERIFY(parts[1].x + fm.horizontalAdvance(parts[1].text) <= lab->widget()->width()); // not cut
}

void TestToolkit::focusByCodeSelectsTheText()
{
    Bench b;
    auto *one = new TNumberBox(b.panel), *two = new TNumberBox(b.panel);
    one->SetBounds(10, 10, 120, 46);
    two->SetBounds(10, 80, 120, 46);
    two->SetMode(TNumberBox::Mode::nbmFloat);
    two->SetValue(0);
    b.show();
    one->SetFocus();
    two->SetFocus(); // as Enter in one box moves on to the next
    QTest::keyClicks(two->widget(), "-1,5");
    QCOMPARE(two->Value(), -1.5);
}

void TestToolkit::numberBoxReadWholeByAScreenReader_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("power of the eye") << 61.74 << 2 << true;
    QTest::newRow("negative far point") << -2.0 << 2 << false;
    QTest::newRow("one digit") << 7.0 << 0 << false;
}

// Tab into a box: a screen reader reads its whole text, selected, run by run of
// its text attributes, as Orca reads a line (each run from its start to its end,
// the next run asked for at the end of the one before).
void TestToolkit::numberBoxReadWholeByAScreenReader()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, readOnly);
    Bench b;
    auto *before = new TNumberBox(b.panel), *box = new TNumberBox(b.panel);
    before->SetBounds(10, 10, 120, 46);
    box->SetBounds(10, 80, 120, 46);
    box->SetMode(decimals ? TNumberBox::Mode::nbmFloat : TNumberBox::Mode::nbmInteger);
    box->SetDecimal(decimals);
    box->SetLimits(-100, 100);
    box->SetValue(value);
    box->SetReadOnly(readOnly);
    b.show();
    before->SetFocus();
    QTest::keyClick(before->widget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box->widget());

    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(box->widget());
    QVERIFY(i && i->textInterface());
    QCOMPARE(i->role(), QAccessible::EditableText);
    QCOMPARE(i->state().readOnly, readOnly);
    QCOMPARE(i->state().editable, !readOnly);
    QAccessibleTextInterface *text = i->textInterface();
    const QString shown = box->Text();
    QCOMPARE(text->characterCount(), int(shown.size()));
    QString read;
    for (int offset = 0; offset < text->characterCount();) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        read += text->text(std::max(start, offset), end);
        offset = std::max(end, offset + 1);
    }
    QCOMPARE(read, shown);
    QCOMPARE(i->text(QAccessible::Value), shown);
    // The word at the caret after the text, where typing leaves it: the one the text ends with.
    int wordStart = -1, wordEnd = -1;
    const QString word = text->textAtOffset(text->characterCount(), QAccessible::WordBoundary, &wordStart, &wordEnd);
    QVERIFY2(!word.isEmpty() && shown.endsWith(word), qPrintable(word));
    QCOMPARE(wordEnd, text->characterCount());
    QCOMPARE(text->text(wordStart, wordEnd), word);
    int start = -1, end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), shown);
}

// A screen reader finds each entry of an open menu among the menu's children, an entry
// that can be ticked with its state (on the Linux desktop a check box in its menu, as
// the AT-SPI bridge passes no other way), and an entry's keys in the form AT-SPI gives
// them (mnemonic; path; keys). A click on the ticked entry is heard as its new state.
void TestToolkit::menuEntriesReadWithStateAndKeys()
{
    Bench b;
    b.show();
    QMenu menu(b.form.widget());
    QAction *copy = menu.addAction(QStringLiteral("Bild kopieren"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction *caption = menu.addAction(QStringLiteral("Abbildung mit Bildunterschrift"));
    caption->setCheckable(true);
    menu.popup(b.form.widget()->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    QAccessibleInterface *m = QAccessible::queryAccessibleInterface(&menu);
    QVERIFY(m);
    QCOMPARE(m->childCount(), 2);
    for (int k = 0; k < m->childCount(); ++k) {
        QAccessibleInterface *entry = m->child(k);
        QVERIFY(entry);
        QCOMPARE(entry->parent()->object(), &menu);
        QCOMPARE(m->indexOfChild(entry), k); // an entry that is no child of its menu is ignored
    }
    QAccessibleInterface *copyEntry = m->child(0), *captionEntry = m->child(1);
    QCOMPARE(copyEntry->text(QAccessible::Name), QStringLiteral("Bild kopieren"));
    QCOMPARE(copyEntry->role(), QAccessible::MenuItem);
    QVERIFY(captionEntry->state().checkable);
    QVERIFY(!captionEntry->state().checked);
#if defined(Q_OS_LINUX)
    const QStringList keys = copyEntry->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(keys.size(), 3);
    QCOMPARE(keys.value(2), copy->shortcut().toString(QKeySequence::NativeText));
    QCOMPARE(captionEntry->role(), QAccessible::CheckBox);
#endif

    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(caption).center());
    QVERIFY(caption->isChecked());
    QVERIFY(captionEntry->state().checked);
}

void TestToolkit::messageGoesThroughPresenter()
{
    MessageRecorder rec;
    ShowMessagePos(QStringLiteral("Hallo"), -1, -1);
    QCOMPARE(rec.texts, QStringList({"Hallo"}));
}

// A window owns its controls, and a panel the controls on it: closing the
// window frees every one of them.
void TestToolkit::controlsGoWithTheirWindow()
{
    struct Watched : TLabel {
        Watched(TControl *parent, int &gone) : TLabel(parent), gone_(gone) {}
        ~Watched() override { ++gone_; }
        int &gone_;
    };
    int gone = 0;
    {
        Bench b;
        new Watched(&b.form, gone);
        new Watched(b.panel, gone);
        new Watched(new TPanel(b.panel), gone);
        QCOMPARE(gone, 0);
    }
    QCOMPARE(gone, 3);
}

// The fill runs row by row around shapes of the border colour, into every
// pocket it can reach, and not through a closed border.
void TestToolkit::floodFillReachesAroundBorders()
{
    TCanvas cv(60, 40);
    cv.Pen.Width = 1;
    cv.Pen.Color = clBlack; // not-XOR of black on white: black
    // A comb: a wall with teeth hanging down, open at the bottom between them,
    // and a closed box whose inside the fill must not reach.
    cv.MoveTo(5, 5);
    cv.LineTo(55, 5);
    for (int x = 10; x <= 50; x += 10) {
        cv.MoveTo(x, 5);
        cv.LineTo(x, 30);
    }
    for (auto [x0, y0, x1, y1] : {std::array{20, 33, 40, 33}, std::array{40, 33, 40, 38}, std::array{40, 38, 20, 38},
                                  std::array{20, 38, 20, 33}}) {
        cv.MoveTo(x0, y0);
        cv.LineTo(x1, y1);
    }
    const QImage lines = cv.image();
    cv.Brush.Color = clBtnFace;
    cv.FloodFill(15, 20, clBlack);
    int filled = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const TColor was = fromRgb(lines.pixel(x, y)), now = cv.Pixel(x, y);
            const bool inBox = x > 20 && x < 40 && y > 33 && y < 38;
            if (was == clBlack || inBox)
                QCOMPARE(now, was);
            else
                QCOMPARE(now, clBtnFace);
            filled += now == clBtnFace;
        }
    QVERIFY(filled > 2000);
}

void TestToolkit::windowFontTravelsWithTheProgram_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("captions") << false << false;
    QTest::newRow("bold captions") << true << false;
    QTest::newRow("focal point F'") << true << true;
}

// Every face the window uses is Open Sans, built into the program: also where the
// system has no Open Sans at all or another version of it (CTest runs this with font
// configurations that know only DejaVu, and DejaVu beside another Open Sans).
void TestToolkit::windowFontTravelsWithTheProgram()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFont font = WindowFont(22);
    font.setBold(bold);
    font.setItalic(italic);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Open Sans"));
    const QRawFont raw = QRawFont::fromFont(font);
    QCOMPARE(raw.familyName(), QStringLiteral("Open Sans"));
    // The face itself, not one made bolder or slanted from another.
    QCOMPARE(raw.weight() >= QFont::Bold, bold);
    QCOMPARE(raw.style() == QFont::StyleItalic, italic);
#ifndef Q_OS_WIN
    // The face built into the program, also beside an installed Open Sans of another
    // version (CTest runs this once with such a font configuration). Windows' font
    // mapper prefers an installed Open Sans to the program's own copy (under Wine the
    // host's fonts count as installed); the glyphs are the same where the versions are.
    QFile own(QStringLiteral(":/fonts/OpenSans-%1.ttf")
                  .arg(italic ? QStringLiteral("BoldItalic") : bold ? QStringLiteral("Bold") : QStringLiteral("Regular")));
    QVERIFY(own.open(QIODevice::ReadOnly));
    const QRawFont builtIn(own.readAll(), 22);
    QVERIFY(!raw.fontTable("head").isEmpty());
    QCOMPARE(raw.fontTable("head"), builtIn.fontTable("head"));
#endif
    // Δ and ∞ come from the window font itself, not from a fallback.
    QVERIFY(raw.supportsCharacter(QChar(0x0394)));
    QVERIFY(raw.supportsCharacter(QChar(0x221E)));
    QVERIFY(raw.supportsCharacter(QChar(0x2212)));
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
