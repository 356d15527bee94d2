/*
 * Works out where a window goes from its saved place and size, or from defaults for what is
 * missing. fnReadWindowPlace computes the outer rectangle with the frame included, has
 * fnPlaceOnScreen fit it into the given area, and takes the frame off again for the client size.
 */
#include "C_WindowPlace.h"

#include "C_TIniFile.h"
#include "C_TScreen.h"

#include <algorithm>
#include <climits>

QRect fnPlaceOnScreen(qint64 left, qint64 top, qint64 width, qint64 height, const QSize& minimum, const QRect& area)
{
    // 64-bit throughout: the numbers may come straight from a settings file.
    auto fit = [](qint64 start, qint64 length, qint64 least, qint64 areaStart, qint64 room) {
        // The minimum wins over the room, so a window may come out larger than the area.
        length = std::max({qint64(1), least, std::min(length, room)});
        // In an area from 0 with room for 1920, a window 800 long at 1500 moves to 1120; one
        // longer than the area begins at the area's start.
        start = std::max(areaStart, std::min(start, areaStart + room - length));
        return std::pair<int, int>(int(start), int(length));
    };
    const auto [x, w] = fit(left, width, minimum.width(), area.left(), area.width());
    const auto [y, h] = fit(top, height, minimum.height(), area.top(), area.height());
    return {x, y, w, h};
}

TSavedWindowPlace fnReadWindowPlace(const C_TIniFile& ini, const QString& section, const QString& prefix, const QPoint& defaultPlace,
                                    const QSize& defaultClient, const QSize& minimumClient, const QSize& frame, const QRect& area)
{
    auto readPlace = [&](const char* key) {
        // INT_MIN lies outside the accepted range, so it can only mean missing or unusable.
        return ini.ReadInteger(section, prefix + QLatin1String(key), INT_MIN, -kScreenPlaceLimit, kScreenPlaceLimit);
    };
    // -1: missing or unusable.
    auto readSize = [&](const char* key) { return ini.ReadInteger(section, prefix + QLatin1String(key), -1, 1, kScreenPlaceLimit); };
    const int left = readPlace("_Left");
    const int top = readPlace("_Top");
    TSavedWindowPlace place;
    place.bPlaceSaved = left != INT_MIN && top != INT_MIN;
    const QPoint topLeft = place.bPlaceSaved ? QPoint(left, top) : defaultPlace;

    const int clientWidth = readSize("_ClientWidth");
    const int clientHeight = readSize("_ClientHeight");
    const int outerWidth = readSize("_Width");
    const int outerHeight = readSize("_Height");
    // A saved outer size goes before a client size, which needs the frame added: 640 with a frame
    // of 16 gives 656.
    const qint64 width = outerWidth > 0 ? outerWidth : qint64(clientWidth > 0 ? clientWidth : defaultClient.width()) + frame.width();
    const qint64 height = outerHeight > 0 ? outerHeight : qint64(clientHeight > 0 ? clientHeight : defaultClient.height()) + frame.height();
    const QRect outer = fnPlaceOnScreen(topLeft.x(), topLeft.y(), width, height, minimumClient + frame, area);
    place.oTopLeft = outer.topLeft();
    place.oClient = outer.size() - frame;
    return place;
}
