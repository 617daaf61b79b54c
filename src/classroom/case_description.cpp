// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/case_description.h"
#include "toolkit/side_window.h"

#include "classroom/exercises_launcher.h"
#include "exercises/exercises_window.h"
#include "window/form_didi.h"
#include "model/examples.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace lumetra {

using namespace toolkit;
using namespace lumetra::cases;

namespace classroom {

CaseDescription::CaseDescription(TFormDidi &form, const ExercisesLauncher &exercises)
    : form_(form), exercises_(exercises)
{
}

CaseDescription::~CaseDescription()
{
    delete description_;
}

void CaseDescription::Describe(const QString &title, const QString &note, std::optional<int> example)
{
    openedTitle_ = title;
    openedNote_ = note;
    openedExample_ = example;
    const bool offered = !openedTitle_.isEmpty() || !openedNote_.isEmpty();
    if (offered != offered_) {
        offered_ = offered;
        if (OfferedChanged)
            OfferedChanged(offered_);
    }
    // A description window still open shows the new case's, or goes with a case without one.
    if (description_ && description_->isVisible()) {
        if (offered_)
            Retranslate();
        else
            description_->hide();
    }
}

bool CaseDescription::Offered() const
{
    return offered_;
}

QString CaseDescription::openedTitle() const
{
    if (openedExample_)
        return exampleCase(examples()[std::size_t(*openedExample_)]).title;
    return openedTitle_;
}

QString CaseDescription::openedNote() const
{
    if (openedExample_)
        return exampleCase(examples()[std::size_t(*openedExample_)]).note;
    return openedNote_;
}

void CaseDescription::Show()
{
    if (!offered_)
        return;
    if (!description_) {
        // Not modal: the window goes on working beside it, and it stays until closed.
        description_ = new QDialog(form_.widget());
        description_->setObjectName(QStringLiteral("caseDescription"));
        auto *text = new QTextBrowser(description_);
        text->setObjectName(QStringLiteral("caseDescriptionText"));
        text->setOpenLinks(false);
        // Tab leads on to the button; the arrow and page keys scroll the text.
        text->setTabChangesFocus(true);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, description_);
        QObject::connect(buttons, &QDialogButtonBox::rejected, description_, &QDialog::close);
        auto *layout = new QVBoxLayout(description_);
        layout->addWidget(text);
        layout->addWidget(buttons);
    }
    description_->setFont(WindowFont(22));
    Retranslate();
    const bool shown = description_->isVisible();
    description_->show();
    if (!shown)
        placeCaseDescription();
    description_->raise();
    description_->activateWindow();
    description_->findChild<QTextBrowser *>()->setFocus();
}

void CaseDescription::Retranslate()
{
    if (!description_)
        return;
    const QString name = QCoreApplication::translate("Classroom", "Beschreibung des Falls");
    description_->setWindowTitle(name);
    description_->setAccessibleName(name);
    auto *text = description_->findChild<QTextBrowser *>();
    const QString title = openedTitle(), note = openedNote();
    // The title in bold over the note, both set as the characters they are: a case's
    // words are never read as markup.
    text->clear();
    QTextCursor cursor(text->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    if (!title.isEmpty())
        cursor.insertText(title, bold);
    if (!note.isEmpty()) {
        if (!title.isEmpty())
            cursor.insertBlock();
        cursor.insertText(note, QTextCharFormat());
    }
    text->setAccessibleName(title.isEmpty() ? name : name + QStringLiteral(": ") + title);
    text->setAccessibleDescription(note);
    description_->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->setText(
        QCoreApplication::translate("Classroom", "Schließen"));
}

// How much of what a user reads and sets in the window `r` (on the screen) covers:
// the boxes, buttons, sliders, captions and the tabs of the range pages that show,
// and the exercises window where it stands. The drawing is never a place for it.
static qint64 coveredControls(const TFormDidi &form, const QRect &r, const QWidget *exercises)
{
    const auto area = [&r](const QRect &other) {
        const QRect common = r.intersected(other);
        return common.isEmpty() ? qint64(0) : qint64(common.width()) * common.height();
    };
    const auto onScreen = [](const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    qint64 covered = 0;
    for (const toolkit::TControl *c : form.Controls()) {
        const QWidget *w = c->widget();
        if (!w->isVisibleTo(form.widget()))
            continue;
        if (auto *pages = dynamic_cast<const toolkit::TPageControl *>(c))
            covered += area(onScreen(pages->tabs()->tabBar()));
        else if (dynamic_cast<const toolkit::TNumberBox *>(c) || dynamic_cast<const toolkit::TButton *>(c)
                 || dynamic_cast<const toolkit::TRadioButton *>(c) || dynamic_cast<const toolkit::TTrackBar *>(c)
                 || dynamic_cast<const toolkit::TLabel *>(c))
            covered += area(onScreen(w));
    }
    if (exercises && exercises->isVisible())
        covered += area(exercises->frameGeometry());
    return covered;
}

// Beside the main window, level with the picture, where the screen has room: to its
// right, else to its left, else below the window. The picture is what the title and
// note speak of, so it stays in view beside them, and nothing of the window is
// covered. Where the screen has no room around the window (a small screen, the window
// filling it, as at the zoom that fits the screen), inside the window below the picture,
// where it covers the fewest boxes, buttons and captions (in the corrected eye the
// empty lower part of the window), and it can be moved off: the drawing is never covered.
void CaseDescription::placeCaseDescription()
{
    const ExercisesWindow *exercises = exercises_.Window();
    QWidget *window = form_.widget();
    QWidget *surface = form_.Image_Auge->widget();
    const QRect main = window->frameGeometry();
    const QRect canvas(surface->mapToGlobal(QPoint(0, 0)), surface->size());
    const QScreen *screen = window->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    auto *text = description_->findChild<QTextBrowser *>();
    const QFontMetrics metrics(text->font());
    // The frame the window system adds (none before it has been shown).
    const QMargins frame(description_->geometry().left() - description_->frameGeometry().left(),
                         description_->geometry().top() - description_->frameGeometry().top(),
                         description_->frameGeometry().right() - description_->geometry().right(),
                         description_->frameGeometry().bottom() - description_->geometry().bottom());
    // Its size: `width` wide, as high as the text needs, at least four lines, at most `most`.
    const auto fit = [&](int width, int most) {
        const QMargins m = description_->layout()->contentsMargins();
        // Measured on a copy: the text's own document follows the width the text has now.
        const std::unique_ptr<QTextDocument> document(text->document()->clone());
        document->setDefaultFont(text->font());
        document->setTextWidth(width - m.left() - m.right() - 2 * text->frameWidth());
        const int textHeight = int(std::ceil(document->size().height())) + 2 * text->frameWidth();
        const int buttons = description_->findChild<QDialogButtonBox *>()->sizeHint().height();
        const int height = m.top() + textHeight + description_->layout()->spacing() + buttons + m.bottom();
        const int least = metrics.lineSpacing() * 4;
        description_->resize(width, std::clamp(height, least, std::max(most, least)));
    };
    const auto outer = [&](QPoint topLeft) { return QRect(topLeft, description_->size().grownBy(frame)); };

    // Lines of about 45 characters, up to half the screen's height.
    fit(metrics.averageCharWidth() * 45, (room.isEmpty() ? main.height() : room.height()) / 2);
    // Right of the window, level with the picture (held within the screen's height), else
    // below the exercises where they stand right of it, else left of the window, else
    // below it: the first place that lies on the screen, clear of the window and of the
    // exercises.
    QList<QRect> clear;
    if (exercises && exercises->isVisible())
        clear << exercises->frameGeometry();
    const auto beside = [&](toolkit::Side side) {
        return toolkit::PlaceBeside(main, description_->size().grownBy(frame), room, side, canvas.top() - frame.top(),
                                    toolkit::TooHigh::MovesUp, clear);
    };
    const auto free = [&](QPoint p) -> std::optional<QRect> {
        const QRect r = outer(p);
        if ((room.isEmpty() || room.contains(r)) && !r.intersects(main)
            && std::none_of(clear.begin(), clear.end(), [&r](const QRect &c) { return r.intersects(c); }))
            return r;
        return std::nullopt;
    };
    std::optional<QRect> place = beside(toolkit::Side::Right);
    if (!place && !clear.isEmpty())
        place = free(QPoint(clear.first().left(), clear.first().bottom() + 1));
    if (!place)
        place = beside(toolkit::Side::Left);
    if (!place)
        place = free(QPoint(main.left(), main.bottom() + 1));
    if (place) {
        description_->move(place->topLeft());
        return;
    }

    // Inside the window below the picture: as wide as half the picture, no higher than
    // the room beneath it, at the corners and the middle of that room.
    QRect below(QPoint(main.left(), canvas.bottom() + 1), main.bottomRight());
    if (!room.isEmpty())
        below &= room;
    fit(std::min(below.width() - frame.left() - frame.right(),
                 std::max(description_->width(), canvas.width() / 2)),
        below.height() - frame.top() - frame.bottom());
    const QSize size = description_->size().grownBy(frame);
    QList<QPoint> places;
    for (const int x : {canvas.left(), below.center().x() - size.width() / 2, below.right() + 1 - size.width()})
        for (const int y : {below.top(), below.bottom() + 1 - size.height()})
            places << QPoint(std::max(below.left(), x), std::max(below.top(), y));
    QPoint best = places.first();
    qint64 least = std::numeric_limits<qint64>::max();
    for (const QPoint &p : places) {
        const qint64 covered = coveredControls(form_, QRect(p, size), exercises);
        if (covered < least) {
            least = covered;
            best = p;
        }
    }
    description_->move(best);
}

} // namespace classroom

} // namespace lumetra
