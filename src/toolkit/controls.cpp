// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace toolkit {

namespace {
double g_scale = 1.0;
QChar g_decimalSeparator = QLatin1Char(',');

QColor qcolor(TColor c)
{
    return QColor(toRgb(c));
}

QFont qfont(const TFont &f)
{
    // The window has a few fonts and some 250 controls: each font is made once and
    // shared by the controls set in it.
    static std::map<std::tuple<QString, int, bool, bool>, QFont> made;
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
} // namespace

double Scale()
{
    return g_scale;
}

void SetScale(double factor)
{
    g_scale = std::clamp(factor, 0.25, 4.0);
}

int toScreen(int programPixels)
{
    return int(std::lround(programPixels * g_scale));
}

QChar DecimalSeparator()
{
    return g_decimalSeparator;
}

void SetDecimalSeparator(QChar separator)
{
    g_decimalSeparator = separator;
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
    if (parent)
        widget_->show(); // controls are visible unless the layout hides them
}

TControl::~TControl()
{
    for (TControl *c : children_)
        delete c;
}

void TControl::applyGeometry()
{
    const int l = toScreen(left_), t = toScreen(top_);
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

void TControl::SetHeight(int v)
{
    height_ = v;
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

// ---------------------------------------------------------------- TLabel

namespace {
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(TLabel *owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent *e) override
    {
        const auto pieces = owner_->pieces();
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
        // A wrapped caption keeps its box: where the window font runs wider, the
        // text is set a little smaller (to 80 % at most) rather than cut.
        QFont f = qfont(font_);
        const int full = f.pixelSize();
        const QRect area(0, 0, label_->width(), 100000);
        while (f.pixelSize() > full * 4 / 5
               && QFontMetrics(f).boundingRect(area, Qt::TextWordWrap, caption_).height() > label_->height())
            f.setPixelSize(f.pixelSize() - 1);
        label_->setFont(f);
        return;
    }
    const QFontMetrics fm(label_->font());
    int need = fm.horizontalAdvance(caption_) + 2;
    const auto parts = pieces();
    if (!parts.empty())
        need = std::max(need, parts.back().x + fm.horizontalAdvance(parts.back().text) + 2);
    QRect g = label_->geometry();
    if (need > g.width()) {
        if ((label_->alignment() & Qt::AlignRight) && parts.empty())
            g.setLeft(g.right() + 1 - need);
        else
            g.setWidth(need);
    }
    if (fm.height() > g.height())
        g.setHeight(fm.height());
    label_->setGeometry(g);
}

void TLabel::applyScale()
{
    TControl::applyScale();
    fitToText();
}

// ---------------------------------------------------------------- TPanel, TBevel

TPanel::TPanel(TControl *parent) : TControl(new QFrame, parent)
{
    auto *f = static_cast<QFrame *>(widget_);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(1);
    f->setAutoFillBackground(true);
    SetColor(clBtnFace);
}

void TPanel::SetColor(TColor c)
{
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, qcolor(c));
    widget_->setPalette(pal);
}

void TPanel::SetBevelWidth(int w)
{
    static_cast<QFrame *>(widget_)->setLineWidth(std::max(1, toScreen(w) / 2));
}

void TPanel::SetBorder(bool raised)
{
    static_cast<QFrame *>(widget_)->setFrameStyle(raised ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
}

TBevel::TBevel(TControl *parent) : TControl(new QFrame, parent)
{
    auto *f = static_cast<QFrame *>(widget_);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// ---------------------------------------------------------------- TButton

TButton::TButton(TControl *parent) : TControl(new QPushButton, parent)
{
    button_ = static_cast<QPushButton *>(widget_);
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (OnClick)
            OnClick();
    });
}

void TButton::SetCaption(const QString &text)
{
    button_->setText(text);
}

QString TButton::Caption() const
{
    return button_->text();
}

void TButton::SetWordWrap(bool)
{
    // Captions here fit on one line at every scale; Qt buttons do not wrap.
}

void TButton::Click()
{
    if (OnClick)
        OnClick();
}

// ---------------------------------------------------------------- TRadioButton

class RadioWidget : public QRadioButton {
public:
    explicit RadioWidget(TRadioButton *owner) : owner_(owner)
    {
        setAutoExclusive(false);
    }

protected:
    // A click checks an unchecked button through the program's own rule (siblings
    // cleared, handler run) and does nothing on a checked one.
    void nextCheckState() override
    {
        if (!owner_->Checked())
            owner_->SetChecked(true);
    }
    void checkStateSet() override {}

public:
    TRadioButton *owner() const { return owner_; }

private:
    TRadioButton *owner_;
};

namespace {
// Qt reports a checkable button that is not auto-exclusive as a check box; these
// buttons follow the radio rule of their parent, so assistive technology is told
// that they are radio buttons.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = button()->text();
        return s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton *button() const { return static_cast<QRadioButton *>(widget()); }
};

QAccessibleInterface *radioAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QRadioButton") && dynamic_cast<RadioWidget *>(object))
        return new RadioAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

TRadioButton::TRadioButton(TControl *parent) : TControl(new RadioWidget(this), parent)
{
    // Installed once, before anything asks for a radio button's interface.
    static const bool installed = (QAccessible::installFactory(radioAccessibleFactory), true);
    Q_UNUSED(installed);
}

void TRadioButton::SetCaption(const QString &text)
{
    static_cast<QRadioButton *>(widget_)->setText(text);
    fitWidth_ = int(std::ceil(widget_->sizeHint().width() / Scale()));
    fitToText();
}

// Like a label, a radio button grows to the right to hold its caption (in
// another language, or a wider font); its stored width stays. The width it
// needs is kept in the program's pixels, so that it scales with the zoom as
// the stored width does.
void TRadioButton::fitToText()
{
    applyGeometry();
    if (fitWidth_ > width_)
        widget_->resize(toScreen(left_ + fitWidth_) - toScreen(left_), widget_->height());
}

QString TRadioButton::Caption() const
{
    return static_cast<QRadioButton *>(widget_)->text();
}

bool TRadioButton::Checked() const
{
    return checked_;
}

void TRadioButton::InitChecked(bool value)
{
    checked_ = value;
    static_cast<QRadioButton *>(widget_)->setChecked(value);
}

void TRadioButton::SetChecked(bool value)
{
    if (value == checked_)
        return;
    if (!value) {
        InitChecked(false);
        return;
    }
    // Clear the other radio buttons of the same parent.
    const auto siblings = widget_->parentWidget()->findChildren<RadioWidget *>(Qt::FindDirectChildrenOnly);
    for (RadioWidget *w : siblings) {
        if (w->owner() != this)
            w->owner()->InitChecked(false);
    }
    InitChecked(true);
    if (OnClick)
        OnClick();
}

void TRadioButton::applyScale()
{
    TControl::applyScale();
    fitToText();
}

} // namespace toolkit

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

// ---------------------------------------------------------------- TNumberBox

// What typing may leave in a box: an optional minus, up to 12 digits and, where the
// box takes decimals, one decimal comma or point with up to `decimals` digits after
// it ("-?[0-9]{0,12}([.,][0-9]{0,10})?"). Every beginning of such a number is one
// itself, the empty text too, so a text is either acceptable or refused.
// Checked by hand: a box compiles no regular expression when it shows its number.
class NumberValidator : public QValidator {
public:
    NumberValidator(int decimals, QObject *parent) : QValidator(parent), decimals_(decimals) {}

    State validate(QString &input, int &pos) const override
    {
        if (input.isEmpty() || isNumber(input))
            return Acceptable;
        pos = int(input.size());
        return Invalid;
    }

private:
    bool isNumber(const QString &text) const
    {
        qsizetype i = 0;
        const qsizetype n = text.size();
        auto digits = [&](int most) {
            int count = 0;
            while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
                ++i;
                if (++count > most)
                    return false;
            }
            return true;
        };
        if (text.at(0) == QLatin1Char('-'))
            ++i;
        if (!digits(12))
            return false;
        if (i < n && decimals_ > 0 && (text.at(i) == QLatin1Char(',') || text.at(i) == QLatin1Char('.'))) {
            ++i;
            if (!digits(decimals_))
                return false;
        }
        return i == n;
    }

    int decimals_;
};

class NumberEdit : public QLineEdit {
public:
    explicit NumberEdit(TNumberBox *owner) : owner_(owner)
    {
        connect(this, &QLineEdit::textEdited, [this](const QString &t) { owner_->userTyped(t); });
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            char key = 13;
            owner_->keyPressed(key);
            e->accept();
            return;
        }
        // A space is never part of a number: in a box that takes typing it does
        // what a click into the box does, so that an entry can be started from
        // the keyboard alone.
        if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
            if (!isReadOnly())
                owner_->clicked();
            e->accept();
            return;
        }
        const QString t = e->text();
        const bool plainChar = t.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                               && (t[0].isPrint() || t[0] == QChar(8));
        if (!plainChar || t[0].unicode() > 127) {
            if (plainChar) { // a non-ASCII character is never part of a number
                e->accept();
                return;
            }
            QLineEdit::keyPressEvent(e);
            return;
        }
        char key = char(t[0].unicode());
        const char typed = key;
        if (!owner_->keyPressed(key)) {
            e->accept();
            return;
        }
        if (key == typed) {
            QLineEdit::keyPressEvent(e);
        } else if (!isReadOnly() && key != 8) {
            insert(QString(QChar(key)));
            owner_->userTyped(text());
        }
    }
    // A box that receives the focus other than by a mouse click selects its
    // whole text, so that typing replaces it.
    void focusInEvent(QFocusEvent *e) override
    {
        QLineEdit::focusInEvent(e);
        if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::ActiveWindowFocusReason
            && e->reason() != Qt::PopupFocusReason)
            selectAll();
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QLineEdit::focusOutEvent(e);
        if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
            owner_->focusLeft();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QLineEdit::mouseReleaseEvent(e);
        owner_->clicked();
    }

private:
    TNumberBox *owner_;
};

TNumberBox::TNumberBox(TControl *parent) : TControl(new NumberEdit(this), parent)
{
    auto *e = static_cast<QLineEdit *>(widget_);
    e->setText(format(0));
    e->setTextMargins(0, 0, 0, 0);
    SetMode(Mode::nbmInteger);
    updateColours();
}

QString TNumberBox::Text() const
{
    return static_cast<QLineEdit *>(widget_)->text();
}

QString TNumberBox::format(double v) const
{
    return format(v, g_decimalSeparator);
}

QString TNumberBox::format(double v, QChar separator) const
{
    QString s = mode_ == Mode::nbmInteger ? QString::number(std::llround(v))
                                          : QString::number(v, 'f', decimal_);
    s.replace(QLatin1Char('.'), separator);
    // A value that rounds to zero is shown without a sign.
    if (s.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (QChar ch : s.mid(1))
            if (ch.isDigit() && ch != QLatin1Char('0'))
                allZero = false;
        if (allZero)
            s.remove(0, 1);
    }
    return s;
}

bool TNumberBox::parse(const QString &text, double &out)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String(".") || t == QLatin1String("-.")) {
        out = 0;
        return true;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool TNumberBox::acceptable(const QString &text) const
{
    static const QRegularExpression floatRe(QStringLiteral("^-?[0-9]*([.,][0-9]*)?$"));
    static const QRegularExpression intRe(QStringLiteral("^-?[0-9]*$"));
    return (mode_ == Mode::nbmInteger ? intRe : floatRe).match(text).hasMatch() && text.size() <= 24;
}

void TNumberBox::SetMode(Mode m)
{
    mode_ = m;
    auto *e = static_cast<QLineEdit *>(widget_);
    e->setValidator(new NumberValidator(m == Mode::nbmInteger ? 0 : 10, e));
    setText(format(value_), false);
}

void TNumberBox::SetDecimal(int d)
{
    decimal_ = d;
    setText(format(value_), false);
}

void TNumberBox::SetLimits(double minValue, double maxValue)
{
    min_ = minValue;
    max_ = maxValue;
}

void TNumberBox::SetReadOnly(bool r)
{
    static_cast<QLineEdit *>(widget_)->setReadOnly(r);
}

bool TNumberBox::ReadOnly() const
{
    return static_cast<QLineEdit *>(widget_)->isReadOnly();
}

void TNumberBox::SetAlignment(TAlignment a)
{
    Qt::Alignment h = a == TAlignment::taRightJustify ? Qt::AlignRight
                      : a == TAlignment::taCenter      ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    static_cast<QLineEdit *>(widget_)->setAlignment(h | Qt::AlignVCenter);
}

void TNumberBox::SetNegativeRed(bool red)
{
    negativeRed_ = red;
    updateColours();
}

void TNumberBox::SetColor(TColor background)
{
    background_ = background;
    updateColours();
}

void TNumberBox::SetBorder(bool border)
{
    static_cast<QLineEdit *>(widget_)->setFrame(border);
}

void TNumberBox::SelectAll()
{
    static_cast<QLineEdit *>(widget_)->selectAll();
}

void TNumberBox::updateColours()
{
    QPalette pal = widget_->palette();
    const bool red = negativeRed_ && Text().startsWith(QLatin1Char('-'));
    pal.setColor(QPalette::Text, red ? QColor(Qt::red) : qcolor(font_.Color));
    pal.setColor(QPalette::Base, qcolor(background_));
    widget_->setPalette(pal);
}

void TNumberBox::setText(const QString &text, bool raiseChange)
{
    auto *e = static_cast<QLineEdit *>(widget_);
    if (e->text() == text)
        return;
    e->setText(text);
    updateColours();
    if (raiseChange && OnChange)
        OnChange();
}

void TNumberBox::SetValue(double v)
{
    if (!std::isfinite(v))
        return; // a box never shows an infinite or undefined number
    if (!(min_ == 0 && max_ == 0))
        v = std::clamp(v, min_, max_);
    value_ = v;
    setText(format(v), true);
}

void TNumberBox::ShowSymbol(const QString &symbol)
{
    setText(symbol, true);
}

void TNumberBox::ReformatNumber(QChar previousSeparator)
{
    if (Text() == format(value_, previousSeparator))
        setText(format(value_), false);
}

void TNumberBox::clampAndShow()
{
    // A read-only box shows only what the program wrote, within its limits
    // already; it may hold a sign (∞) in place of its number, which stays.
    if (ReadOnly())
        return;
    SetValue(value_);
}

void TNumberBox::userTyped(const QString &text)
{
    double v = 0;
    if (parse(text, v))
        value_ = v;
    updateColours();
    if (OnChange)
        OnChange();
}

bool TNumberBox::keyPressed(char &key)
{
    const bool enter = key == 13;
    if (OnKeyPress)
        OnKeyPress(key);
    if (enter) { // the clamp follows Enter, whatever the handler made of the key
        clampAndShow();
        return false;
    }
    return key != 0;
}

void TNumberBox::focusLeft()
{
    if (OnExit)
        OnExit();
    clampAndShow();
}

void TNumberBox::clicked()
{
    if (OnClick)
        OnClick();
}

// ---------------------------------------------------------------- pages

TTabSheet::TTabSheet(TPageControl *owner, const QString &caption)
    : TControl(new QWidget, owner), owner_(owner), caption_(caption), index_(owner->PageCount())
{
    owner->addPage(this);
}

void TTabSheet::SetCaption(const QString &caption)
{
    caption_ = caption;
    owner_->tabs()->setTabText(index_, caption);
}

bool TTabSheet::TabVisible() const
{
    return owner_->tabVisible(index_);
}

void TTabSheet::SetTabVisible(bool v)
{
    owner_->setTabVisible(index_, v);
}

void TTabSheet::applyScale()
{
    applyFont();
}

TPageControl::TPageControl(TControl *parent) : TControl(new QTabWidget, parent)
{
    tabs_ = static_cast<QTabWidget *>(widget_);
    tabs_->setUsesScrollButtons(false);
    tabs_->tabBar()->setFocusPolicy(Qt::StrongFocus); // a clicked tab bar takes the arrow keys
    QObject::connect(tabs_, &QTabWidget::currentChanged, [this](int) {
        if (OnChange)
            OnChange();
    });
}

void TPageControl::addPage(TTabSheet *page)
{
    QSignalBlocker block(tabs_);
    pages_.push_back(page);
    tabs_->addTab(page->widget(), page->Caption());
    page->widget()->setAutoFillBackground(true);
}

int TPageControl::ActivePageIndex() const
{
    return tabs_->currentIndex();
}

void TPageControl::SetActivePageIndex(int index)
{
    if (index < 0 || index >= PageCount())
        return;
    QSignalBlocker block(tabs_);
    tabs_->setCurrentIndex(index);
}

bool TPageControl::tabVisible(int index) const
{
    return tabs_->isTabVisible(index);
}

// Hiding the active tab activates the next visible page, else the last visible
// one; showing a tab never changes the active page. Neither raises OnChange.
void TPageControl::setTabVisible(int index, bool visible)
{
    QSignalBlocker block(tabs_);
    const int active = tabs_->currentIndex();
    tabs_->setTabVisible(index, visible);
    if (visible || index != active) {
        tabs_->setCurrentIndex(active);
        return;
    }
    int next = -1;
    for (int i = index + 1; i < PageCount() && next < 0; ++i)
        if (tabs_->isTabVisible(i))
            next = i;
    for (int i = PageCount() - 1; i >= 0 && next < 0; --i)
        if (tabs_->isTabVisible(i))
            next = i;
    if (next >= 0)
        tabs_->setCurrentIndex(next);
}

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

const QImage &TImage::picture()
{
    if (pictureSource_) {
        picture_ = pictureSource_();
        pictureSource_ = nullptr;
    }
    return picture_;
}

} // namespace toolkit
