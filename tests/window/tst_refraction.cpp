// SPDX-License-Identifier: GPL-3.0-or-later

// Start situation, refraction buttons and far-point sliders, driven as a user
// drives them: the checked buttons, the boxes, the markers and the picture.

#include "test_support.h"

#include <QLabel>
#include <QPainter>

using namespace lumetra;

using namespace toolkit;

namespace {
// Box texts are compared as strings, so decimal comma, sign and number of digits all count. The
// five members share one type: a helper that fills them in another order still compiles and then
// compares the wrong boxes.
struct Shown {
    QString ar, m, cm, d, f;
};

// Takes metres and centimetres from the arM pair, while hyperopiaBoxes takes them from the arH
// pair. The other three boxes are common to both, so the choice of helper decides which
// refraction's distances a test checks.
Shown myopiaBoxes(TFormDidi &f)
{
    return {f.ed_ar_dpt->Text(), f.ed_arM_m->Text(), f.ed_arM_cm->Text(), f.ed_D->Text(), f.ed_f_->Text()};
}

Shown hyperopiaBoxes(TFormDidi &f)
{
    return {f.ed_ar_dpt->Text(), f.ed_arH_m->Text(), f.ed_arH_cm->Text(), f.ed_D->Text(), f.ed_f_->Text()};
}

// QCOMPARE needs this operator for its own types. It finds it, like toString below, by
// argument-dependent lookup, so both have to stay in the same namespace as Shown.
bool operator==(const Shown &a, const Shown &b)
{
    return a.ar == b.ar && a.m == b.m && a.cm == b.cm && a.d == b.d && a.f == b.f;
}

// QCOMPARE calls this only to print a failed comparison. QTest::toString returns a newly allocated
// array, which the test library deletes, so no pointer to a local buffer or a literal may be
// returned here.
char *toString(const Shown &s)
{
    return QTest::toString(QStringLiteral("AR %1, %2 m, %3 cm, D %4, f' %5").arg(s.ar, s.m, s.cm, s.d, s.f));
}
} // namespace

// Tests share no state: each builds its own Window, and where a picture has to be judged a second,
// fresh one is brought by the shortest way to the expected state and compared pixel for pixel, so
// that leftovers of an old ray show up. A slot ending in _data feeds its rows to the slot of the
// same name without that ending, so the two must be renamed together.
class TestRefraction : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startSituation();
    void myopiaButton();
    void hyperopiaButton();
    void clickOnCheckedRefractionChangesNothing();
    void emmetropiaInFarPointModeSwitchesToAxisParallel();
    void emmetropiaFromMyopia_data();
    void emmetropiaFromMyopia();
    void myopiaWithAxisParallelThenHyperopia();
    void overviewExampleSliderStepWithFarPointRays();
    void focalPointLettersClearOfTheOutline_data();
    void focalPointLettersClearOfTheOutline();
    void myopiaSlider_data();
    void myopiaSlider();
    void hyperopiaSlider_data();
    void hyperopiaSlider();
    void myopiaSliderBackToZeroIsEmmetropia();
    void hyperopiaSliderToEndInAxisParallelMode();
    void jumpOffTheEmmetropicEnd_data();
    void jumpOffTheEmmetropicEnd();
    void jumpInModesWithoutRays();
    void emmetropiaSetsTheSlidersEmmetropicFarPoint();
    void sliderTablesReversed_data();
    void sliderTablesReversed();
    void correctedMyopiaFollowsTheSliderToTheFirstStep_data();
    void correctedMyopiaFollowsTheSliderToTheFirstStep();
    void typedFarPointIsAppliedAsTyped_data();
    void typedFarPointIsAppliedAsTyped();
    void weakTypedFarPointKeepsItsSign_data();
    void weakTypedFarPointKeepsItsSign();
    void refractionButtonEndsTheRangeDisplay_data();
    void refractionButtonEndsTheRangeDisplay();
    void sliderAfterTheRangeDisplayEndedByAButton();
};

void TestRefraction::startSituation()
{
    Window w;
    QVERIFY(w->rb_emm->Checked() && w->rb_ohneStrahl->Checked());
    QVERIFY(!w->rb_Myo->Checked() && !w->rb_Hyp->Checked());
    // The element type is spelled out because the pointers have different control types, from
    // which no common list type could be deduced. At the start the myopia group is the visible
    // one, with infinity signs in place of its two distance boxes.
    for (TControl *c : std::initializer_list<TControl *>{w->tb_R_Myo, w->Lab_Regler_FP_Myopie, w->lab_R_M,
                                                          w->lab_Pkt_R_Myo, w->lab_unendlich_arM_m,
                                                          w->lab_unendlich_arM_cm, w->lab_arM_m1, w->Panel_DAuge,
                                                          w->ed_D, w->ed_f_, w->lab_pkt_F_, w->lab_F_})
        QVERIFY2(c->Visible(), qPrintable(c->Name));
    for (TControl *c : std::initializer_list<TControl *>{
             w->ed_arM_m, w->ed_arM_cm, w->tb_R_Hyp, w->Lab_Regler_FP_Hyperopie, w->lab_R_H, w->lab_Pkt_R_Hyp,
             w->ed_arH_m, w->ed_arH_cm, w->lab_arH_m1, w->ed_S_, w->lab_S_, w->ed_e, w->lab_e,
             w->Panel_Verordnung, w->Panel_Didi2, w->tb_DAmax})
        QVERIFY2(!c->Visible(), qPrintable(c->Name));
    QCOMPARE(w->lab_unendlich_arM_m->Caption(), MinusUnendlich);
    QCOMPARE(w->ed_D->Text(), QStringLiteral("59,74"));
    QCOMPARE(w->ed_f_->Text(), QStringLiteral("22,36"));
    // No handler ran at start: a slider or emmetropia handler would have set the far point.
    QCOMPARE(w->AR_dpt, 0.0);
    QVERIFY(!w->ist_S_sichtbar && !w->manuelle_Eingabe);
    // The picture holds the eye alone: not one red pixel.
    const QImage img = picture(*w);
    // Black, white and grey have equal red and green parts, so an unequal pair gives away a red
    // line, even a pale one.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QVERIFY(qRed(img.pixel(x, y)) == qGreen(img.pixel(x, y)));
}

void TestRefraction::myopiaButton()
{
    Window w;
    // The button alone moves the slider from 0 to its first step of -0.25 dpt. From that follow 1
    // / -0.25 = -4 m and D = 59.74 + 0.25 = 59.99.
    clickRadio(w->rb_Myo);
    QVERIFY(w->rb_Myo->Checked() && !w->rb_emm->Checked());
    QCOMPARE(w->tb_R_Myo->Position(), 1);
    // The myopic markers move 20 pixels for each slider step, counted from the slider's left edge,
    // and F' moves one pixel: 900 - 1 = 899.
    QCOMPARE(w->lab_R_M->Left(), w->tb_R_Myo->Left() + 20);
    QCOMPARE(w->lab_Pkt_R_Myo->Left(), w->tb_R_Myo->Left() + 20);
    QCOMPARE(myopiaBoxes(*w), (Shown{"-0,25", "-4,000", "-400,0", "59,99", "22,27"}));
    QCOMPARE(w->PtF_.X, 899);
    QCOMPARE(w->lab_F_->Left(), 899);
    QVERIFY(w->ed_arM_m->Visible() && w->ed_arM_cm->Visible()); // the boxes cover the infinity signs
    QVERIFY(w->ist_Myo);
}

void TestRefraction::hyperopiaButton()
{
    Window w;
    clickRadio(w->rb_Hyp);
    QVERIFY(w->rb_Hyp->Checked() && !w->rb_emm->Checked());
    // This slider runs the other way round: 0 is the strongest hyperopia, 22 the weakest step with
    // 0.25 dpt, and 23 the emmetropic end. The button therefore enters at 22, and the markers
    // stand 25 * 22 = 550 pixels from the slider's left edge.
    QCOMPARE(w->tb_R_Hyp->Position(), 22);
    QCOMPARE(hyperopiaBoxes(*w), (Shown{"0,25", "4,000", "400,0", "59,49", "22,46"}));
    QCOMPARE(w->PtF_.X, 901); // one pixel behind the retina
    QCOMPARE(w->lab_R_H->Left(), w->tb_R_Hyp->Left() + 25 * 22);
    for (TControl *c : std::initializer_list<TControl *>{w->tb_R_Hyp, w->Lab_Regler_FP_Hyperopie, w->ed_arH_m,
                                                          w->ed_arH_cm, w->lab_R_H})
        QVERIFY2(c->Visible(), qPrintable(c->Name));
    for (TControl *c : std::initializer_list<TControl *>{w->tb_R_Myo, w->ed_arM_m, w->lab_unendlich_arM_m,
                                                          w->lab_unendlich_arM_cm, w->lab_R_M})
        QVERIFY2(!c->Visible(), qPrintable(c->Name));
}

// A newly chosen myopia puts the slider at step 1. Position 6 and its boxes surviving the second
// click shows that a button already checked does not start that again.
void TestRefraction::clickOnCheckedRefractionChangesNothing()
{
    Window w;
    clickRadio(w->rb_FPstrahl);
    clickRadio(w->rb_Myo);
    slideTo(w->tb_R_Myo, 6);
    const QImage before = picture(*w);
    const Shown boxes = myopiaBoxes(*w);
    clickRadio(w->rb_Myo);
    QCOMPARE(picture(*w), before);
    QCOMPARE(myopiaBoxes(*w), boxes);
    QCOMPARE(w->tb_R_Myo->Position(), 6);
}

void TestRefraction::emmetropiaInFarPointModeSwitchesToAxisParallel()
{
    Window w;
    const QImage pristine = picture(*w);
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_FPstrahl);
    slideTo(w->tb_R_Myo, 4);
    clickRadio(w->rb_emm);
    // The far-point display is given up together with the ametropia: the mode button changes to
    // the axis-parallel rays, and both the myopic far-point ray and its companion, the retina ray,
    // have to go.
    QVERIFY(w->rb_APstrahl->Checked() && w->rb_emm->Checked());
    QVERIFY(w->ist_APstr && w->ist_BPstr && !w->ist_FPStr_Myo && !w->ist_NHStr);
    QCOMPARE(w->PtF_.X, 900);
    QVERIFY(w->lab_unendlich_arM_m->Visible() && !w->ed_arM_m->Visible());
    QVERIFY(w->lab_unendlich_arM_cm->Visible() && !w->ed_arM_cm->Visible());
    // Exactly the axis-parallel rays ending on the retina are on the picture.
    Window fresh;
    // Called directly, without the mode button. The routine brings the focal ray along, so this
    // one call draws the whole expected figure.
    fresh->APstrahl_an();
    QCOMPARE(picture(*w), picture(*fresh));
    clickRadio(w->rb_ohneStrahl);
    QCOMPARE(picture(*w), pristine);
}

void TestRefraction::emmetropiaFromMyopia_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("mode");
    // First, middle and last step in three modes, nine rows. The far-point mode is absent because
    // emmetropia changes the mode there, which has a test of its own.
    for (int p : {1, 7, 23})
        for (const char *mode : {"rb_ohneStrahl", "rb_APstrahl", "rb_Korr"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(p).arg(QLatin1String(mode))))
                << p << QString::fromLatin1(mode);
}

void TestRefraction::emmetropiaFromMyopia()
{
    QFETCH(int, position);
    QFETCH(QString, mode);
    Window w;
    // The mode is chosen first so that it is in force during the whole slide. The cast is not
    // checked at run time, so the data rows may name radio buttons only.
    clickRadio(static_cast<TRadioButton *>(w->FindControl(mode)));
    clickRadio(w->rb_Myo);
    slideTo(w->tb_R_Myo, position);
    clickRadio(w->rb_emm);
    QVERIFY(w->rb_emm->Checked() && !w->rb_Myo->Checked());
    QCOMPARE(w->tb_R_Myo->Position(), 0);
    QCOMPARE(w->lab_Pkt_R_Myo->Left(), w->tb_R_Myo->Left());
    QCOMPARE(w->PtF_.X, 900);
    QCOMPARE(w->ed_D->Text(), QStringLiteral("59,74"));
    QCOMPARE(w->ed_ar_dpt->Text(), QStringLiteral("0,00"));
    QVERIFY(w->lab_unendlich_arM_m->Visible() && !w->ed_arM_m->Visible());
}

void TestRefraction::myopiaWithAxisParallelThenHyperopia()
{
    Window w;
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_APstrahl);
    slideTo(w->tb_R_Myo, 7);
    clickRadio(w->rb_Hyp);
    // The myopia slider is hidden but keeps its position 7. F' nevertheless goes from 893 to 901,
    // so the hidden slider no longer has a say in it.
    QCOMPARE(w->tb_R_Myo->Position(), 7);
    QVERIFY(!w->tb_R_Myo->Visible() && !w->Lab_Regler_FP_Myopie->Visible());
    QCOMPARE(w->tb_R_Hyp->Position(), 22);
    QVERIFY(w->tb_R_Hyp->Visible());
    QCOMPARE(w->PtF_.X, 901);
    Window fresh; // the focal ray now ends at the hyperopic F'
    // F' has to be set before the call, since the focal ray is drawn to wherever PtF_ stands at
    // that moment.
    fresh->PtF_.X = 901;
    fresh->APstrahl_an();
    QCOMPARE(picture(*w), picture(*fresh));
}

// Myopia with far-point rays, the slider from 3 to 4.
void TestRefraction::overviewExampleSliderStepWithFarPointRays()
{
    Window w;
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_FPstrahl);
    slideTo(w->tb_R_Myo, 3);
    slideTo(w->tb_R_Myo, 4);
    // Step 4 is -1 dpt: far point at 1 / -1 = -1 m, D = 59.74 + 1 = 60.74, markers at 4 * 20 = 80
    // pixels and F' at 900 - 4 = 896.
    QCOMPARE(myopiaBoxes(*w), (Shown{"-1,00", "-1,000", "-100,0", "60,74", "22,00"}));
    QCOMPARE(w->lab_Pkt_R_Myo->Left(), w->tb_R_Myo->Left() + 80);
    QCOMPARE(w->PtF_.X, 896);
    QVERIFY(w->rb_Myo->Checked());
    Window fresh; // the old ray gone, the new one from R to H and the retina ray
    // The ray starts at the marker, so the marker is moved before the drawing. The rest of the
    // fresh window stays emmetropic, which the picture does not show.
    fresh->lab_Pkt_R_Myo->SetLeft(fresh->tb_R_Myo->Left() + 80);
    fresh->FPStrahl_Myo_an();
    QCOMPARE(picture(*w), picture(*fresh));
}

// Near the retina, F' stands on the eye's outline: its letters keep a rim of the
// window's background, so that the outline runs into neither the F nor the prime.
// In the window as a user sees it: every pixel next to a letter's ink is light.
void TestRefraction::focalPointLettersClearOfTheOutline_data()
{
    QTest::addColumn<bool>("hyperopia");
    QTest::addColumn<int>("position");
    // These steps put F' at 899, 897, 895 and 892, and the hyperopic row puts it at 901, so that
    // the letters meet the outline at different places.
    for (int p : {1, 3, 5, 8})
        QTest::addRow("myopia, slider at %d", p) << false << p;
    QTest::newRow("hyperopia, F' just behind the retina") << true << 22;
}

void TestRefraction::focalPointLettersClearOfTheOutline()
{
    QFETCH(bool, hyperopia);
    QFETCH(int, position);
    Window w;
    clickRadio(hyperopia ? w->rb_Hyp : w->rb_Myo);
    slideTo(hyperopia ? w->tb_R_Hyp : w->tb_R_Myo, position);
    QWidget *label = w->lab_F_->widget();
    QWidget *client = label->parentWidget();
    const QRect at = label->geometry();

    // The outline does cross the letters' place: the picture there has black.
    const QPoint canvasCorner = at.topLeft() - w->Image_Auge->widget()->geometry().topLeft();
    // geometry() counts from the parent widget, so the difference of the two corners is the
    // label's place on the picture only while label and picture have the same parent.
    const QImage under = picture(*w).copy(QRect(canvasCorner, at.size()));
    bool crossed = false;
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x)
            crossed = crossed || qGray(under.pixel(x, y)) < 64;
    // Guards the test itself: if the outline did not pass under the letters, the check for a light
    // rim would succeed without proving anything.
    QVERIFY(crossed);

    // The letters' ink, alone, in the label's font and place.
    QImage ink(at.size(), QImage::Format_RGB32);
    ink.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read. The label's own font,
        // alignment and caption are used so that the ink falls on the same pixels as in the
        // window.
        QPainter p(&ink);
        p.setFont(label->font());
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(0, 0), at.size()), int(static_cast<QLabel *>(label)->alignment()), w->lab_F_->Caption());
    }
    // Soft edges count as ink too, because everything but pure white does. The range check comes
    // first since the neighbour search below asks for places such as x = -1, where QImage has no
    // pixel.
    const auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < ink.width() && y < ink.height() && ink.pixel(x, y) != qRgb(255, 255, 255);
    };
    // Grabbing the parent, not the label, gives picture and label as they lie over each other. The
    // label alone would not show an outline running up to its letters.
    const QImage shown = client->grab(at).toImage().convertToFormat(QImage::Format_RGB32);
    int ringPixels = 0;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x) {
            if (inked(x, y))
                continue;
            // Only pixels that carry no ink themselves but touch some on one of their eight sides
            // belong to the rim. Ink is dark by nature and would fail the brightness check.
            bool next = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    next = next || inked(x + dx, y + dy);
            if (!next)
                continue;
            ++ringPixels;
            // The limit is far above the 64 that counted as outline before, so a half-dark,
            // smoothed edge of the outline beside a letter fails as well.
            QVERIFY2(qGray(shown.pixel(x, y)) >= 160,
                     qPrintable(QStringLiteral("dark at (%1, %2) beside the letters").arg(x).arg(y)));
        }
    // With an empty caption or no glyphs there would be no rim and no check in the loop. The count
    // makes that case fail.
    QVERIFY(ringPixels > 20);
}

// The steps are uneven: 12 to 13 goes from -3.00 to -3.50 dpt, 22 to 23 from -15 to -20. In each
// row D is 59.74 minus AR and the distance is 1 / AR; for step 13 that is 59.74 + 3.50 = 63.24 and
// 1 / -3.5 = -0.286 m.
void TestRefraction::myopiaSlider_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("ar");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("cm");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("f");
    QTest::newRow("1") << 1 << "-0,25" << "-4,000" << "-400,0" << "59,99" << "22,27";
    QTest::newRow("4") << 4 << "-1,00" << "-1,000" << "-100,0" << "60,74" << "22,00";
    QTest::newRow("12") << 12 << "-3,00" << "-0,333" << "-33,3" << "62,74" << "21,29";
    QTest::newRow("13") << 13 << "-3,50" << "-0,286" << "-28,6" << "63,24" << "21,13";
    QTest::newRow("17") << 17 << "-6,00" << "-0,167" << "-16,7" << "65,74" << "20,32";
    QTest::newRow("22") << 22 << "-15,00" << "-0,067" << "-6,7" << "74,74" << "17,88";
    QTest::newRow("23") << 23 << "-20,00" << "-0,050" << "-5,0" << "79,74" << "16,75";
}

void TestRefraction::myopiaSlider()
{
    QFETCH(int, position);
    QFETCH(QString, ar);
    QFETCH(QString, m);
    QFETCH(QString, cm);
    QFETCH(QString, d);
    QFETCH(QString, f);
    Window w;
    // The slide has to pass position 1. A single jump from 0 to the target would end at step 1
    // instead, as jumpOffTheEmmetropicEnd shows.
    slideTo(w->tb_R_Myo, position);
    QVERIFY(w->rb_Myo->Checked()); // passing position 1 chose myopia
    QCOMPARE(myopiaBoxes(*w), (Shown{ar, m, cm, d, f}));
    QCOMPARE(w->lab_R_M->Left(), w->tb_R_Myo->Left() + 20 * position);
    // One pixel for each step whatever its dioptres: the last step, 23, puts F' at 877 although it
    // alone adds 5 dpt.
    QCOMPARE(w->PtF_.X, 900 - position);
}

// Dioptres fall as the position rises. D is again 59.74 minus AR, now with a positive AR: step 5
// gives 59.74 - 7.00 = 52.74 and 1 / 7 = 0.143 m.
void TestRefraction::hyperopiaSlider_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("ar");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("cm");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("f");
    QTest::newRow("0") << 0 << "20,00" << "0,050" << "5,0" << "39,74" << "33,62";
    QTest::newRow("5") << 5 << "7,00" << "0,143" << "14,3" << "52,74" << "25,33";
    QTest::newRow("8") << 8 << "4,50" << "0,222" << "22,2" << "55,24" << "24,19";
    QTest::newRow("21") << 21 << "0,50" << "2,000" << "200,0" << "59,24" << "22,55";
    QTest::newRow("22") << 22 << "0,25" << "4,000" << "400,0" << "59,49" << "22,46";
}

void TestRefraction::hyperopiaSlider()
{
    QFETCH(int, position);
    QFETCH(QString, ar);
    QFETCH(QString, m);
    QFETCH(QString, cm);
    QFETCH(QString, d);
    QFETCH(QString, f);
    Window w;
    // The button comes first because the hyperopia slider is hidden at the start.
    clickRadio(w->rb_Hyp);
    slideTo(w->tb_R_Hyp, position);
    QCOMPARE(hyperopiaBoxes(*w), (Shown{ar, m, cm, d, f}));
    QCOMPARE(w->lab_R_H->Left(), w->tb_R_Hyp->Left() + 25 * position);
    // Position 0 gives 928 and position 21 gives 907. Step 22 does not follow the formula, which
    // would give 906: F' stands at 901 there, as hyperopiaButton checks.
    if (position != 22)
        QCOMPARE(w->PtF_.X, 928 - position);
}

void TestRefraction::myopiaSliderBackToZeroIsEmmetropia()
{
    Window w;
    slideTo(w->tb_R_Myo, 3);
    // Reaching the emmetropic end by slider has to do what the button does: change the checked
    // button and put the infinity signs back in place of the boxes.
    slideTo(w->tb_R_Myo, 0);
    QVERIFY(w->rb_emm->Checked() && !w->rb_Myo->Checked());
    QVERIFY(!w->ed_arM_m->Visible() && !w->ed_arM_cm->Visible());
    QVERIFY(w->lab_unendlich_arM_m->Visible() && w->lab_unendlich_arM_cm->Visible());
    QCOMPARE(w->lab_unendlich_arM_cm->Caption(), MinusUnendlich);
    QCOMPARE(w->ed_D->Text(), QStringLiteral("59,74"));
    QCOMPARE(w->ed_f_->Text(), QStringLiteral("22,36"));
}

void TestRefraction::hyperopiaSliderToEndInAxisParallelMode()
{
    Window w;
    clickRadio(w->rb_APstrahl);
    clickRadio(w->rb_Hyp);
    slideTo(w->tb_R_Hyp, 20);
    // End jumps from 20 over the weakest step, 22, to the emmetropic end at 23. The hyperopia
    // controls vanish although the slider among them was the one being moved.
    pressKeyOn(w->tb_R_Hyp, Qt::Key_End);
    QCOMPARE(w->tb_R_Hyp->Position(), 23);
    QVERIFY(w->rb_emm->Checked());
    QVERIFY(!w->tb_R_Hyp->Visible() && !w->Lab_Regler_FP_Hyperopie->Visible() && !w->ed_arH_m->Visible());
    QCOMPARE(w->PtF_.X, 900);
    // F' went from 908 back to 900 with the rays on. A focal ray taken off at the wrong F' would
    // leave pixels that this comparison finds.
    Window fresh;
    fresh->APstrahl_an();
    QCOMPARE(picture(*w), picture(*fresh));
}

// With rays shown, leaving the emmetropic end in one jump chooses myopia, whose
// button puts the eye at its first step.
void TestRefraction::jumpOffTheEmmetropicEnd_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("byEndKey");
    QTest::newRow("axis-parallel, drag") << "rb_APstrahl" << false;
    QTest::newRow("axis-parallel, End") << "rb_APstrahl" << true;
    QTest::newRow("far point, drag") << "rb_FPstrahl" << false;
    QTest::newRow("far point, End") << "rb_FPstrahl" << true;
}

void TestRefraction::jumpOffTheEmmetropicEnd()
{
    QFETCH(QString, mode);
    QFETCH(bool, byEndKey);
    Window w;
    clickRadio(static_cast<TRadioButton *>(w->FindControl(mode)));
    if (byEndKey)
        pressKeyOn(w->tb_R_Myo, Qt::Key_End);
    else
        dragTo(w->tb_R_Myo, 5);
    // The slider does not stay where the jump took it, neither at 5 nor at the end: choosing
    // myopia sets it back to 1, and the value, marker and F' all belong to that step.
    QCOMPARE(w->tb_R_Myo->Position(), 1);
    QVERIFY(w->rb_Myo->Checked());
    QCOMPARE(w->AR_dpt, -0.25);
    QCOMPARE(w->ed_ar_dpt->Text(), QStringLiteral("-0,25"));
    QCOMPARE(w->lab_Pkt_R_Myo->Left(), w->tb_R_Myo->Left() + 20);
    QCOMPARE(w->PtF_.X, 899);
}

// Without rays too, leaving the emmetropic end in one jump chooses myopia at
// its first step, as with rays: no myopic far point with "Emmetropie" checked.
void TestRefraction::jumpInModesWithoutRays()
{
    // Pointers to members let the loop name the buttons before a window exists, so that each mode
    // gets a window of its own.
    for (TRadioButton *TFormDidi::*mode : {&TFormDidi::rb_ohneStrahl, &TFormDidi::rb_Korr}) {
        Window w;
        clickRadio((*w).*mode);
        dragTo(w->tb_R_Myo, 5);
        QVERIFY(w->rb_Myo->Checked());
        QCOMPARE(w->tb_R_Myo->Position(), 1);
        QCOMPARE(w->ed_ar_dpt->Text(), QStringLiteral("-0,25"));
        QCOMPARE(refractionDisagreement(*w), QString());
        // Once myopia is chosen the slider moves freely, and 5 now means 5 * -0.25 = -1.25 dpt.
        slideTo(w->tb_R_Myo, 5);
        QCOMPARE(w->ed_ar_dpt->Text(), QStringLiteral("-1,25"));
    }
}

void TestRefraction::emmetropiaSetsTheSlidersEmmetropicFarPoint()
{
    Window w;
    clickRadio(w->rb_Hyp);
    slideTo(w->tb_R_Hyp, 10);
    clickRadio(w->rb_emm); // from hyperopia the myopia slider does not move
    // The emmetropic end is a tiny negative refraction, not zero, so that its reciprocal, the far
    // point in metres, stays finite at -100000 m.
    QCOMPARE(w->AR_dpt, -0.00001);
    QCOMPARE(w->AR_Meter, 1 / -0.00001);
    clickRadio(w->rb_Korr);
    // For the lens, so weak a refraction counts as a far point 1000 m away, which makes S' about 1
    // / 1000 = 0.001 and the text 0,00.
    QCOMPARE(w->ed_S_->Text(), QStringLiteral("0,00"));
}

// A -1 marks the slider that the row does not test. Values between two steps go to the weaker one:
// -3.2 lies between -3.00 and -3.50 and gives 12. Beyond the table the last step holds, so -25
// gives 23, and values weaker than the first step still give 1 or 22, not the emmetropic end.
void TestRefraction::sliderTablesReversed_data()
{
    QTest::addColumn<double>("ar");
    QTest::addColumn<int>("myopia");
    QTest::addColumn<int>("hyperopia");
    QTest::newRow("-20") << -20.0 << 23 << -1;
    QTest::newRow("-25") << -25.0 << 23 << -1;
    QTest::newRow("-12") << -12.0 << 21 << -1;
    QTest::newRow("-3.2") << -3.2 << 12 << -1;
    QTest::newRow("-0.5") << -0.5 << 2 << -1;
    QTest::newRow("-0.4") << -0.4 << 1 << -1;
    QTest::newRow("-0.25") << -0.25 << 1 << -1;
    QTest::newRow("-0.1") << -0.1 << 1 << -1;
    QTest::newRow("20") << 20.0 << -1 << 0;
    QTest::newRow("12") << 12.0 << -1 << 2;
    QTest::newRow("2.6") << 2.6 << -1 << 13;
    QTest::newRow("0.25") << 0.25 << -1 << 22;
    QTest::newRow("0.1") << 0.1 << -1 << 22;
}

void TestRefraction::sliderTablesReversed()
{
    QFETCH(double, ar);
    QFETCH(int, myopia);
    QFETCH(int, hyperopia);
    Window w;
    w->manuelle_Eingabe = true; // as while a typed value is applied
    if (myopia >= 0) {
        clickRadio(w->rb_Myo);
        // Set once more so that the flag is on when the slider is adjusted, whatever the click has
        // done to it.
        w->manuelle_Eingabe = true;
        // No row expects position 4, so each one needs a real move of the slider.
        slideTo(w->tb_R_Myo, 4);
        // Set after the slide, so that no slider event can replace the value before Myopieregler
        // reads it.
        w->AR_dpt = ar;
        w->Myopieregler();
        QCOMPARE(w->tb_R_Myo->Position(), myopia);
        QCOMPARE(w->lab_R_M->Left(), w->tb_R_Myo->Left() + 20 * myopia);
        // Slider and value may differ: for -3.2 the slider stands at 12, which is -3.00, and
        // moving it there must not round the refraction.
        QCOMPARE(w->AR_dpt, ar); // the typed value stays
        QVERIFY(w->rb_Myo->Checked());
    } else {
        clickRadio(w->rb_Hyp);
        w->manuelle_Eingabe = true;
        w->AR_dpt = ar;
        w->Hyperopieregler();
        QCOMPARE(w->tb_R_Hyp->Position(), hyperopia);
    }
}

void TestRefraction::correctedMyopiaFollowsTheSliderToTheFirstStep_data()
{
    QTest::addColumn<int>("from");
    QTest::newRow("one step down from 2") << 2;
    QTest::newRow("dragged down from 7") << 7;
}

// The corrected myopic eye, its slider brought down to -0.25 dpt: the lens rays
// and S' are those of -0.25 dpt, as when "Myopie" put the eye there.
void TestRefraction::correctedMyopiaFollowsTheSliderToTheFirstStep()
{
    QFETCH(int, from);
    Window w;
    clickRadio(w->rb_Myo);
    slideTo(w->tb_R_Myo, from);
    clickRadio(w->rb_Korr);
    // Both ways reach step 1 with myopia already checked, so no newly chosen button redraws the
    // correction; the slider itself has to bring rays and S' along.
    if (from == 2)
        pressKeyOn(w->tb_R_Myo, Qt::Key_Left);
    else
        dragTo(w->tb_R_Myo, 1);
    QCOMPARE(w->tb_R_Myo->Position(), 1);
    Window direct;
    clickRadio(direct->rb_Myo);
    clickRadio(direct->rb_Korr);
    // With the far point at -4 m and e at 0, S' is 1 / (0.0015 - 4) = -0.2501, shown as -0,25. A
    // value kept from step 2 or 7 would differ.
    QCOMPARE(w->ed_S_->Text(), QStringLiteral("-0,25"));
    QCOMPARE(w->ed_S_->Text(), direct->ed_S_->Text());
    QCOMPARE(picture(*w), picture(*direct));
}

// A far point typed into the AR box and applied with Enter.
void applyTyped(TFormDidi &f, const QString &text)
{
    typeInto(f.ed_ar_dpt, text);
    pressEnter(f.ed_ar_dpt);
}

// Control names for FindControl. The range display, rb_Didi, is left out because these tests look
// at the eye view.
const char *const kEyeViewModes[] = {"rb_ohneStrahl", "rb_APstrahl", "rb_FPstrahl", "rb_Korr"};

void TestRefraction::typedFarPointIsAppliedAsTyped_data()
{
    QTest::addColumn<QString>("mode");
    for (const char *mode : kEyeViewModes)
        QTest::newRow(mode) << QString::fromLatin1(mode);
}

// From the start, in each display mode: -2, then 3, then -2 typed and applied.
// Each time the refraction button follows the sign, the typed value stays, the
// markers stand on its step and only the controls of that refraction show; the
// range display and back, and the corrected eye, keep to it.
void TestRefraction::typedFarPointIsAppliedAsTyped()
{
    QFETCH(QString, mode);
    Window w;
    clickRadio(static_cast<TRadioButton *>(w->FindControl(mode)));

    applyTyped(*w, "-2");
    QVERIFY(w->rb_Myo->Checked());
    QCOMPARE(myopiaBoxes(*w), (Shown{"-2,00", "-0,500", "-50,0", "61,74", "21,64"}));
    QCOMPARE(refractionDisagreement(*w), QString());
    // Step 8 is exactly -2.00 dpt, so the marker stands at 8 * 20 = 160 pixels and F' at 900 - 8 =
    // 892.
    QCOMPARE(w->tb_R_Myo->Position(), 8);
    QCOMPARE(w->lab_Pkt_R_Myo->Left(), w->tb_R_Myo->Left() + 160);
    QCOMPARE(w->lab_F_->Left(), 892);

    applyTyped(*w, "3");
    QVERIFY(w->rb_Hyp->Checked());
    QCOMPARE(hyperopiaBoxes(*w), (Shown{"3,00", "0,333", "33,3", "56,74", "23,55"}));
    QCOMPARE(refractionDisagreement(*w), QString());
    QCOMPARE(w->tb_R_Hyp->Position(), 11);
    QCOMPARE(w->lab_Pkt_R_Hyp->Left(), w->tb_R_Hyp->Left() + 25 * 11);

    // Back across zero without passing emmetropia: the hyperopic value, its boxes and its controls
    // all have to give way at once.
    applyTyped(*w, "-2");
    QVERIFY(w->rb_Myo->Checked());
    QCOMPARE(myopiaBoxes(*w), (Shown{"-2,00", "-0,500", "-50,0", "61,74", "21,64"}));
    QCOMPARE(refractionDisagreement(*w), QString());

    // Going through the range display must not bring back an earlier refraction: the eye view has
    // to return with the -2 typed last.
    clickRadio(w->rb_Didi);
    clickRadio(w->rb_APstrahl);
    QVERIFY(w->rb_Myo->Checked());
    QCOMPARE(myopiaBoxes(*w), (Shown{"-2,00", "-0,500", "-50,0", "61,74", "21,64"}));
    QCOMPARE(refractionDisagreement(*w), QString());
    QVERIFY(!w->tb_R_Hyp->Visible() && !w->Lab_Regler_FP_Hyperopie->Visible() && !w->lab_R_H->Visible());
    {
        Window fresh; // the axis-parallel ray to F' 8 pixels in front of the retina
        fresh->PtF_.X = 892;
        fresh->APstrahl_an();
        QCOMPARE(picture(*w), picture(*fresh));
    }

    clickRadio(w->rb_Korr);
    // With e at 0 this is 1 / (0.0015 - 0.5) = -2.006. At e = 12 the box would read -2,06, so the
    // text also shows that e is still 0.
    QCOMPARE(w->ed_S_->Text(), QStringLiteral("-2,01"));
    Window corrected; // the diverging lens of the same myopic eye, chosen with the slider
    slideTo(corrected->tb_R_Myo, 8);
    clickRadio(corrected->rb_Korr);
    QCOMPARE(corrected->ed_S_->Text(), QStringLiteral("-2,01"));
    QCOMPARE(picture(*w), picture(*corrected));
}

void TestRefraction::weakTypedFarPointKeepsItsSign_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("before"); // the refraction button checked first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ar");
    QTest::addColumn<int>("position"); // of the slider of the typed refraction
    // Six rows for each of the four modes. 2.6 falls between two steps and goes to the weaker one,
    // 13; -7.5 goes to 18 in the same way. The comma is typed as the user would type it.
    for (const char *mode : kEyeViewModes) {
        const QString m = QString::fromLatin1(mode);
        QTest::newRow(qPrintable(m + " +0,1 from emmetropia")) << m << "rb_emm" << "0,1" << "0,10" << 22;
        QTest::newRow(qPrintable(m + " +0,1 from myopia")) << m << "rb_Myo" << "0,1" << "0,10" << 22;
        QTest::newRow(qPrintable(m + " +2,6 from emmetropia")) << m << "rb_emm" << "2,6" << "2,60" << 13;
        QTest::newRow(qPrintable(m + " -0,1 from hyperopia")) << m << "rb_Hyp" << "-0,1" << "-0,10" << 1;
        QTest::newRow(qPrintable(m + " -0,4 from emmetropia")) << m << "rb_emm" << "-0,4" << "-0,40" << 1;
        QTest::newRow(qPrintable(m + " -7,5 from hyperopia")) << m << "rb_Hyp" << "-7,5" << "-7,50" << 18;
    }
}

// Far points weaker than the first slider step, and values between two steps:
// the typed value stays with the button of its sign, the markers stand on the
// nearest weaker step of that refraction (never on an emmetropic end).
void TestRefraction::weakTypedFarPointKeepsItsSign()
{
    QFETCH(QString, mode);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, ar);
    QFETCH(int, position);
    Window w;
    clickRadio(static_cast<TRadioButton *>(w->FindControl(mode)));
    // Emmetropia is already checked in a new window, so its rows need no click.
    if (before != QLatin1String("rb_emm"))
        clickRadio(static_cast<TRadioButton *>(w->FindControl(before)));
    applyTyped(*w, typed);
    // The sign in the typed text alone decides which button and slider are expected; the button
    // checked before must not matter.
    const bool hyperopia = !typed.startsWith(QLatin1Char('-'));
    QVERIFY((hyperopia ? w->rb_Hyp : w->rb_Myo)->Checked());
    QCOMPARE(w->ed_ar_dpt->Text(), ar);
    QCOMPARE(refractionDisagreement(*w), QString());
    if (hyperopia) {
        QCOMPARE(w->tb_R_Hyp->Position(), position);
        QCOMPARE(w->lab_Pkt_R_Hyp->Left(), w->tb_R_Hyp->Left() + 25 * position);
    } else {
        QCOMPARE(w->tb_R_Myo->Position(), position);
        QCOMPARE(w->lab_Pkt_R_Myo->Left(), w->tb_R_Myo->Left() + 20 * position);
    }
    // The picture is not compared here, so the form recorded as drawn tells whether the lens rays
    // belong to the typed sign or to the refraction before it.
    if (mode == QLatin1String("rb_Korr")) // the lens corrects the eye of that sign
        QCOMPARE(w->own.correctedRaysDrawn, hyperopia ? KorrForm::Hyperopic : KorrForm::Myopic);
}

void TestRefraction::refractionButtonEndsTheRangeDisplay_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("ar");
    QTest::newRow("hyperopia, then Myopie") << "rb_Hyp" << "rb_Myo" << "-0,25";
    QTest::newRow("myopia, then Hyperopie") << "rb_Myo" << "rb_Hyp" << "0,25";
}

// In "Didi-Gebiete" a refraction button brings the eye view back with the
// refraction it chooses, not with the one chosen before the range display.
void TestRefraction::refractionButtonEndsTheRangeDisplay()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, ar);
    Window w;
    clickRadio(static_cast<TRadioButton *>(w->FindControl(before)));
    clickRadio(w->rb_Didi);
    auto *chosen = static_cast<TRadioButton *>(w->FindControl(after));
    clickRadio(chosen);
    QVERIFY(chosen->Checked());
    // The flag, not rb_Didi, tells whether the range display is on: that button can stay checked
    // after the eye view is back.
    QVERIFY(!w->ist_Didi_an && w->Panel_DAuge->Visible());
    QCOMPARE(w->ed_ar_dpt->Text(), ar);
    QCOMPARE(refractionDisagreement(*w), QString());
}

// "Myopie" ends the range display with "Didi-Gebiete" still checked; the myopia
// slider brought home to its emmetropic end then makes the eye emmetropic, as
// without rays.
void TestRefraction::sliderAfterTheRangeDisplayEndedByAButton()
{
    Window w;
    clickRadio(w->rb_Didi);
    clickRadio(w->rb_Myo);
    QVERIFY(w->rb_Didi->Checked() && !w->ist_Didi_an);
    // Myopie has put the slider at 1, so Home moves it to 0. The slider has to go by the ended
    // display here; going by the checked rb_Didi would treat the eye view as the range display.
    pressKeyOn(w->tb_R_Myo, Qt::Key_Home);
    QVERIFY(w->rb_emm->Checked());
    QCOMPARE(refractionDisagreement(*w), QString());
}

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so the moc output has to be included below it.
QTEST_MAIN(TestRefraction)
#include "tst_refraction.moc"
