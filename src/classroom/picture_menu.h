// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture's menu (the drawing surface's context menu, opened too by the menu key
// and Shift+F10) and the usual keys that work without it: pictures copied, saved and
// printed, cases, links and examples, the case description, the exercises, the zoom,
// the help, a key for the update button, and the language of every text. Each entry
// runs what the part it names does (constructor references); the menu itself keeps
// nothing but its entries.

#include <QKeySequence>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace lumetra {
class TFormDidi;
enum class Language;

namespace classroom {

class CaseActions;
class CaseDescription;
class ExercisesLauncher;
class Help;
class PictureExport;

class PictureMenu {
public:
    PictureMenu(TFormDidi &form, PictureExport &pictures, CaseActions &cases, CaseDescription &description,
                ExercisesLauncher &exercises, Help &help);
    ~PictureMenu();
    PictureMenu(const PictureMenu &) = delete;
    PictureMenu &operator=(const PictureMenu &) = delete;

    // The picture's menu, made when it is first wanted.
    QMenu *Menu();
    QMenu *LanguageMenu();
    QMenu *ExamplesMenu();
    // The picture's menu opened from the keyboard (menu key, Shift+F10), at the
    // middle of the picture.
    void ShowFromKeyboard();
    // The update button pressed from the keyboard, as a click presses it.
    void PressUpdateButton();
    // Switches the language of every text at once (the menu's "Sprache: Deutsch /
    // English"); values, mode, page and picture stay exactly as they are.
    void SetLanguage(Language language);
    // The entries, the language and the examples' menus in the language in use.
    void Retranslate();

private:
    // `text` is the German source text; the action shows it in the language in use.
    QAction *addAction(const char *text, const std::vector<QKeySequence> &keys, std::function<void()> run);
    void retranslateLanguageMenu();
    void retranslateExamplesMenu();

    TFormDidi &form_;
    PictureExport &pictures_;
    CaseActions &cases_;
    std::vector<QAction *> menuEntries_; // in the menu's order, nullptr a separator
    QMenu *menu_ = nullptr;
    QMenu *languageMenu_ = nullptr;
    QMenu *examplesMenu_ = nullptr;
    QAction *copyLink_ = nullptr;
    QAction *figureCaption_ = nullptr;
    QAction *caseDescription_ = nullptr;
    std::vector<QAction *> actions_;
};

} // namespace classroom

} // namespace lumetra
