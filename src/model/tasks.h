// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exercises: tasks with random values in the ranges teachers use, their answers
// worked out by the optics formulas the window itself uses, and the window's
// situation that shows each answer as a picture. A task set has a number; the
// same number gives the same tasks on every machine (the random numbers are the
// program's own, and every value is made from whole steps).

#include "model/case_file.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumetra::exercises {

enum class TaskKind {
    LensPower,          // S' for a far point (AR or aR) and a vertex distance e
    FarPointDistance,   // aR from AR
    FarPointRefraction, // AR from aR
    ClearRange,         // near point and range of clear vision with or without spectacles
    SpectacleChoice,    // which spectacles let a presbyope see a distance sharply
    AgeAmplitude,       // the amplitude of accommodation from age by a norm
};

// The spectacles a range task names, and the choices of a choice task.
enum class Spectacles { None, Distance, Reading, Bifocal, Trifocal, Progressive, Degressive };
inline constexpr Spectacles kSpectacleChoices[] = {Spectacles::Distance, Spectacles::Reading,
                                                   Spectacles::Bifocal,  Spectacles::Trifocal,
                                                   Spectacles::Progressive, Spectacles::Degressive};

enum class Unit { Dioptre, Centimetre, Metre };
enum class AgeNorm { Minimum, Mean, Maximum };

// One number the student types.
struct NumberAnswer {
    const char *symbol = ""; // "S'", "aR", "aP", …: a symbol, the same in every language
    double exact = 0;        // the model's value
    int decimals = 2;        // asked to this many decimals ("auf 0,01 dpt")
    Unit unit = Unit::Dioptre;
    // What a student gets who rounds an intermediate value (a far point, a
    // vergence) to the precision asked before going on, and what one gets who
    // leaves the lens's distance from the eye out: wrong, but worth a hint.
    std::vector<double> roundedEarly;
    std::vector<double> withoutVertexDistance;
    // What a student gets with the textbook's formula S' = AR / (1 + e · AR), which
    // takes AR at the cornea where the task gives it at H: wrong here, worth a hint.
    std::optional<double> atTheCornea;
    // What a student gets who follows the worked solution with the digits it
    // writes, where that can differ from the exact value: right too.
    std::optional<double> followed;
};

// What a choice task names the student: a screen at 60 cm, a book at 35 cm, a board at 5 m.
enum class Object { Screen, Book, Board };

struct Task {
    TaskKind kind = TaskKind::LensPower;
    // The givens (those the kind uses).
    double ocularRefraction_dpt = 0; // AR
    bool givenAsDistance = false;    // lens power: the far point given as aR in cm
    double vertexDistance_mm = 0;    // e
    int farPoint_cm = 0;             // aR given in whole cm
    double sphere_dpt = 0;
    double addition_dpt = 0;
    double amplitude_dpt = 0; // ΔAmax
    Spectacles spectacles = Spectacles::None;
    Object object = Object::Screen;
    int age_years = 0;
    AgeNorm norm = AgeNorm::Mean;

    std::vector<NumberAnswer> answers; // numbers to type (none for a choice task)
    std::vector<Spectacles> rightChoices; // a choice task: exactly the spectacles that work
    // The window's situation that shows the answer; none where the window cannot
    // show it (an amplitude beyond the ΔAmax slider).
    std::optional<cases::Case> situation;
};

// The numbers of task sets: whole numbers a teacher can write on the board.
inline constexpr int kFirstTaskSet = 1;
inline constexpr int kLastTaskSet = cases::kMaxTaskSet;
inline constexpr int kTasksPerSet = 10;

// The program's own random numbers (SplitMix64): the same sequence from the
// same seed everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // A whole number from `low` to `high`, both included.
    int between(int low, int high);

private:
    std::uint64_t state_;
};

// A task of `kind` drawn from `random`; a choice task names another object than
// `otherObject`, the one an earlier choice task of its set named.
Task makeTask(TaskKind kind, Random &random, std::optional<Object> otherObject = std::nullopt);
// The kinds a teacher chooses for a set, one bit a kind (1 << int(TaskKind)).
using TaskKinds = unsigned;
inline constexpr TaskKinds kAllTaskKinds = (1u << (int(TaskKind::AgeAmplitude) + 1)) - 1;
inline constexpr bool includes(TaskKinds kinds, TaskKind kind) { return (kinds >> int(kind)) & 1u; }
// A case names the kinds by the same bits.
static_assert(kAllTaskKinds == cases::kEveryTaskKind);
// The tasks of set `number` (kFirstTaskSet … kLastTaskSet). With every kind, the
// kinds take their turns in a fixed order of ten; with some kinds, the places of
// the others go to the chosen ones, in the same order, again from its start.
// No kind at all counts as every kind.
std::vector<Task> taskSet(int number, TaskKinds kinds = kAllTaskKinds);

// The task of a kind for its givens, as the draws of a set make them: a lens power
// for AR (given as AR, or as aR in cm) and e; aR for AR; AR for aR in whole cm; a range
// for the spectacles, ΔAmax, the addition and the sphere.
Task lensPowerTask(double ocularRefraction_dpt, double vertexDistance_mm, bool givenAsDistance);
Task farPointDistanceTask(double ocularRefraction_dpt);
Task farPointRefractionTask(int farPoint_cm);
Task clearRangeTask(Spectacles spectacles, double amplitude_dpt, double addition_dpt, double sphere_dpt);

// Reading what the student typed: digits with a comma or a point, an optional
// sign (also the minus sign U+2212); spaces around it and a unit after it
// ("−4,23 dpt") are taken. Anything else is not a number.
std::optional<double> readAnswer(const QString &typed);

enum class Verdict { Right, Wrong, NotANumber };
// Whether `value` is `expected` at the precision of `answer`.
bool matches(const NumberAnswer &answer, double value, double expected);
// The digits of a distance in metres that a worked solution writes of a lens
// power's far point and focal distance.
inline constexpr int kSolutionDistanceDecimals = 5;
// The digits a worked solution writes of an intermediate far point, refraction or
// range limit (aR = 1 / AR = −0,1905 m); the answer also takes what they give.
inline constexpr int kSolutionIntermediateDecimals = 4;
// Right when the number typed lies within half a step of the precision asked of
// the exact value, or of the value the worked solution's written digits give.
Verdict checkAnswer(const NumberAnswer &answer, const QString &typed);
// Why a wrong answer is wrong, where it is a right value in disguise: the sign
// turned, centimetres for metres (or metres for centimetres), the far and the
// near limit swapped, an intermediate value rounded too early, the vertex
// distance left out. None for any other wrong answer.
enum class Hint { None, Sign, Unit, Swapped, RoundedEarly, VertexDistance, AtTheCornea };
// `typed` holds the text of each answer box, in the order of the task's answers.
Hint hintFor(const Task &task, const QStringList &typed);
QString hintText(const Task &task, Hint hint);

// Right when exactly the spectacles that work are chosen.
bool checkChoices(const Task &task, const std::vector<Spectacles> &chosen);

// Whether `spectacles` give clear vision at `distance_m` (negative: in front) for
// an eye with full distance correction, addition `addition_dpt` and ΔAmax.
bool seesSharply(Spectacles spectacles, double distance_m, double addition_dpt, double amplitude_dpt);
double objectDistance_m(Object object);

// ---- texts, in the language in use ("Exercises"), numbers with `separator`

QString kindName(TaskKind kind);
// The names of `kinds`, in their order, with commas between.
QString kindNames(TaskKinds kinds);
// A set as the window and its documents name it: "4711", or with some kinds only
// "4711 (nur Bereich deutlichen Sehens, Welche Brille?)".
QString taskSetName(int number, TaskKinds kinds);
QString spectaclesName(Spectacles spectacles);
QString unitName(Unit unit);
// The task as the student reads it, with the precision asked.
QString question(const Task &task, QChar separator);
// The worked solution: formula, the numbers put in, the result with its unit;
// one entry a line.
QStringList solution(const Task &task, QChar separator);
// A number as the task writes it: `decimals` places, the minus sign U+2212.
QString formatNumber(double value, int decimals, QChar separator);

} // namespace lumetra::exercises
