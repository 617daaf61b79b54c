// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/case_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>
#include <variant>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumetra::cases {

namespace {

const QString kFormatName = QStringLiteral("lumetra-case");

// The names the file uses for the choices, in the order of the enumerations.
constexpr std::array<const char *, 3> kRefractionNames{"emmetropia", "myopia", "hyperopia"};
constexpr std::array<const char *, 5> kDisplayModeNames{"none", "axisParallelRays", "farPointRays",
                                                        "correctedEye", "ranges"};
constexpr std::array<const char *, 8> kRangePageNames{"none",    "uncorrected", "distanceCorrection",
                                                      "readingGlasses", "bifocal", "trifocal",
                                                      "progressive",    "degressive"};

const QStringList kKnownKeys{
    QStringLiteral("format"),        QStringLiteral("version"),           QStringLiteral("title"),
    QStringLiteral("note"),          QStringLiteral("refraction"),        QStringLiteral("farPointSlider"),
    QStringLiteral("typedAR_dpt"),   QStringLiteral("vertexDistance_mm"), QStringLiteral("sph_dpt"),
    QStringLiteral("cyl_dpt"),       QStringLiteral("axis_deg"),          QStringLiteral("add_dpt"),
    QStringLiteral("deltaAmax_dpt"), QStringLiteral("displayMode"),       QStringLiteral("rangePage"),
    QStringLiteral("taskSet"),       QStringLiteral("taskKinds"),         QStringLiteral("objectMarks_cm")};

// A number as the file wrote it: with a point, in its shortest exact form.
QString fileNumber(double v)
{
    return QString::number(v == 0 ? 0.0 : v, 'g', QLocale::FloatingPointShortest);
}

// The deepest nesting of objects and lists, counted on the raw bytes before
// the JSON parser sees them; strings (with their escapes) are skipped.
bool nestsTooDeeply(const QByteArray &bytes)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char ch : bytes) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
            continue;
        }
        if (ch == '"') {
            inString = true;
        } else if (ch == '{' || ch == '[') {
            if (++depth > kMaxNesting)
                return true;
        } else if (ch == '}' || ch == ']') {
            --depth;
        }
    }
    return false;
}

// What a key of the file means, as a teacher knows it from the window: named
// alone ("Der Hornhautscheitelabstand e") and with a value ("Der Hornhautscheitel-
// abstand e = %1", the value with its unit), and the unit a value is shown with.
struct Field {
    const char *key;
    const char *name;
    const char *withValue;
    const char *unit; // with its leading space where it has one; "" for none
};

constexpr std::array kFields{
    Field{"version", QT_TRANSLATE_NOOP("Case", "Die Version des Formats"),
          QT_TRANSLATE_NOOP("Case", "Die Version %1 des Formats"), ""},
    // A text is never quoted in a message: it is named alone.
    Field{"title", QT_TRANSLATE_NOOP("Case", "Der Titel"), QT_TRANSLATE_NOOP("Case", "Der Titel"), ""},
    Field{"note", QT_TRANSLATE_NOOP("Case", "Die Notiz"), QT_TRANSLATE_NOOP("Case", "Die Notiz"), ""},
    Field{"refraction", QT_TRANSLATE_NOOP("Case", "Die Refraktion"), QT_TRANSLATE_NOOP("Case", "Die Refraktion %1"), ""},
    Field{"farPointSlider", QT_TRANSLATE_NOOP("Case", "Die Stufe des Fernpunkt-Schiebereglers"),
          QT_TRANSLATE_NOOP("Case", "Die Stufe %1 des Fernpunkt-Schiebereglers"), ""},
    Field{"typedAR_dpt", QT_TRANSLATE_NOOP("Case", "Die Fernpunktrefraktion AR"),
          QT_TRANSLATE_NOOP("Case", "Die Fernpunktrefraktion AR = %1"), QT_TRANSLATE_NOOP("Case", " dpt")},
    Field{"vertexDistance_mm", QT_TRANSLATE_NOOP("Case", "Der Hornhautscheitelabstand e"),
          QT_TRANSLATE_NOOP("Case", "Der Hornhautscheitelabstand e = %1"), " mm"},
    Field{"sph_dpt", QT_TRANSLATE_NOOP("Case", "Die Sphäre sph der Verordnung"),
          QT_TRANSLATE_NOOP("Case", "Die Sphäre sph = %1"), QT_TRANSLATE_NOOP("Case", " dpt")},
    Field{"cyl_dpt", QT_TRANSLATE_NOOP("Case", "Der Zylinder cyl der Verordnung"),
          QT_TRANSLATE_NOOP("Case", "Der Zylinder cyl = %1"), QT_TRANSLATE_NOOP("Case", " dpt")},
    Field{"axis_deg", QT_TRANSLATE_NOOP("Case", "Die Zylinderachse A der Verordnung"),
          QT_TRANSLATE_NOOP("Case", "Die Zylinderachse A = %1"), "°"},
    Field{"add_dpt", QT_TRANSLATE_NOOP("Case", "Die Addition Add"), QT_TRANSLATE_NOOP("Case", "Die Addition Add = %1"),
          QT_TRANSLATE_NOOP("Case", " dpt")},
    Field{"deltaAmax_dpt", QT_TRANSLATE_NOOP("Case", "Die Akkommodationsbreite ΔAmax"),
          QT_TRANSLATE_NOOP("Case", "Die Akkommodationsbreite ΔAmax = %1"), QT_TRANSLATE_NOOP("Case", " dpt")},
    Field{"displayMode", QT_TRANSLATE_NOOP("Case", "Die Darstellungsart"), QT_TRANSLATE_NOOP("Case", "Die Darstellungsart %1"), ""},
    Field{"rangePage", QT_TRANSLATE_NOOP("Case", "Die Seite der Bereiche deutlichen Sehens"),
          QT_TRANSLATE_NOOP("Case", "Die Seite %1 der Bereiche deutlichen Sehens"), ""},
    Field{"objectMarks_cm", QT_TRANSLATE_NOOP("Case", "Der Abstand des eigenen Gegenstands"),
          QT_TRANSLATE_NOOP("Case", "Der Abstand %1 des eigenen Gegenstands"), " cm"},
    Field{"taskSet", QT_TRANSLATE_NOOP("Case", "Die Nummer des Aufgabenblatts"),
          QT_TRANSLATE_NOOP("Case", "Das Aufgabenblatt Nr. %1"), ""},
    Field{"taskKinds", QT_TRANSLATE_NOOP("Case", "Die Aufgabenarten des Aufgabenblatts"),
          QT_TRANSLATE_NOOP("Case", "Die Aufgabenart %1"), ""},
};

// The choices as the window names them, in the order of the enumerations.
constexpr std::array<const char *, 3> kRefractionWords{QT_TRANSLATE_NOOP("Case", "Emmetropie"),
                                                       QT_TRANSLATE_NOOP("Case", "Myopie"),
                                                       QT_TRANSLATE_NOOP("Case", "Hyperopie")};
constexpr std::array<const char *, 5> kDisplayModeWords{
    QT_TRANSLATE_NOOP("Case", "ohne Strahlen"), QT_TRANSLATE_NOOP("Case", "Achsparallelstrahlen"),
    QT_TRANSLATE_NOOP("Case", "Fernpunktstrahlen"), QT_TRANSLATE_NOOP("Case", "Korrigiertes Auge"),
    QT_TRANSLATE_NOOP("Case", "Didi-Gebiete")};
constexpr std::array<const char *, 8> kRangePageWords{
    QT_TRANSLATE_NOOP("Case", "ohne Anzeige"), QT_TRANSLATE_NOOP("Case", "s. c."),
    QT_TRANSLATE_NOOP("Case", "c. c."),        QT_TRANSLATE_NOOP("Case", "Lesebrille"),
    QT_TRANSLATE_NOOP("Case", "Bifo"),         QT_TRANSLATE_NOOP("Case", "Trifo"),
    QT_TRANSLATE_NOOP("Case", "Gleitsichtbrille"), QT_TRANSLATE_NOOP("Case", "Nahkomfortglas")};

// The kinds of task as the exercises window names them (its texts, in its context).
constexpr std::array<const char *, kTaskKindNames.size()> kTaskKindWords{
    QT_TRANSLATE_NOOP("Exercises", "Brillenglas für einen Fernpunkt"),
    QT_TRANSLATE_NOOP("Exercises", "Fernpunkt aus der Fernpunktrefraktion"),
    QT_TRANSLATE_NOOP("Exercises", "Fernpunktrefraktion aus dem Fernpunkt"),
    QT_TRANSLATE_NOOP("Exercises", "Bereich deutlichen Sehens"),
    QT_TRANSLATE_NOOP("Exercises", "Welche Brille?"),
    QT_TRANSLATE_NOOP("Exercises", "Akkommodationsbreite und Alter")};

// A text of the lists above in the language in use.
QString say(const char *text)
{
    return QCoreApplication::translate("Case", text);
}

const Field &field(QStringView key)
{
    for (const Field &f : kFields)
        if (key == QLatin1String(f.key))
            return f;
    return kFields[0]; // every key asked for is in the list
}

// A number as the window shows it in the language in use: its decimal separator,
// a minus sign, the unit.
QString shownNumber(double v, const char *unit = "")
{
    // A whole number in full (1000000, not 1e+06), any other in its shortest exact form.
    QString s = std::abs(v) < 1e15 && v == std::round(v) ? QString::number(qint64(v)) : fileNumber(v);
    // The separator of the language's numbers ("," in German, "." in English).
    s.replace(QLatin1Char('.'), QCoreApplication::translate("Case", ",", "the decimal separator"));
    if (s.startsWith(QLatin1Char('-')))
        s.replace(0, 1, QChar(0x2212));
    return s + (*unit ? say(unit) : QString());
}

// "0 bis 40 mm"
QString shownRange(double minimum, double maximum, const char *unit)
{
    return QCoreApplication::translate("Case", "%1 bis %2").arg(shownNumber(minimum), shownNumber(maximum, unit));
}

// A text of the file as a message quotes it: one line, no control characters, at
// most 40 characters.
QString quoted(const QString &text)
{
    QString s;
    for (const QChar ch : text)
        s += (ch.category() == QChar::Other_Control || ch.isNull()) ? QChar(u' ') : ch;
    s = s.simplified();
    if (s.size() > 40)
        s = s.left(39) + QChar(0x2026);
    return QCoreApplication::translate("Case", "„%1“").arg(s);
}

// What stands in the file where a value of another kind belongs.
QString valueInFile(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String: return QCoreApplication::translate("Case", "der Text %1").arg(quoted(v.toString()));
    case QJsonValue::Double: return shownNumber(v.toDouble());
    case QJsonValue::Bool: return v.toBool() ? QCoreApplication::translate("Case", "„wahr“ (true)") : QCoreApplication::translate("Case", "„falsch“ (false)");
    case QJsonValue::Null: return QCoreApplication::translate("Case", "nichts (null)");
    case QJsonValue::Array: return QCoreApplication::translate("Case", "eine Liste");
    case QJsonValue::Object: return QCoreApplication::translate("Case", "eine Gruppe von Angaben");
    case QJsonValue::Undefined: break;
    }
    return QCoreApplication::translate("Case", "nichts (null)");
}

// The value as the file has it, for the details.
QString technical(const QJsonValue &v)
{
    if (v.isDouble())
        return fileNumber(v.toDouble());
    if (v.isString())
        return QStringLiteral("\"%1\"").arg(v.toString().left(40));
    const QByteArray json = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2)).left(40);
}

// Line and column (from 1) of a byte offset, for the details of a document that breaks off.
std::pair<int, int> lineAndColumn(const QByteArray &bytes, qsizetype offset)
{
    int line = 1, column = 1;
    for (qsizetype i = 0; i < std::min(offset, bytes.size()); ++i) {
        if (bytes.at(i) == '\n') {
            ++line;
            column = 1;
        } else if ((bytes.at(i) & 0xC0) != 0x80) { // a character's first byte
            ++column;
        }
    }
    return {line, column};
}

// Reads the known keys one by one; the first fault ends the reading.
class Checker {
public:
    explicit Checker(const QJsonObject &object) : object_(object) {}

    QString error, details;

    bool has(const QString &key) const { return object_.contains(key); }

    std::optional<QString> text(const QString &key, int maxCharacters, bool singleLine)
    {
        const Field &f = field(key);
        const QJsonValue v = object_.value(key);
        if (!v.isString())
            return fail(QCoreApplication::translate("Case", "%1 muss ein Text sein; in der Datei steht %2.").arg(say(f.name), valueInFile(v)),
                        QCoreApplication::translate("Case", "\"%1\" muss ein Text sein.").arg(key));
        // A byte-order mark inside a text is invisible; the JSON reader drops it at
        // the start of a plain string but keeps it after an escape, so it is
        // dropped everywhere to read every text the same way.
        QString s = v.toString();
        s.remove(QChar(0xFEFF));
        if (s.size() > maxCharacters)
            return fail(QCoreApplication::translate("Case", "%1 ist mit %2 Zeichen zu lang; erlaubt sind höchstens %3 Zeichen.")
                            .arg(say(f.name))
                            .arg(s.size())
                            .arg(maxCharacters),
                        QCoreApplication::translate("Case", "\"%1\" ist länger als %2 Zeichen.").arg(key).arg(maxCharacters));
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar ch = s.at(i);
            const bool lineBreak = ch == u'\n';
            if (lineBreak && singleLine)
                return fail(QCoreApplication::translate("Case", "%1 muss in einer Zeile stehen, hat aber einen Zeilenumbruch.").arg(say(f.name)),
                            QCoreApplication::translate("Case", "\"%1\" enthält ein Steuerzeichen.").arg(key) + QStringLiteral(" (U+000A)"));
            if ((ch.category() == QChar::Other_Control && !lineBreak && ch != u'\t') || ch.isNull())
                return fail(QCoreApplication::translate("Case", "%1 enthält nach %2 Zeichen ein unsichtbares Steuerzeichen.").arg(say(f.name)).arg(i),
                            QCoreApplication::translate("Case", "\"%1\" enthält ein Steuerzeichen.").arg(key)
                                + QStringLiteral(" (U+%1)").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper());
        }
        return s;
    }

    // A value a number box takes: within its limits and on its step (the
    // number of decimals the box shows), since the box could show nothing else.
    std::optional<double> number(const QString &key, double minimum, double maximum, int decimals)
    {
        const Field &f = field(key);
        const QJsonValue v = object_.value(key);
        if (!v.isDouble())
            return fail(QCoreApplication::translate("Case", "%1 muss eine Zahl sein; in der Datei steht %2.").arg(say(f.name), valueInFile(v)),
                        QCoreApplication::translate("Case", "\"%1\" muss eine Zahl sein.").arg(key) + QStringLiteral(" \"%1\": %2").arg(key, technical(v)));
        const double x = v.toDouble();
        if (!std::isfinite(x) || x < minimum || x > maximum)
            return fail(QCoreApplication::translate("Case", "%1 liegt außerhalb von %2.")
                            .arg(say(f.withValue).arg(shownNumber(x, f.unit)), shownRange(minimum, maximum, f.unit)),
                        QCoreApplication::translate("Case", "\"%1\" = %2 liegt nicht zwischen %3 und %4.")
                            .arg(key, fileNumber(x), fileNumber(minimum), fileNumber(maximum)));
        const double scaled = x * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) > 1e-6)
            return fail(QCoreApplication::translate("Case", "%1 ist feiner angegeben, als das Feld dafür zeigt; es nimmt Schritte von %2.")
                            .arg(say(f.withValue).arg(shownNumber(x, f.unit)),
                                 // 1 / 100, not 10^−2: a library's pow may miss 0,01 by a bit
                                 shownNumber(1 / std::round(std::pow(10.0, decimals)), f.unit)),
                        QCoreApplication::translate("Case", "\"%1\" = %2 hat mehr Nachkommastellen, als das Feld zeigt (%3).")
                            .arg(key, fileNumber(x))
                            .arg(decimals));
        // The value the field shows and the window takes: a difference below the
        // field's step is the file's way of writing the number, never a value of its own.
        const double onStep = std::round(scaled) / std::round(std::pow(10.0, decimals));
        return onStep == 0 ? 0.0 : onStep;
    }

    std::optional<int> integer(const QString &key, int minimum, int maximum)
    {
        const Field &f = field(key);
        const QJsonValue v = object_.value(key);
        const double x = v.toDouble();
        if (!v.isDouble() || !std::isfinite(x) || x != std::floor(x))
            return fail(QCoreApplication::translate("Case", "%1 muss eine ganze Zahl sein; in der Datei steht %2.").arg(say(f.name), valueInFile(v)),
                        QCoreApplication::translate("Case", "\"%1\" muss eine ganze Zahl sein.").arg(key) + QStringLiteral(" \"%1\": %2").arg(key, technical(v)));
        if (x < minimum || x > maximum)
            return fail(QCoreApplication::translate("Case", "%1 liegt außerhalb von %2.")
                            .arg(say(f.withValue).arg(shownNumber(x, f.unit)), shownRange(minimum, maximum, f.unit)),
                        QCoreApplication::translate("Case", "\"%1\" = %2 liegt nicht zwischen %3 und %4.")
                            .arg(key, fileNumber(x))
                            .arg(minimum)
                            .arg(maximum));
        return int(x);
    }

    template <std::size_t N>
    std::optional<int> choice(const QString &key, const std::array<const char *, N> &names,
                              const std::array<const char *, N> &words)
    {
        const Field &f = field(key);
        const QJsonValue v = object_.value(key);
        QStringList allowed, allowedWords;
        for (std::size_t i = 0; i < N; ++i) {
            if (v.isString() && v.toString() == QLatin1String(names[i]))
                return int(i);
            allowed << QStringLiteral("\"%1\"").arg(QLatin1String(names[i]));
            allowedWords << say(words[i]);
        }
        const QString given = v.isString() ? quoted(v.toString()) : valueInFile(v);
        return fail(QCoreApplication::translate("Case", "%1 kennt Lumetra nicht; möglich sind: %2.")
                        .arg(say(f.withValue).arg(given), allowedWords.join(QStringLiteral(", "))),
                    QCoreApplication::translate("Case", "\"%1\" muss einer dieser Werte sein: %2.").arg(key, allowed.join(QStringLiteral(", ")))
                        + QStringLiteral(" \"%1\": %2").arg(key, technical(v)));
    }

    // A list of the names of task kinds, each known, at least one: the kinds one bit each.
    std::optional<unsigned> taskKinds(const QString &key)
    {
        const Field &f = field(key);
        const QJsonValue v = object_.value(key);
        QStringList allowed, allowedWords;
        for (std::size_t i = 0; i < kTaskKindNames.size(); ++i) {
            allowed << QStringLiteral("\"%1\"").arg(QLatin1String(kTaskKindNames[i]));
            allowedWords << taskKindWord(i);
        }
        const QString allowedDetails = QCoreApplication::translate("Case", "\"%1\" ist eine Liste aus diesen Werten: %2.")
                                           .arg(key, allowed.join(QStringLiteral(", ")));
        if (!v.isArray() || v.toArray().isEmpty())
            return fail(QCoreApplication::translate("Case", "%1 müssen eine Liste mit mindestens einer Aufgabenart sein; in der Datei steht %2. "
                                                            "Möglich sind: %3.")
                            .arg(say(f.name), v.isArray() ? QCoreApplication::translate("Case", "eine leere Liste") : valueInFile(v),
                                 allowedWords.join(QStringLiteral(", "))),
                        allowedDetails + QStringLiteral(" \"%1\": %2").arg(key, technical(v)));
        unsigned kinds = 0;
        for (const QJsonValue item : v.toArray()) {
            std::size_t i = 0;
            while (i < kTaskKindNames.size() && !(item.isString() && item.toString() == QLatin1String(kTaskKindNames[i])))
                ++i;
            if (i == kTaskKindNames.size())
                return fail(QCoreApplication::translate("Case", "%1 kennt Lumetra nicht; möglich sind: %2.")
                                .arg(say(f.withValue).arg(item.isString() ? quoted(item.toString()) : valueInFile(item)),
                                     allowedWords.join(QStringLiteral(", "))),
                            allowedDetails + QStringLiteral(" \"%1\": %2").arg(key, technical(item)));
            kinds |= 1u << i;
        }
        return kinds;
    }

private:
    std::nullopt_t fail(const QString &message, const QString &technicalDetails)
    {
        if (error.isEmpty()) {
            error = message;
            details = technicalDetails;
        }
        return std::nullopt;
    }

    const QJsonObject &object_;
};

CaseReadResult refused(const QString &message, const QString &details)
{
    CaseReadResult r;
    r.error = message;
    r.details = details;
    return r;
}

// The one sentence for a file that is no case at all, or one broken beyond reading.
QString notACase()
{
    return QCoreApplication::translate("Case", "Die Datei ist kein Lumetra-Fall (sie ist beschädigt oder keine Falldatei).");
}

// "65 KB": a size in kibibytes, rounded up, as a file manager shows it.
QString kilobytes(qint64 bytes)
{
    return QCoreApplication::translate("Case", "%1 KB").arg((bytes + 1023) / 1024);
}

QString tooLarge(qint64 bytes)
{
    return QCoreApplication::translate("Case", "Die Datei ist %1 groß; ein Fall ist höchstens %2 groß. Sie ist wohl keine Falldatei.")
        .arg(kilobytes(bytes), kilobytes(kMaxFileBytes));
}

QString tooLargeDetails(qint64 bytes)
{
    return QCoreApplication::translate("Case", "Die Datei ist mit %1 Bytes zu groß für einen Fall (höchstens %2 Bytes).").arg(bytes).arg(kMaxFileBytes);
}

} // namespace

namespace {
// The file's bytes as the JSON object of a case: not too large, not empty, UTF-8, not
// nested deeper than a case is, valid JSON, an object of Lumetra's format; else the refusal.
std::variant<QJsonObject, CaseReadResult> caseObject(const QByteArray &input)
{
    if (input.size() > kMaxFileBytes)
        return refused(tooLarge(input.size()), tooLargeDetails(input.size()));
    if (input.trimmed().isEmpty())
        return refused(QCoreApplication::translate("Case", "Die Datei ist leer."), QCoreApplication::translate("Case", "%1 Bytes, nur Leerraum.").arg(input.size()));
    QByteArray bytes = input;
    if (bytes.startsWith("\xEF\xBB\xBF")) // a byte-order mark some editors write
        bytes.remove(0, 3);
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(bytes);
        if (utf8.hasError())
            return refused(notACase(), QCoreApplication::translate("Case", "Die Datei ist kein UTF-8-Text."));
    }
    if (nestsTooDeeply(bytes))
        return refused(notACase(), QCoreApplication::translate("Case", "Die Datei ist tiefer verschachtelt, als ein Fall es je ist."));

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const auto [line, column] = lineAndColumn(bytes, parseError.offset);
        return refused(notACase(), QCoreApplication::translate("Case", "Die Datei ist kein gültiges JSON (Fehler bei Byte %1).").arg(parseError.offset) + u' '
                                       + QCoreApplication::translate("Case", "Zeile %1, Zeichen %2: %3").arg(line).arg(column).arg(parseError.errorString()));
    }
    if (!document.isObject())
        return refused(notACase(), QCoreApplication::translate("Case", "Die Datei ist kein Lumetra-Fall."));
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")) != QJsonValue(kFormatName))
        return refused(notACase(), QCoreApplication::translate("Case", "Die Datei ist kein Lumetra-Fall (\"format\" ist nicht \"%1\").").arg(kFormatName));
    return object;
}

// The case's version and every key that is there, each in its range (a missing key keeps
// its start value), into `c`; the first refusal, if any.
std::optional<CaseReadResult> readKeys(Checker &check, Case &c)
{
    const std::optional<int> version = check.integer(QStringLiteral("version"), 1, 1'000'000);
    if (!version) {
        if (check.has(QStringLiteral("version")))
            return refused(check.error, check.details);
        return refused(QCoreApplication::translate("Case", "Der Fall nennt die Version seines Formats nicht; ohne sie öffnet Lumetra ihn nicht."),
                       QCoreApplication::translate("Case", "Dem Fall fehlt seine Version (\"version\")."));
    }
    if (*version > kFormatVersion)
        return refused(QCoreApplication::translate("Case", "Der Fall hat die Version %1 des Formats; dieses Lumetra öffnet Fälle bis Version %2. "
                          "Eine neuere Version von Lumetra öffnet ihn.")
                           .arg(*version)
                           .arg(kFormatVersion),
                       QStringLiteral("\"version\": %1").arg(*version));

    // Each key that is there must be right; a missing key keeps its start value.
    auto take = [&](const char *key, auto &&read, auto assign) {
        if (check.error.isEmpty() && check.has(QLatin1String(key))) {
            if (auto v = read(QLatin1String(key)))
                assign(*v);
        }
    };
    take("title", [&](const QString &k) { return check.text(k, kMaxTitleCharacters, true); },
         [&](const QString &v) { c.title = v; });
    take("note", [&](const QString &k) { return check.text(k, kMaxNoteCharacters, false); },
         [&](const QString &v) { c.note = v; });
    take("refraction", [&](const QString &k) { return check.choice(k, kRefractionNames, kRefractionWords); },
         [&](int v) { c.refraction = Refraction(v); });
    take("farPointSlider", [&](const QString &k) { return check.integer(k, 0, kSliderMaxPosition); },
         [&](int v) { c.farPointSlider = v; });
    take("typedAR_dpt", [&](const QString &k) { return check.number(k, -20, 20, 2); },
         [&](double v) { c.typedAR_dpt = v; });
    take("vertexDistance_mm", [&](const QString &k) { return check.number(k, 0, 40, 1); },
         [&](double v) { c.vertexDistance_mm = v; });
    take("sph_dpt", [&](const QString &k) { return check.number(k, -12, 12, 2); },
         [&](double v) { c.sph_dpt = v; });
    take("cyl_dpt", [&](const QString &k) { return check.number(k, -4, 4, 2); },
         [&](double v) { c.cyl_dpt = v; });
    take("axis_deg", [&](const QString &k) { return check.integer(k, 0, 180); },
         [&](int v) { c.axis_deg = v; });
    take("add_dpt", [&](const QString &k) { return check.number(k, 0, 3, 2); },
         [&](double v) { c.add_dpt = v; });
    take("deltaAmax_dpt", [&](const QString &k) { return check.number(k, 1, 4, 2); },
         [&](double v) { c.deltaAmax_dpt = v; });
    take("displayMode", [&](const QString &k) { return check.choice(k, kDisplayModeNames, kDisplayModeWords); },
         [&](int v) { c.displayMode = DisplayMode(v); });
    take("rangePage", [&](const QString &k) { return check.choice(k, kRangePageNames, kRangePageWords); },
         [&](int v) { c.rangePage = RangePage(v); });
    take("objectMarks_cm", [&](const QString &k) { return check.integer(k, 0, kFarthestOwnObject_cm); },
         [&](int v) { c.objectMarks_cm = v; });
    take("taskSet", [&](const QString &k) { return check.integer(k, 1, kMaxTaskSet); },
         [&](int v) { c.taskSet = v; });
    take("taskKinds", [&](const QString &k) { return check.taskKinds(k); }, [&](unsigned v) { c.taskKinds = v; });
    if (!check.error.isEmpty())
        return refused(check.error, check.details);
    // The kinds choose among the tasks of a set: without a set they choose nothing.
    if (c.taskKinds && !c.taskSet)
        return refused(QCoreApplication::translate("Case", "Der Fall wählt Aufgabenarten, nennt aber kein Aufgabenblatt, zu dem sie gehören."),
                       QCoreApplication::translate("Case", "\"taskKinds\" gibt es nur mit \"taskSet\"."));

    return std::nullopt;
}

// The far point: a slider position or a typed value, each for its refraction; a typed
// value without a refraction gives it one by its sign.
std::optional<CaseReadResult> checkFarPoint(const Checker &check, Case &c)
{
    const QString refractionWord = say(kRefractionWords[std::size_t(c.refraction)]);
    // The far point: a slider position or a typed value, each for its refraction.
    if (c.farPointSlider && c.typedAR_dpt)
        return refused(QCoreApplication::translate("Case", "Der Fall gibt den Fernpunkt zweimal an, als Stufe %1 des Schiebereglers und als "
                          "eingetippte Fernpunktrefraktion AR = %2; ein Fall hat nur eines von beiden.")
                           .arg(*c.farPointSlider)
                           .arg(shownNumber(*c.typedAR_dpt, " dpt")),
                       QCoreApplication::translate("Case", "Ein Fall hat entweder \"farPointSlider\" oder \"typedAR_dpt\", nicht beide."));
    if (c.farPointSlider && c.refraction == Refraction::Emmetropia)
        return refused(QCoreApplication::translate("Case", "Die Stufe %1 des Fernpunkt-Schiebereglers passt nicht zur Emmetropie: "
                          "Einen Schieberegler für den Fernpunkt gibt es nur bei Myopie oder Hyperopie.")
                           .arg(*c.farPointSlider),
                       QCoreApplication::translate("Case", "\"farPointSlider\" gibt es nur bei Myopie oder Hyperopie."));
    // Each slider has one end that stands for the emmetropic eye: position 0 of
    // the myopia slider, position 23 of the hyperopia slider.
    if (c.farPointSlider && c.refraction == Refraction::Myopia && *c.farPointSlider == 0)
        return refused(QCoreApplication::translate("Case", "Die Stufe 0 des Myopie-Schiebereglers ist das emmetrope Auge; eine Myopie reicht von Stufe 1 bis 23."),
                       QCoreApplication::translate("Case", "\"farPointSlider\" = 0 ist bei Myopie das emmetrope Ende; die Myopie reicht von 1 bis 23."));
    if (c.farPointSlider && c.refraction == Refraction::Hyperopia && *c.farPointSlider == kSliderMaxPosition)
        return refused(QCoreApplication::translate("Case", "Die Stufe 23 des Hyperopie-Schiebereglers ist das emmetrope Auge; eine Hyperopie reicht von Stufe 0 bis 22."),
                       QCoreApplication::translate("Case", "\"farPointSlider\" = 23 ist bei Hyperopie das emmetrope Ende; die Hyperopie reicht von 0 bis 22."));
    if (c.typedAR_dpt) {
        const Refraction bySign = *c.typedAR_dpt < 0   ? Refraction::Myopia
                                  : *c.typedAR_dpt > 0 ? Refraction::Hyperopia
                                                       : Refraction::Emmetropia;
        if (!check.has(QStringLiteral("refraction")))
            c.refraction = bySign;
        else if (c.refraction != bySign)
            return refused(QCoreApplication::translate("Case", "Die Fernpunktrefraktion AR = %1 passt nicht zur Refraktion %2: "
                              "Bei Myopie ist AR negativ, bei Hyperopie positiv, bei Emmetropie 0.")
                               .arg(shownNumber(*c.typedAR_dpt, " dpt"), refractionWord),
                           QCoreApplication::translate("Case", "\"typedAR_dpt\" = %1 passt nicht zu \"refraction\" = \"%2\".")
                               .arg(fileNumber(*c.typedAR_dpt), QLatin1String(kRefractionNames[int(c.refraction)])));
    }

    return std::nullopt;
}

// What belongs to the range display: ΔAmax a step of its slider, an addition the update
// button keeps, the prescription, ΔAmax, the page and the object marks only there, the
// pages of glasses with an addition only with one.
std::optional<CaseReadResult> checkRangeDisplay(const Case &c)
{
    // ΔAmax is a step of its slider; an addition below 0.5 dpt the update button makes 0.
    const double steps = (c.deltaAmax_dpt - 1) / kDeltaAmaxStep_dpt;
    if (std::abs(steps - std::round(steps)) > 1e-9)
        return refused(QCoreApplication::translate("Case", "Die Akkommodationsbreite ΔAmax = %1 ist keine Stufe ihres Schiebereglers; "
                          "er reicht von %2 in Stufen von %3.")
                           .arg(shownNumber(c.deltaAmax_dpt, " dpt"), shownRange(1, 4, " dpt"),
                                shownNumber(kDeltaAmaxStep_dpt, " dpt")),
                       QCoreApplication::translate("Case", "\"deltaAmax_dpt\" = %1 ist keine Stufe des Schiebereglers (1 bis 4 dpt in Stufen von 0.25 dpt).")
                           .arg(fileNumber(c.deltaAmax_dpt)));
    if (c.add_dpt > 0 && c.add_dpt < kSmallestAddition_dpt)
        return refused(QCoreApplication::translate("Case", "Die Addition Add = %1 ist kleiner als %2; eine so kleine Addition setzt die Anzeige auf 0. "
                          "Erlaubt sind 0 oder %3.")
                           .arg(shownNumber(c.add_dpt, " dpt"), shownNumber(kSmallestAddition_dpt, " dpt"),
                                shownRange(kSmallestAddition_dpt, 3, " dpt")),
                       QCoreApplication::translate("Case", "\"add_dpt\" = %1: Eine Addition unter 0.5 dpt setzt die Anzeige auf 0.").arg(fileNumber(c.add_dpt)));
    // The prescription, ΔAmax and the page exist only in the range display, which
    // starts them afresh: elsewhere they would be silently lost.
    if (c.displayMode != DisplayMode::Ranges) {
        const Case start;
        const bool atStart = c.sph_dpt == start.sph_dpt && c.cyl_dpt == start.cyl_dpt && c.axis_deg == start.axis_deg
                             && c.add_dpt == start.add_dpt && c.deltaAmax_dpt == start.deltaAmax_dpt
                             && c.rangePage == start.rangePage;
        if (!atStart)
            return refused(QCoreApplication::translate("Case", "Verordnung, ΔAmax und die Seite der Bereiche deutlichen Sehens gehören zur Darstellung %1; "
                              "dieser Fall hat die Darstellung %2.")
                               .arg(quoted(say(kDisplayModeWords[int(DisplayMode::Ranges)])),
                                    quoted(say(kDisplayModeWords[int(c.displayMode)]))),
                           QCoreApplication::translate("Case", "Verordnung, ΔAmax und \"rangePage\" gehören zur Anzeige \"ranges\" "
                              "(\"displayMode\"); dieser Fall hat \"%1\".")
                               .arg(QLatin1String(kDisplayModeNames[int(c.displayMode)])));
    }
    // The object marks stand over the bars of the range display; an own object
    // nearer than the marks take is no distance the box would show.
    if (c.objectMarks_cm && c.displayMode != DisplayMode::Ranges)
        return refused(QCoreApplication::translate("Case", "Die Gegenstände über den Bereichen gehören zur Darstellung %1; "
                          "dieser Fall hat die Darstellung %2.")
                           .arg(quoted(say(kDisplayModeWords[int(DisplayMode::Ranges)])),
                                quoted(say(kDisplayModeWords[int(c.displayMode)]))),
                       QCoreApplication::translate("Case", "\"objectMarks_cm\" gehört zur Anzeige \"ranges\" (\"displayMode\"); dieser Fall hat \"%1\".")
                           .arg(QLatin1String(kDisplayModeNames[int(c.displayMode)])));
    if (c.objectMarks_cm && *c.objectMarks_cm > 0 && *c.objectMarks_cm < kNearestOwnObject_cm)
        return refused(QCoreApplication::translate("Case", "Der Abstand %1 des eigenen Gegenstands liegt außerhalb von %2; "
                          "0 heißt: kein eigener Gegenstand.")
                           .arg(shownNumber(*c.objectMarks_cm, " cm"), shownRange(kNearestOwnObject_cm, kFarthestOwnObject_cm, " cm")),
                       QCoreApplication::translate("Case", "\"objectMarks_cm\" = %1 ist weder 0 noch zwischen %2 und %3.")
                           .arg(*c.objectMarks_cm)
                           .arg(kNearestOwnObject_cm)
                           .arg(kFarthestOwnObject_cm));
    // The pages of the glasses with an addition are there only with an addition.
    if (c.add_dpt == 0 && c.rangePage >= RangePage::ReadingGlasses)
        return refused(QCoreApplication::translate("Case", "Die Seite %1 der Bereiche deutlichen Sehens gibt es nur mit einer Addition; "
                          "die Addition dieses Falls ist 0.")
                           .arg(quoted(say(kRangePageWords[int(c.rangePage)]))),
                       QCoreApplication::translate("Case", "\"rangePage\" = \"%1\" gibt es nur mit einer Addition (\"add_dpt\").")
                           .arg(QLatin1String(kRangePageNames[int(c.rangePage)])));

    return std::nullopt;
}
} // namespace

CaseReadResult parseCase(const QByteArray &input)
{
    const std::variant<QJsonObject, CaseReadResult> read = caseObject(input);
    if (const auto *refusal = std::get_if<CaseReadResult>(&read))
        return *refusal;
    const QJsonObject &object = std::get<QJsonObject>(read);
    Checker check(object);
    Case c;
    if (std::optional<CaseReadResult> refusal = readKeys(check, c))
        return *refusal;
    if (std::optional<CaseReadResult> refusal = checkFarPoint(check, c))
        return *refusal;
    if (std::optional<CaseReadResult> refusal = checkRangeDisplay(c))
        return *refusal;

    CaseReadResult result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!kKnownKeys.contains(it.key()))
            result.unknownKeys << it.key();
    }
    result.value = c;
    return result;
}

namespace {
// What stands at `path` when it is no file: a folder, a pipe, a device, a socket.
QString whatItIs(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return QCoreApplication::translate("Case", "ein Ordner");
        if (S_ISFIFO(st.st_mode))
            return QCoreApplication::translate("Case", "eine Pipe");
        if (S_ISSOCK(st.st_mode))
            return QCoreApplication::translate("Case", "ein Socket");
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            return QCoreApplication::translate("Case", "ein Gerät");
    }
#endif
    if (QFileInfo(path).isDir())
        return QCoreApplication::translate("Case", "ein Ordner");
    return QCoreApplication::translate("Case", "ein Gerät");
}

QString notARegularFile(const QString &path)
{
    return QCoreApplication::translate("Case", "„%1“ ist keine Datei, sondern %2.").arg(QFileInfo(path).fileName(), whatItIs(path));
}
} // namespace

QString openRegularFile(QFile &file, const QString &path)
{
    const auto unreadable = [&](const QString &why) {
        return QCoreApplication::translate("Case", "Die Datei lässt sich nicht lesen (%1).").arg(why);
    };
#ifdef Q_OS_UNIX
    // Opened without waiting: a pipe without a writer, a device or a socket (or a link
    // to one) would keep the program waiting in open() or feed it without end. What is
    // opened is then asked, not its name, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENXIO || error == EISDIR)
            return notARegularFile(path);
        return unreadable(qt_error_string(error));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notARegularFile(path);
    }
    // A regular file reads the same with or without the flag; it is cleared all the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable(file.errorString());
    }
#else
    // Windows has no pipes or devices under a file's name in a folder; its device
    // names (NUL, CON, COM1) and anything else that is not a plain file are refused.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return notARegularFile(path);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    if (file.isSequential()) {
        file.close();
        return notARegularFile(path);
    }
#endif
    return {};
}

CaseReadResult readCaseFile(const QString &path)
{
    const auto named = [&](const QString &reason, const QString &details) {
        return refused(QCoreApplication::translate("Case", "Der Fall kann nicht geöffnet werden:\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason),
                       details);
    };
    QFile file;
    if (const QString notAFile = openRegularFile(file, path); !notAFile.isEmpty())
        return named(notAFile, QString());
    // One byte more than the cap tells a file that is too large without reading it all.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return named(QCoreApplication::translate("Case", "Die Datei lässt sich nicht lesen (%1).").arg(file.errorString()), QString());
    if (bytes.size() > kMaxFileBytes) {
        // Its size as the file system tells it; a file that grows while it is read is still too large.
        const qint64 size = std::max<qint64>(file.size(), bytes.size());
        return named(tooLarge(size), tooLargeDetails(size));
    }
    CaseReadResult result = parseCase(bytes);
    if (!result.value)
        return named(result.error, result.details);
    return result;
}

QString openedCaseMessage(const CaseReadResult &read)
{
    if (!read.value)
        return {};
    QStringList parts;
    if (!read.value->title.isEmpty())
        parts << read.value->title;
    if (!read.value->note.isEmpty())
        parts << read.value->note;
    if (!read.unknownKeys.isEmpty()) {
        // The first few keys, each cut to a readable length, and how many there are.
        constexpr qsizetype kNamed = 5, kLongestKey = 40;
        QStringList named;
        for (const QString &key : read.unknownKeys.mid(0, kNamed))
            named << (key.size() > kLongestKey ? key.left(kLongestKey - 1) + QStringLiteral("…") : key);
        if (read.unknownKeys.size() <= kNamed)
            parts << QCoreApplication::translate("Classroom", "Diese Angaben des Falls kennt dieses Lumetra nicht; "
                                                              "sie bleiben unbeachtet: %1")
                         .arg(named.join(QStringLiteral(", ")));
        else
            parts << QCoreApplication::translate("Classroom", "%1 Angaben des Falls kennt dieses Lumetra nicht; sie bleiben "
                                                              "unbeachtet: %2 und %3 weitere.")
                         .arg(QString::number(read.unknownKeys.size()), named.join(QStringLiteral(", ")),
                              QString::number(read.unknownKeys.size() - kNamed));
    }
    return parts.join(QStringLiteral("\n\n"));
}

QString taskKindWord(std::size_t kind)
{
    return kind < kTaskKindWords.size() ? QCoreApplication::translate("Exercises", kTaskKindWords[kind]) : QString();
}

QByteArray serializeCase(const Case &c)
{
    const auto string = [](const QString &s) {
        // JSON's own quoting and escapes, from Qt's writer.
        const QByteArray list = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
        return list.mid(1, list.size() - 2);
    };
    const auto number = [](double v) { return fileNumber(v).toLatin1(); };
    QList<QByteArray> lines;
    const auto add = [&](const char *key, const QByteArray &value) {
        lines << QByteArray("  \"") + key + "\": " + value;
    };
    add("format", string(kFormatName));
    add("version", QByteArray::number(kFormatVersion));
    add("title", string(c.title));
    add("note", string(c.note));
    add("refraction", string(QLatin1String(kRefractionNames[int(c.refraction)])));
    if (c.farPointSlider)
        add("farPointSlider", QByteArray::number(*c.farPointSlider));
    if (c.typedAR_dpt)
        add("typedAR_dpt", number(*c.typedAR_dpt));
    add("vertexDistance_mm", number(c.vertexDistance_mm));
    add("sph_dpt", number(c.sph_dpt));
    add("cyl_dpt", number(c.cyl_dpt));
    add("axis_deg", QByteArray::number(c.axis_deg));
    add("add_dpt", number(c.add_dpt));
    add("deltaAmax_dpt", number(c.deltaAmax_dpt));
    add("displayMode", string(QLatin1String(kDisplayModeNames[int(c.displayMode)])));
    add("rangePage", string(QLatin1String(kRangePageNames[int(c.rangePage)])));
    // Only with the marks shown: a case without them reads as it did before.
    if (c.objectMarks_cm)
        add("objectMarks_cm", QByteArray::number(*c.objectMarks_cm));
    if (c.taskSet)
        add("taskSet", QByteArray::number(*c.taskSet));
    // The kinds chosen, where not every kind is: a set with every kind reads the same
    // without them, in this version and the ones before.
    const unsigned kinds = c.taskKinds & kEveryTaskKind;
    if (c.taskSet && kinds && kinds != kEveryTaskKind) {
        QByteArrayList names;
        for (std::size_t i = 0; i < kTaskKindNames.size(); ++i)
            if (kinds & (1u << i))
                names << string(QLatin1String(kTaskKindNames[i]));
        add("taskKinds", "[" + names.join(", ") + "]");
    }
    return "{\n" + lines.join(",\n") + "\n}\n";
}

bool diskTooFullFor(const QString &path, qint64 bytes, QFileDevice::FileError error)
{
    // The system may name a full disk, or report only an "unknown error" of a write
    // that did not fit: the room left beside `path` tells.
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    return error == QFileDevice::ResourceError
           || (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < bytes + 4096);
}

QString notEnoughSpace()
{
    return QCoreApplication::translate("Case", "Auf dem Datenträger ist nicht genug Platz.");
}

namespace {
// A save writes the case to a hidden copy beside the target, ".<name>.saving-XXXXXX",
// and only a complete copy takes the target's name, in one step. A save cut off (the
// program killed, the computer switched off) can leave such a copy behind: the next save
// to the same target removes it. The name is the program's own, so no other file is
// ever taken for one.
QString copyPrefix(const QFileInfo &target)
{
    return QStringLiteral(".") + target.fileName() + QStringLiteral(".saving-");
}

void removeLeftCopies(const QFileInfo &target)
{
    const QRegularExpression copyName(QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(copyPrefix(target))));
    const QDir folder = target.absoluteDir();
    for (const QFileInfo &entry : folder.entryInfoList({copyPrefix(target) + QStringLiteral("*")},
                                                       QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (copyName.match(entry.fileName()).hasMatch())
            QFile::remove(entry.absoluteFilePath());
}
} // namespace

QString writeCaseFile(const QString &path, const Case &c)
{
    // A link is saved through: the file it points to takes the case.
    const QFileInfo given(path);
    const QFileInfo target(given.isSymLink() ? given.symLinkTarget() : given.absoluteFilePath());
    removeLeftCopies(target);
    const QByteArray bytes = serializeCase(c);
    // A copy of a new name (six letters and digits), made only where none stands.
    QFile copy;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 16 && !copy.isOpen(); ++attempt) {
        QString name = target.absolutePath() + QLatin1Char('/') + copyPrefix(target);
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
        copy.setFileName(name);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) && QFileInfo::exists(name))
            continue; // taken: another name
        break;
    }
    QString reason;
    qint64 failedSize = bytes.size();
    QFileDevice::FileError error = QFileDevice::NoError;
    // A full disk shows only as an error of the file: it is flushed (and on Unix
    // synced to the disk) and asked before the copy takes the name.
    bool written = copy.isOpen() && copy.write(bytes) == bytes.size() && copy.flush();
#ifdef Q_OS_UNIX
    written = written && ::fsync(copy.handle()) == 0;
#endif
    if (written) {
        // The permissions of the file it replaces, else those of a new file.
        copy.setPermissions(target.exists() ? target.permissions()
                                            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ReadOther);
        copy.close();
        const auto native = [](const QString &name) {
#ifdef Q_OS_WIN
            return std::filesystem::path(QDir::toNativeSeparators(name).toStdWString());
#else
            return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
        };
        // One step that replaces the old file (rename() on Unix, MoveFileEx on Windows).
        std::error_code renamed;
        std::filesystem::rename(native(copy.fileName()), native(target.absoluteFilePath()), renamed);
        if (!renamed)
            return {};
        reason = QString::fromLocal8Bit(renamed.message());
        failedSize = 0; // the copy was whole: the disk had room
    } else {
        reason = copy.errorString();
        error = copy.error();
    }
    copy.close();
    if (!copy.fileName().isEmpty() && copy.exists())
        copy.remove();
    // The copy is gone; the target is left as it was.
    if (failedSize && diskTooFullFor(path, failedSize, error))
        reason = notEnoughSpace();
    return QCoreApplication::translate("Case", "Der Fall konnte nicht gespeichert werden:\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace lumetra::cases
