/*
 * Repairs or replaces a saved place first, then clamps it with the same function that callers can
 * use directly.
 */
#include "C_PanelPlace.h"

#include <algorithm>

QPoint fnKeepInside(const QRect& rect, const QSize& area)
{
    // 64-bit sums: the coordinates may come straight from a settings file.
    auto keep = [](qint64 start, qint64 length, qint64 room) {
        // The outer max wins when both limits clash: room 800 and length 900 give -100, which
        // becomes 0; length 300 at 600 gives 500.
        return int(std::max<qint64>(0, std::min(start, room - length)));
    };
    return {keep(rect.left(), rect.width(), area.width()), keep(rect.top(), rect.height(), area.height())};
}

QPoint fnRestoredPanelPlace(int left, int top, const QSize& size, const QSize& area, const QPoint& firstPlace)
{
    if (left < 0)
        left = firstPlace.x();
    if (top < 0)
        top = firstPlace.y();
    const bool showsInArea = qint64(left) < area.width() && qint64(top) < area.height();
    const QRect place = showsInArea ? QRect(QPoint(left, top), size) : QRect(firstPlace, size);
    return fnKeepInside(place, area);
}
