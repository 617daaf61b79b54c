// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/control_support.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace lumetra::toolkit {

// ---------------------------------------------------------------- TLabel

namespace {
// The rim of background a rimmed label's letters keep: about a tenth of its
// characters' height, at least a pixel.
int rimWidth(const QFont &f)
{
    return std::max(1, QFontMetrics(f).height() / 12);
}

class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(TLabel *owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent *e) override
    {
        const auto pieces = owner_->pieces();
        if (owner_->Rimmed() && pieces.size() <= 1) {
            QPainter p(this);
            p.setFont(font());
            const int r = rimWidth(font());
            const QRect box = contentsRect();
            p.setPen(palette().color(QPalette::Window));
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (dx || dy)
                        p.drawText(box.translated(dx, dy), int(alignment()), text());
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(box, int(alignment()), text());
            return;
        }
        if (pieces.size() <= 1) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const int baseline = contentsRect().top() + QFontMetrics(font()).ascent();
        for (const TLabel::Piece &piece : pieces)
            p.drawText(piece.x, baseline, piece.text);
    }

private:
    TLabel *owner_;
};

// Runs of three or more spaces leave room for a box: where each starts and how long
// it is.
std::vector<std::pair<int, int>> gapRuns(const QString &text)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < int(text.size());) {
        if (text.at(i) != QLatin1Char(' ')) {
            ++i;
            continue;
        }
        int end = i;
        while (end < int(text.size()) && text.at(end) == QLatin1Char(' '))
            ++end;
        if (end - i >= 3)
            runs.emplace_back(i, end - i);
        i = end;
    }
    return runs;
}

// A wrapped caption keeps its box: where the window font runs wider, the text is
// set a little smaller (to 80 % at most) rather than cut.
QFont fittedToBox(QFont f, const QSize &box, const QString &caption)
{
    const int full = f.pixelSize();
    const QRect area(0, 0, box.width(), 100000);
    while (f.pixelSize() > full * 4 / 5
           && QFontMetrics(f).boundingRect(area, Qt::TextWordWrap, caption).height() > box.height())
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// A caption without word wrap grows its box to `need` pixels, to the right, or to
// the left where it is aligned right, and to the height of a line.
QRect grownToText(QRect g, int need, int lineHeight, bool growLeft)
{
    if (need > g.width()) {
        if (growLeft)
            g.setLeft(g.right() + 1 - need);
        else
            g.setWidth(need);
    }
    if (lineHeight > g.height())
        g.setHeight(lineHeight);
    return g;
}
} // namespace

std::vector<TLabel::Piece> TLabel::pieces() const
{
    std::vector<Piece> out;
    if (wordWrap_ || !leavesGap_)
        return out;
    const QFontMetrics fm(label_->font());
    const QRect me = label_->geometry();
    const int designWidth = toScreen(Width()); // the label only ever grows to the right
    const int natural = fm.horizontalAdvance(caption_);
    int x = 0;
    if (label_->alignment() & Qt::AlignRight)
        x = std::max(0, designWidth - natural);
    else if (label_->alignment() & Qt::AlignHCenter)
        x = std::max(0, (designWidth - natural) / 2);
    int from = 0;
    const std::vector<std::pair<int, int>> gaps = gapRuns(caption_);
    for (std::size_t k = 0;; ++k) {
        const bool more = k < gaps.size();
        const int end = more ? gaps[k].first : int(caption_.size());
        const QString text = caption_.mid(from, end - from);
        const int textWidth = fm.horizontalAdvance(text);
        const int space = fm.horizontalAdvance(QLatin1Char(' '));
        const int gapStart = out.empty() ? 0 : out.back().x + fm.horizontalAdvance(out.back().text);
        for (const QObject *o : label_->parentWidget()->children()) {
            const auto *box = qobject_cast<const QLineEdit *>(o);
            if (!box)
                continue;
            const QRect b = box->geometry().translated(-me.topLeft());
            if (b.top() >= me.height() || b.bottom() < 0)
                continue; // not on the label's row
            if (from == 0 && more && b.left() < x + textWidth + space && b.right() > x)
                x = std::max(0, b.left() - space - textWidth); // end a space short of the box in the first gap
            else if (from > 0 && b.left() < x + textWidth && b.right() >= gapStart)
                x = std::max(x, b.right() + 1 + space); // start right of the box standing in the gap
        }
        out.push_back({text, x});
        if (!more)
            break;
        x += fm.horizontalAdvance(text) + fm.horizontalAdvance(caption_.mid(gaps[k].first, gaps[k].second));
        from = gaps[k].first + gaps[k].second;
    }
    return out;
}

TLabel::TLabel(TControl *parent) : TControl(new CaptionLabel(this), parent)
{
    label_ = static_cast<QLabel *>(widget_);
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(false);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setContentsMargins(0, 0, 0, 0);
    label_->setIndent(0);
    label_->setMargin(0);
}

void TLabel::SetCaption(const QString &text)
{
    caption_ = text;
    leavesGap_ = !gapRuns(caption_).empty(); // not searched again at every paint
    label_->setText(text);
    fitToTextWhenShown();
}

void TLabel::SetAlignment(TAlignment a)
{
    Qt::Alignment h = a == TAlignment::taRightJustify ? Qt::AlignRight
                      : a == TAlignment::taCenter      ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    label_->setAlignment(h | Qt::AlignTop);
}

void TLabel::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    label_->setWordWrap(wrap);
}

void TLabel::SetRimmed(bool rimmed)
{
    rimmed_ = rimmed;
    label_->update();
}

void TLabel::fitToTextWhenShown()
{
    if (label_->window()->isVisible())
        fitToText();
    else
        fitPending_ = true;
}

// A label without word wrap grows to its text, as an auto-sized label does, so
// that no caption is ever cut; its stored width stays what the program reads.
void TLabel::fitToText()
{
    applyGeometry(); // also ends a pending fit
    if (caption_.isEmpty())
        return;
    if (wordWrap_) {
        label_->setFont(fittedToBox(qfont(font_), label_->size(), caption_));
        return;
    }
    const QFontMetrics fm(label_->font());
    int need = fm.horizontalAdvance(caption_) + 2;
    const auto parts = pieces();
    if (!parts.empty())
        need = std::max(need, parts.back().x + fm.horizontalAdvance(parts.back().text) + 2);
    label_->setGeometry(grownToText(label_->geometry(), need, fm.height(),
                                    (label_->alignment() & Qt::AlignRight) && parts.empty()));
}

void TLabel::paintInProgramPixels(QPainter &painter)
{
    if (caption_.isEmpty())
        return;
    // A twin of the label, set up as the label is at scale 1 and drawn without a
    // background: the window's label is neither touched nor drawn again.
    QFont f = label_->font();
    f.setPixelSize(std::max(1, font_.Height));
    QLabel twin;
    twin.setTextFormat(Qt::PlainText);
    twin.setAlignment(label_->alignment());
    twin.setWordWrap(wordWrap_);
    twin.setContentsMargins(0, 0, 0, 0);
    twin.setIndent(0);
    twin.setMargin(0);
    twin.setPalette(label_->palette());
    twin.setText(caption_);
    QRect box(0, 0, Width(), Height());
    if (wordWrap_) {
        f = fittedToBox(f, box.size(), caption_);
    } else {
        const QFontMetrics fm(f);
        box = grownToText(box, fm.horizontalAdvance(caption_) + 2, fm.height(),
                          bool(label_->alignment() & Qt::AlignRight));
    }
    twin.setFont(f);
    twin.resize(box.size());
    if (rimmed_) {
        // The rim in the colour the picture is drawn on, the letters on it.
        const int r = rimWidth(f);
        QPalette rim = twin.palette();
        rim.setColor(QPalette::WindowText, painter.background().color());
        twin.setPalette(rim);
        // Within the label's box, as the window's label keeps it.
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx || dy)
                    twin.render(&painter, box.topLeft() + QPoint(dx, dy), QRegion(), QWidget::RenderFlags());
        painter.restore();
        twin.setPalette(label_->palette());
        twin.render(&painter, box.topLeft(), QRegion(), QWidget::RenderFlags());
        return;
    }
    twin.render(&painter, box.topLeft(), QRegion(), QWidget::RenderFlags());
}

void TLabel::applyScale()
{
    TControl::applyScale();
    fitToText();
}

} // namespace lumetra::toolkit
