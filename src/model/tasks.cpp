// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks drawn from whole steps (quarter dioptres, half millimetres, whole
// centimetres and years), answered by the optics formulas of the window.

#include "model/tasks.h"

#include "model/optics.h"

#include <algorithm>
#include <cmath>

namespace lumetra::exercises {

using cases::Case;
using cases::DisplayMode;
using cases::RangePage;
using cases::Refraction;

std::uint64_t Random::next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::between(int low, int high)
{
    if (high <= low)
        return low;
    const auto span = std::uint64_t(std::int64_t(high) - low + 1);
    return int(std::int64_t(low) + std::int64_t(next() % span));
}

namespace {

constexpr double kQuarter_dpt = 0.25;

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

double distanceOf(const optics::RangeLimit &limit)
{
    return limit.distance_m.value_or(0);
}

NumberAnswer numberAnswer(const char *symbol, double exact, int decimals, Unit unit)
{
    NumberAnswer a;
    a.symbol = symbol;
    a.exact = exact;
    a.decimals = decimals;
    a.unit = unit;
    return a;
}

// `x` with the digits a worked solution writes of it.
double written(double x)
{
    const double scale = std::pow(10.0, kSolutionIntermediateDecimals);
    return std::round(x * scale) / scale;
}

// A far point AR whose aR in cm has at most one decimal: 100 / AR.
constexpr double kRoundFarPoints_dpt[] = {-10, -8, -6.25, -5, -4, -2.5, -2, -1.25, -1, -0.5,
                                          0.5, 1,  1.25,  2,  2.5, 4,  5};

} // namespace

Task lensPowerTask(double ocularRefraction_dpt, double vertexDistance_mm, bool givenAsDistance)
{
    Task t;
    t.kind = TaskKind::LensPower;
    t.givenAsDistance = givenAsDistance;
    t.ocularRefraction_dpt = ocularRefraction_dpt;
    t.vertexDistance_mm = vertexDistance_mm;
    const double S = optics::backVertexPowerForRefraction_dpt(t.ocularRefraction_dpt, t.vertexDistance_mm).value_or(0);
    NumberAnswer answer = numberAnswer("S'", S, 2, Unit::Dioptre);
    // S' = 1 / (e + 1,5 mm + aR): aR or the whole distance rounded to centimetres
    // or millimetres before the last step; the lens put at the eye (S' = AR), or
    // the 1,5 mm left out; the textbook's formula for AR at the cornea.
    const double aR = 1 / t.ocularRefraction_dpt, e = t.vertexDistance_mm / 1000;
    const double d = optics::kVertexToPrincipalPlane_m;
    for (const double scale : {100.0, 1000.0}) {
        const auto rounded = [scale](double x) { return std::round(x * scale) / scale; };
        for (const double focal : {e + d + rounded(aR), rounded(e + d + aR)})
            if (focal != 0)
                answer.roundedEarly.push_back(1 / focal);
    }
    answer.withoutVertexDistance = {t.ocularRefraction_dpt, 1 / (d + aR)};
    answer.atTheCornea = 1 / (e + aR);
    // The solution writes aR and e + 1,5 mm + aR with a fixed number of digits.
    const double scale = std::pow(10.0, kSolutionDistanceDecimals);
    const double aRWritten = t.givenAsDistance ? aR : std::round(aR * scale) / scale;
    const double focalWritten = std::round((e + d + aRWritten) * scale) / scale;
    if (focalWritten != 0)
        answer.followed = 1 / focalWritten;
    t.answers = {answer};
    t.situation = farPointCase(t.ocularRefraction_dpt, DisplayMode::CorrectedEye, t.vertexDistance_mm);
    return t;
}

Task farPointDistanceTask(double ocularRefraction_dpt)
{
    Task t;
    t.kind = TaskKind::FarPointDistance;
    t.ocularRefraction_dpt = ocularRefraction_dpt;
    const double aR_m = optics::farPointDistance_m(t.ocularRefraction_dpt).value_or(0);
    NumberAnswer answer = numberAnswer("aR", aR_m * 100, 1, Unit::Centimetre);
    // The solution writes aR in metres with kSolutionIntermediateDecimals digits.
    answer.followed = written(aR_m) * 100;
    t.answers = {answer};
    t.situation = farPointCase(t.ocularRefraction_dpt, DisplayMode::FarPointRays);
    return t;
}

Task farPointRefractionTask(int farPoint_cm)
{
    Task t;
    t.kind = TaskKind::FarPointRefraction;
    const double AR = optics::ocularRefraction_dpt(farPoint_cm / 100.0).value_or(0);
    t.ocularRefraction_dpt = AR;
    NumberAnswer answer = numberAnswer("AR", AR, 2, Unit::Dioptre);
    answer.followed = written(AR);
    t.answers = {answer};
    // The window takes AR in hundredths of a dioptre.
    t.situation = farPointCase(std::round(AR * 100) / 100, DisplayMode::FarPointRays);
    t.farPoint_cm = farPoint_cm;
    return t;
}

namespace {

Task lensPower(Random &random)
{
    const bool givenAsDistance = random.between(0, 2) == 0;
    double AR = 0;
    if (givenAsDistance) {
        AR = kRoundFarPoints_dpt[random.between(0, int(std::size(kRoundFarPoints_dpt)) - 1)];
    } else {
        // −10 … −0,5 dpt or +0,5 … +8 dpt.
        const int step = random.between(0, 38 + 30);
        AR = step <= 38 ? (-40 + step) * kQuarter_dpt : (step - 38 + 1) * kQuarter_dpt;
    }
    const double e = random.between(16, 40) * 0.5; // 8 … 20 mm
    return lensPowerTask(AR, e, givenAsDistance);
}

Task farPointDistance(Random &random)
{
    const int step = random.between(0, 38 + 30);
    return farPointDistanceTask(step <= 38 ? (-40 + step) * kQuarter_dpt : (step - 38 + 1) * kQuarter_dpt);
}

Task farPointRefraction(Random &random)
{
    // aR in whole cm: −200 … −10 cm in front of the eye, +13 … +200 cm behind it.
    return farPointRefractionTask(random.between(0, 2) == 0 ? random.between(13, 200) : -random.between(10, 200));
}

// A limit of a range, in metres, as the student is asked it; rounding its vergence
// to one or two decimals before taking 1 / A is rounding too early.
NumberAnswer limitAnswer(const char *symbol, const optics::RangeLimit &limit)
{
    NumberAnswer a = numberAnswer(symbol, distanceOf(limit), 2, Unit::Metre);
    // The solution writes a = 1 / A with kSolutionIntermediateDecimals digits.
    a.followed = written(distanceOf(limit));
    for (const double scale : {10.0, 100.0}) {
        const double rounded = std::round(limit.vergence_dpt * scale) / scale;
        if (rounded != 0)
            a.roundedEarly.push_back(1 / rounded);
    }
    return a;
}

} // namespace

Task clearRangeTask(Spectacles spectacles, double amplitude_dpt, double addition_dpt, double sphere_dpt)
{
    Task t;
    t.kind = TaskKind::ClearRange;
    t.spectacles = spectacles;
    t.amplitude_dpt = amplitude_dpt;
    t.addition_dpt = addition_dpt;
    t.sphere_dpt = sphere_dpt;
    const double A = t.amplitude_dpt, add = t.addition_dpt;
    // A range is asked as its two named limits: the far limit aR and the near limit aP.
    const auto both = [&t](const optics::ClearRange &r) {
        t.answers = {limitAnswer("aR", r.farLimit), limitAnswer("aP", r.nearLimit)};
    };
    switch (t.spectacles) {
    case Spectacles::None: {
        const optics::ClearRange r = optics::uncorrectedRange(t.sphere_dpt, A);
        if (t.sphere_dpt < 0)
            t.answers.push_back(limitAnswer("aR", r.farLimit));
        t.answers.push_back(limitAnswer("aP", r.nearLimit));
        break;
    }
    case Spectacles::Distance: t.answers = {limitAnswer("aP", optics::distanceCorrectionRange(A).nearLimit)}; break;
    case Spectacles::Reading: both(optics::readingGlassesRange(add, A)); break;
    case Spectacles::Bifocal: both(optics::bifocalRanges(add, A).nearPart); break;
    case Spectacles::Trifocal: both(optics::trifocalRanges(add, A).intermediatePart); break;
    case Spectacles::Progressive:
        t.answers = {limitAnswer("aP", optics::progressiveRange(add, A).nearLimit)};
        break;
    case Spectacles::Degressive:
        t.answers = {limitAnswer("aP", optics::nearComfortRange(add, A, 0).nearLimit)};
        break;
    }
    t.situation = rangeCase(t.sphere_dpt, add, A, t.spectacles);
    return t;
}


namespace {

Task clearRange(Random &random)
{
    const Spectacles spectacles = Spectacles(random.between(int(Spectacles::None), int(Spectacles::Degressive)));
    double amplitude = 0, addition = 0, sphere = 0;
    if (needsAddition(spectacles)) {
        amplitude = quarters(random, 4, 10); // 1 … 2,5 dpt: a presbyope
        addition = quarters(random, 4, 12);  // 1 … 3 dpt
        sphere = quarters(random, -16, 12);  // −4 … +3 dpt, fully corrected
    } else {
        amplitude = quarters(random, 4, 16); // 1 … 4 dpt
        // The near point in front of the eye: sph < ΔAmax.
        const int highest = std::min(12, int(amplitude / kQuarter_dpt) - 2);
        sphere = quarters(random, -16, highest);
    }
    return clearRangeTask(spectacles, amplitude, addition, sphere);
}

// The vergences at which some spectacles' range begins or ends.
std::vector<double> rangeBorders_dpt(double add, double amplitude)
{
    std::vector<double> borders{0, -amplitude, 1 / optics::nearComfortFarLimit_m(0)};
    for (const double a : {add, optics::intermediateAddition_dpt(add)}) {
        const optics::ClearRange r = optics::readingGlassesRange(a, amplitude);
        borders.push_back(r.farLimit.vergence_dpt);
        borders.push_back(r.nearLimit.vergence_dpt);
    }
    return borders;
}

Task spectacleChoice(Random &random, std::optional<Object> otherObject)
{
    Task t;
    t.kind = TaskKind::SpectacleChoice;
    // Drawn again while the distance lies within 0,1 dpt of a range's border or
    // no spectacles work, so that the answer never hangs on a rounding.
    for (int attempt = 0; attempt < 64; ++attempt) {
        t.amplitude_dpt = quarters(random, 4, 8); // 1 … 2 dpt
        t.addition_dpt = quarters(random, 6, 11); // 1,5 … 2,75 dpt
        t.sphere_dpt = quarters(random, -12, 12);
        if (otherObject) {
            // One of the two objects the set's other choice task did not name.
            const int drawn = random.between(0, 1);
            t.object = Object(drawn < int(*otherObject) ? drawn : drawn + 1);
        } else {
            t.object = Object(random.between(0, 2));
        }
        const double V = 1 / objectDistance_m(t.object);
        const std::vector<double> borders = rangeBorders_dpt(t.addition_dpt, t.amplitude_dpt);
        const bool clear = std::all_of(borders.begin(), borders.end(),
                                       [V](double b) { return std::abs(V - b) >= 0.1; });
        t.rightChoices.clear();
        for (const Spectacles s : kSpectacleChoices)
            if (seesSharply(s, objectDistance_m(t.object), t.addition_dpt, t.amplitude_dpt))
                t.rightChoices.push_back(s);
        if (clear && !t.rightChoices.empty())
            break;
    }
    const Spectacles shown = t.rightChoices.empty() ? Spectacles::Distance : t.rightChoices.front();
    t.situation = rangeCase(t.sphere_dpt, t.addition_dpt, t.amplitude_dpt, shown);
    // The object named stands over the bars, beside the other everyday objects.
    t.situation->objectMarks_cm = 0;
    return t;
}

Task ageAmplitude(Random &random)
{
    Task t;
    t.kind = TaskKind::AgeAmplitude;
    // Every norm line stays at or above 0 dpt up to 60 years (the lowest reaches 0
    // there), so the formula the question states gives the answer itself.
    t.age_years = random.between(10, 60);
    t.norm = AgeNorm(random.between(0, 2));
    const optics::AmplitudeNorms norms = *optics::hofstetterAmplitude(t.age_years);
    const double A = t.norm == AgeNorm::Minimum ? norms.minimum_dpt
                     : t.norm == AgeNorm::Mean  ? norms.mean_dpt
                                                : norms.maximum_dpt;
    t.amplitude_dpt = A;
    static constexpr const char *kSymbols[] = {QT_TRANSLATE_NOOP("Exercises", "ΔAmax,min"),
                                               QT_TRANSLATE_NOOP("Exercises", "ΔAmax,mittel"),
                                               QT_TRANSLATE_NOOP("Exercises", "ΔAmax,max")};
    t.answers = {numberAnswer(kSymbols[int(t.norm)], A, 2, Unit::Dioptre)};
    // The window shows an emmetropic eye with this ΔAmax only where its slider
    // has the value: 1 … 4 dpt in steps of 0,25 dpt.
    const double steps = A / cases::kDeltaAmaxStep_dpt;
    if (A >= 1 && A <= 4 && std::abs(steps - std::round(steps)) < 1e-9)
        t.situation = rangeCase(0, 0, std::round(steps) * cases::kDeltaAmaxStep_dpt, Spectacles::None);
    return t;
}

} // namespace

Task makeTask(TaskKind kind, Random &random, std::optional<Object> otherObject)
{
    switch (kind) {
    case TaskKind::LensPower: return lensPower(random);
    case TaskKind::FarPointDistance: return farPointDistance(random);
    case TaskKind::FarPointRefraction: return farPointRefraction(random);
    case TaskKind::ClearRange: return clearRange(random);
    case TaskKind::SpectacleChoice: return spectacleChoice(random, otherObject);
    case TaskKind::AgeAmplitude: return ageAmplitude(random);
    }
    return lensPower(random);
}

std::vector<Task> taskSet(int number, TaskKinds kinds)
{
    static constexpr TaskKind kOrder[kTasksPerSet] = {
        TaskKind::LensPower,   TaskKind::FarPointDistance, TaskKind::ClearRange, TaskKind::SpectacleChoice,
        TaskKind::AgeAmplitude, TaskKind::LensPower,       TaskKind::FarPointRefraction, TaskKind::ClearRange,
        TaskKind::SpectacleChoice, TaskKind::ClearRange};
    kinds &= kAllTaskKinds;
    if (kinds == 0)
        kinds = kAllTaskKinds;
    std::vector<TaskKind> chosen;
    for (const TaskKind kind : kOrder)
        if (includes(kinds, kind))
            chosen.push_back(kind);
    // A chosen kind that the order of ten does not hold never happens: every
    // kind stands in it at least once.
    std::vector<TaskKind> order;
    for (int i = 0; i < kTasksPerSet; ++i)
        order.push_back(chosen[std::size_t(i) % chosen.size()]);
    Random random(std::uint64_t(std::clamp(number, kFirstTaskSet, kLastTaskSet)));
    std::vector<Task> tasks;
    std::optional<Object> chosenObject;
    for (const TaskKind kind : order) {
        tasks.push_back(makeTask(kind, random, chosenObject));
        if (kind == TaskKind::SpectacleChoice)
            chosenObject = tasks.back().object;
    }
    return tasks;
}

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
    return V <= r.farLimit.vergence_dpt && V >= r.nearLimit.vergence_dpt;
}
} // namespace

bool seesSharply(Spectacles spectacles, double distance_m, double addition_dpt, double amplitude_dpt)
{
    if (!(distance_m < 0))
        return false;
    const double V = 1 / distance_m;
    switch (spectacles) {
    case Spectacles::None: return false;
    case Spectacles::Distance: return within(optics::distanceCorrectionRange(amplitude_dpt), V);
    case Spectacles::Reading: return within(optics::readingGlassesRange(addition_dpt, amplitude_dpt), V);
    case Spectacles::Bifocal: {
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

std::optional<double> readAnswer(const QString &typed)
{
    QString s = typed.trimmed();
    // A unit typed after the number is taken: "dpt", "cm", "m", "D".
    for (const char *unit : {"dpt", "cm", "m", "D"}) {
        const QString u = QString::fromLatin1(unit);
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
            plain += ch == u'+' ? QString() : QStringLiteral("-");
        } else if (ch == u',' || ch == u'.') {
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
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool matches(const NumberAnswer &answer, double value, double expected)
{
    // Half a step of the precision asked, and a little for the binary digits.
    const double halfStep = 0.5 * std::pow(10.0, -answer.decimals);
    return std::abs(value - expected) <= halfStep * (1 + 1e-9);
}

Verdict checkAnswer(const NumberAnswer &answer, const QString &typed)
{
    const std::optional<double> value = readAnswer(typed);
    if (!value)
        return Verdict::NotANumber;
    const bool right = matches(answer, *value, answer.exact)
                       || (answer.followed && matches(answer, *value, *answer.followed));
    return right ? Verdict::Right : Verdict::Wrong;
}

namespace {

// Whether `value` is `expected` at the precision asked and is not the answer there:
// the mistake that gives `expected` gives what was typed, however near the answer
// `expected` itself lies.
bool disguises(const NumberAnswer &a, double value, double expected)
{
    return matches(a, value, expected) && !matches(a, value, a.exact) && !(a.followed && matches(a, value, *a.followed));
}

Hint hintForAnswer(const NumberAnswer &a, double value)
{
    if (disguises(a, value, -a.exact))
        return Hint::Sign;
    // Centimetres for metres and metres for centimetres, each at the precision
    // asked ("−73" for −0,73 m); a far point put into 1 / aR in centimetres gives
    // a hundredth of the dioptres.
    // Metres typed for centimetres come with as many decimals as a distance in metres
    // has ("−0,31" for −31,3 cm): right to the centimetre.
    const bool inOtherUnit = a.unit == Unit::Metre        ? matches(a, value / 100, a.exact)
                             : a.unit == Unit::Centimetre ? std::abs(value * 100 - a.exact) <= 0.5 * (1 + 1e-9)
                                                          : disguises(a, value, a.exact / 100);
    if (inOtherUnit && !matches(a, 0, a.exact))
        return Hint::Unit;
    for (const double x : a.withoutVertexDistance)
        if (disguises(a, value, x))
            return Hint::VertexDistance;
    for (const double x : a.roundedEarly)
        if (disguises(a, value, x))
            return Hint::RoundedEarly;
    // Where the textbook's value is also what another mistake gives, that one's hint.
    if (a.atTheCornea && disguises(a, value, *a.atTheCornea))
        return Hint::AtTheCornea;
    return Hint::None;
}

} // namespace

Hint hintFor(const Task &task, const QStringList &typed)
{
    const std::vector<NumberAnswer> &answers = task.answers;
    if (answers.empty() || typed.size() < int(answers.size()))
        return Hint::None;
    std::vector<std::optional<double>> values;
    for (std::size_t i = 0; i < answers.size(); ++i)
        values.push_back(readAnswer(typed[int(i)]));
    if (answers.size() == 2 && values[0] && values[1] && disguises(answers[0], *values[0], answers[1].exact)
        && disguises(answers[1], *values[1], answers[0].exact))
        return Hint::Swapped;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (!values[i] || matches(answers[i], *values[i], answers[i].exact))
            continue;
        if (const Hint hint = hintForAnswer(answers[i], *values[i]); hint != Hint::None)
            return hint;
    }
    return Hint::None;
}

bool checkChoices(const Task &task, const std::vector<Spectacles> &chosen)
{
    std::vector<Spectacles> a = task.rightChoices, b = chosen;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    return a == b;
}

} // namespace lumetra::exercises
