// SPDX-License-Identifier: GPL-3.0-or-later

// Shows what the program shows under the desktop theme it is started in and
// writes each part as a picture: the start message, the window, the window in
// the accommodation mode with all eight range tabs, the picture's menu with its
// language menu, and the help. desktop_look.sh starts it under a light and under
// dark desktop themes and compares the pictures pixel for pixel.
//
// Usage: desktop_look FOLDER
// Prints "desktop window colour #rrggbb" first: the colour the desktop's theme
// handed to Qt, read before the program sets its own look.

#include "classroom/help.h"
#include "classroom/picture_menu.h"
#include "toolkit/language.h"
#include "test_support.h"

#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

using namespace lumetra;

namespace {
bool save(const QDir &folder, const QString &name, QWidget *w)
{
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || !image.save(folder.filePath(name + QStringLiteral(".png")))) {
        std::fprintf(stderr, "could not grab or write %s\n", qPrintable(name));
        return false;
    }
    return true;
}

int failed(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    return 1;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: desktop_look FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    UseLanguage(Language::German);
    // Text cursors that do not blink: each picture shows them as they stand, whenever it
    // is taken.
    QApplication::setCursorFlashTime(0);
    std::printf("desktop window colour %s\n", qPrintable(QApplication::palette().color(QPalette::Window).name()));
    std::fflush(stdout);

    bool ok = true;
    // The start message, grabbed as soon as it shows, then closed with its OK.
    bool messageSeen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        messageSeen = true;
        ok = save(folder, QStringLiteral("message"), box) && ok;
        box->accept();
    });
    watch.start(50);
    Program form;
    form.Show();
    watch.stop();
    if (!messageSeen)
        return failed("the start message did not show");
    form.widget()->activateWindow();
    // Active, as a user sees it after start: the focused control drawn with its focus, the
    // keys going to it. The window system may take its time to say so.
    if (!QTest::qWaitForWindowExposed(form.widget()) || !QTest::qWaitForWindowActive(form.widget(), 30000))
        return failed("the window did not show as the active window");
    ok = save(folder, QStringLiteral("window"), form.widget()) && ok;

    // The accommodation mode with an addition: the eight tabs of the range pages.
    clickRadio(form.rb_Didi);
    typeInto(form.ed_add, QStringLiteral("2"));
    QTest::keyClick(form.ed_add->widget(), Qt::Key_Tab);
    ok = save(folder, QStringLiteral("window-ranges"), form.widget()) && ok;

    // The picture's menu, opened by a right click, and its language menu.
    // The pointer comes from a corner of the screen, wherever an earlier run left it.
    QCursor::setPos(0, 0);
    QWidget *surface = form.Image_Auge->widget();
    QTest::mouseClick(form.widget()->windowHandle(), Qt::RightButton, {},
                      surface->mapTo(form.widget(), QPoint(surface->width() / 3, surface->height() / 2)));
    QMenu *menu = form.PictureMenu().Menu();
    QMenu *languages = form.PictureMenu().LanguageMenu();
    if (!QTest::qWaitForWindowExposed(menu))
        return failed("the picture's menu did not open");
    // The pointer comes to rest on the entry, and its menu opens.
    QTest::mouseMove(menu, menu->actionGeometry(menu->actions().first()).center());
    QTest::mouseMove(menu, menu->actionGeometry(languages->menuAction()).center());
    if (!QTest::qWaitFor([&] { return languages->isVisible(); }) || !QTest::qWaitForWindowExposed(languages))
        return failed("the language menu did not open");
    ok = save(folder, QStringLiteral("menu"), menu) && ok;
    ok = save(folder, QStringLiteral("language-menu"), languages) && ok;
    menu->close();

    form.Help().Show();
    QDialog *help = form.Help().Window();
    if (!help || !QTest::qWaitForWindowExposed(help) || !QTest::qWaitForWindowActive(help, 30000))
        return failed("the help did not open as the active window");
    // Its text has the keyboard, with the caret at its start.
    if (!QTest::qWaitFor([help] {
            const QWidget *text = help->findChild<QWidget *>(QStringLiteral("helpText"));
            return text && text->hasFocus();
        }, 30000))
        return failed("the help's text did not get the keyboard");
    ok = save(folder, QStringLiteral("help"), help) && ok;
    help->close();
    return ok ? 0 : 1;
}
