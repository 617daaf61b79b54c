// SPDX-License-Identifier: GPL-3.0-or-later

// The five display modes: each takes the figures of the previous mode off and
// draws its own; "ohne Strahlen" always leaves the picture start-up drew.

#include "random_actions.h"

using namespace lumetra;

using namespace toolkit;

// Drives a window through its radio buttons, sliders and tabs, and checks two things against each
// other: the ist_ flags that say which figures are drawn, and the picture itself, compared as an
// image. A reference picture is taken before the first click or from a second, undisturbed window,
// so what a mode leaves behind shows up as a difference. Each test makes its own windows, and the
// tests can run in any order. Qt Test pairs a slot with the one of the same name ending in _data
// and runs it once per row.
class TestDisplayModes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachModeShowsItsFigures_data();
    void eachModeShowsItsFigures();
    void choosingTheChosenModeChangesNothing();
    void correctedMyopiaThenEmmetropiaThenRays();
    void accommodationModeSwapsThePanels();
    void leavingAccommodationModeShowsTheRefractionControls_data();
    void leavingAccommodationModeShowsTheRefractionControls();
    void leavingAccommodationModeTakesTheBarsOff();
    void noRaysAlwaysLeavesThePristinePicture();
    void otherModesAsBeforeAfterTheRangeDisplay_data();
    void otherModesAsBeforeAfterTheRangeDisplay();
};

// Three modes for each of three refractions, plus three far-point rows, make twelve. The flags
// must stand in the order of the array "all" in the test, since the lists are compared element by
// element: NH, korr, BG matches, korr, NH, BG would fail.
void TestDisplayModes::eachModeShowsItsFigures_data()
{
    QTest::addColumn<QString>("refraction");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("flags");
    const char *refr[] = {"rb_emm", "rb_Myo", "rb_Hyp"};
    for (const char *r : refr) {
        QTest::newRow(qPrintable(QStringLiteral("%1 ohne").arg(QLatin1String(r))))
            << QString::fromLatin1(r) << "rb_ohneStrahl" << QStringList();
        QTest::newRow(qPrintable(QStringLiteral("%1 AP").arg(QLatin1String(r))))
            << QString::fromLatin1(r) << "rb_APstrahl" << QStringList{"AP", "BP"};
        QTest::newRow(qPrintable(QStringLiteral("%1 Korr").arg(QLatin1String(r))))
            << QString::fromLatin1(r) << "rb_Korr" << QStringList{"NH", "korr", "BG"};
    }
    // Written out one by one because here the first expected flag depends on the refraction; in
    // the loop above the list is the same for all three.
    QTest::newRow("emm FP") << "rb_emm" << "rb_FPstrahl" << QStringList{"Emm", "NH"};
    QTest::newRow("myo FP") << "rb_Myo" << "rb_FPstrahl" << QStringList{"Myo", "NH"};
    QTest::newRow("hyp FP") << "rb_Hyp" << "rb_FPstrahl" << QStringList{"Hyp", "NH"};
}

void TestDisplayModes::eachModeShowsItsFigures()
{
    QFETCH(QString, refraction);
    QFETCH(QString, mode);
    QFETCH(QStringList, flags);
    Window w;
    // Has to be taken before the first click: it is the reference for the start picture in both
    // comparisons below.
    const QImage pristine = picture(*w);
    // The cast is unchecked, so the name in a row must be that of a radio button.
    clickRadio(static_cast<TRadioButton *>(w->FindControl(refraction)));
    clickRadio(static_cast<TRadioButton *>(w->FindControl(mode)));
    QStringList on;
    const std::pair<const char *, bool> all[] = {
        {"AP", w->ist_APstr}, {"BP", w->ist_BPstr}, {"Emm", w->ist_FPStr_Emm}, {"Myo", w->ist_FPStr_Myo},
        {"Hyp", w->ist_FPStr_Hyp}, {"NH", w->ist_NHStr}, {"korr", w->ist_korr}, {"BG", w->ist_BG_an}};
    for (const auto &[name, flag] : all)
        if (flag)
            on << QString::fromLatin1(name);
    // For rb_emm with rb_Korr the far-point flag may be set as well. Taking it out leaves NH,
    // korr, BG, the same list the row expects for the other two refractions.
    if (w->ist_korr_emm) // the emmetropic correction is the far-point ray with the lens
        on.removeAll(QStringLiteral("Emm"));
    QCOMPARE(on, flags);
    // Checks both directions: a row without flags must show the start picture, and a row with
    // flags must differ from it, so a flag that is set without anything being drawn fails too.
    QCOMPARE(picture(*w) == pristine, flags.isEmpty());
    QCOMPARE(w->ed_S_->Visible(), mode == QLatin1String("rb_Korr"));
    clickRadio(w->rb_ohneStrahl);
    QCOMPARE(picture(*w), pristine);
}

void TestDisplayModes::choosingTheChosenModeChangesNothing()
{
    Window w;
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_Korr);
    const QImage before = picture(*w);
    clickRadio(w->rb_Korr);
    QCOMPARE(picture(*w), before);
    QVERIFY(w->ist_korr && w->ist_BG_an);
}

void TestDisplayModes::correctedMyopiaThenEmmetropiaThenRays()
{
    // Both modes are held against the same reference, as the far-point rays of the emmetropic eye
    // must give the same picture as its axis-parallel ones. The slider stays at 6 in w but is
    // never moved in the reference, so its value must leave no trace either.
    for (const char *mode : {"rb_APstrahl", "rb_FPstrahl"}) {
        Window w;
        clickRadio(w->rb_Myo);
        slideTo(w->tb_R_Myo, 6);
        clickRadio(w->rb_Korr);
        clickRadio(w->rb_emm); // the lens stays, the emmetropic ray is drawn
        QVERIFY(w->ist_BG_an && w->ist_FPStr_Emm);
        clickRadio(static_cast<TRadioButton *>(w->FindControl(QLatin1String(mode))));
        QVERIFY(!w->ist_BG_an && !w->ed_S_->Visible() && !w->ed_e->Visible());
        Window fresh; // only the axis-parallel rays of the emmetropic eye
        clickRadio(fresh->rb_APstrahl);
        QCOMPARE(picture(*w), picture(*fresh));
    }
}

void TestDisplayModes::accommodationModeSwapsThePanels()
{
    Window w;
    const QImage pristine = picture(*w);
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_Korr);
    clickRadio(w->rb_Didi);
    // Lens, lens rays and retina ray gone; the eye unchanged: without the
    // distance scale under the axis, the picture of the start.
    QVERIFY(!w->ist_korr && !w->ist_BG_an && !w->ist_NHStr && w->own.distanceScaleDrawn);
    QVERIFY(flagsMatchPicture(*w, pristine));
    // The element type is spelled out because the pointers are of different control classes, from
    // which a plain braced list could not deduce a common type.
    for (TControl *c : std::initializer_list<TControl *>{w->Panel_Verordnung, w->Panel_Didi2, w->tb_DAmax})
        QVERIFY2(c->Visible(), qPrintable(c->Name));
    for (TControl *c : std::initializer_list<TControl *>{w->Panel_DAuge, w->rb_emm, w->Lab_AR, w->lab_Dpt,
                                                          w->lab_F_, w->lab_pkt_F_, w->lab_R_M, w->tb_R_Myo,
                                                          w->tb_R_Hyp, w->Lab_Regler_FP_Myopie, w->ed_S_})
        QVERIFY2(!c->Visible(), qPrintable(c->Name));
    QCOMPARE(w->Panel_Verordnung->Left(), 200);
    QCOMPARE(w->Panel_Verordnung->Top(), 112);
    QCOMPARE(w->Panel_Didi2->Top(), 380);
    QCOMPARE(w->PageControl_akkogebiete->ActivePageIndex(), 0);
    for (TTabSheet *ts : {w->ts_Lesebrille, w->ts_Bifo, w->ts_Trifo, w->ts_Gleiter, w->ts_Raum})
        QVERIFY(!ts->TabVisible());
    for (TTabSheet *ts : {w->ts_nix, w->ts_sc, w->ts_cc})
        QVERIFY(ts->TabVisible());
    // Compared as text, so the decimal comma and the two decimals count; the axis below is a whole
    // number without decimals.
    for (TNumberBox *b : {w->ed_sph, w->ed_cyl, w->ed_add})
        QCOMPARE(b->Text(), QStringLiteral("0,00"));
    QCOMPARE(w->ed_Achse->Text(), QStringLiteral("0"));
    QCOMPARE(w->ed_DAmax->Text(), QStringLiteral("1,00"));
    QVERIFY(w->lab_unendlich_arHS1->Visible() && !w->ed_arHS1->Visible());
    QVERIFY(w->ist_Didi_an && w->rb_Didi->Checked());
}

void TestDisplayModes::leavingAccommodationModeShowsTheRefractionControls_data()
{
    QTest::addColumn<QString>("refraction");
    QTest::addColumn<QString>("mode");
    for (const char *r : {"rb_emm", "rb_Myo", "rb_Hyp"})
        for (const char *m : {"rb_ohneStrahl", "rb_APstrahl", "rb_FPstrahl", "rb_Korr"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r), QLatin1String(m))))
                << QString::fromLatin1(r) << QString::fromLatin1(m);
}

void TestDisplayModes::leavingAccommodationModeShowsTheRefractionControls()
{
    QFETCH(QString, refraction);
    QFETCH(QString, mode);
    Window w;
    clickRadio(static_cast<TRadioButton *>(w->FindControl(refraction)));
    clickRadio(w->rb_Didi);
    clickRadio(static_cast<TRadioButton *>(w->FindControl(mode)));
    QVERIFY(!w->Panel_Didi2->Visible() && !w->Panel_Verordnung->Visible() && !w->tb_DAmax->Visible());
    QVERIFY(w->Panel_DAuge->Visible() && w->rb_emm->Visible());
    // Only hyperopia switches to the other slider: with rb_emm, as with rb_Myo, tb_R_Myo is the
    // visible one and tb_R_Hyp is hidden.
    const bool hyperopia = refraction == QLatin1String("rb_Hyp");
    QCOMPARE(w->tb_R_Myo->Visible(), !hyperopia);
    QCOMPARE(w->Lab_Regler_FP_Myopie->Visible(), !hyperopia);
    QCOMPARE(w->tb_R_Hyp->Visible(), hyperopia);
    QCOMPARE(w->Lab_Regler_FP_Hyperopie->Visible(), hyperopia);
    if (refraction == QLatin1String("rb_emm"))
        QVERIFY(w->lab_unendlich_arM_m->Visible() && !w->ed_arM_m->Visible());
    if (refraction == QLatin1String("rb_Myo"))
        QVERIFY(w->ed_arM_m->Visible());
}

void TestDisplayModes::leavingAccommodationModeTakesTheBarsOff()
{
    Window w;
    const QImage pristine = picture(*w);
    clickRadio(w->rb_Didi);
    clickTab(w->PageControl_akkogebiete, 2); // distance correction: one bar
    QVERIFY(w->ist_cc_gezeichnet);
    // Makes sure something was drawn; otherwise the last comparison would hold even if nothing had
    // been taken off.
    QVERIFY(picture(*w) != pristine);
    clickRadio(w->rb_Myo); // a refraction button leaves the mode too
    QVERIFY(!w->ist_Didi_an && !w->ist_cc_gezeichnet);
    // The mode's button stays checked although the mode has been left, so ist_Didi_an tells
    // whether it is on, not the button.
    QVERIFY(w->rb_Didi->Checked());
    QCOMPARE(picture(*w), pristine);
}

// From any state reached by clicks, slider moves and typing, "ohne Strahlen"
// leaves exactly the picture start-up drew; and on the way the picture always
// holds exactly the figures whose flags are set.
void TestDisplayModes::noRaysAlwaysLeavesThePristinePicture()
{
    // Unset, not a number, zero or negative all give 25 seeds, which is 25 × 40 = 1000 actions; a
    // larger value makes the run longer.
    const int seeds = qEnvironmentVariableIntValue("LUMETRA_SEEDS") > 0
                          ? qEnvironmentVariableIntValue("LUMETRA_SEEDS") : 25;
    for (int seed = 1; seed <= seeds; ++seed) {
        Window w;
        const QImage pristine = picture(*w);
        // Seeded with the loop's number, which the failure message names together with the actions
        // so far, so that a failing sequence can be followed up.
        random_user::Generator user{quint32(seed)};
        QStringList done;
        for (int step = 0; step < 40; ++step) {
            // The generator is handed the window at every step, so the action has to be chosen and
            // performed before the next one is asked for.
            const random_user::Action a = user.next(*w);
            random_user::perform(*w, a);
            done << a.describe();
            QVERIFY2(flagsMatchPicture(*w, pristine),
                     qPrintable(QStringLiteral("seed %1, figures and flags differ: %2")
                                    .arg(seed)
                                    .arg(done.join(QStringLiteral(", ")))));
            // Checked on the way too, not just at the end: a leftover that a later action happens
            // to remove would otherwise go unnoticed.
            if (w->rb_ohneStrahl->Checked())
                QVERIFY2(picture(*w) == pristine,
                         qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(done.join(QStringLiteral(", ")))));
        }
        if (!w->rb_ohneStrahl->Checked())
            clickRadio(w->rb_ohneStrahl);
        done << QStringLiteral("rb_ohneStrahl");
        QVERIFY2(picture(*w) == pristine,
                 qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(done.join(QStringLiteral(", ")))));
    }
}

// The range display, with its distance scale and bars, leaves nothing behind:
// every other mode then shows, pixel for pixel, what it shows without it.
void TestDisplayModes::otherModesAsBeforeAfterTheRangeDisplay_data()
{
    QTest::addColumn<QString>("refraction");
    QTest::addColumn<QString>("mode");
    for (const char *refraction : {"rb_emm", "rb_Myo", "rb_Hyp"})
        for (const char *mode : {"rb_ohneStrahl", "rb_APstrahl", "rb_FPstrahl", "rb_Korr"})
            QTest::addRow("%s, %s", refraction, mode) << QString::fromLatin1(refraction) << QString::fromLatin1(mode);
}

void TestDisplayModes::otherModesAsBeforeAfterTheRangeDisplay()
{
    QFETCH(QString, refraction);
    QFETCH(QString, mode);
    auto button = [](const Window &w, const QString &name) {
        return static_cast<TRadioButton *>(w->FindControl(name));
    };
    // The reference takes the same refraction and mode without the detour; both windows live side
    // by side until the comparison.
    Window direct;
    clickRadio(button(direct, refraction));
    clickRadio(button(direct, mode));

    Window w;
    clickRadio(button(w, refraction));
    clickRadio(w->rb_Didi);
    clickTab(w->PageControl_akkogebiete, 1); // bars of the eye without correction
    // Proves that the detour did draw the scale and the bars; without them the comparison below
    // would say nothing about their removal.
    QVERIFY(w->own.distanceScaleDrawn && w->ist_sc_gezeichnet);
    clickRadio(button(w, mode));
    QCOMPARE(picture(*w), picture(*direct));
}

// Supplies main() with the application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in this .cpp; without it the class's meta-object
// code would be missing when linking.
QTEST_MAIN(TestDisplayModes)
#include "tst_display_modes.moc"
