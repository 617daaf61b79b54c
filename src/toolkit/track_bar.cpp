// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include <QSlider>
#include <algorithm>

namespace toolkit {

// ---------------------------------------------------------------- TTrackBar

TTrackBar::TTrackBar(TControl *parent) : TControl(new QSlider(Qt::Horizontal), parent)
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

} // namespace toolkit
