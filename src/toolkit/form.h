// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one top-level window, and the modal message box.

#include "toolkit/controls.h"

#include <QFont>
#include <QMetaObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QScreen;
class QTimer;

namespace lumetra::toolkit {

class TForm : public TControl {
public:
    TForm();
    ~TForm() override;

    void SetCaption(const QString &caption);
    void SetClientSize(int w, int h);
    // Outer size, frame included, in the program's pixels.
    int OuterWidth() const;
    int OuterHeight() const;
    void SetOuterHeight(int h);
    void applyOuterHeight();
    void SetColor(TColor c);

    // Controls aligned to the top edge follow the window's width.
    void AlignTop(TControl *c) { alignedTop_.push_back(c); }
    void followWidth();

    // Runs the show handler, then shows the window centred on the desktop.
    void Show();
    TNotifyEvent OnShow;

    // Zoom: the window and every control in it shown larger or smaller by one
    // factor. Positions, sizes and the picture stay in the program's pixels; only
    // their mapping to the screen changes. The factor in use when the window was
    // created (the one that fits the screen) is the one ZoomReset returns to.
    static constexpr double kZoomSteps[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0};
    double Zoom() const;
    double FittedZoom() const { return fittedZoom_; }
    void SetZoom(double factor);
    void ZoomIn();  // to the next larger step, at most 200 %
    void ZoomOut(); // to the next smaller step, at least 50 %
    void ZoomReset();
    void applyScale() override;

    // The factor that shows `room` (the program's pixels the window takes on a screen,
    // its frame and a margin included) whole within `available` (a screen's area in
    // Qt's logical pixels): at most 1, smaller by one factor where the area is smaller.
    static double FittingZoom(QSize room, const QRect &available);
    // From now on the window fits its screen as it does at the start, whenever the
    // screen's area changes: a browser window (or a learning platform's frame) enlarged,
    // shrunk or turned, a screen's resolution changed, the window moved to another
    // screen. The fitted factor (FittingZoom of `room` and the screen's available area)
    // becomes the one ZoomReset returns to; where it changed, the window takes it,
    // whatever zoom it had, and keeps everything else: the controls' values, the
    // picture (drawn in the program's pixels, it never sees the factor), the open
    // windows. A window that fills its screen (the page in a browser) spans the new
    // width and keeps its height of program pixels, as at the start; the window and
    // the program's other windows are kept whole on the screen.
    void FitToScreen(QSize room);
    // Called as the window moves or its size changes: a browser resizes the page's
    // window to the whole page, so its height is given back; a window going over to
    // another screen is fitted to it once it stands still there.
    void keepFitted();

    // Sets the decimal separator of the numbers shown and shows every number box
    // of the window with it; values stay and no handler runs.
    void SetDecimalSeparator(QChar separator);

private:
    void watchScreen();
    void refitLater(std::optional<QRect> available = std::nullopt);
    void refit();
    // Whether the window fills its screen: the page's window in a browser, which the
    // browser shows full-screen and gives the whole page at every change of its size.
    bool fillsScreen() const;
    // Spans the screen's width at the factor in use, and keeps the window's height.
    void spanScreen();

    std::vector<TControl *> alignedTop_;
    int outerHeight_ = 0;
    double fittedZoom_ = 1.0;
    // What FitToScreen fits; empty while the window keeps the factor it was made with.
    QSize fitRoom_;
    bool refitPending_ = false;
    // The area a screen announced, for the refit that follows; none: the screen's own.
    std::optional<QRect> announcedArea_;
    const QScreen *watchedScreen_ = nullptr;
    QMetaObject::Connection screenArea_, screenChange_;
    // Runs while the window, gone over to another screen, is still being moved there.
    QTimer *screenSettle_ = nullptr;
};

// Modal message box with OK, centred; returns when it is closed (in a browser at once:
// the box shows when the handler has ended). Its text is plain text, never markup, so
// that the words it quotes from outside (a case's title, a file's name) show as they
// are written; a text longer than the screen takes shows its beginning and the whole
// under "Details". Tests replace the presenter with a recorder so that no test blocks
// on a box.
void ShowMessagePos(const QString &text, int x = -1, int y = -1);
// The same with a warning sign, and `details` (technical words) under a "Details"
// button; a test's presenter receives `text` alone.
void ShowWarning(const QString &text, const QString &details);
using MessagePresenter = std::function<void(const QString &text)>;
// Installs a presenter and returns the one it replaces; an empty one restores the box.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

// Whether the system's clipboard takes a picture: a desktop's always does; a browser's
// only on a secure page whose browser lets pages write images.
bool ClipboardTakesPictures();

// Hands `content` to the user as a file named `name`: in the browser a download. The
// browser's download takes the keyboard from the page's element that had it, so that
// F1 and the other keys did nothing until a click; the element gets it back, and so do
// the keys of the window that was active.
void DeliverDownload(const QByteArray &content, const QString &name);

// The address of the page the program runs in, as the browser shows it; empty
// on the desktop.
QString PageAddress();

// The window font: Open Sans, built into the program and registered on first use.
QString WindowFontFamily();
// The window font at a pixel height given in the program's pixels.
QFont WindowFont(int programPixelHeight);

} // namespace lumetra::toolkit
