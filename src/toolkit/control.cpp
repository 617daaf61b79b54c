// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility_mirror.h"
#include "toolkit/control_support.h"
#include "toolkit/form.h"

#include <QWidget>
#include <algorithm>
#include <map>
#include <tuple>

namespace lumetra::toolkit {

// Keeps what the controls have in common: each wraps one Qt widget and stores its place, size and
// font in program pixels, which are turned into screen pixels on the way to the widget. The
// geometry setters store first and then apply, so applyScale can work everything out again from
// the stored values once the factor has changed. Fonts come from a cache shared by the controls.
// The covered state lives on the widget as properties, so it can be asked of a plain QWidget.
QColor qcolor(TColor c)
{
    return QColor(toRgb(c));
}

QFont qfont(const TFont &f)
{
    // The window has a few fonts and some 250 controls: each font is made once and
    // shared by the controls set in it.
    static std::map<std::tuple<QString, int, bool, bool>, QFont> made;
    // The cache key holds screen pixels, so another factor gets its own entry. Qt refuses a pixel
    // size below 1.
    const int pixels = std::max(1, toScreen(f.Height));
    auto [it, isNew] = made.try_emplace({f.Name, pixels, f.Bold, f.Italic});
    if (isNew) {
        QFont font(f.Name.isEmpty() ? WindowFontFamily() : f.Name);
        font.setPixelSize(pixels);
        font.setBold(f.Bold);
        font.setItalic(f.Italic);
        font.setStyleStrategy(QFont::PreferDefault);
        it->second = font;
    }
    return it->second;
}

// ---------------------------------------------------------------- TControl

TControl::TControl(QWidget *widget, TControl *parent) : widget_(widget), parent_(parent)
{
    if (parent) {
        font_ = parent->font_;
        widget_->setParent(parent->clientWidget());
        parent->children_.push_back(this);
    } else {
        font_.Name.clear();
    }
    widget_->setFont(qfont(font_));
    // Controls are visible unless the layout hides them. The layout gives each its place
    // and size; sized already, a control shown is not measured for a size of its own
    // (its text laid out for nothing: in the browser, a tenth of a second at the start).
    widget_->resize(0, 0);
    // Qt hides a widget when setParent moves it, so it has to be shown again.
    if (parent)
        widget_->show();
}

TControl::~TControl()
{
    // Children belong to their parent and do not leave its list themselves, so they are deleted
    // through it.
    for (TControl *c : children_)
        delete c;
}

void TControl::applyGeometry()
{
    const int l = toScreen(left_), t = toScreen(top_);
    // The size is the distance between rounded edges, so neighbours meet exactly. At 1.5, left 5
    // and width 5 give 8 to 15, 7 wide; rounding the width alone gives 8 and overlaps by a pixel.
    widget_->setGeometry(l, t, toScreen(left_ + width_) - l, toScreen(top_ + height_) - t);
    geometryApplied();
}

void TControl::SetLeft(int v)
{
    left_ = v;
    applyGeometry();
}

void TControl::SetTop(int v)
{
    top_ = v;
    applyGeometry();
}

void TControl::SetWidth(int v)
{
    width_ = v;
    applyGeometry();
}

void TControl::SetBounds(int l, int t, int w, int h)
{
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    applyGeometry();
}

bool TControl::Visible() const
{
    // Unlike isVisible, this does not depend on whether the window is shown yet.
    return !widget_->isHidden();
}

void TControl::SetVisible(bool v)
{
    widget_->setVisible(v);
}

void TControl::SetHint(const QString &hint)
{
    widget_->setToolTip(hint);
}

void TControl::SetFont(const TFont &font)
{
    font_ = font;
    hasOwnFont_ = true;
    widget_->setFont(qfont(font_));
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::WindowText, qcolor(font_.Color));
    pal.setColor(QPalette::ButtonText, qcolor(font_.Color));
    pal.setColor(QPalette::Text, qcolor(font_.Color));
    widget_->setPalette(pal);
}

void TControl::SetFocus()
{
    widget_->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const
{
    return widget_->hasFocus();
}

void TControl::SetTabStop(bool stop)
{
    widget_->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

namespace {
const char *const kCovered = "toolkitCovered";
const char *const kUncoveredFocus = "toolkitUncoveredFocus";
} // namespace

void TControl::SetCovered(bool covered)
{
    // Covering twice would otherwise save NoFocus as the policy to restore.
    if (covered == CoveredOnScreen(widget_))
        return;
    if (covered) {
        widget_->setProperty(kUncoveredFocus, int(widget_->focusPolicy()));
        widget_->setFocusPolicy(Qt::NoFocus);
    } else {
        widget_->setFocusPolicy(Qt::FocusPolicy(widget_->property(kUncoveredFocus).toInt()));
    }
    widget_->setProperty(kCovered, covered);
}

bool CoveredOnScreen(const QWidget *control)
{
    // A widget never covered has no such property, which reads as false.
    return control && control->property(kCovered).toBool();
}

void TControl::SetAccessibleName(const QString &name)
{
    widget_->setAccessibleName(name);
}

QString TControl::AccessibleName() const
{
    return widget_->accessibleName();
}

void TControl::SetAccessibleDescription(const QString &description)
{
    widget_->setAccessibleDescription(description);
}

void TControl::applyFont()
{
    widget_->setFont(qfont(font_));
}

void TControl::applyScale()
{
    applyFont();
    applyGeometry();
}

void TControl::paintInProgramPixels(QPainter &) {}

} // namespace lumetra::toolkit
