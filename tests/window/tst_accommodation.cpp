// SPDX-License-Identifier: GPL-3.0-or-later

// Accommodation ranges: the ranges of clear vision and order values in the
// boxes of the range panel, the dioptric scale, and the range bars on the eye
// view, put on and taken off with the not-XOR pen.

#include "test_support.h"
#include "toolkit/language.h"
#include "classroom/picture_menu.h"

#include <QMap>

using namespace lumetra;

using namespace toolkit;

namespace {

// What the user has entered: prescription, amplitude of accommodation and the
// far limit of the near-comfort lens.
struct Entry {
    double sph = 0;
    double cyl = 0;
    double add = 0;
    double DAmax = 1;
    double aEmax = -2;
    double achse = 0;
};

// One expected bar: its colour, its row on the picture and where it starts and ends.
struct Stroke {
    TColor colour;
    int row;
    int from;
    int to;
};

} // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(QList<Stroke>)

namespace {

// Rows of the bars in this build: meridian 1 at y1 = 163, then 8, 16 and 32 lower.
constexpr int kRow1 = 163, kRow8 = 171, kRow16 = 179, kRow32 = 195;

// Page indices of the range panel.
enum Page { nix, sc, cc, lesebrille, bifo, trifo, gleiter, raum };

// The prescription row and the range panel as the accommodation mode shows
// them, on the page " ohne Anzeige ".
void showRangePanel(TFormDidi &f)
{
    f.Panel_Verordnung->Show();
    f.Panel_Didi2->Show();
    f.PageControl_akkogebiete->SetActivePageIndex(nix);
}

void enter(TFormDidi &f, const Entry &e)
{
    f.ed_sph->SetValue(e.sph);
    f.ed_cyl->SetValue(e.cyl);
    f.ed_Achse->SetValue(e.achse);
    f.ed_add->SetValue(e.add);
    f.ed_aEmax_deg->SetValue(e.aEmax);
    f.DAmax = e.DAmax;
}

// A fresh window with the entry made and the page of the given index picked by the user.
void pickPage(TFormDidi &f, const Entry &e, int page)
{
    showRangePanel(f);
    enter(f, e);
    clickTab(f.PageControl_akkogebiete, page);
}

// The picture a fresh window shows with just these strokes drawn on it with the
// bar pen, independently of the range routines; in the range display (entered
// by its button, with its distance scale) when asked.
QImage pictureWith(const QList<Stroke> &strokes, bool rangeDisplay = false)
{
    Window ref;
    if (rangeDisplay)
        clickRadio(ref->rb_Didi);
    TCanvas &cv = ref->Image_Auge->Canvas();
    cv.Pen.Mode = TPenMode::pmNotXor;
    cv.Pen.Width = 16;
    cv.Pen.Style = TPenStyle::psSolid;
    for (const Stroke &s : strokes) {
        cv.Pen.Color = s.colour;
        cv.MoveTo(s.from, s.row);
        cv.LineTo(s.to, s.row);
    }
    return picture(*ref);
}

// The picture of a fresh window in which the user made the entry and picked the page.
QImage pictureOfPage(const Entry &e, int page)
{
    Window ref;
    pickPage(*ref, e, page);
    return picture(*ref);
}

// Types a new entry over the whole text of a box, leaving the focus in it.
void retype(TNumberBox *box, const QString &text)
{
    QWidget *w = box->widget();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    box->SelectAll();
    QTest::keyClicks(w, text);
}

QList<bool> drawnFlags(const TFormDidi &f)
{
    return {f.ist_sc_gezeichnet,    f.ist_cc_gezeichnet,    f.ist_lesebrille_gezeichnet, f.ist_bifo_gezeichnet,
            f.ist_trifo_gezeichnet, f.ist_gleiter_gezeichnet, f.ist_raum_gezeichnet};
}

// No box of the window shows a number that came from dividing by zero.
void checkNoInfiniteNumberShown(const TFormDidi &f)
{
    for (TControl *c : f.Controls()) {
        if (auto *nb = dynamic_cast<TNumberBox *>(c)) {
            const QString t = nb->Text().toLower();
            QVERIFY2(!t.contains(QLatin1String("inf")) && !t.contains(QLatin1String("nan")) && t.size() < 12,
                     qPrintable(nb->Name + QLatin1String(": ") + nb->Text()));
        }
    }
}

// The infinity label that stands in place of a distance box.
TLabel *infinityLabelOf(const TFormDidi &f, const QString &box)
{
    if (box == QLatin1String("ed_arHS1")) return f.lab_unendlich_arHS1;
    if (box == QLatin1String("ed_arHS2")) return f.lab_unendlich_arHS2;
    if (box == QLatin1String("ed_aPHS1")) return f.lab_unendlich_apHS1;
    if (box == QLatin1String("ed_aPHS2")) return f.lab_unendlich_apHS2;
    return nullptr;
}

// The boxes that keep the values of the last addition when there is none.
const QStringList kMultifocalBoxes = {
    "ed_arccN_Lesebrille", "ed_apccN_lesebrille", "ed_bi_aPccF",  "ed_bi_aRccN", "ed_bi_apccN",
    "ed_tri_aPccF",        "ed_tri_aRccZ",        "ed_tri_aPccZ", "ed_tri_aRccN", "ed_tri_aPccN",
    "ed_Gl_aPccN",         "ed_deg_min",          "ed_deg_max",   "ed_sph_deg",  "ed_cyl_deg",
    "ed_achse_deg",        "ed_deg"};

QStringList textsOf(const TFormDidi &f, const QStringList &boxes)
{
    QStringList texts;
    for (const QString &name : boxes)
        texts << static_cast<TNumberBox *>(f.FindControl(name))->Text();
    return texts;
}

} // namespace

class TestAccommodation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { scaleWindow_ = std::make_unique<Window>(); }
    void cleanupTestCase() { scaleWindow_.reset(); }

    void rangesInTheBoxes_data();
    void rangesInTheBoxes();
    void rangeLimitsOfTheExample();
    void noAdditionKeepsTheMultifocalValues();
    void orderButtonUsesTheLastComputation();
    void unlimitedTypedValuesDivideByNothing();

    void dioptricScale_data();
    void dioptricScale();
    void halfPixelsRoundToEven_data();
    void halfPixelsRoundToEven();
    void limitsOnTheScale_data();
    void limitsOnTheScale();

    void barsOfEachPage_data();
    void barsOfEachPage();
    void switchingPagesLeavesOnlyTheNewBars();
    void rangesThatMeetAreDrawnMeeting_data();
    void rangesThatMeetAreDrawnMeeting();
    void redrawAfterAChangeLeavesNoTrace_data();
    void redrawAfterAChangeLeavesNoTrace();
    void pagesInTheAccommodationMode();

    void distanceScaleLabels_data();
    void distanceScaleLabels();
    void distanceScaleFollowsTheLanguage();
    void labelsApartAtEveryZoom_data();
    void labelsApartAtEveryZoom();
    void barsKeepTheirPlacesOverTheScale();
    void objectMarksAtTheirDistances_data();
    void objectMarksAtTheirDistances();
    void objectMarksAgreeWithTheBars_data();
    void objectMarksAgreeWithTheBars();
    void farPointOnTheTickOfItsDistance();
    void objectLabelsApartAtEveryZoom_data();
    void objectLabelsApartAtEveryZoom();
    void ownObjectDistanceAsTheBoxTakesIt_data();
    void ownObjectDistanceAsTheBoxTakesIt();
    void rangePagesFollowThePrescriptionOnEntry();
    void smallAdditionUndoneByTheUpdateTakesItsPagesAway();
    void negativeAdditionLeftOffersNoMultifocalPage();

    void cleanup()
    {
        UseLanguage(Language::German);
        toolkit::SetDecimalSeparator(QLatin1Char(','));
    }

private:
    std::unique_ptr<Window> scaleWindow_;
};

// ---------------------------------------------------------------- computation

// Each row: the entry, the page the user picks, and what the boxes show. A box
// expected as "∞" is hidden and its infinity label shown; a label named on its
// own must be shown.
void TestAccommodation::rangesInTheBoxes_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<int>("page");
    QTest::addColumn<QMap<QString, QString>>("shown");
    using M = QMap<QString, QString>;
    const QString inf = QStringLiteral("∞");

    QTest::newRow("emmetropic, ΔAmax 1")
        << Entry{0, 0, 0, 1} << int(sc)
        << M{{"ed_HS1", "0,00"},   {"ed_HS2", "0,00"},    {"ed_arHS1", inf},          {"ed_arHS2", inf},
             {"ed_aPHS1", "-1,000"}, {"ed_aPHS2", "-1,000"}, {"ed_apcc", "-1,00"}, {"lab_unendlich_cc", ""}};
    QTest::newRow("minus cylinder: meridian 1 the more negative")
        << Entry{-2, -1, 0, 1} << int(sc)
        << M{{"ed_HS1", "-3,00"},     {"ed_HS2", "-2,00"},     {"ed_arHS1", "-0,333"},
             {"ed_arHS2", "-0,500"},  {"ed_aPHS1", "-0,250"},  {"ed_aPHS2", "-0,333"}};
    QTest::newRow("plus cylinder: meridian 1 still the more negative")
        << Entry{-2, 1, 0, 1} << int(sc)
        << M{{"ed_HS1", "-2,00"},     {"ed_HS2", "-1,00"},     {"ed_arHS1", "-0,500"},
             {"ed_arHS2", "-1,000"},  {"ed_aPHS1", "-0,333"},  {"ed_aPHS2", "-0,500"}};
    QTest::newRow("hyperopia equal to ΔAmax: near points at infinity")
        << Entry{2, 0, 0, 2} << int(sc)
        << M{{"ed_HS1", "2,00"}, {"ed_HS2", "2,00"}, {"ed_arHS1", "0,500"}, {"ed_arHS2", "0,500"},
             {"ed_aPHS1", inf},  {"ed_aPHS2", inf},  {"ed_apcc", "-0,50"}};
    QTest::newRow("range through infinity")
        << Entry{1, 0, 0, 3} << int(sc)
        << M{{"ed_arHS1", "1,000"}, {"ed_arHS2", "1,000"}, {"ed_aPHS1", "-0,500"}, {"ed_aPHS2", "-0,500"}};
    QTest::newRow("one meridian emmetropic, the other equal to ΔAmax")
        << Entry{1, -1, 0, 1} << int(sc)
        << M{{"ed_HS1", "0,00"}, {"ed_HS2", "1,00"}, {"ed_arHS1", inf}, {"ed_arHS2", "1,000"},
             {"ed_aPHS1", "-1,000"}, {"ed_aPHS2", inf}};
    // −1.99 + 2.99 is 1.0000000000000002 in binary: still exactly ΔAmax for the eye.
    QTest::newRow("hundredths that add up to ΔAmax")
        << Entry{-1.99, 2.99, 0, 1} << int(sc)
        << M{{"ed_HS1", "-1,99"}, {"ed_HS2", "1,00"}, {"ed_arHS1", "-0,503"}, {"ed_arHS2", "1,000"},
             {"ed_aPHS1", "-0,334"}, {"ed_aPHS2", inf}};

    // The distance correction for every step of the ΔAmax slider.
    const char *apcc[] = {"-1,00", "-0,80", "-0,67", "-0,57", "-0,50", "-0,44", "-0,40",
                          "-0,36", "-0,33", "-0,31", "-0,29", "-0,27", "-0,25"};
    for (int k = 0; k <= 12; ++k) {
        const double DAmax = 1 + 0.25 * k;
        QTest::addRow("distance correction, ΔAmax %.2f", DAmax)
            << Entry{-1, 0, 0, DAmax} << int(cc) << M{{"ed_apcc", apcc[k]}, {"lab_unendlich_cc", ""}};
    }

    const M example{{"ed_arccN_Lesebrille", "-0,50"}, {"ed_apccN_lesebrille", "-0,33"},
                    {"ed_bi_aPccF", "-1,00"},         {"ed_bi_aRccN", "-0,50"},
                    {"ed_bi_apccN", "-0,33"},         {"ed_tri_aPccF", "-1,00"},
                    {"ed_tri_aRccZ", "-1,00"},        {"ed_tri_aPccZ", "-0,50"},
                    {"ed_tri_aRccN", "-0,50"},        {"ed_tri_aPccN", "-0,33"},
                    {"ed_Gl_aPccN", "-0,33"},         {"ed_deg_min", "-0,33"},
                    {"ed_deg_max", "-2,00"},          {"ed_deg", "1,50"},
                    {"ed_sph_deg", "1,00"},           {"ed_cyl_deg", "0,00"},
                    {"ed_achse_deg", "0"},            {"ed_apcc", "-1,00"},
                    {"lab_unendlich_bi", ""},         {"lab_unendlich_tri", ""},
                    {"lab_unendlich_gleiter", ""}};
    for (int page : {int(lesebrille), int(bifo), int(trifo), int(gleiter), int(raum)})
        QTest::addRow("addition 2, ΔAmax 1, aEmax -2, sph -1, page %d", page)
            << Entry{-1, 0, 2, 1, -2} << page << example;

    QTest::newRow("addition 1.5, ΔAmax 2.5, aEmax -3, astigmatic, axis 30")
        << Entry{0.75, -0.5, 1.5, 2.5, -3, 30} << int(raum)
        << M{{"ed_HS1", "0,25"},          {"ed_HS2", "0,75"},           {"ed_arHS1", "4,000"},
             {"ed_arHS2", "1,333"},       {"ed_aPHS1", "-0,444"},       {"ed_aPHS2", "-0,571"},
             {"ed_apcc", "-0,40"},        {"ed_arccN_Lesebrille", "-0,67"}, {"ed_apccN_lesebrille", "-0,25"},
             {"ed_tri_aRccZ", "-1,33"},   {"ed_tri_aPccZ", "-0,31"},    {"ed_Gl_aPccN", "-0,25"},
             {"ed_deg_min", "-0,25"},     {"ed_deg_max", "-3,00"},      {"ed_deg", "1,17"},
             {"ed_sph_deg", "2,25"},      {"ed_cyl_deg", "-0,50"},      {"ed_achse_deg", "30"}};
}

void TestAccommodation::rangesInTheBoxes()
{
    QFETCH(Entry, entry);
    QFETCH(int, page);
    using M = QMap<QString, QString>;
    QFETCH(M, shown);
    Window w;
    pickPage(*w, entry, page);
    QCOMPARE(w->PageControl_akkogebiete->ActivePageIndex(), page);

    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        TControl *c = w->FindControl(it.key());
        QVERIFY2(c, qPrintable(it.key()));
        if (auto *label = dynamic_cast<TLabel *>(c)) {
            QVERIFY2(label->Visible(), qPrintable(it.key()));
            continue;
        }
        auto *box = static_cast<TNumberBox *>(c);
        TLabel *infinity = infinityLabelOf(*w, it.key());
        if (it.value() == QStringLiteral("∞")) {
            QVERIFY2(!box->Visible(), qPrintable(it.key()));
            QVERIFY2(infinity && infinity->Visible(), qPrintable(it.key()));
        } else {
            QVERIFY2(box->Visible(), qPrintable(it.key()));
            if (infinity)
                QVERIFY2(!infinity->Visible(), qPrintable(it.key()));
            QCOMPARE(box->Text(), it.value());
        }
    }
    // The infinity labels keep the captions they were given at start.
    QCOMPARE(w->lab_unendlich_arHS1->Caption(), MinusUnendlich);
    QCOMPARE(w->lab_unendlich_apHS2->Caption(), PlusUnendlich);
    checkNoInfiniteNumberShown(*w);
}

// The refractions behind the boxes, for addition 2, ΔAmax 1, aEmax −2 m and sph −1.
void TestAccommodation::rangeLimitsOfTheExample()
{
    Window w;
    pickPage(*w, Entry{-1, 0, 2, 1, -2}, raum);
    const TFormDidi &f = *w;
    QCOMPARE(f.HS1, -1.0);
    QCOMPARE(f.AR1, -1.0);
    QCOMPARE(f.AP1, -2.0);
    QCOMPARE(f.APcF, -1.0);
    QCOMPARE(f.ARcN, -2.0);
    QCOMPARE(f.APcN, -3.0);
    QCOMPARE(f.ARcZ, -1.0);
    QCOMPARE(f.APcZ, -2.0);
    QCOMPARE(f.ARcE, -0.5);
    QCOMPARE(f.deg, 1.5);
    QCOMPARE(f.arccN, -0.5);
    QVERIFY(qAbs(f.apccN + 1.0 / 3.0) < 1e-12);
    QCOMPARE(f.arccZ, -1.0);
    QCOMPARE(f.apccZ, -0.5);
    QCOMPARE(f.apccF, -1.0);
    QCOMPARE(f.apsc1, -0.5);
}

// Without an addition only meridians and distance correction are computed; the
// multifocal values and the order values stay as the last addition left them.
void TestAccommodation::noAdditionKeepsTheMultifocalValues()
{
    Window w;
    pickPage(*w, Entry{-1, 0, 2, 1, -2}, trifo);
    const QStringList before = textsOf(*w, kMultifocalBoxes);
    const QList<double> limitsBefore = {w->ARcN, w->APcN, w->ARcZ, w->APcZ, w->ARcE, w->deg, w->apccN};

    enter(*w, Entry{-3, -1, 0, 2, -4});
    clickTab(w->PageControl_akkogebiete, sc);

    QCOMPARE(w->ed_HS1->Text(), QStringLiteral("-4,00"));
    QCOMPARE(w->ed_HS2->Text(), QStringLiteral("-3,00"));
    QCOMPARE(w->ed_aPHS1->Text(), QStringLiteral("-0,167"));
    QCOMPARE(w->ed_apcc->Text(), QStringLiteral("-0,50"));
    QCOMPARE(textsOf(*w, kMultifocalBoxes), before);
    QCOMPARE((QList<double>{w->ARcN, w->APcN, w->ARcZ, w->APcZ, w->ARcE, w->deg, w->apccN}), limitsBefore);
    QCOMPARE(w->aEmax, -2.0);
}

// "Berechnung Bestellwerte des Nahkomfortglases" takes the prescription of the
// last computation and the far limit as it stands now.
void TestAccommodation::orderButtonUsesTheLastComputation()
{
    Window w;
    pickPage(*w, Entry{-1, 0.5, 2, 1, -2, 45}, raum);
    QCOMPARE(w->ed_sph_deg->Text(), QStringLiteral("1,00"));
    QCOMPARE(w->ed_deg->Text(), QStringLiteral("1,50"));

    w->ed_sph->SetValue(-3);
    w->ed_cyl->SetValue(-1);
    w->ed_add->SetValue(1);
    w->ed_aEmax_deg->SetValue(-4);
    clickButton(w->btn_nahkomfortglas);

    QCOMPARE(w->ed_sph_deg->Text(), QStringLiteral("1,00"));  // −1 + 2, not −3 + 1
    QCOMPARE(w->ed_cyl_deg->Text(), QStringLiteral("0,50"));
    QCOMPARE(w->ed_achse_deg->Text(), QStringLiteral("45"));
    QCOMPARE(w->ed_deg->Text(), QStringLiteral("1,75"));      // 2 − 1/4
    QCOMPARE(w->ed_deg_max->Text(), QStringLiteral("-4,00"));
    QCOMPARE(w->ed_deg_min->Text(), QStringLiteral("-0,33"));
    QCOMPARE(w->ed_Gl_aPccN->Text(), QStringLiteral("-0,33"));
}

// Typed values stay unlimited until their box's Enter or exit: a typed far limit
// of 0 and a typed negative addition must not lead to a division by zero.
void TestAccommodation::unlimitedTypedValuesDivideByNothing()
{
    Window w;
    const QImage pristine = picture(*w);
    pickPage(*w, Entry{-1, 0, 2, 1, -2}, raum);
    const QStringList multifocal = textsOf(*w, kMultifocalBoxes);

    // A far limit of 0 typed on the page of the near-comfort lens reads as −2 m.
    retype(w->ed_aEmax_deg, QStringLiteral("0"));
    QCOMPARE(w->ed_aEmax_deg->Value(), 0.0);
    w->akkogebiete_berechnen();
    QCOMPARE(w->ARcE, -0.5);
    QCOMPARE(w->ed_deg->Text(), QStringLiteral("1,50"));
    QCOMPARE(w->ed_deg_max->Text(), QStringLiteral("-2,00"));
    w->btn_nahkomfortglasClick();
    QCOMPARE(w->deg, 1.5);
    QCOMPARE(w->ed_deg->Text(), QStringLiteral("1,50"));
    checkNoInfiniteNumberShown(*w);
    w->ed_aEmax_deg->SetValue(-2);

    // An addition of −1 typed with ΔAmax 1 (add + ΔAmax = 0): the click on a
    // tab takes the focus, the box holds the addition at its limit 0, its pages
    // go, and the computation keeps the old values of the multifocal lenses.
    clickTab(w->PageControl_akkogebiete, nix);
    QCOMPARE(picture(*w), pristine);
    retype(w->ed_add, QStringLiteral("-1"));
    clickTab(w->PageControl_akkogebiete, cc);
    QCOMPARE(w->ed_add->Text(), QStringLiteral("0,00"));
    QVERIFY(!w->ts_Lesebrille->TabVisible());
    QCOMPARE(w->add, 0.0); // the computation saw the limited value
    QCOMPARE(textsOf(*w, kMultifocalBoxes), multifocal);
    QCOMPARE(w->ed_apcc->Text(), QStringLiteral("-1,00"));
    QVERIFY(w->ist_cc_gezeichnet && !w->ist_lesebrille_gezeichnet);
    checkNoInfiniteNumberShown(*w);
}

// ---------------------------------------------------------------- dioptric scale

// With the scale 564 pixels long: every step on its bound, just above it, 0, 19
// and beyond. A limit lies at the same distance from its mark whatever its sign.
void TestAccommodation::dioptricScale_data()
{
    QTest::addColumn<double>("dpt");
    QTest::addColumn<int>("pixels");
    struct Step {
        double bound;
        int atBound;
        int justAbove;
    };
    const Step steps[] = {
        {0.25, 56, 85},   {0.34, 85, 96},   {0.4, 96, 113},   {0.5, 113, 130},  {0.67, 130, 141},
        {0.75, 141, 169}, {1.0, 169, 197},  {1.25, 197, 226}, {1.5, 226, 254},  {1.75, 254, 282},
        {2.0, 282, 299},  {2.25, 299, 310}, {2.5, 310, 327},  {2.75, 327, 350}, {3.0, 350, 361},
        {3.25, 361, 372}, {3.5, 372, 395},  {3.75, 395, 406}, {4.0, 406, 417},  {4.25, 417, 429},
        {4.5, 429, 440},  {4.75, 440, 451}, {5.0, 451, 457},  {5.25, 457, 462}, {5.5, 462, 468},
        {5.75, 468, 474}, {6, 474, 479},    {7, 479, 485},    {8, 485, 496},    {9, 496, 508},
        {10, 508, 513},   {11, 513, 519},   {12, 519, 525},   {13, 525, 530},   {14, 530, 536},
        {15, 536, 541},   {16, 541, 547},   {17, 547, 553},   {18, 553, 558},   {19, 558, 564},
    };
    for (const Step &s : steps) {
        QTest::addRow("%.2f", s.bound) << s.bound << s.atBound;
        QTest::addRow("-%.2f", s.bound) << -s.bound << s.atBound;
        QTest::addRow("%.2f + 0.01", s.bound) << s.bound + 0.01 << s.justAbove;
    }
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("-0") << -0.0 << 0;
    QTest::newRow("0.001") << 0.001 << 56;
    QTest::newRow("19.5") << 19.5 << 564;
    QTest::newRow("-40") << -40.0 << 564;
    // 1.34 − 1 is 0.3400000000000001 in binary; it still lies on the 0.34 step.
    QTest::newRow("1.34 - 1") << 1.34 - 1.0 << 85;
    QTest::newRow("4.67 - 4") << 4.67 - 4.0 << 130;
}

void TestAccommodation::dioptricScale()
{
    QFETCH(double, dpt);
    QFETCH(int, pixels);
    // The scale only reads dx: one window serves every row.
    const TFormDidi &f = **scaleWindow_;
    QCOMPARE(f.dx, 564);
    QCOMPARE(f.Pt_aus_dpt(dpt), pixels);
}

// A position exactly half-way between two pixels goes to the even one. The scale
// length of this build never gives a half, so other lengths stand in for it.
void TestAccommodation::halfPixelsRoundToEven_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<double>("dpt");
    QTest::addColumn<int>("pixels");
    QTest::newRow("607, 2 dpt: 303.5") << 607 << 2.0 << 304;
    QTest::newRow("607, 0.25 dpt: 60.7") << 607 << 0.25 << 61;
    QTest::newRow("607, 19.5 dpt") << 607 << 19.5 << 607;
    QTest::newRow("605, 0.25 dpt: 60.5") << 605 << 0.25 << 60;
    QTest::newRow("605, 1 dpt: 181.5") << 605 << 1.0 << 182;
    QTest::newRow("605, -2 dpt: 302.5") << 605 << -2.0 << 302;
    QTest::newRow("605, 3.75 dpt: 423.5") << 605 << 3.75 << 424;
    QTest::newRow("605, 10 dpt: 544.5") << 605 << 10.0 << 544;
}

void TestAccommodation::halfPixelsRoundToEven()
{
    QFETCH(int, dx);
    QFETCH(double, dpt);
    QFETCH(int, pixels);
    Window w;
    w->dx = dx;
    QCOMPARE(w->Pt_aus_dpt(dpt), pixels);
}

// Where each limit lies: in front of the eye from the left mark (x 86), behind
// it from the right mark (x 1536).
void TestAccommodation::limitsOnTheScale_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QList<int>>("xR1P1R2P2");
    QTest::addColumn<QList<int>>("xPccRccZPccZRccNPccNRccE");
    const QList<int> addition2 = {255, 255, 368, 368, 436, 199};
    QTest::newRow("sph -2, ΔAmax 1") << Entry{-2, 0, 2, 1} << QList<int>{368, 436, 368, 436} << addition2;
    QTest::newRow("sph +2, ΔAmax 2: near point on the left mark")
        << Entry{2, 0, 2, 2} << QList<int>{1254, 86, 1254, 86} << QList<int>{368, 255, 436, 368, 492, 199};
    QTest::newRow("sph +1, ΔAmax 3") << Entry{1, 0, 2, 3} << QList<int>{1367, 368, 1367, 368}
                                     << QList<int>{436, 255, 492, 368, 537, 199};
    QTest::newRow("sph 0, cyl +3, ΔAmax 1: both sides")
        << Entry{0, 3, 2, 1} << QList<int>{86, 255, 1186, 1254} << addition2;
    QTest::newRow("sph +1.34, ΔAmax 1: near point on the 0.34 step")
        << Entry{1.34, 0, 2, 1} << QList<int>{1310, 1451, 1310, 1451} << addition2;
    QTest::newRow("ΔAmax 4, addition 0.5, aEmax -4")
        << Entry{-1, 0, 0.5, 4, -4} << QList<int>{255, 537, 255, 537}
        << QList<int>{492, 142, 503, 199, 515, 142};
}

void TestAccommodation::limitsOnTheScale()
{
    QFETCH(Entry, entry);
    QFETCH(QList<int>, xR1P1R2P2);
    QFETCH(QList<int>, xPccRccZPccZRccNPccNRccE);
    Window w;
    pickPage(*w, entry, sc);
    const TFormDidi &f = *w;
    QCOMPARE((QList<int>{f.PtR1.X, f.PtP1.X, f.PtR2.X, f.PtP2.X}), xR1P1R2P2);
    QCOMPARE((QList<int>{f.PtPcc.X, f.PtRccZ.X, f.PtPccZ.X, f.PtRccN.X, f.PtPccN.X, f.PtRccE.X}),
             xPccRccZPccZRccNPccNRccE);
    // The rows stay where start-up put them.
    QCOMPARE((QList<int>{f.PtR1.Y, f.PtR2.Y, f.PtRccN.Y, f.PtRccE.Y}), (QList<int>{163, 175, 187, 0}));
}

// ---------------------------------------------------------------- range bars

// Each page draws its bars, at their places and in their colours, and the page
// " ohne Anzeige " takes them off again without a trace.
void TestAccommodation::barsOfEachPage_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<Stroke>>("strokes");
    const Entry add2{-1, 0, 2, 1, -2};

    QTest::newRow("s. c., myopic: sph -2, ΔAmax 1")
        << Entry{-2, 0, 0, 1} << int(sc)
        << QList<Stroke>{{HS1Farbe, kRow1, 368, 436}, {HS2Farbe, kRow16, 368, 436}};
    QTest::newRow("s. c., through infinity: sph +1, ΔAmax 3")
        << Entry{1, 0, 0, 3} << int(sc)
        << QList<Stroke>{{HS1Farbe, kRow1, 1367, 1536}, {HS1Farbe, kRow1, 86, 368},
                         {HS2Farbe, kRow16, 1367, 1536}, {HS2Farbe, kRow16, 86, 368}};
    QTest::newRow("s. c., near point at infinity: sph +2, ΔAmax 2")
        << Entry{2, 0, 0, 2} << int(sc)
        << QList<Stroke>{{HS1Farbe, kRow1, 1254, 1536}, {HS2Farbe, kRow16, 1254, 1536}};
    QTest::newRow("s. c., both behind the eye: sph +3, ΔAmax 1")
        << Entry{3, 0, 0, 1} << int(sc)
        << QList<Stroke>{{HS1Farbe, kRow1, 1186, 1254}, {HS2Farbe, kRow16, 1186, 1254}};
    QTest::newRow("s. c., emmetropic and hyperopic meridian: sph 0, cyl +1, ΔAmax 1")
        << Entry{0, 1, 0, 1} << int(sc)
        << QList<Stroke>{{HS1Farbe, kRow1, 86, 255}, {HS2Farbe, kRow16, 1367, 1536}};
    QTest::newRow("s. c., myopic and through infinity: sph -1, cyl +2, ΔAmax 2")
        << Entry{-1, 2, 0, 2} << int(sc)
        << QList<Stroke>{{HS1Farbe, kRow1, 255, 436}, {HS2Farbe, kRow16, 1367, 1536}, {HS2Farbe, kRow16, 86, 255}};
    QTest::newRow("c. c., ΔAmax 1") << add2 << int(cc) << QList<Stroke>{{ccFarbe, kRow8, 96, 255}};
    QTest::newRow("c. c., ΔAmax 4") << Entry{0, 0, 0, 4} << int(cc) << QList<Stroke>{{ccFarbe, kRow8, 96, 492}};
    QTest::newRow("Lesebrille") << add2 << int(lesebrille) << QList<Stroke>{{LesebrilleFarbe, kRow16, 368, 436}};
    QTest::newRow("Bifo") << add2 << int(bifo)
                          << QList<Stroke>{{bifo1Farbe, kRow1, 86, 255}, {bifo2Farbe, kRow16, 368, 436}};
    QTest::newRow("Trifo") << add2 << int(trifo)
                           << QList<Stroke>{{trifo1Farbe, kRow1, 86, 255},
                                            {trifo2Farbe, kRow16, 255, 368},
                                            {trifo3Farbe, kRow32, 368, 436}};
    QTest::newRow("Gleitsichtbrille") << add2 << int(gleiter) << QList<Stroke>{{gleiterFarbe, kRow8, 86, 436}};
    QTest::newRow("Nahkomfortglas") << add2 << int(raum) << QList<Stroke>{{raumFarbe, kRow8, 199, 436}};
    QTest::newRow("Nahkomfortglas, aEmax -4, addition 1, ΔAmax 2")
        << Entry{0, 0, 1, 2, -4} << int(raum) << QList<Stroke>{{raumFarbe, kRow8, 142, 436}};
    for (int page : {int(lesebrille), int(bifo), int(trifo), int(gleiter), int(raum)})
        QTest::addRow("no addition, page %d: nothing", page) << Entry{-1, 0, 0, 1} << page << QList<Stroke>{};
}

void TestAccommodation::barsOfEachPage()
{
    QFETCH(Entry, entry);
    QFETCH(int, page);
    QFETCH(QList<Stroke>, strokes);
    Window w;
    const QImage pristine = picture(*w);
    pickPage(*w, entry, page);

    QCOMPARE(picture(*w), pictureWith(strokes));
    QCOMPARE(picture(*w) == pristine, strokes.isEmpty());
    QList<bool> flags(7, false);
    if (!strokes.isEmpty())
        flags[page - 1] = true;
    QCOMPARE(drawnFlags(*w), flags);

    clickTab(w->PageControl_akkogebiete, nix);
    QCOMPARE(picture(*w), pristine);
    QCOMPARE(drawnFlags(*w), QList<bool>(7, false));
}

// Where one part of a bifocal or trifocal lens stops and the next begins, the
// picture shows what the numbers say: ranges that touch (Add = ΔAmax for
// bifocals, Add / 2 = ΔAmax for trifocals) are drawn touching, without a column
// of background between them; a real gap stays to be seen, also where the
// scale's steps put both limits on one pixel (Add 2.02, ΔAmax 1: the near limit
// of the intermediate part at 2.01 dpt and the far limit of the near part at
// 2.02 dpt both lie on the 2.25 step). Each row: the columns of background
// between the end of one bar and the start of the next, negative where they
// overlap.
void TestAccommodation::rangesThatMeetAreDrawnMeeting_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("between");
    QTest::newRow("Bifo, Add 2 = ΔAmax 2: touching at 50 cm") << Entry{0, 0, 2, 2} << int(bifo) << QList<int>{0};
    QTest::newRow("Bifo, Add 1 = ΔAmax 1: touching at 1 m") << Entry{-1, 0, 1, 1} << int(bifo) << QList<int>{0};
    QTest::newRow("Bifo, Add 2, ΔAmax 1: gap from 1 m to 50 cm")
        << Entry{0, 0, 2, 1} << int(bifo) << QList<int>{113};
    QTest::newRow("Bifo, Add 1.5, ΔAmax 2: overlap from 67 cm to 50 cm")
        << Entry{0, 0, 1.5, 2} << int(bifo) << QList<int>{-56};
    QTest::newRow("Trifo, Add 2, ΔAmax 1: touching at 1 m and at 50 cm")
        << Entry{-1, 0, 2, 1} << int(trifo) << QList<int>{0, 0};
    QTest::newRow("Trifo, Add 2.5, ΔAmax 1.25: touching at 80 cm and at 40 cm")
        << Entry{0, 0, 2.5, 1.25} << int(trifo) << QList<int>{0, 0};
    QTest::newRow("Trifo, Add 3, ΔAmax 1: gaps from 1 m to 67 cm and from 40 cm to 33 cm")
        << Entry{0, 0, 3, 1} << int(trifo) << QList<int>{57, 40};
    QTest::newRow("Trifo, Add 2.02, ΔAmax 1: gaps, the second within one step of the scale")
        << Entry{0, 0, 2.02, 1} << int(trifo) << QList<int>{28, 8};
    QTest::newRow("Trifo, Add 2, ΔAmax 2: overlaps") << Entry{0, 0, 2, 2} << int(trifo) << QList<int>{-113, -68};
}

void TestAccommodation::rangesThatMeetAreDrawnMeeting()
{
    QFETCH(Entry, entry);
    QFETCH(int, page);
    QFETCH(QList<int>, between);
    Window w;
    const QImage pristine = picture(*w);
    pickPage(*w, entry, page);
    const QImage shown = picture(*w);
    // The first and last column in which a row of the picture differs from the start.
    auto columns = [&](int row) {
        int first = -1, last = -1;
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, row) != pristine.pixel(x, row)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return std::pair{first, last};
    };
    const QList<int> rows = page == bifo ? QList<int>{kRow1, kRow16} : QList<int>{kRow1, kRow16, kRow32};
    QList<int> seen;
    for (qsizetype i = 1; i < rows.size(); ++i)
        seen << columns(rows[i]).first - columns(rows[i - 1]).second - 1;
    QCOMPARE(seen, between);
}

// Going from any page to any other leaves exactly the bars the new page draws
// from a clean start.
void TestAccommodation::switchingPagesLeavesOnlyTheNewBars()
{
    const Entry entry{0.5, -1, 1.5, 1.25, -3};
    QList<QImage> reference;
    {
        Window clean;
        reference << picture(*clean);
    }
    for (int page = sc; page <= raum; ++page)
        reference << pictureOfPage(entry, page);
    for (int page = sc; page <= raum; ++page)
        QVERIFY2(reference[page] != reference[nix], qPrintable(QString::number(page)));

    Window w;
    showRangePanel(*w);
    enter(*w, entry);
    TPageControl *pc = w->PageControl_akkogebiete;
    for (int from = nix; from <= raum; ++from) {
        for (int to = nix; to <= raum; ++to) {
            if (to == from)
                continue;
            if (pc->ActivePageIndex() != from)
                clickTab(pc, from);
            QVERIFY2(picture(*w) == reference[from], qPrintable(QStringLiteral("on %1").arg(from)));
            clickTab(pc, to);
            QVERIFY2(picture(*w) == reference[to], qPrintable(QStringLiteral("%1 to %2").arg(from).arg(to)));
        }
    }
}

// A redraw after ΔAmax or the prescription changed (as the slider and the
// update button do) takes the old bars off with the values they were drawn with.
void TestAccommodation::redrawAfterAChangeLeavesNoTrace_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Entry>("before");
    QTest::addColumn<Entry>("after");
    QTest::newRow("s. c., ΔAmax 2 to 3: near point at infinity, then through infinity")
        << int(sc) << Entry{2, 0, 0, 2} << Entry{2, 0, 0, 3};
    QTest::newRow("s. c., ΔAmax 3 to 1: through infinity, then behind the eye")
        << int(sc) << Entry{1.5, 0.5, 0, 3} << Entry{1.5, 0.5, 0, 1};
    QTest::newRow("s. c., sph -2 to +1") << int(sc) << Entry{-2, 0, 0, 3} << Entry{1, 0, 0, 3};
    QTest::newRow("s. c., cylinder 0 to -1.25") << int(sc) << Entry{-1, 0, 0, 1} << Entry{-1, -1.25, 0, 1};
    QTest::newRow("c. c., ΔAmax 1 to 4") << int(cc) << Entry{0, 0, 0, 1} << Entry{0, 0, 0, 4};
    QTest::newRow("Lesebrille, addition 2 to 3") << int(lesebrille) << Entry{0, 0, 2, 1} << Entry{0, 0, 3, 1};
    QTest::newRow("Bifo, addition 2 to 0") << int(bifo) << Entry{0, 0, 2, 1} << Entry{0, 0, 0, 1};
    QTest::newRow("Bifo, ΔAmax 1 to 3") << int(bifo) << Entry{0, 0, 2, 1} << Entry{0, 0, 2, 3};
    QTest::newRow("Trifo, addition 2 to 1, ΔAmax 1 to 2")
        << int(trifo) << Entry{0, 0, 2, 1} << Entry{0, 0, 1, 2};
    QTest::newRow("Gleitsichtbrille, ΔAmax 1 to 2.5") << int(gleiter) << Entry{0, 0, 2, 1} << Entry{0, 0, 2, 2.5};
    QTest::newRow("Nahkomfortglas, aEmax -2 to -4") << int(raum) << Entry{0, 0, 2, 1, -2} << Entry{0, 0, 2, 1, -4};
}

void TestAccommodation::redrawAfterAChangeLeavesNoTrace()
{
    QFETCH(int, page);
    QFETCH(Entry, before);
    QFETCH(Entry, after);
    Window w;
    pickPage(*w, before, page);
    const QImage old = picture(*w);
    enter(*w, after);
    w->zeichne_akkogebiete();

    const QImage expected = pictureOfPage(after, page);
    QVERIFY(expected != old);
    QCOMPARE(picture(*w), expected);
}

// In the accommodation mode, reached by "Didi-Gebiete", the pages draw the
// ranges of the prescription in the boxes; " ohne Anzeige " takes them off.
void TestAccommodation::pagesInTheAccommodationMode()
{
    Window w;
    const QImage pristine = picture(*w);
    clickRadio(w->rb_Didi);
    QVERIFY(w->ist_Didi_an);
    QVERIFY(w->Panel_Didi2->Visible());
    const QImage withScale = picture(*w);
    QVERIFY(withScale != pristine);
    QCOMPARE(withScale, pictureWith({}, true));
    QCOMPARE(w->ed_apcc->Text(), QStringLiteral("-1,00"));

    w->ed_sph->SetValue(-2);
    TPageControl *pc = w->PageControl_akkogebiete;
    clickTab(pc, sc);
    QCOMPARE(w->ed_HS1->Text(), QStringLiteral("-2,00"));
    QVERIFY(w->ed_arHS1->Visible());
    QCOMPARE(w->ed_arHS1->Text(), QStringLiteral("-0,500"));
    QCOMPARE(picture(*w), pictureWith({{HS1Farbe, kRow1, 368, 436}, {HS2Farbe, kRow16, 368, 436}}, true));
    clickTab(pc, cc);
    QCOMPARE(picture(*w), pictureWith({{ccFarbe, kRow8, 96, 255}}, true));
    clickTab(pc, nix);
    QCOMPARE(picture(*w), withScale);
    clickRadio(w->rb_ohneStrahl);
    QCOMPARE(picture(*w), pristine);
}

// The texts of the number boxes of the range panel, on every page, by name
// (a box hidden behind its infinity sign is left out).
QMap<QString, QString> rangePanelTexts(const TFormDidi &f)
{
    QMap<QString, QString> texts;
    for (TControl *c : f.Controls())
        if (auto *box = dynamic_cast<TNumberBox *>(c);
            box && box->Visible() && f.Panel_Didi2->widget()->isAncestorOf(box->widget()))
            texts.insert(box->Name, box->Text());
    return texts;
}

// The tabs the tab bar shows, by caption.
QStringList tabsOnScreen(const TFormDidi &f)
{
    QTabBar *bar = f.PageControl_akkogebiete->tabs()->tabBar();
    QStringList shown;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i))
            shown << bar->tabText(i).trimmed();
    return shown;
}

// A prescription with an addition, its reading-glasses page open; then another
// mode and back: the accommodation mode starts with the prescription 0 again,
// and the range panel shows what it shows at the first entry, also after the
// update button: no tab of a multifocal lens, the page " ohne Anzeige ", no
// number of the earlier prescription on any page.
void TestAccommodation::rangePagesFollowThePrescriptionOnEntry()
{
    Window first;
    clickRadio(first->rb_Didi);
    const QMap<QString, QString> atFirstEntry = rangePanelTexts(*first);
    const QStringList tabsAtFirstEntry = tabsOnScreen(*first);
    QCOMPARE(tabsAtFirstEntry, (QStringList{"ohne Anzeige", "s. c.", "c. c."}));

    Window w;
    clickRadio(w->rb_Didi);
    const std::pair<TNumberBox *, QString> prescription[] = {{w->ed_sph, "1"}, {w->ed_cyl, "-0,5"}, {w->ed_add, "2,25"}};
    for (const auto &[box, text] : prescription) {
        typeInto(box, text);
        pressEnter(box);
    }
    clickTab(w->PageControl_akkogebiete, lesebrille);
    QCOMPARE(w->ed_arccN_Lesebrille->Text(), w->ed_arccN_Lesebrille->format(-1 / 2.25));
    QCOMPARE(w->ed_apccN_lesebrille->Text(), w->ed_apccN_lesebrille->format(-1 / 3.25));
    QVERIFY(w->ist_lesebrille_gezeichnet);

    clickRadio(w->rb_ohneStrahl);
    clickRadio(w->rb_Didi);
    for (TNumberBox *box : {w->ed_sph, w->ed_cyl, w->ed_add})
        QCOMPARE(box->Text(), QStringLiteral("0,00"));
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(tabsOnScreen(*w), tabsAtFirstEntry);
        QCOMPARE(w->PageControl_akkogebiete->ActivePageIndex(), int(nix));
        QCOMPARE(w->PageControl_akkogebiete->tabs()->currentWidget(), w->ts_nix->widget());
        QCOMPARE(rangePanelTexts(*w), atFirstEntry);
        QCOMPARE(picture(*w), picture(*first));
        clickButton(w->btn_ok); // "Anzeige aktualisieren" changes none of it
    }
}

// An addition of 0.25 left by a click elsewhere offers the multifocal pages and
// is used on them; the update button then makes it 0, and the pages go with it:
// the reading-glasses page does not stay with the ranges of 0.25 dpt.
void TestAccommodation::smallAdditionUndoneByTheUpdateTakesItsPagesAway()
{
    Window w;
    clickRadio(w->rb_Didi);
    const QStringList withoutAddition = tabsOnScreen(*w);
    typeInto(w->ed_add, "0,25");
    QTest::mouseClick(w->ed_sph->widget(), Qt::LeftButton); // the focus leaves the box
    clickTab(w->PageControl_akkogebiete, lesebrille);
    QCOMPARE(w->ed_arccN_Lesebrille->Text(), w->ed_arccN_Lesebrille->format(-4));
    clickButton(w->btn_ok);
    QCOMPARE(w->ed_add->Text(), QStringLiteral("0,00"));
    QCOMPARE(tabsOnScreen(*w), withoutAddition);
    QVERIFY(w->PageControl_akkogebiete->ActivePageIndex() < lesebrille);
    QVERIFY(!w->ist_lesebrille_gezeichnet);
}

// A negative addition, left with the Tab key, is held at 0: no multifocal page
// is offered for it.
void TestAccommodation::negativeAdditionLeftOffersNoMultifocalPage()
{
    Window w;
    clickRadio(w->rb_Didi);
    const QStringList withoutAddition = tabsOnScreen(*w);
    typeInto(w->ed_add, "-3,2");
    QTest::keyClick(w->ed_add->widget(), Qt::Key_Tab);
    QCOMPARE(w->ed_add->Text(), QStringLiteral("0,00"));
    QCOMPARE(tabsOnScreen(*w), withoutAddition);
}

// ---------------------------------------------------------------- distance scale

namespace {

// One label of the distance scale: the refraction it stands for (negative in
// front of the eye, positive behind it), its row, its texts, and whether its
// tick reaches down to it past the first row.
struct ScaleLabel {
    double dpt;
    int row;
    const char *german;
    const char *english;
    bool longTick = false;
};

// Where the labels stand in this build: under the lowest bar row, ticks from
// y 206 to 213, the labels' tops at y 216 and 236. Where two neighbours would
// come too close the second goes to the lower row; its tick reaches down to it
// (to y 233) where no label of the first row stands within 3 pixels of it.
constexpr int kTickTop = 206, kTickLength = 8, kLongTickEnd = 234;
constexpr int kLabelTop[2] = {216, 236};
// The rows the scale's characters take (digits, comma, c, m, signs: none reaches
// below the comma), from the top of the digits.
constexpr int kScaleLabelRows = 14;
const ScaleLabel kScaleLabels[] = {
    {0, 0, "−∞", "−∞"},
    {-0.25, 0, "4 m", "4 m"},            {-0.5, 0, "2 m", "2 m"},          {-1, 0, "1 m", "1 m"},
    {-1.5, 0, "67 cm", "67 cm"},         {-2, 1, "50 cm", "50 cm"},        {-2.5, 0, "40 cm", "40 cm"},
    {-3, 1, "33 cm", "33 cm", true},     {-4, 0, "25 cm", "25 cm"},        {-5, 1, "20 cm", "20 cm", true},
    {-10, 0, "10 cm", "10 cm"},          {-15, 1, "6,7 cm", "6.7 cm", true},
    {15, 0, "+6,7 cm", "+6.7 cm"},       {10, 1, "+10 cm", "+10 cm"},      {5, 0, "+20 cm", "+20 cm"},
    {4, 1, "+25 cm", "+25 cm", true},    {3, 0, "+33 cm", "+33 cm"},       {2.5, 1, "+40 cm", "+40 cm"},
    {2, 0, "+50 cm", "+50 cm"},          {1.5, 1, "+67 cm", "+67 cm", true}, {1, 0, "+1 m", "+1 m"},
    {0.5, 0, "+2 m", "+2 m"},            {0.25, 0, "+4 m", "+4 m"},
};

// The tick of a label where the dioptric scale puts its refraction: in front
// of the eye from the left mark, behind it from the right mark.
int tickOf(const TFormDidi &f, double dpt)
{
    return dpt <= 0 ? f.Pt_u_links.X + f.Pt_aus_dpt(dpt) : f.Pt_u_rechts.X - f.Pt_aus_dpt(dpt);
}

QString textOf(const ScaleLabel &l, bool english)
{
    return QString::fromUtf8(english ? l.english : l.german);
}

// The label's corner: centred under its tick, on its row.
QPoint cornerOf(const TFormDidi &f, const ScaleLabel &l, bool english)
{
    return {tickOf(f, l.dpt) - TCanvas::TextWidth(textOf(l, english)) / 2, kLabelTop[l.row]};
}

// The picture `under` with exactly the table's ticks and labels written on it.
QImage withScaleLabels(const TFormDidi &f, const QImage &under, bool english)
{
    TCanvas cv(under.width(), under.height());
    cv.Assign(under);
    cv.Pen = TPen{TPenMode::pmNotXor, 1, clBlack, TPenStyle::psSolid};
    for (const ScaleLabel &l : kScaleLabels) {
        cv.MoveTo(tickOf(f, l.dpt), kTickTop);
        cv.LineTo(tickOf(f, l.dpt), l.longTick ? kLongTickEnd : kTickTop + kTickLength);
        const QPoint corner = cornerOf(f, l, english);
        cv.TextOut(corner.x(), corner.y(), textOf(l, english));
    }
    return cv.image().convertToFormat(under.format());
}

// The columns a label's pixels take, from its first to its last.
std::pair<int, int> inkColumns(const TFormDidi &f, const ScaleLabel &l, bool english)
{
    TCanvas cv(f.Image_Auge->Canvas().Width(), 40);
    const QImage blank = cv.image();
    const QPoint corner = cornerOf(f, l, english);
    cv.TextOut(corner.x(), 0, textOf(l, english));
    int first = cv.Width(), last = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < cv.Width(); ++x)
            if (cv.image().pixel(x, y) != blank.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

void chooseLanguage(Program &f, bool english)
{
    f.PictureMenu().SetLanguage(english ? Language::English : Language::German);
}

} // namespace

// Entering the range display puts the scale under the axis: each tick where the
// dioptric scale puts its distance, each label centred under its tick, with a
// decimal comma in German and a point in English, and nothing else; leaving it
// takes all of it off.
void TestAccommodation::distanceScaleLabels_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Deutsch") << false;
    QTest::newRow("English") << true;
}

void TestAccommodation::distanceScaleLabels()
{
    QFETCH(bool, english);
    Window w;
    const QImage pristine = picture(*w);
    chooseLanguage(*w, english);
    clickRadio(w->rb_Didi);

    // Three by hand: 1 m in front at 30 % of the scale (86 + 169), 50 cm in
    // front at −2 dpt (86 + 282), 2 m behind the eye at 20 % from the right
    // mark (1536 − 113).
    QCOMPARE(tickOf(*w, -1), 255);
    QCOMPARE(tickOf(*w, -2), 368);
    QCOMPARE(tickOf(*w, 0.5), 1423);
    QCOMPARE(picture(*w), withScaleLabels(*w, pristine, english));

    clickRadio(w->rb_ohneStrahl);
    QCOMPARE(picture(*w), pristine);
}

// A change of language while the scale is shown writes its labels anew, and
// the labels of the other language are taken off with the separator they had.
void TestAccommodation::distanceScaleFollowsTheLanguage()
{
    Window w;
    const QImage pristine = picture(*w);
    clickRadio(w->rb_Didi);
    chooseLanguage(*w, true);
    QCOMPARE(picture(*w), withScaleLabels(*w, pristine, true));
    chooseLanguage(*w, false);
    QCOMPARE(picture(*w), withScaleLabels(*w, pristine, false));
    chooseLanguage(*w, true);
    clickRadio(w->rb_APstrahl);
    clickRadio(w->rb_ohneStrahl);
    QCOMPARE(picture(*w), pristine);
}

// Rows of the zooms 50 %, 100 % and 200 %, each in German and in English.
static void zoomsInBothLanguages()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("english");
    for (double zoom : {0.5, 1.0, 2.0}) {
        QTest::addRow("%d %%, Deutsch", int(zoom * 100)) << zoom << false;
        QTest::addRow("%d %%, English", int(zoom * 100)) << zoom << true;
    }
}

// On screen, at 50 %, 100 % and 200 %, in both languages: between two labels
// of a row, and between the two rows, there is background to be seen.
void TestAccommodation::labelsApartAtEveryZoom_data()
{
    zoomsInBothLanguages();
}

void TestAccommodation::labelsApartAtEveryZoom()
{
    QFETCH(double, zoom);
    QFETCH(bool, english);
    Window w;
    chooseLanguage(*w, english);
    clickRadio(w->rb_Didi);
    w->SetZoom(zoom);
    QCoreApplication::processEvents();
    const QImage shown = w->Image_Auge->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double z = double(shown.width()) / w->Image_Auge->Canvas().Width();
    QVERIFY(std::abs(z - zoom) < 0.01);
    const QRgb background = toRgb(clBtnFace) | 0xff000000u;
    // Screen pixels wholly inside a stretch of program pixels [from, to).
    auto inside = [z](int from, int to) { return std::pair{int(std::floor(from * z)) + 1, int(std::ceil(to * z)) - 2}; };
    // A tick that passes the first row to its label below is not a label: its
    // columns are left out, but some background must remain.
    QList<int> passingTicks;
    for (const ScaleLabel &l : kScaleLabels)
        if (l.longTick)
            passingTicks << tickOf(*w, l.dpt);
    auto nearTick = [&](int screenX) {
        return std::any_of(passingTicks.begin(), passingTicks.end(),
                           [&](int x) { return std::abs(screenX - x * z) <= 2; });
    };
    auto clear = [&](std::pair<int, int> columns, std::pair<int, int> rows) {
        if (rows.first > rows.second)
            return false;
        int seen = 0;
        for (int x = columns.first; x <= columns.second; ++x) {
            if (nearTick(x))
                continue;
            ++seen;
            for (int y = rows.first; y <= rows.second; ++y)
                if ((shown.pixel(x, y) | 0xff000000u) != background)
                    return false;
        }
        return seen > 0;
    };
    // Each side of the eye and each row on its own: the eye stands between the sides.
    for (bool behind : {false, true}) {
        for (int row = 0; row < 2; ++row) {
            QList<std::pair<int, int>> labels;
            for (const ScaleLabel &l : kScaleLabels)
                if (l.row == row && (l.dpt > 0) == behind)
                    labels << inkColumns(*w, l, english);
            std::sort(labels.begin(), labels.end());
            const auto rows = inside(kLabelTop[row], kLabelTop[row] + kScaleLabelRows);
            for (qsizetype i = 1; i < labels.size(); ++i)
                QVERIFY2(clear(inside(labels[i - 1].second + 1, labels[i].first), rows),
                         qPrintable(QStringLiteral("row %1, columns %2 and %3")
                                        .arg(row).arg(labels[i - 1].second).arg(labels[i].first)));
        }
    }
    // Every label is to be seen at this zoom.
    for (const ScaleLabel &l : kScaleLabels) {
        const auto [first, last] = inkColumns(*w, l, english);
        const QRect box(QPoint(int(first * z), int(kLabelTop[l.row] * z)),
                        QPoint(int(last * z), int((kLabelTop[l.row] + kScaleLabelRows) * z)));
        bool seen = false;
        for (int y = box.top(); y <= box.bottom() && !seen; ++y)
            for (int x = box.left(); x <= box.right() && !seen; ++x)
                seen = (shown.pixel(x, y) | 0xff000000u) != background;
        QVERIFY2(seen, qPrintable(textOf(l, english)));
    }
    // The rows apart: under the first row's digits, above the second row.
    for (const ScaleLabel &l : kScaleLabels) {
        const auto [first, last] = inkColumns(*w, l, english);
        QVERIFY2(clear(inside(first, last + 1), inside(kLabelTop[0] + kScaleLabelRows, kLabelTop[1])),
                 qPrintable(textOf(l, english)));
    }
}

// The scale moves no bar: in the range display the trifocal bars stand where
// they stand without the scale, and the scale under them is the one of the
// page without bars.
void TestAccommodation::barsKeepTheirPlacesOverTheScale()
{
    Window w;
    const QImage pristine = picture(*w);
    clickRadio(w->rb_Didi);
    const QImage scaleOnly = picture(*w);
    QVERIFY(scaleOnly.copy(0, kTickTop, scaleOnly.width(), scaleOnly.height() - kTickTop)
            != pristine.copy(0, kTickTop, scaleOnly.width(), scaleOnly.height() - kTickTop));
    typeInto(w->ed_add, QStringLiteral("2"));
    pressEnter(w->ed_add);
    clickTab(w->PageControl_akkogebiete, trifo);
    const QImage shown = picture(*w);
    const QImage bars = pictureWith({{trifo1Farbe, kRow1, 86, 255}, {trifo2Farbe, kRow16, 255, 368},
                                     {trifo3Farbe, kRow32, 368, 436}});
    QCOMPARE(shown.copy(0, 0, shown.width(), kTickTop), bars.copy(0, 0, bars.width(), kTickTop));
    QCOMPARE(shown.copy(0, kTickTop, shown.width(), shown.height() - kTickTop),
             scaleOnly.copy(0, kTickTop, shown.width(), shown.height() - kTickTop));
}

namespace {

// The check box "Gegenstände" clicked where a user clicks it, on its indicator.
void clickObjects(TFormDidi &f)
{
    QWidget *box = f.cb_objects->widget();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

void enterOwnObject(TFormDidi &f, const QString &typed)
{
    typeInto(f.ed_ownObject_cm, typed);
    pressEnter(f.ed_ownObject_cm);
}

// The object marks' arrows point down to three pixels above the highest bar row.
constexpr int kArrowTip = kRow1 - 8 - 3;

// A text's pixels, relative to the top left of its digits.
QList<QPoint> textPixels(const QString &text)
{
    constexpr int kTop = 5;
    TCanvas cv(TCanvas::TextWidth(text) + 2, 30);
    const QImage blank = cv.image();
    cv.TextOut(0, kTop, text);
    QList<QPoint> pixels;
    for (int y = 0; y < cv.Height(); ++y)
        for (int x = 0; x < cv.Width(); ++x)
            if (cv.image().pixel(x, y) != blank.pixel(x, y))
                pixels << QPoint(x, y - kTop);
    return pixels;
}

// Where `text` is written whole among the pixels in which `shown` differs from
// `under`, above the arrows: the top left of its digits. A label written over
// another would have lost pixels where they cross and is found nowhere.
std::optional<QPoint> findText(const QImage &shown, const QImage &under, const QString &text)
{
    const QList<QPoint> pixels = textPixels(text);
    const auto changed = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < shown.width() && y < shown.height() && shown.pixel(x, y) != under.pixel(x, y);
    };
    for (int y = 0; y < kArrowTip; ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (std::all_of(pixels.begin(), pixels.end(), [&](QPoint p) { return changed(x + p.x(), y + p.y()); }))
                return QPoint(x, y);
    return std::nullopt;
}

QString objectLabel(const char *german, const char *english, const QString &distance, bool english_)
{
    return QString::fromUtf8(english_ ? english : german) + QLatin1Char(' ') + distance;
}

// The labels the marks carry, with the distance of each in cm.
QList<std::pair<QString, int>> objectLabels(int own_cm, bool english)
{
    QList<std::pair<QString, int>> labels{{objectLabel("Tafel", "Board", QStringLiteral("5 m"), english), 500},
                                          {objectLabel("Bildschirm", "Screen", QStringLiteral("60 cm"), english), 60},
                                          {objectLabel("Buch", "Book", QStringLiteral("35 cm"), english), 35}};
    if (own_cm > 0) {
        QString distance = own_cm < 100 ? QStringLiteral("%1 cm").arg(own_cm)
                                         : QString::number(own_cm / 100.0, 'g', 4) + QStringLiteral(" m");
        if (!english)
            distance.replace(QLatin1Char('.'), QLatin1Char(','));
        labels.append({objectLabel("Gegenstand", "Object", distance, english), own_cm});
    }
    return labels;
}

// The label's room: from the tops of its umlauts to the bottoms of g, p and y.
QRect labelBox(QPoint digitsTopLeft, const QString &text)
{
    return QRect(digitsTopLeft.x(), digitsTopLeft.y() - TCanvas::TextRise(), TCanvas::TextWidth(text),
                 TCanvas::TextRise() + TCanvas::TextHeight());
}

} // namespace

// Each mark points at the place where its distance lies on the dioptric scale
// (between its steps, and on a step where the distance is that step's); its label (object
// and distance, in the language in use) stands whole above it, clear of every
// other label and of the bars, below the prescription row that covers the top
// of the picture. Unticking takes marks and labels off without a trace.
void TestAccommodation::objectMarksAtTheirDistances_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("own_cm");
    for (bool english : {false, true})
        for (int own : {0, 45, 60, 80, 500, 150, 10, 1000})
            QTest::addRow("%s, own object %d cm", english ? "English" : "Deutsch", own) << english << own;
}

void TestAccommodation::objectMarksAtTheirDistances()
{
    QFETCH(bool, english);
    QFETCH(int, own_cm);
    Window w;
    const QImage pristine = picture(*w);
    chooseLanguage(*w, english);
    clickRadio(w->rb_Didi);
    typeInto(w->ed_add, QStringLiteral("2"));
    pressEnter(w->ed_add);
    clickTab(w->PageControl_akkogebiete, trifo);
    const QImage withoutMarks = picture(*w);
    if (own_cm)
        enterOwnObject(*w, QString::number(own_cm));
    QCOMPARE(picture(*w), withoutMarks); // the distance alone shows nothing
    clickObjects(*w);
    QVERIFY(w->cb_objects->Checked());
    const QImage shown = picture(*w);

    // By hand, where each distance lies between the scale's steps (564 pixels
    // from x 86): the board at 0,2 dpt, 8 of the 10 % of the step of 0,25 dpt
    // (86 + 45); the screen at 1,67 dpt, two thirds of the way from 40 % at 1,5
    // to 45 % at 1,75 (86 + 244); the book at 2,86 dpt, from 58 % at 2,75 to 62 %
    // at 3 (86 + 337). Own objects: 45 cm 52,7 %, 80 cm on the step of 1,25 dpt
    // (35 %), 1,5 m 22,9 %, 10 cm on the step of 10 dpt (90 %), 10 m 4 %. Each
    // lies in the range whose bar it points at (far part up to 1 m, intermediate
    // part 1 m to 50 cm, near part 50 to 33 cm), or, at 10 cm, in none.
    const QMap<int, int> placeOf{{500, 131}, {60, 330}, {35, 423}, {45, 383},
                                 {80, 283},  {150, 215}, {10, 594}, {1000, 109}};
    const auto xOf = [&](int cm) { return placeOf.value(cm); };
    const QRect panel(w->Panel_Verordnung->Left() - w->Image_Auge->Left(), w->Panel_Verordnung->Top() - w->Image_Auge->Top(),
                      w->Panel_Verordnung->Width(), w->Panel_Verordnung->Height());
    QList<QRect> boxes;
    for (const auto &[text, cm] : objectLabels(own_cm, english)) {
        // The arrow's tip on the scale's place of the distance, and nowhere beside it.
        const int x = xOf(cm);
        QVERIFY2(shown.pixel(x, kArrowTip) != withoutMarks.pixel(x, kArrowTip), qPrintable(text));
        QVERIFY2(shown.pixel(x - 1, kArrowTip) == withoutMarks.pixel(x - 1, kArrowTip), qPrintable(text));
        QVERIFY2(shown.pixel(x + 1, kArrowTip) == withoutMarks.pixel(x + 1, kArrowTip), qPrintable(text));
        const std::optional<QPoint> at = findText(shown, withoutMarks, text);
        QVERIFY2(at, qPrintable(text + QStringLiteral(" is not written whole")));
        const QRect box = labelBox(*at, text);
        // Over its arrow or beside its line, and the line from the label down to the
        // arrow whole: no other label stands across it.
        QVERIFY2(box.left() - 8 <= x && x <= box.right() + 8, qPrintable(text));
        for (int y = box.bottom() + 2; y < kArrowTip - 6; ++y)
            QVERIFY2(shown.pixel(x, y) != withoutMarks.pixel(x, y), qPrintable(QStringLiteral("%1: line at y %2").arg(text).arg(y)));
        QVERIFY2(box.bottom() < kArrowTip - 6 && !box.intersects(panel) && box.top() >= 0, qPrintable(text));
        for (const QRect &other : std::as_const(boxes))
            QVERIFY2(!box.adjusted(-4, 0, 4, 0).intersects(other), qPrintable(text));
        boxes << box;
    }
    // Below the arrows the picture is the one without marks: bars and scale as they were.
    QCOMPARE(shown.copy(0, kArrowTip + 1, shown.width(), shown.height() - kArrowTip - 1),
             withoutMarks.copy(0, kArrowTip + 1, shown.width(), shown.height() - kArrowTip - 1));

    clickObjects(*w);
    QCOMPARE(picture(*w), withoutMarks);
    clickObjects(*w);
    QCOMPARE(picture(*w), shown);
    // Leaving the range display takes them off with the bars and the scale.
    clickRadio(w->rb_ohneStrahl);
    QCOMPARE(picture(*w), pristine);
    // Back in it they return, as the box is still ticked.
    clickRadio(w->rb_Didi);
    QVERIFY(w->own.objectMarksDrawn);
}

// A range whose limits lie between the scale's steps: its bar ends on the steps,
// and an object's mark points at the bar exactly when the object's distance is in
// the range, also where the object shares a step with a limit. The ranges by
// hand, in dpt before the eye: reading glasses 1,75 to 2,75 dpt (57 to 36 cm);
// the near-comfort lens from its far limit to Add + ΔAmax = 3 dpt.
void TestAccommodation::objectMarksAgreeWithTheBars_data()
{
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("farLimit");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("own_cm");
    QTest::addColumn<double>("nearest_dpt"); // the range's near limit ...
    QTest::addColumn<double>("farthest_dpt"); // ... and its far limit
    // The screen at 60 cm (1,67 dpt) shares the step of 1,75 dpt with the far
    // limit, the book at 35 cm (2,86 dpt) the step of 3 dpt with the near limit.
    QTest::newRow("reading glasses: screen and book beside the bar") << "1,75" << "" << int(lesebrille) << 0 << 2.75 << 1.75;
    QTest::newRow("reading glasses: an object at 40 cm on it") << "1,75" << "" << int(lesebrille) << 40 << 2.75 << 1.75;
    // A far limit of 1,3 m is 0,77 dpt, drawn on the step of 1 dpt: an object at
    // 1,2 m (0,83 dpt) lies in the range, one at 1,32 m (0,76 dpt) on the same
    // step does not.
    QTest::newRow("near-comfort lens: an object at 1,2 m on it") << "2" << "-1,3" << int(raum) << 120 << 3.0 << 1.0 / 1.3;
    QTest::newRow("near-comfort lens: one at 1,32 m beside it") << "2" << "-1,3" << int(raum) << 132 << 3.0 << 1.0 / 1.3;
}

void TestAccommodation::objectMarksAgreeWithTheBars()
{
    QFETCH(QString, add);
    QFETCH(QString, farLimit);
    QFETCH(int, page);
    QFETCH(int, own_cm);
    QFETCH(double, nearest_dpt);
    QFETCH(double, farthest_dpt);
    Window w;
    clickRadio(w->rb_Didi);
    const QImage withoutBars = picture(*w);
    typeInto(w->ed_add, add);
    pressEnter(w->ed_add);
    if (!farLimit.isEmpty()) {
        typeInto(w->ed_aEmax_deg, farLimit);
        pressEnter(w->ed_aEmax_deg);
    }
    clickTab(w->PageControl_akkogebiete, page);
    const QImage withBars = picture(*w);
    if (own_cm)
        enterOwnObject(*w, QString::number(own_cm));
    clickObjects(*w);
    const QImage shown = picture(*w);

    // The bar's columns, from its pixels between the arrows and the scale.
    int first = shown.width(), last = -1;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = kArrowTip + 1; y < kTickTop; ++y)
            if (withBars.pixel(x, y) != withoutBars.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    QVERIFY(first < last);
    // The arrows' tips, from the left: the farthest object first.
    QList<int> tips;
    for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, kArrowTip) != withBars.pixel(x, kArrowTip))
            tips << x;
    QList<int> distances_cm{500, 60, 35};
    if (own_cm)
        distances_cm << own_cm;
    std::sort(distances_cm.begin(), distances_cm.end(), std::greater<>());
    QCOMPARE(tips.size(), distances_cm.size());
    for (qsizetype i = 0; i < tips.size(); ++i) {
        const double dpt = 100.0 / distances_cm[i];
        const bool inRange = dpt >= farthest_dpt && dpt <= nearest_dpt;
        const bool onBar = tips[i] >= first && tips[i] <= last;
        QVERIFY2(inRange == onBar, qPrintable(QStringLiteral("%1 cm: tip at x %2, bar from %3 to %4")
                                                  .arg(distances_cm[i]).arg(tips[i]).arg(first).arg(last)));
    }
    // Taken off, the bars are as they were.
    clickObjects(*w);
    QCOMPARE(picture(*w), withBars);
}

// Without correction, sph −0,25 dpt: the box says aR = −4 m, and the bar of the
// far point starts at the scale's tick labelled "4 m" (the scale's 10 %), not
// beside a tick of another distance. The book at 35 cm and an object typed as
// 33 cm point at different places, the object next to the tick "33 cm".
void TestAccommodation::farPointOnTheTickOfItsDistance()
{
    Window w;
    clickRadio(w->rb_Didi);
    const QImage withoutBars = picture(*w);
    typeInto(w->ed_sph, QStringLiteral("-0,25"));
    pressEnter(w->ed_sph);
    clickTab(w->PageControl_akkogebiete, sc);
    QCOMPARE(w->ed_arHS1->Text(), QStringLiteral("-4,000"));
    const QImage withBars = picture(*w);
    int first = withBars.width();
    for (int x = 0; x < withBars.width() && first == withBars.width(); ++x)
        if (withBars.pixel(x, kRow1) != withoutBars.pixel(x, kRow1))
            first = x;
    const ScaleLabel *fourMetres = std::find_if(std::begin(kScaleLabels), std::end(kScaleLabels),
                                                [](const ScaleLabel &l) { return l.german == std::string_view("4 m"); });
    QVERIFY(fourMetres != std::end(kScaleLabels));
    QCOMPARE(first, tickOf(*w, fourMetres->dpt));
    QVERIFY(withoutBars.pixel(first, kTickTop) != withoutBars.pixel(first - 1, kTickTop)); // the tick is drawn there

    enterOwnObject(*w, QStringLiteral("33"));
    clickObjects(*w);
    const QImage shown = picture(*w);
    QList<int> tips;
    for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, kArrowTip) != withBars.pixel(x, kArrowTip))
            tips << x;
    QCOMPARE(tips.size(), 4); // board, screen, book at 35 cm, the object at 33 cm
    const int thirtyThree = tickOf(*w, -3);
    QVERIFY2(tips[3] - tips[2] >= 10, qPrintable(QStringLiteral("35 cm at %1, 33 cm at %2").arg(tips[2]).arg(tips[3])));
    QVERIFY2(std::abs(tips[3] - thirtyThree) <= 2, qPrintable(QStringLiteral("33 cm at %1, its tick at %2").arg(tips[3]).arg(thirtyThree)));
}

// On screen, at 50 %, 100 % and 200 %, in both languages, with an own object
// that crowds the others (45 cm, between the screen and the book): each label
// is to be seen, and between two labels beside each other there is background.
void TestAccommodation::objectLabelsApartAtEveryZoom_data()
{
    zoomsInBothLanguages();
}

void TestAccommodation::objectLabelsApartAtEveryZoom()
{
    QFETCH(double, zoom);
    QFETCH(bool, english);
    Window w;
    chooseLanguage(*w, english);
    clickRadio(w->rb_Didi);
    const QImage withoutMarks = picture(*w);
    enterOwnObject(*w, QStringLiteral("45"));
    clickObjects(*w);
    QList<std::pair<QRect, int>> labels; // room, x of its mark
    for (const auto &[text, cm] : objectLabels(45, english)) {
        const std::optional<QPoint> at = findText(picture(*w), withoutMarks, text);
        QVERIFY2(at, qPrintable(text));
        labels.append({labelBox(*at, text), w->Pt_u_links.X + w->placeBetweenSteps(-100.0 / cm)});
    }
    w->SetZoom(zoom);
    QCoreApplication::processEvents();
    const QImage shown = w->Image_Auge->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double z = double(shown.width()) / w->Image_Auge->Canvas().Width();
    QVERIFY(std::abs(z - zoom) < 0.01);
    const QRgb background = toRgb(clBtnFace) | 0xff000000u;
    const auto isBackground = [&](int x, int y) { return (shown.pixel(x, y) | 0xff000000u) == background; };
    for (const auto &[box, x] : std::as_const(labels)) {
        bool seen = false;
        for (int y = int(box.top() * z); y <= int(box.bottom() * z) && !seen; ++y)
            for (int sx = int(box.left() * z); sx <= int(box.right() * z) && !seen; ++sx)
                seen = !isBackground(sx, y);
        QVERIFY(seen);
    }
    // Two labels whose rows meet: a column of background between them, beside
    // the lines that pass down to marks of higher rows.
    for (const auto &[a, ax] : std::as_const(labels))
        for (const auto &[b, bx] : std::as_const(labels)) {
            if (a.right() >= b.left() || a.bottom() < b.top() || b.bottom() < a.top())
                continue;
            const int top = int(std::ceil(std::max(a.top(), b.top()) * z)),
                      bottom = int(std::floor(std::min(a.bottom(), b.bottom()) * z));
            bool gap = false;
            for (int sx = int(std::ceil((a.right() + 1) * z)); sx < int(b.left() * z) && !gap; ++sx) {
                if (std::any_of(labels.begin(), labels.end(), [&](const auto &l) { return std::abs(sx - l.second * z) <= 2; }))
                    continue;
                gap = true;
                for (int y = top; y <= bottom; ++y)
                    gap = gap && isBackground(sx, y);
            }
            QVERIFY2(gap, qPrintable(QStringLiteral("between x %1 and %2").arg(a.right()).arg(b.left())));
        }
}

// The own object's box shows the distance the mark uses: a sign is dropped (the
// object lies before the eye), a distance nearer than 10 cm is held at 10 cm
// and one beyond 10 m at 10 m, each with the box's hint; 0 shows no own object.
void TestAccommodation::ownObjectDistanceAsTheBoxTakesIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("used");
    QTest::addColumn<bool>("hint");
    QTest::newRow("80") << "80" << "80" << 80 << false;
    QTest::newRow("with a sign") << "-80" << "80" << 80 << true;
    QTest::newRow("nearer than 10 cm") << "4" << "10" << 10 << true;
    QTest::newRow("beyond 10 m") << "5000" << "1000" << 1000 << true;
    QTest::newRow("decimals rounded") << "72,6" << "73" << 73 << true;
    QTest::newRow("none") << "0" << "0" << 0 << false;
}

void TestAccommodation::ownObjectDistanceAsTheBoxTakesIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, used);
    QFETCH(bool, hint);
    Window w;
    clickRadio(w->rb_Didi);
    clickObjects(*w);
    const QImage threeObjects = picture(*w);
    EntryHintRecorder hints;
    enterOwnObject(*w, typed);
    QCOMPARE(w->ed_ownObject_cm->Text(), shown);
    QCOMPARE(w->own.ownObject_cm, used);
    QCOMPARE(!hints.shown.isEmpty(), hint);
    QCOMPARE(picture(*w) == threeObjects, used == 0);
    // Taken off with the distance it was drawn with, the mark leaves nothing.
    clickObjects(*w);
    enterOwnObject(*w, QStringLiteral("0"));
    clickObjects(*w);
    QCOMPARE(picture(*w), threeObjects);
}

QTEST_MAIN(TestAccommodation)
#include "tst_accommodation.moc"
