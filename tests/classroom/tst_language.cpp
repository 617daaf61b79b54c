// SPDX-License-Identifier: GPL-3.0-or-later
// Lumetra in English and in German: the language chosen at start, every text
// of the English window, numbers with a decimal point, captions that fit in
// both languages, and the switch while the window is open.

#include "test_support.h"

#include "classroom/help.h"
#include "classroom/picture_export.h"
#include "classroom/picture_menu.h"
#include "toolkit/language.h"
#include "model/case_file.h"

#include <QAccessible>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBrowser>
#include <QToolTip>

using namespace lumetra;

using namespace toolkit;

namespace {
// Words and letters of the German texts that no English text has.
const QRegularExpression &germanWords()
{
    static const QRegularExpression re(QStringLiteral(
        "[äöüÄÖÜß]|\\b(von|bis|und|der|die|das|des|mit|ohne|Auge|Auges|dpt|Grad|Brille|Anzeige|Fernpunkt\\w*|"
        "Strahlen|Hilfe|Bild|Fenster|Datei|Taste|Sprache|Verordnung|Gebiet\\w*|Didi\\w*|Ferne|Zwischenteil|"
        "Seite|Schieberegler|Hauptschnitt|Nahpunkt\\w*|Bestellwert\\w*|Zeichnung|Optionen|Aufruf)\\b"));
    return re;
}

// Captions that read the same in both languages: symbols, units and
// abbreviations of optometry.
const QStringList &languageNeutral()
{
    static const QStringList list = {
        "R", "o", "F'", "AR =", "aR =", "m", "cm", "mm", "e =                mm", "sph", "cyl", "Add", "Δ", "Amax",
        "1", "Emax", "_______", "a          =", "Deg.:",
        "aR =                  m", "aP =                 m", "aRcc   =               m", "aPcc   =               m",
        "aRccN   =               m", "aPccN   =               m", "aRccF   =              m",
        "aPccF   =              m", "aRccN  =             m", "aPccN  =              m", "aRccF   =               m",
        "aPccF   =               m", "aRccZ  =                m", "aPccZ  =               m",
        "aRccN  =               m", "aPccN  =               m", "aPccN   =              m",
        "\u2212\u221E", "+\u221E"};
    return list;
}

// Everything a control shows or reads out: caption, hint and accessible name.
QStringList textsOf(TControl *c)
{
    QStringList texts;
    if (auto *l = dynamic_cast<TLabel *>(c))
        texts << l->Caption();
    else if (auto *b = dynamic_cast<TButton *>(c))
        texts << b->Caption();
    else if (auto *r = dynamic_cast<TRadioButton *>(c))
        texts << r->Caption();
    else if (auto *p = dynamic_cast<TTabSheet *>(c))
        texts << p->Caption();
    texts << c->widget()->toolTip() << c->AccessibleName();
    texts.removeAll(QString());
    return texts;
}

// The entry of the picture's language menu, chosen by mouse as a user does.
void chooseLanguage(Program &f, const QString &languageName)
{
    QWidget *surface = f.Image_Auge->widget();
    const QPoint at = surface->mapTo(f.widget(), QPoint(surface->width() / 3, surface->height() / 2));
    // The pointer is where the click is: the menu opens at it, not under wherever an
    // earlier test left the pointer (over another submenu's entry, say).
    QCursor::setPos(f.widget()->mapToGlobal(at));
    QTest::mouseClick(f.widget()->windowHandle(), Qt::RightButton, {}, at);
    QMenu *menu = f.PictureMenu().Menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QMenu *languages = f.PictureMenu().LanguageMenu();
    // The pointer goes down the entries to the language, as a hand moves it (a jump
    // across the examples' submenu entry leaves that submenu to the menu's
    // judgement of where the pointer is heading), comes to rest, and its menu opens.
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        QTest::mouseMove(menu, menu->actionGeometry(a).center());
        if (a == languages->menuAction())
            break;
        QTest::qWait(20);
    }
    // If the passage opened the examples' submenu, the menu holds it open while it
    // judges the pointer heading there, and closes it when its timer runs out; whether
    // it then lights the entry under the resting pointer hangs on how far the pointer
    // came, and under Wine on a busy machine it often does not. A hand whose menu
    // has not opened moves a little on the entry, and the menu opens.
    QTRY_VERIFY(!f.PictureMenu().ExamplesMenu()->isVisible());
    QTest::mouseMove(menu, menu->actionGeometry(languages->menuAction()).center() + QPoint(4, 0));
    QTRY_VERIFY(languages->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(languages));
    QAction *entry = nullptr;
    for (QAction *a : languages->actions())
        if (a->text() == languageName)
            entry = a;
    QVERIFY2(entry, qPrintable(languageName));
    QTest::mouseClick(languages, Qt::LeftButton, {}, languages->actionGeometry(entry).center());
    QTRY_VERIFY(!menu->isVisible());
}

// What the user sees of the window, and what the program holds.
struct Seen {
    QMap<QString, QString> boxTexts; // with a decimal point
    QMap<QString, double> values;
    QMap<QString, bool> visible;
    QMap<QString, bool> checked;
    QMap<QString, int> positions;
    QMap<QString, QRect> places; // of every control but the labels, which fit their captions
    int page = -1;
    QImage image; // without the distance scale

    explicit Seen(TFormDidi &f)
    {
        for (TControl *c : f.Controls()) {
            visible[c->Name] = c->Visible();
            // Labels and radio buttons grow to the right to hold their captions.
            const QRect g = c->widget()->geometry();
            if (dynamic_cast<TRadioButton *>(c))
                places[c->Name] = QRect(g.topLeft(), QSize(0, g.height()));
            else if (!dynamic_cast<TLabel *>(c))
                places[c->Name] = g;
            if (auto *b = dynamic_cast<TNumberBox *>(c)) {
                boxTexts[c->Name] = QString(b->Text()).replace(QLatin1Char(','), QLatin1Char('.'));
                values[c->Name] = b->Value();
            } else if (auto *r = dynamic_cast<TRadioButton *>(c)) {
                checked[c->Name] = r->Checked();
            } else if (auto *t = dynamic_cast<TTrackBar *>(c)) {
                positions[c->Name] = t->Position();
            }
        }
        page = f.PageControl_akkogebiete->ActivePageIndex();
        // The distance scale's labels write the decimal separator of the
        // language; the rest of the picture is the same in both.
        image = pictureWithoutDistanceScale(f);
    }
};

void compareSeen(const Seen &a, const Seen &b)
{
    QCOMPARE(a.boxTexts, b.boxTexts);
    QCOMPARE(a.values, b.values);
    QCOMPARE(a.visible, b.visible);
    QCOMPARE(a.checked, b.checked);
    QCOMPARE(a.positions, b.positions);
    QCOMPARE(a.places, b.places);
    QCOMPARE(a.page, b.page);
    QVERIFY(a.image == b.image);
}

// A few actions of each kind, the same in any language: a number with a comma
// and one with a point, sliders, modes, a page.
enum class Actions { MyopiaRays, CorrectedHyperopia, Trifocals, NearComfort };

void perform(TFormDidi &f, Actions actions)
{
    switch (actions) {
    case Actions::MyopiaRays:
        clickRadio(f.rb_Myo);
        slideTo(f.tb_R_Myo, 8);
        clickRadio(f.rb_FPstrahl);
        clickRadio(f.rb_APstrahl);
        break;
    case Actions::CorrectedHyperopia:
        clickRadio(f.rb_Hyp);
        slideTo(f.tb_R_Hyp, 12);
        clickRadio(f.rb_Korr);
        typeInto(f.ed_e, QStringLiteral("16"));
        pressEnter(f.ed_e);
        typeInto(f.ed_ar_dpt, QStringLiteral("3,5"));
        clickButton(f.btn_ok);
        break;
    case Actions::Trifocals:
        clickRadio(f.rb_Didi);
        typeInto(f.ed_sph, QStringLiteral("-1.75"));
        pressEnter(f.ed_sph);
        typeInto(f.ed_add, QStringLiteral("2,25"));
        pressEnter(f.ed_add);
        clickTab(f.PageControl_akkogebiete, 5);
        pressKeyOn(f.tb_DAmax, Qt::Key_Right);
        break;
    case Actions::NearComfort:
        clickRadio(f.rb_Didi);
        typeInto(f.ed_cyl, QStringLiteral("-1,5"));
        pressEnter(f.ed_cyl);
        typeInto(f.ed_add, QStringLiteral("2"));
        pressEnter(f.ed_add);
        clickTab(f.PageControl_akkogebiete, 7);
        typeInto(f.ed_aEmax_deg, QStringLiteral("-1.5"));
        pressEnter(f.ed_aEmax_deg);
        clickButton(f.btn_nahkomfortglas);
        break;
    }
}
} // namespace

Q_DECLARE_METATYPE(Actions)
Q_DECLARE_METATYPE(Language)

class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { UseLanguage(Language::German); }
    void languageChosenAtStart_data();
    void languageChosenAtStart();
    void englishWindowShowsNoGermanText();
    void germanQtTextsWhereTheProgramShowsThem();
    void englishMessagesAndHelp();
    void englishNumbersShowAPoint_data();
    void englishNumbersShowAPoint();
    void sameActionsSamePicture_data();
    void sameActionsSamePicture();
    void switchingKeepsEverything_data();
    void switchingKeepsEverything();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void helpExamplesAreWhatTheWindowShows_data();
    void helpExamplesAreWhatTheWindowShows();
    void oneTermForTheRanges_data();
    void oneTermForTheRanges();
};

void TestLanguage::languageChosenAtStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");
    QTest::newRow("German desktop") << QStringList{} << QStringList{"de-DE", "en"} << Language::German;
    QTest::newRow("Swiss German desktop") << QStringList{} << QStringList{"de-CH"} << Language::German;
    QTest::newRow("plain de") << QStringList{} << QStringList{"de"} << Language::German;
    QTest::newRow("English desktop") << QStringList{} << QStringList{"en-US", "de-DE"} << Language::English;
    QTest::newRow("French desktop") << QStringList{} << QStringList{"fr-FR"} << Language::English;
    QTest::newRow("Danish is not German") << QStringList{} << QStringList{"da-DK"} << Language::English;
    QTest::newRow("nothing known") << QStringList{} << QStringList{} << Language::English;
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << QStringList{} << Language::English;
    QTest::newRow("--lang de") << QStringList{"--lang", "de"} << QStringList{} << Language::German;
    QTest::newRow("--lang=en") << QStringList{"--lang=en"} << QStringList{} << Language::English;
    QTest::newRow("-lang de among Qt's options") << QStringList{"-platform", "offscreen", "-lang", "de"}
                                                 << QStringList{} << Language::German;
}

void TestLanguage::languageChosenAtStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    if (arguments.isEmpty()) {
        QCOMPARE(LanguageFromUiLanguages(uiLanguages), expected);
        return;
    }
    // The option wins over the desktop's language, whichever that is.
    std::vector<QByteArray> storage{"lumetra"};
    for (const QString &a : arguments)
        storage.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : storage)
        argv.push_back(a.data());
    QCOMPARE(ChooseLanguage(int(argv.size()), argv.data()), expected);
}

// In German, Qt's own texts in what the program shows are German too: a number box's
// menu, the keys named in menus, the buttons and labels of the save dialog.
void TestLanguage::germanQtTextsWhereTheProgramShowsThem()
{
    UseLanguage(Language::German);
    Window w;
    auto *box = qobject_cast<QLineEdit *>(w->ed_ar_dpt->widget()->focusProxy() ? w->ed_ar_dpt->widget()->focusProxy()
                                                                               : w->ed_ar_dpt->widget());
    QVERIFY(box);
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList entries;
    for (QAction *a : menu->actions())
        entries << a->text();
    QVERIFY2(entries.join(QLatin1Char('|')).contains(QStringLiteral("&Rückgängig")), qPrintable(entries.join(QLatin1Char('|'))));
    QVERIFY2(entries.join(QLatin1Char('|')).contains(QStringLiteral("&Kopieren")), qPrintable(entries.join(QLatin1Char('|'))));
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_C).toString(QKeySequence::NativeText), QStringLiteral("Strg+C"));
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Suchen in:"));
}

// Every caption, hint and accessible name of the English window is English:
// none has a German word, and one that reads as in German is a symbol or unit.
void TestLanguage::englishWindowShowsNoGermanText()
{
    Window german;
    UseLanguage(Language::English);
    Window w;
    int checked = 0;
    for (TControl *c : w->Controls()) {
        const QStringList texts = textsOf(c);
        for (const QString &t : texts) {
            QVERIFY2(!germanWords().match(t).hasMatch(), qPrintable(c->Name + QStringLiteral(": ") + t));
            ++checked;
        }
        const QStringList before = textsOf(german->FindControl(c->Name));
        if (!texts.isEmpty() && !before.isEmpty() && texts.first() == before.first())
            QVERIFY2(languageNeutral().contains(texts.first()),
                     qPrintable(c->Name + QStringLiteral(" reads as in German: ") + texts.first()));
    }
    QVERIFY(checked > 250);
    QCOMPARE(w->rb_APstrahl->Caption(), QStringLiteral("Rays parallel to the axis"));
    QCOMPARE(w->PageControl_akkogebiete->tabs()->tabText(7), QStringLiteral("  Degressive  "));
    QCOMPARE(w->ed_D->AccessibleName(), QStringLiteral("Power of the eye F in dioptres"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w->PageControl_akkogebiete->tabs()->tabBar())
                 ->child(2)->text(QAccessible::Name),
             QStringLiteral("with distance correction (c.c.)"));
    // The menu of the picture, and the file name it offers.
    for (QAction *a : w->PictureMenu().Menu()->actions())
        QVERIFY2(!germanWords().match(a->text()).hasMatch(), qPrintable(a->text()));
    QVERIFY(w->PictureMenu().Menu()->actions().size() >= 9);
    clickRadio(w->rb_Myo);
    clickRadio(w->rb_FPstrahl);
    QCOMPARE(w->Pictures().SuggestedFileName(), QStringLiteral("Myopia-Far-point-rays.png"));
    QCOMPARE(w->Pictures().SuggestedFigureFileName(), QStringLiteral("Myopia-Far-point-rays-Figure.png"));
}

void TestLanguage::englishMessagesAndHelp()
{
    UseLanguage(Language::English);
    Window w;
    QCOMPARE(w.messages.texts,
             QStringList{QStringLiteral("Window size: %1 X %2").arg(w->OuterWidth()).arg(w->OuterHeight())});
    QCOMPARE(w->OuterHeight(), 850);
    // A box's message: a myopic far-point distance must be negative.
    clickRadio(w->rb_Myo);
    typeInto(w->ed_arM_m, QStringLiteral("2"));
    pressEnter(w->ed_arM_m);
    QCOMPARE(w.messages.texts.last(), QStringLiteral("The far-point distance must be negative (myopia)."));
    clickRadio(w->rb_Hyp);
    typeInto(w->ed_arH_cm, QStringLiteral("-20"));
    pressEnter(w->ed_arH_cm);
    QCOMPARE(w.messages.texts.last(), QStringLiteral("The far-point distance must be positive (hyperopia)."));

    QTest::keyClick(w->widget(), Qt::Key_F1);
    QDialog *help = w->Help().Window();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
    QCOMPARE(help->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->text(), QStringLiteral("Close"));
    const QString text = help->findChild<QTextBrowser *>()->toPlainText();
    QVERIFY2(!germanWords().match(text).hasMatch(), qPrintable(germanWords().match(text).captured()));
    for (TRadioButton *mode : {w->rb_ohneStrahl, w->rb_APstrahl, w->rb_FPstrahl, w->rb_Korr, w->rb_Didi})
        QVERIFY2(text.contains(mode->Caption()), qPrintable(mode->Caption()));
    for (const char *part : {"Limits of the model", "F = 59.74 D − AR", "f' = 1.336 / F",
                             "S' = 1 / (aR + e + 1.5 mm)", "AP = AR − ΔAmax", "in steps of 0.25 D"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
}

void TestLanguage::englishNumbersShowAPoint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ar");
    QTest::addColumn<QString>("metres");
    QTest::addColumn<QString>("power");
    QTest::newRow("point") << "-2.5" << "-2.50" << "-0.400" << "62.24";
    QTest::newRow("comma") << "-2,5" << "-2.50" << "-0.400" << "62.24";
    QTest::newRow("whole") << "-4" << "-4.00" << "-0.250" << "63.74";
}

void TestLanguage::englishNumbersShowAPoint()
{
    QFETCH(QString, typed);
    QFETCH(QString, ar);
    QFETCH(QString, metres);
    QFETCH(QString, power);
    UseLanguage(Language::English);
    Window w;
    QCOMPARE(w->ed_D->Text(), QStringLiteral("59.74"));
    QCOMPARE(w->ed_f_->Text(), QStringLiteral("22.36"));
    typeInto(w->ed_ar_dpt, typed);
    pressEnter(w->ed_ar_dpt);
    QCOMPARE(w->ed_ar_dpt->Text(), ar);
    QCOMPARE(w->ed_arM_m->Text(), metres);
    QCOMPARE(w->ed_D->Text(), power);
    QCOMPARE(QAccessible::queryAccessibleInterface(w->ed_D->widget())->text(QAccessible::Value), power);
}

void TestLanguage::sameActionsSamePicture_data()
{
    QTest::addColumn<Actions>("actions");
    QTest::newRow("myopia with rays") << Actions::MyopiaRays;
    QTest::newRow("corrected hyperopia") << Actions::CorrectedHyperopia;
    QTest::newRow("trifocals") << Actions::Trifocals;
    QTest::newRow("near-comfort lens") << Actions::NearComfort;
}

// The same actions in the German and in the English window give the same
// picture pixel for pixel, the same values and the same controls shown.
void TestLanguage::sameActionsSamePicture()
{
    QFETCH(Actions, actions);
    const QImage pristine = picture(*Window());
    Window german;
    perform(*german, actions);
    const Seen inGerman(*german);
    QVERIFY(inGerman.image != pristine);
    german.form.reset();

    UseLanguage(Language::English);
    Window english;
    perform(*english, actions);
    const Seen inEnglish(*english);
    compareSeen(inGerman, inEnglish);
    for (const QString &text : inEnglish.boxTexts)
        QVERIFY2(!text.contains(QLatin1Char(',')), qPrintable(text));
}

void TestLanguage::switchingKeepsEverything_data()
{
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<bool>("helpOpen");
    QTest::newRow("myopia with rays") << Actions::MyopiaRays << false;
    QTest::newRow("corrected hyperopia, help open") << Actions::CorrectedHyperopia << true;
    QTest::newRow("trifocals") << Actions::Trifocals << false;
    QTest::newRow("near-comfort lens, help open") << Actions::NearComfort << true;
}

// The language switched from the picture's menu: every text changes at once,
// values, mode, page and picture stay; switching back gives the German window
// exactly as it was.
void TestLanguage::switchingKeepsEverything()
{
    QFETCH(Actions, actions);
    QFETCH(bool, helpOpen);
    const QImage pristine = picture(*Window());
    Window w;
    perform(*w, actions);
    if (helpOpen) {
        w->Help().Show();
        QVERIFY(QTest::qWaitForWindowExposed(w->Help().Window()));
        w->widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w->widget()));
    }
    const Seen before(*w);
    QMap<QString, QString> germanBoxTexts;
    QMap<QString, QStringList> germanTexts;
    for (TControl *c : w->Controls()) {
        germanTexts[c->Name] = textsOf(c);
        if (auto *b = dynamic_cast<TNumberBox *>(c))
            germanBoxTexts[c->Name] = b->Text();
    }
    const int messages = w.messages.texts.size();

    chooseLanguage(*w, QStringLiteral("English"));
    QCOMPARE(CurrentLanguage(), Language::English);
    compareSeen(before, Seen(*w));
    QVERIFY(flagsMatchPicture(*w, pristine));
    QCOMPARE(w.messages.texts.size(), messages); // nothing ran that tells the user anything
    QCOMPARE(w->rb_Didi->Caption(), QStringLiteral("Ranges of clear vision"));
    QCOMPARE(w->Label1->Caption(), QStringLiteral("Prescription"));
    QCOMPARE(w->ed_D->AccessibleName(), QStringLiteral("Power of the eye F in dioptres"));
    QCOMPARE(w->PictureMenu().LanguageMenu()->title(), QStringLiteral("Language: Deutsch / English"));
    for (TControl *c : w->Controls())
        for (const QString &t : textsOf(c))
            QVERIFY2(!germanWords().match(t).hasMatch(), qPrintable(c->Name + QStringLiteral(": ") + t));
    if (helpOpen) {
        QDialog *help = w->Help().Window();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
        QVERIFY(help->findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("Limits of the model")));
        QTest::qWait(50); // Qt's own news of the language change reaches the window later
        QCOMPARE(help->findChild<QDialogButtonBox *>()->buttons().first()->text(), QStringLiteral("Close"));
    }

    // And back: the German window as it was, every text and number.
    chooseLanguage(*w, QStringLiteral("Deutsch"));
    QCOMPARE(CurrentLanguage(), Language::German);
    compareSeen(before, Seen(*w));
    for (TControl *c : w->Controls()) {
        QCOMPARE(textsOf(c), germanTexts[c->Name]);
        if (auto *b = dynamic_cast<TNumberBox *>(c))
            QCOMPARE(b->Text(), germanBoxTexts[c->Name]);
    }
    QCOMPARE(w->PictureMenu().LanguageMenu()->title(), QStringLiteral("Sprache: Deutsch / English"));
    if (helpOpen) {
        QDialog *help = w->Help().Window();
        QTest::qWait(50);
        QCOMPARE(help->windowTitle(), QStringLiteral("Hilfe"));
        QCOMPARE(help->findChild<QDialogButtonBox *>()->buttons().first()->text(), QStringLiteral("Schließen"));
    }
    QVERIFY(flagsMatchPicture(*w, pristine));
}

void TestLanguage::captionsFitTheirControls_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("German") << Language::German;
    QTest::newRow("English") << Language::English;
}

// In the window font, every caption fits its control: a radio button or a
// button holds its text, the tabs fit their bar, a wrapped caption its box; a
// caption on one line stays inside its panel and clear of the boxes and of the
// other captions on its row, the boxes in its gaps included.
void TestLanguage::captionsFitTheirControls()
{
    QFETCH(Language, language);
    UseLanguage(language);
    Window w;
    QCOMPARE(w->rb_emm->widget()->font().family(), WindowFontFamily());

    for (TControl *c : w->Controls()) {
        const QString what = c->Name;
        QWidget *widget = c->widget();
        const QFontMetrics fm(widget->font());
        if (dynamic_cast<TRadioButton *>(c)) {
            // It holds its caption, inside its panel and clear of the controls beside it.
            QVERIFY2(widget->sizeHint().width() <= widget->width(), qPrintable(what));
            QVERIFY2(widget->geometry().right() < widget->parentWidget()->width(), qPrintable(what));
            for (TControl *other : c->Parent()->Children())
                if (other != c && (dynamic_cast<TRadioButton *>(other) || dynamic_cast<TNumberBox *>(other)
                                   || dynamic_cast<TButton *>(other) || dynamic_cast<TTrackBar *>(other)))
                    QVERIFY2(!widget->geometry().intersects(other->widget()->geometry()),
                             qPrintable(what + QStringLiteral(" runs into ") + other->Name));
        } else if (auto *b = dynamic_cast<TButton *>(c)) {
            const int need = fm.horizontalAdvance(b->Caption()) + 2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin);
            QVERIFY2(need <= widget->width(), qPrintable(what + QStringLiteral(" needs %1, has %2").arg(need).arg(widget->width())));
        }
    }

    clickRadio(w->rb_Didi); // the range panel shows
    QTabWidget *tabs = w->PageControl_akkogebiete->tabs();
    for (int i = 0; i < w->PageControl_akkogebiete->PageCount(); ++i)
        w->PageControl_akkogebiete->Pages(i)->SetTabVisible(true);
    // The bar needs room for every tab at its full text; the page control has it.
    QTabBar *bar = tabs->tabBar();
    QTRY_VERIFY(bar->tabRect(tabs->count() - 1).width() > 50); // the bar is laid out again
    QVERIFY2(bar->sizeHint().width() <= tabs->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(bar->sizeHint().width()).arg(tabs->width())));
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY2(bar->tabRect(i).width() > QFontMetrics(bar->font()).horizontalAdvance(tabs->tabText(i)),
                 qPrintable(tabs->tabText(i) + QStringLiteral(": %1 for %2").arg(bar->tabRect(i).width())
                            .arg(QFontMetrics(bar->font()).horizontalAdvance(tabs->tabText(i)))));

    // The text of each label on one line, in its parent's coordinates.
    struct Text {
        TLabel *label;
        QRect rect;
    };
    QList<Text> texts;
    QStringList intoBoxes; // every caption that runs into a box, all named at once
    for (TControl *c : w->Controls()) {
        auto *label = dynamic_cast<TLabel *>(c);
        // The infinity signs stand under their boxes by design, in either language.
        if (!label || label->Caption().trimmed().isEmpty() || c->Name.startsWith(QLatin1String("lab_unendlich")))
            continue;
        auto *ql = static_cast<QLabel *>(label->widget());
        const QFontMetrics fm(ql->font());
        if (ql->wordWrap()) {
            const QRect need = fm.boundingRect(QRect(0, 0, ql->width(), 100000), Qt::TextWordWrap, label->Caption());
            QVERIFY2(need.height() <= ql->height(), qPrintable(c->Name));
            continue;
        }
        const auto pieces = label->pieces();
        QList<QPair<int, int>> spans; // in the label
        if (pieces.empty()) {
            int x = 0;
            const int natural = fm.horizontalAdvance(label->Caption());
            if (ql->alignment() & Qt::AlignRight)
                x = ql->width() - natural;
            else if (ql->alignment() & Qt::AlignHCenter)
                x = (ql->width() - natural) / 2;
            spans.append({x, x + natural});
        } else {
            for (const TLabel::Piece &p : pieces)
                spans.append({p.x, p.x + fm.horizontalAdvance(p.text)});
        }
        const QRect g = ql->geometry();
        // A page not shown yet has not been given its size: it has the page control's.
        const int room = dynamic_cast<TTabSheet *>(c->Parent()) ? tabs->width() - 4 : ql->parentWidget()->width();
        for (const auto &[from, to] : spans) {
            const QRect rect(g.left() + from, g.top(), to - from, fm.height());
            QVERIFY2(rect.left() >= 0 && rect.right() < room,
                     qPrintable(c->Name + QStringLiteral(" leaves its panel: %1 > %2").arg(rect.right()).arg(room)));
            // Clear of the boxes of its row: the one in a gap as much as the others, in
            // either language ("aR =" must not touch the value after it).
            for (TControl *other : c->Parent()->Children())
                if (dynamic_cast<TNumberBox *>(other) && other->widget()->geometry().intersects(rect))
                    intoBoxes << c->Name + QStringLiteral(" runs into ") + other->Name + QStringLiteral(": ")
                                     + label->Caption() + QStringLiteral(" text %1..%2, box %3..%4").arg(rect.left()).arg(rect.right()).arg(other->widget()->geometry().left()).arg(other->widget()->geometry().right());
            texts.append({label, rect});
        }
    }
    QVERIFY2(intoBoxes.isEmpty(), qPrintable(intoBoxes.join(QLatin1Char('\n'))));
    for (const Text &a : texts)
        for (const Text &b : texts)
            // (The formula of the degression stacks its symbols on purpose.)
            if (a.label != b.label && a.label->Parent() == b.label->Parent() && a.rect.intersects(b.rect)
                && !(languageNeutral().contains(a.label->Caption()) && languageNeutral().contains(b.label->Caption())))
                QFAIL(qPrintable(a.label->Name + QStringLiteral(" runs into ") + b.label->Name + QStringLiteral(": ")
                                 + a.label->Caption() + QStringLiteral(" / ") + b.label->Caption()));
}

void TestLanguage::helpExamplesAreWhatTheWindowShows_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("unit");
    QTest::newRow("German") << Language::German << QStringLiteral(" dpt");
    QTest::newRow("English") << Language::English << QStringLiteral(" D");
}

// The help's worked examples of the model's simplifications quote what the window
// shows: S' of an ocular refraction of −8 dpt at e = 12 mm (the lens e + 1.5 mm in
// front of H), and the far point of sph −8 on the page s. c. (a refraction at H).
void TestLanguage::helpExamplesAreWhatTheWindowShows()
{
    QFETCH(Language, language);
    QFETCH(QString, unit);
    UseLanguage(language);
    Window w;
    const auto asInText = [](QString number) { return number.replace(QLatin1Char('-'), QChar(0x2212)); };

    clickRadio(w->rb_Myo);
    typeInto(w->ed_ar_dpt, QStringLiteral("-8"));
    pressEnter(w->ed_ar_dpt);
    clickRadio(w->rb_Korr);
    typeInto(w->ed_e, QStringLiteral("12"));
    pressEnter(w->ed_e);
    QVERIFY(w->ed_S_->Visible());
    const QString lens = asInText(w->ed_S_->Text()) + unit;

    clickRadio(w->rb_Didi);
    typeInto(w->ed_sph, QStringLiteral("-8"));
    pressEnter(w->ed_sph);
    clickTab(w->PageControl_akkogebiete, 1);
    QVERIFY(w->ed_arHS1->Visible());
    const QString farPoint = asInText(w->ed_arHS1->Text()) + QStringLiteral(" m");

    QTest::keyClick(w->widget(), Qt::Key_F1);
    QDialog *help = w->Help().Window();
    QVERIFY(help);
    const QString text = help->findChild<QTextBrowser *>()->toPlainText();
    QVERIFY2(text.contains(lens), qPrintable(lens));
    QVERIFY2(text.contains(farPoint), qPrintable(farPoint));
    // The figures themselves: a thin lens 13.5 mm in front of H, a far point at H.
    const QString decimal = DecimalSeparatorOf(language);
    QCOMPARE(lens, QString(QStringLiteral("−8") + decimal + QStringLiteral("97") + unit));
    QCOMPARE(farPoint, QString(QStringLiteral("−0") + decimal + QStringLiteral("125 m")));
}

QTEST_MAIN(TestLanguage)
// One term for the ranges of clear vision in the help and the exercises; the window's
// own captions keep their names ("Didi-Gebiete", "Didi-Gebiet", "Akkommodationsgebiete"),
// which the help names once, where it explains the display.
void TestLanguage::oneTermForTheRanges_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("otherNames");
    QTest::newRow("German") << false << QStringLiteral("Bereich deutlichen Sehens")
                            << QStringList{QStringLiteral("scharfen Sehens"), QStringLiteral("Akkommodationsbereich")};
    QTest::newRow("English") << true << QStringLiteral("range of clear vision")
                             << QStringList{QStringLiteral("range of accommodation"), QStringLiteral("ranges of accommodation"),
                                                            QStringLiteral("sharp vision")};
}

void TestLanguage::oneTermForTheRanges()
{
    QFETCH(bool, english);
    QFETCH(QString, term);
    QFETCH(QStringList, otherNames);
    UseLanguage(english ? Language::English : Language::German);
    Window w;
    QTest::keyClick(w->widget(), Qt::Key_F1);
    QDialog *help = w->Help().Window();
    QVERIFY(help);
    const QString text = help->findChild<QTextBrowser *>()->toPlainText();
    const QString kind = lumetra::cases::taskKindWord(3);
    QCOMPARE(kind.toLower(), term.toLower());
    for (const QString &other : otherNames) {
        QVERIFY2(!text.contains(other, Qt::CaseInsensitive), qPrintable(other));
        QVERIFY2(!kind.contains(other, Qt::CaseInsensitive), qPrintable(other));
    }
    const QString plural = english ? QStringLiteral("ranges of clear vision") : QStringLiteral("Bereiche deutlichen Sehens");
    QVERIFY(text.count(plural) >= 5);
    // The window's other names, once, where the display is explained.
    if (!english) {
        QCOMPARE(text.count(QStringLiteral("Akkommodationsgebiet")), 1);
        QCOMPARE(text.count(QStringLiteral("Didi-Gebiet ")) + text.count(QStringLiteral("Didi-Gebiet,")), 1);
    }
    help->close();
}

#include "tst_language.moc"
