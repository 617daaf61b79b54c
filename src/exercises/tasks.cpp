// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks drawn from whole steps (quarter dioptres, half millimetres, whole
// centimetres and years), answered by the optics formulas of the window.

#include "exercises/tasks.h"

#include "optics/optics.h"

#include <algorithm>
#include <cmath>

namespace lumetra::exercises {

using cases::Case;
using cases::DisplayMode;
using cases::RangePage;
using cases::Refraction;

// SplitMix64: the state moves on by a fixed odd step and the rest only mixes the bits of a copy.
// The numbers therefore depend on the seed and the count of calls alone, and any change to a
// constant or shift changes the tasks of a set.
std::uint64_t Random::next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Both ends can come out. Where `high` is not above `low` nothing is drawn and the state stays
// put, so the draws after it do not shift.
int Random::between(int low, int high)
{
    if (high <= low)
        return low;
    // Widened before the subtraction, because `high - low` can overflow an int. The 1 counts
    // `high` in: 0 to 2 has a span of 3.
    const auto span = std::uint64_t(std::int64_t(high) - low + 1);
    return int(std::int64_t(low) + std::int64_t(next() % span));
}

namespace {

constexpr double kQuarter_dpt = 0.25;

// `low` and `high` count quarters, not dioptres: 4 to 10 gives 1 to 2,5 dpt. Quarters are exact in
// binary, so no rounding enters here.
double quarters(Random &random, int low, int high)
{
    return random.between(low, high) * kQuarter_dpt;
}

Refraction refractionOf(double AR)
{
    return AR < 0 ? Refraction::Myopia : (AR > 0 ? Refraction::Hyperopia : Refraction::Emmetropia);
}

// The far point typed into the AR box, shown with `mode`.
Case farPointCase(double AR, DisplayMode mode, double e_mm = 0)
{
    Case c;
    c.refraction = refractionOf(AR);
    c.typedAR_dpt = AR;
    c.displayMode = mode;
    c.vertexDistance_mm = e_mm;
    return c;
}

RangePage pageOf(Spectacles s)
{
    switch (s) {
    case Spectacles::None: return RangePage::Uncorrected;
    case Spectacles::Distance: return RangePage::DistanceCorrection;
    case Spectacles::Reading: return RangePage::ReadingGlasses;
    case Spectacles::Bifocal: return RangePage::Bifocal;
    case Spectacles::Trifocal: return RangePage::Trifocal;
    case Spectacles::Progressive: return RangePage::Progressive;
    case Spectacles::Degressive: return RangePage::Degressive;
    }
    return RangePage::None;
}

// Decides in clearRange whether an addition is drawn, and so how many numbers the task takes from
// `random`.
bool needsAddition(Spectacles s)
{
    return s != Spectacles::None && s != Spectacles::Distance;
}

Case rangeCase(double sph, double add, double amplitude, Spectacles page)
{
    Case c;
    c.displayMode = DisplayMode::Ranges;
    c.sph_dpt = sph;
    c.add_dpt = add;
    c.deltaAmax_dpt = amplitude;
    c.rangePage = pageOf(page);
    return c;
}

// A limit without a distance gives 0, which would stand as an exact answer of 0 m. A task should
// therefore ask only for limits that lie at a finite distance.
double distanceOf(const optics::RangeLimit &limit)
{
    return limit.distance_m.value_or(0);
}

// A far point AR whose aR in cm has at most one decimal: 100 / AR.
constexpr double kRoundFarPoints_dpt[] = {-10, -8, -6.25, -5, -4, -2.5, -2, -1.25, -1, -0.5,
                                          0.5, 1,  1.25,  2,  2.5, 4,  5};

Task lensPower(Random &random)
{
    Task t;
    t.kind = TaskKind::LensPower;
    t.givenAsDistance = random.between(0, 2) == 0;
    if (t.givenAsDistance) {
        t.ocularRefraction_dpt = kRoundFarPoints_dpt[random.between(0, int(std::size(kRoundFarPoints_dpt)) - 1)];
    } else {
        // −10 … −0,5 dpt or +0,5 … +8 dpt.
        const int step = random.between(0, 38 + 30);
        // Steps 0 to 38 give −40 to −2 quarters, steps 39 to 68 give 2 to 31 quarters: step 39 is
        // +0,5 dpt, step 68 is +7,75 dpt. Zero and a single quarter are left out.
        t.ocularRefraction_dpt = step <= 38 ? (-40 + step) * kQuarter_dpt : (step - 38 + 1) * kQuarter_dpt;
    }
    t.vertexDistance_mm = random.between(16, 40) * 0.5; // 8 … 20 mm
    const double S = optics::backVertexPowerForRefraction_dpt(t.ocularRefraction_dpt, t.vertexDistance_mm).value_or(0);
    // The exact value is kept unrounded; the 2 is the number of decimals asked, from which
    // checkAnswer takes its tolerance.
    t.answers = {{"S'", S, 2, Unit::Dioptre}};
    t.situation = farPointCase(t.ocularRefraction_dpt, DisplayMode::CorrectedEye, t.vertexDistance_mm);
    return t;
}

Task farPointDistance(Random &random)
{
    Task t;
    t.kind = TaskKind::FarPointDistance;
    const int step = random.between(0, 38 + 30);
    // The same steps as in lensPower. As 0 dpt cannot come out, the far point has a finite
    // distance, at most 200 cm either way.
    t.ocularRefraction_dpt = step <= 38 ? (-40 + step) * kQuarter_dpt : (step - 38 + 1) * kQuarter_dpt;
    const double aR_m = optics::farPointDistance_m(t.ocularRefraction_dpt).value_or(0);
    t.answers = {{"aR", aR_m * 100, 1, Unit::Centimetre}};
    t.situation = farPointCase(t.ocularRefraction_dpt, DisplayMode::FarPointRays);
    return t;
}

Task farPointRefraction(Random &random)
{
    Task t;
    t.kind = TaskKind::FarPointRefraction;
    // aR in whole cm: −200 … −10 cm in front of the eye, +13 … +200 cm behind it.
    const int cm = random.between(0, 2) == 0 ? random.between(13, 200) : -random.between(10, 200);
    // `cm` is at least 10 in size, so nothing divides by zero. An aR of −40 cm gives −2,5 dpt.
    const double AR = optics::ocularRefraction_dpt(cm / 100.0).value_or(0);
    t.ocularRefraction_dpt = AR;
    // The answer keeps the full value while the situation gets the rounded one: for −30 cm the
    // check is made against −3,333… and the window shows −3,33.
    t.answers = {{"AR", AR, 2, Unit::Dioptre}};
    // The window takes AR in hundredths of a dioptre.
    t.situation = farPointCase(std::round(AR * 100) / 100, DisplayMode::FarPointRays);
    t.farPoint_cm = cm;
    return t;
}

// Which numbers are drawn depends on the spectacles drawn first. The tasks of a set share one
// generator, so a draw added, dropped or moved here also changes the tasks that follow.
Task clearRange(Random &random)
{
    Task t;
    t.kind = TaskKind::ClearRange;
    // The cast back from int needs the enumerators from None to Degressive to stay without gaps.
    t.spectacles = Spectacles(random.between(int(Spectacles::None), int(Spectacles::Degressive)));
    if (needsAddition(t.spectacles)) {
        t.amplitude_dpt = quarters(random, 4, 10);  // 1 … 2,5 dpt: a presbyope
        t.addition_dpt = quarters(random, 4, 12);   // 1 … 3 dpt
        t.sphere_dpt = quarters(random, -16, 12);   // −4 … +3 dpt, fully corrected
    } else {
        t.amplitude_dpt = quarters(random, 4, 16);  // 1 … 4 dpt
        // The near point in front of the eye: sph < ΔAmax.
        const int highest = std::min(12, int(t.amplitude_dpt / kQuarter_dpt) - 2);
        // Two quarters stay between sph and ΔAmax: with 1 dpt, 4 quarters, `highest` is 2 and sph
        // at most 0,5 dpt. From 3,5 dpt on the cap of 12 quarters, +3 dpt, takes over.
        t.sphere_dpt = quarters(random, -16, highest);
    }
    const double A = t.amplitude_dpt, add = t.addition_dpt;
    switch (t.spectacles) {
    case Spectacles::None: {
        const optics::ClearRange r = optics::uncorrectedRange(t.sphere_dpt, A);
        // Only a myopic eye has a far point at a finite distance in front of it, so the others are
        // asked for aP alone. Sitting keeps answers by position: aP is the second answer here, but
        // the first where aR is missing.
        if (t.sphere_dpt < 0)
            t.answers.push_back({"aR", distanceOf(r.farLimit), 2, Unit::Metre});
        t.answers.push_back({"aP", distanceOf(r.nearLimit), 2, Unit::Metre});
        break;
    }
    case Spectacles::Distance:
        t.answers = {{"aP", distanceOf(optics::distanceCorrectionRange(A).nearLimit), 2, Unit::Metre}};
        break;
    case Spectacles::Reading: {
        const optics::ClearRange r = optics::readingGlassesRange(add, A);
        // The macro only marks the texts for translation and leaves the literals as they are. The
        // far limit comes first, and the typed answers are checked in this same order.
        t.answers = {{QT_TRANSLATE_NOOP("Exercises", "von"), distanceOf(r.farLimit), 2, Unit::Metre},
                     {QT_TRANSLATE_NOOP("Exercises", "bis"), distanceOf(r.nearLimit), 2, Unit::Metre}};
        break;
    }
    case Spectacles::Bifocal: {
        const optics::ClearRange r = optics::bifocalRanges(add, A).nearPart;
        t.answers = {{"von", distanceOf(r.farLimit), 2, Unit::Metre}, {"bis", distanceOf(r.nearLimit), 2, Unit::Metre}};
        break;
    }
    case Spectacles::Trifocal: {
        const optics::ClearRange r = optics::trifocalRanges(add, A).intermediatePart;
        t.answers = {{"von", distanceOf(r.farLimit), 2, Unit::Metre}, {"bis", distanceOf(r.nearLimit), 2, Unit::Metre}};
        break;
    }
    case Spectacles::Progressive:
        t.answers = {{"aP", distanceOf(optics::progressiveRange(add, A).nearLimit), 2, Unit::Metre}};
        break;
    case Spectacles::Degressive:
        t.answers = {{"aP", distanceOf(optics::nearComfortRange(add, A, 0).nearLimit), 2, Unit::Metre}};
        break;
    }
    t.situation = rangeCase(t.sphere_dpt, add, A, t.spectacles);
    return t;
}

// The vergences at which some spectacles' range begins or ends.
std::vector<double> rangeBorders_dpt(double add, double amplitude)
{
    // Seven borders in all: these three and both limits for the full and the intermediate
    // addition. A border missing here would escape the distance check in spectacleChoice.
    std::vector<double> borders{0, -amplitude, 1 / optics::nearComfortFarLimit_m(0)};
    for (const double a : {add, optics::intermediateAddition_dpt(add)}) {
        const optics::ClearRange r = optics::readingGlassesRange(a, amplitude);
        borders.push_back(r.farLimit.vergence_dpt);
        borders.push_back(r.nearLimit.vergence_dpt);
    }
    return borders;
}

Task spectacleChoice(Random &random)
{
    Task t;
    t.kind = TaskKind::SpectacleChoice;
    // Drawn again while the distance lies within 0,1 dpt of a range's border or
    // no spectacles work, so that the answer never hangs on a rounding.
    for (int attempt = 0; attempt < 64; ++attempt) {
        // Each attempt takes four numbers from `random`, so the count of attempts also decides
        // where the next task of the set begins. After the last attempt its draw stands.
        t.amplitude_dpt = quarters(random, 4, 8); // 1 … 2 dpt
        t.addition_dpt = quarters(random, 6, 11); // 1,5 … 2,75 dpt
        // The sphere goes only into the situation. seesSharply does not take it, so it has no part
        // in which choices are right.
        t.sphere_dpt = quarters(random, -12, 12);
        t.object = Object(random.between(0, 2));
        const double V = 1 / objectDistance_m(t.object);
        const std::vector<double> borders = rangeBorders_dpt(t.addition_dpt, t.amplitude_dpt);
        const bool clear = std::all_of(borders.begin(), borders.end(),
                                       [V](double b) { return std::abs(V - b) >= 0.1; });
        // An attempt that was drawn again may have left its choices here.
        t.rightChoices.clear();
        for (const Spectacles s : kSpectacleChoices)
            if (seesSharply(s, objectDistance_m(t.object), t.addition_dpt, t.amplitude_dpt))
                t.rightChoices.push_back(s);
        if (clear && !t.rightChoices.empty())
            break;
    }
    // The window gets the first right choice; the fallback keeps front() from being called on an
    // empty vector.
    const Spectacles shown = t.rightChoices.empty() ? Spectacles::Distance : t.rightChoices.front();
    t.situation = rangeCase(t.sphere_dpt, t.addition_dpt, t.amplitude_dpt, shown);
    return t;
}

Task ageAmplitude(Random &random)
{
    Task t;
    t.kind = TaskKind::AgeAmplitude;
    t.age_years = random.between(10, 70);
    t.norm = AgeNorm(random.between(0, 2));
    // Dereferenced without a check, so the ages drawn above must stay within those for which
    // hofstetterAmplitude gives a value.
    const optics::AmplitudeNorms norms = *optics::hofstetterAmplitude(t.age_years);
    const double A = t.norm == AgeNorm::Minimum ? norms.minimum_dpt
                     : t.norm == AgeNorm::Mean  ? norms.mean_dpt
                                                : norms.maximum_dpt;
    t.amplitude_dpt = A;
    t.answers = {{"ΔAmax", A, 2, Unit::Dioptre}};
    // The window shows an emmetropic eye with this ΔAmax only where its slider
    // has the value: 1 … 4 dpt in steps of 0,25 dpt.
    const double steps = A / cases::kDeltaAmaxStep_dpt;
    // The tolerance takes up the binary rounding of the division. With steps of 0,25 dpt, 2,5 dpt
    // is 10 steps and is shown; 2,6 dpt is 10,4 steps and leaves the situation as it was made.
    if (A >= 1 && A <= 4 && std::abs(steps - std::round(steps)) < 1e-9)
        t.situation = rangeCase(0, 0, std::round(steps) * cases::kDeltaAmaxStep_dpt, Spectacles::None);
    return t;
}

} // namespace

Task makeTask(TaskKind kind, Random &random)
{
    switch (kind) {
    case TaskKind::LensPower: return lensPower(random);
    case TaskKind::FarPointDistance: return farPointDistance(random);
    case TaskKind::FarPointRefraction: return farPointRefraction(random);
    case TaskKind::ClearRange: return clearRange(random);
    case TaskKind::SpectacleChoice: return spectacleChoice(random);
    case TaskKind::AgeAmplitude: return ageAmplitude(random);
    }
    return lensPower(random);
}

std::vector<Task> taskSet(int number)
{
    // The order is part of what a set is: swapping two kinds changes the numbers drawn for both
    // and for what follows. With fewer entries than kTasksPerSet the rest would silently become
    // the kind with value 0.
    static constexpr TaskKind kOrder[kTasksPerSet] = {
        TaskKind::LensPower,   TaskKind::FarPointDistance, TaskKind::ClearRange, TaskKind::SpectacleChoice,
        TaskKind::AgeAmplitude, TaskKind::LensPower,       TaskKind::FarPointRefraction, TaskKind::ClearRange,
        TaskKind::SpectacleChoice, TaskKind::ClearRange};
    // The set's number is the only seed, so the same number gives the same tasks again. Numbers
    // outside the range fall on the first or last set.
    Random random(std::uint64_t(std::clamp(number, kFirstTaskSet, kLastTaskSet)));
    std::vector<Task> tasks;
    for (const TaskKind kind : kOrder)
        tasks.push_back(makeTask(kind, random));
    return tasks;
}

// Negative because the objects stand in front of the eye; the vergence 1 / distance is then
// negative too, about −1,67 dpt for the screen.
double objectDistance_m(Object object)
{
    switch (object) {
    case Object::Screen: return -0.60;
    case Object::Book: return -0.35;
    case Object::Board: return -5.0;
    }
    return -5.0;
}

namespace {
// Whether the vergence V lies in the range from its far to its near limit.
bool within(const optics::ClearRange &r, double V)
{
    // Nearer means more negative, so the far limit is the larger number. In a range from 0 to −2
    // dpt the screen at −1,67 lies inside and the book at −2,86 does not. Both limits count as
    // inside.
    return V <= r.farLimit.vergence_dpt && V >= r.nearLimit.vergence_dpt;
}
} // namespace

bool seesSharply(Spectacles spectacles, double distance_m, double addition_dpt, double amplitude_dpt)
{
    // Written as a negation so that NaN is turned away along with 0 and distances behind the eye;
    // the division below then never meets a zero.
    if (!(distance_m < 0))
        return false;
    const double V = 1 / distance_m;
    switch (spectacles) {
    case Spectacles::None: return false;
    case Spectacles::Distance: return within(optics::distanceCorrectionRange(amplitude_dpt), V);
    case Spectacles::Reading: return within(optics::readingGlassesRange(addition_dpt, amplitude_dpt), V);
    case Spectacles::Bifocal: {
        // The parts are tested one by one, because a distance in a gap between them is not seen
        // sharply.
        const optics::BifocalRanges b = optics::bifocalRanges(addition_dpt, amplitude_dpt);
        return within(b.distancePart, V) || within(b.nearPart, V);
    }
    case Spectacles::Trifocal: {
        const optics::TrifocalRanges r = optics::trifocalRanges(addition_dpt, amplitude_dpt);
        return within(r.distancePart, V) || within(r.intermediatePart, V) || within(r.nearPart, V);
    }
    case Spectacles::Progressive: return within(optics::progressiveRange(addition_dpt, amplitude_dpt), V);
    case Spectacles::Degressive: return within(optics::nearComfortRange(addition_dpt, amplitude_dpt, 0), V);
    }
    return false;
}

// "−2,50 dpt" loses its unit, becomes "-2.50" and reads as −2,5. Sitting also uses this to check
// the answers in a resume state, so what is accepted here decides what can be resumed.
std::optional<double> readAnswer(const QString &typed)
{
    QString s = typed.trimmed();
    // A unit typed after the number is taken: "dpt", "cm", "m", "D".
    for (const char *unit : {"dpt", "cm", "m", "D"}) {
        const QString u = QString::fromLatin1(unit);
        // "cm" has to be tried before "m", or "40cm" would become "40c" and be refused. A unit
        // alone is not cut off and fails at its first letter below. The unit is dropped, not
        // converted.
        if (s.endsWith(u, Qt::CaseInsensitive) && s.size() > u.size()) {
            s.chop(u.size());
            s = s.trimmed();
            break;
        }
    }
    if (s.isEmpty() || s.size() > 32)
        return std::nullopt;
    QString plain;
    int separators = 0, digits = 0;
    for (int i = 0; i < s.size(); ++i) {
        const QChar ch = s[i];
        if (i == 0 && (ch == u'-' || ch == QChar(0x2212) || ch == u'+')) {
            // A sign counts only as the first character. The typographic minus becomes a plain one
            // and a plus is left out.
            plain += ch == u'+' ? QString() : QStringLiteral("-");
        } else if (ch == u',' || ch == u'.') {
            // A second separator refuses the text, so "1.000,5" is no number, while "1.000" reads
            // as 1.
            if (++separators > 1)
                return std::nullopt;
            plain += u'.';
        } else if (ch >= u'0' && ch <= u'9') {
            ++digits;
            plain += ch;
        } else {
            return std::nullopt;
        }
    }
    // Catches a lone sign or separator; ",5" and "5," have a digit and pass.
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Verdict checkAnswer(const NumberAnswer &answer, const QString &typed)
{
    const std::optional<double> value = readAnswer(typed);
    if (!value)
        return Verdict::NotANumber;
    // Half a step of the precision asked, and a little for the binary digits.
    const double halfStep = 0.5 * std::pow(10.0, -answer.decimals);
    // For an exact −3,333… and two decimals the half step is 0,005: −3,33 is right, −3,3 and 3,33
    // are wrong. On a tie both neighbours pass, so 0,125 takes 0,12 and 0,13.
    return std::abs(*value - answer.exact) <= halfStep * (1 + 1e-9) ? Verdict::Right : Verdict::Wrong;
}

// Compared as sets: order and repeated ticks do not matter, but one choice missing or too many
// makes the answer wrong.
bool checkChoices(const Task &task, const std::vector<Spectacles> &chosen)
{
    std::vector<Spectacles> a = task.rightChoices, b = chosen;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    // unique drops only neighbouring duplicates, so it needs the sort before it.
    b.erase(std::unique(b.begin(), b.end()), b.end());
    return a == b;
}

} // namespace lumetra::exercises
