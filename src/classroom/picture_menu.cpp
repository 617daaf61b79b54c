// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/picture_menu.h"

#include "classroom/case_actions.h"
#include "classroom/case_description.h"
#include "classroom/exercises_launcher.h"
#include "classroom/help.h"
#include "classroom/picture_export.h"
#include "window/form_didi.h"
#include "toolkit/language.h"
#include "model/examples.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>

#include <utility>

namespace lumetra {

using namespace toolkit;

namespace classroom {

PictureMenu::PictureMenu(TFormDidi &form, PictureExport &pictures, CaseActions &cases, CaseDescription &description,
                         ExercisesLauncher &exercises, Help &help)
    : form_(form), pictures_(pictures), cases_(cases)
{
    // The keys work from the start; the picture's menu is made when it is first opened.
    const auto ctrl = [](int key) { return QKeySequence(int(Qt::CTRL) | key); };
    QAction *helpEntry = nullptr;
    menuEntries_ = {
        addAction(QT_TRANSLATE_NOOP("Classroom", "Bild kopieren"), {ctrl(Qt::Key_C)},
                  [&pictures] { pictures.CopyPicture(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Fenster kopieren"), {QKeySequence(int(Qt::CTRL | Qt::SHIFT) | Qt::Key_C)},
                  [&pictures] { pictures.CopyWindow(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Bild speichern …"), {ctrl(Qt::Key_S)},
                  [&pictures] { pictures.SavePicture(); }),
        // No keys: Ctrl+Alt is AltGr on Windows, where AltGr+C types a letter on some layouts.
        addAction(QT_TRANSLATE_NOOP("Classroom", "Abbildung kopieren"), {}, [&pictures] { pictures.CopyFigure(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Abbildung speichern …"), {}, [&pictures] { pictures.SaveFigure(); }),
        // Switched on and off; the figures copied and saved after it carry the line.
        figureCaption_ = addAction(QT_TRANSLATE_NOOP("Classroom", "Abbildung mit Bildunterschrift"), {},
                                   [this] { pictures_.SetFigureCaption(figureCaption_->isChecked()); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Drucken …"), {ctrl(Qt::Key_P)}, [&pictures] { pictures.Print(); }),
        nullptr,
        addAction(QT_TRANSLATE_NOOP("Classroom", "Fall speichern …"), {QKeySequence(int(Qt::CTRL | Qt::SHIFT) | Qt::Key_S)},
                  [&cases] { cases.SaveCase(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Fall öffnen …"), {ctrl(Qt::Key_O)}, [&cases] { cases.OpenCase(); }),
        copyLink_ = addAction(QT_TRANSLATE_NOOP("Classroom", "Link kopieren"), {}, [&cases] { cases.CopyLink(); }),
        // After the examples (they follow "Link kopieren"): the entries above keep their places.
        caseDescription_ = addAction(QT_TRANSLATE_NOOP("Classroom", "Beschreibung des Falls …"), {},
                                     [&description] { description.Show(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Übungen …"), {QKeySequence(Qt::Key_F9)},
                  [&exercises] { exercises.Show(); }),
        nullptr,
        // Ctrl+= as well: on keyboards where "+" needs Shift, Ctrl and the "=" key zoom in.
        addAction(QT_TRANSLATE_NOOP("Classroom", "Vergrößern"), {ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal)},
                  [this] { form_.ZoomIn(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Verkleinern"), {ctrl(Qt::Key_Minus)}, [this] { form_.ZoomOut(); }),
        addAction(QT_TRANSLATE_NOOP("Classroom", "Ursprüngliche Größe"), {ctrl(Qt::Key_0)}, [this] { form_.ZoomReset(); }),
        nullptr,
        helpEntry = addAction(QT_TRANSLATE_NOOP("Classroom", "Hilfe"), {QKeySequence(Qt::Key_F1)},
                              [&help] { help.Show(); }),
    };
    // The help comes with F1 in every window of the program, the exercises too.
    helpEntry->setShortcutContext(Qt::ApplicationShortcut);
    // Skipped by the Tab key, the update button has a key of its own.
    addAction(QT_TRANSLATE_NOOP("Classroom", "Anzeige aktualisieren"), {QKeySequence(Qt::Key_F5)},
              [this] { PressUpdateButton(); });
    // The picture's menu from the keyboard, with the keys every desktop opens a menu with.
    addAction(QT_TRANSLATE_NOOP("Classroom", "Menü des Bildes"),
              {QKeySequence(Qt::Key_Menu), QKeySequence(int(Qt::SHIFT) | Qt::Key_F10)},
              [this] { ShowFromKeyboard(); });
    // Offered while a case with a title or note is opened.
    caseDescription_->setEnabled(description.Offered());
    description.OfferedChanged = [this](bool offered) { caseDescription_->setEnabled(offered); };
    figureCaption_->setCheckable(true);
    Retranslate();

    // The drawing surface takes the right mouse button for its menu; every other
    // mouse event goes on to the window beneath, as before.
    QWidget *surface = form_.Image_Auge->widget();
    surface->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    surface->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(surface, &QWidget::customContextMenuRequested, surface, [this, surface](const QPoint &at) {
        QMenu *menu = Menu();
        // As large as the window's own captions at any zoom; the language menu is a
        // window of its own, which takes no font from the menu it opens from.
        menu->setFont(WindowFont(22));
        LanguageMenu()->setFont(menu->font());
        ExamplesMenu()->setFont(menu->font());
        menu->popup(surface->mapToGlobal(at));
    });
}

PictureMenu::~PictureMenu()
{
    delete menu_;
    for (QAction *a : actions_)
        delete a;
}

QMenu *PictureMenu::Menu()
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
                                 [this, i] { cases_.OpenExample(i); });
        }
    }
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] {
        // A link needs the address of a page: only the browser has one.
        copyLink_->setVisible(bool(cases_.PageAddress));
        // The tick as the pictures have it.
        figureCaption_->setChecked(pictures_.FigureCaption());
    });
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

QMenu *PictureMenu::LanguageMenu()
{
    Menu();
    return languageMenu_;
}

void PictureMenu::retranslateLanguageMenu()
{
    if (!languageMenu_)
        return;
    languageMenu_->setTitle(QCoreApplication::translate("Classroom", "Sprache: Deutsch / English"));
    for (QAction *a : languageMenu_->actions())
        a->setChecked(Language(a->data().toInt()) == CurrentLanguage());
}

QAction *PictureMenu::addAction(const char *text, const std::vector<QKeySequence> &keys, std::function<void()> run)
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

QMenu *PictureMenu::ExamplesMenu()
{
    Menu();
    return examplesMenu_;
}

void PictureMenu::retranslateExamplesMenu()
{
    if (!examplesMenu_)
        return;
    examplesMenu_->setTitle(QCoreApplication::translate("Classroom", "Beispiele"));
    const QList<QAction *> entries = examplesMenu_->actions();
    for (int i = 0; i < int(entries.size()) && i < int(lumetra::cases::examples().size()); ++i)
        entries[i]->setText(QCoreApplication::translate("Examples", lumetra::cases::examples()[std::size_t(i)].title));
}

void PictureMenu::ShowFromKeyboard()
{
    QWidget *surface = form_.Image_Auge->widget();
    QMenu *menu = Menu();
    menu->setFont(WindowFont(22));
    LanguageMenu()->setFont(menu->font());
    ExamplesMenu()->setFont(menu->font());
    menu->popup(surface->mapToGlobal(surface->rect().center()));
    menu->setActiveAction(menu->actions().value(0));
}

void PictureMenu::Retranslate()
{
    for (QAction *a : actions_)
        a->setText(QCoreApplication::translate("Classroom", a->property("sourceText").toByteArray().constData()));
    retranslateLanguageMenu();
    retranslateExamplesMenu();
}

void PictureMenu::SetLanguage(Language language)
{
    // The numbers first, while the window still knows the separator they show.
    form_.SetDecimalSeparator(DecimalSeparatorOf(language));
    UseLanguage(language);
    form_.Retranslate();
}

void PictureMenu::PressUpdateButton()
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

} // namespace classroom

} // namespace lumetra
