// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A case: the situation a teacher keeps in a `.lumetra` file, as the user set it
// through the window's controls. Reading checks the whole file before it gives
// a case back; a file that is not a complete, valid case gives no case at all.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace lumetra::cases {

enum class Refraction { Emmetropia, Myopia, Hyperopia };
// The radio buttons of the display mode, left to right.
enum class DisplayMode { None, AxisParallelRays, FarPointRays, CorrectedEye, Ranges };
// The pages of the ranges of clear vision, left to right (the first shows nothing).
enum class RangePage { None, Uncorrected, DistanceCorrection, ReadingGlasses, Bifocal, Trifocal, Progressive, Degressive };

struct Case {
    QString title;
    QString note;
    Refraction refraction = Refraction::Emmetropia;
    // The far point as the user set it: the position of the refraction's slider,
    // or a refraction typed into the AR box. Neither: the step a click on the
    // refraction button gives.
    std::optional<int> farPointSlider;
    std::optional<double> typedAR_dpt;
    double vertexDistance_mm = 0;
    // The prescription row, ΔAmax and the range page belong to the range display
    // ("Didi-Gebiete"), which starts them afresh when it is entered.
    double sph_dpt = 0;
    double cyl_dpt = 0;
    int axis_deg = 0;
    double add_dpt = 0;
    double deltaAmax_dpt = 1;
    DisplayMode displayMode = DisplayMode::None;
    RangePage rangePage = RangePage::None;
    // The marks of the board, the screen and the book over the bars, when set;
    // its value is the distance of an object of the teacher's own in cm (0: none).
    std::optional<int> objectMarks_cm;
    // A set of exercises handed out with the situation: opening the case opens
    // the exercises at this set.
    std::optional<int> taskSet;
    // The kinds of task the teacher chose for that set, one bit a kind in the order
    // of kTaskKindNames; 0 (or every bit): every kind.
    unsigned taskKinds = 0;

    bool operator==(const Case &) const = default;
};

// The limits of the format, each as a number a file is checked against.
inline constexpr int kFormatVersion = 1;
// A case is a few hundred bytes; even a note and a title of the greatest length,
// every character written as a six-byte \u escape and the whole indented, stay
// below 32 KiB. Anything larger is not a case and is not read at all.
inline constexpr qint64 kMaxFileBytes = 64 * 1024;
inline constexpr int kMaxTitleCharacters = 200;
inline constexpr int kMaxNoteCharacters = 4000;
// A case is one object of plain values; a later version's key may hold a small
// object or list, but nothing a case needs nests deeper than this.
inline constexpr int kMaxNesting = 8;
inline constexpr int kSliderMaxPosition = 23;
// ΔAmax is one of the steps of its slider: 1 dpt and 0.25 dpt a step.
inline constexpr double kDeltaAmaxStep_dpt = 0.25;
// The update button makes a smaller addition 0.
inline constexpr double kSmallestAddition_dpt = 0.5;
// The numbers of the task sets of the exercises.
inline constexpr int kMaxTaskSet = 99999;
// The distances an object of the teacher's own may have, in cm (0: none).
inline constexpr int kNearestOwnObject_cm = 10;
inline constexpr int kFarthestOwnObject_cm = 1000;
// The kinds of task a set can be made of, as a file names them, in the order of the
// exercises' own kinds.
inline constexpr std::array<const char *, 6> kTaskKindNames{"lensPower",  "farPointDistance", "farPointRefraction",
                                                            "clearRange", "spectacleChoice",  "ageAmplitude"};
inline constexpr unsigned kEveryTaskKind = (1u << kTaskKindNames.size()) - 1;
// A kind as the window names it, in the language in use ("Bereich deutlichen Sehens").
QString taskKindWord(std::size_t kind);

struct CaseReadResult {
    std::optional<Case> value; // set only when the whole file is a valid case
    // Why it is refused, in the program's language and in words a teacher can act
    // on: the value by its meaning ("Der Hornhautscheitelabstand e = −5 mm"), what
    // it is and what is allowed; no key of the file, no byte offset.
    QString error;
    // The same for whoever edits the file: the key, the value as written, where a
    // document breaks off. Shown under the message's "Details".
    QString details;
    QStringList unknownKeys; // keys this version does not know; they are ignored
};

// Checks `bytes` completely. On success `value` holds the case; else `error`
// says what is wrong (without the file's name) and `details` how.
CaseReadResult parseCase(const QByteArray &bytes);

// Opens `file` on `path` for reading when a regular file stands there (a link is
// followed), without waiting on a pipe, a device or a socket; else says, in the
// program's words, why it is not read ("„f.lumetra“ ist keine Datei, sondern eine Pipe.").
QString openRegularFile(QFile &file, const QString &path);

// Reads and checks the file at `path`, only if it is a regular file. A refusal's
// message names the file.
CaseReadResult readCaseFile(const QString &path);

// What the window says when the case opens, as plain text: its title, its note (both
// as written) and the keys it ignores (the first few and how many), or nothing.
QString openedCaseMessage(const CaseReadResult &read);

// The case as a version-1 document: UTF-8 JSON, keys in English, numbers with
// a decimal point whatever the program's language.
QByteArray serializeCase(const Case &c);

// Whether a write of `bytes` beside `path` that failed with `error` failed for want of
// room on the disk, and the words for it ("Auf dem Datenträger ist nicht genug Platz.").
bool diskTooFullFor(const QString &path, qint64 bytes, QFileDevice::FileError error);
QString notEnoughSpace();

// Writes the case atomically: the file under `path` is either the whole new
// case or left as it was. Returns an empty string on success, else the message
// for the user (naming the file).
QString writeCaseFile(const QString &path, const Case &c);

} // namespace lumetra::cases
