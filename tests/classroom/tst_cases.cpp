// SPDX-License-Identifier: GPL-3.0-or-later
// Case files: what is written reads back the same, a version-1 file keeps
// opening, and a file that is not a complete, valid case is refused whole with
// a message that says what is wrong.

#include "classroom/case_actions.h"
#include "classroom/case_description.h"
#include "classroom/exercises_launcher.h"
#include "classroom/picture_menu.h"
#include "exercises/exercises_window.h"
#include "toolkit/language.h"
#include "model/case_file.h"
#include "model/case_link.h"
#include "model/examples.h"
#include "window/window_case.h"
#include "test_support.h"

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QFile>
#include <QStorageInfo>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace lumetra;

using namespace lumetra::cases;

// Lets a Case be a column of a data table, so that addColumn<Case> and QFETCH can carry whole
// cases. The macro specialises a Qt template and so stands at global scope, outside every
// namespace, with the type's full name.
Q_DECLARE_METATYPE(lumetra::cases::Case)

namespace {

// The simplest case with a far point given by the slider. Position 8 of the myopia slider is −2
// dpt. The positions are not evenly spaced in dioptres: 10 gives −2.5 dpt but 16 gives −5 dpt, so
// a new position needs its value looked up rather than calculated from this one.
Case myopiaBySlider()
{
    Case c;
    c.title = QStringLiteral("Myopie −2 dpt");
    c.refraction = Refraction::Myopia;
    c.farPointSlider = 8;
    c.displayMode = DisplayMode::FarPointRays;
    return c;
}

// A case with every key away from its start value.
Case everyFieldSet()
{
    // farPointSlider stays empty here, because a case may give its far point by the slider or by a
    // typed value but not by both: the reader refuses the pair. The other values are chosen so
    // that the case passes the reader's checks. Several tests rely on that, and on the exact
    // numbers −11.99, 13.7 and 3.37.
    Case c;
    // Quotation marks and a backslash need escaping in JSON, and the other characters lie outside
    // ASCII, so a writer that escapes or encodes wrongly changes this title on the way back.
    c.title = QStringLiteral("Alles „gesetzt“: \"Zitat\" \\ ü ß Δ ∞");
    // A note may have line breaks and tabs, which a title may not. The emoji lies beyond U+FFFF,
    // so a QString holds it as two code units that have to stay together.
    c.note = QStringLiteral("Zeile 1\nZeile 2\twith a tab, 😀 and </script>");
    c.refraction = Refraction::Hyperopia;
    // The value is positive to agree with Hyperopia; the opposite sign would be refused. It is no
    // step of the far-point slider, so it can stand in a case only as a typed value.
    c.typedAR_dpt = 3.37;
    c.vertexDistance_mm = 13.7;
    c.sph_dpt = -11.99;
    c.cyl_dpt = 3.25;
    c.axis_deg = 179;
    // The lens pages exist only with an addition, and an addition below 0.5 dpt is set to 0 by the
    // update, so a case on one of those pages needs a value of at least 0.5 here.
    c.add_dpt = 2.75;
    // ΔAmax has to be a step of its slider, which starts at 1 dpt and goes up by 0.25 dpt: 3.25 is
    // position 9, since 1 + 9 × 0.25 = 3.25.
    c.deltaAmax_dpt = 3.25;
    // The prescription, ΔAmax and the page belong to the range display. With another display mode
    // the reader would refuse the values set above.
    c.displayMode = DisplayMode::Ranges;
    c.rangePage = RangePage::Degressive;
    return c;
}

// What a user sees of the window: every number box's text, every control's
// visibility, the checked buttons, the sliders and the page, and the picture.
struct Seen {
    // Control name to a short text such as "shown 3,37", "hidden checked" or "shown 8". Keeping
    // text instead of numbers makes a difference in the displayed decimals count too, and lets a
    // failure message quote both sides as they are.
    QMap<QString, QString> controls;
    int page = 0;
    QImage canvas;
    bool operator==(const Seen &) const = default;
};

// Takes in hidden controls as well, with the values they hold. Two windows therefore compare equal
// only if their hidden boxes agree too, which holds for a window before and after a refusal, or
// for two fresh windows brought to the same situation. Where one window went through another
// situation first, seenOnScreen is the one to use.
Seen seen(const TFormDidi &f)
{
    Seen s;
    // Each control is recorded with its visibility, and the casts add the content for the kinds
    // that have one. A control of another kind, such as a label, counts with its visibility alone.
    for (auto it = f.Controls().cbegin(); it != f.Controls().cend(); ++it) {
        QString v = it.value()->Visible() ? QStringLiteral("shown") : QStringLiteral("hidden");
        if (auto *box = dynamic_cast<toolkit::TNumberBox *>(it.value()))
            v += QLatin1Char(' ') + box->Text();
        else if (auto *rb = dynamic_cast<toolkit::TRadioButton *>(it.value()))
            v += rb->Checked() ? QStringLiteral(" checked") : QString();
        else if (auto *tb = dynamic_cast<toolkit::TTrackBar *>(it.value()))
            v += QLatin1Char(' ') + QString::number(tb->Position());
        else if (auto *cb = dynamic_cast<toolkit::TCheckBox *>(it.value()))
            v += cb->Checked() ? QStringLiteral(" checked") : QString();
        s.controls.insert(it.key(), v);
    }
    s.page = f.PageControl_akkogebiete->ActivePageIndex();
    s.canvas = picture(f);
    return s;
}

// What shows of the controls a user reads and sets: the values of the boxes
// on the screen, the checked buttons, the sliders and the page, and the picture.
// (Hidden boxes keep what earlier clicks left in them, for a user as well.)
Seen seenOnScreen(const TFormDidi &f)
{
    // Starts from the full record and drops what cannot be seen. Visibility is asked of the Qt
    // widget here, whose isVisible() is false also when a parent is hidden, so a box on a tab page
    // that is not in front is dropped although it may not be hidden itself.
    Seen s = seen(f);
    // The loop header has no increment: erase() returns the entry after the one removed, and
    // std::next moves on past one that is kept. Incrementing as well would skip entries.
    for (auto it = s.controls.begin(); it != s.controls.end();) {
        toolkit::TControl *c = f.FindControl(it.key());
        const bool kept = c->widget()->isVisible() && (dynamic_cast<toolkit::TNumberBox *>(c) || dynamic_cast<toolkit::TRadioButton *>(c)
                                           || dynamic_cast<toolkit::TTrackBar *>(c) || dynamic_cast<toolkit::TTabSheet *>(c));
        it = kept ? std::next(it) : s.controls.erase(it);
    }
    // With the page control out of sight its page index is left over from earlier clicks. A fixed
    // −1 lets two such windows compare equal whatever page each had last.
    if (!f.PageControl_akkogebiete->widget()->isVisible())
        s.page = -1;
    return s;
}

// The differences, named, for a failure message.
QString difference(const Seen &a, const Seen &b)
{
    // A control that is missing from b is listed with nothing after the slash, since value() gives
    // an empty string for an unknown key.
    QStringList d;
    for (auto it = a.controls.cbegin(); it != a.controls.cend(); ++it)
        if (b.controls.value(it.key()) != it.value())
            d << QStringLiteral("%1: %2 / %3").arg(it.key(), it.value(), b.controls.value(it.key()));
    if (a.page != b.page)
        d << QStringLiteral("page %1 / %2").arg(a.page).arg(b.page);
    if (a.canvas != b.canvas)
        d << QStringLiteral("the pictures differ");
    return d.join(QStringLiteral("; "));
}

// Text is typed as a user writes it, so with the program in German it needs a decimal comma. Enter
// makes the box hand over to the update button, so the value is applied and not merely left in the
// box.
void enter(toolkit::TNumberBox *box, const QString &text)
{
    typeInto(box, text);
    pressEnter(box);
}

// Ways a user builds a situation, by clicks, slider moves and typing.
using Steps = std::function<void(Program &)>;
// The tests pick situations by index, so the order is part of the contract: 4 is the typed
// hyperopia, 5 the astigmatism, 6 the trifocals. A new situation goes at the end; inserted earlier
// it would silently change what those tests start from. Each entry expects a freshly started
// window. The data-driven tests use the first member as the row's name.
const QList<std::pair<const char *, Steps>> &userSituations()
{
    static const QList<std::pair<const char *, Steps>> situations = {
        {"start", [](TFormDidi &) {}},
        {"myopia -2 dpt with far-point rays",
         [](TFormDidi &f) {
             clickRadio(f.rb_Myo);
             slideTo(f.tb_R_Myo, 8);
             clickRadio(f.rb_FPstrahl);
         }},
        {"hyperopia +7 dpt, axis-parallel rays",
         [](TFormDidi &f) {
             clickRadio(f.rb_Hyp);
             slideTo(f.tb_R_Hyp, 5);
             clickRadio(f.rb_APstrahl);
         }},
        {"corrected myopia at e = 12 mm",
         [](TFormDidi &f) {
             // The corrected eye has to be chosen before e is typed, because the box for e is
             // shown with that display. The order of the two steps cannot be swapped.
             clickRadio(f.rb_Myo);
             slideTo(f.tb_R_Myo, 12);
             clickRadio(f.rb_Korr);
             enter(f.ed_e, QStringLiteral("12"));
         }},
        {"typed hyperopia 3.37 dpt corrected at e = 13.7 mm, then far-point rays",
         [](TFormDidi &f) {
             // The typed value lies between the slider's steps, so saving this situation has to
             // store the refraction itself and not a position. The last click leaves the corrected
             // eye again, so e = 13.7 mm has to survive in a display that does not show its box.
             clickRadio(f.rb_Hyp);
             enter(f.ed_ar_dpt, QStringLiteral("3,37"));
             clickRadio(f.rb_Korr);
             enter(f.ed_e, QStringLiteral("13,7"));
             clickRadio(f.rb_FPstrahl);
         }},
        {"astigmatism sph -2 cyl -1.5 uncorrected",
         [](TFormDidi &f) {
             // Entering the range display sets the prescription to 0 and ΔAmax to 1, so the
             // display is chosen first and the values follow. Typed before the click, they would
             // be lost.
             clickRadio(f.rb_Didi);
             enter(f.ed_sph, QStringLiteral("-2"));
             enter(f.ed_cyl, QStringLiteral("-1,5"));
             enter(f.ed_Achse, QStringLiteral("90"));
             clickTab(f.PageControl_akkogebiete, 1);
         }},
        {"trifocals Add 2, ΔAmax 2.5, myopia -2.5 dpt",
         [](TFormDidi &f) {
             // Position 10 of the myopia slider is −2.5 dpt, and position 6 of the ΔAmax slider is
             // 1 + 6 × 0.25 = 2.5 dpt. The eye's far point and the prescription are set
             // separately: the first by its slider, the second by its box in the range display.
             clickRadio(f.rb_Myo);
             slideTo(f.tb_R_Myo, 10);
             clickRadio(f.rb_Didi);
             enter(f.ed_sph, QStringLiteral("-2,5"));
             enter(f.ed_add, QStringLiteral("2"));
             slideTo(f.tb_DAmax, 6);
             clickTab(f.PageControl_akkogebiete, 5);
         }},
        {"progressive Add 2 with the everyday objects and one at 80 cm",
         [](TFormDidi &f) {
             clickRadio(f.rb_Didi);
             enter(f.ed_add, QStringLiteral("2"));
             // The distance is typed before the marks are switched on, the same order in which
             // applyCase sets them.
             enter(f.ed_ownObject_cm, QStringLiteral("80"));
             // The click goes 8 pixels from the left edge at half the height, where the check mark
             // is, instead of the middle of a widget that may be wider than its text.
             QTest::mouseClick(f.cb_objects->widget(), Qt::LeftButton, {}, QPoint(8, f.cb_objects->widget()->height() / 2));
             clickTab(f.PageControl_akkogebiete, 6);
         }},
    };
    return situations;
}

// Wraps one or more keys into an otherwise valid version-1 case. The text is inserted as it is, so
// a caller can also pass broken JSON or invalid UTF-8. The frame adds 42 bytes, 41 in front and
// the closing brace, which is where the byte counts expected below come from: a 70 000 character
// note with its 10 bytes of key and quotes gives 70 052.
QByteArray withKey(const QByteArray &keyAndValue)
{
    return R"({"format": "lumetra-case", "version": 1, )" + keyAndValue + "}";
}

// What the program's message boxes showed while `act` ran, read from the boxes
// themselves and closed with OK: the last one's text and how it is set, and whether
// every one stood whole on its screen with OK on it.
struct ShownBox {
    // Counts the boxes that were closed. fitsTheScreen starts as true and would stay so if no box
    // came up, so a caller has to check the count as well.
    int count = 0;
    QString text, labelText, readName, details, geometry;
    Qt::TextFormat format = Qt::AutoText, labelFormat = Qt::AutoText;
    bool fitsTheScreen = true;
};
// The tests otherwise collect messages without showing them. Here the recording presenter is taken
// out for the time of `act`, so that real QMessageBoxes open. Such a box blocks `act` in its own
// event loop, and the timer, which that loop keeps serving, reads the box and closes it. A QVERIFY
// failing inside `act` leaves only the lambda, so the recorder is put back in that case too.
ShownBox showingRealBoxes(const std::function<void()> &act)
{
    const toolkit::MessagePresenter recorder = toolkit::SetMessagePresenter({});
    ShownBox shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        // A poll may come before a box is up, or while another modal window is active. It then
        // does nothing, and the next one looks again 20 ms later.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++shown.count;
        shown.text = box->text();
        shown.details = box->detailedText();
        shown.format = box->textFormat();
        // The label is found by the object name that Qt gives it inside the message box. What it
        // holds is read separately from the box, since the label is what the user really sees.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            shown.labelText = label->text();
            shown.labelFormat = label->textFormat();
            // What a screen reader reads of it.
            if (QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label))
                shown.readName = read->text(QAccessible::Name);
        }
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        const QRect screen = box->screen()->availableGeometry();
        const QRect frame = box->frameGeometry();
        // The button's position is relative to its parent, so it is mapped to the screen before
        // being compared with the screen's area.
        const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        shown.geometry = QStringLiteral("box %1×%2 at %3,%4, OK at %5,%6, screen %7×%8")
                             .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
                             .arg(okOnScreen.x()).arg(okOnScreen.y()).arg(screen.width()).arg(screen.height());
        // Once false it stays false: one box that is too large or has its OK button off the screen
        // fails the whole run, even if a later box fits.
        shown.fitsTheScreen = shown.fitsTheScreen && frame.height() <= screen.height() && frame.width() <= screen.width()
                              && screen.contains(okOnScreen);
        // Ends the box's event loop, so that `act` goes on. Everything wanted from the box has to
        // be read before this.
        ok->click();
    });
    poll.start(20);
    act();
    poll.stop();
    toolkit::SetMessagePresenter(recorder);
    return shown;
}

} // namespace

// Steps is a column type in two data tables below. It is declared in the unnamed namespace, so the
// macro has to come after that namespace has been closed.
Q_DECLARE_METATYPE(Steps)

class TestCases : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows cover the values at which a writer or reader easily loses something: a typed 0
    // beside no typed value, the first slider position, the limits of the ranges, and object marks
    // with and without an own object.
    void roundTrip_data()
    {
        QTest::addColumn<Case>("original");
        QTest::newRow("start situation") << Case{};
        QTest::newRow("myopia by its slider") << myopiaBySlider();
        Case hyperopia;
        hyperopia.refraction = Refraction::Hyperopia;
        // The hyperopia slider runs the other way from the myopia slider: 0 is the strongest
        // hyperopia and 23 the emmetropic end. A reader that took position 0 for "not given" would
        // lose it.
        hyperopia.farPointSlider = 0;
        QTest::newRow("hyperopia at its strongest step") << hyperopia;
        Case typedZero;
        // An optional that holds 0.0 is not the same as an empty one. Only a file that keeps the
        // key brings the typed 0 back.
        typedZero.typedAR_dpt = 0.0;
        QTest::newRow("a typed 0") << typedZero;
        Case limits;
        limits.refraction = Refraction::Myopia;
        limits.typedAR_dpt = -20;
        limits.vertexDistance_mm = 40;
        limits.sph_dpt = 12;
        limits.cyl_dpt = -4;
        limits.axis_deg = 180;
        limits.add_dpt = 3;
        limits.deltaAmax_dpt = 4;
        limits.displayMode = DisplayMode::Ranges;
        limits.rangePage = RangePage::Progressive;
        // Each ä takes two bytes in UTF-8, and each line break of the note has to be escaped in
        // JSON. Together with the size check in roundTrip this shows that texts of the greatest
        // length still fit into the greatest file.
        limits.title = QString(kMaxTitleCharacters, QChar(u'ä'));
        limits.note = QString(kMaxNoteCharacters, QChar(u'\n'));
        QTest::newRow("every value at its limit") << limits;
        QTest::newRow("every field set") << everyFieldSet();
        Case someKinds;
        someKinds.taskSet = 4711;
        // The kinds are a set of bits: 1u << 3 is 8 and 1u << 4 is 16, so the value is 24. They
        // are valid only together with a task set, which is why taskSet is given as well.
        someKinds.taskKinds = 1u << 3 | 1u << 4; // ranges and "which spectacles"
        QTest::newRow("a task set of some kinds") << someKinds;
        Case marks;
        marks.displayMode = DisplayMode::Ranges;
        // 0 means that the marks are shown without an own object. An empty optional means no marks
        // at all, so the two must not be merged.
        marks.objectMarks_cm = 0;
        QTest::newRow("the everyday objects") << marks;
        marks.objectMarks_cm = 1000;
        QTest::newRow("and an own object at 10 m") << marks;
    }
    // Goes through memory first and then through a file, so that a failure tells the format apart
    // from the file handling. The whole case is compared with ==, which lets a field newly added
    // to Case take part as long as its comparison does.
    void roundTrip()
    {
        QFETCH(Case, original);
        const QByteArray bytes = serializeCase(original);
        QVERIFY(bytes.size() <= kMaxFileBytes);
        const CaseReadResult read = parseCase(bytes);
        QVERIFY2(read.value.has_value(), qPrintable(read.error));
        QVERIFY(*read.value == original);
        // A case that Lumetra writes must not contain a key that its own reader does not know.
        QVERIFY(read.unknownKeys.isEmpty());

        // Through a file, written atomically and read back.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fall.lumetra"));
        // writeCaseFile returns the error message, so an empty string means that it succeeded.
        QCOMPARE(writeCaseFile(path, original), QString());
        const CaseReadResult fromFile = readCaseFile(path);
        QVERIFY2(fromFile.value.has_value(), qPrintable(fromFile.error));
        QVERIFY(*fromFile.value == original);
    }

    // The numbers have a point and the keys are English in every language.
    void fileIsIndependentOfTheLanguage()
    {
        // A default-constructed QLocale is a copy of the current default. It is set back before
        // the first comparison, because a failing QCOMPARE leaves the function at once and the
        // tests that follow would run with the wrong locale.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray german = serializeCase(everyFieldSet());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QByteArray english = serializeCase(everyFieldSet());
        QLocale::setDefault(before);
        QCOMPARE(german, english);
        QVERIFY(german.contains(R"("sph_dpt": -11.99,)"));
        QVERIFY(german.contains(R"("vertexDistance_mm": 13.7,)"));
        QVERIFY(german.contains(R"("typedAR_dpt": 3.37,)"));
        // A digit, a comma and a digit in a row would be a decimal comma. The commas between the
        // entries do not match, as none has a digit directly after it.
        QVERIFY(!QString::fromUtf8(german).contains(QRegularExpression(QStringLiteral("\\d,\\d"))));
    }

    // A version-1 file as it was first written keeps opening, value for value.
    void versionOneFixture()
    {
        // The expected values are written out here instead of being taken from a Case that the
        // present code writes. The file has to stay as it is: saved anew, it would only show that
        // the present writer and reader agree. QFINDTESTDATA gives an empty string if the file is
        // not found, which the next check catches.
        const QString path = QFINDTESTDATA("data/case-v1.lumetra");
        QVERIFY(!path.isEmpty());
        const CaseReadResult read = readCaseFile(path);
        QVERIFY2(read.value.has_value(), qPrintable(read.error));
        const Case &c = *read.value;
        QCOMPARE(c.title, QStringLiteral("Korrigierte Myopie bei e = 12 mm"));
        QCOMPARE(c.note, QStringLiteral("Welches Glas korrigiert dieses Auge bei e = 14 mm?\nVergleiche S' mit AR."));
        QCOMPARE(c.refraction, Refraction::Myopia);
        // Wrapped in std::optional so that an empty value fails the comparison as well as a wrong
        // position.
        QCOMPARE(c.farPointSlider, std::optional<int>(12));
        QVERIFY(!c.typedAR_dpt);
        QCOMPARE(c.vertexDistance_mm, 12.0);
        QCOMPARE(c.sph_dpt, -2.5);
        QCOMPARE(c.cyl_dpt, -0.75);
        QCOMPARE(c.axis_deg, 90);
        QCOMPARE(c.add_dpt, 1.25);
        QCOMPARE(c.deltaAmax_dpt, 2.5);
        QCOMPARE(c.displayMode, DisplayMode::Ranges);
        QCOMPARE(c.rangePage, RangePage::Trifocal);
        QVERIFY(read.unknownKeys.isEmpty());
    }

    // Missing keys take the start values; unknown keys are ignored and named.
    void missingAndUnknownKeys()
    {
        // One unknown key holds a nested object, so it has to be passed over whole, including the
        // list inside. A file with keys added later can thus still be opened, and the user is told
        // what was left out.
        const CaseReadResult read = parseCase(withKey(R"("displayMode": "ranges", "sph_dpt": -1, "colour": "blue", "later": {"a": [1, 2]})"));
        QVERIFY2(read.value.has_value(), qPrintable(read.error));
        // A default Case has the start values, so comparing with it checks all the missing keys at
        // once.
        Case expected;
        expected.displayMode = DisplayMode::Ranges;
        expected.sph_dpt = -1;
        QVERIFY(*read.value == expected);
        QCOMPARE(read.unknownKeys, (QStringList{QStringLiteral("colour"), QStringLiteral("later")}));

        // A typed far point without a refraction key brings the refraction of its sign.
        const CaseReadResult typed = parseCase(withKey(R"("typedAR_dpt": -2.5)"));
        QVERIFY2(typed.value.has_value(), qPrintable(typed.error));
        QCOMPARE(typed.value->refraction, Refraction::Myopia);
    }

    // A byte-order mark inside a text (U+FEFF, invisible) is dropped wherever it
    // stands and however it is written, so that a case reads back as itself.
    void byteOrderMarkInTexts()
    {
        for (const QByteArray &title : {QByteArray("\"\xEF\xBB\xBFMyopie \\u1615\""), QByteArray("\"\xEF\xBB\xBFMyopie\""),
                                        QByteArray("\"\\ufeffMy\xEF\xBB\xBFopie\"")}) {
            const CaseReadResult read = parseCase(withKey("\"title\": " + title));
            QVERIFY2(read.value.has_value(), qPrintable(read.error));
            QVERIFY2(!read.value->title.contains(QChar(0xFEFF)), title.constData());
            QVERIFY(read.value->title.startsWith(QStringLiteral("Myopie")));
            // Writing and reading the cleaned case again has to change nothing, which would fail
            // if a mark were dropped only at one of the two steps.
            const CaseReadResult again = parseCase(serializeCase(*read.value));
            QVERIFY(again.value && *again.value == *read.value);
        }
    }

    // Each refusal says what is wrong in a teacher's words: the value by its meaning,
    // what the file has and what is allowed. The file's keys and a byte offset are
    // technical words: they stand in the details only.
    void refusals_data()
    {
        // "says" and "details" are parts of the texts and not the whole of them, so a row pins
        // what matters and leaves the rest free. The rows run from files that are no case at all,
        // through single values out of range or of the wrong type, to values that are valid alone
        // but do not go together.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("details");
        const auto row = [](const char *tag, const QByteArray &bytes, const char *says, const char *details) {
            QTest::newRow(tag) << bytes << QString::fromUtf8(says) << QString::fromUtf8(details);
        };
        const char *notACase = "Die Datei ist kein Lumetra-Fall (sie ist beschädigt oder keine Falldatei).";
        row("empty", QByteArray(), "Die Datei ist leer.", "0 Bytes");
        row("only blanks", QByteArray(" \n\t "), "Die Datei ist leer.", "nur Leerraum");
        // Cutting a valid file after 120 bytes gives JSON that begins correctly and stops in the
        // middle, as a broken copy would.
        row("truncated", serializeCase(everyFieldSet()).left(120), notACase, "kein gültiges JSON (Fehler bei Byte ");
        // The length is given because the bytes contain zeros: without it the text would end at
        // the first one. The leading byte 0x89 cannot begin a character in UTF-8, so the refusal
        // comes from the encoding.
        row("binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), notACase, "UTF-8");
        row("invalid UTF-8 in the note", withKey("\"note\": \"ab\xC3\x28\""), notACase, "UTF-8");
        // C0 AF is a two-byte spelling of the slash, which UTF-8 allows only as the single byte
        // 2F.
        row("overlong UTF-8", withKey("\"title\": \"\xC0\xAF\""), notACase, "UTF-8");
        // One byte over the limit: 65 536 + 1 = 65 537. The size in the message is rounded up to
        // 65 KB; rounded to the nearest it would read 64 KB and contradict the limit named beside
        // it.
        row("too large", QByteArray(kMaxFileBytes + 1, ' '),
            "Die Datei ist 65 KB groß; ein Fall ist höchstens 64 KB groß. Sie ist wohl keine Falldatei.",
            "65537 Bytes");
        row("deep nesting", withKey("\"x\": " + QByteArray(5000, '[') + QByteArray(5000, ']')), notACase, "verschachtelt");
        row("a list", QByteArray("[1, 2]"), notACase, "kein Lumetra-Fall.");
        row("no format", QByteArray(R"({"version": 1})"), notACase, "\"format\" ist nicht \"lumetra-case\"");
        row("other format", QByteArray(R"({"format": "other", "version": 1})"), notACase, "\"format\"");
        row("no version", QByteArray(R"({"format": "lumetra-case"})"),
            "Der Fall nennt die Version seines Formats nicht", "(\"version\")");
        row("newer version", QByteArray(R"({"format": "lumetra-case", "version": 2})"),
            "Der Fall hat die Version 2 des Formats; dieses Lumetra öffnet Fälle bis Version 1.", "\"version\": 2");
        row("version as text", QByteArray(R"({"format": "lumetra-case", "version": "1"})"),
            "Die Version des Formats muss eine ganze Zahl sein; in der Datei steht der Text „1“.",
            "\"version\" muss eine ganze Zahl sein");
        row("NaN", withKey(R"("sph_dpt": NaN)"), notACase, "kein gültiges JSON");
        // 1e308 still fits into a double, so it is read as a number and refused by its range.
        // 1e999 below does not fit and is refused as invalid JSON, with the general message.
        row("1e308", withKey(R"("sph_dpt": 1e308)"), "Die Sphäre sph = 1e+308 dpt liegt außerhalb von −12 bis 12 dpt.",
            "\"sph_dpt\" = 1e+308 liegt nicht zwischen -12 und 12");
        row("1e999", withKey(R"("add_dpt": 1e999)"), notACase, "kein gültiges JSON");
        row("-1e308 axis", withKey(R"("axis_deg": -1e308)"), "Die Zylinderachse A = −1e+308° liegt außerhalb von 0 bis 180°.",
            "\"axis_deg\"");
        row("number as text", withKey(R"("sph_dpt": "-2,5")"),
            "Die Sphäre sph der Verordnung muss eine Zahl sein; in der Datei steht der Text „-2,5“.",
            "\"sph_dpt\" muss eine Zahl sein");
        row("sph out of range", withKey(R"("sph_dpt": 12.25)"), "Die Sphäre sph = 12,25 dpt liegt außerhalb von −12 bis 12 dpt.",
            "\"sph_dpt\" = 12.25 liegt nicht zwischen -12 und 12");
        row("cyl out of range", withKey(R"("cyl_dpt": -4.01)"), "Der Zylinder cyl = −4,01 dpt liegt außerhalb von −4 bis 4 dpt.",
            "\"cyl_dpt\" = -4.01");
        row("axis 181", withKey(R"("axis_deg": 181)"), "Die Zylinderachse A = 181° liegt außerhalb von 0 bis 180°.",
            "\"axis_deg\" = 181 liegt nicht zwischen 0 und 180");
        row("axis not whole", withKey(R"("axis_deg": 90.5)"),
            "Die Zylinderachse A der Verordnung muss eine ganze Zahl sein; in der Datei steht 90,5.", "\"axis_deg\": 90.5");
        row("add negative", withKey(R"("add_dpt": -0.25)"), "Die Addition Add = −0,25 dpt liegt außerhalb von 0 bis 3 dpt.",
            "\"add_dpt\"");
        row("ΔAmax below 1", withKey(R"("deltaAmax_dpt": 0.5)"),
            "Die Akkommodationsbreite ΔAmax = 0,5 dpt liegt außerhalb von 1 bis 4 dpt.", "\"deltaAmax_dpt\"");
        row("ΔAmax between the slider's steps", withKey(R"("displayMode": "ranges", "deltaAmax_dpt": 2.1)"),
            "Die Akkommodationsbreite ΔAmax = 2,1 dpt ist keine Stufe ihres Schiebereglers; er reicht von 1 bis 4 dpt "
            "in Stufen von 0,25 dpt.",
            "\"deltaAmax_dpt\" = 2.1 ist keine Stufe");
        // 0.25 dpt lies within 0 to 3 dpt, but the update button sets an addition below 0.5 to 0.
        // A case with it would show something other than what it says, so it is refused instead of
        // being changed.
        row("an addition the update makes 0", withKey(R"("displayMode": "ranges", "add_dpt": 0.25)"),
            "Die Addition Add = 0,25 dpt ist kleiner als 0,5 dpt; eine so kleine Addition setzt die Anzeige auf 0. "
            "Erlaubt sind 0 oder 0,5 bis 3 dpt.",
            "\"add_dpt\" = 0.25");
        row("a prescription outside the range display", withKey(R"("displayMode": "correctedEye", "sph_dpt": -1)"),
            "gehören zur Darstellung „Didi-Gebiete“; dieser Fall hat die Darstellung „Korrigiertes Auge“.",
            "\"displayMode\"");
        row("a page outside the range display", withKey(R"("rangePage": "uncorrected")"),
            "dieser Fall hat die Darstellung „ohne Strahlen“.", "\"rangePage\"");
        row("a reading-glasses page without addition", withKey(R"("displayMode": "ranges", "rangePage": "readingGlasses")"),
            "Die Seite „Lesebrille“ der Bereiche deutlichen Sehens gibt es nur mit einer Addition",
            "\"rangePage\" = \"readingGlasses\"");
        row("e 41 mm", withKey(R"("vertexDistance_mm": 41)"),
            "Der Hornhautscheitelabstand e = 41 mm liegt außerhalb von 0 bis 40 mm.",
            "\"vertexDistance_mm\" = 41 liegt nicht zwischen 0 und 40");
        row("e -5 mm", withKey(R"("vertexDistance_mm": -5)"),
            "Der Hornhautscheitelabstand e = −5 mm liegt außerhalb von 0 bis 40 mm.", "\"vertexDistance_mm\" = -5");
        row("e as a truth value", withKey(R"("vertexDistance_mm": true)"),
            "Der Hornhautscheitelabstand e muss eine Zahl sein; in der Datei steht „wahr“ (true).",
            "\"vertexDistance_mm\": true");
        // The box for e has one decimal, so 12.35 mm could not be shown as it stands in the file.
        // The refraction boxes have two decimals, which is why −2.125 dpt is refused a few rows
        // below for the same reason.
        row("e finer than the box", withKey(R"("vertexDistance_mm": 12.35)"),
            "Der Hornhautscheitelabstand e = 12,35 mm ist feiner angegeben, als das Feld dafür zeigt; es nimmt Schritte "
            "von 0,1 mm.",
            "Nachkommastellen");
        row("sph finer than the box", withKey(R"("sph_dpt": -2.125)"),
            "Die Sphäre sph = −2,125 dpt ist feiner angegeben, als das Feld dafür zeigt; es nimmt Schritte von 0,01 dpt.",
            "\"sph_dpt\" = -2.125 hat mehr Nachkommastellen");
        row("AR beyond 20", withKey(R"("typedAR_dpt": -20.01)"),
            "Die Fernpunktrefraktion AR = −20,01 dpt liegt außerhalb von −20 bis 20 dpt.", "\"typedAR_dpt\"");
        row("slider beyond 23", withKey(R"("refraction": "myopia", "farPointSlider": 24)"),
            "Die Stufe 24 des Fernpunkt-Schiebereglers liegt außerhalb von 0 bis 23.", "\"farPointSlider\" = 24");
        // 0 is within the slider's 0 to 23, but at this end the eye is emmetropic, which
        // contradicts "myopia". For hyperopia the same holds at the other end, position 23.
        row("myopia at the emmetropic end", withKey(R"("refraction": "myopia", "farPointSlider": 0)"),
            "Die Stufe 0 des Myopie-Schiebereglers ist das emmetrope Auge; eine Myopie reicht von Stufe 1 bis 23.",
            "\"farPointSlider\" = 0");
        row("hyperopia at the emmetropic end", withKey(R"("refraction": "hyperopia", "farPointSlider": 23)"),
            "Die Stufe 23 des Hyperopie-Schiebereglers ist das emmetrope Auge", "\"farPointSlider\" = 23");
        row("slider in emmetropia", withKey(R"("farPointSlider": 3)"),
            "Die Stufe 3 des Fernpunkt-Schiebereglers passt nicht zur Emmetropie", "\"farPointSlider\" gibt es nur");
        row("slider and typed", withKey(R"("refraction": "myopia", "farPointSlider": 3, "typedAR_dpt": -1)"),
            "Der Fall gibt den Fernpunkt zweimal an, als Stufe 3 des Schiebereglers und als eingetippte "
            "Fernpunktrefraktion AR = −1 dpt",
            "\"farPointSlider\" oder \"typedAR_dpt\"");
        row("typed against its refraction", withKey(R"("refraction": "hyperopia", "typedAR_dpt": -1)"),
            "Die Fernpunktrefraktion AR = −1 dpt passt nicht zur Refraktion Hyperopie",
            "\"typedAR_dpt\" = -1 passt nicht zu \"refraction\" = \"hyperopia\"");
        // A typed value finer than the box's step is the number the box shows: its sign is that number's.
        row("a typed AR below its step against its refraction", withKey(R"("refraction": "hyperopia", "typedAR_dpt": 0.000000001)"),
            "Die Fernpunktrefraktion AR = 0 dpt passt nicht zur Refraktion Hyperopie",
            "\"typedAR_dpt\" = 0 passt nicht zu \"refraction\" = \"hyperopia\"");
        // The smallest positive double. It rounds to 0 in the box, so its sign must not count as
        // hyperopia.
        row("the smallest number as a typed AR", withKey(R"("refraction": "hyperopia", "typedAR_dpt": 4.9e-324)"),
            "Die Fernpunktrefraktion AR = 0 dpt passt nicht zur Refraktion Hyperopie",
            "\"typedAR_dpt\" = 0 passt nicht zu \"refraction\" = \"hyperopia\"");
        row("unknown refraction", withKey(R"("refraction": "presbyopia")"),
            "Die Refraktion „presbyopia“ kennt Lumetra nicht; möglich sind: Emmetropie, Myopie, Hyperopie.",
            "\"refraction\" muss einer dieser Werte sein: \"emmetropia\", \"myopia\", \"hyperopia\".");
        row("display mode as a number", withKey(R"("displayMode": 3)"),
            "Die Darstellungsart 3 kennt Lumetra nicht; möglich sind: ohne Strahlen, Achsparallelstrahlen, "
            "Fernpunktstrahlen, Korrigiertes Auge, Didi-Gebiete.",
            "\"displayMode\": 3");
        row("unknown range page", withKey(R"("rangePage": "s.c.")"),
            "Die Seite „s.c.“ der Bereiche deutlichen Sehens kennt Lumetra nicht; möglich sind: ohne Anzeige, s. c.",
            "\"rangePage\": \"s.c.\"");
        row("title as a number", withKey(R"("title": 5)"), "Der Titel muss ein Text sein; in der Datei steht 5.",
            "\"title\" muss ein Text sein");
        // In the raw string \n stays two characters, so it is the JSON escape, and the title that
        // is read has a real line break.
        row("title over two lines", withKey(R"("title": "a\nb")"),
            "Der Titel muss in einer Zeile stehen, hat aber einen Zeilenumbruch.", "\"title\" enthält ein Steuerzeichen");
        row("NUL in the note", withKey(R"("note": "a\u0000b")"),
            "Die Notiz enthält nach 1 Zeichen ein unsichtbares Steuerzeichen.", "U+0000");
        // One character over the limit of 4000. The file itself is far below 64 KB, so the refusal
        // has to come from the note's length and not from the file's size.
        row("a huge note", withKey("\"note\": \"" + QByteArray(kMaxNoteCharacters + 1, 'x') + "\""),
            "Die Notiz ist mit 4001 Zeichen zu lang; erlaubt sind höchstens 4000 Zeichen.", "\"note\" ist länger als 4000");
        // 3 000 000 characters, 10 bytes for the key and quotes and 42 for the frame give 3 000
        // 052 bytes. Although the note is too long as well, the message speaks of the file's size,
        // so the size has to be checked first.
        row("a note of megabytes", withKey("\"note\": \"" + QByteArray(3'000'000, 'x') + "\""),
            "Die Datei ist 2930 KB groß; ein Fall ist höchstens 64 KB groß.", "3000052 Bytes");
        row("task set 0", withKey(R"("taskSet": 0)"), "Das Aufgabenblatt Nr. 0 liegt außerhalb von 1 bis 99999.",
            "\"taskSet\" = 0");
        row("an unknown task kind", withKey(R"("taskSet": 4711, "taskKinds": ["clearRange", "presbyopia"])"),
            "Die Aufgabenart „presbyopia“ kennt Lumetra nicht; möglich sind: Brillenglas für einen Fernpunkt, "
            "Fernpunkt aus der Fernpunktrefraktion, Fernpunktrefraktion aus dem Fernpunkt, Bereich deutlichen Sehens, "
            "Welche Brille?, Akkommodationsbreite und Alter.",
            "\"taskKinds\": \"presbyopia\"");
        row("no task kind", withKey(R"("taskSet": 4711, "taskKinds": [])"),
            "Die Aufgabenarten des Aufgabenblatts müssen eine Liste mit mindestens einer Aufgabenart sein; "
            "in der Datei steht eine leere Liste.",
            "\"taskKinds\": []");
        row("a task kind not in a list", withKey(R"("taskSet": 4711, "taskKinds": "clearRange")"),
            "Die Aufgabenarten des Aufgabenblatts müssen eine Liste mit mindestens einer Aufgabenart sein; "
            "in der Datei steht der Text „clearRange“.",
            "\"taskKinds\" ist eine Liste aus diesen Werten");
        // 0 is allowed and means no own object, and the allowed distances begin at 10 cm. Values
        // from 1 to 9 therefore get a message of their own that explains the 0, while 1001 in the
        // next row gets the usual one about the range.
        row("an own object nearer than 10 cm", withKey(R"("displayMode": "ranges", "objectMarks_cm": 5)"),
            "Der Abstand 5 cm des eigenen Gegenstands liegt außerhalb von 10 bis 1000 cm; 0 heißt: kein eigener Gegenstand.",
            "\"objectMarks_cm\" = 5 ist weder 0 noch zwischen 10 und 1000.");
        row("an own object beyond 10 m", withKey(R"("displayMode": "ranges", "objectMarks_cm": 1001)"),
            "Der Abstand 1001 cm des eigenen Gegenstands liegt außerhalb von 0 bis 1000 cm.",
            "\"objectMarks_cm\" = 1001 liegt nicht zwischen 0 und 1000.");
        row("an own object's distance in text", withKey(R"("displayMode": "ranges", "objectMarks_cm": "80")"),
            "Der Abstand des eigenen Gegenstands muss eine ganze Zahl sein; in der Datei steht der Text „80“.",
            "\"objectMarks_cm\" muss eine ganze Zahl sein.");
        row("object marks without the ranges", withKey(R"("objectMarks_cm": 0)"),
            "Die Gegenstände über den Bereichen gehören zur Darstellung „Didi-Gebiete“; dieser Fall hat die Darstellung „ohne Strahlen“.",
            "\"objectMarks_cm\" gehört zur Anzeige \"ranges\"");
        row("task kinds without a set", withKey(R"("taskKinds": ["clearRange"])"),
            "Der Fall wählt Aufgabenarten, nennt aber kein Aufgabenblatt, zu dem sie gehören.",
            "\"taskKinds\" gibt es nur mit \"taskSet\"");
    }
    // Checks each refusal twice, from bytes in memory and from a file. The reason and the details
    // have to be the same both times; the file's message only puts its path in front.
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        QFETCH(QString, details);
        const CaseReadResult read = parseCase(bytes);
        QVERIFY(!read.value.has_value());
        QVERIFY2(read.error.contains(says), qPrintable(read.error));
        QVERIFY2(read.details.contains(details), qPrintable(read.details));
        // No key of the file and no byte offset in the message itself.
        static const QRegularExpression technical(
            QStringLiteral("\"|\\b(format|version|title|note|refraction|farPointSlider|typedAR_dpt|vertexDistance_mm|"
                           "sph_dpt|cyl_dpt|axis_deg|add_dpt|deltaAmax_dpt|displayMode|rangePage|taskSet|taskKinds|objectMarks_cm)\\b|Byte \\d"));
        // The pattern catches a straight quotation mark, a key as a whole word and "Byte" with a
        // number. It is case-sensitive, so the German "Version" and "Formats" pass while the keys
        // "version" and "format" do not. A key added to the format has to be added to the pattern
        // too.
        QVERIFY2(!technical.match(read.error).hasMatch(), qPrintable(read.error));

        // From a file, the message names the file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kaputt.lumetra"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the file is read, so that the bytes are really in it and no longer in the
        // buffer.
        file.close();
        const CaseReadResult fromFile = readCaseFile(path);
        QVERIFY(!fromFile.value.has_value());
        QVERIFY2(fromFile.error.startsWith(QStringLiteral("Der Fall kann nicht geöffnet werden:\n") + QDir::toNativeSeparators(path)),
                 qPrintable(fromFile.error));
        QVERIFY2(fromFile.error.contains(says), qPrintable(fromFile.error));
        QVERIFY2(fromFile.details.contains(details), qPrintable(fromFile.details));
    }

    // In English the same refusals read in English, with the English number format.
    void refusalsInEnglish()
    {
        // The messages are put together while the bytes are parsed, so all parsing happens between
        // the two language calls. The comparisons come after German is back, since a failing one
        // would otherwise leave the tests that follow in English.
        UseLanguage(Language::English);
        const CaseReadResult e = parseCase(withKey(R"("vertexDistance_mm": -5)"));
        // Ends after a comma, 40 bytes in, which is where the parser misses the next key. The
        // details below name that byte.
        const CaseReadResult json = parseCase(QByteArray(R"({"format": "lumetra-case", "version": 1,)"));
        const CaseReadResult sph = parseCase(withKey(R"("sph_dpt": 12.25)"));
        const CaseReadResult refraction = parseCase(withKey(R"("refraction": "presbyopia")"));
        const CaseReadResult big = parseCase(QByteArray(kMaxFileBytes + 1, ' '));
        UseLanguage(Language::German);
        QCOMPARE(e.error, QStringLiteral("The vertex distance e = −5 mm lies outside 0 to 40 mm."));
        QCOMPARE(json.error, QStringLiteral("The file is not a Lumetra case (it is damaged or not a case file)."));
        QVERIFY2(json.details.contains(QStringLiteral("error at byte 40")), qPrintable(json.details));
        QCOMPARE(sph.error, QStringLiteral("The sphere sph = 12.25 D lies outside −12 to 12 D."));
        QCOMPARE(refraction.error, QStringLiteral("The refraction “presbyopia” is not one Lumetra knows; it can be one of: "
                                                  "emmetropia, myopia, hyperopia."));
        QCOMPARE(big.error, QStringLiteral("The file is 65 KB in size; a case is at most 64 KB. It is probably not a case file."));
    }

    // A refused file in the window: one message box whose text says what is wrong in
    // words a teacher can act on and names the file, the technical words under its
    // "Details"; the window, its boxes and its picture stay exactly as they were.
    void refusedFileInTheWindow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("details");
        // The comma before the closing brace is the error. There are 41 bytes of frame in front
        // and 44 of keys, so the brace is byte 86, the number expected in the details.
        QTest::newRow("bad JSON") << withKey(R"("refraction": "myopia", "farPointSlider": 5,)")
                                  << QStringLiteral("Die Datei ist kein Lumetra-Fall (sie ist beschädigt oder keine Falldatei).")
                                  << QStringLiteral("Fehler bei Byte 86");
        QTest::newRow("e out of range") << withKey(R"("refraction": "myopia", "farPointSlider": 5, "vertexDistance_mm": -5)")
                                        << QStringLiteral("Der Hornhautscheitelabstand e = −5 mm liegt außerhalb von 0 bis 40 mm.")
                                        << QStringLiteral("\"vertexDistance_mm\" = -5 liegt nicht zwischen 0 und 40.");
        QTest::newRow("wrong type") << withKey(R"("refraction": "myopia", "sph_dpt": [1, 2])")
                                    << QStringLiteral("Die Sphäre sph der Verordnung muss eine Zahl sein; in der Datei steht eine Liste.")
                                    << QStringLiteral("\"sph_dpt\" muss eine Zahl sein.");
        QTest::newRow("unknown refraction") << withKey(R"("refraction": "astigmatism")")
                                            << QStringLiteral("Die Refraktion „astigmatism“ kennt Lumetra nicht; möglich sind: "
                                                              "Emmetropie, Myopie, Hyperopie.")
                                            << QStringLiteral("\"refraction\": \"astigmatism\"");
        QTest::newRow("too large") << withKey("\"note\": \"" + QByteArray(70'000, 'x') + "\"")
                                   << QStringLiteral("Die Datei ist 69 KB groß; ein Fall ist höchstens 64 KB groß. "
                                                     "Sie ist wohl keine Falldatei.")
                                   << QStringLiteral("70052 Bytes");
    }
    // Uses the message box itself, not the recorded text, because the default button, the text
    // format and the "Details" part exist only on the box.
    void refusedFileInTheWindow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        QFETCH(QString, details);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kaputt.lumetra"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        Window w;
        // Starts from a situation with typed values and a drawn figure. In a window as it starts,
        // a change back to the start values would go unnoticed.
        userSituations().at(4).second(*w);
        const Seen before = seen(*w);
        // The message box itself, as the program shows it: read, then closed with OK.
        const toolkit::MessagePresenter recorder = toolkit::SetMessagePresenter({});
        QString text, detailed, okText;
        Qt::TextFormat format = Qt::AutoText;
        bool okIsDefault = false;
        int boxes = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++boxes;
            text = box->text();
            detailed = box->detailedText();
            format = box->textFormat();
            okText = box->button(QMessageBox::Ok)->text();
            okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(20);
        // Does not return until the box is closed, which the timer does from the box's own event
        // loop. Without the timer the test would hang here.
        const bool opened = w->Cases().OpenCaseFrom(path);
        poll.stop();
        // The recorder is back before the first check that can leave the function, so a failure
        // here does not make later tests open real boxes.
        toolkit::SetMessagePresenter(recorder);
        QVERIFY(!opened);
        QCOMPARE(boxes, 1);
        // The path comes first, then a blank line, then the reason, and nothing after the reason.
        // Together with the check that the text ends with it, this pins the whole layout of the
        // message.
        QVERIFY2(text.startsWith(QStringLiteral("Der Fall kann nicht geöffnet werden:\n") + QDir::toNativeSeparators(path)
                                 + QStringLiteral("\n\n")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(says), qPrintable(text));
        QVERIFY2(detailed.contains(details), qPrintable(detailed));
        // The technical words belong under "Details". This makes sure that they have not been
        // copied into the main text as well.
        QVERIFY2(!text.contains(QStringLiteral("Byte")) && !text.contains(QStringLiteral("\"")), qPrintable(text));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(okText, QStringLiteral("OK"));
        QVERIFY(okIsDefault); // Enter closes it
        const Seen after = seen(*w);
        QVERIFY2(after == before, qPrintable(difference(before, after)));
    }

    // A situation saved from one window opens in a fresh one with the same boxes,
    // controls and picture, and shows its title and note.
    void windowRoundTrip_data()
    {
        // One row for each user situation, named after it. A situation added to the list is tested
        // here, and in the link test, without further work.
        QTest::addColumn<int>("situation");
        for (int i = 0; i < userSituations().size(); ++i)
            QTest::newRow(userSituations().at(i).first) << i;
    }
    // Opens the saved case in two windows: a fresh one, where the hidden controls have to agree as
    // well, and one that already shows something else, where only what is on the screen can be
    // compared.
    void windowRoundTrip()
    {
        QFETCH(int, situation);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fall.lumetra"));
        Window saved;
        userSituations().at(situation).second(*saved);
        QVERIFY(saved->Cases().SaveCaseTo(path, QStringLiteral("Ein Fall"), QStringLiteral("Was sieht man?")));

        Window opened;
        // Starting a window shows a message with its size. It is cleared so that the case's own
        // message is the only one left to compare.
        opened.messages.texts.clear();
        QVERIFY(opened->Cases().OpenCaseFrom(path));
        const Seen a = seen(*saved), b = seen(*opened);
        QVERIFY2(a == b, qPrintable(difference(a, b)));
        QCOMPARE(opened.messages.texts, QStringList{QStringLiteral("Ein Fall\n\nWas sieht man?")});

        // Over another situation the case gives the same window as in a fresh one.
        Window over;
        // Three places further on, round the end of the list: with 8 situations, 6 becomes 9 % 8 =
        // 1. The offset is no multiple of the list's length, so the window never starts from the
        // situation that is to be opened.
        userSituations().at((situation + 3) % userSituations().size()).second(*over);
        QVERIFY(over->Cases().OpenCaseFrom(path));
        const Seen onScreen = seenOnScreen(*saved), c = seenOnScreen(*over);
        QVERIFY2(onScreen == c, qPrintable(difference(onScreen, c)));
    }

    // The version-1 file gives what the same clicks, slider moves and typing give.
    void fixtureOpensAsTheUsersClicksGive()
    {
        // Does by hand what applyCase does with the fixture's values. The corrected eye is visited
        // only because the box for e is shown there, and the prescription follows the click on the
        // range display, which sets it to 0.
        Window user;
        clickRadio(user->rb_Myo);
        slideTo(user->tb_R_Myo, 12);
        clickRadio(user->rb_Korr);
        enter(user->ed_e, QStringLiteral("12"));
        clickRadio(user->rb_Didi);
        enter(user->ed_sph, QStringLiteral("-2,5"));
        enter(user->ed_cyl, QStringLiteral("-0,75"));
        enter(user->ed_Achse, QStringLiteral("90"));
        enter(user->ed_add, QStringLiteral("1,25"));
        // Position 6 is 1 + 6 × 0.25 = 2.5 dpt, the ΔAmax in the file.
        slideTo(user->tb_DAmax, 6);
        clickTab(user->PageControl_akkogebiete, 5);

        Window opened;
        QVERIFY(opened->Cases().OpenCaseFrom(QFINDTESTDATA("data/case-v1.lumetra")));
        const Seen a = seen(*user), b = seen(*opened);
        QVERIFY2(a == b, qPrintable(difference(a, b)));
    }

    // A case opened before the window is the active one (on the command line, at
    // start) types as into an active window: the addition's exit brings its pages.
    void openedIntoAnInactiveWindow()
    {
        // The reference is opened while nothing takes the activation away from it, so the two
        // windows differ in this one point.
        Window reference;
        QVERIFY(reference->Cases().OpenCaseFrom(QFINDTESTDATA("data/case-v1.lumetra")));
        Window w;
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        // Makes sure of the condition under test. If the window were active after all, the rest
        // would pass without showing anything.
        QVERIFY(!w->widget()->isActiveWindow());
        QVERIFY(w->Cases().OpenCaseFrom(QFINDTESTDATA("data/case-v1.lumetra")));
        // The trifocal page exists only once the addition has been applied. In an inactive window
        // this is the part that fails if the addition's box is not left as a user leaves it.
        QCOMPARE(w->PageControl_akkogebiete->ActivePageIndex(), 5);
        const Seen a = seen(*reference), b = seen(*w);
        QVERIFY2(a == b, qPrintable(difference(a, b)));
    }

    // A refused file leaves the window exactly as it was, and says why.
    void refusedFileLeavesTheWindow()
    {
        Window w;
        userSituations().at(4).second(*w);
        const Seen before = seen(*w);
        QTemporaryDir dir;
        // Several of these begin with valid keys and go wrong later, for example a correct slider
        // position followed by sph 13. If the values were applied while being read, the window
        // would already have moved when the error is found.
        const QList<QByteArray> bad = {
            QByteArray(),
            withKey(R"("refraction": "myopia", "farPointSlider": 5, "vertexDistance_mm": 12, "sph_dpt": 13)"),
            withKey(R"("refraction": "myopia", "farPointSlider": 5, "displayMode": "ranges", "add_dpt": 1e308)"),
            QByteArray(R"({"format": "lumetra-case", "version": 2, "refraction": "myopia"})"),
            withKey("\"note\": \"\xFF\""),
            withKey(R"("refraction": "hyperopia", "typedAR_dpt": -1)"),
        };
        for (const QByteArray &bytes : bad) {
            const QString path = dir.filePath(QStringLiteral("kaputt.lumetra"));
            QFile file(path);
            // WriteOnly empties the file first, so the same path can be used for each content
            // without remains of the one before.
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            // Cleared for each file, so that the count below means one message per refusal and not
            // a sum.
            w.messages.texts.clear();
            QVERIFY(!w->Cases().OpenCaseFrom(path));
            QCOMPARE(w.messages.texts.size(), 1);
            QVERIFY2(w.messages.texts.first().contains(QDir::toNativeSeparators(path)), qPrintable(w.messages.texts.first()));
            const Seen after = seen(*w);
            QVERIFY2(after == before, qPrintable(bytes.left(80) + ": " + difference(before, after)));
        }
    }

    // "Fall speichern …" from the menu: the title and note asked, the file chosen,
    // the case written there; the next save offers the same title and note.
    void saveCaseFromTheMenu()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Trifokal.lumetra"));
        Window w;
        userSituations().at(6).second(*w);
        QStringList offered;
        // Stands in for the dialog, which answers through the callback `accepted` instead of a
        // return value. It notes what was proposed and then confirms with texts of its own. The
        // two spaces in the title are meant: the saved title has one.
        w->Cases().AskCaseTitleAndNote = [&offered](const QString &title, const QString &note,
                                                         std::function<void(const QString &, const QString &)> accepted) {
            offered << title + QLatin1Char('|') + note;
            accepted(QStringLiteral("Trifokal  Add 2"), QStringLiteral("Wo liegt die Lücke?"));
        };
        QString suggested;
        w->Cases().ChooseCaseSavePath = [&](const QString &s) {
            suggested = s;
            return path;
        };
        // Ctrl+Shift+S is the shortcut of the menu entry, so the whole way from the keyboard to
        // the file is used.
        QTest::keyClick(w->widget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Trifokal-Add-2.lumetra"));
        const CaseReadResult read = readCaseFile(path);
        QVERIFY2(read.value.has_value(), qPrintable(read.error));
        QCOMPARE(read.value->title, QStringLiteral("Trifokal Add 2"));
        QCOMPARE(read.value->note, QStringLiteral("Wo liegt die Lücke?"));
        // caseOfWindow gives no title and note, as the window's controls do not hold them. They
        // are copied over so that the rest can be compared with ==.
        Case expected = caseOfWindow(*w);
        expected.title = read.value->title;
        expected.note = read.value->note;
        QVERIFY(*read.value == expected);
        QTest::keyClick(w->widget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // The first proposal was empty. The second has the title as it was saved, with a single
        // space, and not as it was typed.
        QCOMPARE(offered, (QStringList{QStringLiteral("|"), QStringLiteral("Trifokal Add 2|Wo liegt die Lücke?")}));
    }

    // The file name "Fall speichern …" proposes keeps a title's signs readable ("plus",
    // "minus" before a number) and is a name that Windows, Linux and browsers all take.
    void fileNameFromTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        const auto row = [](const char *name, const QString &title, const QString &fileName) {
            QTest::newRow(name) << title << fileName + QStringLiteral(".lumetra");
        };
        // A sign directly before a number becomes a word, since dropping it would make +1.00 and
        // −1.00 give the same name. The decimal commas become hyphens.
        row("plus before a number", QStringLiteral("Trifokal sph +1,00 Add 2,00"), QStringLiteral("Trifokal-sph-plus-1-00-Add-2-00"));
        row("minus sign before a number", QStringLiteral("sph −1,00 cyl −0,50"), QStringLiteral("sph-minus-1-00-cyl-minus-0-50"));
        row("hyphen as minus", QStringLiteral("Myopie -2 dpt"), QStringLiteral("Myopie-minus-2-dpt"));
        row("sign, space, number", QStringLiteral("AR = + 3,5 / e = 12 mm"), QStringLiteral("AR-plus-3-5-e-12-mm"));
        row("a sign at the start", QStringLiteral("-0,75 dpt"), QStringLiteral("minus-0-75-dpt"));
        // Between two numbers the hyphen means a range and stays. It is a minus only if no number
        // stands in front of it.
        row("hyphen between numbers", QStringLiteral("2-3 dpt"), QStringLiteral("2-3-dpt"));
        row("hyphen in a word", QStringLiteral("Fern-Nah Brille"), QStringLiteral("Fern-Nah-Brille"));
        row("spaces", QStringLiteral("Trifokal  Add 2"), QStringLiteral("Trifokal-Add-2"));
        row("characters Windows refuses", QStringLiteral("Kurs_7: \"Fern\" <Nah> | a*b? c\\d/e"),
            QStringLiteral("Kurs_7-Fern-Nah-a-b-c-d-e"));
        row("a tab and a trailing dot", QStringLiteral("Zeile\tzwei drei."), QStringLiteral("Zeile-zwei-drei"));
        row("letters beyond ASCII", QStringLiteral("Schüler Δ ß é"), QStringLiteral("Schüler-Δ-ß-é"));
        row("no title", QString(), QStringLiteral("Lumetra"));
        row("signs only", QStringLiteral(" ... ?? "), QStringLiteral("Lumetra"));
        // Windows reserves such names whatever the extension, so "con.lumetra" could not be
        // created there. "Console" below shows that the whole name counts and not its beginning.
        row("a device name of Windows", QStringLiteral("con"), QStringLiteral("Lumetra-con"));
        row("another device name", QStringLiteral("LPT1"), QStringLiteral("Lumetra-LPT1"));
        row("a word beginning like one", QStringLiteral("Console"), QStringLiteral("Console"));
        // Cut to 75 characters, which is 150 bytes for this letter in UTF-8. The extension still
        // fits well below the 255 bytes checked in the test.
        row("a long title", QString(200, QChar(u'ü')), QString(75, QChar(u'ü')));
    }
    // Besides the expected name it checks the rule behind it, character by character, and then
    // really saves under that name and reads the file back.
    void fileNameFromTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        Window w;
        w->Cases().AskCaseTitleAndNote = [title](const QString &, const QString &,
                                                     std::function<void(const QString &, const QString &)> accepted) {
            accepted(title, QString());
        };
        QString suggested;
        w->Cases().ChooseCaseSavePath = [&](const QString &s) {
            suggested = QFileInfo(s).fileName();
            return dir.filePath(suggested);
        };
        QTest::keyClick(w->widget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(suggested, fileName);
        // The list names what is allowed instead of what is forbidden, so a sign that nobody
        // thought of fails here too. isMark() lets combining accents through.
        for (const QChar ch : suggested)
            QVERIFY2(ch.isLetterOrNumber() || ch.isMark() || QStringLiteral("-_.").contains(ch), qPrintable(suggested));
        QVERIFY2(suggested.toUtf8().size() <= 255, qPrintable(suggested));
        // Written under that name and read back.
        const CaseReadResult read = readCaseFile(dir.filePath(suggested));
        QVERIFY2(read.value.has_value(), qPrintable(read.error));
        // Only the file name is adapted. The title inside the case keeps its signs, and loses just
        // surplus white space.
        QCOMPARE(read.value->title, title.simplified());
    }

    // Saving proposes the title and note of the case opened (or saved) last only while
    // the window shows its situation still: once it shows another, the title would name
    // what it no longer shows, and a new case starts without one.
    void savingProposesTheOpenedTitleOnlyWhileUnchanged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fall.lumetra"));
        Window w;
        QStringList offered;
        // While this is empty the dialog never calls back, which is how it behaves when cancelled.
        // `answer` is captured by reference, so assigning it changes what the next save does.
        std::optional<std::pair<QString, QString>> answer; // none: the dialog is cancelled
        w->Cases().AskCaseTitleAndNote = [&](const QString &title, const QString &note,
                                                 std::function<void(const QString &, const QString &)> accepted) {
            offered << title + QLatin1Char('|') + note;
            if (answer)
                accepted(answer->first, answer->second);
        };
        w->Cases().ChooseCaseSavePath = [&](const QString &) { return path; };
        const auto save = [&] { QTest::keyClick(w->widget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); };
        const auto lastOffered = [&] { return offered.isEmpty() ? QString() : offered.last(); };

        const Example &example = examples()[2];
        const QString title = QString::fromUtf8(example.title), note = QString::fromUtf8(example.description);
        // Pins which example stands at index 2, since the steps below depend on its e = 12 mm and
        // on its position on the myopia slider.
        QCOMPARE(title, QStringLiteral("Korrigierte Myopie, e = 12 mm"));
        w->Cases().OpenExample(2);
        save(); // cancelled
        QCOMPARE(lastOffered(), title + QLatin1Char('|') + note);

        // e = 40 typed with Enter: another situation, no title proposed, none written.
        enter(w->ed_e, QStringLiteral("40"));
        save();
        QCOMPARE(lastOffered(), QStringLiteral("|"));
        // Back at e = 12 it is the example's situation again.
        enter(w->ed_e, QStringLiteral("12"));
        // The proposal comes back with the situation. So the window is compared with the case each
        // time; a mark "changed since opening" would not pass here.
        save();
        QCOMPARE(lastOffered(), title + QLatin1Char('|') + note);
        enter(w->ed_e, QStringLiteral("40"));
        answer = std::pair{QString(), QString()}; // what the dialog proposed, confirmed
        save();
        QCOMPARE(lastOffered(), QStringLiteral("|"));
        // An empty title was confirmed, so the file has to have an empty one too, with no trace of
        // the example it started from.
        CaseReadResult read = readCaseFile(path);
        QVERIFY2(read.value.has_value(), qPrintable(read.error));
        QCOMPARE(read.value->title, QString());
        QCOMPARE(read.value->note, QString());
        QCOMPARE(read.value->vertexDistance_mm, 40.0);

        // A case saved with a title of its own: proposed again while unchanged.
        answer = std::pair{QStringLiteral("e = 40 mm"), QStringLiteral("Vergleiche S'.")};
        // The proposal is still empty in this save, because the case saved before it had no title.
        // The new title is taken over with the save and shows up in the next one.
        save();
        QCOMPARE(lastOffered(), QStringLiteral("|"));
        answer.reset();
        save();
        QCOMPARE(lastOffered(), QStringLiteral("e = 40 mm|Vergleiche S'."));
        // The example has its far point at position 16, so 12 is another situation and the title
        // goes again.
        slideTo(w->tb_R_Myo, 12);
        save();
        QCOMPARE(lastOffered(), QStringLiteral("|"));

        // A case file opened: the same.
        Window other;
        QVERIFY(other->Cases().OpenCaseFrom(path));
        // The copied function still writes into the same list and reads the same empty answer. The
        // dialog is therefore cancelled in this window too, and no path has to be chosen for it.
        other->Cases().AskCaseTitleAndNote = w->Cases().AskCaseTitleAndNote;
        other->Cases().SaveCase();
        QCOMPARE(lastOffered(), QStringLiteral("e = 40 mm|Vergleiche S'."));
        clickRadio(other->rb_FPstrahl);
        other->Cases().SaveCase();
        QCOMPARE(lastOffered(), QStringLiteral("|"));

        // "Aufgabenblatt speichern …" in the exercises after the situation changed: the
        // set's name is proposed, not the example's title nor nothing, and no stale note.
        w->Cases().OpenExample(2);
        enter(w->ed_e, QStringLiteral("40"));
        w->Exercises().Show(4711);
        QTest::mouseClick(w->Exercises().Window()->SaveButton(), Qt::LeftButton);
        QCOMPARE(lastOffered(), QStringLiteral("Aufgabenblatt 4711|"));
    }

    // An addition below 0.5 dpt left in its box by a click elsewhere: the update
    // button would make it 0, so no case holds it; saving says so and writes nothing.
    void situationNoCaseHoldsIsNotSaved()
    {
        // typeInto without Enter leaves 0.25 in the box without the update having run, so the
        // window shows a value that a click on the update button would turn into 0.
        Window w;
        clickRadio(w->rb_Didi);
        typeInto(w->ed_add, QStringLiteral("0,25"));
        QTest::mouseClick(w->ed_sph->widget(), Qt::LeftButton); // the focus leaves the box
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fall.lumetra"));
        w.messages.texts.clear();
        QVERIFY(!w->Cases().SaveCaseTo(path, QString(), QString()));
        QCOMPARE(w.messages.texts.size(), 1);
        QVERIFY2(w.messages.texts.first().contains(QStringLiteral("Die Addition Add = 0,25 dpt ist kleiner als 0,5 dpt")),
                 qPrintable(w.messages.texts.first()));
        // The check comes before the file is opened for writing: not even an empty file may be
        // left.
        QVERIFY(!QFileInfo::exists(path));
    }

    // Saved in German, opened in English: the same picture.
    void savedInGermanOpensInEnglish()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fall.lumetra"));
        // The language is a setting of the whole program, so both the window and the box's text
        // are created and read while it applies. German is set again before the first comparison.
        UseLanguage(Language::German);
        Window german;
        userSituations().at(4).second(*german);
        QVERIFY(german->Cases().SaveCaseTo(path, QStringLiteral("Hyperopie"), QString()));
        UseLanguage(Language::English);
        Window english;
        const bool opened = english->Cases().OpenCaseFrom(path);
        const QString arBox = english->ed_ar_dpt->Text();
        // A refusal is in the language in use.
        const QString refusal = parseCase(withKey(R"("sph_dpt": 13)")).error;
        const QString newer = parseCase(R"({"format": "lumetra-case", "version": 2})").error;
        UseLanguage(Language::German);
        QCOMPARE(refusal, QStringLiteral("The sphere sph = 13 D lies outside −12 to 12 D."));
        QVERIFY2(newer.startsWith(QStringLiteral("The case has version 2 of the format")), qPrintable(newer));
        QVERIFY(opened);
        // The file holds the number and not its text, so the box shows it with the point of the
        // English format although it was typed with a comma.
        QCOMPARE(arBox, QStringLiteral("3.37"));
        QCOMPARE(picture(*english), picture(*german));
    }

    // Each example opens from its menu entry as a case does: the situation it
    // describes, its title and paragraph as the message, and the numbers the
    // paragraph speaks of in the boxes.
    void examplesFromTheMenu_data()
    {
        QTest::addColumn<int>("example");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("shows");
        // AR −2 dpt: R 50 cm in front of H.
        QTest::newRow("myopia -2") << 0 << "ed_arM_cm" << "-50,0";
        // AR +7 dpt: a virtual R 1/7 m = 14.3 cm behind H.
        QTest::newRow("hyperopia +7") << 1 << "ed_arH_cm" << "14,3";
        // S' = 1/(1/AR + 0.0135 m): −5 dpt → −5.36 dpt (more minus), +4 dpt → +3.80 dpt (less plus).
        QTest::newRow("corrected myopia") << 2 << "ed_S_" << "-5,36";
        // 1/4 m + 0.0135 m = 0.2635 m, and its reciprocal is 3.795 dpt, which the box rounds to
        // 3,80. The 0.0135 m are the 12 mm of the example's title and another 1.5 mm.
        QTest::newRow("corrected hyperopia") << 3 << "ed_S_" << "3,80";
        // Principal meridians −2 and −3.5 dpt with ΔAmax 4: aP = −1/7.5 m in the stronger one.
        QTest::newRow("astigmatism") << 4 << "ed_aPHS1" << "-0,133";
        // Reading glasses +2 with ΔAmax 1: from −1/2 m to −1/3 m.
        QTest::newRow("reading glasses, far end") << 5 << "ed_arccN_Lesebrille" << "-0,50";
        QTest::newRow("reading glasses, near end") << 5 << "ed_apccN_lesebrille" << "-0,33";
        // Intermediate portion with Add/2 = 1 dpt: from −1 m to −1/2 m, so no gap.
        QTest::newRow("trifocals, intermediate") << 6 << "ed_tri_aPccZ" << "-0,50";
        // Near point through the near portion: −1/(2 + 1.25) m.
        QTest::newRow("progressive") << 7 << "ed_Gl_aPccN" << "-0,31";
        // The far limit aEmax is 2 m in front of the eye.
        QTest::newRow("degressive") << 8 << "ed_aEmax_deg" << "-2,00";
    }
    // Compares each example in three ways: with the situation stored for it, with one number that
    // its description speaks of, and with the same case opened from a file. Text and picture of an
    // example therefore cannot drift apart unnoticed.
    void examplesFromTheMenu()
    {
        QFETCH(int, example);
        QFETCH(QString, box);
        QFETCH(QString, shows);
        Window w;
        userSituations().at(5).second(*w); // opened over another situation
        w.messages.texts.clear();
        QMenu *menu = w->PictureMenu().ExamplesMenu();
        QCOMPARE(menu->title(), QStringLiteral("Beispiele"));
        // The menu entries are found by index, which works only if the menu has exactly one entry
        // for each example, in the same order.
        QCOMPARE(menu->actions().size(), int(examples().size()));
        const Example &e = examples()[std::size_t(example)];
        QAction *entry = menu->actions().at(example);
        QCOMPARE(entry->text(), QString::fromUtf8(e.title));
        entry->trigger();

        QVERIFY(caseOfWindow(*w) == e.situation);
        QCOMPARE(w.messages.texts, QStringList{QString::fromUtf8(e.title) + QStringLiteral("\n\n") + QString::fromUtf8(e.description)});
        // The control is looked up by its name, and the cast gives null if the name is unknown or
        // is no number box. Both cases fail in the next check instead of crashing.
        auto *number = dynamic_cast<toolkit::TNumberBox *>(w->FindControl(box));
        QVERIFY(number && number->widget()->isVisible());
        QCOMPARE(number->Text(), shows);

        // The same as a fresh window that opens the example's case as a file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("beispiel.lumetra"));
        QCOMPARE(writeCaseFile(path, exampleCase(e)), QString());
        Window fromFile;
        QVERIFY(fromFile->Cases().OpenCaseFrom(path));
        // This window showed another situation before, and its hidden boxes keep what that left in
        // them, so the comparison is limited to the screen.
        const Seen a = seenOnScreen(*fromFile), b = seenOnScreen(*w);
        QVERIFY2(a == b, qPrintable(difference(a, b)));
    }

    // Each example gives what a user's clicks, slider moves and typing to its
    // situation give: the same boxes on the screen and the same picture.
    void examplesGiveTheUsersPicture_data()
    {
        QTest::addColumn<int>("example");
        QTest::addColumn<Steps>("steps");
        // The steps are wrapped in Steps by hand because the column needs exactly this type; a
        // lambda has a type of its own.
        QTest::newRow("myopia -2, far-point rays") << 0 << Steps([](TFormDidi &f) {
            clickRadio(f.rb_Myo);
            slideTo(f.tb_R_Myo, 8);
            clickRadio(f.rb_FPstrahl);
        });
        QTest::newRow("hyperopia +7, axis-parallel rays") << 1 << Steps([](TFormDidi &f) {
            clickRadio(f.rb_Hyp);
            slideTo(f.tb_R_Hyp, 5);
            clickRadio(f.rb_APstrahl);
        });
        QTest::newRow("corrected myopia -5 at 12 mm") << 2 << Steps([](TFormDidi &f) {
            clickRadio(f.rb_Myo);
            slideTo(f.tb_R_Myo, 16);
            clickRadio(f.rb_Korr);
            enter(f.ed_e, QStringLiteral("12"));
        });
        // On the hyperopia slider position 9 is +4 dpt and position 5 is +7 dpt: a lower position
        // is a stronger hyperopia.
        QTest::newRow("corrected hyperopia +4 at 12 mm") << 3 << Steps([](TFormDidi &f) {
            clickRadio(f.rb_Hyp);
            slideTo(f.tb_R_Hyp, 9);
            clickRadio(f.rb_Korr);
            enter(f.ed_e, QStringLiteral("12"));
        });
        QTest::newRow("astigmatism, s. c.") << 4 << Steps([](TFormDidi &f) {
            clickRadio(f.rb_Didi);
            enter(f.ed_sph, QStringLiteral("-2"));
            enter(f.ed_cyl, QStringLiteral("-1,5"));
            slideTo(f.tb_DAmax, 12); // 4 dpt
            clickTab(f.PageControl_akkogebiete, 1);
        });
        // Builds the steps for the four examples with Add 2, which differ in sph, ΔAmax and page.
        // The captures are by value, since the returned steps run long after this call has ended.
        // The pages are numbered as in the page control: 3 reading glasses, 5 trifocals, 6
        // progressive, 7 degressive.
        const auto presbyope = [](const char *sph, int deltaAmaxSteps, int page) {
            return Steps([=](TFormDidi &f) {
                clickRadio(f.rb_Didi);
                enter(f.ed_sph, QString::fromLatin1(sph));
                enter(f.ed_add, QStringLiteral("2"));
                slideTo(f.tb_DAmax, deltaAmaxSteps);
                clickTab(f.PageControl_akkogebiete, page);
            });
        };
        QTest::newRow("reading glasses") << 5 << presbyope("0", 0, 3);
        QTest::newRow("trifocals") << 6 << presbyope("0", 0, 5);
        // One step of the ΔAmax slider gives 1.25 dpt. With the addition of 2 dpt the near point
        // lies at −1/3.25 m = −0.31 m, the number checked in examplesFromTheMenu.
        QTest::newRow("progressive") << 7 << presbyope("-1", 1, 6);
        QTest::newRow("degressive") << 8 << presbyope("0", 0, 7);
    }
    void examplesGiveTheUsersPicture()
    {
        QFETCH(int, example);
        QFETCH(Steps, steps);
        Window user;
        steps(*user);
        Window opened;
        opened->Cases().OpenExample(example);
        const Seen a = seenOnScreen(*user), b = seenOnScreen(*opened);
        QVERIFY2(a == b, qPrintable(difference(a, b)));
    }

    // In English the menu, its entries and the message are English; the picture is the same.
    void examplesInEnglish()
    {
        Window german;
        german->PictureMenu().ExamplesMenu()->actions().at(2)->trigger();
        // Set before the second window is created, so that its menu and labels are built in
        // English. The texts are read before the language changes back.
        UseLanguage(Language::English);
        Window english;
        QMenu *menu = english->PictureMenu().ExamplesMenu();
        const QString title = menu->title(), entry = menu->actions().at(2)->text();
        english.messages.texts.clear();
        menu->actions().at(2)->trigger();
        const QStringList messages = english.messages.texts;
        const QString lensPower = english->ed_S_->Text();
        UseLanguage(Language::German);
        QCOMPARE(title, QStringLiteral("Examples"));
        QCOMPARE(entry, QStringLiteral("Corrected myopia, e = 12 mm"));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("Corrected myopia, e = 12 mm\n\nA myopic eye with AR = −5 D")),
                 qPrintable(messages.first()));
        QCOMPARE(lensPower, QStringLiteral("-5.36"));
        QCOMPARE(picture(*english), picture(*german));
    }

    // "Link kopieren" puts the page's address with the situation on the clipboard;
    // the link opens the same situation in a fresh window.
    void linkCopiedAndOpened_data()
    {
        QTest::addColumn<int>("situation");
        for (int i = 0; i < userSituations().size(); ++i)
            QTest::newRow(userSituations().at(i).first) << i;
    }
    void linkCopiedAndOpened()
    {
        QFETCH(int, situation);
        const QString page = QStringLiteral("https://schule.example/optik/lumetra.html");
        Window w;
        userSituations().at(situation).second(*w);
        // Only a page has an address to hand out: the desktop offers no link.
        QMenu *menu = w->PictureMenu().Menu();
        // Called on the spot to find the entry by its text. The cast in the last line gives both
        // return statements the same type, without which the lambda's return type could not be
        // deduced.
        const auto copyLink = [menu] {
            for (QAction *a : menu->actions())
                if (a->text() == QStringLiteral("Link kopieren"))
                    return a;
            return static_cast<QAction *>(nullptr);
        }();
        QVERIFY(copyLink);
        // The menu is really opened for each look, because isVisible() is asked while the page's
        // address is once missing and once there.
        menu->popup(QPoint(0, 0));
        QVERIFY(!copyLink->isVisible());
        menu->hide();
        // The page's address already has a case in its fragment, as after opening an earlier link.
        // The new link has to replace it and not add to it.
        w->Cases().PageAddress = [page] { return page + QStringLiteral("#case=alt"); };
        menu->popup(QPoint(0, 0));
        QVERIFY(copyLink->isVisible());
        menu->hide();

        // Emptied so that a text left by an earlier row cannot be taken for the new link.
        QGuiApplication::clipboard()->clear();
        copyLink->trigger();
        const QString link = QGuiApplication::clipboard()->text();
        QVERIFY2(link.startsWith(page + QStringLiteral("#case=")) && !link.contains(QStringLiteral("alt")), qPrintable(link));
        QVERIFY(looksLikeCaseLink(link));

        Window opened;
        QVERIFY(opened->Cases().OpenCaseLink(link));
        const Seen a = seen(*w), b = seen(*opened);
        QVERIFY2(a == b, qPrintable(difference(a, b)));
    }

    // A link carries the title and note that "Fall speichern …" proposes: those of the
    // case opened or saved last while the window still shows its situation, none once
    // it shows another. Opened, the link shows them as the case's message.
    void linkCarriesTitleAndNote_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        const QString title = QStringLiteral("Trifokal sph −2,50 Add 2,00");
        const QString note = QStringLiteral("Wo liegt die Lücke?\nZweite Zeile.");
        // Opens bytes directly, with a name in place of a path. Title and note are captured by
        // value because the steps run later, in the test function.
        const auto openBytes = [title, note](Program &f) {
            Case c = everyFieldSet();
            c.title = title;
            c.note = note;
            QVERIFY(f.Cases().OpenCaseBytes(serializeCase(c), QStringLiteral("fall.lumetra")));
        };
        const auto saveAs = [](const QString &t, const QString &n) {
            return [t, n](Program &f) {
                QTemporaryDir dir;
                f.Cases().AskCaseTitleAndNote = [t, n](const QString &, const QString &,
                                                           std::function<void(const QString &, const QString &)> accepted) {
                    accepted(t, n);
                };
                f.Cases().ChooseCaseSavePath = [&dir](const QString &) { return dir.filePath(QStringLiteral("f.lumetra")); };
                QTest::keyClick(f.widget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            };
        };
        const Example &example = examples()[2];
        QTest::newRow("a case opened") << Steps(openBytes) << title << note;
        QTest::newRow("a case opened, then another sph")
            << Steps([openBytes](Program &f) {
                   openBytes(f);
                   enter(f.ed_sph, QStringLiteral("-3"));
               })
            << QString() << QString();
        QTest::newRow("a case opened, changed and changed back")
            << Steps([openBytes](Program &f) {
                   openBytes(f);
                   // Back to −11.99, the sph of everyFieldSet. With the old situation restored,
                   // the title and note belong to the link again.
                   enter(f.ed_sph, QStringLiteral("-3"));
                   enter(f.ed_sph, QStringLiteral("-11,99"));
               })
            << title << note;
        QTest::newRow("an example opened")
            << Steps([](Program &f) { f.Cases().OpenExample(2); }) << QString::fromUtf8(example.title)
            << QString::fromUtf8(example.description);
        QTest::newRow("a case saved with a title alone")
            << Steps([saveAs](Program &f) {
                   userSituations().at(6).second(f);
                   // saveAs gives back a function, and the second pair of brackets runs it on this
                   // window at once. The double space is reduced to one in the saved title, and so
                   // in the link.
                   saveAs(QStringLiteral("Kurs  7"), QString())(f);
               })
            << QStringLiteral("Kurs 7") << QString();
        QTest::newRow("nothing opened or saved") << Steps(userSituations().at(6).second) << QString() << QString();
    }
    // Reads the link twice: with the parser, to see title and note alone, and through a window, to
    // see the message and the whole situation.
    void linkCarriesTitleAndNote()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, title);
        QFETCH(QString, note);
        Window w;
        steps(*w);
        w->Cases().PageAddress = [] { return QStringLiteral("https://schule.example/lumetra.html"); };
        QGuiApplication::clipboard()->clear();
        for (QAction *a : w->PictureMenu().Menu()->actions())
            if (a->text() == QStringLiteral("Link kopieren"))
                a->trigger();
        const QString link = QGuiApplication::clipboard()->text();
        const CaseReadResult read = parseCaseLink(link);
        QVERIFY2(read.value.has_value(), qPrintable(link + u' ' + read.error));
        QCOMPARE(read.value->title, title);
        QCOMPARE(read.value->note, note);

        Window opened;
        opened.messages.texts.clear(); // the start message
        QVERIFY(opened->Cases().OpenCaseLink(link));
        QStringList shown;
        if (!title.isEmpty())
            shown << title;
        if (!note.isEmpty())
            shown << note;
        // With neither title nor note no message appears at all, so the expected list is empty and
        // does not hold an empty text.
        QCOMPARE(opened.messages.texts, shown.isEmpty() ? QStringList() : QStringList{shown.join(QStringLiteral("\n\n"))});
        const Seen a = seen(*w), b = seen(*opened);
        QVERIFY2(a == b, qPrintable(difference(a, b)));
    }

    // A link that holds no case, or a damaged one, is refused with one message
    // and the window stays as it was.
    void refusedLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("says");
        // A valid link, from which the damaged ones below are made. The change is then the only
        // reason for the refusal.
        const QString good = caseLink(QStringLiteral("https://x.example/l.html"), everyFieldSet());
        QTest::newRow("no fragment") << "https://x.example/l.html" << "keinen Fall";
        QTest::newRow("another fragment") << "https://x.example/l.html#hilfe" << "keinen Fall";
        QTest::newRow("cut short") << good.left(good.size() - 7) << "lässt sich nicht lesen";
        // The asterisk is not in the alphabet of base64url. In the next row %41 would be an A once
        // decoded, but a link is not percent-decoded, so the percent sign is refused in the same
        // way.
        QTest::newRow("a character changed") << QString(good).replace(good.size() - 20, 1, u'*') << "unvollständig";
        QTest::newRow("percent-encoded") << QString(good).replace(good.size() - 20, 1, QStringLiteral("%41")) << "unvollständig";
        QTest::newRow("empty") << "#case=" << "unvollständig";
        // Readable base64 and valid JSON, but without a format key. The 8 bytes are encoded with
        // one "=" at the end, so the padding itself must not be what is refused. The next row
        // leaves the padding out.
        QTest::newRow("not a case")
            << QStringLiteral("#case=") + QString::fromLatin1(QByteArray(R"({"a": 1})").toBase64(QByteArray::Base64UrlEncoding))
            << "kein Lumetra-Fall";
        QTest::newRow("a refused value")
            << QStringLiteral("#case=") + QString::fromLatin1(withKey(R"("sph_dpt": 13)").toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
            << "Die Sphäre sph = 13 dpt liegt außerhalb von −12 bis 12 dpt.";
        // Base64 turns 3 bytes into 4 characters, so the largest case needs about 87 400
        // characters. These 131 072 stand for 98 304 bytes, more than any case may have.
        QTest::newRow("larger than any case") << QStringLiteral("#case=") + QString(int(kMaxFileBytes) * 2, u'A') << "zu groß";
    }
    // The refused link is opened over a situation with typed values, and the complete record has
    // to stay the same, hidden boxes included.
    void refusedLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, says);
        Window w;
        userSituations().at(4).second(*w);
        const Seen before = seen(*w);
        w.messages.texts.clear();
        QVERIFY(!w->Cases().OpenCaseLink(link));
        QCOMPARE(w.messages.texts.size(), 1);
        QVERIFY2(w.messages.texts.first().startsWith(QStringLiteral("Der Link öffnet keinen Fall:")), qPrintable(w.messages.texts.first()));
        QVERIFY2(w.messages.texts.first().contains(says), qPrintable(w.messages.texts.first()));
        const Seen after = seen(*w);
        QVERIFY2(after == before, qPrintable(difference(before, after)));
    }

    // One case file dropped onto the window opens as by "Fall öffnen …"; a drag of
    // several files or of text is not taken.
    void droppedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fall.lumetra"));
        Window saved;
        userSituations().at(6).second(*saved);
        QVERIFY(saved->Cases().SaveCaseTo(path, QStringLiteral("Trifokal"), QString()));

        Window w;
        QWidget *target = w->widget();
        QVERIFY(target->acceptDrops());
        // Sends only the entry of the drag and tells whether the window took it. Accepting is what
        // allows the drop, so a refused entry is enough for the first two.
        const auto drag = [target](QMimeData *data) {
            QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(target, &enter);
            return enter.isAccepted();
        };
        QMimeData two, text, one;
        // The same valid file twice: it is the number of files that is refused here, not their
        // content.
        two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
        text.setText(QStringLiteral("fall.lumetra"));
        one.setUrls({QUrl::fromLocalFile(path)});
        QVERIFY(!drag(&two));
        QVERIFY(!drag(&text));
        QVERIFY(drag(&one));
        w.messages.texts.clear();
        QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &one, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        // Waits for the message instead of comparing at once, so the case may also open after the
        // drop event has returned.
        QTRY_COMPARE(w.messages.texts, QStringList{QStringLiteral("Trifokal")});
        const Seen a = seen(*saved), b = seen(*w);
        QVERIFY2(a == b, qPrintable(difference(a, b)));
    }

    // Shift+F10 and the menu key open the picture's menu, with the examples in it.
    void pictureMenuFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }
    // Both keys go to the window itself, with no control clicked first. The menu may appear with a
    // delay, so its visibility is waited for.
    void pictureMenuFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Window w;
        QMenu *menu = w->PictureMenu().Menu();
        QVERIFY(!menu->isVisible());
        QTest::keyClick(w->widget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(menu->actions().contains(w->PictureMenu().ExamplesMenu()->menuAction()));
        menu->hide();
    }

    // The directory is new and the file was never created. The message has to name the path, since
    // the system's own reason alone would not tell the user which file is meant.
    void fileThatCannotBeRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fehlt.lumetra"));
        const CaseReadResult read = readCaseFile(path);
        QVERIFY(!read.value.has_value());
        QVERIFY2(read.error.contains(QDir::toNativeSeparators(path)) && read.error.contains(QStringLiteral("nicht lesen")),
                 qPrintable(read.error));
    }

    // Only a regular file is read. A pipe (or a link to one), a device or a folder is
    // refused at once with the program's words, and the window stays as it was.
    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
#ifdef Q_OS_UNIX
        // Pipes and device files of this kind exist on Unix only; the folder is tested everywhere.
        QTest::newRow("a pipe") << QStringLiteral("fifo") << QStringLiteral("ist keine Datei, sondern eine Pipe.");
        QTest::newRow("a link to a pipe") << QStringLiteral("link to fifo") << QStringLiteral("ist keine Datei, sondern eine Pipe.");
        QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero") << QStringLiteral("ist keine Datei, sondern ein Gerät.");
#endif
        QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("ist keine Datei, sondern ein Ordner.");
    }
    // Each kind is made in a directory of its own and then opened like a case. The danger is less
    // a wrong message than a program that waits for ever on a pipe or reads without end from a
    // device, so the time is checked too.
    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("f.lumetra"));
        // The message names the file by its last part. For a link this is the link's own name and
        // not that of the pipe behind it.
        QString named = QStringLiteral("„f.lumetra“");
        if (kind == QStringLiteral("/dev/zero")) {
            path = kind;
            named = QStringLiteral("„zero“");
        } else if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else {
#ifdef Q_OS_UNIX
            const QString fifo = dir.filePath(QStringLiteral("pipe"));
            QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
            if (kind == QStringLiteral("fifo"))
                path = fifo;
            else
                QVERIFY(QFile::link(fifo, path));
            if (kind == QStringLiteral("fifo"))
                named = QStringLiteral("„pipe“");
#endif
        }
        Window w;
        userSituations().at(4).second(*w);
        const Seen before = seen(*w);
        w.messages.texts.clear();
        // A reader waiting on the pipe would never come back: it is read beside the test,
        // and a writer opened on the pipe would free it if it waited.
        std::atomic<bool> done = false;
        // Waits up to 500 × 20 ms = 10 s for the reader to come back. If it is still stuck on the
        // pipe, opening the other end for writing and closing it gives it an end of file.
        // O_NONBLOCK keeps the watchdog itself from hanging: with no reader on the pipe, open
        // fails at once.
        std::thread watchdog([&] {
            for (int i = 0; i < 500 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
#ifdef Q_OS_UNIX
            if (!done && kind.contains(QStringLiteral("fifo"))) {
                const int fd = ::open(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
#endif
        });
        QElapsedTimer clock;
        clock.start();
        const bool opened = w->Cases().OpenCaseFrom(path);
        // Set and joined before any check, because a failing check returns, and destroying a
        // std::thread that has not been joined ends the whole program.
        done = true;
        watchdog.join();
        // 5 s is less than the watchdog's 10 s, so a reader that had to be freed fails here even
        // though it came back.
        QVERIFY2(clock.elapsed() < 5000, "the reader waited on what is no file");
        QVERIFY(!opened);
        QCOMPARE(w.messages.texts.size(), 1);
        QCOMPARE(w.messages.texts.first(), QStringLiteral("Der Fall kann nicht geöffnet werden:\n") + QDir::toNativeSeparators(path)
                                               + QStringLiteral("\n\n") + named + QStringLiteral(" ") + says);
        const Seen after = seen(*w);
        QVERIFY2(after == before, qPrintable(difference(before, after)));
    }

    // A case's title and note show as the characters they are written with, wherever
    // they show: in the message when the case opens (a box of plain text that fits the
    // screen), in the case's description and in what a screen reader reads.
    void outsideWordsShowAsWritten_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        // The titles contain what Qt would take for rich text. If one place guessed the format,
        // the tags would disappear and the text would look different, in this row like a message
        // of the program itself.
        QTest::newRow("bold and a break") << QStringLiteral("<b>Der Fall kann nicht geöffnet werden:</b><br>Bitte Lumetra neu installieren")
                                          << QStringLiteral("Notiz");
        QTest::newRow("a link") << QStringLiteral("<a href=\"https://x.example/\">Hier klicken</a>") << QStringLiteral("<a href=\"x\">y</a>");
        QTest::newRow("an image") << QStringLiteral("<img src=\"/dev/zero\">") << QStringLiteral("Notiz");
        QTest::newRow("a style") << QStringLiteral("<span style=\"font-size:3000px\">groß</span>")
                                 << QStringLiteral("<table width=\"30000\"><tr><td>breit</td></tr></table>");
        QTest::newRow("an entity") << QStringLiteral("Myopie &amp; Hyperopie &lt;b&gt;") << QStringLiteral("&nbsp;&#65;");
    }
    // Looks at the three places separately, since each sets its text in its own way: the message
    // box, the description window and the texts for a screen reader.
    void outsideWordsShowAsWritten()
    {
        QFETCH(QString, title);
        QFETCH(QString, note);
        Case c;
        c.title = title;
        c.note = note;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fall.lumetra"));
        QCOMPARE(writeCaseFile(path, c), QString());

        Window w;
        const ShownBox box = showingRealBoxes([&] { QVERIFY(w->Cases().OpenCaseFrom(path)); });
        QCOMPARE(box.count, 1);
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.labelFormat, Qt::PlainText);
        // The complete text, tags included, with a blank line between title and note. The label
        // inside the box and the accessible name have to match it character by character.
        QCOMPARE(box.text, title + QStringLiteral("\n\n") + note);
        QCOMPARE(box.labelText, box.text);
        QCOMPARE(box.readName, box.text);
        QVERIFY2(box.fitsTheScreen, qPrintable(box.geometry));

        w->CaseDescription().Show();
        auto *text = w->widget()->window()->findChild<QTextBrowser *>(QStringLiteral("caseDescriptionText"));
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), title + QStringLiteral("\n") + note);
        // Goes through every fragment of the document. toPlainText() alone would not show whether
        // a part had become a link.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                QVERIFY(!it.fragment().charFormat().isImageFormat());
                QVERIFY(!it.fragment().charFormat().isAnchor());
            }
        // A table would be a child frame of the document's root frame, so there may be none.
        QCOMPARE(text->document()->rootFrame()->childFrames().size(), 0); // no table
        QVERIFY(text->accessibleName().endsWith(title));
        QCOMPARE(text->accessibleDescription(), note);
        text->window()->close();
    }

    // A case with thousands of keys this version does not know names the first five
    // and how many there are, in a box that fits the screen.
    void manyUnknownKeys()
    {
        // Each key takes 12 bytes, so 3000 of them make 36 000, below the limit of 64 KB: the file
        // is opened and not refused for its size. The four digits keep the names the same length.
        QByteArray keys;
        for (int i = 0; i < 3000; ++i)
            keys += QStringLiteral("\"k%1\": 0, ").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("viele.lumetra"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(withKey(keys + R"("title": "Viele")"));
        file.close();

        Window w;
        w.messages.texts.clear();
        QVERIFY(w->Cases().OpenCaseFrom(path));
        // The title is known and does not count. Of the 3000 unknown keys five are named, which
        // leaves 2995.
        QCOMPARE(w.messages.texts, QStringList{QStringLiteral("Viele\n\n3000 Angaben des Falls kennt dieses Lumetra nicht; sie bleiben "
                                                              "unbeachtet: k0000, k0001, k0002, k0003, k0004 und 2995 weitere.")});
        // Opened a second time with real boxes, because the recorded text says nothing about the
        // size on the screen.
        const ShownBox box = showingRealBoxes([&] { QVERIFY(w->Cases().OpenCaseFrom(path)); });
        QCOMPARE(box.count, 1);
        QVERIFY2(box.fitsTheScreen, qPrintable(box.geometry));
    }

    // A note of thousands of lines shows its beginning in a box that fits the screen,
    // with OK on it, and the whole under "Details".
    void longNoteFitsTheScreen()
    {
        Case c;
        c.title = QStringLiteral("Lang");
        // 4000 / 6 = 666 lines of six characters, 3996 in all: almost the longest note that is
        // allowed, and nearly all of it height.
        c.note = QStringLiteral("Zeile\n").repeated(kMaxNoteCharacters / 6);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lang.lumetra"));
        QCOMPARE(writeCaseFile(path, c), QString());
        Window w;
        const ShownBox box = showingRealBoxes([&] { QVERIFY(w->Cases().OpenCaseFrom(path)); });
        QCOMPARE(box.count, 1);
        QVERIFY2(box.fitsTheScreen, qPrintable(box.geometry));
        QVERIFY(box.text.startsWith(QStringLiteral("Lang\n\nZeile\nZeile\n")));
        QVERIFY(box.text.endsWith(QStringLiteral("…")));
        QVERIFY(box.text.size() < c.note.size());
        // Compared with the note as it is read back from the file, which is what the window was
        // given, and not with the text it was made from.
        QCOMPARE(box.details, QStringLiteral("Lang\n\n") + readCaseFile(path).value->note);
    }

    // Saving either puts the whole case in place or leaves the old file alone.
    void savingIsAtomic()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fall.lumetra"));
        QCOMPARE(writeCaseFile(path, myopiaBySlider()), QString());
        // The second save replaces an existing file, and the listing after it shows that no
        // further file is left beside the case.
        QCOMPARE(writeCaseFile(path, everyFieldSet()), QString());
        QVERIFY(*readCaseFile(path).value == everyFieldSet());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("fall.lumetra")});

        // A folder of that name: nothing is written, and the message names it.
        const QString folder = dir.filePath(QStringLiteral("ordner.lumetra"));
        // A folder in the place of the file makes the final step of the save fail. The folder has
        // to stay, and no half-finished file may be left in view.
        QVERIFY(QDir().mkdir(folder));
        const QString message = writeCaseFile(folder, everyFieldSet());
        QVERIFY2(message.contains(QDir::toNativeSeparators(folder)), qPrintable(message));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("fall.lumetra")});
    }

    // A save writes a hidden copy beside the case and gives it the case's name when it
    // is whole. A copy that a save cut off left behind goes at the next save to the same
    // case; no other file goes, whatever its name.
    void savingRemovesWhatACutOffSaveLeft()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("k.lumetra"));
        const auto write = [](const QString &name, const QByteArray &bytes) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // Two leftovers of this case, one whole and one empty, have to go: the name decides and
        // not the content. The three files after them only resemble such leftovers and have to
        // stay, among them the copy that belongs to the case named j.
        write(dir.filePath(QStringLiteral(".k.lumetra.saving-Ab12Cd")), serializeCase(everyFieldSet()));
        write(dir.filePath(QStringLiteral(".k.lumetra.saving-x9Y8z7")), QByteArray());
        write(path + QStringLiteral(".backup"), serializeCase(everyFieldSet()));
        write(path + QStringLiteral(".AbCdEf"), serializeCase(everyFieldSet()));
        write(dir.filePath(QStringLiteral(".j.lumetra.saving-Ab12Cd")), serializeCase(everyFieldSet()));
#ifdef Q_OS_UNIX
        // A writer ended in the middle of its saves, again and again, as a computer
        // switched off or a killed program ends it.
        for (int round = 0; round < 20; ++round) {
            // The child does nothing but save the same case over and over until it is killed. It
            // never returns from the loop, so it cannot run on into the rest of the test.
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                for (;;)
                    writeCaseFile(path, everyFieldSet());
            }
            // The pause varies from 5 to 11 ms, so the kill hits the saves at different points.
            std::this_thread::sleep_for(std::chrono::milliseconds(5 + round % 7));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        // The case is whole after every cut.
        QVERIFY(*readCaseFile(path).value == everyFieldSet());
#endif
        // An ordinary save after all the cuts. It has to clear away both the leftovers written by
        // hand and those of the killed writers.
        QCOMPARE(writeCaseFile(path, myopiaBySlider()), QString());
        QVERIFY(*readCaseFile(path).value == myopiaBySlider());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("k.lumetra"), QStringLiteral("k.lumetra.AbCdEf"), QStringLiteral("k.lumetra.backup")}));
        // Files with a leading dot are listed only with QDir::Hidden, so the first listing could
        // not show a leftover. In this one the copy of the other case is the only hidden file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral(".j.lumetra.saving-Ab12Cd"), QStringLiteral("k.lumetra"), QStringLiteral("k.lumetra.AbCdEf"),
                              QStringLiteral("k.lumetra.backup")}));
    }

    // A save onto a disk without room for the case names the cause and leaves the
    // old case whole, with nothing beside it. The disk is a small file system of its
    // own, which only the system's administrator can mount.
    void savingOntoAFullDisk_data()
    {
        QTest::addColumn<int>("leftFree");
        QTest::newRow("4 KiB left") << 4096;
        QTest::newRow("nothing left") << 0;
    }
    // Fills a file system of 64 KB up to the given rest and then saves a case that does not fit.
    // It is skipped where mounting is not allowed, so a run without the needed rights says nothing
    // about this behaviour.
    void savingOntoAFullDisk()
    {
#ifndef Q_OS_LINUX
        QSKIP("a small file system is mounted on Linux only");
#else
        QFETCH(int, leftFree);
        QTemporaryDir dir;
        const ScratchMount mount(dir.path(), QStringLiteral("size=64k"));
        if (!mount.ok)
            QSKIP("mounting a small file system is not allowed here");
        const QString path = dir.filePath(QStringLiteral("fall.lumetra"));
        QCOMPARE(writeCaseFile(path, myopiaBySlider()), QString());
        {
            // The block closes the filler before the free space is measured, so that its last
            // bytes have been written by then.
            QFile filler(dir.filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            filler.write(QByteArray(QStorageInfo(dir.path()).bytesAvailable() - leftFree, 'x'));
        }
        QStorageInfo disk(dir.path());
        // Makes sure that the disk is as full as intended. If the file system rounded in another
        // way, the save could succeed for a reason that has nothing to do with the program.
        QCOMPARE(disk.bytesAvailable(), qint64(leftFree));
        Case large = everyFieldSet();
        // 34 characters repeated 200 times are 6800, cut to the 4000 that a note may have. The
        // many umlauts take two bytes each, so the file is clearly larger than the number of its
        // characters.
        large.note = QStringLiteral("Größe ändern, Übung über Schärfe. ").repeated(200).left(kMaxNoteCharacters);
        QVERIFY(serializeCase(large).size() > 4096 + 512); // more than the disk has left, even in its last block

        Window w;
        w.messages.texts.clear();
        QVERIFY(!w->Cases().SaveCaseTo(path, large.title, large.note));
        QCOMPARE(w.messages.texts, QStringList{QStringLiteral("Der Fall konnte nicht gespeichert werden:\n") + path
                                               + QStringLiteral("\n\nAuf dem Datenträger ist nicht genug Platz.")});
        // The old case is still there and whole, so the new one cannot have been written over it
        // directly.
        QVERIFY(*readCaseFile(path).value == myopiaBySlider());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("fall.lumetra"), QStringLiteral("filler")}));
#endif
    }
};

// Creates the application object for the widgets and runs the slots with their data tables. The
// generated moc code is included below because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TestCases)
#include "tst_cases.moc"
