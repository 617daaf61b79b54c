// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace toolkit {

// ---------------------------------------------------------------- TImage

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage *owner) : owner_(owner) {}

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

private:
    TImage *owner_;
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

void TImage::SetPicture(const QImage &picture)
{
    pictureSource_ = nullptr;
    picture_ = picture;
    widget_->update();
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

} // namespace toolkit
