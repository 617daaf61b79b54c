// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/case_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>
#include <cmath>

namespace lumetra::cases {

namespace {

// Turns a case into JSON text and back, and checks it strictly on the way in. Bytes from a file or
// from a caller go through parseCase, which tests size, encoding and nesting before the JSON
// parser runs, then reads each key through Checker, and then tests the rules that tie several keys
// together. The first fault ends the reading with a message and no value, so a caller gets a whole
// case or none. Writing goes the other way through serializeCase, which shares the name tables and
// the number form with the reader; both directions rely on those tables matching the enumerations.
const QString kFormatName = QStringLiteral("lumetra-case");

// The names the file uses for the choices, in the order of the enumerations.
constexpr std::array<const char *, 3> kRefractionNames{"emmetropia", "myopia", "hyperopia"};
// The index is the value: "ranges" stands at index 4 and is read as DisplayMode(4), and the writer
// looks the name up by the same index. Moving an entry changes the meaning of existing files.
constexpr std::array<const char *, 5> kDisplayModeNames{"none", "axisParallelRays", "farPointRays",
                                                        "correctedEye", "ranges"};
// The order matters beyond the names: parseCase compares pages with >=, so the pages that need an
// addition have to stay together at the end.
constexpr std::array<const char *, 8> kRangePageNames{"none",    "uncorrected", "distanceCorrection",
                                                      "readingGlasses", "bifocal", "trifocal",
                                                      "progressive",    "degressive"};

// Used just to report keys the reader does not know. A new key needs an entry here as well as its
// own take call in parseCase, or it is read and still listed as unknown.
const QStringList kKnownKeys{
    QStringLiteral("format"),        QStringLiteral("version"),           QStringLiteral("title"),
    QStringLiteral("note"),          QStringLiteral("refraction"),        QStringLiteral("farPointSlider"),
    QStringLiteral("typedAR_dpt"),   QStringLiteral("vertexDistance_mm"), QStringLiteral("sph_dpt"),
    QStringLiteral("cyl_dpt"),       QStringLiteral("axis_deg"),          QStringLiteral("add_dpt"),
    QStringLiteral("deltaAmax_dpt"), QStringLiteral("displayMode"),       QStringLiteral("rangePage"),
    QStringLiteral("taskSet")};

// A number as the file wrote it: with a point, in its shortest exact form.
QString fileNumber(double v)
{
    // Negative zero compares equal to 0 and is replaced, so the text is "0" and not "-0".
    return QString::number(v == 0 ? 0.0 : v, 'g', QLocale::FloatingPointShortest);
}

// The deepest nesting of objects and lists, counted on the raw bytes before
// the JSON parser sees them; strings (with their escapes) are skipped.
bool nestsTooDeeply(const QByteArray &bytes)
{
    // Looking at single bytes is enough for UTF-8: the bytes of a multi-byte character are all
    // 0x80 or above and cannot be mistaken for a quote, a backslash or a bracket.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char ch : bytes) {
        if (inString) {
            // The character after a backslash is passed over whatever it is. In "a\"[" the escaped
            // quote does not end the string, so the bracket behind it is not counted.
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
            // A depth of exactly kMaxNesting passes; one level more ends the scan at once.
            if (++depth > kMaxNesting)
                return true;
        } else if (ch == '}' || ch == ']') {
            // Surplus closing brackets take the count below zero; such text is left to the JSON
            // parser, which refuses it.
            --depth;
        }
    }
    return false;
}

// Reads the known keys one by one; the first fault ends the reading.
class Checker {
public:
    explicit Checker(const QJsonObject &object) : object_(object) {}

    // Empty as long as no fault was found; parseCase uses this as the sign to go on.
    QString error;

    bool has(const QString &key) const { return object_.contains(key); }

    // Gives the text without byte-order marks, or nothing after setting the error. A missing key
    // fails as well, since an undefined value is not a string; optional keys are therefore asked
    // for with has first.
    std::optional<QString> text(const QString &key, int maxCharacters, bool singleLine)
    {
        const QJsonValue v = object_.value(key);
        if (!v.isString())
            return fail(QCoreApplication::translate("Case", "\"%1\" muss ein Text sein.").arg(key));
        // A byte-order mark inside a text is invisible; the JSON reader drops it at
        // the start of a plain string but keeps it after an escape, so it is
        // dropped everywhere to read every text the same way.
        QString s = v.toString();
        s.remove(QChar(0xFEFF));
        // Counted after the byte-order marks are gone, and in UTF-16 units, so a character outside
        // the basic plane counts as two.
        if (s.size() > maxCharacters)
            return fail(QCoreApplication::translate("Case", "\"%1\" ist länger als %2 Zeichen.").arg(key).arg(maxCharacters));
        for (const QChar ch : s) {
            const bool lineBreak = ch == u'\n';
            // A tab passes in both kinds of text, a line feed only where several lines are
            // allowed. Other control characters, the carriage return among them, are refused.
            if ((ch.category() == QChar::Other_Control && !(lineBreak && !singleLine) && ch != u'\t')
                || ch.isNull())
                return fail(QCoreApplication::translate("Case", "\"%1\" enthält ein Steuerzeichen.").arg(key));
        }
        return s;
    }

    // A value a number box takes: within its limits and on its step (the
    // number of decimals the box shows), since the box could show nothing else.
    std::optional<double> number(const QString &key, double minimum, double maximum, int decimals)
    {
        const QJsonValue v = object_.value(key);
        if (!v.isDouble())
            return fail(QCoreApplication::translate("Case", "\"%1\" muss eine Zahl sein.").arg(key));
        const double x = v.toDouble();
        if (!std::isfinite(x) || x < minimum || x > maximum)
            return fail(QCoreApplication::translate("Case", "\"%1\" = %2 liegt nicht zwischen %3 und %4.")
                            .arg(key, fileNumber(x), fileNumber(minimum), fileNumber(maximum)));
        const double scaled = x * std::pow(10.0, decimals);
        // Decimal fractions are rarely exact in binary, hence the tolerance. With two decimals
        // 1.25 scales to 125 and passes, while 1.255 scales to 125.5, half a unit away from a
        // whole number, and is refused.
        if (std::abs(scaled - std::round(scaled)) > 1e-6)
            return fail(QCoreApplication::translate("Case", "\"%1\" = %2 hat mehr Nachkommastellen, als das Feld zeigt (%3).")
                            .arg(key, fileNumber(x))
                            .arg(decimals));
        // Turns negative zero into plain zero, so that it does not travel on into the case.
        return x == 0 ? 0.0 : x;
    }

    // JSON has one number type, so whole numbers arrive as doubles too: 3.0 is accepted as 3, 3.5
    // is refused.
    std::optional<int> integer(const QString &key, int minimum, int maximum)
    {
        const QJsonValue v = object_.value(key);
        if (!v.isDouble())
            return fail(QCoreApplication::translate("Case", "\"%1\" muss eine ganze Zahl sein.").arg(key));
        const double x = v.toDouble();
        if (!std::isfinite(x) || x != std::floor(x))
            return fail(QCoreApplication::translate("Case", "\"%1\" muss eine ganze Zahl sein.").arg(key));
        if (x < minimum || x > maximum)
            return fail(QCoreApplication::translate("Case", "\"%1\" = %2 liegt nicht zwischen %3 und %4.")
                            .arg(key, fileNumber(x))
                            .arg(minimum)
                            .arg(maximum));
        // The range was tested on the double, so the conversion to int cannot overflow.
        return int(x);
    }

    // Returns the position of the name in the table, which the caller casts to the enumeration.
    // The comparison is exact, including upper and lower case.
    template <std::size_t N>
    std::optional<int> choice(const QString &key, const std::array<const char *, N> &names)
    {
        const QJsonValue v = object_.value(key);
        QStringList allowed;
        for (std::size_t i = 0; i < N; ++i) {
            if (v.isString() && v.toString() == QLatin1String(names[i]))
                return int(i);
            // Collects the names for the message; the list is used only when the loop ends without
            // a match, which is also what happens for a value that is not a string.
            allowed << QStringLiteral("\"%1\"").arg(QLatin1String(names[i]));
        }
        return fail(QCoreApplication::translate("Case", "\"%1\" muss einer dieser Werte sein: %2.").arg(key, allowed.join(QStringLiteral(", "))));
    }

private:
    // Returning nullopt lets each reader write "return fail(...)" whatever type its optional
    // holds.
    std::nullopt_t fail(const QString &message)
    {
        // A later fault does not replace the first one, so the message names the key where reading
        // stopped.
        if (error.isEmpty())
            error = message;
        return std::nullopt;
    }

    // Held by reference: the object has to outlive the Checker.
    const QJsonObject &object_;
};

// The value stays unset, and that is how callers tell a refusal from a case that was read.
CaseReadResult refused(const QString &message)
{
    CaseReadResult r;
    r.error = message;
    return r;
}

} // namespace

// The order of the checks counts: each one relies on those before it, and the cross-checks near
// the end need every single key to be right already.
CaseReadResult parseCase(const QByteArray &input)
{
    if (input.size() > kMaxFileBytes)
        return refused(QCoreApplication::translate("Case", "Die Datei ist mit %1 Bytes zu groß für einen Fall (höchstens %2 Bytes).")
                           .arg(input.size())
                           .arg(kMaxFileBytes));
    // A file of nothing but white space counts as empty and gets this message instead of a JSON
    // error.
    if (input.trimmed().isEmpty())
        return refused(QCoreApplication::translate("Case", "Die Datei ist leer."));
    QByteArray bytes = input;
    if (bytes.startsWith("\xEF\xBB\xBF")) // a byte-order mark some editors write
        bytes.remove(0, 3);
    {
        // Stateless makes a character cut off at the end of the data an error; a decoder with
        // state would keep the partial bytes and wait for more.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The text itself is not needed, but the decoder works only when its result is converted
        // to a QString. Without this line hasError would have nothing to report.
        const QString decoded = utf8(bytes);
        if (utf8.hasError())
            return refused(QCoreApplication::translate("Case", "Die Datei ist kein UTF-8-Text."));
    }
    if (nestsTooDeeply(bytes))
        return refused(QCoreApplication::translate("Case", "Die Datei ist tiefer verschachtelt, als ein Fall es je ist."));

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refused(QCoreApplication::translate("Case", "Die Datei ist kein gültiges JSON (Fehler bei Byte %1).").arg(parseError.offset));
    if (!document.isObject())
        return refused(QCoreApplication::translate("Case", "Die Datei ist kein Lumetra-Fall."));
    const QJsonObject object = document.object();
    // A missing "format" gives an undefined value, which differs from the name too and is refused
    // here.
    if (object.value(QStringLiteral("format")) != QJsonValue(kFormatName))
        return refused(QCoreApplication::translate("Case", "Die Datei ist kein Lumetra-Fall (\"format\" ist nicht \"%1\").").arg(kFormatName));

    Checker check(object);
    // Starts with the default values of Case, which remain for the keys the file leaves out.
    Case c;
    // The upper limit is far above kFormatVersion so that a file of a later version reaches its
    // own message below instead of a range error.
    const std::optional<int> version = check.integer(QStringLiteral("version"), 1, 1'000'000);
    // A missing version fails in integer as "not a whole number"; has tells the two situations
    // apart for a fitting message.
    if (!version)
        return refused(check.has(QStringLiteral("version")) ? check.error
                                                            : QCoreApplication::translate("Case", "Dem Fall fehlt seine Version (\"version\")."));
    if (*version > kFormatVersion)
        return refused(QCoreApplication::translate("Case", "Der Fall hat die Version %1 des Formats; dieses Lumetra öffnet Fälle bis Version %2. "
                          "Eine neuere Version von Lumetra öffnet ihn.")
                           .arg(*version)
                           .arg(kFormatVersion));

    // Each key that is there must be right; a missing key keeps its start value.
    auto take = [&](const char *key, auto &&read, auto assign) {
        // After the first fault the remaining take calls do nothing, so they can stand in a row
        // without a test between them.
        if (check.error.isEmpty() && check.has(QLatin1String(key))) {
            // Tests whether there is a value, not whether it is nonzero: a 0 in the file is
            // assigned like any other number.
            if (auto v = read(QLatin1String(key)))
                assign(*v);
        }
    };
    take("title", [&](const QString &k) { return check.text(k, kMaxTitleCharacters, true); },
         [&](const QString &v) { c.title = v; });
    take("note", [&](const QString &k) { return check.text(k, kMaxNoteCharacters, false); },
         [&](const QString &v) { c.note = v; });
    take("refraction", [&](const QString &k) { return check.choice(k, kRefractionNames); },
         [&](int v) { c.refraction = Refraction(v); });
    // Both ends pass here, because which of them is allowed depends on the refraction; that is
    // tested below, once all keys are read.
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
    // Two decimals are only the first sieve: 1.80 passes here and is refused later because it is
    // not a slider step.
    take("deltaAmax_dpt", [&](const QString &k) { return check.number(k, 1, 4, 2); },
         [&](double v) { c.deltaAmax_dpt = v; });
    take("displayMode", [&](const QString &k) { return check.choice(k, kDisplayModeNames); },
         [&](int v) { c.displayMode = DisplayMode(v); });
    take("rangePage", [&](const QString &k) { return check.choice(k, kRangePageNames); },
         [&](int v) { c.rangePage = RangePage(v); });
    take("taskSet", [&](const QString &k) { return check.integer(k, 1, kMaxTaskSet); },
         [&](int v) { c.taskSet = v; });
    if (!check.error.isEmpty())
        return refused(check.error);

    // The far point: a slider position or a typed value, each for its refraction.
    if (c.farPointSlider && c.typedAR_dpt)
        return refused(QCoreApplication::translate("Case", "Ein Fall hat entweder \"farPointSlider\" oder \"typedAR_dpt\", nicht beide."));
    if (c.farPointSlider && c.refraction == Refraction::Emmetropia)
        return refused(QCoreApplication::translate("Case", "\"farPointSlider\" gibt es nur bei Myopie oder Hyperopie."));
    // Each slider has one end that stands for the emmetropic eye: position 0 of
    // the myopia slider, position 23 of the hyperopia slider.
    if (c.farPointSlider && c.refraction == Refraction::Myopia && *c.farPointSlider == 0)
        return refused(QCoreApplication::translate("Case", "\"farPointSlider\" = 0 ist bei Myopie das emmetrope Ende; die Myopie reicht von 1 bis 23."));
    if (c.farPointSlider && c.refraction == Refraction::Hyperopia && *c.farPointSlider == kSliderMaxPosition)
        return refused(QCoreApplication::translate("Case", "\"farPointSlider\" = 23 ist bei Hyperopie das emmetrope Ende; die Hyperopie reicht von 0 bis 22."));
    // Asks whether the key was given; a typed 0 enters this block and stands for the emmetropic
    // eye.
    if (c.typedAR_dpt) {
        const Refraction bySign = *c.typedAR_dpt < 0   ? Refraction::Myopia
                                  : *c.typedAR_dpt > 0 ? Refraction::Hyperopia
                                                       : Refraction::Emmetropia;
        // Without "refraction" the sign decides, so -2.5 alone makes a myopic eye. With it, the
        // two have to agree: -2.5 together with "hyperopia" is refused.
        if (!check.has(QStringLiteral("refraction")))
            c.refraction = bySign;
        else if (c.refraction != bySign)
            return refused(QCoreApplication::translate("Case", "\"typedAR_dpt\" = %1 passt nicht zu \"refraction\" = \"%2\".")
                               .arg(fileNumber(*c.typedAR_dpt), QLatin1String(kRefractionNames[int(c.refraction)])));
    }

    // ΔAmax is a step of its slider; an addition below 0.5 dpt the update button makes 0.
    const double steps = (c.deltaAmax_dpt - 1) / kDeltaAmaxStep_dpt;
    // With steps of 0.25 dpt, 1.75 gives 3 and passes; 1.80 gives 3.2 and is refused. The
    // tolerance absorbs rounding in the division.
    if (std::abs(steps - std::round(steps)) > 1e-9)
        return refused(QCoreApplication::translate("Case", "\"deltaAmax_dpt\" = %1 ist keine Stufe des Schiebereglers (1 bis 4 dpt in Stufen von 0.25 dpt).")
                           .arg(fileNumber(c.deltaAmax_dpt)));
    // Exactly 0 and exactly the smallest addition are both accepted; only the gap between them is
    // refused.
    if (c.add_dpt > 0 && c.add_dpt < kSmallestAddition_dpt)
        return refused(QCoreApplication::translate("Case", "\"add_dpt\" = %1: Eine Addition unter 0.5 dpt setzt die Anzeige auf 0.").arg(fileNumber(c.add_dpt)));
    // The prescription, ΔAmax and the page exist only in the range display, which
    // starts them afresh: elsewhere they would be silently lost.
    if (c.displayMode != DisplayMode::Ranges) {
        // Compared with a default case and not by asking which keys exist, because serializeCase
        // writes these keys for every display mode; at their start values they do no harm.
        const Case start;
        const bool atStart = c.sph_dpt == start.sph_dpt && c.cyl_dpt == start.cyl_dpt && c.axis_deg == start.axis_deg
                             && c.add_dpt == start.add_dpt && c.deltaAmax_dpt == start.deltaAmax_dpt
                             && c.rangePage == start.rangePage;
        if (!atStart)
            return refused(QCoreApplication::translate("Case", "Verordnung, ΔAmax und \"rangePage\" gehören zur Anzeige \"ranges\" "
                              "(\"displayMode\"); dieser Fall hat \"%1\".")
                               .arg(QLatin1String(kDisplayModeNames[int(c.displayMode)])));
    }
    // The pages of the glasses with an addition are there only with an addition.
    if (c.add_dpt == 0 && c.rangePage >= RangePage::ReadingGlasses)
        return refused(QCoreApplication::translate("Case", "\"rangePage\" = \"%1\" gibt es nur mit einer Addition (\"add_dpt\").")
                           .arg(QLatin1String(kRangePageNames[int(c.rangePage)])));

    CaseReadResult result;
    // Unknown keys do not refuse the case; their names go back beside the value for the caller to
    // report.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!kKnownKeys.contains(it.key()))
            result.unknownKeys << it.key();
    }
    result.value = c;
    return result;
}

// Adds the path to each refusal, including those of parseCase, so the message can be shown as it
// stands.
CaseReadResult readCaseFile(const QString &path)
{
    const auto named = [&](const QString &reason) {
        return refused(QCoreApplication::translate("Case", "Der Fall kann nicht geöffnet werden:\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return named(QCoreApplication::translate("Case", "Die Datei lässt sich nicht lesen (%1).").arg(file.errorString()));
    // One byte more than the cap tells a file that is too large without reading it all.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    // A read that fails midway can still return some bytes; the error is asked first so that a
    // partial file is not judged as if it were whole.
    if (file.error() != QFileDevice::NoError)
        return named(QCoreApplication::translate("Case", "Die Datei lässt sich nicht lesen (%1).").arg(file.errorString()));
    if (bytes.size() > kMaxFileBytes)
        return named(QCoreApplication::translate("Case", "Die Datei ist zu groß für einen Fall (höchstens %1 Bytes).").arg(kMaxFileBytes));
    CaseReadResult result = parseCase(bytes);
    if (!result.value)
        return named(result.error);
    return result;
}

// The keys appear in the order of the add calls, whereas a QJsonObject would sort them by name.
// The case is not checked here; callers that need to know it opens again pass the result to
// parseCase.
QByteArray serializeCase(const Case &c)
{
    const auto string = [](const QString &s) {
        // JSON's own quoting and escapes, from Qt's writer.
        const QByteArray list = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
        // Cuts off the brackets of the one-element list: ["Auge"] has 8 bytes, and the 6 from
        // position 1 are "Auge" with its quotes.
        return list.mid(1, list.size() - 2);
    };
    const auto number = [](double v) { return fileNumber(v).toLatin1(); };
    QList<QByteArray> lines;
    // The key goes in unescaped, so it has to be plain text without quotes or backslashes; the
    // value has to be finished JSON.
    const auto add = [&](const char *key, const QByteArray &value) {
        lines << QByteArray("  \"") + key + "\": " + value;
    };
    add("format", string(kFormatName));
    add("version", QByteArray::number(kFormatVersion));
    add("title", string(c.title));
    add("note", string(c.note));
    add("refraction", string(QLatin1String(kRefractionNames[int(c.refraction)])));
    // An optional value that is not set leaves its key out, since the reader would refuse a null
    // here as not being a number.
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
    if (c.taskSet)
        add("taskSet", QByteArray::number(*c.taskSet));
    // The comma is put between the lines only, because JSON allows none after the last entry.
    return "{\n" + lines.join(",\n") + "\n}\n";
}

// Returns an empty string on success, otherwise the message for the user.
QString writeCaseFile(const QString &path, const Case &c)
{
    QSaveFile file(path); // writes to a temporary file beside `path`
    const QByteArray bytes = serializeCase(c);
    // A full disk shows only as an error of the file: it is flushed and asked
    // before the temporary file takes the name.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
                         && file.error() == QFileDevice::NoError && file.commit();
    // The chain stops at its first failure, so commit, which gives the file its final name, runs
    // only after everything was written and flushed without error.
    if (written)
        return {};
    // Fetched before the writing is cancelled, so that it still tells of the step that failed.
    const QString reason = file.errorString();
    file.cancelWriting(); // the temporary file goes; `path` is left as it was
    return QCoreApplication::translate("Case", "Der Fall konnte nicht gespeichert werden:\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace lumetra::cases
