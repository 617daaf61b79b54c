// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt Widgets window of Lumetra's size, started as its own process by the
// start-up benchmark: what any Qt program of this kind costs. Like Lumetra, it shows a
// message before its window appears.
//   bare_window                 5 radio buttons, 3 sliders, 40 labels, 20 line edits and
//                               a tab widget of 8 pages with 8 labels and 4 line edits each
//   bare_window --same-widgets  the same widgets as Lumetra's window, of the plain Qt
//                               kinds, at the same places and with the same captions,
//                               without fonts, handlers, drawing or the program
// In the browser (bare_page.html) it is always the window of the same widgets, and its
// message comes over the window once the event loop runs, as Lumetra's does in a page.

#include "window/layout.h"
#include "layout_widgets.h"

#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cstring>

using namespace lumetra;

namespace {

void addCountedWidgets(QWidget *window)
{
    for (int i = 0; i < 5; ++i)
        (new QRadioButton(QStringLiteral("Option %1").arg(i + 1), window))->setGeometry(16, 16 + 40 * i, 260, 36);
    for (int i = 0; i < 3; ++i) {
        auto *slider = new QSlider(Qt::Horizontal, window);
        slider->setRange(-100, 100);
        slider->setGeometry(300, 16 + 48 * i, 520, 40);
    }
    for (int i = 0; i < 40; ++i)
        (new QLabel(QStringLiteral("Beschriftung %1").arg(i + 1), window))->setGeometry(840 + 190 * (i % 4), 16 + 30 * (i / 4), 180, 28);
    for (int i = 0; i < 20; ++i)
        (new QLineEdit(QStringLiteral("%1,00").arg(i), window))->setGeometry(16 + 150 * (i % 10), 330 + 44 * (i / 10), 140, 36);

    auto *tabs = new QTabWidget(window);
    tabs->setGeometry(16, 430, 1576, 376);
    for (int p = 0; p < 8; ++p) {
        auto *page = new QWidget;
        for (int i = 0; i < 8; ++i)
            (new QLabel(QStringLiteral("Seite %1, Text %2").arg(p + 1).arg(i + 1), page))->setGeometry(16 + 190 * i, 16, 180, 28);
        for (int i = 0; i < 4; ++i)
            (new QLineEdit(QStringLiteral("%1,50").arg(i), page))->setGeometry(16 + 190 * i, 60, 140, 36);
        tabs->addTab(page, QStringLiteral("Seite %1").arg(p + 1));
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(1608, 850);
#ifdef Q_OS_WASM
    addLayoutWidgets(&window);
    window.show();
    // A page cannot wait inside main(): the message opens once the event loop runs.
    QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Fenstergröße: 1608 X 850"), QMessageBox::Ok, &window);
    QTimer::singleShot(0, &box, [&box] { box.open(); });
#else
    if (argc > 1 && std::strcmp(argv[1], "--same-widgets") == 0)
        addLayoutWidgets(&window);
    else
        addCountedWidgets(&window);

    window.winId();
    QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Fenstergröße: 1608 X 850"), QMessageBox::Ok);
    box.exec();
    window.show();
#endif
    return app.exec();
}
