// SPDX-License-Identifier: GPL-3.0-or-later

// For the classroom: the picture copied, saved and printed, the zoom, the help
// window, the names for assistive technology and the keyboard alone.

#include "test_support.h"

#include "classroom/case_actions.h"
#include "classroom/case_description.h"
#include "classroom/exercises_launcher.h"
#include "classroom/help.h"
#include "classroom/picture_export.h"
#include "classroom/picture_menu.h"
#include "window/figure.h"
#include "toolkit/language.h"
#include "exercises/exercises_window.h"

#include <QAccessible>
#include <QVariant>
#include <algorithm>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPointingDevice>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace lumetra;

using namespace toolkit;

namespace {
QAction *menuEntry(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// A right click on the drawing surface, then a click on the entry of its menu.
void chooseFromPictureMenu(Program &f, const QString &entry)
{
    // Clicked on the window, so that the window system's path turns the right
    // click into a context-menu request, as it does for a real mouse.
    QWidget *surface = f.Image_Auge->widget();
    const QPoint at = surface->mapTo(f.widget(), QPoint(surface->width() / 3, surface->height() / 2));
    QTest::mouseClick(f.widget()->windowHandle(), Qt::RightButton, {}, at);
    QMenu *menu = f.PictureMenu().Menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction *action = menuEntry(menu, entry);
    QVERIFY2(action, qPrintable(entry));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

// The same from the keyboard: Shift+F10, the arrow key down to the entry, Enter.
// No pointer moves over the window, so that no control under it lights up.
void chooseFromPictureMenuByKeys(Program &f, const QString &entry)
{
    press(f, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = f.PictureMenu().Menu();
    QTRY_VERIFY(menu->isVisible());
    QAction *action = menuEntry(menu, entry);
    QVERIFY2(action, qPrintable(entry));
    for (int i = 0; i < 40 && menu->activeAction() != action; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), action);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
}

// Myopia of -2 dpt with its far-point rays: a picture with figures on it.
void drawSomething(TFormDidi &f)
{
    clickRadio(f.rb_Myo);
    slideTo(f.tb_R_Myo, 8);
    clickRadio(f.rb_FPstrahl);
}

QImage rgb32(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The place of a control's widget in the window, in the window's pixels.
QRect inWindow(const TFormDidi &f, const TControl *c)
{
    return QRect(c->widget()->mapTo(f.widget(), QPoint(0, 0)), c->widget()->size());
}

// A user's steps to a situation: radio buttons clicked, a slider moved by keys, a
// value typed with Enter, a tab of the range pages clicked, in this order.
struct Steps {
    QStringList radios;
    int myopiaSlider = -1;
    QString sphere;
    int rangePage = -1;
};

void take(TFormDidi &f, const Steps &steps)
{
    for (const QString &name : steps.radios) {
        clickRadio(static_cast<TRadioButton *>(f.FindControl(name)));
        if (name == QLatin1String("rb_Myo") && steps.myopiaSlider >= 0)
            slideTo(f.tb_R_Myo, steps.myopiaSlider);
    }
    if (!steps.sphere.isEmpty()) {
        typeInto(f.ed_sph, steps.sphere);
        pressEnter(f.ed_sph);
    }
    if (steps.rangePage >= 0)
        clickTab(f.PageControl_akkogebiete, steps.rangePage);
}

// Everything of the window a figure must leave as it is: its pixels, and each
// control's place, size, visibility and widget.
struct WindowState {
    QImage canvas, shown;
    QHash<const TControl *, QList<QVariant>> controls;
    explicit WindowState(const TFormDidi &f)
        : canvas(picture(f)), shown(rgb32(f.widget()->grab().toImage()))
    {
        for (const TControl *c : f.Controls())
            controls.insert(c, {c->Left(), c->Top(), c->Width(), c->Height(), c->Visible(), c->widget()->geometry()});
    }
};
} // namespace
Q_DECLARE_METATYPE(Steps)
namespace {

// Holds the scale factor the tests run at and puts it back afterwards.
struct ScaleGuard {
    double saved = Scale();
    ~ScaleGuard() { SetScale(saved); }
};
} // namespace

class TestClassroom : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyPicture_data();
    void copyPicture();
    void copyWindow();
    void ctrlCInABoxCopiesTheBoxText();
    void savePicture_data();
    void savePicture();
    void saveFailureLeavesNoFile_data();
    void saveFailureLeavesNoFile();
    void printFitsTheWindowOnAPage();
    void printLeavesEveryCaptionUncovered_data();
    void printLeavesEveryCaptionUncovered();
    void copyFigure_data();
    void copyFigure();
    void saveFigure_data();
    void saveFigure();
    void figureOfAHiddenWindow();
    void figureCaption_data();
    void figureCaption();
    void captionTickShowsTheCaptionInUse_data();
    void captionTickShowsTheCaptionInUse();
    void captionOfWhatThePictureWasDrawnWith_data();
    void captionOfWhatThePictureWasDrawnWith();
    void figureLegend_data();
    void figureLegend();
    void figureCarriesScaleAndObjectMarks();
    void markLabelsOffTheRays_data();
    void markLabelsOffTheRays();
    void zoom_data();
    void zoom();
    void zoomChangesNothingOfTheLogic();
    void helpWindow();
    void languageMenuInTheMenusFont_data();
    void languageMenuInTheMenusFont();
    void longPressOpensThePictureMenu_data();
    void longPressOpensThePictureMenu();
    void everyControlHasAnAccessibleName();
    void accessibleValuesAndRoles();
    void tabOrder_data();
    void tabOrder();
    void tabPassesOverCoveredControls();
    void keyboardAlone();
    void caseDescriptionFromTheMenu();
    void caseDescriptionFollowsTheOpenedCase();
};

// "Bild kopieren" puts exactly the drawing surface on the clipboard.
void TestClassroom::copyPicture_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Ctrl+C") << false;
    QTest::newRow("context menu") << true;
}

void TestClassroom::copyPicture()
{
    QFETCH(bool, byMenu);
    Window w;
    drawSomething(*w);
    QGuiApplication::clipboard()->clear();
    if (byMenu)
        chooseFromPictureMenu(*w, QStringLiteral("Bild kopieren"));
    else
        press(*w, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    QCOMPARE(rgb32(copied), rgb32(picture(*w)));
}

// "Fenster kopieren" (Ctrl+Shift+C) copies the whole window with its values.
void TestClassroom::copyWindow()
{
    Window w;
    drawSomething(*w);
    QGuiApplication::clipboard()->clear();
    press(*w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    QCOMPARE(rgb32(copied), rgb32(w->widget()->grab().toImage()));
    // The eye data in it: the box of D, where the window shows it.
    const QRect box(w->ed_D->widget()->mapTo(w->widget(), QPoint(0, 0)), w->ed_D->widget()->size());
    const qreal dpr = copied.devicePixelRatio();
    const QRect inCopy(box.topLeft() * dpr, box.size() * dpr);
    QCOMPARE(rgb32(copied.copy(inCopy)), rgb32(w->ed_D->widget()->grab().toImage()));
}

// In a number box Ctrl+C copies the box's text, not the picture.
void TestClassroom::ctrlCInABoxCopiesTheBoxText()
{
    Window w;
    drawSomething(*w);
    QWidget *box = w->ed_D->widget();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), w->ed_D->Text());
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
}

// Ctrl+S suggests a name from the refraction and the display mode and writes a
// PNG that reads back as the picture.
void TestClassroom::savePicture_data()
{
    QTest::addColumn<QString>("refraction");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("start") << QString() << QString() << "Emmetropie-ohne-Strahlen.png";
    QTest::newRow("myopia, far-point rays") << "rb_Myo" << "rb_FPstrahl" << "Myopie-Fernpunktstrahlen.png";
    QTest::newRow("hyperopia, corrected") << "rb_Hyp" << "rb_Korr" << "Hyperopie-Korrigiertes-Auge.png";
    QTest::newRow("ranges") << QString() << "rb_Didi" << "Emmetropie-Didi-Gebiete.png";
}

void TestClassroom::savePicture()
{
    QFETCH(QString, refraction);
    QFETCH(QString, mode);
    QFETCH(QString, suggested);
    Window w;
    for (const QString &name : {refraction, mode})
        if (!name.isEmpty())
            clickRadio(static_cast<TRadioButton *>(w->FindControl(name)));
    QTemporaryDir dir;
    QString offered;
    w->Pictures().ChooseSavePath = [&](const QString &s) {
        offered = s;
        return dir.filePath(QFileInfo(s).fileName());
    };
    press(*w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(QFileInfo(offered).fileName(), suggested);
    const QImage saved(dir.filePath(suggested));
    QVERIFY(!saved.isNull());
    QCOMPARE(rgb32(saved), rgb32(picture(*w)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{suggested}); // no temporary file left
    QVERIFY(w.messages.texts.size() == 1);                                     // only the start message
}

// A save that fails says so and leaves nothing under the chosen name and no
// temporary file. Tests run as root, whom permissions do not stop: a folder
// that cannot be written is made by other means.
void TestClassroom::saveFailureLeavesNoFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("figure"); // "Abbildung speichern …" from the menu instead of Ctrl+S
    QTest::newRow("folder below a regular file") << "file" << false;
    QTest::newRow("name of an existing folder") << "folder" << false;
    QTest::newRow("read-only file system") << "readonly" << false;
    QTest::newRow("full disk") << "full" << false;
    QTest::newRow("figure: folder below a regular file") << "file" << true;
    QTest::newRow("figure: name of an existing folder") << "folder" << true;
    QTest::newRow("figure: read-only file system") << "readonly" << true;
    QTest::newRow("figure: full disk") << "full" << true;
}

void TestClassroom::saveFailureLeavesNoFile()
{
    QFETCH(QString, how);
    QFETCH(bool, figure);
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(folder));
    QString target = QDir(folder).filePath(QStringLiteral("Bild.png"));
    std::unique_ptr<ScratchMount> mount;
    if (how == QLatin1String("file")) {
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        folder = plain.fileName();
        target = folder + QStringLiteral("/Bild.png");
    } else if (how == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
    } else {
        mount = std::make_unique<ScratchMount>(folder, how == QLatin1String("readonly") ? QStringLiteral("ro,size=64k")
                                                                                         : QStringLiteral("size=64k"));
        if (!mount->ok)
            QSKIP("mounting a small file system is not allowed here");
        if (how == QLatin1String("full")) {
            QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
        }
    }
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    Window w;
    drawSomething(*w);
    w.messages.texts.clear();
    w->Pictures().ChooseSavePath = [&](const QString &) { return target; };
    w->Pictures().ChooseFigureSavePath = [&](const QString &) { return target; };
    if (figure)
        chooseFromPictureMenu(*w, QStringLiteral("Abbildung speichern …"));
    else
        press(*w, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(w.messages.texts.size(), 1);
    const QString said = figure ? QStringLiteral("Die Abbildung konnte nicht gespeichert werden:\n")
                                : QStringLiteral("Das Bild konnte nicht gespeichert werden:\n");
    QVERIFY2(w.messages.texts[0].startsWith(said + QDir::toNativeSeparators(target)), qPrintable(w.messages.texts[0]));
    // A full disk is named as such, and only a full disk.
    QCOMPARE(w.messages.texts[0].endsWith(QStringLiteral("\n\nAuf dem Datenträger ist nicht genug Platz.")),
             how == QLatin1String("full"));
    QVERIFY(!QFileInfo(target).isFile());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// Ctrl+P prints the window, one landscape page; here to a PDF file.
void TestClassroom::printFitsTheWindowOnAPage()
{
    Window w;
    drawSomething(*w);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    w->Pictures().SetUpPrinter = [&](QPrinter &printer) {
        orientation = printer.pageLayout().orientation();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    press(*w, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(orientation, QPageLayout::Landscape);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("%PDF"));
    QCOMPARE(content.count("/Type /Page\n") + content.count("/Type /Page\r"), 1);
    QVERIFY(content.size() > 20000); // the window is on it, not an empty page
}

namespace {
// The range display with an addition of 2 dpt, on the page of spectacles `page`.
void showRangePage(TFormDidi &f, int page)
{
    clickRadio(f.rb_Didi);
    typeInto(f.ed_add, QStringLiteral("2"));
    pressEnter(f.ed_add);
    clickTab(f.PageControl_akkogebiete, page);
}

// The page of a printed PDF as poppler draws it, `dpi` pixels to the inch.
QImage pdfPageImage(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-singlefile"), pdf, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Where the window lies on a printed page: everything that is not the paper's white.
QRect inkOf(const QImage &page)
{
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}
} // namespace

// On the printed window every caption of the range page shown can be read as on
// the screen: the face of the chosen tab above it covers none of its characters.
// The captions stand on the grey of their page and have no white pixel in the
// window; on paper they have none either, and they carry ink.
// Printed by the print module through the printer (the desktop), and painted as the
// page's PDF download paints it (A4 landscape, 300 dpi).
void TestClassroom::printLeavesEveryCaptionUncovered_data()
{
    QTest::addColumn<bool>("asThePage");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption"); // the page's first line
    for (const bool asThePage : {false, true}) {
        const char *path = asThePage ? "page's PDF" : "printer";
        QTest::addRow("%s, s. c.", path) << asThePage << 1 << QStringLiteral("Label35");
        QTest::addRow("%s, c. c.", path) << asThePage << 2 << QStringLiteral("Label9");
        QTest::addRow("%s, reading glasses", path) << asThePage << 3 << QStringLiteral("Label20");
        QTest::addRow("%s, bifocals", path) << asThePage << 4 << QStringLiteral("Label39");
        QTest::addRow("%s, trifocals", path) << asThePage << 5 << QStringLiteral("Label40");
        QTest::addRow("%s, progressive", path) << asThePage << 6 << QStringLiteral("Label41");
    }
}

void TestClassroom::printLeavesEveryCaptionUncovered()
{
#ifdef Q_OS_WIN
    QSKIP("The printed PDF is read by poppler's tools of the build machine");
#endif
    QFETCH(bool, asThePage);
    QFETCH(int, page);
    QFETCH(QString, caption);
    Window w;
    showRangePage(*w, page);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
    if (asThePage) {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(300);
        QPainter painter(&writer);
        lumetra::classroom::paintWindowFitted(painter, w->widget());
    } else {
        w->Pictures().SetUpPrinter = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        press(*w, Qt::Key_P, Qt::ControlModifier);
    }
    const QImage printed = pdfPageImage(pdf, 150);
    QVERIFY2(!printed.isNull(), "pdftoppm could not read the print");

    const QImage window = w->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect onPaper = inkOf(printed);
    const double scale = onPaper.width() / double(window.width());
    QVERIFY2(qAbs(onPaper.height() - window.height() * scale) < 3, "the window is printed whole");
    const QRect label = inWindow(*w, w->FindControl(caption));
    const auto count = [](const QImage &image, const QRect &r, auto which) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += which(QColor(image.pixel(x, y)));
        return n;
    };
    const auto white = [](const QColor &c) { return c.red() > 250 && c.green() > 250 && c.blue() > 250; };
    const auto ink = [](const QColor &c) { return qGray(c.rgb()) < 100; };
    QCOMPARE(count(window, label, white), 0);
    QVERIFY(count(window, label, ink) > 100);
    const QRect printedLabel(onPaper.left() + qRound(label.left() * scale), onPaper.top() + qRound(label.top() * scale),
                             qRound(label.width() * scale), qRound(label.height() * scale));
    QCOMPARE(count(printed, printedLabel, white), 0);
    // As much ink as on the screen, give or take the smoothing of the smaller pixels.
    const double inkShare = count(printed, printedLabel, ink) / (count(window, label, ink) * scale * scale);
    QVERIFY2(inkShare > 0.6 && inkShare < 1.6, qPrintable(QString::number(inkShare)));
}

// "Abbildung kopieren": the drawing surface as a student sees it on a worksheet.
// Where the window shows the optical axis, an infinity sign or a mark with its
// label over the picture, the figure shows the same pixels; everywhere else it
// is the canvas, its grey background white, with no button, box or slider over
// it. The window stays exactly as it was, and the figure is the same at any zoom.
void TestClassroom::copyFigure_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("shown"); // the parts of the figure the window shows over the picture
    const QStringList signsAndAxis{"img_u_links", "img_u_rechts", "img_OA1"};
    QTest::newRow("myopia, far-point rays")
        << Steps{{"rb_Myo", "rb_FPstrahl"}, 8, {}, -1}
        << signsAndAxis + QStringList{"lab_R_M", "lab_Pkt_R_Myo", "lab_pkt_F_", "lab_F_"};
    QTest::newRow("hyperopia, corrected eye")
        << Steps{{"rb_Hyp", "rb_Korr"}, -1, {}, -1}
        << signsAndAxis + QStringList{"lab_R_H", "lab_Pkt_R_Hyp", "lab_pkt_F_", "lab_F_"};
    QTest::newRow("emmetropia, axis-parallel rays")
        << Steps{{"rb_APstrahl"}, -1, {}, -1} << signsAndAxis + QStringList{"lab_pkt_F_", "lab_F_"};
    QTest::newRow("ranges without correction, sph -2")
        << Steps{{"rb_Didi"}, -1, QStringLiteral("-2"), 1} << signsAndAxis;
}

void TestClassroom::copyFigure()
{
    QFETCH(Steps, steps);
    QFETCH(QStringList, shown);
    ScaleGuard guard;
    Window w;
    take(*w, steps);
    // The pointer rests on the window's empty bottom, where it lights up no
    // control, before the menu opens and after it has closed.
    const QPoint rest(4, w->widget()->height() - 4);
    QCursor::setPos(w->widget()->mapToGlobal(rest));
    QTest::mouseMove(w->widget()->windowHandle(), rest);
    const WindowState before(*w);
    QGuiApplication::clipboard()->clear();
    chooseFromPictureMenuByKeys(*w, QStringLiteral("Abbildung kopieren"));
    QImage figure = rgb32(QGuiApplication::clipboard()->image());
    // The rows of the canvas, from its left edge to the right edge of the right
    // infinity sign, which stands beside the canvas; in the range display the
    // scale set for paper and the legend of the bars below them.
    const bool ranges = w->rb_Didi->Checked();
    QCOMPARE(figure.width(), 1594);
    QCOMPARE(figure.height() > 268, ranges);
    // The figure sets the distance scale on its own: above it, the drawing is the
    // canvas without its scale.
    const QImage withoutScale = rgb32(pictureWithoutDistanceScale(*w));
    int drawingRows = 268;
    while (ranges && drawingRows > 0 && withoutScale.copy(0, 0, withoutScale.width(), drawingRows) != rgb32(picture(*w)).copy(0, 0, withoutScale.width(), drawingRows))
        --drawingRows;
    QVERIFY(drawingRows > 200);
    const QImage fullFigure = figure;
    figure = fullFigure.copy(0, 0, 1594, drawingRows);

    // The window is as it was: the canvas, every pixel shown, every control.
    const WindowState after(*w);
    QCOMPARE(after.canvas, before.canvas);
    QCOMPARE(after.shown, before.shown);
    QCOMPARE(after.controls, before.controls);

    // The parts of the figure and the other controls over the picture, in the
    // figure's pixels.
    const QRect onCanvas = inWindow(*w, w->Image_Auge);
    const QRect surface(onCanvas.topLeft(), QPoint(inWindow(*w, w->img_u_rechts).right(), onCanvas.bottom()));
    const QImage window = before.shown.copy(surface).copy(0, 0, 1594, drawingRows);
    QCOMPARE(window.size(), figure.size());
    const QRect canvasRect = onCanvas.translated(-surface.topLeft());
    const QImage canvas = withoutScale;
    const QStringList parts{"img_u_links", "img_u_rechts", "img_OA1", "lab_R_M", "lab_R_H",
                            "lab_Pkt_R_Myo", "lab_Pkt_R_Hyp", "lab_pkt_F_", "lab_F_"};
    QList<QRect> partRects, otherRects;
    for (TControl *c : w->Controls()) {
        if (c == w->Image_Auge || !c->widget()->isVisible())
            continue;
        QRect r = inWindow(*w, c).translated(-surface.topLeft());
        // A caption is set whole in the figure, also where the window has moved
        // its label without widening it to its text again.
        if (auto *label = dynamic_cast<TLabel *>(c); label && parts.contains(c->Name)) {
            const QFontMetrics fm(c->widget()->font());
            r.setWidth(std::max(r.width(), fm.horizontalAdvance(label->Caption()) + 2));
            r.setHeight(std::max(r.height(), fm.height()));
        }
        r &= figure.rect();
        if (r.isEmpty())
            continue;
        if (parts.contains(c->Name))
            partRects << r;
        else
            otherRects << r;
    }
    QVERIFY(!otherRects.isEmpty()); // buttons, boxes or sliders lie over the picture
    const auto within = [](const QList<QRect> &rects, QPoint p) {
        return std::any_of(rects.begin(), rects.end(), [p](const QRect &r) { return r.contains(p); });
    };

    // Away from the parts: the canvas, its background white (there the window
    // shows the grey background, or a control that the figure leaves out), and
    // white beside the canvas.
    const QRgb face = toRgb(clBtnFace) | 0xff000000u, white = qRgb(255, 255, 255);
    int whiteForGrey = 0, withoutControl = 0;
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x) {
            const QPoint p(x, y);
            if (within(partRects, p))
                continue;
            const QRgb c = canvasRect.contains(p) ? canvas.pixel(p - canvasRect.topLeft()) : face;
            const QRgb expected = c == face ? white : c;
            if (figure.pixel(p) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 instead of %4")
                                     .arg(x).arg(y).arg(figure.pixel(p), 8, 16).arg(expected, 8, 16)));
            if (c == face && window.pixel(p) == face)
                ++whiteForGrey;
            if (within(otherRects, p) && window.pixel(p) != c)
                ++withoutControl;
        }
    QVERIFY(whiteForGrey > figure.width() * figure.height() / 2);
    QVERIFY(withoutControl > 0); // where the window shows a control, the figure shows the canvas

    // Each part the window shows: where the window has the part's ink (black, a
    // label's colour) over the picture, the figure has the same pixel.
    for (const QString &name : shown) {
        TControl *part = w->FindControl(name);
        QVERIFY2(part->Visible(), qPrintable(name));
        const auto *label = dynamic_cast<const TLabel *>(part);
        const QRgb ink = (label ? toRgb(label->Font().Color) : toRgb(clBlack)) | 0xff000000u;
        const QRect r = inWindow(*w, part).translated(-surface.topLeft()) & figure.rect();
        int inked = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QPoint p(x, y);
                const bool onDrawing = canvasRect.contains(p) && canvas.pixel(p - canvasRect.topLeft()) == ink;
                if (window.pixel(p) != ink || onDrawing || within(otherRects, p))
                    continue;
                QVERIFY2(figure.pixel(p) == ink, qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(x).arg(y)));
                ++inked;
            }
        QVERIFY2(inked > 0, qPrintable(name));
    }

    // At another zoom the figure is the same image.
    press(*w, Qt::Key_Minus, Qt::ControlModifier);
    press(*w, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(w->Zoom() < 1.0);
    QGuiApplication::clipboard()->clear();
    chooseFromPictureMenu(*w, QStringLiteral("Abbildung kopieren"));
    QCOMPARE(rgb32(QGuiApplication::clipboard()->image()), fullFigure);
    QCOMPARE(picture(*w), before.canvas);
}

// "Abbildung speichern …" suggests the picture's name with "-Abbildung" and writes
// a PNG that reads back as the copied figure, with no temporary file left.
void TestClassroom::saveFigure_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("myopia, far-point rays")
        << Steps{{"rb_Myo", "rb_FPstrahl"}, 8, {}, -1} << "Myopie-Fernpunktstrahlen-Abbildung.png";
    // The ranges are named after the prescription's eye and the spectacles shown,
    // not after the refraction the eye view had.
    QTest::newRow("ranges") << Steps{{"rb_Didi"}, -1, QStringLiteral("-2"), 1} << "Myopie-Didi-Gebiete-s-c-Abbildung.png";
    QTest::newRow("ranges of a +2,50 eye after myopia")
        << Steps{{"rb_Myo", "rb_Didi"}, -1, QStringLiteral("2,5"), 1} << "Hyperopie-Didi-Gebiete-s-c-Abbildung.png";
}

void TestClassroom::saveFigure()
{
    QFETCH(Steps, steps);
    QFETCH(QString, suggested);
    Window w;
    take(*w, steps);
    QGuiApplication::clipboard()->clear();
    chooseFromPictureMenu(*w, QStringLiteral("Abbildung kopieren"));
    const QImage copied = rgb32(QGuiApplication::clipboard()->image());
    QVERIFY(!copied.isNull());

    QTemporaryDir dir;
    QString offered;
    w->Pictures().ChooseFigureSavePath = [&](const QString &s) {
        offered = s;
        return dir.filePath(QFileInfo(s).fileName());
    };
    w.messages.texts.clear();
    chooseFromPictureMenu(*w, QStringLiteral("Abbildung speichern …"));
    QCOMPARE(QFileInfo(offered).fileName(), suggested);
    const QImage saved(dir.filePath(suggested));
    QVERIFY(!saved.isNull());
    QCOMPARE(rgb32(saved), copied);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{suggested});
    QVERIFY(w.messages.texts.isEmpty());
}

// The figure of a window that is never shown (a worksheet's) is that of the same
// situation in a shown window: its captions are set as the shown window sets them.
void TestClassroom::figureOfAHiddenWindow()
{
    Window shown;
    MessageRecorder messages;
    TFormDidi hidden;
    hidden.FormShow(); // what the window does as it appears (the R point to its slider), unshown
    QVERIFY(!hidden.widget()->isVisible());
    QVERIFY(hidden.lab_F_->FitPending());
    const QImage ofHidden = figureImage(hidden);
    QCOMPARE(ofHidden, figureImage(*shown));
    QVERIFY(ofHidden != rgb32(picture(hidden))); // with the axis, signs and marks, on white
}

namespace {
// The pixels `text` darkens when the picture's characters write it in black on white.
QList<QPoint> inkOfText(const QString &text)
{
    TCanvas written(TCanvas::TextWidth(text), TCanvas::TextRise() + TCanvas::TextHeight());
    QImage white(written.Width(), written.Height(), QImage::Format_RGB32);
    white.fill(Qt::white);
    written.Assign(white);
    written.TextOut(0, TCanvas::TextRise(), text);
    QList<QPoint> ink;
    for (int y = 0; y < written.Height(); ++y)
        for (int x = 0; x < written.Width(); ++x)
            if (written.image().pixel(x, y) != white.pixel(x, y))
                ink << QPoint(x, y);
    return ink;
}

// Whether `image` shows `text` written whole in black, somewhere.
bool showsText(const QImage &image, const QString &text)
{
    const QList<QPoint> ink = inkOfText(text);
    const int w = TCanvas::TextWidth(text), h = TCanvas::TextRise() + TCanvas::TextHeight();
    for (int y = 0; y + h <= image.height(); ++y)
        for (int x = 0; x + w <= image.width(); ++x)
            if (std::all_of(ink.begin(), ink.end(),
                            [&](QPoint p) { return image.pixel(x + p.x(), y + p.y()) == qRgb(0, 0, 0); }))
                return true;
    return false;
}

// The values typed into the prescription's boxes, each with Enter: "ed_sph=-2".
void typePrescription(TFormDidi &f, const QStringList &typed)
{
    for (const QString &entry : typed) {
        auto *box = static_cast<TNumberBox *>(f.FindControl(entry.section(QLatin1Char('='), 0, 0)));
        typeInto(box, entry.section(QLatin1Char('='), 1));
        pressEnter(box);
    }
}
} // namespace

// "Abbildung mit Bildunterschrift", ticked from the keyboard in the picture's
// menu: the figure copied then has a white band under the drawing with the
// situation's values as the window's boxes show them, in the language in use; in
// the range display a second line gives the ranges of the bars shown, as their
// page's boxes give them. The drawing above it is the figure without the lines.
// Unticked, the figure is as before.
void TestClassroom::figureCaption_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("typed"); // into the prescription's boxes, before the page is chosen
    QTest::addColumn<QString>("e"); // typed into e with the corrected eye; empty: none
    QTest::addColumn<QString>("caption");
    const QStringList astigmatic{"ed_sph=-2", "ed_cyl=-1,5", "ed_Achse=90"};
    const QStringList presbyopic{"ed_sph=-2", "ed_add=2"};
    const auto onPage = [](int page) { return Steps{{"rb_Didi"}, -1, QString(), page}; };
    const Steps correctedMyopia{{"rb_Myo", "rb_Korr"}, 16, QString(), -1};
    const QString multifocal = QStringLiteral("Verordnung   sph = −2,00 dpt   cyl = 0,00 dpt   A = 0°   Add = 2,00 dpt   ΔAmax = 1,00 dpt   ");
    // HS1 = −3,5 dpt: aR = 1 / −3,5 = −0,286 m, aP = 1 / (−3,5 − 1) = −0,222 m; HS2 = −2 dpt: −0,500 and −0,333 m.
    QTest::newRow("Deutsch, ranges s. c.") << false << onPage(1) << astigmatic << QString()
        << QStringLiteral("Verordnung   sph = −2,00 dpt   cyl = −1,50 dpt   A = 90°   Add = 0,00 dpt   ΔAmax = 1,00 dpt   ohne Korrektion (s. c.)\n"
                          "HS1: −0,286 m bis −0,222 m; HS2: −0,500 m bis −0,333 m");
    QTest::newRow("English, ranges s. c.") << true << onPage(1) << QStringList{"ed_sph=-2", "ed_cyl=-1.5", "ed_Achse=90"} << QString()
        << QStringLiteral("Prescription   sph = −2.00 D   cyl = −1.50 D   ax = 90°   Add = 0.00 D   ΔAmax = 1.00 D   uncorrected (s.c.)\n"
                          "HS1: −0.286 m to −0.222 m; HS2: −0.500 m to −0.333 m");
    // +0,5 D and ΔAmax 1 D: from the far point 2 m behind the eye through infinity to 2 m in front.
    QTest::newRow("Deutsch, s. c. through infinity") << false << onPage(1) << QStringList{"ed_sph=0,5"} << QString()
        << QStringLiteral("Verordnung   sph = 0,50 dpt   cyl = 0,00 dpt   A = 0°   Add = 0,00 dpt   ΔAmax = 1,00 dpt   ohne Korrektion (s. c.)\n"
                          "HS1: 2,000 m bis −2,000 m; HS2: 2,000 m bis −2,000 m");
    // Add 2 dpt and ΔAmax 1 dpt: the distance correction to 1 m, the near part from 1 / −2 to 1 / −3 m,
    // the intermediate part (Add / 2) from 1 / −1 to 1 / −2 m.
    QTest::newRow("Deutsch, c. c.") << false << onPage(2) << presbyopic << QString()
        << multifocal + QStringLiteral("mit Fernkorrektion (c. c.)\nBereich deutlichen Sehens: −∞ bis −1,00 m");
    QTest::newRow("Deutsch, bifocals") << false << onPage(4) << presbyopic << QString()
        << multifocal + QStringLiteral("Bifokalbrille\nFerne: −∞ bis −1,00 m; Nähe: −0,50 m bis −0,33 m");
    QTest::newRow("Deutsch, trifocals") << false << onPage(5) << presbyopic << QString()
        << multifocal + QStringLiteral("Trifokalbrille\nFerne: −∞ bis −1,00 m; Zwischenteil: −1,00 m bis −0,50 m; Nähe: −0,50 m bis −0,33 m");
    QTest::newRow("English, progressive") << true << onPage(6) << QStringList{"ed_sph=-2", "ed_add=2"} << QString()
        << QStringLiteral("Prescription   sph = −2.00 D   cyl = 0.00 D   ax = 0°   Add = 2.00 D   ΔAmax = 1.00 D   Progressive lenses\n"
                          "Range of clear vision: −∞ to −0.33 m");
    QTest::newRow("Deutsch, no page") << false << onPage(0) << presbyopic << QString()
        << QStringLiteral("Verordnung   sph = −2,00 dpt   cyl = 0,00 dpt   A = 0°   Add = 2,00 dpt   ΔAmax = 1,00 dpt");
    QTest::newRow("Deutsch, corrected myopia") << false << correctedMyopia << QStringList() << QStringLiteral("12")
        << QStringLiteral("Myopie   AR = −5,00 dpt   e = 12,0 mm   S' = −5,36 dpt");
    QTest::newRow("English, corrected myopia") << true << correctedMyopia << QStringList() << QStringLiteral("12")
        << QStringLiteral("Myopia   AR = −5.00 D   e = 12.0 mm   S' = −5.36 D");
    QTest::newRow("Deutsch, far-point rays") << false << Steps{{"rb_Myo", "rb_FPstrahl"}, 8, {}, -1} << QStringList() << QString()
        << QStringLiteral("Myopie   AR = −2,00 dpt");
}

// A value typed into a box and left with Tab is not applied yet: the caption says
// what the picture was drawn with.
void TestClassroom::captionOfWhatThePictureWasDrawnWith_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::newRow("e, Deutsch") << false << "ed_e" << "14" << QStringLiteral("Myopie   AR = −5,00 dpt   e = 12,0 mm   S' = −5,36 dpt");
    QTest::newRow("e, English") << true << "ed_e" << "14" << QStringLiteral("Myopia   AR = −5.00 D   e = 12.0 mm   S' = −5.36 D");
    QTest::newRow("AR, Deutsch") << false << "ed_ar_dpt" << "-4,5" << QStringLiteral("Myopie   AR = −5,00 dpt   e = 12,0 mm   S' = −5,36 dpt");
    QTest::newRow("sph, Deutsch") << false << "ed_sph" << "-4"
                                  << QStringLiteral("Verordnung   sph = −2,00 dpt   cyl = 0,00 dpt   A = 0°   Add = 0,00 dpt   "
                                                    "ΔAmax = 1,00 dpt   ohne Korrektion (s. c.)\nHS1: −0,500 m bis −0,333 m; "
                                                    "HS2: −0,500 m bis −0,333 m");
}

void TestClassroom::captionOfWhatThePictureWasDrawnWith()
{
    QFETCH(bool, english);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    Window w;
    w->PictureMenu().SetLanguage(english ? Language::English : Language::German);
    auto *entry = dynamic_cast<TNumberBox *>(w->FindControl(box));
    QVERIFY(entry);
    if (box == QLatin1String("ed_sph")) {
        take(*w, Steps{{"rb_Didi"}, -1, QString(), -1});
        typePrescription(*w, {QStringLiteral("ed_sph=-2")});
        clickTab(w->PageControl_akkogebiete, 1);
    } else {
        take(*w, Steps{{"rb_Myo", "rb_Korr"}, 16, QString(), -1});
        typeInto(w->ed_e, QStringLiteral("12"));
        pressEnter(w->ed_e);
    }
    QCOMPARE(::figureCaption(*w), caption);
    QTest::mouseClick(entry->widget(), Qt::LeftButton);
    typeInto(entry, typed);
    QTest::keyClick(entry->widget(), Qt::Key_Tab);
    double inBox = 0, wasTyped = 0;
    QVERIFY(TNumberBox::parse(entry->Text(), inBox) && TNumberBox::parse(typed, wasTyped));
    QCOMPARE(inBox, wasTyped);              // the box shows what was typed …
    QCOMPARE(::figureCaption(*w), caption); // … the caption what was drawn
}

void TestClassroom::figureCaption()
{
    QFETCH(bool, english);
    QFETCH(Steps, steps);
    QFETCH(QStringList, typed);
    QFETCH(QString, e);
    QFETCH(QString, caption);
    Window w;
    w->PictureMenu().SetLanguage(english ? Language::English : Language::German);
    Steps first = steps;
    first.rangePage = -1;
    take(*w, first);
    typePrescription(*w, typed);
    if (steps.rangePage >= 0)
        clickTab(w->PageControl_akkogebiete, steps.rangePage);
    if (!e.isEmpty()) {
        typeInto(w->ed_e, e);
        pressEnter(w->ed_e);
    }
    QCOMPARE(::figureCaption(*w), caption);
    const QImage plain = figureImage(*w);
    const QString tick = english ? QStringLiteral("Figure with caption") : QStringLiteral("Abbildung mit Bildunterschrift");
    const QString copy = english ? QStringLiteral("Copy figure") : QStringLiteral("Abbildung kopieren");
    chooseFromPictureMenuByKeys(*w, tick);
    QVERIFY(w->Pictures().FigureCaption());
    QGuiApplication::clipboard()->clear();
    chooseFromPictureMenuByKeys(*w, copy);
    const QImage figure = rgb32(QGuiApplication::clipboard()->image());
    QCOMPARE(figure.width(), plain.width());
    QVERIFY(figure.height() > plain.height());
    QCOMPARE(figure.copy(0, 0, plain.width(), plain.height()), plain);

    // The band holds exactly the lines' characters, each written whole, and nothing else.
    const QImage band = figure.copy(0, plain.height(), figure.width(), figure.height() - plain.height());
    qsizetype ink = 0;
    for (const QString &line : caption.split(QLatin1Char('\n'))) {
        ink += inkOfText(line).size();
        QVERIFY2(showsText(band, line), qPrintable(line));
    }
    int dark = 0;
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x)
            dark += band.pixel(x, y) != qRgb(255, 255, 255);
    QCOMPARE(dark, ink);

    // Unticked again: the figure without the lines.
    chooseFromPictureMenuByKeys(*w, tick);
    QVERIFY(!w->Pictures().FigureCaption());
    chooseFromPictureMenuByKeys(*w, copy);
    QCOMPARE(rgb32(QGuiApplication::clipboard()->image()), plain);
}

// The tick of "Abbildung mit Bildunterschrift" shows whether the figures carry the line,
// however it was switched: the menu opened after it shows it, and choosing the entry
// switches it over, both ways.
void TestClassroom::captionTickShowsTheCaptionInUse_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("switched on") << true;
    QTest::newRow("switched off again") << false;
}

void TestClassroom::captionTickShowsTheCaptionInUse()
{
    QFETCH(bool, on);
    Window w;
    const QString tick = QStringLiteral("Abbildung mit Bildunterschrift");
    // Switched on (and off again) without the menu.
    w->Pictures().SetFigureCaption(true);
    w->Pictures().SetFigureCaption(on);
    QCOMPARE(w->Pictures().FigureCaption(), on);

    press(*w, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = w->PictureMenu().Menu();
    QTRY_VERIFY(menu->isVisible());
    QAction *entry = menuEntry(menu, tick);
    QVERIFY(entry);
    QVERIFY(entry->isCheckable());
    QCOMPARE(entry->isChecked(), on);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    chooseFromPictureMenuByKeys(*w, tick);
    QCOMPARE(w->Pictures().FigureCaption(), !on);
    chooseFromPictureMenuByKeys(*w, tick);
    QCOMPARE(w->Pictures().FigureCaption(), on);
}

namespace {
// The colours of `image` within `rows` that cover at least `least` pixels, other
// than white and black.
QSet<QRgb> coloursIn(const QImage &image, int fromRow, int toRow, int least)
{
    QHash<QRgb, int> count;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y)];
    QSet<QRgb> colours;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() >= least && it.key() != qRgb(255, 255, 255) && it.key() != qRgb(0, 0, 0))
            colours.insert(it.key());
    return colours;
}

// The colour a bar of `colour` has on the picture: put on with the not-XOR pen
// over the window's colour.
QRgb barColour(TColor colour)
{
    return toRgb(~(colour ^ clBtnFace) & 0xFFFFFF) | 0xff000000u;
}
} // namespace

// Under the drawing of the ranges, the figure names the colours of the bars it
// shows: for each a piece of bar in the very colour of its bars, and what it
// stands for, in the help's words. Without bars, no legend.
void TestClassroom::figureLegend_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<TColor>>("colours");
    QTest::addColumn<QStringList>("meanings");
    QTest::newRow("s. c.") << false << 1 << QList<TColor>{HS1Farbe, HS2Farbe}
        << QStringList{"rot – Hauptschnitt 1 ohne Korrektion", "grün – Hauptschnitt 2 ohne Korrektion"};
    QTest::newRow("c. c.") << false << 2 << QList<TColor>{ccFarbe} << QStringList{"blau – mit Fernkorrektion"};
    QTest::newRow("reading glasses") << false << 3 << QList<TColor>{LesebrilleFarbe} << QStringList{"kastanienbraun – Lesebrille"};
    QTest::newRow("bifocals") << false << 4 << QList<TColor>{bifo1Farbe, bifo2Farbe}
        << QStringList{"blau – Fernteil der Bifokalbrille", "kastanienbraun – Nahteil der Bifokalbrille"};
    QTest::newRow("trifocals") << false << 5 << QList<TColor>{trifo1Farbe, trifo2Farbe, trifo3Farbe}
        << QStringList{"blau – Fernteil der Trifokalbrille", "oliv – Zwischenteil der Trifokalbrille",
                       "kastanienbraun – Nahteil der Trifokalbrille"};
    QTest::newRow("progressive") << false << 6 << QList<TColor>{gleiterFarbe} << QStringList{"petrol – Gleitsichtbrille"};
    QTest::newRow("near comfort") << false << 7 << QList<TColor>{raumFarbe} << QStringList{"violett – Nahkomfortglas"};
    QTest::newRow("English, bifocals") << true << 4 << QList<TColor>{bifo1Farbe, bifo2Farbe}
        << QStringList{"blue – distance portion of bifocals", "maroon – near portion of bifocals"};
    QTest::newRow("no page") << false << 0 << QList<TColor>{} << QStringList{};
}

void TestClassroom::figureLegend()
{
    QFETCH(bool, english);
    QFETCH(int, page);
    QFETCH(QList<TColor>, colours);
    QFETCH(QStringList, meanings);
    Window w;
    w->PictureMenu().SetLanguage(english ? Language::English : Language::German);
    clickRadio(w->rb_Didi);
    typePrescription(*w, {QStringLiteral("ed_sph=-2"), english ? QStringLiteral("ed_cyl=-1.5") : QStringLiteral("ed_cyl=-1,5"),
                          QStringLiteral("ed_add=2")});
    clickTab(w->PageControl_akkogebiete, page);
    QGuiApplication::clipboard()->clear();
    chooseFromPictureMenuByKeys(*w, english ? QStringLiteral("Copy figure") : QStringLiteral("Abbildung kopieren"));
    const QImage figure = rgb32(QGuiApplication::clipboard()->image());
    const int canvasRows = figureBounds(*w).height();
    QVERIFY(figure.height() > canvasRows);
    // The pieces of bar below the drawing: the colours of the page's bars, each also
    // on the drawing, and no other colour.
    QSet<QRgb> expected;
    for (TColor c : colours)
        expected.insert(barColour(c));
    QCOMPARE(coloursIn(figure, canvasRows, figure.height(), 200), expected);
    const QSet<QRgb> onTheDrawing = coloursIn(figure, 0, canvasRows, 200);
    for (QRgb c : expected)
        QVERIFY2(onTheDrawing.contains(c), qPrintable(QString::number(c, 16)));
    const QImage below = figure.copy(0, canvasRows, figure.width(), figure.height() - canvasRows);
    for (const QString &meaning : meanings)
        QVERIFY2(showsText(below, meaning), qPrintable(meaning));
}

// The figure of the range display carries the distance scale under the bars and,
// where they are ticked, the marks of the everyday objects over them: its drawing
// is the canvas, white for the window's colour.
void TestClassroom::figureCarriesScaleAndObjectMarks()
{
    Window w;
    const QImage start = figureImage(*w);
    clickRadio(w->rb_Didi);
    typeInto(w->ed_add, QStringLiteral("2"));
    pressEnter(w->ed_add);
    clickTab(w->PageControl_akkogebiete, 6);
    const QImage withScale = figureImage(*w);
    QVERIFY(withScale != start);
    QWidget *box = w->cb_objects->widget();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(w->own.objectMarksDrawn);
    const QImage withMarks = figureImage(*w);
    // Over the bars, where no picture of the window lies on the canvas (the axis
    // and the infinity signs begin at the bars' rows), the figure is the canvas.
    const int left = w->Image_Auge->Left() - figureBounds(*w).left();
    const QImage drawn = rgb32(picture(*w));
    const QRgb face = toRgb(clBtnFace) | 0xff000000u;
    for (int y = 0; y < w->PtR1.Y - 8; ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb p = drawn.pixel(x, y) | 0xff000000u;
            if (withMarks.pixel(left + x, y) != (p == face ? qRgb(255, 255, 255) : p))
                QFAIL(qPrintable(QStringLiteral("the figure is not the canvas at %1, %2").arg(x).arg(y)));
        }
    QVERIFY(withMarks != withScale);
    // Above the axis only: below it the two figures are the same.
    const int axis = w->PtNH.Y;
    QCOMPARE(withMarks.copy(0, axis, withMarks.width(), withMarks.height() - axis),
             withScale.copy(0, axis, withScale.width(), withScale.height() - axis));
}

// In every display with rays, at every step of the far-point sliders, the labels
// of the marks (R and F') keep at least a pixel clear of every ray and of the
// lens: no pixel of a label's letters lies on or beside a pixel the figures
// changed on the canvas.
void TestClassroom::markLabelsOffTheRays_data()
{
    QTest::addColumn<QString>("refraction");
    QTest::addColumn<QString>("mode");
    for (const char *refraction : {"rb_Myo", "rb_Hyp"})
        for (const char *mode : {"rb_APstrahl", "rb_FPstrahl", "rb_Korr"})
            QTest::addRow("%s, %s", refraction, mode) << QString::fromLatin1(refraction) << QString::fromLatin1(mode);
}

void TestClassroom::markLabelsOffTheRays()
{
    QFETCH(QString, refraction);
    QFETCH(QString, mode);
    Window w;
    const QImage start = rgb32(picture(*w));
    const bool myopia = refraction == QLatin1String("rb_Myo");
    clickRadio(static_cast<TRadioButton *>(w->FindControl(refraction)));
    clickRadio(static_cast<TRadioButton *>(w->FindControl(mode)));
    if (mode == QLatin1String("rb_Korr")) {
        typeInto(w->ed_e, QStringLiteral("12"));
        pressEnter(w->ed_e);
    }
    TTrackBar *slider = myopia ? w->tb_R_Myo : w->tb_R_Hyp;
    const QRect bounds = figureBounds(*w);
    const int left = w->Image_Auge->Left() - bounds.left(), top = w->Image_Auge->Top() - bounds.top();
    for (int position = myopia ? 1 : 0; position <= (myopia ? 23 : 22); ++position) {
        slideTo(slider, position);
        const QImage canvas = rgb32(picture(*w));
        // The figure without the labels: the canvas on white, under the axis and the signs.
        const QImage figure = figureImage(*w);
        for (TLabel *label : {w->lab_R_M, w->lab_R_H, w->lab_F_}) {
            if (!label->Visible())
                continue;
            const QRect box(label->Left() - bounds.left(), label->Top() - bounds.top(), label->Width(), label->Height());
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const int cx = x - left, cy = y - top;
                    if (cx < 1 || cy < 1 || cx + 1 >= canvas.width() || cy + 1 >= canvas.height())
                        continue;
                    const QRgb drawn = canvas.pixel(cx, cy) == (toRgb(clBtnFace) | 0xff000000u) ? qRgb(255, 255, 255) : canvas.pixel(cx, cy);
                    if (figure.pixel(x, y) == drawn || figure.pixel(x, y) == qRgb(255, 255, 255))
                        continue; // no letter here
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (canvas.pixel(cx + dx, cy + dy) != start.pixel(cx + dx, cy + dy))
                                QFAIL(qPrintable(QStringLiteral("%1 at step %2 touches a figure at %3, %4")
                                                     .arg(label->Name).arg(position).arg(cx + dx).arg(cy + dy)));
                }
        }
    }
}

// Zoom by keys: the window and every control change size by the factor, the
// positions in the program's pixels and the picture do not.
void TestClassroom::zoom_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<double>("factor");
    const int plus = Qt::Key_Plus, minus = Qt::Key_Minus, zero = Qt::Key_0;
    QTest::newRow("Ctrl+Plus") << QList<int>{plus} << 1.1;
    QTest::newRow("Ctrl+Minus twice") << QList<int>{minus, minus} << 0.8;
    QTest::newRow("Ctrl+Minus thrice") << QList<int>{minus, minus, minus} << 0.75;
    QTest::newRow("up to 200 %") << QList<int>(12, plus) << 2.0;
    QTest::newRow("down to 50 %") << QList<int>(12, minus) << 0.5;
    QTest::newRow("Ctrl+0 back") << QList<int>{plus, plus, zero} << 1.0;
}

void TestClassroom::zoom()
{
    QFETCH(QList<int>, keys);
    QFETCH(double, factor);
    ScaleGuard guard;
    Window w;
    drawSomething(*w);
    const QImage before = picture(*w);
    const QSize windowBefore = w->widget()->size();
    const int outerBefore = w->widget()->frameGeometry().height();
    QHash<TControl *, QRect> bounds;
    for (TControl *c : w->Controls())
        bounds.insert(c, QRect(c->Left(), c->Top(), c->Width(), c->Height()));

    for (int key : keys)
        press(*w, key, Qt::ControlModifier);

    QCOMPARE(w->Zoom(), factor);
    QCOMPARE(picture(*w), before);
    // The window stays 850 of the program's pixels high, frame included.
    QVERIFY(qAbs(w->widget()->width() - windowBefore.width() * factor) <= 1);
    QVERIFY(qAbs(w->widget()->frameGeometry().height() - outerBefore * factor) <= 1);
    QCOMPARE(w->OuterHeight(), 850);
    for (TControl *c : w->Controls()) {
        QCOMPARE(QRect(c->Left(), c->Top(), c->Width(), c->Height()), bounds.value(c));
        if (dynamic_cast<TLabel *>(c) || dynamic_cast<TTabSheet *>(c))
            continue; // a label sizes itself to its text; a page is placed by its page control
        // A radio button or a check box grows to its caption, as set in the font of the factor.
        const bool toCaption = dynamic_cast<TRadioButton *>(c) || dynamic_cast<TCheckBox *>(c);
        const double width = toCaption ? std::max(c->Width() * factor, double(c->widget()->sizeHint().width()))
                                       : c->Width() * factor;
        QVERIFY2(qAbs(c->widget()->width() - width) <= (toCaption ? 2 : 1), qPrintable(c->Name));
        QVERIFY2(qAbs(c->widget()->x() - c->Left() * factor) <= 1, qPrintable(c->Name));
    }
    QCOMPARE(w->ed_D->widget()->font().pixelSize(), qRound(w->ed_D->Font().Height * factor));
}

// The same clicks at 75 % give the same picture and the same numbers as at 100 %.
void TestClassroom::zoomChangesNothingOfTheLogic()
{
    ScaleGuard guard;
    auto run = [](TFormDidi &f) {
        clickRadio(f.rb_Hyp);
        slideTo(f.tb_R_Hyp, 10);
        clickRadio(f.rb_Korr);
        typeInto(f.ed_e, QStringLiteral("14"));
        pressEnter(f.ed_e);
        return std::make_pair(picture(f), f.ed_S_->Text() + QLatin1Char('|') + f.ed_D->Text());
    };
    Window full;
    const auto atFull = run(*full);
    Window small;
    for (int i = 0; i < 3; ++i)
        press(*small, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(small->Zoom(), 0.75);
    const auto atSmall = run(*small);
    QCOMPARE(atSmall.second, atFull.second);
    QVERIFY(atSmall.first == atFull.first);
}

// F1 opens the help window "Hilfe"; it names the five display modes as the
// window does and the model's limits.
void TestClassroom::helpWindow()
{
    Window w;
    QVERIFY(!w->Help().Window());
    press(*w, Qt::Key_F1);
    QDialog *help = w->Help().Window();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowTitle(), QStringLiteral("Hilfe"));
    const QString text = help->findChild<QTextBrowser *>()->toPlainText();
    for (TRadioButton *mode : {w->rb_ohneStrahl, w->rb_APstrahl, w->rb_FPstrahl, w->rb_Korr, w->rb_Didi})
        QVERIFY2(text.contains(mode->Caption()), qPrintable(mode->Caption()));
    for (const char *part : {"Grenzen des Modells", "D = 59,74 dpt − AR", "f' = 1,336 / D",
                             "S' = 1 / (aR + e + 1,5 mm)", "AP = AR − ΔAmax"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    // The keyboard reads it as a screen reader does, by line: the focus on the text, a
    // caret that the arrow keys move from line to line, and each line's words as text.
    auto *browser = help->findChild<QTextBrowser *>();
    QTRY_COMPARE(QApplication::focusWidget(), browser);
    QCOMPARE(browser->textCursor().position(), 0);
    QTest::keyClick(browser, Qt::Key_Down);
    QTest::keyClick(browser, Qt::Key_Down);
    const QTextCursor moved = browser->textCursor();
    QVERIFY(moved.position() > 0);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(browser);
    QVERIFY(reader && reader->textInterface());
    QCOMPARE(reader->textInterface()->cursorPosition(), moved.position());
    int start = 0, end = 0;
    QVERIFY(!reader->textInterface()->textAtOffset(moved.position(), QAccessible::LineBoundary, &start, &end).trimmed().isEmpty());
    // Escape closes it; F1 brings the same window back.
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    w->widget()->activateWindow(); // the window manager's part once the help window is gone
    QVERIFY(QTest::qWaitForWindowActive(w->widget()));
    press(*w, Qt::Key_F1);
    QCOMPARE(w->Help().Window(), help);
    QVERIFY(help->isVisible());
}

void TestClassroom::languageMenuInTheMenusFont_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("75 %") << 0.75;
}

// The language menu, opened from the picture's menu, is set as large as that menu.
void TestClassroom::languageMenuInTheMenusFont()
{
    QFETCH(double, zoom);
    ScaleGuard guard;
    Window w;
    w->SetZoom(zoom);
    QWidget *surface = w->Image_Auge->widget();
    QTest::mouseClick(w->widget()->windowHandle(), Qt::RightButton, {},
                      surface->mapTo(w->widget(), QPoint(surface->width() / 3, surface->height() / 2)));
    QMenu *menu = w->PictureMenu().Menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QMenu *languages = w->PictureMenu().LanguageMenu();
    QTest::mouseMove(menu, menu->actionGeometry(menu->actions().first()).center());
    QTest::mouseMove(menu, menu->actionGeometry(languages->menuAction()).center());
    QTRY_VERIFY(languages->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(languages));

    const QFontInfo menuFont(menu->font()), languageFont(languages->font());
    QCOMPARE(languageFont.family(), menuFont.family());
    QCOMPARE(languageFont.pixelSize(), menuFont.pixelSize());
    // Its entries are as high as the menu's own.
    QCOMPARE(languages->actionGeometry(languages->actions().first()).height(),
             menu->actionGeometry(menu->actions().first()).height());
    menu->close();
}

enum class Finger { HeldStill, LiftedEarly, Moved, SecondFinger };
Q_DECLARE_METATYPE(Finger)

void TestClassroom::longPressOpensThePictureMenu_data()
{
    QTest::addColumn<Finger>("finger");
    QTest::newRow("held still") << Finger::HeldStill;
    QTest::newRow("lifted after 200 ms") << Finger::LiftedEarly;
    QTest::newRow("moved 30 px") << Finger::Moved;
    QTest::newRow("a second finger") << Finger::SecondFinger;
}

// A finger held still on the picture opens its menu where the finger rests, and a tap on
// an entry chooses it; a finger that lifts early, moves or is joined by another opens nothing.
void TestClassroom::longPressOpensThePictureMenu()
{
    QFETCH(Finger, finger);
    static QPointingDevice *screen = QTest::createTouchDevice();
    Window w;
    QWidget *window = w->widget(), *surface = w->Image_Auge->widget();
    const QPoint at = surface->mapTo(window, QPoint(surface->width() / 3, surface->height() / 2));
    const QImage before = w->Image_Auge->Canvas().image().copy();
    QTest::touchEvent(window, screen).press(0, at, window);
    switch (finger) {
    case Finger::HeldStill:
        QTest::qWait(300);
        QTest::touchEvent(window, screen).move(0, at + QPoint(2, 1), window); // a finger trembles
        break;
    case Finger::LiftedEarly:
        QTest::qWait(200);
        QTest::touchEvent(window, screen).release(0, at, window);
        break;
    case Finger::Moved:
        QTest::qWait(100);
        QTest::touchEvent(window, screen).move(0, at + QPoint(30, 0), window);
        break;
    case Finger::SecondFinger:
        QTest::qWait(100);
        QTest::touchEvent(window, screen).stationary(0).press(1, at + QPoint(80, 0), window);
        break;
    }
    QTest::qWait(700);
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (finger != Finger::HeldStill) {
        QVERIFY(!popup);
        QVERIFY(!w->PictureMenu().Menu()->isVisible());
        QCOMPARE(w->Image_Auge->Canvas().image(), before); // nothing drawn or dragged
        return;
    }
    QCOMPARE(popup, w->PictureMenu().Menu());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // Where a right click at the finger's place opens it (the screen may shift both).
    const QRect opened = popup->geometry();
    QTest::touchEvent(window, screen).release(0, at + QPoint(2, 1), window);
    QTest::qWait(50);
    QVERIFY(popup->isVisible()); // lifting the finger keeps it open and chooses nothing
    QVERIFY(!w->Exercises().Window() && !w->Help().Window());
    QCOMPARE(w->Image_Auge->Canvas().image(), before);
    popup->close();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->geometry(), opened);
    popup->close();
    QTest::touchEvent(window, screen).press(0, at, window);
    QTRY_VERIFY(popup->isVisible());
    QTest::touchEvent(window, screen).release(0, at, window);
    QVERIFY(!w->Exercises().Window());
    const QPoint entry = popup->actionGeometry(menuEntry(popup, QStringLiteral("Übungen …"))).center();
    QTest::touchEvent(popup, screen).press(0, entry, popup);
    QTest::touchEvent(popup, screen).release(0, entry, popup);
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(w->Exercises().Window());
    QTRY_VERIFY(w->Exercises().Window()->isVisible());
}

// Every control reads a name; a box says its quantity and its unit, and no two
// boxes read the same.
void TestClassroom::everyControlHasAnAccessibleName()
{
    Window w;
    static const QRegularExpression unit(QStringLiteral(" in (dpt|m|cm|mm|Grad)$"));
    QSet<QString> boxNames;
    for (TControl *c : w->Controls()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c->widget());
        QVERIFY2(iface, qPrintable(c->Name));
        const QString name = iface->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(c->Name));
        if (dynamic_cast<TNumberBox *>(c)) {
            QVERIFY2(unit.match(name).hasMatch(), qPrintable(c->Name + QStringLiteral(": ") + name));
            QVERIFY2(!boxNames.contains(name), qPrintable(name));
            boxNames.insert(name);
        }
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(w->ed_ar_dpt->widget())->text(QAccessible::Name),
             QStringLiteral("Fernpunktrefraktion AR in dpt"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w->ed_D->widget())->text(QAccessible::Name),
             QStringLiteral("Brechkraft des Auges D in dpt"));
    // The tabs of the range pages read what the page is for.
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(w->PageControl_akkogebiete->tabs()->tabBar());
    QCOMPARE(bar->child(2)->text(QAccessible::Name), QStringLiteral("mit Fernkorrektion (c. c.)"));
}

// A read-only box reads the value it shows; the mode buttons are radio buttons.
void TestClassroom::accessibleValuesAndRoles()
{
    Window w;
    clickRadio(w->rb_Myo);
    QAccessibleInterface *d = QAccessible::queryAccessibleInterface(w->ed_D->widget());
    QCOMPARE(d->text(QAccessible::Value), QStringLiteral("59,99"));
    QVERIFY(d->state().readOnly);
    QAccessibleInterface *myopia = QAccessible::queryAccessibleInterface(w->rb_Myo->widget());
    QCOMPARE(myopia->role(), QAccessible::RadioButton);
    QVERIFY(myopia->state().checked);
    QAccessibleInterface *hyperopia = QAccessible::queryAccessibleInterface(w->rb_Hyp->widget());
    QVERIFY(!hyperopia->state().checked);
    // Its press action checks it, as a click does.
    hyperopia->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(w->rb_Hyp->Checked());
    QCOMPARE(d->text(QAccessible::Value), QStringLiteral("59,49"));
}

// Tab visits the controls in the window's order; the update button is skipped.
void TestClassroom::tabOrder_data()
{
    QTest::addColumn<bool>("ranges");
    QTest::addColumn<QStringList>("order");
    // Hidden controls (the hyperopia slider, the boxes of the far-point distances, the
    // accommodation panels) are passed over; the display modes come in the order they
    // stand on the screen, left to right.
    QTest::newRow("corrected eye") << false
                                   << QStringList{"rb_ohneStrahl", "rb_APstrahl", "rb_FPstrahl", "rb_Korr", "rb_Didi",
                                                  "tb_R_Myo", "rb_Myo", "rb_Hyp", "ed_ar_dpt", "rb_emm",
                                                  "ed_f_", "ed_D", "ed_S_", "ed_e"};
    // The prescription covers the refraction's controls; its boxes left to right (sph,
    // cyl, axis, Add, ΔAmax), the objects with the teacher's own, the range pages, ΔAmax's
    // slider below the picture; the principal meridians' boxes, which have no place of
    // their own in the order, last.
    QTest::newRow("ranges") << true
                            << QStringList{"rb_ohneStrahl", "rb_APstrahl", "rb_FPstrahl", "rb_Korr", "rb_Didi",
                                           "ed_sph", "ed_cyl", "ed_Achse", "ed_add", "ed_DAmax", "cb_objects",
                                           "ed_ownObject_cm", "PageControl_akkogebiete", "tb_DAmax", "ed_HS1", "ed_HS2"};
}

void TestClassroom::tabOrder()
{
    QFETCH(bool, ranges);
    QFETCH(QStringList, order);
    Window w;
    clickRadio(ranges ? w->rb_Didi : w->rb_Korr); // the corrected eye shows e and S' as well
    w->rb_ohneStrahl->SetFocus();
    QHash<QWidget *, QString> names;
    for (TControl *c : w->Controls())
        names.insert(c->widget(), c->Name);
    names.insert(w->PageControl_akkogebiete->tabs()->tabBar(), QStringLiteral("PageControl_akkogebiete"));
    QStringList visited;
    for (int i = 0; i < 30; ++i) {
        visited << names.value(QApplication::focusWidget(), QStringLiteral("?"));
        press(*w, Qt::Key_Tab);
        if (QApplication::focusWidget() == w->rb_ohneStrahl->widget())
            break;
    }
    QCOMPARE(visited, order);
}

// In the range display the prescription lies over the refraction's buttons and the AR
// box: Tab passes over them there, and reaches them again once the display ends.
void TestClassroom::tabPassesOverCoveredControls()
{
    Window w;
    clickRadio(w->rb_Myo);
    const auto tabbedTo = [&w] {
        w->rb_ohneStrahl->SetFocus();
        QSet<QWidget *> visited;
        for (int i = 0; i < 40; ++i) {
            visited.insert(QApplication::focusWidget());
            press(*w, Qt::Key_Tab);
            if (QApplication::focusWidget() == w->rb_ohneStrahl->widget())
                break;
        }
        return visited;
    };
    const QList<TControl *> covered{w->rb_Myo, w->rb_Hyp, w->ed_ar_dpt};
    clickRadio(w->rb_Didi);
    QSet<QWidget *> visited = tabbedTo();
    QVERIFY(visited.contains(w->ed_sph->widget())); // the prescription's boxes are reached
    for (TControl *c : covered)
        QVERIFY2(!visited.contains(c->widget()), qPrintable(c->Name));
    clickRadio(w->rb_Korr);
    visited = tabbedTo();
    for (TControl *c : covered)
        QVERIFY2(visited.contains(c->widget()), qPrintable(c->Name));
}

// Everything by keys alone: a refraction, a typed far point, the vertex
// distance applied with F5, the ranges, a page of them and the ΔAmax slider.
void TestClassroom::keyboardAlone()
{
    Window w;
    QVERIFY(tabTo(*w, w->rb_Myo));
    press(*w, Qt::Key_Space);
    QVERIFY(w->rb_Myo->Checked());

    QVERIFY(tabTo(*w, w->tb_R_Myo));
    press(*w, Qt::Key_Right);
    press(*w, Qt::Key_Right);
    QCOMPARE(w->tb_R_Myo->Position(), 3);

    // Space starts an entry in a box as a click does; Enter applies it.
    QVERIFY(tabTo(*w, w->ed_ar_dpt));
    press(*w, Qt::Key_Space);
    QCOMPARE(w->ed_ar_dpt->Text(), QStringLiteral("0,00"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-3"));
    press(*w, Qt::Key_Return);
    QCOMPARE(w->ed_D->Text(), QStringLiteral("62,74"));

    QVERIFY(tabTo(*w, w->rb_Korr));
    press(*w, Qt::Key_Space);
    QVERIFY(w->rb_Korr->Checked());
    QVERIFY(tabTo(*w, w->ed_e));
    press(*w, Qt::Key_Space);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    const QString before = w->ed_S_->Text();
    press(*w, Qt::Key_F5); // the update button, skipped by Tab
    QCOMPARE(w->ed_S_->Text(), QStringLiteral("-3,13"));
    QVERIFY(w->ed_S_->Text() != before);
    QCOMPARE(QApplication::focusWidget(), w->ed_e->widget()); // the focus stays where it was

    QVERIFY(tabTo(*w, w->rb_Didi));
    press(*w, Qt::Key_Space);
    QVERIFY(w->Panel_Didi2->Visible());
    QVERIFY(tabTo(*w, w->PageControl_akkogebiete));
    press(*w, Qt::Key_Right);
    QCOMPARE(w->PageControl_akkogebiete->ActivePageIndex(), 1);
    QVERIFY(w->ist_sc_gezeichnet);
    QVERIFY(tabTo(*w, w->tb_DAmax));
    press(*w, Qt::Key_Right);
    QCOMPARE(w->ed_DAmax->Text(), QStringLiteral("1,25"));
}

// "Beschreibung des Falls …" in the picture's menu shows the title and note of the
// example opened last once more, after its message was closed: in a window of its own
// that waits for nothing, beside the drawing rather than over it, reached and closed by
// keys, named for assistive technology.
void TestClassroom::caseDescriptionFromTheMenu()
{
    Window w;
    const QString entryText = QStringLiteral("Beschreibung des Falls …");
    QAction *entry = menuEntry(w->PictureMenu().Menu(), entryText);
    QVERIFY(entry);
    QVERIFY(!entry->isEnabled()); // no case opened: nothing to describe
    w.messages.texts.clear();
    w->Cases().OpenExample(2);
    const QString title = QStringLiteral("Korrigierte Myopie, e = 12 mm");
    QCOMPARE(w.messages.texts.size(), 1);
    QVERIFY(w.messages.texts.first().startsWith(title + QStringLiteral("\n\nEin myopes Auge")));
    QVERIFY(entry->isEnabled());

    chooseFromPictureMenuByKeys(*w, entryText);
    QDialog *description = w->CaseDescription().Window();
    QVERIFY(description);
    QTRY_VERIFY(description->isVisible());
    QVERIFY(!description->isModal());
    QCOMPARE(description->windowModality(), Qt::NonModal);
    QCOMPARE(description->windowTitle(), QStringLiteral("Beschreibung des Falls"));
    auto *text = description->findChild<QTextBrowser *>();
    QVERIFY(text);
    // Its title and note as the message had them (a paragraph each).
    const QString described = QString(w.messages.texts.first()).replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    QCOMPARE(text->toPlainText(), described);
    QCOMPARE(text->accessibleName(), QStringLiteral("Beschreibung des Falls: ") + title);
    QVERIFY(text->accessibleDescription().startsWith(QStringLiteral("Ein myopes Auge mit AR = −5 dpt")));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(text)); // the arrow keys scroll it
    // It leaves the drawing in view.
    QWidget *surface = w->Image_Auge->widget();
    const QRect canvas(surface->mapToGlobal(QPoint(0, 0)), surface->size());
    QVERIFY2(!description->frameGeometry().intersects(canvas),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(description->x()).arg(description->y())
                            .arg(description->width()).arg(description->height())));
    const QRect screen = w->widget()->screen()->availableGeometry();
    if (screen.right() - w->widget()->frameGeometry().right() >= description->frameGeometry().width())
        QVERIFY(description->frameGeometry().left() > w->widget()->frameGeometry().right()); // beside the window

    // The window goes on taking input while the description stays open: e = 40 typed.
    w->widget()->activateWindow();
    typeInto(w->ed_e, QStringLiteral("40"));
    pressEnter(w->ed_e);
    QCOMPARE(w->ed_e->Text(), QStringLiteral("40,0"));
    QVERIFY(description->isVisible());
    QCOMPARE(text->toPlainText(), described);

    // Escape closes it; the entry brings it back where it was left.
    description->activateWindow();
    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(!description->isVisible());
    description->move(description->pos() + QPoint(0, 10));
    const QPoint moved = description->pos();
    w->CaseDescription().Show();
    QVERIFY(description->isVisible());
    QVERIFY(!description->frameGeometry().intersects(canvas) || description->pos() == moved);
    description->close();
}

// The description is that of the case opened last and follows the language; a case
// without title and note has none to show.
void TestClassroom::caseDescriptionFollowsTheOpenedCase()
{
    QTemporaryDir dir;
    Window w;
    w->Cases().OpenExample(5);
    w->CaseDescription().Show();
    QDialog *description = w->CaseDescription().Window();
    QVERIFY(description && description->isVisible());
    auto *text = description->findChild<QTextBrowser *>();
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("Presbyopie mit Lesebrille\n")));

    // In English the entry, the window and the example's texts are English.
    w->PictureMenu().SetLanguage(Language::English);
    const QString entry = menuEntry(w->PictureMenu().Menu(), QStringLiteral("Case description …")) ? QStringLiteral("found")
                                                                                                       : QString();
    const QString windowTitle = description->windowTitle(), shown = text->toPlainText();
    const QString close = description->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->text();
    w->PictureMenu().SetLanguage(Language::German);
    QCOMPARE(entry, QStringLiteral("found"));
    QCOMPARE(windowTitle, QStringLiteral("Case description"));
    QVERIFY2(shown.startsWith(QStringLiteral("Presbyopia with reading glasses\n")), qPrintable(shown));
    QCOMPARE(close, QStringLiteral("Close"));
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("Presbyopie mit Lesebrille\n")));

    // A case file with a title and a note: its own texts, as written.
    const QString path = dir.filePath(QStringLiteral("fall.lumetra"));
    QVERIFY(w->Cases().SaveCaseTo(path, QStringLiteral("Fall <b>A</b>"), QStringLiteral("Zeile 1\nZeile 2")));
    QVERIFY(w->Cases().OpenCaseFrom(path));
    QCOMPARE(text->toPlainText(), QStringLiteral("Fall <b>A</b>\nZeile 1\nZeile 2"));

    // A case without either: nothing to show, the window goes and the entry is off.
    QVERIFY(w->Cases().SaveCaseTo(path, QString(), QString()));
    QVERIFY(w->Cases().OpenCaseFrom(path));
    QVERIFY(!description->isVisible());
    QVERIFY(!menuEntry(w->PictureMenu().Menu(), QStringLiteral("Beschreibung des Falls …"))->isEnabled());
    w->CaseDescription().Show();
    QVERIFY(!description->isVisible());
}

QTEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
