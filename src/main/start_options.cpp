// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/start_options.h"

#include "toolkit/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace lumetra {

namespace {
// Writes text for the person who asked on the command line. On Windows the program
// is a GUI program without a console of its own: it writes to the console it was
// started from, as wide characters, or UTF-8 into a pipe or file.
void printForTerminal(const QString &text)
{
#ifdef Q_OS_WIN
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
        out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (out == nullptr || out == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    DWORD mode = 0;
    if (GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written, nullptr);
    } else {
        const QByteArray utf8 = text.toUtf8();
        WriteFile(out, utf8.constData(), DWORD(utf8.size()), &written, nullptr);
    }
#else
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
#endif
}
} // namespace

void answerInfoOptions(int argc, char *argv[])
{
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
    if (parser.isSet(version)) {
        // The version, then the licence in one line, as GNU programs print them.
        printForTerminal(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                        QCoreApplication::applicationVersion())
                         + Translate("StartOptions", QT_TRANSLATE_NOOP("StartOptions",
                                     "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://gnu.org/licenses/gpl.html>\n")));
        std::exit(0);
    }
    if (parser.isSet(help)) {
        const QString program = QFileInfo(arguments.value(0, QStringLiteral("lumetra"))).fileName();
        printForTerminal(Translate("StartOptions", QT_TRANSLATE_NOOP("StartOptions",
                                    "Aufruf: %1 [Optionen] [Fall.lumetra | Link]\n"
                                    "Lumetra – Lehrprogramm für physiologische Optik und Brillenoptik am reduzierten "
                                    "Modellauge.\n\n"
                                    "Optionen:\n"
                                    "  -h, --help      zeigt diese Hilfe\n"
                                    "  -v, --version   zeigt die Versionsnummer\n"
                                    "  --lang de|en    Deutsch oder Englisch (sonst die Sprache des Desktops)\n"
                                    "  Fall.lumetra    öffnet diesen Fall (gespeichert mit „Fall speichern …“)\n"
                                    "  Link            öffnet den Fall einer Adresse mit „#case=…“ (aus „Link kopieren“)\n\n"
                                    "Ohne Optionen öffnet Lumetra sein Fenster; dort zeigt F1 die Hilfe zum Programm.\n"))
                              .arg(program));
        std::exit(0);
    }
}

QString caseFileArgument(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringLiteral("lang"), QString(), QStringLiteral("de|en")));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(arguments);
    return parser.positionalArguments().value(0);
}

QIcon applicationIcon()
{
    // The pictures rendered from the SVG, stored as plain pixels (8-bit RGBA, 16, 32,
    // 64 and 128 px one after the other) and taken in place: starting reads no image
    // file, so Qt does not look through every installed image-format plugin first.
    // Each window hands all its icon sizes to the window system; these four are the
    // ones the desktop asks for (larger ones scale from 128 px). The desktop file
    // points to the installed SVG and the full set of sizes.
    const QResource pixels(QStringLiteral(":/icons/lumetra-icon.rgba"));
    QIcon icon;
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression)
        return icon;
    qint64 offset = 0;
    for (int size : {16, 32, 64, 128}) {
        const qint64 bytes = qint64(size) * size * 4;
        if (offset + bytes > pixels.size())
            break;
        icon.addPixmap(QPixmap::fromImage(QImage(pixels.data() + offset, size, size, size * 4, QImage::Format_RGBA8888)));
        offset += bytes;
    }
    return icon;
}

} // namespace lumetra
