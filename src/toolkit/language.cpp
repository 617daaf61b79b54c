// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/language.h"

#include "toolkit/controls.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace lumetra {

namespace {
struct Translators {
    QTranslator program; // the English texts, from the program's resources
    QTranslator qt;      // Qt's own German texts for its dialogs and menus
    bool programLoaded = false;
    bool qtLoaded = false;
    bool programInstalled = false;
    bool qtInstalled = false;
    Language language = Language::German;
};

Translators &translators()
{
    static Translators t;
    return t;
}

void install(QTranslator &translator, bool wanted, bool &installed)
{
    if (!QCoreApplication::instance() || wanted == installed)
        return;
    installed = wanted ? QCoreApplication::installTranslator(&translator)
                       : !QCoreApplication::removeTranslator(&translator);
}
} // namespace

Language LanguageFromUiLanguages(const QStringList &uiLanguages)
{
    const QString first = uiLanguages.value(0).toLower();
    const bool german = first == QLatin1String("de") || first.startsWith(QLatin1String("de-"))
                        || first.startsWith(QLatin1String("de_"));
    return german ? Language::German : Language::English;
}

Language ChooseLanguage(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("de|en"));
    parser.addOption(lang);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(arguments); // other options are answered elsewhere
    if (parser.isSet(lang))
        return LanguageFromUiLanguages({parser.value(lang)});
    return LanguageFromUiLanguages(QLocale::system().uiLanguages());
}

void UseLanguage(Language language)
{
    Translators &t = translators();
    t.language = language;
    const bool english = language == Language::English;
    if (english && !t.programLoaded)
        t.programLoaded = t.program.load(QStringLiteral(":/i18n/lumetra_en.qm"));
    if (!english && !t.qtLoaded && QCoreApplication::instance())
        t.qtLoaded = t.qt.load(QStringLiteral(":/translations/qtbase_de.qm"));
    install(t.program, english && t.programLoaded, t.programInstalled);
    install(t.qt, !english && t.qtLoaded, t.qtInstalled);
    toolkit::SetDecimalSeparator(DecimalSeparatorOf(language));
}

Language CurrentLanguage()
{
    return translators().language;
}

QChar DecimalSeparatorOf(Language language)
{
    return language == Language::English ? QLatin1Char('.') : QLatin1Char(',');
}

QString Translate(const char *context, const char *sourceText)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, sourceText);
    const Translators &t = translators();
    if (t.language == Language::English && t.programLoaded) {
        const QString text = t.program.translate(context, sourceText);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(sourceText);
}

} // namespace lumetra
