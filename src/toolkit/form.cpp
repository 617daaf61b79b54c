// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"
#include "toolkit/accessibility_mirror.h"
#include "toolkit/control_support.h"
#include "toolkit/look.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QResource>
#include <QShowEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#ifdef Q_OS_WASM
#include <emscripten.h>
#include <emscripten/bind.h>
#endif

namespace lumetra {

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
        owner_->keepFitted();
    }
    // The window manager's frame becomes known only once the window is mapped.
    void moveEvent(QMoveEvent *e) override
    {
        QWidget::moveEvent(e);
        owner_->applyOuterHeight();
        owner_->keepFitted();
    }
    void showEvent(QShowEvent *e) override
    {
        QWidget::showEvent(e);
        owner_->applyOuterHeight();
    }

private:
    TForm *owner_;
};

// A plain widget reads as a pane; the one window of the program reads as a
// window (a frame), as assistive technology expects of a main window.
QAccessibleInterface *formAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget") && dynamic_cast<FormWidget *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

// The window, in the program's own look: set before the first widget is made.
QWidget *newFormWidget(TForm *owner)
{
    UseOwnLook();
    return new FormWidget(owner);
}
} // namespace

QString WindowFontFamily()
{
    // The faces the window uses, built into the program: the same glyphs on every
    // platform, whatever fonts it has installed.
    static const QString family = [] {
        // Qt reads the installed fonts once, at the first question about a font. Asked
        // first, so that the faces added below are the ones a caption is set in: added
        // before it, they would be replaced by installed faces of the same name.
        QFontDatabase::families();
        QString name;
        for (const char *face : {"Regular", "Bold", "BoldItalic"}) {
            // Read in place from the program's resources when they are stored
            // uncompressed (the data lives as long as the program), else copied.
            const QString path = QStringLiteral(":/fonts/OpenSans-%1.ttf").arg(QLatin1String(face));
            const QResource resource(path);
            const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                               ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                     reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())))
                               : QFontDatabase::addApplicationFont(path);
            if (id >= 0 && name.isEmpty())
                name = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return name.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() : name;
    }();
    return family;
}

QFont WindowFont(int programPixelHeight)
{
    QFont font(WindowFontFamily());
    font.setPixelSize(std::max(1, toScreen(programPixelHeight)));
    return font;
}

TForm::TForm() : TControl(newFormWidget(this), nullptr), fittedZoom_(Scale())
{
    // Installed once, before anything asks for the window's interface.
    static const bool installed = (QAccessible::installFactory(formAccessibleFactory), true);
    Q_UNUSED(installed);
    InstallMenuEntryAccessibility();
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
    // A width the window was given from outside (by the user, the window manager, the
    // browser) in the program's pixels; one it took itself stays as it was, unrounded,
    // however often the factor changes.
    if (widget_->width() != toScreen(width_))
        width_ = int(std::lround(widget_->width() / Scale()));
    for (TControl *c : alignedTop_)
        c->SetWidth(width_);
}

namespace {
// Every control below `c`, parents before their children.
void collect(TControl *c, std::vector<TControl *> &out)
{
    for (TControl *child : c->Children()) {
        out.push_back(child);
        collect(child, out);
    }
}
} // namespace

void TForm::Show()
{
#ifdef Q_OS_WASM
    // From the first window on, the page's screen reader reads the windows.
    MirrorAccessibility();
#endif
    // The native window, so that its frame can be known before it is shown, where the
    // window system gives the frame at creation (Windows, Wayland, the browser). An X11
    // window manager adds its frame only once the window is mapped: there the window is
    // made as it is shown, after the show handler and its message.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        widget_->winId();
    applyOuterHeight();
    if (OnShow)
        OnShow();
    // The captions are measured now, as the window appears: not while it was built
    // and before the start message.
    std::vector<TControl *> all;
    collect(this, all);
    for (TControl *c : all)
        if (auto *label = dynamic_cast<TLabel *>(c); label && label->FitPending())
            label->fitToText();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        QRect g = widget_->frameGeometry();
        g.moveCenter(avail.center());
        widget_->move(std::max(avail.left(), g.left()), std::max(avail.top(), g.top()));
    }
    widget_->show();
    watchScreen();
}

double TForm::Zoom() const
{
    return Scale();
}

void TForm::SetZoom(double factor)
{
    if (std::abs(factor - Scale()) < 1e-9)
        return;
    SetScale(factor);
    applyScale();
}

void TForm::applyScale()
{
    std::vector<TControl *> all;
    collect(this, all);
    applyFont();
    for (TControl *c : all)
        c->applyScale();
    // A caption beside a box lays itself out around the box, so it is fitted
    // again once every box has its new place.
    for (TControl *c : all)
        if (auto *label = dynamic_cast<TLabel *>(c))
            label->fitToText();
    SetClientSize(width_, height_);
    applyOuterHeight();
    for (TControl *c : alignedTop_)
        c->SetWidth(width_);
    // A window grown past the screen keeps its top-left corner on the screen.
    if (const QScreen *screen = widget_->screen(); screen && widget_->isVisible()) {
        const QRect avail = screen->availableGeometry();
        const QRect g = widget_->frameGeometry();
        if (!avail.contains(g.topLeft()))
            widget_->move(std::clamp(g.left(), avail.left(), std::max(avail.left(), avail.right() - g.width())),
                          std::clamp(g.top(), avail.top(), std::max(avail.top(), avail.bottom() - g.height())));
    }
}

double TForm::FittingZoom(QSize room, const QRect &available)
{
    if (room.isEmpty() || available.isEmpty())
        return 1.0;
    return std::min({1.0, available.width() / double(room.width()), available.height() / double(room.height())});
}

void TForm::FitToScreen(QSize room)
{
    fitRoom_ = room;
    watchScreen();
    refit();
}

void TForm::watchScreen()
{
    if (fitRoom_.isEmpty())
        return;
    // The native window exists once the window is made (at the latest when it is
    // shown); it tells when the window goes over to another screen. Dragged there, the
    // window is fitted once it stands still: fitted while the hand still moves it, it
    // could shrink back over the edge to the screen it came from, and grow again there.
    if (QWindow *window = widget_->windowHandle(); window && !screenChange_) {
        screenSettle_ = new QTimer(widget_);
        screenSettle_->setSingleShot(true);
        screenSettle_->setInterval(300);
        QObject::connect(screenSettle_, &QTimer::timeout, widget_, [this] { refitLater(); });
        screenChange_ = QObject::connect(window, &QWindow::screenChanged, widget_, [this](QScreen *) {
            watchScreen();
            screenSettle_->start();
        });
    }
    QScreen *screen = widget_->screen();
    if (screen == watchedScreen_)
        return;
    QObject::disconnect(screenArea_);
    watchedScreen_ = screen;
    if (screen)
        screenArea_ = QObject::connect(screen, &QScreen::availableGeometryChanged, widget_,
                                       [this](const QRect &area) { refitLater(area); });
}

void TForm::keepFitted()
{
    if (fitRoom_.isEmpty())
        return;
    // Still moving on the screen it went over to.
    if (screenSettle_ && screenSettle_->isActive())
        screenSettle_->start();
    // The browser gives the page's window the whole page whenever the page changes
    // its size, after the screen has announced it; the window's height is its own.
    if (fillsScreen() && widget_->height() != toScreen(height_))
        refitLater();
}

void TForm::refitLater(std::optional<QRect> available)
{
    if (available)
        announcedArea_ = available;
    if (refitPending_)
        return;
    // Once the events of the change have all arrived (a browser sends the screen's
    // new size and the window's in turn, and often more than one of each): one refit.
    refitPending_ = true;
    QTimer::singleShot(0, widget_, [this] {
        refitPending_ = false;
        refit();
    });
}

namespace {
// Moves the window `w` so that it lies whole within `area` where it is larger than
// that, with its top-left corner inside.
void keepWhole(QWidget *w, const QRect &area)
{
    const QRect g = w->frameGeometry();
    const QPoint at(std::clamp(g.left(), area.left(), std::max(area.left(), area.left() + area.width() - g.width())),
                    std::clamp(g.top(), area.top(), std::max(area.top(), area.top() + area.height() - g.height())));
    if (at != g.topLeft())
        w->move(at);
}
} // namespace

void TForm::refit()
{
    QScreen *screen = widget_->screen();
    if (fitRoom_.isEmpty() || !screen)
        return;
    const QRect area = announcedArea_.value_or(screen->availableGeometry());
    announcedArea_.reset();
    const double fit = FittingZoom(fitRoom_, area);
    // A window that fills its screen (in the browser: the page) spans the screen's
    // width at the new factor, as at the start.
    const bool fills = fillsScreen();
    if (std::abs(fit - fittedZoom_) > 1e-9) {
        fittedZoom_ = fit;
        if (fills) // laid out at once for the width it takes
            width_ = int(std::lround(screen->geometry().width() / fit));
        SetZoom(fit);
    }
    // Kept whole on the screen, a window that went over to it stays there.
    if (fills)
        spanScreen();
    else if (widget_->isVisible())
        keepWhole(widget_, area);
    // The program's other windows (a message, the help, the exercises) stay open,
    // and on the screen.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w != widget_ && w->isVisible() && !w->isFullScreen() && w->screen() == screen && type != Qt::Popup
            && type != Qt::ToolTip)
            keepWhole(w, area);
    }
}

bool TForm::fillsScreen() const
{
    // The widget forgets its full-screen state once it is resized; its native window,
    // which the browser resizes, keeps it.
    const QWindow *window = widget_->windowHandle();
    return window && window->isVisible() && (window->windowStates() & Qt::WindowFullScreen);
}

void TForm::spanScreen()
{
    const QScreen *screen = widget_->screen();
    if (!screen)
        return;
    const int whole = screen->geometry().width();
    width_ = int(std::lround(whole / Scale()));
    for (TControl *c : alignedTop_)
        c->SetWidth(width_);
    widget_->resize(whole, toScreen(height_));
}

void TForm::SetDecimalSeparator(QChar separator)
{
    const QChar previous = DecimalSeparator();
    toolkit::SetDecimalSeparator(separator);
    if (previous == separator)
        return;
    std::vector<TControl *> all;
    collect(this, all);
    for (TControl *c : all)
        if (auto *box = dynamic_cast<TNumberBox *>(c))
            box->ReformatNumber(previous);
}

void TForm::ZoomIn()
{
    for (double step : kZoomSteps)
        if (step > Zoom() + 1e-6) {
            SetZoom(step);
            return;
        }
}

void TForm::ZoomOut()
{
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < Zoom() - 1e-6) {
            SetZoom(*it);
            return;
        }
}

void TForm::ZoomReset()
{
    SetZoom(fittedZoom_);
    // Back at the fit, a window that fills its screen spans it again, as at the start.
    if (!fitRoom_.isEmpty() && fillsScreen())
        spanScreen();
}

namespace {
// A message is set in the window font, as large as the menus and the help, and its
// button reads "OK": the same on every desktop, whatever font and button texts the
// desktop's theme names ("&OK" on GNOME).
void setUpMessageBox(QMessageBox &box)
{
    box.setFont(WindowFont(22));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
}
} // namespace

namespace {
// The part of `text` that a box fits on `screen`: all of it, or the longest beginning
// whose lines, wrapped as the box wraps them, leave room for the box's frame and button,
// followed by "…". A box never reaches below the screen, whatever it quotes.
QString fittingText(const QString &text, const QFont &font, const QScreen *screen)
{
    if (!screen)
        return text;
    const QRect available = screen->availableGeometry();
    // A box's label wraps at most about this wide; its frame, icon and button take the rest.
    const int width = std::max(200, std::min(available.width() - 160, 900));
    const int height = std::max(100, available.height() * 3 / 4 - 120);
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString &t) {
        return metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap | Qt::TextWrapAnywhere, t).height()
               <= height;
    };
    if (fits(text))
        return text;
    const QString ellipsis = QStringLiteral("\n…");
    qsizetype good = 0, bad = text.size();
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        (fits(text.left(middle) + ellipsis) ? good : bad) = middle;
    }
    return text.left(good) + ellipsis;
}

// A message box of the program in the window font with a button "OK". Its text is
// plain text whatever it quotes (a case's title, a file's name, a platform's answer):
// no word in it draws, links, fetches or sizes anything. A text too long for the screen
// shows its beginning, and the whole under "Details", with `details` after it; Enter
// presses OK.
void showMessageBox(const QString &text, const QString &details, QMessageBox::Icon icon)
{
    const auto setUp = [text, details](QMessageBox &box) {
        setUpMessageBox(box);
        box.setTextFormat(Qt::PlainText);
        const QWidget *over = box.parentWidget();
        const QString shown = fittingText(text, box.font(), over ? over->screen() : QGuiApplication::primaryScreen());
        box.setText(shown);
        QString detailed = details;
        if (shown != text)
            detailed = details.isEmpty() ? text : text + QStringLiteral("\n\n") + details;
        if (!detailed.isEmpty()) {
            box.setDetailedText(detailed);
            box.setDefaultButton(QMessageBox::Ok); // Enter closes it, not "Details"
        }
    };
#ifdef Q_OS_WASM
    // A page cannot wait in the middle of a handler. The message shows as soon as the
    // handler has ended, over the window active then, and the handler goes on at
    // once: nothing that follows a message depends on when its OK is pressed.
    // Once closed, it gives the keyboard back to its window, as a message that was
    // waited for does.
    // Modal to the whole program, as a message that is waited for is on the desktop,
    // and not to its window alone: for a window that a window-modal box blocks, Qt
    // names that window itself as the blocker, and Qt's page then raises and
    // activates it again and again, without end, whenever something asks for it to
    // be active while the box shows, until the browser's stack overflows. In the page
    // showing a panel asks for that (Qt shows the panel's controls as it shows a
    // window there, full screen and activated): the range display, opened from a
    // link behind the start message, stopped the page so.
    QTimer::singleShot(0, qApp, [setUp, icon] {
        QWidget *window = QApplication::activeWindow();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!window && w->isVisible() && !(w->windowType() == Qt::Popup))
                window = w;
        auto *box = new QMessageBox(icon, QString(), QString(), QMessageBox::Ok, window);
        setUp(*box);
        box->setAttribute(Qt::WA_DeleteOnClose);
        if (window)
            QObject::connect(box, &QDialog::finished, window, [window] { window->activateWindow(); });
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
    });
#else
    QMessageBox box(icon, QString(), QString(), QMessageBox::Ok, QApplication::activeWindow());
    setUp(box);
    box.exec();
#endif
}
} // namespace

void ShowMessagePos(const QString &text, int, int)
{
    if (presenter()) {
        presenter()(text);
        return;
    }
    showMessageBox(text, QString(), QMessageBox::NoIcon);
}

void ShowWarning(const QString &text, const QString &details)
{
    if (presenter()) {
        presenter()(text);
        return;
    }
    showMessageBox(text, details, QMessageBox::Warning);
}

bool ClipboardTakesPictures()
{
#ifdef Q_OS_WASM
    return EM_ASM_INT({
        return navigator.clipboard && navigator.clipboard.write && typeof ClipboardItem !== "undefined" ? 1 : 0;
    }) != 0;
#else
    return true;
#endif
}

void Announce(QWidget *shown)
{
    if (!shown)
        return;
#ifdef Q_OS_WASM
    AnnounceInPage(shown);
#endif
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(shown, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
#ifndef Q_OS_WASM
    if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(shown)) {
        // A text box's text (a worked solution), else what a label shows.
        QString text = i->text(QAccessible::Value);
        if (text.isEmpty())
            text = i->text(QAccessible::Name);
        AnnounceOnDesktop(shown, text);
    }
#endif
}

void Announce(QWidget *shown, const QString &text)
{
    if (!shown)
        return;
#ifdef Q_OS_WASM
    Q_UNUSED(text);
    AnnounceInPage(shown);
#else
    if (QAccessible::isActive())
        AnnounceOnDesktop(shown, text);
#endif
}

#ifdef Q_OS_WASM
namespace {
// The window whose keys a download took: made active again when the page has the
// keyboard back, unless another window has become active meanwhile.
QPointer<QWidget> g_windowBeforeDownload;

void giveTheKeysBack()
{
    QWidget *window = g_windowBeforeDownload;
    if (window && window->isVisible() && !QApplication::activeWindow() && !QApplication::activePopupWidget())
        window->activateWindow();
}
} // namespace
#endif

void DeliverDownload(const QByteArray &content, const QString &name)
{
#ifdef Q_OS_WASM
    // The element with the keyboard (the canvas, or the mirror's element of a control),
    // and the window active, taken before the download. The browser's download may take
    // the keyboard from the page, at once or while it asks where the file goes: the
    // element gets it back at once, once the browser has dealt with the download's
    // click, and when the page has the keyboard again.
    g_windowBeforeDownload = QApplication::activeWindow();
    EM_ASM({
        const before = document.activeElement;
        const giveBack = () => {
            if (before && before !== document.body && before.isConnected && document.activeElement !== before)
                before.focus({preventScroll: true});
            Module.lumetraGiveTheKeysBack();
        };
        Module.lumetraGiveKeysBackAfterDownload = giveBack;
        window.addEventListener("focus", giveBack, {once: true});
        setTimeout(giveBack, 0);
    });
    QFileDialog::saveFileContent(content, name);
    EM_ASM({ Module.lumetraGiveKeysBackAfterDownload(); });
#else
    QFileDialog::saveFileContent(content, name);
#endif
}

QString PageAddress()
{
#ifdef Q_OS_WASM
    return QString::fromUtf8(emscripten_run_script_string("String(window.location.href)"));
#else
    return QString();
#endif
}

MessagePresenter SetMessagePresenter(MessagePresenter p)
{
    MessagePresenter old = presenter();
    presenter() = std::move(p);
    return old;
}

} // namespace toolkit

#ifdef Q_OS_WASM
EMSCRIPTEN_BINDINGS(lumetra_downloads)
{
    emscripten::function("lumetraGiveTheKeysBack", &toolkit::giveTheKeysBack);
}
#endif

} // namespace lumetra
