// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets of the program's window, of the plain Qt kinds, at the same places and
// with the same captions, without fonts, handlers, drawing or the program: what a
// bare window of the same make-up costs.
#pragma once

#include "window/layout.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QSlider>
#include <QTabWidget>
#include <QWidget>

inline void addLayoutWidgets(QWidget *top)
{
    QHash<QString, QWidget *> byName;
    for (const lumetra::layout::Row &r : lumetra::layout::rows()) {
        QWidget *parent = *r.parent ? byName.value(QString::fromUtf8(r.parent)) : top;
        const QString caption = QString::fromUtf8(r.caption);
        QWidget *w = nullptr;
        switch (r.kind) {
        case lumetra::layout::Kind::Panel: w = new QFrame(parent); break;
        case lumetra::layout::Kind::Bevel: w = new QFrame(parent); break;
        case lumetra::layout::Kind::Button: w = new QPushButton(caption, parent); break;
        case lumetra::layout::Kind::Radio: w = new QRadioButton(caption, parent); break;
        case lumetra::layout::Kind::CheckBox: w = new QCheckBox(caption, parent); break;
        case lumetra::layout::Kind::Label: w = new QLabel(caption, parent); break;
        case lumetra::layout::Kind::NumberBox: w = new QLineEdit(QStringLiteral("0,00"), parent); break;
        case lumetra::layout::Kind::TrackBar: w = new QSlider(Qt::Horizontal, parent); break;
        case lumetra::layout::Kind::Image: w = new QWidget(parent); break;
        case lumetra::layout::Kind::PageControl: w = new QTabWidget(parent); break;
        case lumetra::layout::Kind::Page: {
            w = new QWidget;
            static_cast<QTabWidget *>(parent)->addTab(w, caption);
            break;
        }
        }
        if (r.kind != lumetra::layout::Kind::Page)
            w->setGeometry(r.left * lumetra::layout::kLayoutFactor, r.top * lumetra::layout::kLayoutFactor,
                           r.width * lumetra::layout::kLayoutFactor, r.height * lumetra::layout::kLayoutFactor);
        if (r.hidden)
            w->hide();
        byName.insert(QString::fromUtf8(r.name), w);
    }
}
