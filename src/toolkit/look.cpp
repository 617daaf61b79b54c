// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/look.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>

namespace lumetra::toolkit {

namespace {
struct RoleColour {
    QPalette::ColorRole role;
    QRgb active;   // active and inactive windows
    QRgb disabled;
};

// Fusion's light colours, written out: Fusion's own standard palette follows a
// dark desktop in this Qt.
constexpr RoleColour kLight[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

// The kinds of widget a platform theme may give palettes of their own, which
// would take the place of the application's palette for them.
constexpr const char *kThemedClasses[] = {
    "QToolButton", "QAbstractButton", "QCheckBox", "QRadioButton", "QHeaderView",
    "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel", "QGroupBox",
    "QMenu", "QMenuBar", "QTextEdit", "QTextControl", "QLineEdit",
};
// Fusion, with the few choices it leaves to the desktop's theme made once: the
// order of a dialog's buttons, and no icons from the desktop's icon theme on them.
class OwnStyle : public QProxyStyle {
public:
    OwnStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        switch (hint) {
        case SH_DialogButtonLayout:
            return QDialogButtonBox::WinLayout;
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};
} // namespace

QPalette LightPalette()
{
    QPalette p;
    for (const RoleColour &c : kLight) {
        p.setColor(QPalette::Active, c.role, QColor::fromRgba(c.active));
        p.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.active));
        p.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return p;
}

void UseOwnLook()
{
    static bool done = false;
    if (done || !qApp)
        return;
    done = true;
    // Fusion draws every part of a control from the palette, on every platform; a
    // native style (Windows') would keep its own light bevels under the colours of
    // a dark mode, and a desktop's style would differ from one desktop to the next.
    QApplication::setStyle(new OwnStyle);
    const QPalette light = LightPalette();
    QApplication::setPalette(light);
    for (const char *kind : kThemedClasses)
        QApplication::setPalette(light, kind);
    QToolTip::setPalette(light);
}

} // namespace lumetra::toolkit
