// SPDX-License-Identifier: GPL-3.0-or-later
// "Arbeitsblatt drucken …" in the exercises window: the worksheet of the task set
// printed to a PDF file (the printer set up as a test does, without the dialog),
// then read back as a teacher reads it — its pages, the text on each page and
// its pictures — in German and in English. The main window stays as it was.

#include "app/classroom.h"
#include "app/exercises_window.h"
#include "app/figure.h"
#include "app/language.h"
#include "app/worksheet.h"
#include "cases/window_case.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumetra::exercises;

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

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup() { UseLanguage(Language::German); }
    void printedFromTheExercisesWindow_data();
    void printedFromTheExercisesWindow();
    void figuresAreThoseOfTheWindow_data();
    void figuresAreThoseOfTheWindow();
    void printerThatFailsOrIsCancelled_data();
    void printerThatFailsOrIsCancelled();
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

void TestWorksheet::printedFromTheExercisesWindow_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("solutions");
    QTest::addColumn<QString>("pageOf"); // "Seite %1 von %2"
    QTest::newRow("German") << Language::German << QStringLiteral("Arbeitsblatt – Aufgabenblatt 4711")
                            << QStringLiteral("Lösungen") << QStringLiteral("Seite %1 von %2");
    QTest::newRow("English") << Language::English << QStringLiteral("Worksheet – task set 4711")
                             << QStringLiteral("Solutions") << QStringLiteral("Page %1 of %2");
}

// A click on "Arbeitsblatt drucken …" prints the set on portrait A4 pages: the
// heading, every task's question and a picture for every task with a situation;
// then, beginning on a page after the last task, the solutions of every task; each
// page with its footer. The main window keeps its picture and its boxes.
void TestWorksheet::printedFromTheExercisesWindow()
{
    QFETCH(Language, language);
    QFETCH(QString, heading);
    QFETCH(QString, solutions);
    QFETCH(QString, pageOf);
    UseLanguage(language);
    Window w;
    clickRadio(w->rb_Myo);
    clickRadio(static_cast<TRadioButton *>(w->FindControl(QStringLiteral("rb_FPstrahl"))));
    w->Classroom().ShowExercises(kSet);
    ExercisesWindow *ex = w->Classroom().Exercises();
    QVERIFY(ex);
    const std::vector<Task> tasks = ex->Tasks();
    QCOMPARE(int(tasks.size()), kTasksPerSet);
    const MainWindowLook before = lookOf(*w);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("arbeitsblatt.pdf"));
    QPageLayout layout;
    w->Classroom().SetUpPrinter = [&](QPrinter &printer) {
        layout = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    QPushButton *print = worksheetButton(*ex);
    QVERIFY(print);
    const qsizetype messages = w.messages.texts.size();
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(w.messages.texts.size(), messages);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);

    const std::optional<PdfText> read = readPdf(pdf);
    QVERIFY2(read, "the printed file is no PDF");
    const PdfText &sheet = *read;
    const int pages = int(sheet.pages.size());
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QVERIFY2(sheet.pages[0].startsWith(heading), qPrintable(sheet.pages[0].left(200)));
    const QChar separator = DecimalSeparatorOf(language);
    int lastQuestionPage = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const QList<int> on = pagesWith(sheet, question(tasks[i], separator));
        QVERIFY2(on.size() == 1, qPrintable(QStringLiteral("task %1: %2").arg(i + 1).arg(question(tasks[i], separator))));
        QVERIFY2(on[0] >= lastQuestionPage, "the tasks follow their order");
        lastQuestionPage = on[0];
    }
    // The solutions: a heading on a page after the last task, then every line of each.
    const QList<int> solutionHeading = pagesWith(sheet, solutions);
    QCOMPARE(solutionHeading.size(), 1);
    QVERIFY(solutionHeading[0] > lastQuestionPage);
    for (std::size_t i = 0; i < tasks.size(); ++i)
        for (const QString &line : solution(tasks[i], separator)) {
            const QList<int> on = pagesWith(sheet, line);
            QVERIFY2(!on.isEmpty(), qPrintable(line));
            QVERIFY2(on.first() >= solutionHeading[0], qPrintable(line)); // not given away with the tasks
        }
    for (int p = 0; p < pages; ++p) {
        QVERIFY2(sheet.pages[p].endsWith(pageOf.arg(p + 1).arg(pages)), qPrintable(sheet.pages[p].right(80)));
        QVERIFY(sheet.pages[p].contains(worksheetTitle(kSet)));
    }
    const int pictures = int(std::count_if(tasks.begin(), tasks.end(), [](const Task &t) { return t.situation.has_value(); }));
    QVERIFY(pictures > 0);
    QCOMPARE(sheet.images, pictures);

    QVERIFY(lookOf(*w) == before);
}

void TestWorksheet::figuresAreThoseOfTheWindow_data()
{
    QTest::addColumn<int>("set");
    for (const int set : {kFirstTaskSet, kSet, kLastTaskSet})
        QTest::addRow("set %d", set) << set;
}

// The pictures come from one hidden window brought to each task's situation in
// turn: each is the figure a fresh window, shown, gives in that situation.
void TestWorksheet::figuresAreThoseOfTheWindow()
{
    QFETCH(int, set);
    const std::vector<Task> tasks = taskSet(set);
    const std::vector<QImage> figures = worksheetFigures(tasks);
    QCOMPARE(figures.size(), tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        QCOMPARE(figures[i].isNull(), !tasks[i].situation.has_value());
        if (!tasks[i].situation)
            continue;
        Window shown;
        lumetra::cases::applyCase(*shown, *tasks[i].situation);
        QVERIFY2(figureImage(*shown) == figures[i], qPrintable(QStringLiteral("task %1").arg(i + 1)));
    }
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
    w->Classroom().ShowExercises(kSet);
    QTemporaryDir dir;
    const QString pdf = QDir(dir.filePath(folder)).filePath(QStringLiteral("arbeitsblatt.pdf"));
    w->Classroom().SetUpPrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return accepted;
    };
    w.messages.texts.clear();
    QTest::mouseClick(worksheetButton(*w->Classroom().Exercises()), Qt::LeftButton);
    QCOMPARE(w.messages.texts, messages);
    QVERIFY(!QFile::exists(pdf));
}

// The browser's download, "Arbeitsblatt-4711.pdf": the same worksheet as a PDF of A4 pages.
void TestWorksheet::pdfForTheBrowser()
{
    const std::vector<Task> tasks = taskSet(kSet);
    const QByteArray bytes = worksheetPdf(kSet, tasks);
    QVERIFY(bytes.startsWith("%PDF"));
    QTemporaryDir dir;
    const QString path = dir.filePath(worksheetFileName(kSet));
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Arbeitsblatt-4711.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const std::optional<PdfText> sheet = readPdf(path);
    QVERIFY(sheet);
    QVERIFY(sheet->pages.size() >= 2);
    for (const Task &t : tasks)
        QCOMPARE(pagesWith(*sheet, question(t, u',')).size(), 1);
    QVERIFY(pagesWith(*sheet, QStringLiteral("Lösungen")).first() > pagesWith(*sheet, question(tasks.back(), u',')).first());
    QVERIFY(run(QStringLiteral("pdfinfo"), {path}).contains("pts (A4)"));
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
