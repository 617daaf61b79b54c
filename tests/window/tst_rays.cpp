// SPDX-License-Identifier: GPL-3.0-or-later

// Ray figures of the uncorrected and the corrected eye, and the refraction
// control groups: every figure comes and goes without a trace.

#include "test_support.h"

#include <QScreen>

using namespace lumetra;

using namespace toolkit;

namespace {
using Routine = void (TFormDidi::*)();

struct Figure {
    const char *name;
    Routine on;
    Routine off;
};

// The figures of the uncorrected eye, each with its drawing and removing routine.
const Figure kFigures[] = {
    {"axis-parallel", &TFormDidi::APstrahl_an, &TFormDidi::APStrahl_aus},
    {"focal", &TFormDidi::BPstrahl_an, &TFormDidi::BPstrahl_aus},
    {"emmetropic far point", &TFormDidi::FPStrahl_Emm_an, &TFormDidi::FPStrahl_Emm_aus},
    {"myopic far point", &TFormDidi::FPStrahl_Myo_an, &TFormDidi::FPStrahl_Myo_aus},
    {"hyperopic far point", &TFormDidi::FPStrahl_Hyp_an, &TFormDidi::FPStrahl_Hyp_aus},
    {"retina", &TFormDidi::NHStrahl_an, &TFormDidi::NHStrahl_aus},
    {"lens", &TFormDidi::BG_an, &TFormDidi::BG_aus},
};

const TColor kRay = ~(clRed ^ clBtnFace) & 0xFFFFFF;

// A window whose far-point markers and F' stand away from the retina, as the
// sliders put them for an ametropic eye. The routines are called one by one:
// the buttons and sliders run no handler here.
struct Scene : Window {
    QImage pristine;
    Scene()
    {
        for (TRadioButton *rb : {form->rb_emm, form->rb_Myo, form->rb_Hyp, form->rb_ohneStrahl, form->rb_APstrahl,
                                 form->rb_FPstrahl, form->rb_Korr, form->rb_Didi})
            rb->OnClick = nullptr;
        form->tb_R_Myo->OnChange = nullptr;
        form->tb_R_Hyp->OnChange = nullptr;
        form->lab_Pkt_R_Myo->SetLeft(300); // R 400 pixels in front of H
        form->lab_Pkt_R_Hyp->SetLeft(1000); // R 300 pixels behind H
        form->PtF_.X = 890;
        pristine = picture(*form);
    }
    void call(Routine r) { ((*form).*r)(); }
};
} // namespace

class TestRays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachFigureComesAndGoesWithoutTrace();
    void everyPairComesAndGoesWithoutTrace();
    void drawingTwiceKeepsTheFigureRemovingAbsentDrawsNothing();
    void companionRules();
    void focalRayFollowsF();
    void hyperopicFigureMovesCompletely();
    void raysWhereTheOpticsPutsThem();
    void theWindowShowsThePictureAfterEveryChange();
    void correctedEyeComesAndGoes_data();
    void correctedEyeComesAndGoes();
    void correctedFigureFollowsTheFarPoint();
    void switchFromCorrectedMyopiaToHyperopiaTakesOffTheMyopicForm();
    void emmetropicRayAlreadyOnIsTakenOverByTheCorrection();
    void correctedMyopiaThenHyperopiaByTheUser();
    void farPointOnHDrawsNoLensRays();
    void lensPower_data();
    void lensPower();
    void lensPowerWithFarPointInTheLensPlane();
    void correctedEyeTwiceChangesNothing();
    void lensOffHidesSAndE();
    void emmetropicDisplayAfterMyopiaHidden();
    void hyperopiaGroupRunsItsHandlerBeforeTheCaption();
    void emmetropicDisplayWithEmmetropiaChosenDrawsNothing();
    void infinityLabelsAndBoxes();
};

void TestRays::eachFigureComesAndGoesWithoutTrace()
{
    for (const Figure &f : kFigures) {
        Scene s;
        s.call(f.on);
        QVERIFY2(picture(*s) != s.pristine, f.name);
        s.call(f.off);
        QVERIFY2(picture(*s) == s.pristine, f.name);
        QVERIFY(!s->ist_APstr && !s->ist_BPstr && !s->ist_FPStr_Emm && !s->ist_FPStr_Myo && !s->ist_FPStr_Hyp
                && !s->ist_NHStr && !s->ist_BG_an);
    }
}

// Any two figures on the picture together, taken off in either order.
void TestRays::everyPairComesAndGoesWithoutTrace()
{
    Scene s;
    for (const Figure &f : kFigures)
        for (const Figure &g : kFigures) {
            if (&f == &g)
                continue;
            s.call(f.on);
            s.call(g.on);
            s.call(f.off);
            s.call(g.off);
            s.call(f.off); // companions may have left one on: take everything off
            s.call(g.off);
            QVERIFY2(picture(*s) == s.pristine, qPrintable(QStringLiteral("%1 + %2").arg(f.name, g.name)));
        }
}

void TestRays::drawingTwiceKeepsTheFigureRemovingAbsentDrawsNothing()
{
    for (const Figure &f : kFigures) {
        Scene s;
        s.call(f.off); // absent: nothing is drawn
        QVERIFY2(picture(*s) == s.pristine, f.name);
        s.call(f.on);
        const QImage once = picture(*s);
        s.call(f.on);
        QVERIFY2(picture(*s) == once, f.name);
        s.call(f.off);
        s.call(f.off);
        QVERIFY2(picture(*s) == s.pristine, f.name);
    }
}

void TestRays::companionRules()
{
    Scene s;
    // The far-point routines always take their companion, the retina ray, along.
    s->NHStrahl_an();
    s->FPStrahl_Emm_aus();
    QVERIFY(!s->ist_NHStr);
    QCOMPARE(picture(*s), s.pristine);
    s->FPStrahl_Myo_an();
    s->NHStrahl_aus();
    const QImage rayOnly = picture(*s);
    s->FPStrahl_Myo_an(); // its own ray is on: only the retina ray is drawn
    QVERIFY(s->ist_NHStr);
    s->NHStrahl_aus();
    QCOMPARE(picture(*s), rayOnly);
    s->FPStrahl_Myo_aus();
    QCOMPARE(picture(*s), s.pristine);
    // The axis-parallel pair leaves the focal ray alone when its own ray is already as wanted.
    s->APstrahl_an();
    s->BPstrahl_aus();
    const QImage apOnly = picture(*s);
    s->APstrahl_an();
    QVERIFY(!s->ist_BPstr);
    QCOMPARE(picture(*s), apOnly);
    s->APStrahl_aus();
    QCOMPARE(picture(*s), s.pristine);
}

void TestRays::focalRayFollowsF()
{
    Scene s;
    s->APstrahl_an();
    s->PtF_.X = 880;
    s->APStrahl_aus();
    s->APstrahl_an();
    // Drawn fresh at the new F' from a clean picture, the same pixels result.
    Scene fresh;
    fresh->PtF_.X = 880;
    fresh->APstrahl_an();
    QCOMPARE(picture(*s), picture(*fresh));
    s->APStrahl_aus();
    QCOMPARE(picture(*s), s.pristine);
}

void TestRays::hyperopicFigureMovesCompletely()
{
    Scene s;
    s->FPStrahl_Hyp_an();
    s->lab_Pkt_R_Hyp->SetLeft(1500); // the incident ray now starts far above the picture
    s->FPStrahl_Hyp_aus();
    s->FPStrahl_Hyp_an();
    Scene fresh;
    fresh->lab_Pkt_R_Hyp->SetLeft(1500);
    fresh->FPStrahl_Hyp_an();
    QCOMPARE(picture(*s), picture(*fresh));
    QCOMPARE(s->PtR_Hyp_links, (TPoint{-100, 30}));
    s->FPStrahl_Hyp_aus();
    QCOMPARE(picture(*s), s.pristine);
}

void TestRays::raysWhereTheOpticsPutsThem()
{
    Scene s;
    const TCanvas &cv = s->Image_Auge->Canvas();
    s->APstrahl_an(); // 70 pixels above the axis from x 260 to H
    QCOMPARE(cv.Pixel(400, 100), kRay);
    QCOMPARE(cv.Pixel(261, 100), kRay);
    QCOMPARE(cv.Pixel(255, 100), clBtnFace);
    s->APStrahl_aus();
    s->FPStrahl_Myo_an(); // from R on the axis (300, 170) rising to H (700, 100)
    QCOMPARE(cv.Pixel(500, 135), kRay);
    QCOMPARE(cv.Pixel(800, 135), kRay); // the retina ray, from H to (900, 170)
}

void TestRays::correctedEyeComesAndGoes_data()
{
    QTest::addColumn<QString>("refraction");
    QTest::newRow("myopia") << "rb_Myo";
    QTest::newRow("hyperopia") << "rb_Hyp";
    QTest::newRow("emmetropia") << "rb_emm";
}

void TestRays::correctedEyeComesAndGoes()
{
    QFETCH(QString, refraction);
    Scene s;
    static_cast<TRadioButton *>(s->FindControl(refraction))->SetChecked(true);
    s->Korr_an();
    QVERIFY(s->ist_korr && s->ist_BG_an && s->ist_NHStr && s->ist_S_sichtbar);
    QVERIFY(s->ed_S_->Visible() && s->ed_e->Visible() && s->lab_S_->Visible() && s->lab_e->Visible());
    QVERIFY(picture(*s) != s.pristine);
    s->Korr_aus();
    s->BG_aus();
    QCOMPARE(picture(*s), s.pristine);
    QVERIFY(!s->ist_korr && !s->ist_BG_an && !s->ist_NHStr && !s->ist_FPStr_Emm);
    QVERIFY(!s->ed_S_->Visible() && !s->ed_e->Visible());
}

void TestRays::correctedFigureFollowsTheFarPoint()
{
    Scene s;
    s->rb_Korr->SetChecked(true);
    s->rb_Myo->SetChecked(true);
    s->Korr_an();
    QCOMPARE(s->altPt2, (TPoint{600, 118})); // d 400, b 300: a = 21000 div 400 = 52
    QCOMPARE(s->altPt1, (TPoint{260, 118}));
    s->lab_Pkt_R_Myo->SetLeft(460); // the far point moves: d 240, b 140, a 40
    s->Korr_aus();
    QVERIFY(s->ist_BG_an && s->ist_NHStr); // lens and retina ray stay while the mode stays
    s->Korr_an();
    QCOMPARE(s->altPt2, (TPoint{600, 130}));
    s->Korr_aus();
    s->BG_aus();
    s->NHStrahl_aus();
    QCOMPARE(picture(*s), s.pristine);
}

// After corrected myopia the user chooses hyperopia while its slider needs no
// move: the buttons and the refraction flags say hyperopia, yet the myopic
// figure is on the picture and must go without a trace.
void TestRays::switchFromCorrectedMyopiaToHyperopiaTakesOffTheMyopicForm()
{
    Scene s;
    s->rb_Korr->SetChecked(true);
    s->rb_Myo->SetChecked(true);
    s->Korr_an();
    s->Hyperopie_sichtbar(); // checks rb_Hyp, sets ist_Hyp and clears ist_Myo
    QVERIFY(!s->ist_Myo && s->ist_Hyp);
    s->Korr_aus();
    Scene lensOnly; // what must remain: the lens and the retina ray
    lensOnly->BG_an();
    lensOnly->NHStrahl_an();
    QCOMPARE(picture(*s), picture(*lensOnly));
    s->Korr_an(); // the hyperopic figure now
    s->Korr_aus();
    QCOMPARE(picture(*s), picture(*lensOnly));
}

void TestRays::emmetropicRayAlreadyOnIsTakenOverByTheCorrection()
{
    Scene s;
    s->rb_Korr->SetChecked(true);
    s->FPStrahl_Emm_an(); // drawn by the emmetropia button in the corrected mode
    s->Korr_an();
    QVERIFY(s->ist_korr_emm);
    s->Korr_aus(); // takes off the ray, the retina ray and the lens
    QCOMPARE(picture(*s), s.pristine);
    QVERIFY(!s->ist_korr && !s->ist_FPStr_Emm && !s->ist_NHStr && !s->ist_BG_an);
}

// The same as the user meets it: the hyperopia slider already stands at 22, so
// choosing hyperopia raises no slider event before the correction is redrawn.
void TestRays::correctedMyopiaThenHyperopiaByTheUser()
{
    Window w;
    const QImage pristine = picture(*w);
    clickRadio(w->rb_Hyp);
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_Korr);
    clickRadio(w->rb_Hyp);
    QCOMPARE(w->tb_R_Hyp->Position(), 22);
    Window fresh; // only the hyperopic correction may be on the picture
    clickRadio(fresh->rb_Hyp);
    clickRadio(fresh->rb_Korr);
    QCOMPARE(picture(*w), picture(*fresh));
    clickRadio(w->rb_ohneStrahl);
    QCOMPARE(picture(*w), pristine);
}

void TestRays::farPointOnHDrawsNoLensRays()
{
    Scene s;
    s->rb_Korr->SetChecked(true);
    s->rb_Myo->SetChecked(true);
    s->lab_Pkt_R_Myo->SetLeft(s->PtH.X);
    s->Korr_an();
    Scene lensOnly;
    lensOnly->BG_an();
    lensOnly->NHStrahl_an();
    QCOMPARE(picture(*s), picture(*lensOnly));
    s->Korr_aus();
    QCOMPARE(picture(*s), picture(*lensOnly));
    QVERIFY(!s->ist_korr);
}

void TestRays::lensPower_data()
{
    QTest::addColumn<double>("arDpt");
    QTest::addColumn<double>("arMeter");
    QTest::addColumn<int>("e");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("arMeterUsed"); // the far point the lens is computed for
    QTest::newRow("myopia -2, e 12") << -2.0 << -0.5 << 12 << "-2,06" << -0.5;
    QTest::newRow("e 0") << -2.0 << -0.5 << 0 << "-2,01" << -0.5;
    QTest::newRow("hyperopia +4, e 12") << 4.0 << 0.25 << 12 << "3,80" << 0.25;
    QTest::newRow("slider emmetropia") << -0.00001 << -100000.0 << 0 << "0,00" << 1000.0;
    QTest::newRow("typed emmetropia") << 0.0 << 0.0 << 12 << "0,00" << 1000.0;
    QTest::newRow("-0.1 is not replaced") << -0.1 << -10.0 << 0 << "-0,10" << -10.0;
    QTest::newRow("+0.1 is not replaced") << 0.1 << 10.0 << 0 << "0,10" << 10.0;
    QTest::newRow("+0.05 counts as infinity") << 0.05 << 20.0 << 0 << "0,00" << 1000.0;
}

void TestRays::lensPower()
{
    QFETCH(double, arDpt);
    QFETCH(double, arMeter);
    QFETCH(int, e);
    QFETCH(QString, shown);
    QFETCH(double, arMeterUsed);
    Window w;
    w->AR_dpt = arDpt;
    w->AR_Meter = arMeter;
    w->ed_e->SetValue(e);
    w->Berechne_S_();
    QCOMPARE(w->ed_S_->Text(), shown);
    QCOMPARE(w->AR_Meter, arMeter); // the far point itself stays
    QCOMPARE(w->S_, 1 / (e * 0.001 + 0.0015 + arMeterUsed));
}

// A far point 41.5 mm in front of H lies in the lens plane at e = 40 mm. No far
// point a user can set gets there (AR stops at -20 dpt, 50 mm, and e at 40 mm), but
// the computation itself shows a sign rather than dividing by zero.
void TestRays::lensPowerWithFarPointInTheLensPlane()
{
    Window w;
    w->AR_dpt = -2;
    w->AR_Meter = -0.5;
    w->Berechne_S_();
    const double before = w->S_;
    w->AR_Meter = -(0.040 + 0.0015);
    w->AR_dpt = 1 / w->AR_Meter;
    w->ed_e->SetValue(40);
    w->Berechne_S_();
    QCOMPARE(w->ed_S_->Text(), QStringLiteral("\u221E"));
    QCOMPARE(w->S_, before);
    w->ed_e->SetValue(12); // a later computation shows a number again
    w->Berechne_S_();
    QCOMPARE(w->ed_S_->Text(), QStringLiteral("-35,71"));
}

void TestRays::correctedEyeTwiceChangesNothing()
{
    Scene s;
    s->rb_Myo->SetChecked(true);
    s->AR_dpt = -2;
    s->AR_Meter = -0.5;
    s->Korr_an();
    const QImage once = picture(*s);
    s->AR_Meter = -0.25;
    s->Korr_an();
    QCOMPARE(picture(*s), once);
    QCOMPARE(s->ed_S_->Text(), QStringLiteral("-2,01")); // not recomputed
}

void TestRays::lensOffHidesSAndE()
{
    Scene s;
    s->S_sichtbar();
    QVERIFY(s->ed_S_->Visible());
    s->BG_aus(); // no lens on the picture, yet S' and e go
    QVERIFY(!s->ed_S_->Visible() && !s->lab_S_->Visible() && !s->ed_e->Visible() && !s->lab_e->Visible());
    QCOMPARE(picture(*s), s.pristine);
}

void TestRays::emmetropicDisplayAfterMyopiaHidden()
{
    Window w;
    w->Myopie_unsichtbar();
    w->mache_emm_sichtbar();
    for (TControl *c : std::initializer_list<TControl *>{w->lab_Pkt_R_Myo, w->lab_R_M, w->tb_R_Myo, w->lab_arM_m1,
                                                          w->lab_arM_m2, w->lab_arM_cm1, w->lab_arM_cm2,
                                                          w->Lab_Regler_FP_Myopie, w->lab_unendlich_arM_m,
                                                          w->lab_unendlich_arM_cm})
        QVERIFY2(c->Visible(), qPrintable(c->Name));
    QVERIFY(!w->ed_arM_m->Visible() && !w->ed_arM_cm->Visible());
    QCOMPARE(w->lab_unendlich_arM_m->Caption(), MinusUnendlich);
    QVERIFY(w->ist_Emm);
}

void TestRays::hyperopiaGroupRunsItsHandlerBeforeTheCaption()
{
    Window w;
    w->Hyperopie_unsichtbar();
    bool captionShownDuringHandler = true;
    bool sliderShownDuringHandler = false;
    w->rb_Hyp->OnClick = [&] {
        captionShownDuringHandler = w->Lab_Regler_FP_Hyperopie->Visible();
        sliderShownDuringHandler = w->tb_R_Hyp->Visible();
    };
    w->Hyperopie_sichtbar();
    QVERIFY(!captionShownDuringHandler);
    QVERIFY(sliderShownDuringHandler);
    QVERIFY(w->rb_Hyp->Checked() && !w->rb_emm->Checked());
    QVERIFY(w->ist_Hyp);
    for (TControl *c : std::initializer_list<TControl *>{w->lab_Pkt_R_Hyp, w->lab_R_H, w->tb_R_Hyp, w->lab_arH_m1,
                                                          w->lab_arH_m2, w->lab_arH_cm1, w->lab_arH_cm2,
                                                          w->ed_arH_m, w->ed_arH_cm, w->Lab_Regler_FP_Hyperopie})
        QVERIFY2(c->Visible(), qPrintable(c->Name));
}

void TestRays::emmetropicDisplayWithEmmetropiaChosenDrawsNothing()
{
    Window w;
    const QImage before = picture(*w);
    int handlers = 0;
    for (TRadioButton *rb : {w->rb_emm, w->rb_Myo, w->rb_Hyp})
        rb->OnClick = [&] { ++handlers; };
    w->tb_R_Myo->OnChange = [&] { ++handlers; };
    w->mache_emm_sichtbar();
    QCOMPARE(handlers, 0);
    QCOMPARE(picture(*w), before);
}

void TestRays::infinityLabelsAndBoxes()
{
    Window w;
    w->mache_unendlich_sichtbar();
    QVERIFY(w->lab_unendlich_arM_m->Visible() && !w->ed_arM_m->Visible());
    w->mache_unendlich_arM_m_unsichtbar();
    w->mache_unendlich_arM_cm_unsichtbar();
    QVERIFY(!w->lab_unendlich_arM_m->Visible() && w->ed_arM_m->Visible());
    QVERIFY(!w->lab_unendlich_arM_cm->Visible() && w->ed_arM_cm->Visible());
}

// What the window shows of the picture once it has repainted (its backing
// store, as the screen gets it) is the picture, wherever no other control lies
// over it, after every change of the figures.
void TestRays::theWindowShowsThePictureAfterEveryChange()
{
    Window w;
    QWidget *top = w->widget();
    QWidget *image = w->Image_Auge->widget();
    auto shownAsDrawn = [&]() -> QString {
        QCoreApplication::processEvents();
        const QPoint at = image->mapTo(top, QPoint(0, 0));
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(top->winId(), at.x(), at.y(), image->width(), image->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage drawn = picture(*w);
        if (shown.size() != drawn.size())
            return QStringLiteral("size %1x%2").arg(shown.width()).arg(shown.height());
        QRegion covered;
        for (QWidget *c : top->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (c != image && c->isVisible())
                covered += c->geometry().translated(-image->pos());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (shown.pixel(x, y) != drawn.pixel(x, y) && !covered.contains(QPoint(x, y)))
                    ++differing;
        return differing ? QStringLiteral("%1 pixels differ").arg(differing) : QString();
    };
    QCOMPARE(shownAsDrawn(), QString());
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_FPstrahl);
    for (int p : {5, 9, 23, 2}) {
        slideTo(w->tb_R_Myo, p);
        QCOMPARE(shownAsDrawn(), QString());
    }
    clickRadio(w->rb_Korr);
    QCOMPARE(shownAsDrawn(), QString());
    clickRadio(w->rb_Hyp);
    slideTo(w->tb_R_Hyp, 3);
    QCOMPARE(shownAsDrawn(), QString());
    clickRadio(w->rb_APstrahl);
    QCOMPARE(shownAsDrawn(), QString());
    clickRadio(w->rb_Didi);
    typeInto(w->ed_sph, QStringLiteral("-2"));
    pressEnter(w->ed_sph);
    for (int page : {1, 2, 1}) {
        clickTab(w->PageControl_akkogebiete, page);
        QCOMPARE(shownAsDrawn(), QString());
    }
    clickRadio(w->rb_ohneStrahl);
    QCOMPARE(shownAsDrawn(), QString());
}

QTEST_MAIN(TestRays)
#include "tst_rays.moc"
