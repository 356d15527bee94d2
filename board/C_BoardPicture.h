#pragma once
// Board pictures hold device pixels and carry the device pixel ratio, so the board stays sharp on
// HiDPI screens; every size and position the board code works with is in logical pixels. These
// routines draw and copy such pictures in logical coordinates.
#include <QImage>

#include <limits>
#include <QPainter>
#include <QRect>

// A transparent picture of width x height logical pixels (at least 1 x 1).
QImage fnNewBoardPicture(int iWidth, int iHeight, qreal dDevicePixelRatio);
// A picture without alpha (black unless told), for what is always opaque (backgrounds and the
// board): drawing and showing it need not blend.
QImage fnNewOpaqueBoardPicture(int iWidth, int iHeight, qreal dDevicePixelRatio, const QColor& fill = Qt::black);
// The picture becomes a transparent picture of width x height logical pixels, in its own pixels when
// it has that size: a new picture of several megabytes costs more in first touches of its pages than
// clearing one again.
void fnClearBoardPicture(QImage& picture, int iWidth, int iHeight, qreal dDevicePixelRatio);
// Whether a board picture has no alpha.
bool fnOpaqueBoardPicture(const QImage& picture);
// The picture as it shows over black, without alpha.
void fnMakeBoardPictureOpaque(QImage& picture);
// The picture scaled smoothly to width x height logical pixels, alpha kept.
QImage fnScaledBoardPicture(const QImage& source, int iWidth, int iHeight, qreal dDevicePixelRatio);
// Logical size.
int fnPictureWidth(const QImage& picture);
int fnPictureHeight(const QImage& picture);
// Whether the picture holds anything (a missing picture stays 1 x 1 and transparent).
bool fnPictureLoaded(const QImage& picture);

// Draws the whole source with its top-left corner at (iLeft, iTop), blending by alpha.
void fnDrawBoardPicture(QPainter& painter, int iLeft, int iTop, const QImage& source);
// Draws the source area onto the destination area, blending by alpha (scaled when the sizes differ).
void fnDrawBoardPictureArea(QPainter& painter, const QRect& destination, const QImage& source, const QRect& sourceArea);
// Copies the source area over the destination area, alpha included: what lay there is replaced.
void fnCopyBoardPictureArea(QPainter& painter, const QRect& destination, const QImage& source, const QRect& sourceArea);
// A picture holding the given logical area of the source.
QImage fnBoardPictureArea(const QImage& source, const QRect& area);
// Device rows [iFirstRow, iFirstRow + iRows) of the source over the same rows of the target, as far
// as both pictures reach; both have one 32-bit format and pixel ratio. Only device columns
// [iFirstColumn, iFirstColumn + iColumns) when given.
void fnCopyBoardPictureRows(QImage& target, const QImage& source, int iFirstRow, int iRows, int iFirstColumn = 0,
                            int iColumns = std::numeric_limits<int>::max());
// The target becomes a copy of the source, reusing its own pixels when it has the same size.
void fnCopyBoardPicture(QImage& target, const QImage& source);
