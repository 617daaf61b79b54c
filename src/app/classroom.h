// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Around the window, for the classroom: the picture copied, saved and printed
// (context menu of the drawing surface and the usual shortcuts), the zoom, the
// help window, a key for the update button, and the names that assistive
// technology reads. None of it changes what the window shows or computes.

#include <QKeySequence>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QPainter;
class QPrinter;
class QWidget;
class TFormDidi;
enum class Language;

class ClassroomTools {
public:
    explicit ClassroomTools(TFormDidi &form);
    ~ClassroomTools();
    ClassroomTools(const ClassroomTools &) = delete;
    ClassroomTools &operator=(const ClassroomTools &) = delete;

    // Asks where to save the picture (a file dialog); an empty answer cancels.
    // A test puts an answer of its own in place of the dialog.
    std::function<QString(const QString &suggestedPath)> ChooseSavePath;
    // Sets the printer up; false cancels. Empty (as it starts): the print dialog asks.
    std::function<bool(QPrinter &printer)> SetUpPrinter;

    // Cases: where to save one (with the suggested path) and which to open; the
    // title and note asked when saving (false cancels). Empty where the platform
    // has no file dialog. A test puts answers of its own in place of the dialogs.
    std::function<QString(const QString &suggestedPath)> ChooseCaseSavePath;
    std::function<QString(const QString &folder)> ChooseCaseOpenPath;
    std::function<bool(QString &title, QString &note)> AskCaseTitleAndNote;

    // "Myopie-Fernpunktstrahlen.png": the checked refraction and display mode.
    QString SuggestedFileName() const;

    void CopyPicture();
    void CopyWindow();
    void SavePicture();
    // Writes the picture as PNG through a temporary file that only a complete
    // write renames to `path`; a failure is reported in a message box.
    bool SavePictureTo(const QString &path);
    void Print();
    // "Fall speichern …": title and note asked, the situation written as a case.
    void SaveCase();
    // Writes the window's situation with `title` and `note` atomically to `path`;
    // a failure is reported in a message box.
    bool SaveCaseTo(const QString &path, const QString &title, const QString &note);
    // "Fall öffnen …": a case chosen and opened.
    void OpenCase();
    // Reads and checks the case at `path`, then brings the window to it through
    // its handlers and shows its title and note. A file that is not a valid case
    // is refused with a message and the window stays as it was.
    bool OpenCaseFrom(const QString &path);
    void ShowHelp();
    // The update button pressed from the keyboard, as a click presses it.
    void PressUpdateButton();
    // Switches the language of every text at once (the menu's "Sprache: Deutsch /
    // English"); values, mode, page and picture stay exactly as they are.
    void SetLanguage(Language language);
    // The menu, the help window and the accessible names in the language in use.
    void Retranslate();

    // The picture's menu, made when it is first wanted.
    QMenu *PictureMenu();
    QMenu *LanguageMenu();
    // The help window once it has been opened, else nullptr.
    QDialog *HelpWindow() const { return help_; }

private:
    // The save and print dialogs, where the platform has them.
    void setUpFileDialogs();
    // `text` is the German source text; the action shows it in the language in use.
    QAction *addAction(const char *text, const std::vector<QKeySequence> &keys, std::function<void()> run);
    void retranslateHelp();
    void retranslateLanguageMenu();

    TFormDidi &form_;
    std::vector<QAction *> menuEntries_; // in the menu's order, nullptr a separator
    QMenu *menu_ = nullptr;
    QMenu *languageMenu_ = nullptr;
    QDialog *help_ = nullptr;
    std::vector<QAction *> actions_;
    QString lastFolder_;
    // The case last saved or opened: its folder for the next dialog, its title and note.
    QString lastCase_, lastCaseTitle_, lastCaseNote_;
};

// Paints the window as it stands, fitted to the painter's page and centred across it.
void paintWindowFitted(QPainter &painter, QWidget *window);

// Gives every control of the window a name for assistive technology, in the
// language in use.
void nameControlsForAssistiveTechnology(TFormDidi &form);

// The text of the help window (HTML).
QString helpText();
