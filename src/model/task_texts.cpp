// SPDX-License-Identifier: GPL-3.0-or-later
// What the student reads: the task with the precision asked, and the worked
// solution with the formula, the numbers put in and the result with its unit.

#include "model/tasks.h"

#include "model/optics.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace lumetra::exercises {

namespace {

// Composes the student's texts from a Task whose numbers are already fixed. question() and
// solution() each make a Numbers with the caller's separator, switch on the task's kind and hand
// both to that kind's helper or sentence. Computed dioptres and lengths are written through
// formatNumber, which settles minus sign, decimals and separator. The steps of a solution are
// worked out again here from the task's inputs, while its result comes from the stored answer, so
// the formulas here must stay the same as those that made the answers. hintText needs no
// separator, because its sentences are fixed.
QString translated(const char *text)
{
    return QCoreApplication::translate("Exercises", text);
}

// The state of the text functions: the separator of the language in use.
struct Numbers {
    QChar separator;
    QString operator()(double value, int decimals) const { return formatNumber(value, decimals, separator); }
    // A refraction: its sign always written, "+2,75", "−1,50", "0,00".
    QString signedValue(double value, int decimals) const
    {
        // The plus is left out where the text already begins with the minus sign U+2212 or where
        // the value rounds to zero. The rounding matches formatNumber's: 0.004 with two decimals
        // is "0,00", not "+0,00".
        const QString n = formatNumber(value, decimals, separator);
        return n.startsWith(QChar(0x2212)) || std::round(std::abs(value) * std::pow(10.0, decimals)) == 0
                   ? n
                   : QLatin1Char('+') + n;
    }
    // A value with its unit in a formula: negative values in brackets with their unit.
    QString term(double value, int decimals, const QString &unit) const
    {
        // Brackets keep two operators from meeting: −0.5 gives "1 / (−0,50 m)" instead of "1 /
        // −0,50 m".
        const QString n = formatNumber(value, decimals, separator) + QLatin1Char(' ') + unit;
        return value < 0 ? QStringLiteral("(%1)").arg(n) : n;
    }
    // An intermediate value as exact as the task's steps make it: the quarter and
    // eighth dioptres of a range keep every digit, at least two decimals, at most four.
    static int exactDecimals(double value)
    {
        // Adds decimals until the scaled value is whole. 2.75 stays at two; 0.125 gives 12.5, then
        // 125, and stops at three; 1/3 never becomes whole and ends at the limit of four. The
        // tolerance absorbs the binary error of the scaling.
        int decimals = 2;
        while (decimals < 4
               && std::abs(value * std::pow(10.0, decimals) - std::round(value * std::pow(10.0, decimals))) > 1e-9)
            ++decimals;
        return decimals;
    }
    QString exact(double value) const { return formatNumber(value, exactDecimals(value), separator); }
};

QString precision(const NumberAnswer &answer, QChar separator)
{
    // The step is one unit of the last decimal asked: two decimals give "0,01", none gives "1".
    const QString step = formatNumber(std::pow(10.0, -answer.decimals), answer.decimals, separator);
    return QCoreApplication::translate("Exercises", "auf %1 %2").arg(step, unitName(answer.unit));
}

QString objectName(Object object)
{
    // The distances are part of the words, while spectacleChoiceSolution reckons with
    // objectDistance_m. A distance changed in one place must be changed in the other.
    switch (object) {
    case Object::Screen: return QCoreApplication::translate("Exercises", "einen Bildschirm in 60 cm Abstand");
    case Object::Book: return QCoreApplication::translate("Exercises", "ein Buch in 35 cm Abstand");
    case Object::Board: return QCoreApplication::translate("Exercises", "die Tafel in 5 m Abstand");
    }
    return QString();
}

QString normName(AgeNorm norm)
{
    switch (norm) {
    case AgeNorm::Minimum: return QCoreApplication::translate("Exercises", "minimale");
    case AgeNorm::Mean: return QCoreApplication::translate("Exercises", "mittlere");
    case AgeNorm::Maximum: return QCoreApplication::translate("Exercises", "maximale");
    }
    return QString();
}

// A straight line over age: amplitude = atBirth_dpt − perYear_dpt · age. With the mean line, age
// 40 gives 18.5 − 0.30 · 40 = 6.5 dpt. The figures here are only printed; the result shown is the
// answer's own, so both must rest on the same line.
struct NormLine {
    double atBirth_dpt, perYear_dpt;
};
NormLine normLine(AgeNorm norm)
{
    switch (norm) {
    case AgeNorm::Minimum: return {15, 0.25};
    case AgeNorm::Mean: return {18.5, 0.30};
    case AgeNorm::Maximum: return {25, 0.40};
    }
    // A norm without a case above is read as the mean.
    return {18.5, 0.30};
}

// "von … bis …" of a range, in metres.
QString rangeText(const optics::ClearRange &r, const Numbers &n)
{
    // A limit without a distance lies at infinity, and its sign depends on which limit it is: −∞
    // for the far one, +∞ for the near one.
    const QString from = r.farLimit.distance_m ? n(*r.farLimit.distance_m, 2) + QStringLiteral(" m")
                                               : QStringLiteral("\u2212\u221e");
    const QString to = r.nearLimit.distance_m ? n(*r.nearLimit.distance_m, 2) + QStringLiteral(" m")
                                              : QStringLiteral("+\u221e");
    return QCoreApplication::translate("Exercises", "von %1 bis %2").arg(from, to);
}

// A = vergence of a limit, worked out from `vergenceTerm` where it is a formula;
// a = 1 / A with the vergence's every digit.
QString limitLine(const char *label, const QString &vergenceTerm, double vergence, const Numbers &n)
{
    // The vergence must not be 0, since the line divides by it; clearRangeSolution writes an eye
    // with sphere 0 in words instead. The label is translated here, so callers pass it
    // untranslated, marked with QT_TRANSLATE_NOOP.
    const QString D = unitName(Unit::Dioptre);
    const QString A = n.exact(vergence) + QLatin1Char(' ') + D;
    // A term that reads exactly like the value is written once. "−2,00 dpt" stands alone, while
    // "−(2,00 dpt + 1,50 dpt)" is followed by " = −3,50 dpt".
    const QString worked = vergenceTerm.isEmpty() || vergenceTerm == A ? A : vergenceTerm + QStringLiteral(" = ") + A;
    return QCoreApplication::translate("Exercises", "%1: A = %2, a = 1 / A = 1 / %3 = %4 m")
        .arg(translated(label), worked, n.term(vergence, Numbers::exactDecimals(vergence), D), n(1 / vergence, kSolutionIntermediateDecimals));
}

// The limits of a range asked by name.
constexpr const char *kFarLimit = QT_TRANSLATE_NOOP("Exercises", "Ferngrenze aR");
constexpr const char *kNearLimit = QT_TRANSLATE_NOOP("Exercises", "Nahgrenze aP");

// A number and its unit with a space that does not break: a hint wraps in the window's
// width, and "1" at a line's end with "m" on the next reads as a different number.
QString unitsStayWithNumbers(QString text)
{
    // The word boundary keeps the "m" of a longer word from being taken for metres. In "1,5 mm"
    // the match starts at the 5, which is enough to tie the number to its unit. Being static, the
    // expression is compiled once.
    static const QRegularExpression numberAndUnit(QStringLiteral("(\\d) (dpt|mm|cm|m)\\b"));
    return text.replace(numberAndUnit, QStringLiteral("\\1\u00A0\\2"));
}

// The hint's sentence as it is written.
QString hintSentence(const Task &task, Hint hint)
{
    // A task without number answers has no unit to name, and front() on an empty list would be
    // undefined.
    const QString unit = task.answers.empty() ? QString() : unitName(task.answers.front().unit);
    switch (hint) {
    case Hint::None: return QString();
    case Hint::Sign:
        // Only what the task is about: a lens where one is asked for, the far point where it is.
        switch (task.kind) {
        case TaskKind::LensPower:
            return QCoreApplication::translate("Exercises", "Der Betrag stimmt, das Vorzeichen nicht: Abstände vor dem Auge sind negativ, "
                      "ein Minusglas korrigiert ein kurzsichtiges Auge.");
        case TaskKind::FarPointDistance:
        case TaskKind::FarPointRefraction:
            return QCoreApplication::translate("Exercises", "Der Betrag stimmt, das Vorzeichen nicht: Bei Myopie liegt der Fernpunkt vor "
                      "dem Auge, aR und AR sind negativ; bei Hyperopie sind beide positiv.");
        case TaskKind::AgeAmplitude:
            return QCoreApplication::translate("Exercises", "Der Betrag stimmt, das Vorzeichen nicht: Die Akkommodationsbreite ΔAmax ist "
                      "immer positiv.");
        // These kinds have no sentence of their own and leave the inner switch for the general one
        // below it.
        case TaskKind::ClearRange:
        case TaskKind::SpectacleChoice:
            break;
        }
        return QCoreApplication::translate("Exercises", "Der Betrag stimmt, das Vorzeichen nicht: Abstände vor dem Auge sind negativ.");
    // The unit named is that of the first answer, so a task with two limits is expected to ask
    // both in the same one.
    case Hint::Unit:
        return QCoreApplication::translate("Exercises", "Die Zahl passt zu einer anderen Einheit: Gefragt ist der Wert in %1 (1 m = 100 cm, "
                  "A in dpt = 1 / a in m).")
            .arg(unit);
    case Hint::Swapped:
        return QCoreApplication::translate("Exercises", "Die beiden Grenzen sind vertauscht: aR ist die ferne Grenze, aP die nahe.");
    case Hint::RoundedEarly:
        return QCoreApplication::translate("Exercises", "Knapp daneben: Vermutlich wurde ein Zwischenwert zu früh gerundet. Rechnen Sie mit "
                  "allen Stellen weiter und runden Sie erst das Ergebnis.");
    // Both formulas give close values: for AR = −5 dpt and e = 12 mm the one for the cornea gives
    // −5 / 0.94 = −5.32 dpt, the one for H gives 1 / (0.0135 − 0.2) = −5.36 dpt.
    case Hint::AtTheCornea:
        return QCoreApplication::translate("Exercises", "Das ist S' = AR / (1 + e · AR) mit AR am Hornhautscheitel. Hier gilt AR an H: "
                  "S' = 1 / (e + 1,5 mm + aR).");
    // Without e + 1,5 mm the formula shrinks to 1 / aR, which is AR itself: −5.00 dpt where −5.36
    // dpt is right for e = 12 mm.
    case Hint::VertexDistance:
        return QCoreApplication::translate("Exercises", "Der Abstand des Glases fehlt: Das Glas steht e + 1,5 mm vor der Hauptebene H, "
                  "S' = 1 / (e + 1,5 mm + aR).");
    }
    return QString();
}

} // namespace

QString hintText(const Task &task, Hint hint)
{
    return unitsStayWithNumbers(hintSentence(task, hint));
}

QString formatNumber(double value, int decimals, QChar separator)
{
    // −0,00 reads as 0,00.
    const double scale = std::pow(10.0, decimals);
    // The test rounds as the output will: −0.004 with two decimals scales to 0.4, rounds to 0 and
    // loses its sign, while −0.006 stays "−0,01".
    if (std::round(std::abs(value) * scale) == 0)
        value = 0;
    // QString::number writes a point in every locale, so there is one known character to replace.
    // The digits are made without a sign, and the sign is put in front as U+2212, the character
    // signedValue looks for.
    QString s = QString::number(std::abs(value), 'f', decimals);
    s.replace(u'.', separator);
    return value < 0 ? QChar(0x2212) + s : s;
}

QString kindName(TaskKind kind)
{
    // The enum's value serves as the index, so the order of TaskKind and that of the words must
    // agree.
    return cases::taskKindWord(std::size_t(kind));
}

QString kindNames(TaskKinds kinds)
{
    QStringList names;
    // AgeAmplitude is taken for the last kind and the values for a run from 0. A kind added after
    // it would be missing from the list until this bound is moved.
    for (int k = 0; k <= int(TaskKind::AgeAmplitude); ++k)
        if (includes(kinds, TaskKind(k)))
            names << kindName(TaskKind(k));
    return names.join(QStringLiteral(", "));
}

QString taskSetName(int number, TaskKinds kinds)
{
    // Bits outside the known kinds go first, so that they cannot keep a full mask from being
    // recognised as full.
    kinds &= kAllTaskKinds;
    // No kind and every kind both mean an unrestricted set, which is named by its number alone,
    // such as "4711".
    if (kinds == 0 || kinds == kAllTaskKinds)
        return QString::number(number);
    return QCoreApplication::translate("Exercises", "%1 (nur %2)").arg(number).arg(kindNames(kinds));
}

QString spectaclesName(Spectacles spectacles)
{
    switch (spectacles) {
    case Spectacles::None: return QCoreApplication::translate("Exercises", "ohne Brille");
    case Spectacles::Distance: return QCoreApplication::translate("Exercises", "Fernbrille");
    case Spectacles::Reading: return QCoreApplication::translate("Exercises", "Lesebrille");
    case Spectacles::Bifocal: return QCoreApplication::translate("Exercises", "Bifokalbrille");
    case Spectacles::Trifocal: return QCoreApplication::translate("Exercises", "Trifokalbrille");
    case Spectacles::Progressive: return QCoreApplication::translate("Exercises", "Gleitsichtbrille");
    case Spectacles::Degressive: return QCoreApplication::translate("Exercises", "Nahkomfortglas");
    }
    return QString();
}

QString unitName(Unit unit)
{
    switch (unit) {
    // Only the dioptre's sign goes through the translation; cm and m are the same in each
    // language.
    case Unit::Dioptre: return QCoreApplication::translate("Exercises", "dpt");
    case Unit::Centimetre: return QStringLiteral("cm");
    case Unit::Metre: return QStringLiteral("m");
    }
    return QString();
}

// The question of a range of clear vision: the eye, what it wears, which limits are asked.
QString clearRangeQuestion(const Task &t, const Numbers &n, const QString &asked)
{
    const QString eye = QCoreApplication::translate("Exercises", "Ein Auge mit der Refraktion sph %1 dpt und der Akkommodationsbreite ΔAmax = %2 dpt")
                            .arg(n.signedValue(t.sphere_dpt, 2), n(t.amplitude_dpt, 2));
    const QString add = n(t.addition_dpt, 2);
    QString what;
    switch (t.spectacles) {
    case Spectacles::None:
        // The number of answers decides the wording: with two, far point and near point are asked,
        // otherwise the near point alone. The order in the sentence is far, then near.
        what = t.answers.size() == 2
                   ? QCoreApplication::translate("Exercises", "sieht ohne Brille. Wo liegen sein Fernpunkt aR und sein Nahpunkt aP?")
                   : QCoreApplication::translate("Exercises", "sieht ohne Brille. Wo liegt sein Nahpunkt aP?");
        break;
    case Spectacles::Distance:
        what = QCoreApplication::translate("Exercises", "trägt seine Fernbrille (vollkorrigiert). Bis wohin sieht es in der Nähe scharf (Nahpunkt aP)?");
        break;
    case Spectacles::Reading:
        what = QCoreApplication::translate("Exercises", "trägt eine Lesebrille mit der Addition Add = %1 dpt. Wo liegen die Grenzen seines "
                  "Bereichs deutlichen Sehens: die Ferngrenze aR und die Nahgrenze aP?")
                   .arg(add);
        break;
    case Spectacles::Bifocal:
        what = QCoreApplication::translate("Exercises", "trägt eine Bifokalbrille mit Add = %1 dpt. Wo liegen die Grenzen des Bereichs, den es "
                  "durch das Nahteil scharf sieht: die Ferngrenze aR und die Nahgrenze aP?")
                   .arg(add);
        break;
    case Spectacles::Trifocal:
        what = QCoreApplication::translate("Exercises", "trägt eine Trifokalbrille mit Add = %1 dpt; ihr Zwischenteil hat die halbe Addition. Wo "
                  "liegen die Grenzen des Bereichs, den es durch das Zwischenteil scharf sieht: die Ferngrenze aR und "
                  "die Nahgrenze aP?")
                   .arg(add);
        break;
    case Spectacles::Progressive:
        what = QCoreApplication::translate("Exercises", "trägt eine Gleitsichtbrille mit Add = %1 dpt. Bis wohin sieht es in der Nähe scharf "
                  "(Nahpunkt aP)?")
                   .arg(add);
        break;
    case Spectacles::Degressive:
        // The far limit is printed from the same constant that question() uses for the choice of
        // spectacles, so both kinds of task describe the same lens.
        what = QCoreApplication::translate("Exercises", "trägt ein Nahkomfortglas mit Add = %1 dpt und der Ferngrenze aEmax = %2 m. Bis wohin sieht "
                  "es in der Nähe scharf (Nahpunkt aP)?")
                   .arg(add, n(optics::kDefaultNearComfortFarLimit_m, 2));
        break;
    }
    // The sign convention closes the question for each pair of spectacles, because the answers are
    // checked with their sign.
    return eye + QLatin1Char(' ') + what + QLatin1Char(' ')
           + QCoreApplication::translate("Exercises", "Abstände von der Hauptebene H aus, negativ vor dem Auge, %1.").arg(asked);
}

QString question(const Task &t, QChar separator)
{
    const Numbers n{separator};
    // A choice of spectacles may carry no number answer; the precision then stays empty and
    // front() is not called.
    const QString asked = t.answers.empty() ? QString() : precision(t.answers.front(), separator);
    switch (t.kind) {
    case TaskKind::LensPower: {
        const QString farPoint =
            t.givenAsDistance
                ? QCoreApplication::translate("Exercises", "Der Fernpunkt R eines Auges liegt bei aR = %1 cm (von der Hauptebene H aus; negativ: vor dem "
                     "Auge).")
                      .arg(n(100 / t.ocularRefraction_dpt, 1))
                : QCoreApplication::translate("Exercises", "Ein Auge hat die Fernpunktrefraktion AR = %1 dpt, gemessen an der Hauptebene H.")
                      .arg(n.signedValue(t.ocularRefraction_dpt, 2));
        return farPoint + QLatin1Char(' ')
               + QCoreApplication::translate("Exercises", "Welchen Scheitelbrechwert S' braucht das Brillenglas, das dieses Auge im "
                    "Hornhautscheitelabstand e = %1 mm korrigiert? Das dünne Glas steht e + 1,5 mm vor H. "
                    "Geben Sie S' %2 an.")
                     .arg(n(t.vertexDistance_mm, 1), asked);
    }
    case TaskKind::FarPointDistance:
        return QCoreApplication::translate("Exercises", "Ein Auge hat die Fernpunktrefraktion AR = %1 dpt, gemessen an der Hauptebene H. Wo liegt "
                  "sein Fernpunkt R? Geben Sie aR (von H aus; negativ: vor dem Auge) %2 an.")
            .arg(n.signedValue(t.ocularRefraction_dpt, 2), asked);
    case TaskKind::FarPointRefraction:
        return QCoreApplication::translate("Exercises", "Der Fernpunkt R eines Auges liegt bei aR = %1 cm (von H aus; negativ: vor dem Auge). Wie groß "
                  "ist seine Fernpunktrefraktion AR? Geben Sie AR %2 an.")
            .arg(n(t.farPoint_cm, 0), asked);
    case TaskKind::ClearRange:
        return clearRangeQuestion(t, n, asked);
    case TaskKind::SpectacleChoice:
        return QCoreApplication::translate("Exercises", "Ein Presbyoper mit der Akkommodationsbreite ΔAmax = %1 dpt braucht die Addition Add = %2 dpt; "
                  "jede Brille korrigiert seine Ametropie voll, das Nahkomfortglas hat die Ferngrenze aEmax = %3 m. "
                  "Er möchte %4 (von der Hauptebene H aus) scharf sehen. Mit welchen Brillen gelingt das? Wählen "
                  "Sie alle, die passen.")
            .arg(n(t.amplitude_dpt, 2), n(t.addition_dpt, 2), n(optics::kDefaultNearComfortFarLimit_m, 2),
                 objectName(t.object));
    case TaskKind::AgeAmplitude: {
        const NormLine line = normLine(t.norm);
        // front() is not guarded: a task of this kind must carry its answer. The symbol fills %3
        // at both places in the sentence, in the formula and in the request.
        const QString symbol = translated(t.answers.front().symbol);
        return QCoreApplication::translate("Exercises", "Wie groß ist nach Hofstetter die %1 Akkommodationsbreite eines %2 Jahre alten Menschen "
                  "(%3 = %4 dpt − %5 dpt · Alter in Jahren)? Geben Sie %3 %6 an.")
            .arg(normName(t.norm), QString::number(t.age_years), symbol, n(line.atBirth_dpt, 1),
                 n(line.perYear_dpt, 2), asked);
    }
    }
    return QString();
}

// "S' = −2,09 dpt": an answer's symbol, its exact value and its unit.
QString resultLine(const NumberAnswer &a, const Numbers &n)
{
    // The exact value is rounded only here, to the decimals the question asked for.
    return QStringLiteral("%1 = %2 %3").arg(translated(a.symbol), n(a.exact, a.decimals), unitName(a.unit));
}

// The worked solution of a lens power: the far point, then S' for the vertex distance.
QStringList lensPowerSolution(const Task &t, const Numbers &n)
{
    QStringList lines;
    const QString D = unitName(Unit::Dioptre);
    const double AR = t.ocularRefraction_dpt;
    // Calculated in metres at full precision; just the printed copies are rounded. An AR of 0 has
    // no finite far point and must not come here.
    const double aR = 1 / AR;
    // One decimal in centimetres is as fine as three in metres, so "−25,0 cm = −0,250 m" loses
    // nothing. The sum below repeats aR with the same three decimals.
    if (t.givenAsDistance)
        lines << QCoreApplication::translate("Exercises", "aR = %1 cm = %2 m").arg(n(100 * aR, 1), n(aR, 3));
    else
        lines << QCoreApplication::translate("Exercises", "aR = 1 / AR = 1 / %1 = %2 m")
                     .arg(n.term(AR, 2, D), n(aR, kSolutionDistanceDecimals));
    // The vertex distance comes in millimetres and the sum is in metres. For e = 12 mm and aR =
    // −0.2 m, s = 0.012 + 0.0015 − 0.2 = −0.1865 m, and 1 / s = −5.36 dpt.
    const double e = t.vertexDistance_mm / 1000;
    const double s = e + optics::kVertexToPrincipalPlane_m + aR;
    const int digits = kSolutionDistanceDecimals;
    lines << QCoreApplication::translate("Exercises", "S' = 1 / (e + 1,5 mm + aR): Der Brennpunkt des Glases fällt auf den Fernpunkt R.");
    lines << QCoreApplication::translate("Exercises", "S' = 1 / (%1 m + %2 m + %3) = 1 / %4")
                 .arg(n(e, 4), n(optics::kVertexToPrincipalPlane_m, 4),
                      n.term(aR, t.givenAsDistance ? 3 : digits, QStringLiteral("m")),
                      n.term(s, digits, QStringLiteral("m")));
    // Taken from the stored answer, not from the rounded denominator printed above, so a student
    // who divides the printed figures may differ slightly in the last decimal.
    lines << resultLine(t.answers.front(), n);
    return lines;
}

// The worked solution of a range of clear vision: the limits through the spectacles worn.
QStringList clearRangeSolution(const Task &t, const Numbers &n)
{
    QStringList lines;
    const QString D = unitName(Unit::Dioptre);
    const double A = t.amplitude_dpt, add = t.addition_dpt, sph = t.sphere_dpt;
    // Values with their unit, for the formulas.
    const auto v = [&](double x) { return n.exact(x) + QLatin1Char(' ') + D; };
    const QString amp = v(A), ad = v(add);
    switch (t.spectacles) {
    case Spectacles::None:
        lines << QCoreApplication::translate("Exercises", "Ohne Brille ist die Fernpunktrefraktion AR = sph = %1 dpt; der Nahpunkt hat die "
                    "Refraktion AP = AR − ΔAmax.")
                     .arg(n.signedValue(sph, 2));
        // With sphere 0 the far point would be 1 / 0, so it is given in words as −∞.
        if (sph != 0)
            lines << limitLine(QT_TRANSLATE_NOOP("Exercises", "Fernpunkt"), QString(), sph, n);
        else
            lines << QCoreApplication::translate("Exercises", "Fernpunkt: AR = 0 dpt, aR = −∞ (im Unendlichen)");
        // The near point lies one amplitude beyond the far point: sphere −2 dpt and amplitude 3
        // dpt give A = −5 dpt and a = −0.20 m.
        lines << limitLine(QT_TRANSLATE_NOOP("Exercises", "Nahpunkt"),
                           QStringLiteral("%1 \u2212 %2").arg(n.signedValue(sph, 2) + QLatin1Char(' ') + D, amp), sph - A, n);
        break;
    case Spectacles::Distance:
        lines << QCoreApplication::translate("Exercises", "Die Fernbrille korrigiert voll: Der Fernpunkt liegt im Unendlichen, der Nahpunkt hat die "
                    "Vergenz −ΔAmax.");
        // The term and the value read the same here, so limitLine writes the vergence once.
        lines << limitLine(QT_TRANSLATE_NOOP("Exercises", "Nahpunkt"), QStringLiteral("\u2212%1").arg(amp), -A,
                           n);
        break;
    case Spectacles::Reading:
    case Spectacles::Bifocal:
        lines << (t.spectacles == Spectacles::Reading
                      ? QCoreApplication::translate("Exercises", "Die Lesebrille hat Add mehr als die Vollkorrektion: Das entspannte Auge sieht bei "
                           "A = −Add scharf, voll akkommodiert bei A = −(Add + ΔAmax).")
                      : QCoreApplication::translate("Exercises", "Das Nahteil der Bifokalbrille wirkt wie eine Lesebrille: von A = −Add bis "
                           "A = −(Add + ΔAmax)."));
        // The relaxed eye gives the far limit, the fully accommodated one the near limit. Add = 2
        // dpt and ΔAmax = 1.5 dpt give A = −2 dpt, a = −0.50 m, and A = −3.5 dpt, a ≈ −0.29 m.
        lines << limitLine(kFarLimit, QString(), -add, n);
        lines << limitLine(kNearLimit, QStringLiteral("\u2212(%1 + %2)").arg(ad, amp), -(add + A), n);
        break;
    case Spectacles::Trifocal: {
        // Halving an addition in quarter dioptres can leave eighths: 2.25 dpt becomes 1.125 dpt,
        // which exact() writes with all three decimals.
        const double half = optics::intermediateAddition_dpt(add);
        lines << QCoreApplication::translate("Exercises", "Das Zwischenteil hat Add / 2 = %1 dpt: von A = −Add / 2 bis A = −(Add / 2 + ΔAmax).")
                     .arg(n.exact(half));
        lines << limitLine(kFarLimit, QString(), -half, n);
        lines << limitLine(kNearLimit, QStringLiteral("\u2212(%1 + %2)").arg(v(half), amp), -(half + A), n);
        break;
    }
    case Spectacles::Progressive:
    case Spectacles::Degressive:
        lines << (t.spectacles == Spectacles::Progressive
                      ? QCoreApplication::translate("Exercises", "Die Gleitsichtbrille reicht ohne Lücke vom Unendlichen bis zum Nahpunkt des "
                           "Nahteils, A = −(Add + ΔAmax).")
                      : QCoreApplication::translate("Exercises", "Das Nahkomfortglas reicht von der Ferngrenze aEmax bis zum Nahpunkt A = −(Add + "
                           "ΔAmax)."));
        // Only the near limit is worked out, as it is the only one the question asks for with
        // these lenses. It follows from the full addition, as with reading glasses.
        lines << limitLine(QT_TRANSLATE_NOOP("Exercises", "Nahpunkt"),
                           QStringLiteral("\u2212(%1 + %2)").arg(ad, amp), -(add + A), n);
        break;
    }
    QStringList results;
    // Two limits share one last line, separated by a comma, in the order of the task's answers.
    for (const NumberAnswer &a : t.answers)
        results << resultLine(a, n);
    lines << results.join(QStringLiteral(", "));
    return lines;
}

// The worked solution of a choice of spectacles: the object's vergence against each pair's ranges.
QStringList spectacleChoiceSolution(const Task &t, const Numbers &n)
{
    QStringList lines;
    // The distance is signed, so a book 35 cm in front of the eye has a = −0.35 m and A = −2.86
    // dpt.
    const double d = objectDistance_m(t.object);
    lines << QCoreApplication::translate("Exercises", "Das Objekt hat die Vergenz A = 1 / a = 1 / %1 = %2 dpt; es wird scharf gesehen, wo A in "
                "einem Bereich der Brille liegt.")
                 .arg(n.term(d, 2, QStringLiteral("m")), n(1 / d, 2));
    const double add = t.addition_dpt, A = t.amplitude_dpt;
    for (const Spectacles s : kSpectacleChoices) {
        QString ranges;
        switch (s) {
        case Spectacles::Distance: ranges = rangeText(optics::distanceCorrectionRange(A), n); break;
        case Spectacles::Reading: ranges = rangeText(optics::readingGlassesRange(add, A), n); break;
        // The parts are listed separately because a gap can lie between them. With Add = 2 dpt and
        // ΔAmax = 1 dpt the distance part ends at −1,00 m and the near part begins at −0,50 m, so
        // a screen at 60 cm is sharp through neither.
        case Spectacles::Bifocal: {
            const optics::BifocalRanges b = optics::bifocalRanges(add, A);
            ranges = rangeText(b.distancePart, n) + QStringLiteral("; ") + rangeText(b.nearPart, n);
            break;
        }
        case Spectacles::Trifocal: {
            const optics::TrifocalRanges r = optics::trifocalRanges(add, A);
            ranges = rangeText(r.distancePart, n) + QStringLiteral("; ") + rangeText(r.intermediatePart, n)
                     + QStringLiteral("; ") + rangeText(r.nearPart, n);
            break;
        }
        case Spectacles::Progressive: ranges = rangeText(optics::progressiveRange(add, A), n); break;
        case Spectacles::Degressive: ranges = rangeText(optics::nearComfortRange(add, A, 0), n); break;
        case Spectacles::None: break;
        }
        // The verdict is asked of seesSharply with unrounded values. The ranges printed beside it
        // have two decimals and cannot settle an object close to a limit.
        const bool sharp = seesSharply(s, d, add, A);
        lines << QStringLiteral("%1: %2 — %3").arg(spectaclesName(s), ranges, sharp ? QCoreApplication::translate("Exercises", "scharf") : QCoreApplication::translate("Exercises", "unscharf"));
    }
    QStringList right;
    // The list comes from the task itself, not from the verdicts above, so the rule that filled
    // rightChoices must be the one seesSharply applies.
    for (const Spectacles s : t.rightChoices)
        right << spectaclesName(s);
    lines << QCoreApplication::translate("Exercises", "Richtig: %1").arg(right.join(QStringLiteral(", ")));
    return lines;
}

QStringList solution(const Task &t, QChar separator)
{
    const Numbers n{separator};
    QStringList lines;
    const auto result = [&n](const NumberAnswer &a) { return resultLine(a, n); };
    const QString D = unitName(Unit::Dioptre);
    switch (t.kind) {
    case TaskKind::LensPower:
        lines << lensPowerSolution(t, n);
        break;
    case TaskKind::FarPointDistance: {
        // The step is shown in metres, the result line in the answer's own unit: AR = −4 dpt gives
        // aR = −0.25 m. AR must not be 0.
        const double aR = 1 / t.ocularRefraction_dpt;
        lines << QCoreApplication::translate("Exercises", "aR = 1 / AR = 1 / %1 = %2 m").arg(n.term(t.ocularRefraction_dpt, 2, D), n(aR, kSolutionIntermediateDecimals));
        lines << result(t.answers.front());
        break;
    }
    case TaskKind::FarPointRefraction: {
        // The question states centimetres, but the reciprocal gives dioptres only from metres: −40
        // cm is −0.40 m, hence AR = −2.5 dpt.
        const double aR = t.farPoint_cm / 100.0;
        lines << QCoreApplication::translate("Exercises", "AR = 1 / aR = 1 / %1 = %2 dpt").arg(n.term(aR, 2, QStringLiteral("m")), n(1 / aR, kSolutionIntermediateDecimals));
        lines << result(t.answers.front());
        break;
    }
    case TaskKind::ClearRange:
        // This helper ends with its own result line, as those for the lens power and the choice of
        // spectacles do; another one added here would print the result twice.
        lines << clearRangeSolution(t, n);
        break;
    case TaskKind::SpectacleChoice:
        lines << spectacleChoiceSolution(t, n);
        break;
    case TaskKind::AgeAmplitude: {
        const NormLine line = normLine(t.norm);
        const NumberAnswer &a = t.answers.front();
        // The formula line already ends in the result, so no result line follows. At age 50 the
        // mean line gives 18.5 − 0.30 · 50 = 3.50 dpt.
        lines << QCoreApplication::translate("Exercises", "%1 = %2 dpt − %3 dpt · %4 = %5 dpt")
                     .arg(translated(a.symbol), n(line.atBirth_dpt, 1), n(line.perYear_dpt, 2),
                          QString::number(t.age_years), n(a.exact, 2));
        // A task without a situation cannot be set in the window, and this line tells the student
        // why the picture does not match.
        if (!t.situation)
            lines << QCoreApplication::translate("Exercises", "Das Fenster zeigt dieses Auge nicht: Der Regler ΔAmax reicht von 1 bis 4 dpt in Schritten "
                        "von 0,25 dpt.");
        break;
    }
    }
    return lines;
}

} // namespace lumetra::exercises
