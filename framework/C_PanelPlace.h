#pragma once
// Where a panel that lives inside another window goes: kept wholly inside that window's area, and a
// place read back from the settings checked before it is used.
#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left that keeps `rect` inside (0, 0, area): moved in as little as possible; a rectangle
// larger than the area is put at its left or top edge.
QPoint fnKeepInside(const QRect& rect, const QSize& area);

// The place of a panel of `size` saved at (left, top): a coordinate below 0 (never saved, or not a
// number) takes the first place's coordinate; a place from which the panel would not show at all in
// the area (a damaged value, or a larger window before) gives the first place; the result is then
// kept inside the area.
QPoint fnRestoredPanelPlace(int left, int top, const QSize& size, const QSize& area, const QPoint& firstPlace);
