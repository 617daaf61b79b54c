// SPDX-License-Identifier: GPL-3.0-or-later
// "Arbeitsblatt drucken …" in the exercises window: a menu of the set's three
// documents — the worksheet with the tasks alone, the short answers, the worked
// solutions — each printed to a PDF file of its own (the printer set up as a test
// does, without the dialog), then read back as a teacher reads it: its pages, the
// text on each page and its pictures, in German and in English. No figure on the
// worksheet shows an answer. The main window stays as it was.

#include "classroom/exercises_launcher.h"
#include "classroom/picture_export.h"
#include "exercises/exercises_window.h"
#include "window/figure.h"
#include "toolkit/language.h"
#include "exercises/worksheet.h"
#include "window/window_case.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumetra;

using namespace lumetra::exercises;
using namespace toolkit;
using lumetra::cases::Case;
using lumetra::cases::RangePage;

namespace {

constexpr int kSet = 4711;

// What poppler's tools read from a PDF.
struct PdfText {
    QStringList pages; // the text of each page, its white space run together
    int images = 0;
};

// Ligatures read as their letters ("ﬁ" as "fi"), as a reader reads them.
QString runTogether(QString text)
{
    text = text.normalized(QString::NormalizationForm_KC);
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

std::optional<PdfText> readPdf(const QString &path)
{
    const QByteArray info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info));
    if (!pages.hasMatch())
        return std::nullopt;
    PdfText text;
    for (int p = 1; p <= pages.captured(1).toInt(); ++p)
        text.pages << runTogether(QString::fromUtf8(run(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(p),
                                          QStringLiteral("-l"), QString::number(p), path, QStringLiteral("-")})));
    // One line an image after the two heading lines.
    const QByteArray list = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    text.images = std::max<qsizetype>(0, list.count('\n') - 2);
    return text;
}

// The pages that hold `text` (0 the first).
QList<int> pagesWith(const PdfText &pdf, const QString &text)
{
    QList<int> found;
    for (int p = 0; p < pdf.pages.size(); ++p)
        if (pdf.pages[p].contains(runTogether(text)))
            found << p;
    return found;
}

QString withoutMnemonic(QString text)
{
    return text.remove(u'&');
}

// The button a user sees with the caption "Arbeitsblatt drucken …" (in the language in use).
QPushButton *worksheetButton(ExercisesWindow &ex)
{
    const QString caption = withoutMnemonic(QCoreApplication::translate("Exercises", "Arbeitsblatt &drucken …"));
    for (QPushButton *b : ex.findChildren<QPushButton *>())
        if (b->isVisible() && withoutMnemonic(b->text()) == caption)
            return b;
    return nullptr;
}

// What the main window shows: the picture and the text of every box and caption.
struct MainWindowLook {
    QImage canvas;
    QStringList texts;
    bool operator==(const MainWindowLook &) const = default;
};

MainWindowLook lookOf(const TFormDidi &form)
{
    MainWindowLook look{form.Image_Auge->Canvas().image(), {}};
    for (auto it = form.Controls().cbegin(); it != form.Controls().cend(); ++it) {
        if (auto *box = dynamic_cast<TNumberBox *>(it.value()))
            look.texts << it.key() + QLatin1Char('=') + box->Text() + (box->Visible() ? "" : " hidden");
        else if (auto *label = dynamic_cast<TLabel *>(it.value()))
            look.texts << it.key() + QLatin1Char('=') + (label->Visible() ? label->Caption() : "hidden");
    }
    look.texts.sort();
    return look;
}


// The pictures of a PDF in their order, as pdfimages writes them out.
QList<QImage> imagesOf(const QString &path)
{
    QTemporaryDir dir;
    run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), path, dir.filePath(QStringLiteral("figure"))});
    QList<QImage> images;
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("figure-*.png")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        images << QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32);
    return images;
}

// What a teacher reads in the menu, in both languages.
struct Entries {
    QString sheet, shortAnswers, worked;
};
Entries entriesIn(Language language)
{
    if (language == Language::English)
        return {QStringLiteral("Worksheet"), QStringLiteral("Answers (short)"), QStringLiteral("Worked solutions")};
    return {QStringLiteral("Arbeitsblatt"), QStringLiteral("Lösungen (kurz)"), QStringLiteral("Lösungen (ausführlich)")};
}

// The letter underlined in a caption ("Lösungen (&kurz)": k).
QChar mnemonicOf(const QString &caption)
{
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

Qt::Key keyOf(QChar letter)
{
    return Qt::Key(Qt::Key_A + (letter.unicode() - u'a'));
}

// The button opened as a user opens it: a click, or Alt and its underlined letter.
QMenu *openWorksheetMenu(ExercisesWindow &ex, bool byKeyboard)
{
    QPushButton *button = worksheetButton(ex);
    if (!button)
        return nullptr;
    if (byKeyboard) {
        // The keys go to the exercises window once it is the active one, as a user's do.
        ex.activateWindow();
        if (!QTest::qWaitFor([&ex] { return QApplication::activeWindow() == &ex; }, 2000))
            return nullptr;
        QTest::keyClick(&ex, keyOf(mnemonicOf(button->text())), Qt::AltModifier);
        // The button shows itself pressed a moment before it clicks.
        [[maybe_unused]] const bool popped = QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 2000);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QAction *entryOf(QMenu &menu, const QString &caption)
{
    for (QAction *a : menu.actions())
        if (withoutMnemonic(a->text()) == caption)
            return a;
    return nullptr;
}

// The entry `caption` of the menu chosen: clicked, or its underlined letter typed.
bool choose(ExercisesWindow &ex, const QString &caption, bool byKeyboard)
{
    QMenu *menu = openWorksheetMenu(ex, byKeyboard);
    QAction *entry = menu ? entryOf(*menu, caption) : nullptr;
    if (!entry)
        return false;
    const QPointer<QMenu> shown(menu); // it goes once closed
    if (byKeyboard)
        QTest::keyClick(menu, keyOf(mnemonicOf(entry->text())));
    else
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    return !shown || !shown->isVisible();
}

// A window with the exercises open at `set` whose printer writes a PDF.
struct PrintingWindow {
    Window w;
    QString pdf;
    QPageLayout layout;
    int printed = 0;
    explicit PrintingWindow(int set, const QString &path, unsigned kinds = 0) : pdf(path)
    {
        w->Exercises().Show(set, kinds);
        w->Pictures().SetUpPrinter = [this](QPrinter &printer) {
            ++printed;
            layout = printer.pageLayout();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
    }
    ExercisesWindow &ex() { return *w->Exercises().Window(); }
};

// The text of task `index` (0 the first) on a page of short answers: from its
// label ("Aufgabe 3") to the next task's.
QString segmentOf(const QString &text, int index)
{
    const QString label = QCoreApplication::translate("Worksheet", "Aufgabe %1") + QLatin1Char(' ');
    const qsizetype from = text.indexOf(label.arg(index + 1));
    if (from < 0)
        return QString();
    const qsizetype to = text.indexOf(label.arg(index + 2), from);
    return text.mid(from, to < 0 ? -1 : to - from);
}

// The figure a freshly shown window gives in `c`.
QImage figureOf(TFormDidi &form, const Case &c)
{
    lumetra::cases::applyCase(form, c);
    return figureImage(form).convertToFormat(QImage::Format_RGB32);
}

QList<RangePage> spectaclePages()
{
    return {RangePage::DistanceCorrection, RangePage::ReadingGlasses, RangePage::Bifocal,
            RangePage::Trifocal,           RangePage::Progressive,    RangePage::Degressive};
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup() { UseLanguage(Language::German); }
    void menuOffersTheThreeDocuments_data();
    void menuOffersTheThreeDocuments();
    void worksheetHasTheTasksAlone_data();
    void worksheetHasTheTasksAlone();
    void shortAnswersHaveEveryResult_data();
    void shortAnswersHaveEveryResult();
    void workedSolutionsHaveEveryStep_data();
    void workedSolutionsHaveEveryStep();
    void noFigureOnTheWorksheetGivesTheAnswer_data();
    void noFigureOnTheWorksheetGivesTheAnswer();
    void figuresAreThoseOfTheWindow_data();
    void figuresAreThoseOfTheWindow();
    void printerThatFailsOrIsCancelled_data();
    void printerThatFailsOrIsCancelled();
    void rangeFiguresOnPaper_data();
    void rangeFiguresOnPaper();
    void pdfForTheBrowser_data();
    void pdfForTheBrowser();
};

void TestWorksheet::initTestCase()
{
#ifdef Q_OS_WIN
    QSKIP("The printed PDF is read by poppler's tools of the build machine");
#endif
    for (const char *tool : {"pdfinfo", "pdftotext", "pdfimages"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 "poppler-utils is missing: tools/deps.sh installs it");
}

void TestWorksheet::menuOffersTheThreeDocuments_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("German, clicked") << Language::German << false;
    QTest::newRow("German, Alt+D") << Language::German << true;
    QTest::newRow("English, clicked") << Language::English << false;
    QTest::newRow("English, Alt+P") << Language::English << true;
}

// "Arbeitsblatt drucken …" opens a menu of three entries, each with a letter of
// its own to type, the first one active, so that Enter takes it; Escape closes the
// menu and nothing is printed.
void TestWorksheet::menuOffersTheThreeDocuments()
{
    QFETCH(Language, language);
    QFETCH(bool, byKeyboard);
    UseLanguage(language);
    QTemporaryDir dir;
    PrintingWindow p(kSet, dir.filePath(QStringLiteral("sheet.pdf")));
    QMenu *menu = openWorksheetMenu(p.ex(), byKeyboard);
    QVERIFY2(menu, "no menu opened");
    QVERIFY(menu->isVisible());
    const Entries e = entriesIn(language);
    QStringList captions;
    QSet<QChar> letters;
    for (QAction *a : menu->actions()) {
        captions << withoutMnemonic(a->text());
        letters << mnemonicOf(a->text());
    }
    QCOMPARE(captions, (QStringList{e.sheet, e.shortAnswers, e.worked}));
    QCOMPARE(letters.size(), 3);
    QVERIFY(!letters.contains(QChar()));
    QCOMPARE(menu->activeAction(), menu->actions().value(0));
    QVERIFY(!menu->accessibleName().isEmpty());
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
    QCOMPARE(p.printed, 0);
    QVERIFY(!QFile::exists(p.pdf));
}

void TestWorksheet::worksheetHasTheTasksAlone_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("pageOf"); // "Seite %1 von %2"
    QTest::addColumn<QString>("solutionsWord");
    QTest::addColumn<TaskKinds>("kinds");
    QTest::addColumn<QString>("kindsLine"); // below the heading of a set of some kinds
    for (const int set : {kSet, kFirstTaskSet, 2024, kLastTaskSet}) {
        QTest::addRow("German, set %d", set) << set << Language::German
                                             << QStringLiteral("Arbeitsblatt – Aufgabenblatt %1").arg(set)
                                             << QStringLiteral("Seite %1 von %2") << QStringLiteral("Lösung")
                                             << kAllTaskKinds << QString();
        QTest::addRow("English, set %d", set) << set << Language::English
                                              << QStringLiteral("Worksheet – task set %1").arg(set)
                                              << QStringLiteral("Page %1 of %2") << QStringLiteral("Solution")
                                              << kAllTaskKinds << QString();
    }
    const TaskKinds rangesAndSpectacles = 1u << int(TaskKind::ClearRange) | 1u << int(TaskKind::SpectacleChoice);
    QTest::addRow("German, set %d of two kinds", kSet)
        << kSet << Language::German << QStringLiteral("Arbeitsblatt – Aufgabenblatt %1").arg(kSet)
        << QStringLiteral("Seite %1 von %2") << QStringLiteral("Lösung") << rangesAndSpectacles
        << QStringLiteral("Nur diese Aufgabenarten: Bereich deutlichen Sehens, Welche Brille?");
    QTest::addRow("English, set %d of two kinds", kSet)
        << kSet << Language::English << QStringLiteral("Worksheet – task set %1").arg(kSet)
        << QStringLiteral("Page %1 of %2") << QStringLiteral("Solution") << rangesAndSpectacles
        << QStringLiteral("Only these kinds of task: Range of clear vision, Which spectacles?");
}

// "Arbeitsblatt" prints the set on portrait A4 pages: the heading, every task's
// question in order with the lines to fill in, a picture for every task with a
// situation, each page with its footer; and no solution at all: no line of any
// worked solution, no result, not the word. The main window keeps its picture and
// its boxes.
void TestWorksheet::worksheetHasTheTasksAlone()
{
    QFETCH(int, set);
    QFETCH(Language, language);
    QFETCH(QString, heading);
    QFETCH(QString, pageOf);
    QFETCH(QString, solutionsWord);
    QFETCH(TaskKinds, kinds);
    QFETCH(QString, kindsLine);
    UseLanguage(language);
    QTemporaryDir dir;
    PrintingWindow p(set, dir.filePath(QStringLiteral("sheet.pdf")), kinds);
    clickRadio(p.w->rb_Myo);
    clickRadio(static_cast<TRadioButton *>(p.w->FindControl(QStringLiteral("rb_FPstrahl"))));
    const std::vector<Task> tasks = p.ex().Tasks();
    QCOMPARE(int(tasks.size()), kTasksPerSet);
    const MainWindowLook before = lookOf(*p.w);
    const qsizetype messages = p.w.messages.texts.size();

    QVERIFY(choose(p.ex(), entriesIn(language).sheet, false));
    QCOMPARE(p.printed, 1);
    QCOMPARE(p.w.messages.texts.size(), messages);
    QCOMPARE(p.layout.orientation(), QPageLayout::Portrait);
    QCOMPARE(p.layout.pageSize().id(), QPageSize::A4);

    const std::optional<PdfText> read = readPdf(p.pdf);
    QVERIFY2(read, "the printed file is no PDF");
    const PdfText &sheet = *read;
    const int pages = int(sheet.pages.size());
    QVERIFY2(sheet.pages[0].startsWith(heading), qPrintable(sheet.pages[0].left(200)));
    // The tasks are those of the set's kinds, and a set of some kinds says which.
    QCOMPARE(tasks.size(), taskSet(set, kinds).size());
    for (std::size_t i = 0; i < tasks.size(); ++i)
        QCOMPARE(question(tasks[i], u','), question(taskSet(set, kinds)[i], u','));
    if (kindsLine.isEmpty())
        QVERIFY2(!sheet.pages[0].contains(QLatin1String("Aufgabenarten")) && !sheet.pages[0].contains(QLatin1String("kinds of task")),
                 qPrintable(sheet.pages[0].left(300)));
    else
        QVERIFY2(sheet.pages[0].simplified().contains(kindsLine), qPrintable(sheet.pages[0].left(300)));
    const QChar separator = DecimalSeparatorOf(language);
    int lastQuestionPage = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const QList<int> on = pagesWith(sheet, question(tasks[i], separator));
        QVERIFY2(on.size() == 1, qPrintable(QStringLiteral("task %1: %2").arg(i + 1).arg(question(tasks[i], separator))));
        QVERIFY2(on[0] >= lastQuestionPage, "the tasks follow their order");
        lastQuestionPage = on[0];
        // The line to fill in, named as the exercises window names it ("bis =", "to =").
        for (const NumberAnswer &a : tasks[i].answers) {
            const QString symbol = QCoreApplication::translate("Exercises", a.symbol) + QStringLiteral(" =");
            QVERIFY2(sheet.pages[on[0]].contains(symbol), qPrintable(symbol));
        }
    }
    const QString all = sheet.pages.join(QLatin1Char(' '));
    QVERIFY2(!all.contains(solutionsWord), qPrintable(solutionsWord));
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        for (const QString &line : solution(tasks[i], separator))
            QVERIFY2(pagesWith(sheet, line).isEmpty(), qPrintable(QStringLiteral("task %1 gives away: %2").arg(i + 1).arg(line)));
        for (const NumberAnswer &a : tasks[i].answers) {
            const QString result = QStringLiteral("%1 = %2 %3").arg(QCoreApplication::translate("Exercises", a.symbol),
                                                                  formatNumber(a.exact, a.decimals, separator), unitName(a.unit));
            QVERIFY2(!all.contains(result), qPrintable(result));
        }
    }
    for (int page = 0; page < pages; ++page) {
        QVERIFY2(sheet.pages[page].endsWith(pageOf.arg(page + 1).arg(pages)), qPrintable(sheet.pages[page].right(80)));
        QVERIFY(sheet.pages[page].right(120).contains(heading)); // the footer names the document
    }
    const int pictures = int(std::count_if(tasks.begin(), tasks.end(), [](const Task &t) { return t.situation.has_value(); }));
    QVERIFY(pictures > 0);
    QCOMPARE(sheet.images, pictures);

    QVERIFY(lookOf(*p.w) == before);
}

void TestWorksheet::shortAnswersHaveEveryResult_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<QString>("heading");
    for (const int set : {kSet, kFirstTaskSet, 2024, kLastTaskSet}) {
        QTest::addRow("German, set %d", set) << set << Language::German << (set == kSet)
                                             << QStringLiteral("Lösungen (kurz) – Aufgabenblatt %1").arg(set);
        QTest::addRow("English, set %d", set) << set << Language::English << (set == kLastTaskSet)
                                              << QStringLiteral("Answers (short) – task set %1").arg(set);
    }
}

// "Lösungen (kurz)" prints each task's number with its results as the task
// computes them — the numbers with the decimals asked and their units, which the
// exercises take as right, or exactly the spectacles that work — and nothing of
// the working: no formula, no figure.
void TestWorksheet::shortAnswersHaveEveryResult()
{
    QFETCH(int, set);
    QFETCH(Language, language);
    QFETCH(bool, byKeyboard);
    QFETCH(QString, heading);
    UseLanguage(language);
    QTemporaryDir dir;
    PrintingWindow p(set, dir.filePath(QStringLiteral("answers.pdf")));
    const std::vector<Task> tasks = p.ex().Tasks();
    QVERIFY(choose(p.ex(), entriesIn(language).shortAnswers, byKeyboard));
    QCOMPARE(p.printed, 1);
    const std::optional<PdfText> read = readPdf(p.pdf);
    QVERIFY2(read, "the printed file is no PDF");
    QCOMPARE(read->pages.size(), 1); // ten short answers fit a page
    const QString text = read->pages[0];
    QVERIFY2(text.startsWith(heading), qPrintable(text.left(200)));
    QCOMPARE(read->images, 0);
    const QChar separator = DecimalSeparatorOf(language);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const Task &t = tasks[i];
        const QString segment = segmentOf(text, int(i));
        QVERIFY2(!segment.isEmpty(), qPrintable(QStringLiteral("task %1 missing: %2").arg(i + 1).arg(text)));
        for (const NumberAnswer &a : t.answers) {
            const QString symbol = QCoreApplication::translate("Exercises", a.symbol);
            const QRegularExpressionMatch m =
                QRegularExpression(QRegularExpression::escape(symbol + QStringLiteral(" = ")) + QStringLiteral("(\\S+) (\\S+)"))
                    .match(segment);
            QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("task %1, %2: %3").arg(i + 1).arg(symbol, segment)));
            QCOMPARE(m.captured(1), formatNumber(a.exact, a.decimals, separator));
            QCOMPARE(checkAnswer(a, m.captured(1)), Verdict::Right);
            QCOMPARE(m.captured(2).remove(QRegularExpression(QStringLiteral("[,;]$"))), unitName(a.unit));
        }
        if (t.kind == TaskKind::SpectacleChoice) {
            std::vector<Spectacles> named;
            for (const Spectacles s : kSpectacleChoices)
                if (segment.contains(spectaclesName(s)))
                    named.push_back(s);
            QVERIFY2(checkChoices(t, named), qPrintable(QStringLiteral("task %1: %2").arg(i + 1).arg(segment)));
        } else {
            QVERIFY(!t.answers.empty());
        }
        // The working stays in the worked solutions: only a line that is a result itself may appear.
        QStringList results;
        for (const NumberAnswer &a : t.answers)
            results << QStringLiteral("%1 = %2 %3").arg(QCoreApplication::translate("Exercises", a.symbol),
                                                       formatNumber(a.exact, a.decimals, separator), unitName(a.unit));
        for (const QString &line : solution(t, separator))
            if (!results.contains(line) && line != results.join(QStringLiteral(", ")))
                QVERIFY2(!text.contains(runTogether(line)), qPrintable(QStringLiteral("task %1: %2").arg(i + 1).arg(line)));
    }
}

void TestWorksheet::workedSolutionsHaveEveryStep_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("pageOf");
    for (const int set : {kSet, 2024}) {
        QTest::addRow("German, set %d", set) << set << Language::German
                                             << QStringLiteral("Lösungen (ausführlich) – Aufgabenblatt %1").arg(set)
                                             << QStringLiteral("Seite %1 von %2");
        QTest::addRow("English, set %d", set) << set << Language::English
                                              << QStringLiteral("Worked solutions – task set %1").arg(set)
                                              << QStringLiteral("Page %1 of %2");
    }
}

// "Lösungen (ausführlich)" prints every task's worked solution, line by line and in
// the tasks' order, with the figure that shows its answer: the window's figure of
// the task's situation.
void TestWorksheet::workedSolutionsHaveEveryStep()
{
    QFETCH(int, set);
    QFETCH(Language, language);
    QFETCH(QString, heading);
    QFETCH(QString, pageOf);
    UseLanguage(language);
    QTemporaryDir dir;
    PrintingWindow p(set, dir.filePath(QStringLiteral("worked.pdf")));
    const std::vector<Task> tasks = p.ex().Tasks();
    QVERIFY(choose(p.ex(), entriesIn(language).worked, false));
    QCOMPARE(p.printed, 1);
    const std::optional<PdfText> read = readPdf(p.pdf);
    QVERIFY2(read, "the printed file is no PDF");
    const PdfText &worked = *read;
    QVERIFY2(worked.pages[0].startsWith(heading), qPrintable(worked.pages[0].left(200)));
    const QChar separator = DecimalSeparatorOf(language);
    int lastPage = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        for (const QString &line : solution(tasks[i], separator)) {
            const QList<int> on = pagesWith(worked, line);
            QVERIFY2(!on.isEmpty(), qPrintable(QStringLiteral("task %1: %2").arg(i + 1).arg(line)));
            QVERIFY2(on.last() >= lastPage, qPrintable(line));
            lastPage = std::max(lastPage, on.first());
        }
    for (int page = 0; page < worked.pages.size(); ++page)
        QVERIFY2(worked.pages[page].endsWith(pageOf.arg(page + 1).arg(worked.pages.size())),
                 qPrintable(worked.pages[page].right(80)));

    const QList<QImage> images = imagesOf(p.pdf);
    QList<QImage> answering;
    Window shown;
    for (const Task &t : tasks)
        if (t.situation)
            answering << figureOf(*shown, *t.situation);
    QCOMPARE(images.size(), answering.size());
    for (qsizetype k = 0; k < images.size(); ++k)
        QVERIFY2(images[k] == answering[k], qPrintable(QStringLiteral("figure %1").arg(k + 1)));
}

void TestWorksheet::noFigureOnTheWorksheetGivesTheAnswer_data()
{
    QTest::addColumn<int>("set");
    for (const int set : {kFirstTaskSet, 7, kSet, 2024, 31337, kLastTaskSet})
        QTest::addRow("set %d", set) << set;
}

// The figures of the worksheet as printed: a "which spectacles" task shows no
// spectacles' range — its figure is none of the spectacle pages of its situation,
// nor the figure that printed before (the first spectacles that work). A task that
// asks for the far point, a range or ΔAmax does not show the figure of its answer
// either; a task whose figure holds only its givens (the lens and far point given)
// keeps it.
void TestWorksheet::noFigureOnTheWorksheetGivesTheAnswer()
{
    QFETCH(int, set);
    QTemporaryDir dir;
    PrintingWindow p(set, dir.filePath(QStringLiteral("sheet.pdf")));
    const std::vector<Task> tasks = p.ex().Tasks();
    QVERIFY(choose(p.ex(), entriesIn(Language::German).sheet, false));
    const QList<QImage> images = imagesOf(p.pdf);
    const int pictures = int(std::count_if(tasks.begin(), tasks.end(), [](const Task &t) { return t.situation.has_value(); }));
    QCOMPARE(images.size(), pictures);

    Window shown;
    qsizetype k = 0;
    int choices = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const Task &t = tasks[i];
        if (!t.situation)
            continue;
        const QImage &printed = images[k++];
        const QImage answer = figureOf(*shown, *t.situation);
        QCOMPARE(printed.width(), answer.width()); // the range display is taller: its scale and legend
        const QString which = QStringLiteral("task %1 (%2)").arg(i + 1).arg(kindName(t.kind));
        switch (t.kind) {
        case TaskKind::LensPower:
        case TaskKind::FarPointRefraction:
            QVERIFY2(printed == answer, qPrintable(which));
            break;
        case TaskKind::SpectacleChoice:
            ++choices;
            for (const RangePage page : spectaclePages()) {
                Case c = *t.situation;
                c.rangePage = page;
                QVERIFY2(printed != figureOf(*shown, c), qPrintable(which + QStringLiteral(", page %1").arg(int(page))));
            }
            [[fallthrough]];
        case TaskKind::FarPointDistance:
        case TaskKind::ClearRange:
        case TaskKind::AgeAmplitude:
            QVERIFY2(printed != answer, qPrintable(which));
            break;
        }
    }
    QCOMPARE(choices, 2);
}

void TestWorksheet::figuresAreThoseOfTheWindow_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<WorksheetDocument>("document");
    for (const int set : {kFirstTaskSet, kSet, kLastTaskSet}) {
        QTest::addRow("set %d, worksheet", set) << set << WorksheetDocument::Tasks;
        QTest::addRow("set %d, worked solutions", set) << set << WorksheetDocument::WorkedSolutions;
        QTest::addRow("set %d, short answers", set) << set << WorksheetDocument::ShortAnswers;
    }
}

// The pictures come from one hidden window brought to each task's situation in
// turn (on the worksheet the situation of its question): each is the figure a
// fresh window, shown, gives in that situation. The short answers have none.
void TestWorksheet::figuresAreThoseOfTheWindow()
{
    QFETCH(int, set);
    QFETCH(WorksheetDocument, document);
    const std::vector<Task> tasks = taskSet(set);
    const std::vector<QImage> figures = worksheetFigures(tasks, document);
    QCOMPARE(figures.size(), tasks.size());
    int ofRanges = 0, withObjects = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const std::optional<Case> situation =
            document == WorksheetDocument::Tasks ? questionSituation(tasks[i]) : tasks[i].situation;
        QCOMPARE(situation.has_value(), tasks[i].situation.has_value());
        QCOMPARE(figures[i].isNull(), document == WorksheetDocument::ShortAnswers || !situation);
        if (figures[i].isNull())
            continue;
        Window shown;
        lumetra::cases::applyCase(*shown, *situation);
        QVERIFY2(figureImage(*shown) == figures[i], qPrintable(QStringLiteral("task %1").arg(i + 1)));
        // A figure of the range display carries the distance scale: without it
        // the figure would be another.
        if (shown->ist_Didi_an) {
            ++ofRanges;
            shown->eraseDistanceScale();
            QVERIFY2(figureImage(*shown) != figures[i], qPrintable(QStringLiteral("task %1").arg(i + 1)));
        }
        // A task that names an object (which spectacles?) shows the everyday
        // objects over the bars, in question and solution alike.
        QCOMPARE(shown->own.objectMarksDrawn, tasks[i].kind == TaskKind::SpectacleChoice);
        if (shown->own.objectMarksDrawn) {
            ++withObjects;
            const QImage withoutScale = figureImage(*shown);
            shown->eraseObjectMarks();
            QVERIFY2(figureImage(*shown) != withoutScale, qPrintable(QStringLiteral("task %1").arg(i + 1)));
        }
    }
    if (document != WorksheetDocument::ShortAnswers) {
        QVERIFY(ofRanges > 0);
        QCOMPARE(withObjects > 0, std::any_of(tasks.begin(), tasks.end(), [](const Task &t) {
                     return t.kind == TaskKind::SpectacleChoice;
                 }));
    }
}

namespace {
// The vertical resolution at which each picture of a PDF is printed, in its order.
QList<double> imageResolutions(const QString &pdf)
{
    QList<double> ppi;
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].simplified().split(QLatin1Char(' '));
        if (columns.size() > 13 && columns[2] == QLatin1String("image"))
            ppi << columns[13].toDouble();
    }
    return ppi;
}

bool isInk(QRgb p)
{
    return qGray(p) < 80;
}

bool isColoured(QRgb p)
{
    return qAbs(qRed(p) - qGreen(p)) > 40 || qAbs(qGreen(p) - qBlue(p)) > 40 || qAbs(qRed(p) - qBlue(p)) > 40;
}

// The height in pixels of the tallest character of the distance scale's labels in
// a figure of the ranges: of the connected pieces of ink below the axis and the
// bars, left of the eye (whose lines are the first to run down more than 30 rows
// there), the tallest that is no tick (a tick is a line one pixel wide).
int scaleLabelHeight(const QImage &figure, int drawingRows)
{
    int axis = 0, most = 0;
    for (int y = 0; y < drawingRows; ++y) {
        int n = 0;
        for (int x = 0; x < figure.width(); ++x)
            n += isInk(figure.pixel(x, y));
        if (n > most)
            most = n, axis = y;
    }
    int top = axis + 12;
    for (int y = 0; y < drawingRows; ++y)
        for (int x = 0; x < figure.width() / 2; ++x)
            if (isColoured(figure.pixel(x, y)))
                top = std::max(top, y + 2);
    int leftOfTheEye = figure.width();
    for (int x = 0; x < figure.width() && leftOfTheEye == figure.width(); ++x) {
        int run = 0;
        for (int y = top; y < drawingRows && run <= 30; ++y)
            run = isInk(figure.pixel(x, y)) ? run + 1 : 0;
        if (run > 30)
            leftOfTheEye = x;
    }
    QList<QList<bool>> seen(figure.height(), QList<bool>(leftOfTheEye, false));
    int tallest = 0;
    for (int y0 = top; y0 < figure.height(); ++y0)
        for (int x0 = 0; x0 < leftOfTheEye; ++x0) {
            if (seen[y0][x0] || !isInk(figure.pixel(x0, y0)))
                continue;
            QRect piece;
            QList<QPoint> todo{{x0, y0}};
            seen[y0][x0] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                piece |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() >= 0 && q.x() < leftOfTheEye && q.y() >= top && q.y() < figure.height()
                        && !seen[q.y()][q.x()] && isInk(figure.pixel(q))) {
                        seen[q.y()][q.x()] = true;
                        todo << q;
                    }
                }
            }
            if (piece.width() >= 3)
                tallest = std::max(tallest, piece.height());
        }
    return tallest;
}
} // namespace

// On the printed worksheet and worked solutions each figure of the ranges reads on
// paper: the distance scale's labels stand at least 2 mm high (their pixels and
// the resolution the PDF prints the picture at), and a figure with bars names
// their colours under the drawing, in pieces of the bars' own colours.
void TestWorksheet::rangeFiguresOnPaper_data()
{
    QTest::addColumn<WorksheetDocument>("document");
    QTest::newRow("worksheet") << WorksheetDocument::Tasks;
    QTest::newRow("worked solutions") << WorksheetDocument::WorkedSolutions;
}

void TestWorksheet::rangeFiguresOnPaper()
{
    QFETCH(WorksheetDocument, document);
    constexpr int kSetWithEveryKind = 4711;
    QTemporaryDir dir;
    PrintingWindow p(kSetWithEveryKind, dir.filePath(QStringLiteral("sheet.pdf")));
    const std::vector<Task> tasks = p.ex().Tasks();
    const Entries entries = entriesIn(Language::German);
    QVERIFY(choose(p.ex(), document == WorksheetDocument::Tasks ? entries.sheet : entries.worked, false));
    const QList<QImage> images = imagesOf(p.pdf);
    const QList<double> ppi = imageResolutions(p.pdf);
    QCOMPARE(ppi.size(), images.size());
    const int drawingRows = figureBounds(*p.w).height();
    int k = 0, ofRanges = 0, withBars = 0;
    for (const Task &t : tasks) {
        const std::optional<Case> situation = document == WorksheetDocument::Tasks ? questionSituation(t) : t.situation;
        if (!situation)
            continue;
        const QImage &figure = images.at(k);
        const double ppiOfFigure = ppi.at(k++);
        if (situation->displayMode != lumetra::cases::DisplayMode::Ranges)
            continue;
        ++ofRanges;
        const double height_mm = scaleLabelHeight(figure, drawingRows) * 25.4 / ppiOfFigure;
        QVERIFY2(height_mm >= 2.0, qPrintable(QStringLiteral("figure %1: labels %2 mm high").arg(k).arg(height_mm)));
        QVERIFY2(height_mm < 4.0, qPrintable(QStringLiteral("figure %1: labels %2 mm high").arg(k).arg(height_mm)));
        // The colours of the bars on the drawing and of the legend below it.
        const auto colours = [&](int from, int to) {
            QHash<QRgb, int> count;
            for (int y = from; y < to; ++y)
                for (int x = 0; x < figure.width(); ++x)
                    if (isColoured(figure.pixel(x, y)))
                        ++count[figure.pixel(x, y)];
            QSet<QRgb> many;
            for (auto it = count.cbegin(); it != count.cend(); ++it)
                if (it.value() >= 200)
                    many.insert(it.key());
            return many;
        };
        const QSet<QRgb> bars = colours(0, drawingRows), legend = colours(drawingRows, figure.height());
        QCOMPARE(legend.isEmpty(), bars.isEmpty());
        QVERIFY2(bars.contains(legend), qPrintable(QStringLiteral("figure %1").arg(k)));
        withBars += !bars.isEmpty();
    }
    QCOMPARE(k, images.size());
    QVERIFY(ofRanges > 0);
    QCOMPARE(withBars > 0, document == WorksheetDocument::WorkedSolutions);
}

void TestWorksheet::printerThatFailsOrIsCancelled_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("printer fails") << true << QStringLiteral("missing/folder")
                                   << QStringList{QStringLiteral("Der Drucker ließ sich nicht ansprechen.")};
    QTest::newRow("cancelled") << false << QString() << QStringList{};
}

// A printer that cannot be reached is named in a message; a cancelled print
// prints nothing and says nothing.
void TestWorksheet::printerThatFailsOrIsCancelled()
{
    QFETCH(bool, accepted);
    QFETCH(QString, folder);
    QFETCH(QStringList, messages);
    Window w;
    w->Exercises().Show(kSet);
    QTemporaryDir dir;
    const QString pdf = QDir(dir.filePath(folder)).filePath(QStringLiteral("arbeitsblatt.pdf"));
    int asked = 0;
    w->Pictures().SetUpPrinter = [&](QPrinter &printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return accepted;
    };
    w.messages.texts.clear();
    QVERIFY(choose(*w->Exercises().Window(), entriesIn(Language::German).shortAnswers, false));
    QCOMPARE(asked, 1);
    QCOMPARE(w.messages.texts, messages);
    QVERIFY(!QFile::exists(pdf));
}

void TestWorksheet::pdfForTheBrowser_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<WorksheetDocument>("document");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Arbeitsblatt") << Language::German << WorksheetDocument::Tasks
                                  << QStringLiteral("Arbeitsblatt-4711.pdf") << QStringLiteral("Arbeitsblatt – Aufgabenblatt 4711");
    QTest::newRow("Lösungen (kurz)") << Language::German << WorksheetDocument::ShortAnswers
                                     << QStringLiteral("Loesungen-4711.pdf") << QStringLiteral("Lösungen (kurz) – Aufgabenblatt 4711");
    QTest::newRow("Lösungen (ausführlich)") << Language::German << WorksheetDocument::WorkedSolutions
                                            << QStringLiteral("Loesungen-ausfuehrlich-4711.pdf")
                                            << QStringLiteral("Lösungen (ausführlich) – Aufgabenblatt 4711");
    QTest::newRow("Worksheet") << Language::English << WorksheetDocument::Tasks << QStringLiteral("Worksheet-4711.pdf")
                               << QStringLiteral("Worksheet – task set 4711");
    QTest::newRow("Answers (short)") << Language::English << WorksheetDocument::ShortAnswers
                                     << QStringLiteral("Answers-4711.pdf") << QStringLiteral("Answers (short) – task set 4711");
    QTest::newRow("Worked solutions") << Language::English << WorksheetDocument::WorkedSolutions
                                      << QStringLiteral("Worked-solutions-4711.pdf")
                                      << QStringLiteral("Worked solutions – task set 4711");
}

// The browser's downloads, one a document, named in the language in use: each a
// PDF of A4 pages with its own title; the worksheet with the questions and no
// solution, the answers with the results, the worked solutions with every line.
void TestWorksheet::pdfForTheBrowser()
{
    QFETCH(Language, language);
    QFETCH(WorksheetDocument, document);
    QFETCH(QString, fileName);
    QFETCH(QString, heading);
    UseLanguage(language);
    const std::vector<Task> tasks = taskSet(kSet);
    const QByteArray bytes = worksheetPdf(kSet, tasks, document);
    QVERIFY(bytes.startsWith("%PDF"));
    QCOMPARE(worksheetFileName(kSet, document), fileName);
    QTemporaryDir dir;
    const QString path = dir.filePath(worksheetFileName(kSet, document));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const std::optional<PdfText> pdf = readPdf(path);
    QVERIFY(pdf);
    QVERIFY2(pdf->pages[0].startsWith(heading), qPrintable(pdf->pages[0].left(100)));
    const QByteArray info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info.contains("pts (A4)"));
    QVERIFY2(QRegularExpression(QStringLiteral("^Title:\\s+") + QRegularExpression::escape(heading) + u'$',
                                QRegularExpression::MultilineOption)
                 .match(QString::fromUtf8(info))
                 .hasMatch(),
             info.constData());
    const QChar separator = DecimalSeparatorOf(language);
    for (const Task &t : tasks) {
        QCOMPARE(pagesWith(*pdf, question(t, separator)).size(), document == WorksheetDocument::Tasks ? 1 : 0);
        const QStringList lines = solution(t, separator);
        QCOMPARE(pagesWith(*pdf, lines.first()).isEmpty(), document != WorksheetDocument::WorkedSolutions);
    }
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
