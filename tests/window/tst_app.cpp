// SPDX-License-Identifier: GPL-3.0-or-later

// The window after start-up: its controls, the scene geometry, the model eye on
// the drawing surface, the eye data and the window-size message.

#include "test_support.h"

#include "window/layout.h"
#include "main/start_options.h"

#include <QIcon>
#include <QResource>

using namespace lumetra;

using namespace toolkit;

// Qt Test runs the private slots in the order declared here and calls a slot with a matching _data
// function once for each row that function adds. The class has no fields. Every slot that looks at
// the window builds its own Window on the stack, so the resize in topBarsFollowTheWidth works on a
// window no other slot sees.
class TestApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyLayoutRowIsCreatedAsStored();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void numberBoxLimits_data();
    void numberBoxLimits();
    void pagesInOrder();
    void sceneGeometry();
    void eyeDataShown();
    void startFlagsAndValues();
    void eyeOnTheSurface();
    void windowSizeMessage();
    void windowIconIsTheIconPictures();
    void topBarsFollowTheWidth();
};

// Every row of the layout becomes a control of its kind, under its parent, at
// twice the stored position, with its caption.
void TestApp::everyLayoutRowIsCreatedAsStored()
{
    Window w;
    int count = 0;
    for (const layout::Row &r : layout::rows()) {
        const QString name = QString::fromUtf8(r.name);
        TControl *c = w->FindControl(name);
        QVERIFY2(c, qPrintable(name));
        ++count;
        const QString parent = *r.parent ? QString::fromUtf8(r.parent) : QString();
        // A control directly on the form has the form as its parent, while its row stores an empty
        // parent string. Both sides are turned into an empty QString so that they compare equal.
        QCOMPARE(c->Parent() == w.form.get() ? QString() : c->Parent()->Name, parent);
        // Pages leave the loop here, after their name, parent and count have been checked. Their
        // captions are compared in pagesInOrder.
        if (r.kind == layout::Kind::Page)
            continue;
        // Only the size is compared for every row. Image_Auge, expected at 1512 by 268 in
        // controlsAtTheirPlaces_data, has to be stored as 756 by 134.
        QCOMPARE(c->Width(), r.width * 2);
        QCOMPARE(c->Height(), r.height * 2);
        // A label stored without a caption is skipped, so text it gets at start-up does not fail
        // the test. Radio buttons and buttons have to match even when the stored caption is empty.
        if (auto *l = dynamic_cast<TLabel *>(c); l && *r.caption)
            QCOMPARE(l->Caption(), QString::fromUtf8(r.caption));
        if (auto *rb = dynamic_cast<TRadioButton *>(c))
            QCOMPARE(rb->Caption(), QString::fromUtf8(r.caption));
        if (auto *b = dynamic_cast<TButton *>(c))
            QCOMPARE(b->Caption(), QString::fromUtf8(r.caption));
    }
    // The loop proves that each row has a control; equal counts prove the reverse, that the form
    // holds no control without a row.
    QCOMPARE(w->Controls().size(), count);
    QCOMPARE(count, 184); // 176 controls and the 8 pages of the range panel
}

// Positions and captions at 192 dpi, read from the layout tables.
void TestApp::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");
    // The control name doubles as the row name, so a failure reports which control is off. Without
    // a caption argument the caption is not checked.
    auto row = [](const char *n, int l, int t, int wd, int h, const char *cap = "") {
        QTest::newRow(n) << QString::fromLatin1(n) << QRect(l, t, wd, h) << QString::fromUtf8(cap);
    };
    row("Panel1", 0, 0, 1608, 56);
    row("btn_ok", 0, 0, 1588, 56, " A n z e i g e     a k t u a l i s i e r e n");
    row("Panel3", 0, 56, 1608, 54);
    row("rb_ohneStrahl", 102, 12, 226, 34, "ohne Strahlen");
    row("rb_APstrahl", 372, 12, 284, 34, "Achsparallelstrahlen");
    row("rb_FPstrahl", 708, 12, 284, 34, "Fernpunktstrahlen");
    row("rb_Korr", 1014, 12, 226, 34, "Korrigiertes Auge");
    row("rb_Didi", 1326, 12, 226, 34, "Didi-Gebiete");
    // The top edge links control and canvas coordinates: the scene's axis at canvas y 170 plus 110
    // gives 280, the top of img_OA1.
    row("Image_Auge", 6, 110, 1512, 268);
    row("img_u_links", 22, 264, 64, 32);
    row("img_u_rechts", 1536, 264, 64, 32);
    row("img_OA1", 60, 280, 1516, 2);
    row("lab_R_M", 34, 224, 20, 42, "R");
    row("lab_Pkt_R_Hyp", 1500, 260, 14, 30, "o");
    // F' under the axis, where no ray of the eye view passes its letters.
    row("lab_F_", 914, 284, 20, 30, "F'");
    row("rb_emm", 28, 186, 168, 34, "Emmetropie");
    row("rb_Myo", 516, 128, 144, 34, "Myopie");
    row("Lab_AR", 672, 128, 52, 30, "AR =");
    row("ed_ar_dpt", 736, 126, 84, 40);
    row("rb_Hyp", 944, 128, 198, 34, "Hyperopie");
    row("tb_R_Myo", 60, 294, 480, 48);
    row("Lab_Regler_FP_Myopie", 96, 336, 374, 30, "Schieberegler für die Fernpunktlage");
    row("tb_R_Hyp", 982, 294, 570, 48);
    row("tb_DAmax", 1168, 184, 174, 48);
    row("Panel_DAuge", 110, 394, 1400, 136);
    row("lab_S_", 348, 20, 172, 30, "S' =                dpt");
    row("ed_S_", 390, 18, 94, 46);
    row("lab_e", 356, 70, 174, 30, "e =                mm");
    row("ed_e", 436, 70, 60, 46); // wider than stored: it shows tenths of a millimetre
    row("Label8", 600, 20, 114, 30, "f' (Auge) =");
    row("Label17", 596, 70, 116, 30, "D (Auge) =");
    row("ed_arH_cm", 1056, 68, 118, 46);
    row("Panel_Verordnung", 12, 700, 1148, 66);
    row("ed_DAmax", 1038, 14, 94, 46);
    row("Panel_Didi2", 12, 766, 1586, 394);
    row("PageControl_akkogebiete", 304, 84, 1258, 286);
    row("Label15", 422, 20, 1018, 38,
        "A k k o m m o d a t i o n s g e b i e t e   b e r e c h n e n    und    a n z e i g e n");
    row("ed_arHS1", 390, 94, 104, 40);
    row("Label41", 258, 20, 686, 40, "Mit der Gleitsichtbrille ist stufenloses Sehen möglich:");
    row("btn_nahkomfortglas", -2, 6, 596, 80, "Berechnung Bestellwerte des Nahkomfortglases");
    row("ed_deg", 500, 96, 82, 46);
}

void TestApp::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    Window w;
    TControl *c = w->FindControl(name);
    QVERIFY(c);
    QCOMPARE(QRect(c->Left(), c->Top(), c->Width(), c->Height()), bounds);
    // A control that is none of these three kinds leaves the shown text empty, so a row that gives
    // it a caption fails instead of passing unnoticed.
    if (!caption.isEmpty()) {
        QString shown;
        if (auto *l = dynamic_cast<TLabel *>(c))
            shown = l->Caption();
        else if (auto *rb = dynamic_cast<TRadioButton *>(c))
            shown = rb->Caption();
        else if (auto *b = dynamic_cast<TButton *>(c))
            shown = b->Caption();
        QCOMPARE(shown, caption);
    }
}

void TestApp::numberBoxLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFloat");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minV");
    QTest::addColumn<double>("maxV");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    // For a box that is not in float mode the decimals are not compared, so the 2 in the rows of
    // ed_Achse and ed_achse_deg has no effect. The texts expect a decimal comma.
    auto row = [](const char *n, bool f, int d, double lo, double hi, bool ro, const char *text) {
        QTest::newRow(n) << QString::fromLatin1(n) << f << d << lo << hi << ro << QString::fromUtf8(text);
    };
    row("ed_ar_dpt", true, 2, -20, 20, false, "0,00");
    row("ed_arM_m", true, 3, -99, 0, false, "0,000");
    row("ed_arM_cm", true, 1, -9999, 1000, false, "0,0");
    row("ed_arH_m", true, 3, 0, 100, false, "0,000");
    row("ed_arH_cm", true, 1, 0, 1000, false, "0,0");
    // The read-only rows carry 0 for both limits, which does not restrict what the program shows:
    // ed_f_ reads 22,36 with a range of 0 to 0.
    row("ed_S_", true, 2, 0, 0, true, "0,00");
    row("ed_e", true, 1, 0, 40, false, "0,0"); // tenths of a millimetre, a real vertex distance
    row("ed_f_", true, 2, 0, 0, true, "22,36");
    row("ed_D", true, 2, 0, 0, true, "59,74");
    row("ed_sph", true, 2, -12, 12, false, "0,00");
    row("ed_cyl", true, 2, -4, 4, false, "0,00");
    row("ed_Achse", false, 2, 0, 180, false, "0"); // TABO: 0 to 180 degrees
    row("ed_add", true, 2, 0, 3, false, "0,00");
    // Zero lies outside the range of this box and of ed_aEmax_deg, so both start at a value of
    // their own. These match DAmax and aEmax in startFlagsAndValues.
    row("ed_DAmax", true, 2, 1, 4, false, "1,00");
    row("ed_aEmax_deg", true, 2, -4, -1, false, "-2,00");
    row("ed_arHS1", true, 3, 0, 0, true, "0,000");
    row("ed_apcc", true, 2, 0, 0, true, "0,00");
    row("ed_achse_deg", false, 2, 0, 0, true, "0");
    row("ed_deg", true, 2, 0, 0, true, "0,00");
}

void TestApp::numberBoxLimits()
{
    QFETCH(QString, name);
    QFETCH(bool, isFloat);
    QFETCH(int, decimals);
    QFETCH(double, minV);
    QFETCH(double, maxV);
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    Window w;
    auto *nb = dynamic_cast<TNumberBox *>(w->FindControl(name));
    // The cast gives null both for a missing control and for one that is no number box, so this
    // check covers both before the pointer is used.
    QVERIFY(nb);
    QCOMPARE(nb->NumberMode() == TNumberBox::Mode::nbmFloat, isFloat);
    if (isFloat)
        QCOMPARE(nb->Decimal(), decimals);
    QCOMPARE(nb->MinValue(), minV);
    QCOMPARE(nb->MaxValue(), maxV);
    QCOMPARE(nb->ReadOnly(), readOnly);
    QCOMPARE(nb->Text(), text);
}

void TestApp::pagesInOrder()
{
    Window w;
    // The spaces around the captions are part of the comparison.
    const QStringList captions = {" ohne Anzeige ", "   s. c.", "   c. c.", " Lesebrille ", "   Bifo",
                                  "  Trifo", " Gleitsichtbrille ", "    Nahkomfortglas    "};
    TPageControl *pc = w->PageControl_akkogebiete;
    // The count is checked first because the loop below reads pages 0 to 7 by index.
    QCOMPARE(pc->PageCount(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(pc->Pages(i)->Caption(), captions[i]);
        // The tab text is held by the Qt widget and compared separately, so a caption that reaches
        // the page but not its tab is noticed.
        QCOMPARE(pc->tabs()->tabText(i), captions[i]);
    }
    QCOMPARE(pc->Pages(7), w->ts_Raum);
    QVERIFY(!w->ts_sc->Font().Bold);
    QVERIFY(w->ts_cc->Font().Bold);
}

void TestApp::sceneGeometry()
{
    Window w;
    const TFormDidi &f = *w;
    // The canvas is as large as the Image_Auge control, so one scene unit is one pixel of the
    // control.
    QCOMPARE(f.Image_Auge->Canvas().Width(), 1512);
    QCOMPARE(f.Image_Auge->Canvas().Height(), 268);
    QCOMPARE(f.PtNH, (TPoint{900, 170}));
    QCOMPARE(f.PtH, (TPoint{700, 100}));
    // At the start PtF_ coincides with PtNH: the focus falls on the retina, which agrees with
    // ist_Emm being set in startFlagsAndValues.
    QCOMPARE(f.PtF_, (TPoint{900, 170}));
    QCOMPARE(f.M, (TPoint{800, 170}));
    QCOMPARE(f.Mc, (TPoint{733, 170}));
    // The x values meet the inner edges of the two pictures at the sides: img_u_links ends at 22 +
    // 64 = 86 and img_u_rechts begins at 1536.
    QCOMPARE(f.Pt_u_links, (TPoint{86, 163}));
    QCOMPARE(f.Pt_u_rechts, (TPoint{1536, 163}));
    // This is the distance from Pt_u_links to xmax_links: 650 - 86 = 564.
    QCOMPARE(f.dx, 564);
    QCOMPARE(f.xmax_links, 650);
    QCOMPARE(f.c, 70);
    QCOMPARE((QList<int>{f.RadAh, f.RadAv, f.RadCh, f.RadCv}), (QList<int>{100, 90, 50, 50}));
    // The box around the eyeball follows from M and the radii: 800 - 100 = 700, 170 - 90 = 80, 800
    // + 100 = 900 and 170 + 90 = 260. A change to M or a radius has to change these numbers too.
    QCOMPARE((QList<int>{f.x1, f.y1, f.x2, f.y2}), (QList<int>{700, 80, 900, 260}));
    // These two points lie 30 pixels below and above the axis at y 170, around the front opening
    // that eyeOnTheSurface probes at (702, 170).
    QCOMPARE((QList<int>{f.x3, f.y3, f.x4, f.y4}), (QList<int>{700, 200, 700, 140}));
    // The same rule with Mc and radius 50: 733 - 50 = 683 and 733 + 50 = 783, with 170 - 50 = 120
    // and 170 + 50 = 220.
    QCOMPARE((QList<int>{f.x1c, f.y1c, f.x2c, f.y2c}), (QList<int>{683, 120, 783, 220}));
    QCOMPARE((QList<int>{f.x3c, f.y3c, f.x4c, f.y4c}), (QList<int>{710, 120, 710, 220}));
    // The points sit on three levels 12 pixels apart, at 163, 175 and 187. The first is 7 pixels
    // above the axis, the other two are below it.
    for (const TPoint &p : {f.PtR1, f.PtR1alt, f.PtP1, f.PtP1alt, f.PtRcc, f.PtPcc, f.PtPccalt})
        QCOMPARE(p.Y, 163);
    for (const TPoint &p : {f.PtR2, f.PtR2alt, f.PtP2, f.PtP2alt, f.PtRccZ, f.PtRccZalt, f.PtPccZ, f.PtPccZalt})
        QCOMPARE(p.Y, 175);
    for (const TPoint &p : {f.PtRccN, f.PtRccNalt, f.PtPccN, f.PtPccNalt})
        QCOMPARE(p.Y, 187);
    QCOMPARE(f.PtRccE, (TPoint{0, 0}));
    // The focal-point marker: its "o" moved onto the retina, its "F'" at its
    // designed left, under the axis.
    QCOMPARE(f.lab_pkt_F_->Left(), 897);
    QCOMPARE(f.lab_pkt_F_->Top(), 260);
    QCOMPARE(f.lab_F_->Left(), 914);
    QCOMPARE(f.lab_F_->Top(), 284);
    // The show handler put the myopic far-point marker at the slider's left end.
    QCOMPARE(f.lab_Pkt_R_Myo->Left(), 60);
}

void TestApp::eyeDataShown()
{
    Window w;
    QCOMPARE(w->ed_D->Text(), QStringLiteral("59,74"));
    QCOMPARE(w->ed_f_->Text(), QStringLiteral("22,36"));
    QVERIFY(w->Panel_DAuge->Visible());
    // isVisible() is true only when all parent widgets are shown as well, so this also proves that
    // the window itself is on display.
    QVERIFY(w->ed_D->widget()->isVisible());
}

void TestApp::startFlagsAndValues()
{
    Window w;
    const TFormDidi &f = *w;
    QVERIFY(f.ist_Emm);
    const bool others[] = {f.ist_Myo, f.ist_Hyp, f.manuelle_Eingabe, f.ist_Didi_an, f.ist_geg_AR_dpt,
                           f.ist_FPStr_Myo, f.ist_FPStr_Hyp, f.ist_FPStr_Emm, f.ist_NHStr, f.ist_APstr,
                           f.ist_BPstr, f.ist_BG_an, f.ist_korr, f.ist_korr_emm, f.ist_altkorr_emm,
                           f.ist_sc_gezeichnet, f.ist_cc_gezeichnet, f.ist_lesebrille_gezeichnet,
                           f.ist_bifo_gezeichnet, f.ist_trifo_gezeichnet, f.ist_gleiter_gezeichnet,
                           f.ist_raum_gezeichnet};
    for (bool flag : others)
        QVERIFY(!flag);
    QCOMPARE(f.DAmax, 1.0);
    QCOMPARE(f.aEmax, -2.0);
    QCOMPARE(f.D_Auge, 59.74);
    // The expected value is rounded to seven decimals, so it needs a wider tolerance than QCOMPARE
    // allows for doubles. Times 1000 it is the 22,36 shown in ed_f_.
    QVERIFY(qAbs(f.f_Auge - 0.0223636) < 1e-7);
    QVERIFY(f.rb_emm->Checked());
    QVERIFY(f.rb_ohneStrahl->Checked());
    QCOMPARE(f.tb_R_Myo->Position(), 0);
    QCOMPARE(f.tb_R_Hyp->Position(), 23);
    QCOMPARE(f.lab_unendlich_arHS1->Caption(), MinusUnendlich);
    QCOMPARE(f.lab_unendlich_apHS2->Caption(), PlusUnendlich);
    QCOMPARE(f.lab_unendlich_gleiter->Caption(), MinusUnendlich);
}

// The surface is button face everywhere but on the eye outline, which the
// black not-XOR pen shows dark.
void TestApp::eyeOnTheSurface()
{
    Window w;
    const TCanvas &cv = w->Image_Auge->Canvas();
    // Not-XOR with a black pen (0) inverts the ground, so a channel of 0xF0 would become 0x0F. The
    // mask keeps the three colour bytes. Drawing the same pixel twice would restore the ground, so
    // the outline must be drawn an odd number of times.
    const TColor dark = ~clBtnFace & 0xFFFFFF;
    // The first four points are the corners of the 1512 by 268 canvas. (800, 170) is the centre M,
    // so the eyeball must not be filled, and (1200, 170) lies on the axis, which must not be drawn
    // on this surface.
    for (QPoint p : {QPoint(0, 0), QPoint(1511, 0), QPoint(0, 267), QPoint(1511, 267), QPoint(10, 100),
                     QPoint(800, 170), QPoint(1200, 170)})
        QCOMPARE(cv.Pixel(p.x(), p.y()), clBtnFace);
    QCOMPARE(cv.Pixel(700, 100), dark); // principal plane H
    // This point is as far below the axis as PtH is above it, 70 pixels, so the line has to reach
    // both ways.
    QCOMPARE(cv.Pixel(700, 240), dark);
    // Each count scans a short strip across an expected edge: x 900, y 80 and x 683. Asking for at
    // least two dark pixels allows the outline to shift slightly but not to be missing or one
    // pixel thin.
    int dark_back = 0, dark_top = 0, dark_cornea = 0;
    for (int x = 895; x <= 902; ++x)
        dark_back += cv.Pixel(x, 170) == dark; // the back of the eyeball at the retina point
    for (int y = 76; y <= 84; ++y)
        dark_top += cv.Pixel(800, y) == dark; // top of the eyeball
    for (int x = 680; x <= 687; ++x)
        dark_cornea += cv.Pixel(x, 170) == dark; // the cornea 17 pixels in front of H
    QVERIFY(dark_back >= 2);
    QVERIFY(dark_top >= 2);
    QVERIFY(dark_cornea >= 2);
    // The eyeball is open in front: nothing of it lies between H and the cornea at the axis.
    QCOMPARE(cv.Pixel(702, 170), clBtnFace);
}

void TestApp::windowSizeMessage()
{
    Window w;
    // Creating the window must produce exactly one message. The check also keeps first() from
    // being called on an empty list.
    QCOMPARE(w.messages.texts.size(), 1);
    QCOMPARE(w.messages.texts.first(),
             QStringLiteral("Fenstergröße: %1 X %2").arg(w->OuterWidth()).arg(w->OuterHeight()));
    QVERIFY(w->OuterWidth() >= 1608);
    QCOMPARE(w->OuterHeight(), 850);
}

void TestApp::topBarsFollowTheWidth()
{
    Window w;
    w->widget()->resize(1700, w->widget()->height());
    // No event loop runs between the resize and these checks, so the panels have to follow within
    // the resize itself. The button and the eye data panel keep their places from
    // controlsAtTheirPlaces_data.
    QCOMPARE(w->Panel1->Width(), 1700);
    QCOMPARE(w->Panel3->Width(), 1700);
    QCOMPARE(w->btn_ok->Width(), 1588);
    QCOMPARE(w->Panel_DAuge->Left(), 110);
}

// The window icon carries the four icon pictures the desktop asks for, pixel for pixel
// (they are built in as plain pixels, written from the pictures).
void TestApp::windowIconIsTheIconPictures()
{
    const QIcon icon = applicationIcon();
    // Lists compare in order, so the sizes have to be reported in ascending order, with no extra
    // one.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    const QResource pixels(QStringLiteral(":/icons/lumetra-icon.rgba"));
    QVERIFY(pixels.isValid());
    // The four pictures lie end to end at 4 bytes a pixel, 87040 bytes in all. data() returns the
    // bytes as they are stored, so the resource has to be uncompressed for the offsets below to
    // hold.
    QCOMPARE(pixels.size(), qint64(4 * (16 * 16 + 32 * 32 + 64 * 64 + 128 * 128)));
    qint64 offset = 0;
    for (int size : {16, 32, 64, 128}) {
        const QImage picture = QImage(QStringLiteral(":/icon-pictures/lumetra-%1.png").arg(size))
                                   .convertToFormat(QImage::Format_RGBA8888);
        // A picture that fails to load has size 0 by 0 and stops the test here, before its pixels
        // are compared.
        QCOMPARE(picture.size(), QSize(size, size));
        // This image only wraps the resource memory without copying it, so pixels has to outlive
        // it. The pictures start at offsets 0, 1024, 5120 and 21504.
        const QImage stored(pixels.data() + offset, size, size, size * 4, QImage::Format_RGBA8888);
        QVERIFY2(stored == picture, qPrintable(QStringLiteral("%1 px: run tools/icon-pixels.sh").arg(size)));
        offset += qint64(size) * size * 4;
        // What a window shows: the same picture, up to the rounding of its alpha.
        const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_RGBA8888);
        QCOMPARE(shown.size(), QSize(size, size));
        // Converting to a pixmap can change partly transparent pixels slightly, so only the centre
        // pixel is compared, (8, 8) for the 16 pixel picture.
        QCOMPARE(shown.pixel(size / 2, size / 2), picture.pixel(size / 2, size / 2));
    }
}

// The generated main creates the application object before any slot builds a Window. The moc file
// has to be included below because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
