// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/picture_menu.h"
#include "window/accessible_names.h"

#include "window/figure.h"
#include "exercises/exercises_window.h"
#include "window/form_didi.h"
#include "toolkit/language.h"
#include "model/case_file.h"
#include "model/examples.h"
#include "platform/files.h"
#include "platform/printing.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace toolkit;

namespace {
// Why a file could not be written, in the user's words; the system's own
// message follows in brackets.
QString saveFailureReason(const QSaveFile &file, qint64 bytes)
{
    if (lumetra::cases::diskTooFullFor(file.fileName(), bytes, file.error()))
        return lumetra::cases::notEnoughSpace();
    QString reason;
    switch (file.error()) {
    case QFileDevice::OpenError:
        reason = QCoreApplication::translate("Classroom", "Die Datei lässt sich dort nicht anlegen (Ordner schreibgeschützt oder nicht vorhanden).");
        break;
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        reason = QCoreApplication::translate("Classroom", "Die Datei ließ sich nicht vollständig schreiben (Datenträger voll oder schreibgeschützt?).");
        break;
    case QFileDevice::RenameError:
        reason = QCoreApplication::translate("Classroom", "Die Datei ließ sich nicht unter diesem Namen ablegen.");
        break;
    default:
        reason = QCoreApplication::translate("Classroom", "Die Datei ließ sich nicht schreiben.");
        break;
    }
    if (!file.errorString().isEmpty())
        reason += QStringLiteral(" (%1)").arg(file.errorString());
    return reason;
}
} // namespace

ClassroomTools::ClassroomTools(TFormDidi &form) : form_(form)
{
    setUpFileDialogs();

    // The keys work from the start; the picture's menu is made when it is first opened.
    const auto ctrl = [](int key) { return QKeySequence(int(Qt::CTRL) | key); };
    QAction *help = nullptr;
    menuEntries_ = {
        addAction(QT_TRANSLATE_NOOP("Classroom", "Bild kopieren"), {ctrl(Qt::Key_C)}, [this] { CopyPicture(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Fenster kopieren"), {QKeySequence(int(Qt::CTRL | Qt::SHIFT) | Qt::Key_C)},
                  [this] { CopyWindow(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Bild speichern …"), {ctrl(Qt::Key_S)}, [this] { SavePicture(); }),
        // No keys: Ctrl+Alt is AltGr on Windows, where AltGr+C types a letter on some layouts.
        addAction(QT_TRANSLATE_NOOP("Classroom", "Abbildung kopieren"), {}, [this] { CopyFigure(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Abbildung speichern …"), {}, [this] { SaveFigure(); }),
        // Switched on and off; the figures copied and saved after it carry the line.
        figureCaption_ = addAction(QT_TRANSLATE_NOOP("Classroom", "Abbildung mit Bildunterschrift"), {},
                                   [this] { SetFigureCaption(figureCaption_->isChecked()); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Drucken …"), {ctrl(Qt::Key_P)}, [this] { Print(); }),
        nullptr,
        addAction(QT_TRANSLATE_NOOP("Classroom", "Fall speichern …"), {QKeySequence(int(Qt::CTRL | Qt::SHIFT) | Qt::Key_S)},
                  [this] { SaveCase(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Fall öffnen …"), {ctrl(Qt::Key_O)}, [this] { OpenCase(); }),
        copyLink_ = addAction(QT_TRANSLATE_NOOP("Classroom", "Link kopieren"), {}, [this] { CopyLink(); }),
        // After the examples (they follow "Link kopieren"): the entries above keep their places.
        caseDescription_ = addAction(QT_TRANSLATE_NOOP("Classroom", "Beschreibung des Falls …"), {},
                                     [this] { ShowCaseDescription(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Übungen …"), {QKeySequence(Qt::Key_F9)}, [this] { ShowExercises(); }),
        nullptr,
        // Ctrl+= as well: on keyboards where "+" needs Shift, Ctrl and the "=" key zoom in.
        addAction(QT_TRANSLATE_NOOP("Classroom", "Vergrößern"), {ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal)},
                  [this] { form_.ZoomIn(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Verkleinern"), {ctrl(Qt::Key_Minus)}, [this] { form_.ZoomOut(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Ursprüngliche Größe"), {ctrl(Qt::Key_0)}, [this] { form_.ZoomReset(); }),
        nullptr,
        help = addAction(QT_TRANSLATE_NOOP("Classroom", "Hilfe"), {QKeySequence(Qt::Key_F1)}, [this] { ShowHelp(); }),
    };
    // The help comes with F1 in every window of the program, the exercises too.
    help->setShortcutContext(Qt::ApplicationShortcut);
    // Skipped by the Tab key, the update button has a key of its own.
    addAction(QT_TRANSLATE_NOOP("Classroom", "Anzeige aktualisieren"), {QKeySequence(Qt::Key_F5)},
              [this] { PressUpdateButton(); });
    // The picture's menu from the keyboard, with the keys every desktop opens a menu with.
    addAction(QT_TRANSLATE_NOOP("Classroom", "Menü des Bildes"),
              {QKeySequence(Qt::Key_Menu), QKeySequence(int(Qt::SHIFT) | Qt::Key_F10)},
              [this] { ShowPictureMenuFromKeyboard(); });
    caseDescription_->setEnabled(false); // until a case with a title or note is opened
    figureCaption_->setCheckable(true);
    Retranslate();
    setUpCaseDialogs();

    // The drawing surface takes the right mouse button for its menu; every other
    // mouse event goes on to the window beneath, as before.
    QWidget *surface = form_.Image_Auge->widget();
    surface->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    surface->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(surface, &QWidget::customContextMenuRequested, surface, [this, surface](const QPoint &at) {
        QMenu *menu = PictureMenu();
        // As large as the window's own captions at any zoom; the language menu is a
        // window of its own, which takes no font from the menu it opens from.
        menu->setFont(WindowFont(22));
        LanguageMenu()->setFont(menu->font());
        ExamplesMenu()->setFont(menu->font());
        menu->popup(surface->mapToGlobal(at));
    });

    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    lastFolder_ = QFileInfo(pictures).isDir() ? pictures : QDir::homePath();

}

ClassroomTools::~ClassroomTools()
{
    delete help_;
    delete description_;
    delete exercises_;
    delete menu_;
    for (QAction *a : actions_)
        delete a;
}

QMenu *ClassroomTools::PictureMenu()
{
    if (menu_)
        return menu_;
    menu_ = new QMenu(form_.widget());
    for (QAction *entry : menuEntries_) {
        if (!entry) {
            menu_->addSeparator();
            continue;
        }
        menu_->addAction(entry);
        // The ready examples follow the entries of cases.
        if (entry == copyLink_) {
            examplesMenu_ = menu_->addMenu(QString());
            for (int i = 0; i < int(lumetra::cases::examples().size()); ++i)
                QObject::connect(examplesMenu_->addAction(QString()), &QAction::triggered, examplesMenu_,
                                 [this, i] { OpenExample(i); });
        }
    }
    // A link needs the address of a page: only the browser has one.
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { copyLink_->setVisible(bool(PageAddress)); });
    // The language: each language is named in its own words, in either language.
    languageMenu_ = menu_->addMenu(QString());
    auto *languages = new QActionGroup(languageMenu_);
    for (const auto &[language, name] : {std::pair{Language::German, "Deutsch"}, std::pair{Language::English, "English"}}) {
        QAction *a = languageMenu_->addAction(QString::fromUtf8(name));
        a->setCheckable(true);
        a->setData(int(language));
        languages->addAction(a);
        QObject::connect(a, &QAction::triggered, a, [this, chosen = language] { SetLanguage(chosen); });
    }
    retranslateLanguageMenu();
    retranslateExamplesMenu();
    return menu_;
}

QMenu *ClassroomTools::LanguageMenu()
{
    PictureMenu();
    return languageMenu_;
}

void ClassroomTools::retranslateLanguageMenu()
{
    if (!languageMenu_)
        return;
    languageMenu_->setTitle(QCoreApplication::translate("Classroom", "Sprache: Deutsch / English"));
    for (QAction *a : languageMenu_->actions())
        a->setChecked(Language(a->data().toInt()) == CurrentLanguage());
}

QAction *ClassroomTools::addAction(const char *text, const std::vector<QKeySequence> &keys,
                                   std::function<void()> run)
{
    auto *action = new QAction(form_.widget());
    action->setProperty("sourceText", QByteArray(text));
    action->setShortcuts(QList<QKeySequence>(keys.begin(), keys.end()));
    // Ctrl+C in a number box copies the box's text: a line edit claims its own
    // editing keys before a shortcut of the window sees them.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, action, [run = std::move(run)] { run(); });
    form_.widget()->addAction(action);
    actions_.push_back(action);
    return action;
}

QString ClassroomTools::SuggestedFileName() const
{
    QString refraction;
    for (const TRadioButton *rb : {form_.rb_emm, form_.rb_Myo, form_.rb_Hyp})
        if (rb->Checked())
            refraction = rb->Caption();
    QString mode;
    for (const TRadioButton *rb :
         {form_.rb_ohneStrahl, form_.rb_APstrahl, form_.rb_FPstrahl, form_.rb_Korr, form_.rb_Didi})
        if (rb->Checked())
            mode = rb->Caption();
    // The ranges show the eye of the prescription, whatever refraction the eye view
    // had, and the spectacles of the page shown.
    QString spectacles;
    if (form_.rb_Didi->Checked()) {
        refraction = (form_.sph < 0 ? form_.rb_Myo : form_.sph > 0 ? form_.rb_Hyp : form_.rb_emm)->Caption();
        const TPageControl *pages = form_.PageControl_akkogebiete;
        if (pages->Visible() && pages->ActivePageIndex() > 0)
            spectacles = pages->Pages(pages->ActivePageIndex())->Caption().remove(QLatin1Char('.'));
    }
    QStringList parts;
    for (const QString &p : {refraction, mode, spectacles})
        if (!p.isEmpty())
            parts << p.simplified().replace(QLatin1Char(' '), QLatin1Char('-'));
    return (parts.isEmpty() ? QStringLiteral("Lumetra") : parts.join(QLatin1Char('-'))) + QStringLiteral(".png");
}

QString ClassroomTools::SuggestedFigureFileName() const
{
    return QFileInfo(SuggestedFileName()).completeBaseName() + QLatin1Char('-')
           + QCoreApplication::translate("Classroom", "Abbildung") + QStringLiteral(".png");
}

// A clipboard that takes no picture (a browser on a page that may not write one) is
// named, with `wayOut`, the way the picture goes out all the same.
static bool clipboardTakesPictures(const QString &wayOut)
{
    if (toolkit::ClipboardTakesPictures())
        return true;
    toolkit::ShowMessagePos(wayOut, -1, -1);
    return false;
}

static bool clipboardTakesPictures()
{
    return clipboardTakesPictures(QCoreApplication::translate(
        "Classroom", "Dieser Browser lässt kein Bild in die Zwischenablage.\n"
                     "„Bild speichern …“ lädt das Bild herunter."));
}

static bool clipboardTakesFigures()
{
    return clipboardTakesPictures(QCoreApplication::translate(
        "Classroom", "Dieser Browser lässt kein Bild in die Zwischenablage.\n"
                     "„Abbildung speichern …“ lädt die Abbildung herunter."));
}

void ClassroomTools::CopyPicture()
{
    if (clipboardTakesPictures())
        QGuiApplication::clipboard()->setImage(form_.Image_Auge->Canvas().image());
}

void ClassroomTools::CopyWindow()
{
    if (clipboardTakesPictures())
        QGuiApplication::clipboard()->setPixmap(form_.widget()->grab());
}

void ClassroomTools::CopyFigure()
{
    if (clipboardTakesFigures())
        QGuiApplication::clipboard()->setImage(figureImage(form_, FigureCaption()));
}

// Writes `image` as PNG through a temporary file that only a complete write renames
// to `path`; a failure is reported with `failure` ("… konnte nicht gespeichert
// werden:\n%1\n\n%2", the path and the reason).
static QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return png;
}

static bool writePng(const QString &path, const QImage &image, const QString &failure)
{
    // Encoded first, so that the size the disk must take is known.
    const QByteArray png = pngOf(image);
    QSaveFile file(path); // writes to a temporary file beside `path`
    // A full disk shows only as an error of the file: even commit() may report
    // success, so the file is flushed and asked first.
    const bool written = !png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.flush()
                         && file.error() == QFileDevice::NoError && file.commit();
    if (!written) {
        const QString reason = saveFailureReason(file, png.size());
        file.cancelWriting(); // the temporary file goes; nothing is left under `path`
        ShowMessagePos(failure.arg(QDir::toNativeSeparators(path), reason), -1, -1);
    }
    return written;
}

bool ClassroomTools::SavePictureTo(const QString &path)
{
    return writePng(path, form_.Image_Auge->Canvas().image(),
                    QCoreApplication::translate("Classroom", "Das Bild konnte nicht gespeichert werden:\n%1\n\n%2"));
}

bool ClassroomTools::SaveFigureTo(const QString &path)
{
    return writePng(path, figureImage(form_, FigureCaption()),
                    QCoreApplication::translate("Classroom", "Die Abbildung konnte nicht gespeichert werden:\n%1\n\n%2"));
}

// On the desktop where a file dialog says, in the page as a download.
void ClassroomTools::SavePicture()
{
    const QString path = platform::keepFile(
        {SuggestedFileName(), ChooseSavePath, [this](const QString &to) { return SavePictureTo(to); },
         [this] { return pngOf(form_.Image_Auge->Canvas().image()); }},
        lastFolder_);
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
}

void ClassroomTools::SaveFigure()
{
    const QString path = platform::keepFile(
        {SuggestedFigureFileName(), ChooseFigureSavePath, [this](const QString &to) { return SaveFigureTo(to); },
         [this] { return pngOf(figureImage(form_, FigureCaption())); }},
        lastFolder_);
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
}

void ClassroomTools::setUpFileDialogs()
{
    const platform::FileDialogs dialogs = platform::fileDialogs(form_.widget());
    ChooseSavePath = dialogs.savePicture;
    ChooseFigureSavePath = dialogs.saveFigure;
    ChooseCaseSavePath = dialogs.saveCase;
    ChooseCaseOpenPath = dialogs.openCase;
    PageAddress = dialogs.pageAddress;
}

// The window on one landscape page: through the print dialog on the desktop, as a PDF
// download in the page.
void ClassroomTools::Print()
{
    QWidget *window = form_.widget();
    PrintJob job{window, QFileInfo(SuggestedFileName()).completeBaseName(), SetUpPrinter,
                 [window](QPainter &page) { paintWindowFitted(page, window); }};
    job.downloadName = job.documentName + QStringLiteral(".pdf");
    platform::print(job);
}

void ClassroomTools::SetFigureCaption(bool on)
{
    figureCaption_->setChecked(on);
}

bool ClassroomTools::FigureCaption() const
{
    return figureCaption_->isChecked();
}

QImage windowImage(QWidget *window, double pixelRatio)
{
    QImage image(window->size() * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(window->palette().color(QPalette::Window));
    window->render(&image);
    return image;
}

void paintWindowFitted(QPainter &painter, QWidget *window)
{
    // The window as it stands, with its values, as large as the page allows. It
    // goes onto the page as the window's own image: drawn by the widgets straight
    // into a PDF or a printer, the face of the chosen tab of the range pages came
    // out taller than on the screen and covered the top line of its page. Three
    // image pixels to a window pixel keep the captions sharp on paper, and the
    // image goes in without loss, the drawing surface's lines as on the screen.
    const QRect page = painter.viewport();
    const double fit = std::min(page.width() / double(window->width()), page.height() / double(window->height()));
    const QImage image = windowImage(window, kPrintPixelRatio);
    painter.save();
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.drawImage(QRectF((page.width() - window->width() * fit) / 2, 0, window->width() * fit,
                             window->height() * fit),
                      image);
    painter.restore();
}

void ClassroomTools::ShowHelp()
{
    if (!help_) {
        help_ = new QDialog(form_.widget());
        auto *text = new QTextBrowser(help_);
        text->setObjectName(QStringLiteral("helpText"));
        // A caret that the keys move, so that a screen reader reads by line and word
        // and from the caret on, as in a document; the page keys scroll as before.
        text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, help_);
        QObject::connect(buttons, &QDialogButtonBox::rejected, help_, &QDialog::close);
        auto *layout = new QVBoxLayout(help_);
        layout->addWidget(text);
        layout->addWidget(buttons);
        help_->resize(form_.widget()->width() * 2 / 3, form_.widget()->height());
        retranslateHelp();
    }
    help_->setFont(WindowFont(22));
    help_->show();
    help_->raise();
    help_->activateWindow();
    help_->findChild<QTextBrowser *>()->setFocus(); // the arrow and page keys move through the text
}

void ClassroomTools::retranslateHelp()
{
    if (!help_)
        return;
    help_->setWindowTitle(QCoreApplication::translate("Classroom", "Hilfe"));
    auto *text = help_->findChild<QTextBrowser *>();
    text->setHtml(helpText());
    text->setAccessibleName(QCoreApplication::translate("Classroom", "Hilfetext"));
    help_->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("Classroom", "Schließen"));
}

void ClassroomTools::Retranslate()
{
    for (QAction *a : actions_)
        a->setText(QCoreApplication::translate("Classroom", a->property("sourceText").toByteArray().constData()));
    retranslateLanguageMenu();
    retranslateExamplesMenu();
    retranslateHelp();
    retranslateCaseDescription();
    if (exercises_)
        exercises_->Retranslate();
    nameControlsForAssistiveTechnology(form_);
}

void ClassroomTools::SetLanguage(Language language)
{
    // The numbers first, while the window still knows the separator they show.
    form_.SetDecimalSeparator(DecimalSeparatorOf(language));
    UseLanguage(language);
    form_.Retranslate();
}

void ClassroomTools::PressUpdateButton()
{
    QWidget *before = QApplication::focusWidget();
    QWidget *button = form_.btn_ok->widget();
    // A click gives the button the focus first: the box being left runs its exit
    // handler and holds its value at its limits before the update runs.
    button->setFocus(Qt::MouseFocusReason);
    form_.btn_ok->Click();
    if (before && before != button && before->isVisible() && before->isEnabled())
        before->setFocus(Qt::ShortcutFocusReason);
}
