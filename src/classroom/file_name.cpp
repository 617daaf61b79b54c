// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/file_name.h"

#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace lumetra::classroom {

QString fileNameBase(const QString &title)
{
    // The title's words (letters, digits, "_") joined by "-". A sign before a number
    // is spelt out, "sph +1,00" as "sph-plus-1-00" and "sph −1,00" as "sph-minus-1-00",
    // so that no "-" between words reads as a minus. A "-" between a word and a number
    // ("2-3 dpt") joins them as any other character between words does.
    const QString name = title.trimmed();
    QStringList words;
    QString word;
    const auto endWord = [&] {
        if (!word.isEmpty())
            words << std::exchange(word, QString());
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar ch = name[i];
        if (ch == u'+' || ch == u'-' || ch == u'\u2212') {
            qsizetype next = i + 1;
            while (next < name.size() && name[next] == u' ')
                ++next;
            const bool beforeNumber = next < name.size() && name[next].isDigit();
            const bool afterWord = i > 0 && (name[i - 1].isLetterOrNumber() || name[i - 1].isMark());
            if (beforeNumber && !afterWord) {
                endWord();
                words << (ch == u'+' ? QStringLiteral("plus") : QStringLiteral("minus"));
                continue;
            }
        }
        if (ch.isLetterOrNumber() || ch.isMark() || ch == u'_')
            word += ch;
        else
            endWord();
    }
    endWord();
    QString safe = words.join(u'-');
    // Short enough for every file system (255 bytes a name), with room for what follows.
    constexpr qsizetype kMostBytes = 150;
    while (safe.toUtf8().size() > kMostBytes || safe.endsWith(u'-') || (!safe.isEmpty() && safe.back().isHighSurrogate()))
        safe.chop(1);
    if (safe.isEmpty())
        return QStringLiteral("Lumetra");
    // Names that Windows keeps for its devices, whatever follows them.
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(safe).hasMatch())
        return QStringLiteral("Lumetra-") + safe;
    return safe;
}

} // namespace lumetra::classroom
