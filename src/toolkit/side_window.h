// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rule for placing a side window (the exercises, a case's description) beside
// the main window: where a window of a given size stands right or left of the main
// window's frame within the screen's room. Geometry only: nothing is moved here.

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

namespace lumetra::toolkit {

// Which side of the main window a side window stands on.
enum class Side { Right, Left };
// What a side window does whose height the room below the top it wants cannot take.
enum class TooHigh {
    MovesUp, // it moves up, no higher than the room's top
    Shrinks, // it keeps its top (no higher than the room's top) and takes the room below it
};

// Where a side window `size` with its frame stands on `side` of the main window whose
// frame is `main`, on a screen whose free room is `room` (empty: unknown): its left edge
// just right of the main window's right edge, or its right edge just left of the main
// window's left edge; its top at `top`, held within the room as `tooHigh` says. Returns
// the frame it takes there (shrinking: as high as the room below its top), or none where
// that frame does not lie within the room's width (moving up: within the room), or
// covers any of `clear` (other side windows). In an unknown room it takes `size` at
// `top`, unless it covers one of `clear`.
std::optional<QRect> PlaceBeside(const QRect &main, const QSize &size, const QRect &room, Side side, int top,
                                 TooHigh tooHigh, const QList<QRect> &clear = {});

} // namespace lumetra::toolkit
