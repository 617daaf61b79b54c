// SPDX-License-Identifier: GPL-3.0-or-later

// Objects at their distances: above the range bars, a mark for the board at
// 5 m, the screen at 60 cm, the book at 35 cm and, where the teacher typed one,
// an object at a distance of its own. Each mark is a small arrow down to the
// bars at the place of its distance on the dioptric scale, with a label above
// it: the object and its distance.
//
// The bars' limits stand on the scale's steps (a limit between two steps on the
// nearer one). A mark stands where its distance lies, between the steps in
// proportion to its dioptres (on a step exactly where a limit or tick at that
// distance is), and agrees with the bars in front of the eye on the picture: an
// object whose distance lies in a range points at that range's bar, and one
// whose distance lies outside it points beside the bar, on the side where it
// lies, even where the steps put the bar's end on its place.
//
// The labels stand on up to three rows, apart from each other, and a mark's
// line runs down from its label to its arrow past no other label. Lines and
// arrows are one set of pixels, each inverted once, so marks that share a place
// (an object typed at 60 cm) do not take each other off.
//
// Marks and labels are put on with the not-XOR pen and taken off by drawing
// them again, with the texts and the distance they were drawn with.

#include "window/form_didi.h"
#include "model/optics.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace lumetra {

using namespace toolkit;

namespace {

// The everyday objects, in cm before the eye.
struct EverydayObject {
    const char *name;
    int distance_cm;
};
constexpr EverydayObject kEverydayObjects[] = {
    {QT_TRANSLATE_NOOP("ObjectMarks", "Tafel"), 500},
    {QT_TRANSLATE_NOOP("ObjectMarks", "Bildschirm"), 60},
    {QT_TRANSLATE_NOOP("ObjectMarks", "Buch"), 35},
};

// The arrow's tip three pixels above the highest row of bars (16 pixels wide
// around PtR1.Y), the arrow six rows high, the labels' rows above it.
constexpr int kArrowRows = 6;
constexpr int kLabelRowsApart = 21;
constexpr int kLabelRows = 3;
constexpr int kLabelGap = 8;       // at least this much room between two labels of a row
constexpr int kLineClearance = 3;  // a line passing a label keeps this far from it

int arrowTip(const TFormDidi &f)
{
    return f.PtR1.Y - 8 - 3;
}

// The top of the digits of a label on `row` (0 the lowest).
int labelTop(const TFormDidi &f, int row)
{
    return arrowTip(f) - kArrowRows - 3 - TCanvas::TextHeight() - row * kLabelRowsApart;
}

// "5 m", "60 cm", "1,25 m": centimetres below 1 m, metres from 1 m, with the
// decimals the distance has.
QString distanceText(int cm, QChar separator)
{
    if (cm < 100)
        return QStringLiteral("%1 cm").arg(cm);
    QString metres = QString::number(cm / 100.0, 'f', cm % 10 ? 2 : cm % 100 ? 1 : 0);
    metres.replace(QLatin1Char('.'), separator);
    return metres + QStringLiteral(" m");
}

struct ObjectMark {
    int x;
    QString text;
    int left, row, width;
};

// The marks of the texts `texts` (one per object, an empty text for none) at
// the distances of the everyday objects and of the own object `own_cm`. Each
// label goes on a row and, where it must, a little to the side of its arrow, so
// that labels of a row keep apart and no label stands across the line of a mark
// whose label is higher (marks at one place: one label beside the other's line): of all such placings the one with the lowest rows and
// the fewest labels to the side.
std::vector<ObjectMark> placeMarks(const QStringList &texts, const QList<int> &places)
{
    std::vector<ObjectMark> marks;
    for (qsizetype i = 0; i < texts.size() && i < places.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        marks.push_back({places[i], texts[i], 0, 0, TCanvas::TextWidth(texts[i])});
    }
    // Centred over the arrow, or beside its line, to the right or to the left.
    const auto leftOf = [](const ObjectMark &m, int side) {
        return side == 0 ? m.x - m.width / 2 : side == 1 ? m.x + kLineClearance + 1 : m.x - kLineClearance - m.width;
    };
    const std::size_t n = marks.size();
    int choices = 1;
    for (std::size_t i = 0; i < n; ++i)
        choices *= kLabelRows * 3;
    int bestCost = -1;
    std::vector<ObjectMark> best = marks; // should nothing fit: centred, a row each in turn
    for (std::size_t i = 0; i < n; ++i) {
        best[i].row = int(i) % kLabelRows;
        best[i].left = std::max(0, leftOf(best[i], 0));
    }
    std::vector<ObjectMark> tried = marks;
    for (int choice = 0; choice < choices; ++choice) {
        int cost = 0;
        for (std::size_t i = 0, c = std::size_t(choice); i < n; ++i, c /= kLabelRows * 3) {
            tried[i].row = int(c % kLabelRows);
            const int side = int(c / kLabelRows % 3);
            tried[i].left = std::max(0, leftOf(tried[i], side));
            cost += tried[i].row * 10 + side;
        }
        if (bestCost >= 0 && cost >= bestCost)
            continue;
        bool fits = true;
        for (std::size_t a = 0; a < n && fits; ++a)
            for (std::size_t b = 0; b < n && fits; ++b) {
                if (a == b)
                    continue;
                const ObjectMark &m = tried[a], &o = tried[b];
                if (a < b && m.row == o.row && m.left < o.left + o.width + kLabelGap && o.left < m.left + m.width + kLabelGap)
                    fits = false;
                // o lower than m and across m's line
                if (o.row < m.row && m.x >= o.left - kLineClearance && m.x < o.left + o.width + kLineClearance)
                    fits = false;
            }
        if (fits) {
            bestCost = cost;
            best = tried;
        }
    }
    return best;
}

// A bar in front of the eye as it stands on the picture: the vergences of the
// objects it stands for (its far limit the nearer to 0) and its ends.
struct FrontBar {
    optics::ClearRange range;
    int xFrom, xTo;
};

void addMeridian(std::vector<FrontBar> &bars, const TFormDidi &f, double AR, double DAmax, int xR, int xP)
{
    const optics::ClearRange range = optics::uncorrectedRange(AR, DAmax);
    switch (optics::uncorrectedRangeShape(AR, DAmax)) {
    case optics::UncorrectedRangeShape::InFront:
        bars.push_back({range, xR, xP});
        break;
    case optics::UncorrectedRangeShape::FarPointAtInfinity:
    case optics::UncorrectedRangeShape::ThroughInfinity: // its part in front of the eye
        bars.push_back({{optics::RangeLimit{}, range.nearLimit}, f.Pt_u_links.X, xP});
        break;
    case optics::UncorrectedRangeShape::BehindTheEye: // virtual points only, on the other scale
    case optics::UncorrectedRangeShape::NearPointAtInfinity:
        break;
    }
}

// The bars of the kind of spectacles on the picture, with the ends they were drawn with.
std::vector<FrontBar> frontBars(const TFormDidi &f)
{
    std::vector<FrontBar> bars;
    if (f.ist_sc_gezeichnet) {
        addMeridian(bars, f, f.AR1alt, f.DAmaxAlt, f.PtR1alt.X, f.PtP1alt.X);
        addMeridian(bars, f, f.AR2alt, f.DAmaxAlt, f.PtR2alt.X, f.PtP2alt.X);
    }
    if (f.ist_cc_gezeichnet)
        bars.push_back({optics::distanceCorrectionRange(f.DAmax), f.Pt_u_links.X + 10, f.PtPccalt.X});
    if (f.ist_lesebrille_gezeichnet)
        bars.push_back({optics::readingGlassesRange(f.add, f.DAmax), f.PtRccNalt.X, f.PtPccNalt.X});
    if (f.ist_bifo_gezeichnet) {
        const optics::BifocalRanges r = optics::bifocalRanges(f.add, f.DAmax);
        bars.push_back({r.distancePart, f.Pt_u_links.X, f.own.farPartEndDrawn});
        bars.push_back({r.nearPart, f.PtRccNalt.X, f.PtPccNalt.X});
    }
    if (f.ist_trifo_gezeichnet) {
        const optics::TrifocalRanges r = optics::trifocalRanges(f.add, f.DAmax);
        bars.push_back({r.distancePart, f.Pt_u_links.X, f.own.farPartEndDrawn});
        bars.push_back({r.intermediatePart, f.PtRccZalt.X, f.own.intermediatePartEndDrawn});
        bars.push_back({r.nearPart, f.PtRccNalt.X, f.PtPccNalt.X});
    }
    if (f.ist_gleiter_gezeichnet)
        bars.push_back({optics::progressiveRange(f.add, f.DAmax), f.Pt_u_links.X, f.PtPccNalt.X});
    if (f.ist_raum_gezeichnet)
        bars.push_back({optics::nearComfortRange(f.add, f.DAmax, f.aEmax), f.PtRccEalt.X, f.PtPccNalt.X});
    return bars;
}

// A bar's pen runs from its first x up to its last; a mark beside a bar keeps
// this far from its end, so that its tip is seen to miss it.
constexpr int kBesideBar = 2;
// A distance equal to a limit, as decimal dioptres give it, lies on the limit.
constexpr double kOnLimit = 1e-9;

// The place of a mark for an object of vergence `vergence` (negative, in front).
int markPlace(const TFormDidi &f, double vergence, const std::vector<FrontBar> &bars)
{
    int x = f.Pt_u_links.X + f.placeBetweenSteps(vergence);
    const auto inRange = [&](const FrontBar &b) {
        return vergence <= b.range.farLimit.vergence_dpt + kOnLimit
               && vergence >= b.range.nearLimit.vergence_dpt - kOnLimit;
    };
    // On the bar of every range it lies in ...
    for (const FrontBar &b : bars)
        if (inRange(b)) {
            const int first = std::min(b.xFrom, b.xTo), last = std::max(first, std::max(b.xFrom, b.xTo) - 1);
            x = std::clamp(x, first, last);
        }
    // ... and beside the bar of every range it lies outside, on its own side.
    for (const FrontBar &b : bars) {
        const int first = std::min(b.xFrom, b.xTo), last = std::max(b.xFrom, b.xTo) - 1;
        if (inRange(b) || x < first - kBesideBar + 1 || x > last + kBesideBar - 1)
            continue;
        x = vergence > b.range.farLimit.vergence_dpt ? first - kBesideBar : last + kBesideBar;
    }
    return x;
}

// The places of the marks of the everyday objects and of the own object `own_cm`
// (0: none, place -1) for the bars now on the picture.
QList<int> markPlaces(const TFormDidi &f, int own_cm)
{
    const std::vector<FrontBar> bars = frontBars(f);
    QList<int> places;
    const auto place = [&](int cm) {
        places << (cm > 0 ? markPlace(f, optics::vergenceOfDistance_dpt(-cm / 100.0).value_or(0), bars) : -1);
    };
    for (const EverydayObject &o : kEverydayObjects)
        place(o.distance_cm);
    place(own_cm);
    return places;
}

// The pixels of the arrows and of the lines from the labels down to them.
std::set<std::pair<int, int>> markPixels(const TFormDidi &f, const std::vector<ObjectMark> &marks)
{
    std::set<std::pair<int, int>> pixels; // (y, x): drawn as runs along a row
    const int tip = arrowTip(f);
    for (const ObjectMark &m : marks) {
        for (int r = 0; r < kArrowRows; ++r) // a triangle pointing down, 11 pixels wide at its top
            for (int dx = -r; dx <= r; ++dx)
                pixels.insert({tip - r, m.x + dx});
        const int lineTop = labelTop(f, m.row) + TCanvas::TextHeight() + 1;
        for (int y = lineTop; y < tip - kArrowRows + 1; ++y) {
            const bool underLabel = std::any_of(marks.begin(), marks.end(), [&](const ObjectMark &o) {
                return o.row < m.row && m.x >= o.left - kLineClearance && m.x < o.left + o.width + kLineClearance
                       && y >= labelTop(f, o.row) - TCanvas::TextRise() - kLineClearance
                       && y < labelTop(f, o.row) + TCanvas::TextHeight() + kLineClearance;
            });
            if (!underLabel)
                pixels.insert({y, m.x});
        }
    }
    return pixels;
}

void drawMarks(TFormDidi &f, const QStringList &texts, const QList<int> &places)
{
    TCanvas &cv = f.Image_Auge->Canvas();
    cv.Pen.Mode = TPenMode::pmNotXor;
    cv.Pen.Width = 1;
    cv.Pen.Color = clBlack;
    cv.Pen.Style = TPenStyle::psSolid;
    const std::vector<ObjectMark> marks = placeMarks(texts, places);
    const std::set<std::pair<int, int>> pixels = markPixels(f, marks);
    // Each run of pixels along a row once: a line's end pixel is not drawn.
    for (auto it = pixels.begin(); it != pixels.end();) {
        const auto [y, x0] = *it;
        int x = x0;
        while (++it != pixels.end() && it->first == y && it->second == x + 1)
            ++x;
        cv.MoveTo(x0, y);
        cv.LineTo(x + 1, y);
    }
    for (const ObjectMark &m : marks)
        cv.TextOut(m.left, labelTop(f, m.row), m.text);
}

} // namespace

void TFormDidi::drawObjectMarks()
{
    if (own.objectMarksDrawn)
        return;
    const QChar separator = DecimalSeparator();
    QStringList texts;
    for (const EverydayObject &o : kEverydayObjects)
        texts << QCoreApplication::translate("ObjectMarks", o.name) + QLatin1Char(' ')
                     + distanceText(o.distance_cm, separator);
    texts << (own.ownObject_cm > 0 ? QCoreApplication::translate("ObjectMarks", "Gegenstand") + QLatin1Char(' ')
                                     + distanceText(own.ownObject_cm, separator)
                               : QString());
    const QList<int> places = markPlaces(*this, own.ownObject_cm);
    drawMarks(*this, texts, places);
    own.objectMarkTextsDrawn = texts;
    own.objectMarkPlacesDrawn = places;
    own.objectMarksDrawn = true;
}

void TFormDidi::eraseObjectMarks()
{
    if (!own.objectMarksDrawn)
        return;
    drawMarks(*this, own.objectMarkTextsDrawn, own.objectMarkPlacesDrawn);
    own.objectMarksDrawn = false;
}

// The bars have changed: marks whose place the new bars move go there.
void TFormDidi::objectMarksFollowBars()
{
    if (own.objectMarksDrawn && markPlaces(*this, own.ownObject_cm) != own.objectMarkPlacesDrawn) {
        eraseObjectMarks();
        drawObjectMarks();
    }
}

void TFormDidi::cb_objectsClick()
{
    if (cb_objects->Checked() && ist_Didi_an)
        drawObjectMarks();
    else
        eraseObjectMarks();
}

// A distance typed with a sign lies before the eye all the same; one between 0
// and the nearest distance the marks take is held there, and the box says so.
void TFormDidi::takeOwnObjectDistance()
{
    double typed = std::abs(ed_ownObject_cm->Value());
    bool held = false;
    if (typed > 0 && typed < 10) {
        typed = 10;
        held = true;
    }
    ed_ownObject_cm->SetValue(std::round(typed));
    if (held)
        ed_ownObject_cm->refused();
    const int used = int(std::lround(ed_ownObject_cm->Value()));
    if (used == own.ownObject_cm)
        return;
    own.ownObject_cm = used;
    if (own.objectMarksDrawn) {
        eraseObjectMarks();
        drawObjectMarks();
    }
}

// A click starts a new entry: the whole text is selected, the value stays.
void TFormDidi::ed_ownObject_cmClick()
{
    ed_ownObject_cm->SelectAll();
}

void TFormDidi::ed_ownObject_cmKeyPress(char &Key)
{
    if (Key != 13)
        return;
    takeOwnObjectDistance();
    Key = 0;
}

void TFormDidi::ed_ownObject_cmExit()
{
    takeOwnObjectDistance();
}

} // namespace lumetra
