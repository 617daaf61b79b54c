// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility_mirror.h"
#include "toolkit/controls.h"

#include <QSlider>
#include <algorithm>
#include <utility>

namespace lumetra::toolkit {

namespace {
// A slider that knows what a screen reader is to read as its value.
class SpokenSlider : public QSlider {
public:
    using QSlider::QSlider;
    std::function<QString()> spoken;
};
} // namespace

void SetSpokenValue(QWidget *control, std::function<QString()> spoken)
{
    if (auto *slider = dynamic_cast<SpokenSlider *>(control))
        slider->spoken = std::move(spoken);
}

QString SpokenValue(const QWidget *control)
{
    const auto *slider = dynamic_cast<const SpokenSlider *>(control);
    return slider && slider->spoken ? slider->spoken() : QString();
}

// ---------------------------------------------------------------- TTrackBar

TTrackBar::TTrackBar(TControl *parent) : TControl(new SpokenSlider(Qt::Horizontal), parent)
{
    auto *s = static_cast<QSlider *>(widget_);
    s->setTickPosition(QSlider::TicksAbove);
    s->setTickInterval(1);
    s->setSingleStep(1);
    s->setCursor(Qt::SizeHorCursor);
    QObject::connect(s, &QSlider::valueChanged, [this](int) {
        if (OnChange)
            OnChange();
    });
}

int TTrackBar::Position() const
{
    return static_cast<QSlider *>(widget_)->value();
}

void TTrackBar::SetPosition(int p)
{
    static_cast<QSlider *>(widget_)->setValue(std::clamp(p, 0, Max()));
}

int TTrackBar::Max() const
{
    return static_cast<QSlider *>(widget_)->maximum();
}

void TTrackBar::SetMax(int m)
{
    static_cast<QSlider *>(widget_)->setMaximum(m);
}

void TTrackBar::SetPageSize(int p)
{
    static_cast<QSlider *>(widget_)->setPageStep(p);
}

void TTrackBar::SetSpokenValue(std::function<QString()> spoken)
{
    toolkit::SetSpokenValue(widget_, std::move(spoken));
}

} // namespace lumetra::toolkit
