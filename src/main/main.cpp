// SPDX-License-Identifier: GPL-3.0-or-later

// Lumetra: physiological and spectacle optics on a reduced model eye.

#include "classroom/case_actions.h"
#include "main/program.h"
#include "toolkit/language.h"
#include "main/start_options.h"
#include "model/case_link.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <algorithm>

using namespace lumetra;

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Lumetra"));
    QApplication::setApplicationVersion(QStringLiteral(LUMETRA_VERSION));
    UseLanguage(ChooseLanguage(argc, argv)); // --help answers in it
    answerInfoOptions(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Lumetra"));
    QApplication::setDesktopFileName(QStringLiteral("de.lumetra.Lumetra"));
    QApplication::setWindowIcon(applicationIcon());
    // The program's texts in the language chosen; in German, Qt's own dialogs and
    // menus (file and print dialogs, the boxes' menus) too.
    UseLanguage(CurrentLanguage());

    // The window is laid out for 1608 x 850 of the program's pixels; on a smaller
    // screen everything is shown smaller by one factor, made at that factor and
    // fitted again whenever the screen's size changes (in the browser: the page's).
    const QSize room(1620, 890);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        toolkit::SetScale(toolkit::TForm::FittingZoom(room, screen->availableGeometry()));

    Program form;
    form.FitToScreen(room);
    form.Show();
    // A case named on the command line (a file, or a link to the page with a case)
    // opens in the shown window, as by its menu; in the browser, a case in the
    // page's address.
    // Opened once the event loop runs, when the window has its place and size on the
    // screen (in the browser that comes only then).
    const QString argument = caseFileArgument(QCoreApplication::arguments());
    const QString page = toolkit::PageAddress();
    QTimer::singleShot(0, &app, [&form, argument, page] {
        if (!argument.isEmpty() && !QFileInfo::exists(argument) && lumetra::cases::looksLikeCaseLink(argument))
            form.Cases().OpenCaseLink(argument);
        else if (!argument.isEmpty())
            form.Cases().OpenCaseFrom(argument);
        else if (lumetra::cases::looksLikeCaseLink(page))
            form.Cases().OpenCaseLink(page);
    });
    return app.exec();
}
