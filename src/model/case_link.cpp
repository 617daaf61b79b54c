// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/case_link.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <algorithm>

namespace lumetra::cases {

namespace {
const QString kKey = QStringLiteral("case=");
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// The fragment of `link`: what follows its first "#", or all of it without one.
QStringView fragmentOf(const QString &link)
{
    const qsizetype hash = link.indexOf(u'#');
    return hash < 0 ? QStringView(link) : QStringView(link).mid(hash + 1);
}

// The value of "case=" among the fragment's "&"-separated parts.
std::optional<QStringView> caseValue(QStringView fragment)
{
    for (QStringView part : fragment.split(u'&')) {
        if (part.startsWith(kKey))
            return part.mid(kKey.size());
    }
    return std::nullopt;
}

CaseReadResult refused(const QString &reason, const QString &details)
{
    CaseReadResult r;
    r.error = reason;
    r.details = details;
    return r;
}
} // namespace

QString caseLinkFragment(const Case &c)
{
    // The document without its line breaks and indentation: a shorter link.
    const QByteArray compact = QJsonDocument::fromJson(serializeCase(c)).toJson(QJsonDocument::Compact);
    return kKey + QString::fromLatin1(compact.toBase64(kBase64));
}

QString caseLink(const QString &page, const Case &c)
{
    const qsizetype hash = page.indexOf(u'#');
    return (hash < 0 ? page : page.left(hash)) + u'#' + caseLinkFragment(c);
}

bool looksLikeCaseLink(const QString &argument)
{
    const qsizetype hash = argument.indexOf(u'#');
    return hash >= 0 && caseValue(QStringView(argument).mid(hash + 1)).has_value();
}

CaseReadResult parseCaseLink(const QString &link)
{
    const std::optional<QStringView> value = caseValue(fragmentOf(link));
    if (!value)
        return refused(QCoreApplication::translate("Case", "Der Link enthält keinen Fall (\"#case=…\")."), QString());
    // Base64 takes four characters for three bytes: a longer value is a case
    // larger than any file the reader takes.
    if (value->size() > (kMaxFileBytes + 2) / 3 * 4)
        return refused(QCoreApplication::translate("Case", "Der Fall im Link ist zu groß für einen Fall (höchstens %1 Bytes).")
                           .arg(kMaxFileBytes),
                       QCoreApplication::translate("Case", "%1 Zeichen nach \"case=\", höchstens %2.")
                           .arg(value->size())
                           .arg((kMaxFileBytes + 2) / 3 * 4));
    // Base64url, with or without its padding.
    QStringView digits = *value;
    while (digits.endsWith(u'=') && value->size() - digits.size() < 2)
        digits.chop(1);
    const QByteArray text = digits.toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(text, kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    // Only the characters of base64url: a link cut short or changed by hand is refused.
    const bool onlyBase64Url = std::all_of(digits.begin(), digits.end(), [](QChar ch) {
        return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9') || ch == u'-'
               || ch == u'_';
    });
    // A link cut short mostly still decodes, to a document that breaks off.
    QJsonParseError json;
    QString details;
    if (!onlyBase64Url)
        details = QCoreApplication::translate("Case", "Nach \"case=\" steht ein Zeichen, das es in base64url nicht gibt.");
    else if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok || decoded.decoded.isEmpty())
        details = QCoreApplication::translate("Case", "Was nach \"case=\" steht, ist kein vollständiges base64url.");
    else if (QJsonDocument::fromJson(decoded.decoded, &json), json.error != QJsonParseError::NoError)
        details = QCoreApplication::translate("Case", "Die Datei ist kein gültiges JSON (Fehler bei Byte %1).").arg(json.offset)
                  + u' ' + json.errorString();
    if (!details.isEmpty())
        return refused(QCoreApplication::translate("Case", "Der Link ist unvollständig oder beschädigt: Der Fall darin lässt sich nicht lesen."),
                       details);
    return parseCase(decoded.decoded);
}

} // namespace lumetra::cases
