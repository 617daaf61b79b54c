/*
 * Answers help and version requests on the command line and supplies the program's icon. The two
 * functions share no state. A request for information prints to standard output and ends the
 * process inside the call; without one the call returns and the start goes on.
 */
#include "app/start_options.h"

#include "app/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

void answerInfoOptions(int argc, char *argv[])
{
    // The program's name stays in as the first entry, because the parser skips that one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("de|en")); // ChooseLanguage reads it
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);
    // Qt's own options are words after one dash: "-reverse" is not -r -e -v ….
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Options the parser does not know (Qt's own, such as -platform) are left
    // to the application; only help and version are answered here.
    parser.parse(arguments);
    // Tested before help, so "-v -h" prints the version alone.
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        std::exit(0);
    }
    if (parser.isSet(help)) {
        // "/usr/bin/lumetra" gives "lumetra"; an empty argument list falls back to the same word.
        const QString program = QFileInfo(arguments.value(0, QStringLiteral("lumetra"))).fileName();
        std::printf("%s", Translate("StartOptions", QT_TRANSLATE_NOOP("StartOptions",
                                    "Aufruf: %1 [Optionen]\n"
                                    "Lumetra – Lehrprogramm für physiologische Optik und Brillenoptik am reduzierten "
                                    "Modellauge.\n\n"
                                    "Optionen:\n"
                                    "  -h, --help      zeigt diese Hilfe\n"
                                    "  -v, --version   zeigt die Versionsnummer\n"
                                    "  --lang de|en    Deutsch oder Englisch (sonst die Sprache des Desktops)\n\n"
                                    "Ohne Optionen öffnet Lumetra sein Fenster; dort zeigt F1 die Hilfe zum Programm.\n"))
                              .arg(program)
                              .toLocal8Bit()
                              .constData());
        std::exit(0);
    }
}

QIcon applicationIcon()
{
    QIcon icon(QStringLiteral(":/icons/lumetra.svg"));
    // An icon made from a file name is not null even when nothing can draw the file, so a trial
    // pixmap decides; drawing it needs the GUI application to exist.
    if (!icon.pixmap(64).isNull())
        return icon;
    QIcon rendered;
    // Each size names its own file: 32 registers "lumetra-32.png" as 32 by 32 pixels.
    for (int size : {16, 32, 48, 64, 128, 256})
        rendered.addFile(QStringLiteral(":/icons/lumetra-%1.png").arg(size), QSize(size, size));
    return rendered;
}
