// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace lumetra::toolkit {

// ---------------------------------------------------------------- TImage

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage *owner) : owner_(owner)
    {
        setAttribute(Qt::WA_AcceptTouchEvents);
        hold_.setSingleShot(true);
        hold_.setInterval(LongPressMs);
        QObject::connect(&hold_, &QTimer::timeout, this, [this] { openMenuAtFinger(); });
    }

    // How long a finger rests on the picture before its menu opens.
    static constexpr int LongPressMs = 500;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (owner_->canvas_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, Scale() != 1.0);
            p.drawImage(rect(), owner_->canvas_->image());
        } else if (const QImage &picture = owner_->picture(); !picture.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(rect(), picture);
        }
    }
    // A picture with a menu of its own takes the right press that opens the menu;
    // where a press goes on unclaimed, the browser closes the menu it has just opened.
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::RightButton && contextMenuPolicy() == Qt::CustomContextMenu)
            e->accept();
        else
            QWidget::mousePressEvent(e);
    }

    // A finger held still on a picture with a menu opens the menu where it rests, as a
    // right click does: the same context-menu request, so the same handler runs. A finger
    // that moves, lifts early, is joined by a second one or is cancelled by the system
    // opens nothing and leaves nothing pressed. Without a menu, touches go on unclaimed
    // and become mouse events for the window beneath, as before.
    bool event(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return touch(static_cast<QTouchEvent *>(e));
        default:
            return QWidget::event(e);
        }
    }

private:
    bool touch(QTouchEvent *e)
    {
        if (e->type() == QEvent::TouchBegin && contextMenuPolicy() != Qt::CustomContextMenu) {
            e->ignore();
            return false;
        }
        e->accept();
        const bool onePoint = e->points().size() == 1;
        switch (e->type()) {
        case QEvent::TouchBegin:
            if (onePoint) {
                fingerAt_ = e->points().first().position();
                hold_.start();
            }
            break;
        case QEvent::TouchUpdate:
            if (!onePoint
                || (e->points().first().position() - fingerAt_).manhattanLength()
                       > QGuiApplication::styleHints()->startDragDistance())
                hold_.stop();
            break;
        default: // lifted or cancelled
            hold_.stop();
            break;
        }
        return true;
    }

    void openMenuAtFinger()
    {
        const QPoint at = fingerAt_.toPoint();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, mapToGlobal(at));
        QApplication::sendEvent(this, &request);
        // While a menu is open, Qt gives the finger's further moves and its lifting to the
        // menu as mouse events, and a release there would choose an entry or close the
        // menu. The finger that opened the menu has done its part: the rest of its touch
        // goes nowhere, and the menu waits for a tap.
        if (QWindow *window = this->window()->windowHandle(); window && QApplication::activePopupWidget()) {
            heldWindow_ = window;
            window->installEventFilter(this);
        }
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched != heldWindow_)
            return false;
        switch (e->type()) {
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            heldWindow_->removeEventFilter(this);
            heldWindow_ = nullptr;
            [[fallthrough]];
        case QEvent::TouchUpdate:
            e->accept();
            return true;
        default:
            return false;
        }
    }

    TImage *owner_;
    QTimer hold_;
    QPointF fingerAt_;
    QPointer<QWindow> heldWindow_;
};

TImage::TImage(TControl *parent) : TControl(new ImageWidget(this), parent)
{
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TCanvas &TImage::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(std::max(1, Width()), std::max(1, Height()));
        // Only the part that changed is shown anew, mapped to the widget's size
        // (one pixel more around it for the smoothing of a scaled picture).
        canvas_->Changed = [w = widget_, c = canvas_.get()](const QRect &area) {
            const double sx = double(w->width()) / c->Width(), sy = double(w->height()) / c->Height();
            const QRectF mapped(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy);
            w->update(mapped.toAlignedRect().adjusted(-1, -1, 1, 1));
        };
    }
    return *canvas_;
}

void TImage::SetPictureSource(std::function<QImage()> draw)
{
    picture_ = QImage();
    pictureSource_ = std::move(draw);
    widget_->update();
}

void TImage::paintInProgramPixels(QPainter &painter)
{
    // As the control paints itself at scale 1: the canvas pixel for pixel, a
    // picture stretched smoothly.
    const QRect area(0, 0, Width(), Height());
    if (canvas_) {
        painter.drawImage(area, canvas_->image());
    } else if (const QImage &shown = picture(); !shown.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(area, shown);
        painter.restore();
    }
}

const QImage &TImage::picture()
{
    if (pictureSource_) {
        picture_ = pictureSource_();
        pictureSource_ = nullptr;
    }
    return picture_;
}

} // namespace lumetra::toolkit
