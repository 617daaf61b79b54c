// SPDX-License-Identifier: GPL-3.0-or-later
// The rule for a side window beside the main window: right or left of its frame,
// within the screen's room, moved up or shrunk where it is too high, off the other
// side windows.

#include "toolkit/side_window.h"

#include <QTest>

using namespace lumetra;

using toolkit::Side;
using toolkit::TooHigh;

// Table-driven check of toolkit::PlaceBeside on plain rectangles. Qt Test runs placedBeside once
// for each row that placedBeside_data adds, and the row's values reach it through QFETCH by column
// name. Each row ends in the expected frame, where an empty optional means that no place is found.
// The metatype declarations let these types serve as table columns.
Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(TooHigh)
Q_DECLARE_METATYPE(std::optional<QRect>)

class TestSideWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placedBeside_data()
    {
        // Values are streamed into a row in this column order, and each must have its column's
        // exact type.
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<Side>("side");
        QTest::addColumn<int>("top");
        QTest::addColumn<TooHigh>("tooHigh");
        QTest::addColumn<QRect>("clear");
        QTest::addColumn<std::optional<QRect>>("frame");
        const QRect main(100, 100, 800, 600); // right edge at 899
        const QRect screen(0, 0, 1920, 1080);
        const QSize side(400, 300);
        QTest::newRow("right, at its top") << main << side << screen << Side::Right << 100 << TooHigh::MovesUp << QRect()
                                           << std::optional(QRect(900, 100, 400, 300));
        // The frame would span x 900 to 1299, past the room's last column, 1199.
        QTest::newRow("right, too wide") << main << side << QRect(0, 0, 1200, 1080) << Side::Right << 100
                                         << TooHigh::MovesUp << QRect() << std::optional<QRect>();
        // From 200, a height of 1000 would end at 1200, so the top goes up to 1080 - 1000 = 80.
        QTest::newRow("right, moved up") << main << QSize(400, 1000) << screen << Side::Right << 200 << TooHigh::MovesUp
                                         << QRect() << std::optional(QRect(900, 80, 400, 1000));
        QTest::newRow("right, higher than the room") << main << QSize(400, 1100) << screen << Side::Right << 200
                                                     << TooHigh::MovesUp << QRect() << std::optional<QRect>();
        // The top stays at 200 and the height becomes 1080 - 200 = 880.
        QTest::newRow("right, shrunk") << main << QSize(400, 1100) << screen << Side::Right << 200 << TooHigh::Shrinks
                                       << QRect() << std::optional(QRect(900, 200, 400, 880));
        // The top is brought to 0, and the expected height is the room's full 1080, not the 300
        // passed in.
        QTest::newRow("right, shrunk from above the room") << main << side << screen << Side::Right << -50
                                                           << TooHigh::Shrinks << QRect()
                                                           << std::optional(QRect(900, 0, 400, 1080));
        QTest::newRow("left") << QRect(500, 100, 800, 600) << side << screen << Side::Left << 100 << TooHigh::MovesUp
                              << QRect() << std::optional(QRect(100, 100, 400, 300));
        // 100 - 400 puts the left edge at -300, outside the room.
        QTest::newRow("left, off the room") << main << side << screen << Side::Left << 100 << TooHigh::MovesUp << QRect()
                                            << std::optional<QRect>();
        // The frame would cover x 900 to 1299 and y 100 to 399, so only a 50 by 50 corner overlaps
        // the other window, which is enough to refuse it.
        QTest::newRow("right, over another side window") << main << side << screen << Side::Right << 100
                                                         << TooHigh::MovesUp << QRect(1250, 350, 200, 200)
                                                         << std::optional<QRect>();
        // A null room sets no limits: even with Shrinks, the size and top stay as given.
        QTest::newRow("room unknown") << main << QSize(4000, 3000) << QRect() << Side::Right << 100 << TooHigh::Shrinks
                                      << QRect() << std::optional(QRect(900, 100, 4000, 3000));
    }
    void placedBeside()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, size);
        QFETCH(QRect, room);
        QFETCH(Side, side);
        QFETCH(int, top);
        QFETCH(TooHigh, tooHigh);
        QFETCH(QRect, clear);
        QFETCH(std::optional<QRect>, frame);
        QList<QRect> others;
        // A null rectangle in the row stands for no other side windows, so the list stays empty.
        if (!clear.isNull())
            others << clear;
        QCOMPARE(toolkit::PlaceBeside(main, size, room, side, top, tooHigh, others), frame);
    }
};

// Only rectangles are computed, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestSideWindow)
#include "tst_side_window.moc"
