// SPDX-License-Identifier: GPL-3.0-or-later
// The rule for placing a side window beside the main window.

#include "toolkit/side_window.h"

#include <algorithm>

namespace lumetra::toolkit {

std::optional<QRect> PlaceBeside(const QRect &main, const QSize &size, const QRect &room, Side side, int top,
                                 TooHigh tooHigh, const QList<QRect> &clear)
{
    // QRect::right() is the last pixel inside: a main window 800 wide at 100 ends at 899, so this
    // starts at 900.
    const int left = side == Side::Right ? main.right() + 1 : main.left() - size.width();
    QRect frame(QPoint(left, top), size);
    if (!room.isEmpty()) {
        if (frame.left() < room.left() || frame.right() > room.right())
            return std::nullopt;
        if (tooHigh == TooHigh::MovesUp) {
            // In rows 0 to 999, a height of 400 turns top 700 into 600; a window taller than the
            // room gets the room's top and fails the next check.
            frame.moveTop(std::max(room.top(), std::min(top, room.bottom() + 1 - size.height())));
            if (frame.bottom() > room.bottom())
                return std::nullopt;
        } else {
            frame.moveTop(std::max(room.top(), top));
            // Moves only the bottom edge, so the height from size is replaced.
            frame.setBottom(room.bottom());
        }
    }
    if (std::any_of(clear.begin(), clear.end(), [&frame](const QRect &other) { return frame.intersects(other); }))
        return std::nullopt;
    return frame;
}

} // namespace lumetra::toolkit
