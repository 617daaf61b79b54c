// SPDX-License-Identifier: GPL-3.0-or-later

// Typed input: the far point in dpt or as a distance, the vertex distance, the
// prescription, ΔAmax and the far limit of the near-comfort lens.

#include "test_support.h"

#include <QClipboard>

using namespace lumetra;

using namespace toolkit;

namespace {
void typeAndEnter(TNumberBox *box, const QString &text)
{
    typeInto(box, text);
    pressEnter(box);
}

QString shown(TFormDidi &f)
{
    return QStringLiteral("AR %1 | %2 m %3 cm | D %4 f' %5")
        .arg(f.ed_ar_dpt->Text(), f.ed_arM_m->Text(), f.ed_arM_cm->Text(), f.ed_D->Text(), f.ed_f_->Text());
}

QString shownHyp(TFormDidi &f)
{
    return QStringLiteral("AR %1 | %2 m %3 cm | D %4 f' %5")
        .arg(f.ed_ar_dpt->Text(), f.ed_arH_m->Text(), f.ed_arH_cm->Text(), f.ed_D->Text(), f.ed_f_->Text());
}

// What the window shows: every control's visibility and place, each box's text,
// each slider's position, each button's check and each label's caption, one line a
// control, in the order of their names.
QStringList everythingShown(const TFormDidi &f)
{
    QStringList lines;
    for (auto it = f.Controls().cbegin(); it != f.Controls().cend(); ++it) {
        const TControl *c = it.value();
        QString line = QStringLiteral("%1 %2 at %3").arg(it.key(), c->Visible() ? "shown" : "hidden").arg(c->Left());
        if (auto *nb = dynamic_cast<const TNumberBox *>(c))
            line += QStringLiteral(" \"%1\"").arg(nb->Text());
        else if (auto *tb = dynamic_cast<const TTrackBar *>(c))
            line += QStringLiteral(" position %1").arg(tb->Position());
        else if (auto *rb = dynamic_cast<const TRadioButton *>(c))
            line += rb->Checked() ? QStringLiteral(" checked") : QString();
        else if (auto *l = dynamic_cast<const TLabel *>(c))
            line += QStringLiteral(" \"%1\"").arg(l->Caption());
        lines << line;
    }
    lines.sort();
    return lines;
}

// The window in the accommodation mode.
struct Didi : Window {
    Didi() { clickRadio(form->rb_Didi); }
};
} // namespace

class TestInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void myopiaTypedWithoutRays();
    void myopiaTypedWithAxisParallelRaysStays();
    void myopiaTypedWithMyopiaChosen();
    void myopiaBetweenSteps();
    void zeroTypedInCorrectedMyopia();
    void zeroTypedInEmmetropia();
    void vertexDistanceRecomputesS();
    void hyperopiaTyped_data();
    void hyperopiaTyped();
    void updateButtonAppliesTheTypedValue();
    void farPointBeyondTheLimitIsHeldThere();
    void distanceBeyondItsBoxSaysSo_data();
    void distanceBeyondItsBoxSaysSo();
    void distanceTyped_data();
    void distanceTyped();
    void distanceWithTheWrongSign_data();
    void distanceWithTheWrongSign();
    void additionEnter_data();
    void additionEnter();
    void additionZeroWithBifocalPageActive();
    void additionLeftByClick();
    void updateAfterARefractionButtonLeftTheRanges();
    void updateInAccommodationModeIgnoresSmallAddition();
    void dAmaxSliderAndBox();
    void dAmaxTypedBetweenSteps();
    void dAmaxTypedOne();
    void dAmaxClickResets();
    void farLimitOfNearComfortLens_data();
    void farLimitOfNearComfortLens();
    void prescriptionEnterMovesOn();
    void prescriptionBeyondLimitsUsesTheLimit();
    void orderValuesFollowAnUpdateOutsideTheMode();
    void garbageLeavesSaneValues_data();
    void garbageLeavesSaneValues();
    void unlimitedLensPowerStaysWhenItsBoxIsVisited();
    void typedValueIsUsedOrRefusedWithItsHint_data();
    void typedValueIsUsedOrRefusedWithItsHint();
    void typedAxisKeepsItsMagnitude_data();
    void typedAxisKeepsItsMagnitude();
    void lensPowerForATypedTenthOfAMillimetre();
    void minusSignTypedAsTheWindowPrintsIt_data();
    void minusSignTypedAsTheWindowPrintsIt();
    void pasteOfSeveralLinesIsRefused();
    void boxReachedByTabTakesWhatIsTyped_data();
    void boxReachedByTabTakesWhatIsTyped();
    void keyboardEditOfAShownValueStands();
};

void TestInput::myopiaTypedWithoutRays()
{
    Window w;
    typeAndEnter(w->ed_ar_dpt, "-2");
    QCOMPARE(shown(*w), QStringLiteral("AR -2,00 | -0,500 m -50,0 cm | D 61,74 f' 21,64"));
    QVERIFY(w->tb_R_Myo->Visible() && w->ed_arM_m->Visible());
    QCOMPARE(w->tb_R_Myo->Position(), 8);
    QCOMPARE(w->lab_R_M->Left(), w->tb_R_Myo->Left() + 160);
    QCOMPARE(w->PtF_.X, 892);
    QVERIFY(w->rb_Myo->Checked() && !w->rb_emm->Checked()); // the button follows the typed sign
    QVERIFY(!w->manuelle_Eingabe);
}

void TestInput::myopiaTypedWithAxisParallelRaysStays()
{
    Window w;
    clickRadio(w->rb_APstrahl);
    typeAndEnter(w->ed_ar_dpt, "-2");
    QVERIFY(w->rb_Myo->Checked());
    QCOMPARE(w->tb_R_Myo->Position(), 8);
    QCOMPARE(w->ed_ar_dpt->Text(), QStringLiteral("-2,00"));
    QCOMPARE(w->AR_dpt, -2.0);
}

void TestInput::myopiaTypedWithMyopiaChosen()
{
    Window w;
    clickRadio(w->rb_Myo);
    slideTo(w->tb_R_Myo, 4);
    clickRadio(w->rb_APstrahl);
    typeAndEnter(w->ed_ar_dpt, "-2,5");
    QCOMPARE(shown(*w), QStringLiteral("AR -2,50 | -0,400 m -40,0 cm | D 62,24 f' 21,47"));
    QCOMPARE(w->tb_R_Myo->Position(), 10);
    QCOMPARE(w->PtF_.X, 890);
    Window fresh; // the axis-parallel rays redrawn to the new F'
    fresh->PtF_.X = 890;
    fresh->APstrahl_an();
    QCOMPARE(picture(*w), picture(*fresh));
}

void TestInput::myopiaBetweenSteps()
{
    Window w;
    clickRadio(w->rb_Myo);
    slideTo(w->tb_R_Myo, 4);
    typeAndEnter(w->ed_ar_dpt, "-3.2");
    QCOMPARE(w->tb_R_Myo->Position(), 12);
    QCOMPARE(w->lab_R_M->Left(), w->tb_R_Myo->Left() + 240);
    QCOMPARE(w->AR_dpt, -3.2);
    QCOMPARE(w->ed_D->Text(), QStringLiteral("62,94"));
    // The slider works from its table again once the typed value is applied.
    slideTo(w->tb_R_Myo, 13);
    QCOMPARE(w->ed_ar_dpt->Text(), QStringLiteral("-3,50"));
}

void TestInput::zeroTypedInCorrectedMyopia()
{
    Window w;
    const QImage pristine = picture(*w);
    clickRadio(w->rb_Myo);
    slideTo(w->tb_R_Myo, 5);
    clickRadio(w->rb_Korr);
    QVERIFY(w->ist_BG_an);
    typeAndEnter(w->ed_ar_dpt, "0");
    QVERIFY(w->rb_emm->Checked());
    QCOMPARE(w->AR_dpt, 0.0);
    QVERIFY(!w->ist_BG_an && !w->ed_S_->Visible());
    QVERIFY(w->lab_unendlich_arM_m->Visible() && !w->ed_arM_m->Visible());
    QVERIFY(w->lab_unendlich_arM_cm->Visible() && !w->ed_arM_cm->Visible());
    clickRadio(w->rb_ohneStrahl);
    QCOMPARE(picture(*w), pristine);
}

// A 0 typed while "Emmetropie" is checked: the emmetropic display stays whole.
void TestInput::zeroTypedInEmmetropia()
{
    Window w;
    typeAndEnter(w->ed_ar_dpt, "0");
    for (TControl *c : std::initializer_list<TControl *>{w->tb_R_Myo, w->Lab_Regler_FP_Myopie, w->lab_arM_m1,
                                                          w->lab_arM_m2, w->lab_arM_cm1, w->lab_arM_cm2})
        QVERIFY2(c->Visible(), qPrintable(c->Name));
    QVERIFY(w->lab_unendlich_arM_m->Visible() && w->lab_unendlich_arM_cm->Visible());
    QVERIFY(w->lab_R_M->Visible() && w->lab_Pkt_R_Myo->Visible());
    QCOMPARE(w->lab_Pkt_R_Myo->Left(), w->tb_R_Myo->Left());
    QCOMPARE(refractionDisagreement(*w), QString());
}

void TestInput::vertexDistanceRecomputesS()
{
    for (bool hyperopia : {false, true}) {
        Window w;
        if (hyperopia) {
            clickRadio(w->rb_Hyp);
            slideTo(w->tb_R_Hyp, 15); // +2 dpt
        } else {
            slideTo(w->tb_R_Myo, 8); // -2 dpt
        }
        clickRadio(w->rb_Korr);
        QCOMPARE(w->ed_S_->Text(), hyperopia ? QStringLiteral("1,99") : QStringLiteral("-2,01"));
        const QImage lensBefore = picture(*w);
        typeAndEnter(w->ed_e, "12");
        QCOMPARE(w->ed_e->Text(), QStringLiteral("12,0"));
        QCOMPARE(w->ed_S_->Text(), hyperopia ? QStringLiteral("1,95") : QStringLiteral("-2,06"));
        QCOMPARE(picture(*w), lensBefore); // the far point did not move: the same figure
        QVERIFY(w->ist_korr && w->ist_BG_an);
    }
}

// A hyperopic value while "Hyperopie" is not chosen: its button handler runs
// first and keeps the typed value; the slider stands on the weaker step.
void TestInput::hyperopiaTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("ar");
    QTest::addColumn<QString>("metres");
    QTest::newRow("0.3 stays") << "0.3" << 22 << "0,30" << "3,333";
    QTest::newRow("2.6 stays") << "2.6" << 13 << "2,60" << "0,385";
    QTest::newRow("12 stays") << "12" << 2 << "12,00" << "0,083";
    QTest::newRow("0.1 stays on the first step") << "0,1" << 22 << "0,10" << "10,000";
}

void TestInput::hyperopiaTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, ar);
    QFETCH(QString, metres);
    Window w;
    typeAndEnter(w->ed_ar_dpt, typed);
    QVERIFY(w->rb_Hyp->Checked());
    QCOMPARE(w->tb_R_Hyp->Position(), position);
    QCOMPARE(w->ed_ar_dpt->Text(), ar);
    QCOMPARE(w->ed_arH_m->Text(), metres);
    QVERIFY(w->tb_R_Hyp->Visible() && !w->tb_R_Myo->Visible());
}

void TestInput::updateButtonAppliesTheTypedValue()
{
    Window w;
    clickRadio(w->rb_Myo);
    typeInto(w->ed_ar_dpt, "-1");
    clickButton(w->btn_ok);
    QCOMPARE(w->tb_R_Myo->Position(), 4);
    QCOMPARE(w->ed_D->Text(), QStringLiteral("60,74"));
    // A hyperopic value below 0.25 dpt stays, on the first hyperopic step.
    typeAndEnter(w->ed_ar_dpt, "0,1");
    QVERIFY(w->rb_Hyp->Checked());
    QCOMPARE(w->ed_ar_dpt->Text(), QStringLiteral("0,10"));
    QCOMPARE(w->tb_R_Hyp->Position(), 22);
}

void TestInput::farPointBeyondTheLimitIsHeldThere()
{
    Window w;
    clickRadio(w->rb_Myo);
    typeAndEnter(w->ed_ar_dpt, "-35");
    QCOMPARE(w->ed_ar_dpt->Text(), QStringLiteral("-20,00"));
    QCOMPARE(w->AR_dpt, -20.0);
    QCOMPARE(shown(*w), QStringLiteral("AR -20,00 | -0,050 m -5,0 cm | D 79,74 f' 16,75"));
    QCOMPARE(w->tb_R_Myo->Position(), 23);
}

// A far point farther than its distance box shows is shown as beyond the box
// ("> 1000,0"), never as the box's limit, and the metre and centimetre boxes agree;
// visiting the box, by a click or Tab, and leaving it changes nothing.
void TestInput::distanceBeyondItsBoxSaysSo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("seen");
    QTest::newRow("+0,05 dpt") << "0,05" << "AR 0,05 | 20,000 m > 1000,0 cm | D 59,69 f' 22,38";
    QTest::newRow("+0,08 dpt") << "0,08" << "AR 0,08 | 12,500 m > 1000,0 cm | D 59,66 f' 22,39";
    QTest::newRow("+0,01 dpt") << "0,01" << "AR 0,01 | 100,000 m > 1000,0 cm | D 59,73 f' 22,37";
    QTest::newRow("+0,10 dpt") << "0,1" << "AR 0,10 | 10,000 m 1000,0 cm | D 59,64 f' 22,40";
    QTest::newRow("-0,01 dpt") << "-0,01" << "AR -0,01 | < -99,000 m < -9999,0 cm | D 59,75 f' 22,36";
    QTest::newRow("-0,02 dpt") << "-0,02" << "AR -0,02 | -50,000 m -5000,0 cm | D 59,76 f' 22,36";
}

void TestInput::distanceBeyondItsBoxSaysSo()
{
    QFETCH(QString, typed);
    QFETCH(QString, seen);
    Window w;
    clickRadio(w->rb_Korr);
    typeAndEnter(w->ed_ar_dpt, typed);
    const bool hyperopia = !typed.startsWith(u'-');
    QCOMPARE(hyperopia ? shownHyp(*w) : shown(*w), seen);
    const double AR = w->AR_dpt;
    TNumberBox *cm = hyperopia ? w->ed_arH_cm : w->ed_arM_cm;
    QTest::mouseClick(cm->widget(), Qt::LeftButton);
    pressEnter(cm);
    QTest::keyClick(cm->widget(), Qt::Key_Tab);
    QCOMPARE(hyperopia ? shownHyp(*w) : shown(*w), seen);
    QCOMPARE(w->AR_dpt, AR);
    // A negative distance beyond its box is red as any negative one.
    if (!hyperopia)
        QCOMPARE(cm->widget()->palette().color(QPalette::Text), QColor(Qt::red));
}

void TestInput::distanceTyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expect");
    QTest::addColumn<int>("position");
    QTest::newRow("myopia m") << "ed_arM_m" << "-0,5" << "AR -2,00 | -0,500 m -50,0 cm | D 61,74 f' 21,64" << 8;
    QTest::newRow("myopia cm") << "ed_arM_cm" << "-25" << "AR -4,00 | -0,250 m -25,0 cm | D 63,74 f' 20,96" << 14;
    QTest::newRow("myopia held at 20 dpt")
        << "ed_arM_m" << "-0.01" << "AR -20,00 | -0,050 m -5,0 cm | D 79,74 f' 16,75" << 23;
    QTest::newRow("hyperopia m") << "ed_arH_m" << "0,25" << "AR 4,00 | 0,250 m 25,0 cm | D 55,74 f' 23,97" << 9;
    QTest::newRow("hyperopia cm") << "ed_arH_cm" << "50" << "AR 2,00 | 0,500 m 50,0 cm | D 57,74 f' 23,14" << 15;
}

void TestInput::distanceTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, expect);
    QFETCH(int, position);
    Window w;
    const bool hyperopia = box.startsWith(QLatin1String("ed_arH"));
    clickRadio(hyperopia ? w->rb_Hyp : w->rb_Myo);
    typeAndEnter(static_cast<TNumberBox *>(w->FindControl(box)), typed);
    QCOMPARE(hyperopia ? shownHyp(*w) : shown(*w), expect);
    QCOMPARE((hyperopia ? w->tb_R_Hyp : w->tb_R_Myo)->Position(), position);
    QVERIFY(w.messages.texts.size() == 1); // only the start message
}

void TestInput::distanceWithTheWrongSign_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("myopia m") << "ed_arM_m" << "2" << "Die Fernpunktweite muss negativ sein (Myopie).";
    QTest::newRow("myopia cm") << "ed_arM_cm" << "30" << "Die Fernpunktweite muss negativ sein (Myopie).";
    QTest::newRow("hyperopia m") << "ed_arH_m" << "-2" << "Die Fernpunktweite muss positiv sein (Hyperopie).";
    QTest::newRow("hyperopia cm") << "ed_arH_cm" << "0" << "Die Fernpunktweite muss positiv sein (Hyperopie).";
}

void TestInput::distanceWithTheWrongSign()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Window w;
    const bool hyperopia = box.startsWith(QLatin1String("ed_arH"));
    clickRadio(hyperopia ? w->rb_Hyp : w->rb_Myo);
    typeAndEnter(static_cast<TNumberBox *>(w->FindControl(box)), typed);
    QCOMPARE(w.messages.texts.size(), 2);
    QCOMPARE(w.messages.texts.last(), message);
    QVERIFY(!w->manuelle_Eingabe);
    QCOMPARE(refractionDisagreement(*w), QString()); // the boxes show the far point in use again
    // The slider still takes its table values.
    TTrackBar *tb = hyperopia ? w->tb_R_Hyp : w->tb_R_Myo;
    slideTo(tb, hyperopia ? 20 : 3);
    QCOMPARE(w->ed_ar_dpt->Text(), hyperopia ? QStringLiteral("0,75") : QStringLiteral("-0,75"));
}

void TestInput::additionEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("tabs");
    QTest::newRow("0.25 counts as none") << "0,25" << "0,00" << false;
    QTest::newRow("0") << "0" << "0,00" << false;
    QTest::newRow("0.5") << "0,5" << "0,50" << true;
    QTest::newRow("above 3") << "4" << "3,00" << true;
}

void TestInput::additionEnter()
{
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(bool, tabs);
    Didi w;
    typeAndEnter(w->ed_add, typed);
    QCOMPARE(w->ed_add->Text(), box);
    QVERIFY(w->ed_DAmax->Focused());
    for (TTabSheet *ts : {w->ts_Lesebrille, w->ts_Bifo, w->ts_Trifo, w->ts_Gleiter, w->ts_Raum})
        QCOMPARE(ts->TabVisible(), tabs);
}

void TestInput::additionZeroWithBifocalPageActive()
{
    Didi w;
    const QImage pristine = picture(*w);
    typeAndEnter(w->ed_add, "2");
    clickTab(w->PageControl_akkogebiete, 4);
    QVERIFY(w->ist_bifo_gezeichnet);
    typeAndEnter(w->ed_add, "0");
    QVERIFY(!w->ist_bifo_gezeichnet);
    QCOMPARE(w->PageControl_akkogebiete->ActivePageIndex(), 2); // "   c. c." takes its place
    QCOMPARE(picture(*w), pristine); // and no bar is drawn until the next redraw
    QVERIFY(!w->ist_cc_gezeichnet);
}

void TestInput::additionLeftByClick()
{
    Didi w;
    typeInto(w->ed_add, "0,25");
    QTest::mouseClick(w->ed_sph->widget(), Qt::LeftButton); // the focus leaves the box
    QVERIFY(w->ts_Bifo->TabVisible());
    QCOMPARE(w->ed_add->Text(), QStringLiteral("0,25"));
    clickTab(w->PageControl_akkogebiete, 3);
    QVERIFY(w->ist_lesebrille_gezeichnet); // 0.25 is used until the update button
    clickButton(w->btn_ok);
    QCOMPARE(w->ed_add->Text(), QStringLiteral("0,00"));
    QVERIFY(!w->ist_lesebrille_gezeichnet);
}

// "Myopie" leaves the range display while "Didi-Gebiete" stays checked: the
// update then applies the typed far point and draws no bar over the eye.
void TestInput::updateAfterARefractionButtonLeftTheRanges()
{
    const QImage pristine = picture(*Window()); // the start picture, without the distance scale
    Didi w;
    typeAndEnter(w->ed_sph, "-2");
    clickTab(w->PageControl_akkogebiete, 1);
    QVERIFY(w->ist_sc_gezeichnet);
    clickRadio(w->rb_Myo);
    QCOMPARE(picture(*w), pristine);
    typeAndEnter(w->ed_ar_dpt, "-2");
    QCOMPARE(w->tb_R_Myo->Position(), 8);
    QCOMPARE(w->ed_D->Text(), QStringLiteral("61,74"));
    QVERIFY(!w->ist_sc_gezeichnet);
    QCOMPARE(picture(*w), pristine);
}

void TestInput::updateInAccommodationModeIgnoresSmallAddition()
{
    Didi w;
    typeInto(w->ed_add, "0,5");
    clickButton(w->btn_ok);
    QCOMPARE(w->ed_add->Text(), QStringLiteral("0,50"));
    QCOMPARE(w->add, 0.5);
}

void TestInput::dAmaxSliderAndBox()
{
    Didi w;
    clickTab(w->PageControl_akkogebiete, 1);
    const QImage before = picture(*w);
    pressKeyOn(w->tb_DAmax, Qt::Key_End);
    QCOMPARE(w->tb_DAmax->Position(), 12);
    QCOMPARE(w->ed_DAmax->Text(), QStringLiteral("4,00"));
    QCOMPARE(w->DAmax, 4.0);
    QVERIFY(picture(*w) != before); // the near points moved
    pressKeyOn(w->tb_DAmax, Qt::Key_Home);
    QCOMPARE(picture(*w), before); // no trace of the old bars
    // The chain: 2.1 typed moves the slider to 5, which writes 2.25 back.
    slideTo(w->tb_DAmax, 4);
    typeInto(w->ed_DAmax, "2,1");
    QCOMPARE(w->tb_DAmax->Position(), 5);
    QCOMPARE(w->ed_DAmax->Text(), QStringLiteral("2,25"));
    QCOMPARE(w->DAmax, 2.25);
}

void TestInput::dAmaxTypedBetweenSteps()
{
    Didi w;
    slideTo(w->tb_DAmax, 9);
    w->ed_DAmax->SetFocus(); // reached by keyboard, not by a click that resets it
    w->ed_DAmax->SelectAll();
    QApplication::clipboard()->setText(QStringLiteral("3,1"));
    QTest::keyClick(w->ed_DAmax->widget(), Qt::Key_V, Qt::ControlModifier); // pasted: maps to 9, no slider event
    QCOMPARE(w->tb_DAmax->Position(), 9);
    QCOMPARE(w->ed_DAmax->Text(), QStringLiteral("3,1"));
    QCOMPARE(w->DAmax, 3.25);
}

void TestInput::dAmaxTypedOne()
{
    Didi w;
    clickTab(w->PageControl_akkogebiete, 1);
    const QImage atOne = picture(*w);
    slideTo(w->tb_DAmax, 8);
    w->ed_DAmax->SetFocus();
    w->ed_DAmax->SelectAll();
    QTest::keyClicks(w->ed_DAmax->widget(), "1");
    QCOMPARE(w->tb_DAmax->Position(), 0);
    QCOMPARE(w->ed_DAmax->Text(), QStringLiteral("1,00"));
    QCOMPARE(w->DAmax, 1.0);
    QCOMPARE(picture(*w), atOne);
}

void TestInput::dAmaxClickResets()
{
    Didi w;
    slideTo(w->tb_DAmax, 6);
    QTest::mouseClick(w->ed_DAmax->widget(), Qt::LeftButton);
    QCOMPARE(w->ed_DAmax->Text(), QStringLiteral("1,00"));
    QCOMPARE(w->tb_DAmax->Position(), 0);
    QCOMPARE(w->DAmax, 1.0);
}

void TestInput::farLimitOfNearComfortLens_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("aEmax");
    QTest::newRow("3") << "3" << "-3,00" << -3.0;
    QTest::newRow("5") << "5" << "-4,00" << -4.0;
    QTest::newRow("0") << "0" << "-1,00" << -1.0;
    QTest::newRow("-7") << "-7" << "-4,00" << -4.0;
    QTest::newRow("-1.5") << "-1,5" << "-1,50" << -1.5;
}

void TestInput::farLimitOfNearComfortLens()
{
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(double, aEmax);
    Didi w;
    typeAndEnter(w->ed_add, "2");
    clickTab(w->PageControl_akkogebiete, 7);
    w->ed_aEmax_deg->SetFocus();
    w->ed_aEmax_deg->SelectAll();
    QTest::keyClicks(w->ed_aEmax_deg->widget(), typed);
    pressEnter(w->ed_aEmax_deg);
    QCOMPARE(w->ed_aEmax_deg->Text(), box);
    QCOMPARE(w->aEmax, aEmax);
    QCOMPARE(w->ed_deg_max->Text(), box); // the ranges were recomputed with it
    QCOMPARE(w->ed_deg->Text(), QString::number(2 + 1 / aEmax, 'f', 2).replace('.', ','));
    QVERIFY(w->ist_raum_gezeichnet);
}

void TestInput::prescriptionEnterMovesOn()
{
    Didi w;
    clickTab(w->PageControl_akkogebiete, 1);
    typeAndEnter(w->ed_sph, "-2");
    QVERIFY(w->ed_cyl->Focused());
    QCOMPARE(w->ed_HS1->Text(), QStringLiteral("-2,00"));
    QVERIFY(w->ist_sc_gezeichnet);
    typeAndEnter(w->ed_cyl, "-1");
    QVERIFY(w->ed_Achse->Focused());
    QCOMPARE(w->ed_HS1->Text(), QStringLiteral("-3,00"));
    QCOMPARE(w->ed_HS2->Text(), QStringLiteral("-2,00"));
    typeAndEnter(w->ed_Achse, "45");
    QVERIFY(w->ed_add->Focused());
    QCOMPARE(w->achse, 45.0);
}

void TestInput::prescriptionBeyondLimitsUsesTheLimit()
{
    Didi w;
    typeAndEnter(w->ed_sph, "15");
    QCOMPARE(w->ed_sph->Text(), QStringLiteral("12,00"));
    QCOMPARE(w->ed_HS2->Text(), QStringLiteral("12,00"));
    typeAndEnter(w->ed_Achse, "200");
    QCOMPARE(w->ed_Achse->Text(), QStringLiteral("180"));
    QCOMPARE(w->achse, 180.0);
}

void TestInput::orderValuesFollowAnUpdateOutsideTheMode()
{
    Didi w;
    typeAndEnter(w->ed_add, "2");
    QCOMPARE(w->ed_deg->Text(), QStringLiteral("1,50"));
    w->ed_aEmax_deg->SetValue(-4);
    clickRadio(w->rb_ohneStrahl);
    clickButton(w->btn_ok); // the update recomputes the order values too
    QCOMPARE(w->ed_deg->Text(), QStringLiteral("1,75"));
}

void TestInput::garbageLeavesSaneValues_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("didi");
    for (const char *b : {"ed_ar_dpt", "ed_e", "ed_arM_m"})
        QTest::newRow(b) << QString::fromLatin1(b) << false;
    for (const char *b : {"ed_sph", "ed_cyl", "ed_Achse", "ed_add", "ed_DAmax"})
        QTest::newRow(b) << QString::fromLatin1(b) << true;
}

void TestInput::garbageLeavesSaneValues()
{
    QFETCH(QString, box);
    QFETCH(bool, didi);
    Window w;
    if (didi)
        clickRadio(w->rb_Didi);
    else
        clickRadio(w->rb_Myo);
    auto *nb = static_cast<TNumberBox *>(w->FindControl(box));
    for (const char *garbage : {"abc", "1,2,3", "-", "", "--5", ",", "1e9", "-,"}) {
        typeAndEnter(nb, QString::fromLatin1(garbage));
        double v = 0;
        QVERIFY2(TNumberBox::parse(nb->Text(), v), qPrintable(nb->Text()));
        QVERIFY(std::isfinite(nb->Value()));
        for (TNumberBox *shownBox : {w->ed_D, w->ed_f_, w->ed_ar_dpt, w->ed_arM_m, w->ed_S_, w->ed_HS1, w->ed_apcc})
            QVERIFY2(!shownBox->Text().contains(QLatin1String("nan")) && !shownBox->Text().contains(QLatin1String("inf")),
                     qPrintable(shownBox->Name + ": " + shownBox->Text()));
    }
}

// With the far point in the lens plane S' is unlimited. No far point a user can set
// gets there (e stops at 40 mm, AR at -20 dpt, 50 mm in front of H), so the far point
// is put there directly. Clicking into the read-only box, pressing Enter there or
// leaving it keeps the sign.
void TestInput::unlimitedLensPowerStaysWhenItsBoxIsVisited()
{
    Window w;
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_Korr);
    typeAndEnter(w->ed_e, "40");
    w->AR_Meter = -(0.040 + 0.0015);
    w->AR_dpt = 1 / w->AR_Meter;
    w->Berechne_S_();
    QCOMPARE(w->ed_S_->Text(), QStringLiteral("\u221E"));
    typeAndEnter(w->ed_S_, "");
    QCOMPARE(w->ed_S_->Text(), QStringLiteral("\u221E"));
    typeInto(w->ed_S_, "");
    QTest::keyClick(w->ed_S_->widget(), Qt::Key_Tab);
    QVERIFY(!w->ed_S_->Focused());
    QCOMPARE(w->ed_S_->Text(), QStringLiteral("\u221E"));
}

// What a box does with what was typed: it takes the number and shows it as typed
// (within its decimals), holds it at a limit, or refuses a key; a limit or a refusal
// shows the box's hint. Never another magnitude without the hint.
void TestInput::typedValueIsUsedOrRefusedWithItsHint_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("didi");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("used");
    QTest::addColumn<bool>("hint");
    auto row = [](const char *tag, const char *box, bool didi, const char *typed, const char *shown, double used,
                  bool hint) {
        QTest::newRow(tag) << QString::fromLatin1(box) << didi << QString::fromUtf8(typed)
                           << QString::fromUtf8(shown) << used << hint;
    };
    row("e tenths", "ed_e", false, "10,5", "10,5", 10.5, false);
    row("e point", "ed_e", false, "12.5", "12,5", 12.5, false);
    row("e whole", "ed_e", false, "14", "14,0", 14, false);
    row("e beyond 40", "ed_e", false, "999", "40,0", 40, true);
    row("e negative", "ed_e", false, "-3", "0,0", 0, true);
    row("e hundredths refused", "ed_e", false, "10,55", "10,5", 10.5, true);
    row("e letter refused with what follows", "ed_e", false, "1x2", "1,0", 1, true);
    row("axis 170", "ed_Achse", true, "170", "170", 170, false);
    row("axis 180", "ed_Achse", true, "180", "180", 180, false);
    row("axis 91", "ed_Achse", true, "91", "91", 91, false);
    row("axis with decimals rounded", "ed_Achse", true, "2,555", "3", 3, true);
    row("axis trailing point", "ed_Achse", true, "45.", "45", 45, false);
    row("axis second separator refused", "ed_Achse", true, "4,5,6", "5", 5, true);
    row("axis beyond 180", "ed_Achse", true, "181", "180", 180, true);
    row("AR exponent refused with what follows", "ed_ar_dpt", false, "1e3", "1,00", 1, true);
    row("AR with its unit", "ed_ar_dpt", false, "3 dpt", "3,00", 3, false);
    row("AR with another unit", "ed_ar_dpt", false, "3 mm", "3,00", 3, true);
    row("e with its unit", "ed_e", false, "12 mm", "12,0", 12, false);
    row("axis with its unit", "ed_Achse", true, "90°", "90", 90, false);
    row("AR beyond -20", "ed_ar_dpt", false, "-25", "-20,00", -20, true);
    row("AR third decimal refused", "ed_ar_dpt", false, "-8,935", "-8,93", -8.93, true);
    row("sph", "ed_sph", true, "-2,25", "-2,25", -2.25, false);
    row("sph beyond 12", "ed_sph", true, "15", "12,00", 12, true);
    row("cyl point", "ed_cyl", true, "-0.75", "-0,75", -0.75, false);
    row("cyl minus sign", "ed_cyl", true, "\u22121", "-1,00", -1, false);
    row("sph dash", "ed_sph", true, "\u20132,5", "-2,50", -2.5, false);
    row("Add", "ed_add", true, "2,25", "2,25", 2.25, false);
    row("Add beyond 3", "ed_add", true, "3,5", "3,00", 3, true);
    row("ΔAmax beyond 4", "ed_DAmax", true, "7", "4,00", 4, true);
}

void TestInput::typedValueIsUsedOrRefusedWithItsHint()
{
    QFETCH(QString, box);
    QFETCH(bool, didi);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, used);
    QFETCH(bool, hint);
    Window w;
    clickRadio(w->rb_Myo);
    clickRadio(didi ? w->rb_Didi : w->rb_Korr);
    auto *nb = static_cast<TNumberBox *>(w->FindControl(box));
    EntryHintRecorder hints;
    QWidget *edit = nb->widget();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
    for (QChar ch : typed) {
        if (ch.unicode() < 128) {
            QTest::keyClick(edit, char(ch.unicode()));
        } else { // a key Qt Test does not know: the event a keyboard layout gives
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
    }
    pressEnter(nb);
    QCOMPARE(nb->Text(), shown);
    QCOMPARE(nb->Value(), used);
    QCOMPARE(!hints.shown.isEmpty(), hint);
    for (const auto &h : hints.shown) { // what was refused, if anything, then what the box takes
        QCOMPARE(h.box, box);
        QVERIFY2(h.hint == nb->EntryHint() || h.hint.endsWith(QLatin1Char('\n') + nb->EntryHint()), qPrintable(h.hint));
    }
    // What the box shows is what the program works with.
    if (box == QLatin1String("ed_Achse"))
        QCOMPARE(w->achse, used);
    if (box == QLatin1String("ed_sph"))
        QCOMPARE(w->sph, used);
    if (box == QLatin1String("ed_ar_dpt"))
        QCOMPARE(w->AR_dpt, used);
}

// The axis box takes whole degrees. A number typed or pasted with a decimal comma or
// point keeps its size: the box rounds it to the whole degree it then shows, says
// what it takes, and the ranges are computed with that degree ("7,5" once became 75,
// the comma refused and the digits joined).
void TestInput::typedAxisKeepsItsMagnitude_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("used");
    QTest::addColumn<bool>("hint");
    for (const bool pasted : {false, true}) {
        const auto row = [pasted](const char *typed, const char *shown, double used, bool hint) {
            QTest::addRow("%s %s", pasted ? "pasted" : "typed", typed)
                << QString::fromLatin1(typed) << pasted << QString::fromLatin1(shown) << used << hint;
        };
        row("7,5", "8", 8, true);
        row("7.5", "8", 8, true);
        row("180", "180", 180, false);
        row("12,0", "12", 12, false);
        row("7,4", "7", 7, true);
        row("0,4", "0", 0, true);
        row("179,5", "180", 180, true);
        row("180,6", "180", 180, true); // 181, held at the limit
    }
}

void TestInput::typedAxisKeepsItsMagnitude()
{
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    QFETCH(double, used);
    QFETCH(bool, hint);
    Didi w;
    clickTab(w->PageControl_akkogebiete, 1);
    typeAndEnter(w->ed_cyl, QStringLiteral("-1"));
    QVERIFY(w->ed_Achse->Focused());
    EntryHintRecorder hints;
    QWidget *edit = w->ed_Achse->widget();
    // A click into the box selects its text: what is typed or pasted replaces it.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
    if (pasted) {
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(edit, typed);
    }
    QCOMPARE(w->ed_Achse->Text(), typed); // as typed, until the entry ends
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(w->ed_Achse->Text(), shown);
    QCOMPARE(w->ed_Achse->Value(), used);
    QCOMPARE(w->achse, used); // the ranges were computed with it
    QCOMPARE(!hints.shown.isEmpty(), hint);
    for (const auto &h : hints.shown)
        QCOMPARE(h.hint, QStringLiteral("Achse A in ganzen Grad, 0 bis 180"));
    QVERIFY(w->ed_add->Focused()); // Enter moved on, as with a whole number
}

// Myopia AR -8.93 dpt, e = 10.5 mm: the far point lies 1 / 8.93 = 111.98 mm in front
// of H, the lens 10.5 + 1.5 = 12 mm in front of H, so R is 99.98 mm in front of the
// lens and S' = 1 / -0.09998 m = -10.00 dpt. With e read as 105 mm it was -182.41.
void TestInput::lensPowerForATypedTenthOfAMillimetre()
{
    Window w;
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_Korr);
    typeAndEnter(w->ed_ar_dpt, "-8,93");
    QCOMPARE(w->ed_ar_dpt->Text(), QStringLiteral("-8,93"));
    typeAndEnter(w->ed_e, "10,5");
    QCOMPARE(w->ed_e->Text(), QStringLiteral("10,5"));
    QCOMPARE(w->ed_S_->Text(), QStringLiteral("-10,00"));
    QCOMPARE(w->S_, 1 / (0.0105 + 0.0015 - 1 / 8.93));
    // Every vertex distance the box lets through keeps the lens a minus lens, even
    // for the strongest myopia the far point takes.
    typeAndEnter(w->ed_ar_dpt, "-20");
    for (const char *e : {"0", "12", "40", "999"}) {
        typeAndEnter(w->ed_e, QString::fromLatin1(e));
        QVERIFY2(w->ed_S_->Text().startsWith(QLatin1Char('-')), qPrintable(w->ed_S_->Text()));
    }
    QCOMPARE(w->ed_S_->Text(), QStringLiteral("-117,65")); // 1 / (0.040 + 0.0015 - 0.050)
}

// The window prints its minus as U+2212 ("AR = −2,75 dpt"); typed or pasted, that
// sign and the dash are minuses: with "Myopie" the eye is the one of the ASCII minus.
void TestInput::minusSignTypedAsTheWindowPrintsIt_data()
{
    QTest::addColumn<QString>("minus");
    QTest::addColumn<bool>("pasted");
    for (const bool pasted : {false, true}) {
        QTest::addRow("%s minus sign", pasted ? "pasted" : "typed") << QStringLiteral("\u2212") << pasted;
        QTest::addRow("%s dash", pasted ? "pasted" : "typed") << QStringLiteral("\u2013") << pasted;
    }
}

void TestInput::minusSignTypedAsTheWindowPrintsIt()
{
    QFETCH(QString, minus);
    QFETCH(bool, pasted);
    Window ascii;
    clickRadio(ascii->rb_Myo);
    typeAndEnter(ascii->ed_ar_dpt, QStringLiteral("-2"));
    QCOMPARE(ascii->ed_ar_dpt->Text(), QStringLiteral("-2,00"));

    Window w;
    clickRadio(w->rb_Myo);
    EntryHintRecorder hints;
    QWidget *edit = w->ed_ar_dpt->widget();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
    if (pasted) {
        QApplication::clipboard()->setText(minus + QStringLiteral("2"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, minus);
        QApplication::sendEvent(edit, &press);
        QTest::keyClick(edit, '2');
    }
    pressEnter(w->ed_ar_dpt);
    QCOMPARE(shown(*w), shown(*ascii));
    QCOMPARE(shown(*w), QStringLiteral("AR -2,00 | -0,500 m -50,0 cm | D 61,74 f' 21,64"));
    QCOMPARE(w->AR_dpt, -2.0);
    QVERIFY(w->rb_Myo->Checked());
    QVERIFY(hints.shown.isEmpty());
    QCOMPARE(refractionDisagreement(*w), QString());
}

// A paste of several lines is refused whole, with a note; the box and the eye stay.
void TestInput::pasteOfSeveralLinesIsRefused()
{
    Window w;
    clickRadio(w->rb_Myo);
    typeAndEnter(w->ed_ar_dpt, QStringLiteral("-3"));
    const QString before = shown(*w);
    EntryHintRecorder hints;
    QWidget *edit = w->ed_ar_dpt->widget();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
    const QString started = w->ed_ar_dpt->Text(); // a click starts an entry
    QApplication::clipboard()->setText(QStringLiteral("2,5\n7"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->ed_ar_dpt->Text(), started);
    QCOMPARE(hints.shown.size(), 1);
    QCOMPARE(hints.shown.first().hint,
             QStringLiteral("Einfügen nicht angenommen: mehrere Zeilen\n") + w->ed_ar_dpt->EntryHint());
    // The same paste on one line is taken.
    QApplication::clipboard()->setText(QStringLiteral("\u22122,5\n"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->ed_ar_dpt->Text(), QStringLiteral("-2,5"));
    pressEnter(w->ed_ar_dpt);
    QVERIFY(shown(*w) != before);
    QCOMPARE(w->AR_dpt, -2.5);
}

// A box reached with Tab and typed into at once takes what is typed, exactly as after
// a click into it: the same boxes, sliders, markers and picture. (The far-point box
// once kept the typed number in sight while the update went on with the old far
// point, unless Space had begun the entry.)
void TestInput::boxReachedByTabTakesWhatIsTyped_data()
{
    QTest::addColumn<QStringList>("before"); // buttons clicked first
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("seenIn");
    QTest::addColumn<QString>("seen");
    QTest::newRow("AR in myopia") << QStringList{"rb_Myo"} << "ed_ar_dpt" << "-2" << "ed_D" << "61,74";
    QTest::newRow("AR with far-point rays")
        << QStringList{"rb_Myo", "rb_FPstrahl"} << "ed_ar_dpt" << "-2,5" << "ed_arM_cm" << "-40,0";
    QTest::newRow("AR in hyperopia")
        << QStringList{"rb_Hyp", "rb_APstrahl"} << "ed_ar_dpt" << "0,3" << "ed_D" << "59,44";
    QTest::newRow("AR at the start") << QStringList{} << "ed_ar_dpt" << "-2" << "ed_arM_m" << "-0,500";
    QTest::newRow("far point in cm") << QStringList{"rb_Myo"} << "ed_arM_cm" << "-25" << "ed_D" << "63,74";
    QTest::newRow("far point in m, hyperopia") << QStringList{"rb_Hyp"} << "ed_arH_m" << "0,5" << "ed_D" << "57,74";
    QTest::newRow("vertex distance") << QStringList{"rb_Myo", "rb_Korr"} << "ed_e" << "12" << "ed_e" << "12,0";
    QTest::newRow("sph") << QStringList{"rb_Myo", "rb_Didi"} << "ed_sph" << "-2,25" << "ed_sph" << "-2,25";
    QTest::newRow("Add") << QStringList{"rb_Didi"} << "ed_add" << "2" << "ed_add" << "2,00";
    QTest::newRow("ΔAmax") << QStringList{"rb_Didi"} << "ed_DAmax" << "2,5" << "ed_DAmax" << "2,50";
}

void TestInput::boxReachedByTabTakesWhatIsTyped()
{
    QFETCH(QStringList, before);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, seenIn);
    QFETCH(QString, seen);
    auto prepared = [&](Window &w) {
        for (const QString &button : before)
            clickRadio(static_cast<TRadioButton *>(w->FindControl(button)));
        return static_cast<TNumberBox *>(w->FindControl(box));
    };
    Window clicked;
    TNumberBox *clickedBox = prepared(clicked);
    typeAndEnter(clickedBox, typed);

    Window tabbed;
    TNumberBox *tabbedBox = prepared(tabbed);
    QVERIFY(tabTo(*tabbed, tabbedBox));
    QTest::keyClicks(QApplication::focusWidget(), typed);
    press(*tabbed, Qt::Key_Return);

    QCOMPARE(tabbed->FindControl(seenIn) ? static_cast<TNumberBox *>(tabbed->FindControl(seenIn))->Text() : QString(),
             seen);
    QCOMPARE(everythingShown(*tabbed), everythingShown(*clicked));
    QCOMPARE(static_cast<const TStateRecord &>(*tabbed).AR_dpt, static_cast<const TStateRecord &>(*clicked).AR_dpt);
    QVERIFY(picture(*tabbed) == picture(*clicked));
}

// Reached by the keyboard, a box that shows a number is edited where the user
// edits it: the entry begins with the first change, and the change stands on what
// the box showed (its click would have cleared it to 0).
void TestInput::keyboardEditOfAShownValueStands()
{
    Window w;
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_Korr);
    typeAndEnter(w->ed_e, QStringLiteral("12"));
    QCOMPARE(w->ed_e->Text(), QStringLiteral("12,0"));
    press(*w, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != w->ed_e->widget());
    QVERIFY(tabTo(*w, w->ed_e));
    press(*w, Qt::Key_End);
    press(*w, Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QCOMPARE(w->ed_e->Text(), QStringLiteral("12,5"));
    press(*w, Qt::Key_Return);

    Window typed;
    clickRadio(typed->rb_Myo);
    clickRadio(typed->rb_Korr);
    typeAndEnter(typed->ed_e, QStringLiteral("12,5"));
    QCOMPARE(w->ed_e->Text(), QStringLiteral("12,5"));
    QCOMPARE(w->ed_S_->Text(), typed->ed_S_->Text());
    QVERIFY(picture(*w) == picture(*typed));
}

QTEST_MAIN(TestInput)
#include "tst_input.moc"
