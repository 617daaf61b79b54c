// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cases from the picture's menu: the window's situation saved with a title and a
// note, a case opened from a file, a dropped file, a link or the examples, each
// through the window's own handlers; on the desktop through file dialogs, in the page
// as downloads and the browser's file picker. A case that hands out a task set opens
// the exercises at it; saved or linked while the exercises are open, the situation
// carries their set.

#include "model/case_file.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace lumetra {

class TFormDidi;

namespace classroom {

class CaseDescription;
class ExercisesLauncher;

class CaseActions {
public:
    // A case opened is described by `description`; the exercises' "Aufgabenblatt
    // speichern …" saves through these actions (ExercisesLauncher::SaveTaskSet).
    CaseActions(TFormDidi &form, ExercisesLauncher &exercises, CaseDescription &description);
    CaseActions(const CaseActions &) = delete;
    CaseActions &operator=(const CaseActions &) = delete;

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

private:
    // The case, checked, handed to the platform: a file where a dialog says, or a download.
    void deliverCase(const lumetra::cases::Case &c, const QString &suggestedName);
    // Writes `c` atomically to `path` and remembers it; a failure is reported in a message box.
    bool writeCase(const QString &path, const lumetra::cases::Case &c);
    // Asks for a case and opens it: a file dialog, or the browser's file picker.
    void chooseCaseToOpen();
    // The window brought to a case that has been read and checked, its title and
    // note shown; a refusal is shown instead and changes nothing. `path` is the
    // case's file, if it has one; `example` the example it is. Returns whether it opened.
    bool openCase(const lumetra::cases::CaseReadResult &read, const QString &path,
                  std::optional<int> example = std::nullopt);
    // The title-and-note dialog, and cases dropped onto the window.
    void setUpCaseDialogs();
    // Files dropped onto the window: one case file opens as by "Fall öffnen …".
    void acceptDroppedCases();
    // The window's situation as caseOfWindow gives it, remembered with the title and
    // note of the case just opened or saved.
    void rememberCaseAtHand(const QString &title, const QString &note);
    // What "Fall speichern …" proposes: the title and note of the case opened or saved
    // last while the window shows its situation still; else none.
    std::pair<QString, QString> proposedTitleAndNote() const;
    // The exercises' set saved as a case, titled after the set unless the teacher gave
    // it a title already.
    void saveTaskSet();

    TFormDidi &form_;
    ExercisesLauncher &exercises_;
    CaseDescription &description_;
    // The case last saved or opened: its folder for the next dialog, its title and note
    // (a task set's title, given by the exercises, in their place).
    QString lastCase_, lastCaseTitle_, lastCaseNote_;
    // The same case with the situation the window showed then (caseOfWindow), its
    // title and note: saving proposes them while the window shows that situation.
    std::optional<lumetra::cases::Case> caseAtHand_;
};

// The folder a case dialog starts in: that of the case last saved or opened,
// else the documents folder.
QString caseFolder(const QString &lastCase);

} // namespace classroom

} // namespace lumetra
