#pragma once
// Where a top-level window goes on the screen. A place and size read back from the settings are
// bounded before any sum is made with them, and the window is brought wholly onto the screen's free
// area: a place saved on a larger screen, or a damaged one, never leaves a window out of reach.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class C_TIniFile;

// The outer rectangle (frame included) of a window asked for at (left, top) with (width, height):
// no smaller than `minimum`, no larger than `area` where the minimum allows it, and moved as little as
// possible to lie inside `area`; a window that cannot fit keeps its left and top edges on the area's.
QRect fnPlaceOnScreen(qint64 left, qint64 top, qint64 width, qint64 height, const QSize& minimum, const QRect& area);

// A window kept in `section` under prefix + "_Left", "_Top" (the frame's top-left), "_ClientWidth",
// "_ClientHeight", and "_Width", "_Height" (the outer size, which counts where it is above 0).
struct TSavedWindowPlace {
    QPoint oTopLeft; // the frame's top-left, on the screen
    QSize oClient;   // the client size
    bool bPlaceSaved = false; // "_Left" and "_Top" held a usable place (else the default place was used)
};

// The saved place of a window with a frame of `frame` around its client area, on the screen's free
// `area`; what is missing or unusable takes the defaults, and the result always lies inside `area`
// (unless the area is smaller than the window's minimum).
TSavedWindowPlace fnReadWindowPlace(const C_TIniFile& ini, const QString& section, const QString& prefix, const QPoint& defaultPlace,
                                    const QSize& defaultClient, const QSize& minimumClient, const QSize& frame, const QRect& area);
