#include "toolkit/form.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QScreen>
#include <QWidget>

namespace toolkit {

namespace {
MessagePresenter &presenter()
{
    static MessagePresenter p;
    return p;
}

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm *owner) : owner_(owner) {}

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QWidget::resizeEvent(e);
        owner_->followWidth();
    }
    // The window manager's frame becomes known only once the window is mapped.
    void moveEvent(QMoveEvent *e) override
    {
        QWidget::moveEvent(e);
        owner_->applyOuterHeight();
    }
    void showEvent(QShowEvent *e) override
    {
        QWidget::showEvent(e);
        owner_->applyOuterHeight();
    }

private:
    TForm *owner_;
};
} // namespace

QString WindowFontFamily()
{
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        if (families.contains(QStringLiteral("Open Sans")))
            return QStringLiteral("Open Sans");
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

TForm::TForm() : TControl(new FormWidget(this), nullptr)
{
    widget_->hide();
    widget_->setAutoFillBackground(true);
    SetColor(clBtnFace);
}

TForm::~TForm()
{
    delete widget_;
}

void TForm::SetCaption(const QString &caption)
{
    widget_->setWindowTitle(caption);
}

void TForm::SetColor(TColor c)
{
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, QColor(toRgb(c)));
    pal.setColor(QPalette::Button, QColor(toRgb(c)));
    widget_->setPalette(pal);
}

void TForm::SetClientSize(int w, int h)
{
    width_ = w;
    height_ = h;
    widget_->resize(toScreen(w), toScreen(h));
}

namespace {
// The frame the window manager adds, in logical pixels (0 before it is known).
QSize frameExtra(const QWidget *w)
{
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    return {outer.width() - inner.width(), outer.height() - inner.height()};
}
} // namespace

int TForm::OuterWidth() const
{
    return width_ + int(std::lround(frameExtra(widget_).width() / Scale()));
}

int TForm::OuterHeight() const
{
    return height_ + int(std::lround(frameExtra(widget_).height() / Scale()));
}

void TForm::SetOuterHeight(int h)
{
    outerHeight_ = h;
    applyOuterHeight();
}

void TForm::applyOuterHeight()
{
    if (outerHeight_ <= 0)
        return;
    const int extra = int(std::lround(frameExtra(widget_).height() / Scale()));
    if (height_ != outerHeight_ - extra)
        SetClientSize(width_, outerHeight_ - extra);
}

void TForm::followWidth()
{
    const int w = int(std::lround(widget_->width() / Scale()));
    width_ = w;
    for (TControl *c : alignedTop_)
        c->SetWidth(w);
}

void TForm::Show()
{
    widget_->winId(); // the native window, so that its frame can be known
    applyOuterHeight();
    if (OnShow)
        OnShow();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        QRect g = widget_->frameGeometry();
        g.moveCenter(avail.center());
        widget_->move(std::max(avail.left(), g.left()), std::max(avail.top(), g.top()));
    }
    widget_->show();
}

void ShowMessagePos(const QString &text, int, int)
{
    if (presenter()) {
        presenter()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

MessagePresenter SetMessagePresenter(MessagePresenter p)
{
    MessagePresenter old = presenter();
    presenter() = std::move(p);
    return old;
}

} // namespace toolkit
