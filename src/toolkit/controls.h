// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Thin controls over Qt widgets with the behaviour the program expects of its
// toolkit: positions in the program's pixels, handlers that run at once and nested
// when code changes a control, radio groups per parent, clamping track bars,
// number boxes that clamp on Enter and on leaving, and page controls whose
// active page can be set by code without a change event.

#include "toolkit/canvas.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QWidget;
class QLabel;
class QFrame;
class QPushButton;
class QTabWidget;

namespace lumetra::toolkit {

// The one factor between the program's pixels and Qt's logical pixels.
double Scale();
void SetScale(double factor);
int toScreen(int programPixels);

// The character between the whole and the fractional part of the numbers the
// number boxes show: a comma by default, a point in English. Typing accepts both.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TFont {
    QString Name;          // empty: the window font
    int Height = 24;       // pixel height in the program's pixels
    bool Bold = false;
    bool Italic = false;
    TColor Color = clWindowText;
};

using TNotifyEvent = std::function<void()>;
using TKeyPressEvent = std::function<void(char &key)>;

class TControl {
public:
    // A control owns the controls created on it: they go with it.
    virtual ~TControl();
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

    QString Name;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetBounds(int l, int t, int w, int h);

    // Visible as set by the program (independent of whether the window is shown yet).
    bool Visible() const;
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    void SetHint(const QString &hint);
    void SetFont(const TFont &font);
    const TFont &Font() const { return font_; }
    void SetFocus();
    bool Focused() const;
    void SetTabStop(bool stop);
    // A control that another lies over on the screen (a panel shown over it): the
    // keyboard passes over it and screen readers do not find it, until uncovered.
    void SetCovered(bool covered);

    QWidget *widget() const { return widget_; }
    // The widget that children of this control are placed in.
    virtual QWidget *clientWidget() const { return widget_; }
    TControl *Parent() const { return parent_; }
    // The controls created with this one as their parent, in creation order.
    const std::vector<TControl *> &Children() const { return children_; }

    // The name and description that assistive technology (a screen reader) reads.
    void SetAccessibleName(const QString &name);
    QString AccessibleName() const;
    void SetAccessibleDescription(const QString &description);

    // Re-applies geometry and fonts after the scale factor changed.
    virtual void applyScale();

    // Draws the control as the window shows it at scale 1, in the program's pixels
    // with its top left corner at the painter's origin: the same pixels at every
    // zoom and display scale, shown window or hidden. Nothing of the window
    // changes. Pictures and captions draw themselves; other kinds draw nothing.
    virtual void paintInProgramPixels(QPainter &painter);

protected:
    TControl(QWidget *widget, TControl *parent);
    void applyGeometry();
    // Called whenever the program's geometry has been applied to the widget.
    virtual void geometryApplied() {}
    void applyFont();

    QWidget *widget_;
    TControl *parent_;
    std::vector<TControl *> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TFont font_;
    bool hasOwnFont_ = false;
};

class TLabel : public TControl {
public:
    explicit TLabel(TControl *parent);
    QString Caption() const { return caption_; }
    void SetCaption(const QString &text);
    void SetAlignment(TAlignment a);
    void SetWordWrap(bool wrap);
    void applyScale() override;
    // The caption in the window font at its program-pixel height, on nothing: a
    // caption that leaves gaps for boxes is set in one piece.
    void paintInProgramPixels(QPainter &painter) override;
    // Sizes the label to its text again (after the boxes beside it exist).
    void fitToText();
    // The same, now if the window is on the screen, else as the window is shown: a
    // window measures its captions when it appears, not while it is being built.
    void fitToTextWhenShown();
    bool FitPending() const { return fitPending_; }
    // A label that stands on lines of the picture: its letters keep a rim of the
    // background (of the window, or of the painter that paints it for a figure),
    // so that no line runs into them.
    void SetRimmed(bool rimmed);
    bool Rimmed() const { return rimmed_; }

    // A caption that leaves a run of spaces for a number box ("S' =      dpt")
    // is drawn in pieces: a piece after such a run starts right of any box of
    // the same parent that stands in the gap, whatever the font's space width.
    struct Piece {
        QString text;
        int x;
    };
    std::vector<Piece> pieces() const;

protected:
    // A position or size set after the caption replaces a fit not yet done, as it
    // replaces one done at once.
    void geometryApplied() override { fitPending_ = false; }

private:
    QLabel *label_;
    QString caption_;
    bool wordWrap_ = false;
    bool leavesGap_ = false; // the caption has a run of spaces for a box (known when it is set)
    bool fitPending_ = false;
    bool rimmed_ = false;
};

class TPanel : public TControl {
public:
    explicit TPanel(TControl *parent);
    void SetColor(TColor c);
    void SetBorder(bool raised);
};

class TBevel : public TControl {
public:
    explicit TBevel(TControl *parent);
};

class TButton : public TControl {
public:
    explicit TButton(TControl *parent);
    void SetCaption(const QString &text);
    QString Caption() const;
    void SetWordWrap(bool wrap);
    // Presses the button from code: the click handler runs at once.
    void Click();
    TNotifyEvent OnClick;

private:
    QPushButton *button_;
};

class TRadioButton : public TControl {
public:
    explicit TRadioButton(TControl *parent);
    void SetCaption(const QString &text);
    QString Caption() const;
    bool Checked() const;
    // true when false: clears the other radio buttons of the same parent, then
    // runs OnClick; false: only clears; no change: nothing.
    void SetChecked(bool value);
    // Sets the state without clearing siblings or raising events (layout only).
    void InitChecked(bool value);
    TNotifyEvent OnClick;
    void applyScale() override;
    void fitToText();

private:
    friend class RadioWidget;
    bool checked_ = false;
    int fitWidth_ = 0; // the width its caption needs, in the program's pixels
};

// A check box: a click, the space key or code turns it on or off; every change
// runs OnClick at once, nested, as a radio button's does (setting the state it
// has already runs nothing). Like a radio button it grows to hold its caption.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TControl *parent);
    void SetCaption(const QString &text);
    QString Caption() const;
    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    TNotifyEvent OnClick;
    void applyScale() override;
    void fitToText();

private:
    friend class CheckWidget;
    bool checked_ = false;
    int fitWidth_ = 0;
};

class TTrackBar : public TControl {
public:
    explicit TTrackBar(TControl *parent);
    int Position() const;
    // Clamped to [0, Max]; a change raises OnChange at once.
    void SetPosition(int p);
    int Max() const;
    void SetMax(int m);
    void SetPageSize(int p);
    // What a screen reader reads as the position: the value it sets, in its unit.
    void SetSpokenValue(std::function<QString()> spoken);
    TNotifyEvent OnChange;
};

class TNumberBox : public TControl {
public:
    enum class Mode { nbmInteger, nbmFloat };
    explicit TNumberBox(TControl *parent);

    double Value() const { return value_; }
    // Clamps to [MinValue, MaxValue] (unless both are 0) and raises OnChange if the
    // text changed; a box that shows what lies beyond its limits then says so in its
    // text ("> 1000,0", "< -99,000") while its Value is the limit.
    void SetValue(double v);
    // For a box that displays a distance the window computes: a value the program
    // writes beyond its limits is shown as beyond them, not as the limit. A value
    // typed beyond them is held at the limit, with the box's hint, as in any box.
    void SetShowsBeyondLimits(bool shows);
    bool ShowsBeyondLimits() const { return showsBeyond_; }
    QString Text() const;
    // Shows a sign in place of a number (such as the infinity sign); Value is kept.
    void ShowSymbol(const QString &symbol);
    // Shows the number again with the decimal separator in use, after it changed:
    // a box that shows its value gets the new separator; the value stays, and no
    // handler runs. A sign or an entry being typed is left as it is.
    void ReformatNumber(QChar previousSeparator);

    void SetMode(Mode m);
    Mode NumberMode() const { return mode_; }
    void SetDecimal(int d);
    int Decimal() const { return decimal_; }
    void SetLimits(double minValue, double maxValue);
    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    void SetReadOnly(bool r);
    bool ReadOnly() const;
    void SetAlignment(TAlignment a);
    void SetNegativeRed(bool red);
    void SetColor(TColor background);
    void SetBorder(bool border);
    void SelectAll();

    TNotifyEvent OnClick;
    TNotifyEvent OnChange;
    TNotifyEvent OnExit;
    TKeyPressEvent OnKeyPress;

    // Called by the edit widget.
    void userTyped(const QString &text);
    bool keyPressed(char &key);
    void focusLeft();
    void clicked();
    // The first change a keyboard user makes in a box that was not clicked into:
    // its click runs first, and the box shows again what the user is editing.
    void clickedBeforeEditing();

    QString format(double v) const;
    QString format(double v, QChar separator) const;
    static bool parse(const QString &text, double &out);
    // Whether typing may leave this text in the box: a minus, digits and one decimal
    // comma or point with at most Decimal() digits after it; in a whole-number box
    // with any digits after it, since the box rounds what was typed to the whole
    // number it shows (typed "7,5", the box shows and uses 8), never joining the
    // digits on either side of a separator into another number. After a number the
    // box's own unit may follow, with or without a space, or the beginning of it.
    bool acceptable(const QString &text) const;

    // The unit the box's number is in ("dpt", "mm"): typed or pasted after the
    // number ("3 dpt", "-2,5dpt") it is taken with it; the entry's end shows the
    // number alone. Any other unit is refused as every character a box does not take.
    void SetUnit(const QString &unit) { unit_ = unit; }
    QString Unit() const { return unit_; }
    // The character a typed or pasted one stands for in a number: each minus sign a
    // keyboard or a text gives ('-', U+2212 as this program prints it, the dash
    // U+2013) is the minus; every other character is itself.
    static QChar numberCharacter(QChar typed);
    // What a paste puts into the box: the pasted text without the spaces and the
    // line break around it, its minus signs as minuses. Empty when it holds several
    // lines (a paste is taken whole or refused whole).
    static QString pastedNumber(const QString &pasted);

    // What the box takes, in one short sentence ("e in Millimetern, 0 bis 40, auf
    // 0,1 mm"). It is shown at the box whenever the box refuses a typed or pasted
    // character, holds a typed value at one of its limits or rounds a typed number
    // to a whole one, and assistive technology reads it as the box's description.
    void SetEntryHint(const QString &hint);
    QString EntryHint() const { return entryHint_; }
    // Called by the edit widget when it refused what the user typed (`typed`: the
    // characters refused since the first refused one of this run of typing) or
    // pasted (`pasted`): the note says what was refused, beside what the box takes.
    void refusedTyping(const QString &typed);
    void refusedPaste(const QString &pasted);
    // Called by the edit widget when an edit of its own kind was refused (nothing to name).
    void refused();

private:
    void clampAndShow();
    QString beyondText(QChar separator) const;
    bool typedBeyondLimits() const;
    bool roundTypedNumber();
    void showEntryHint(const QString &refusal = {});
    QString numberPart(const QString &text) const;
    void setText(const QString &text, bool raiseChange);
    void updateColours();

    double value_ = 0;
    int beyond_ = 0; // the value written lay above (1) or below (−1) the limits
    bool showsBeyond_ = false;
    Mode mode_ = Mode::nbmInteger;
    int decimal_ = 2;
    double min_ = 0, max_ = 0;
    bool negativeRed_ = false;
    TColor background_ = clWhite;
    QString entryHint_;
    QString unit_;
    bool typing_ = false; // the change handler of a typed key is running
};

// How a number box shows its entry hint: by default a note beside the box for a
// few seconds, announced to assistive technology. Tests install a recorder; an empty
// presenter restores the note. Returns the presenter it replaces.
using EntryHintPresenter = std::function<void(TNumberBox &box, const QString &hint)>;
EntryHintPresenter SetEntryHintPresenter(EntryHintPresenter presenter);

class TPageControl;

class TTabSheet : public TControl {
public:
    TTabSheet(TPageControl *owner, const QString &caption);
    void SetCaption(const QString &caption);
    bool TabVisible() const;
    void SetTabVisible(bool v);
    QString Caption() const { return caption_; }
    // The page control places the page; only its font follows the scale.
    void applyScale() override;

private:
    TPageControl *owner_;
    QString caption_;
    int index_;
};

class TPageControl : public TControl {
public:
    explicit TPageControl(TControl *parent);
    int ActivePageIndex() const;
    // Setting the page by code raises no change event.
    void SetActivePageIndex(int index);
    int PageCount() const { return int(pages_.size()); }
    TTabSheet *Pages(int i) const { return pages_.at(std::size_t(i)); }
    TNotifyEvent OnChange;

    QTabWidget *tabs() const { return tabs_; }
    void addPage(TTabSheet *page);
    void setTabVisible(int index, bool visible);
    bool tabVisible(int index) const;

private:
    QTabWidget *tabs_;
    std::vector<TTabSheet *> pages_;
    int codeChange_ = 0;
};

class TImage : public TControl {
public:
    explicit TImage(TControl *parent);
    // The drawing surface; created at the control's size on first use, white.
    TCanvas &Canvas();
    // A fixed picture, stretched to the control, drawn by `draw` when the control is
    // first painted.
    void SetPictureSource(std::function<QImage()> draw);
    // The canvas or the picture, stretched to the control's program-pixel size.
    void paintInProgramPixels(QPainter &painter) override;

private:
    const QImage &picture();

    std::unique_ptr<TCanvas> canvas_;
    QImage picture_;
    std::function<QImage()> pictureSource_;
    friend class ImageWidget;
};

} // namespace lumetra::toolkit
