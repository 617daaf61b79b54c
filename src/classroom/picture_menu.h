// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Around the window, for the classroom: the picture copied, saved and printed
// (context menu of the drawing surface and the usual shortcuts), the zoom, the
// help window, a key for the update button, and the names that assistive
// technology reads. None of it changes what the window shows or computes.

#include "model/case_file.h"

#include <QImage>
#include <QKeySequence>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ExercisesWindow;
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
    // The same for the figure.
    std::function<QString(const QString &suggestedPath)> ChooseFigureSavePath;
    // Sets the printer up; false cancels. Empty (as it starts): the print dialog asks.
    std::function<bool(QPrinter &printer)> SetUpPrinter;

    // Cases on the desktop: where to save one (with the suggested path) and which
    // to open; empty answers cancel. The browser has its own file picker and
    // downloads instead. A test puts answers of its own in place of the dialogs.
    std::function<QString(const QString &suggestedPath)> ChooseCaseSavePath;
    std::function<QString(const QString &folder)> ChooseCaseOpenPath;
    // The title and note asked when saving; `accepted` runs with what was typed
    // once the dialog is confirmed (never when it is cancelled).
    std::function<void(const QString &title, const QString &note,
                        std::function<void(const QString &title, const QString &note)> accepted)>
        AskCaseTitleAndNote;
    // The address of the page the program runs in (the browser); empty on the
    // desktop, which has no address to hand out, so "Link kopieren" is not offered.
    std::function<QString()> PageAddress;
    // A case refused (a file, a link, a situation no case holds): `text` says what
    // is wrong in the user's words, `details` the technical words (keys, byte
    // offsets) under the message's "Details" button. As it starts, a message box;
    // a test puts a recorder of its own in its place.
    std::function<void(const QString &text, const QString &details)> ShowRefusal;

    // "Myopie-Fernpunktstrahlen.png": the checked refraction and display mode.
    QString SuggestedFileName() const;
    // "Myopie-Fernpunktstrahlen-Abbildung.png": the same for the figure.
    QString SuggestedFigureFileName() const;

    void CopyPicture();
    void CopyWindow();
    void SavePicture();
    // Writes the picture as PNG through a temporary file that only a complete
    // write renames to `path`; a failure is reported in a message box.
    bool SavePictureTo(const QString &path);
    // "Abbildung kopieren" and "Abbildung speichern …": the figure (classroom/figure.h),
    // the drawing with its axis, infinity signs and marks on white, without the
    // controls; saved as SavePictureTo saves the picture.
    void CopyFigure();
    void SaveFigure();
    bool SaveFigureTo(const QString &path);
    // "Abbildung mit Bildunterschrift", an entry to tick in the picture's menu:
    // the figure gets a line with the situation's values under the drawing.
    void SetFigureCaption(bool on);
    bool FigureCaption() const;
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
    // The same for a case's bytes (the browser's file picker), named `fileName`.
    bool OpenCaseBytes(const QByteArray &bytes, const QString &fileName);
    // The same for a link with the case in its fragment ("…#case=…").
    bool OpenCaseLink(const QString &link);
    // "Link kopieren": the page's address with the window's situation in its
    // fragment, on the clipboard; a situation that opens as no case is named instead.
    void CopyLink();
    // An entry of "Beispiele": opened as a case, with its title and description.
    void OpenExample(int index);
    // "Beschreibung des Falls …": the title and note of the case or example opened
    // last, again, in a window of their own beside the picture (see
    // placeCaseDescription). Offered only while that case has a title or a note.
    void ShowCaseDescription();
    // That window once it has been opened, else nullptr.
    QDialog *CaseDescriptionWindow() const { return description_; }
    // A task set as a case hands it out.
    struct OpenTaskSet {
        int number;
        unsigned kinds; // 0: every kind
    };
    // "Übungen …": the exercises window beside the main window, at task set
    // `taskSet` made of the kinds `taskKinds` (0: every kind), else at the set it
    // shows (the set last worked on, or a new random set, the first time).
    void ShowExercises(std::optional<int> taskSet = std::nullopt, unsigned taskKinds = 0);
    // The exercises window once it has been opened, else nullptr.
    ExercisesWindow *Exercises() const { return exercises_; }
    // "Arbeitsblatt drucken …": a menu below the button offers the exercises' set as
    // worksheet (the tasks alone), short answers or worked solutions (exercises/worksheet.h);
    // the one chosen is printed on its own (in the browser downloaded as PDF).
    void PrintWorksheet();
    // The picture's menu opened from the keyboard (menu key, Shift+F10), at the
    // middle of the picture.
    void ShowPictureMenuFromKeyboard();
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
    QMenu *ExamplesMenu();
    // The help window once it has been opened, else nullptr.
    QDialog *HelpWindow() const { return help_; }

private:
    // The save and print dialogs, where the platform has them.
    void setUpFileDialogs();
    // The case, checked, handed to the platform: a file where a dialog says, or a download.
    void deliverCase(const lumetra::cases::Case &c, const QString &suggestedName);
    // Writes `c` atomically to `path` and remembers it; a failure is reported in a message box.
    bool writeCase(const QString &path, const lumetra::cases::Case &c);
    // Asks for a case and opens it: a file dialog, or the browser's file picker.
    void chooseCaseToOpen();
    // The window brought to a case that has been read and checked, its title and
    // note shown; a refusal is shown instead and changes nothing. `path` is the
    // case's file, if it has one. Returns whether it opened.
    bool openCase(const lumetra::cases::CaseReadResult &read, const QString &path);
    // The title-and-note dialog, and cases dropped onto the window.
    void setUpCaseDialogs();
    // Files dropped onto the window: one case file opens as by "Fall öffnen …".
    void acceptDroppedCases();
    void retranslateExamplesMenu();
    // The title and note of the opened case (an example's in the language in use).
    QString openedTitle() const;
    QString openedNote() const;
    // The description window's texts in the language in use, its place on the screen.
    void retranslateCaseDescription();
    void placeCaseDescription();
    // The window's situation as caseOfWindow gives it, remembered with the title and
    // note of the case just opened or saved.
    void rememberCaseAtHand(const QString &title, const QString &note);
    // What "Fall speichern …" proposes: the title and note of the case opened or saved
    // last while the window shows its situation still; else none.
    std::pair<QString, QString> proposedTitleAndNote() const;
    // The set of the exercises window while it is open: a case saved or a link
    // copied then carries it.
    std::optional<OpenTaskSet> openTaskSet() const;
    // `text` is the German source text; the action shows it in the language in use.
    QAction *addAction(const char *text, const std::vector<QKeySequence> &keys, std::function<void()> run);
    void retranslateHelp();
    void retranslateLanguageMenu();

    TFormDidi &form_;
    std::vector<QAction *> menuEntries_; // in the menu's order, nullptr a separator
    QMenu *menu_ = nullptr;
    QMenu *languageMenu_ = nullptr;
    QMenu *examplesMenu_ = nullptr;
    ExercisesWindow *exercises_ = nullptr;
    QAction *copyLink_ = nullptr;
    QAction *figureCaption_ = nullptr;
    QDialog *help_ = nullptr;
    std::vector<QAction *> actions_;
    QString lastFolder_;
    // The case last saved or opened: its folder for the next dialog, its title and note
    // (a task set's title, given by the exercises, in their place).
    QString lastCase_, lastCaseTitle_, lastCaseNote_;
    // The same case with the situation the window showed then (caseOfWindow), its
    // title and note: saving proposes them while the window shows that situation.
    std::optional<lumetra::cases::Case> caseAtHand_;
    // The case or example opened last: its title and note for "Beschreibung des Falls …".
    QString openedTitle_, openedNote_;
    std::optional<int> openedExample_;
    QAction *caseDescription_ = nullptr;
    QDialog *description_ = nullptr;
};

// The folder a case dialog starts in: that of the case last saved or opened,
// else the documents folder.
QString caseFolder(const QString &lastCase);
// A file's name (without its ending) from a title: its words of letters, digits and "_"
// joined by "-", a sign before a number spelt out ("plus", "minus"); a name that every
// file system and browser takes.
QString fileNameBase(const QString &title);

// Paints the window as it stands, fitted to the painter's page and centred across it:
// the image windowImage gives at kPrintPixelRatio, so that the paper shows what the
// screen shows.
void paintWindowFitted(QPainter &painter, QWidget *window);
// The window as its widgets draw it, `pixelRatio` image pixels to a window pixel.
QImage windowImage(QWidget *window, double pixelRatio);
inline constexpr double kPrintPixelRatio = 3;

// The text of the help window (HTML).
QString helpText();
